// The seat's keyboard and pointer: wl_keyboard and wl_pointer events turned into key and mouse
// events for the host, with the keymap, the modifier state, key repeat and the pointer's image.
#pragma once

#include "../host.h"
#include "key_repeat.h"
#include "xkb_keyboard.h"

#include <wayland-client.h>

struct wl_cursor_theme;

namespace wren::wayland {

// A key going down, repeating or going up, with the symbols and modifiers in force for it and
// the last pointer position seen over the window (top-left origin, surface pixels).
struct KeyInput {
    wl_surface *surface = nullptr;
    std::uint32_t evdevKey = 0;
    KeySymbols symbols;
    ModifierState modifiers;
    bool press = false;
    bool repeat = false;
    double x = 0, y = 0;
};

// Where the seat's events go. Surfaces are the ones the events name; the receiver ignores
// surfaces it does not own (a libdecor title bar, for one).
class InputEvents {
public:
    virtual ~InputEvents() = default;
    virtual void key(const KeyInput &key) = 0;
    // The keyboard focus left the surface.
    virtual void keyboardLeft(wl_surface *surface) = 0;
    virtual void button(wl_surface *surface, MouseButton button, bool press, double x,
                        double y) = 0;
    // The pointer moved to (x, y), top-left origin in surface pixels.
    virtual void motion(wl_surface *surface, double x, double y, bool leftHeld, bool anyHeld) = 0;
    // Whether the pointer image is hidden over the surface.
    virtual bool cursorHiddenOver(wl_surface *surface) = 0;
};

class SeatInput {
public:
    explicit SeatInput(InputEvents &events) : events_(events) {}
    ~SeatInput();
    SeatInput(const SeatInput &) = delete;
    SeatInput &operator=(const SeatInput &) = delete;

    // Listens to the seat; its capabilities arrive with the next dispatch.
    void attach(wl_seat *seat, wl_compositor *compositor, wl_shm *shm);

    // Sets the pointer image again (hidden, or the theme's arrow) after a window changed it.
    void refreshCursor() { applyCursor(); }

    // Delivers the repeat of the held key if it is due; true when it was.
    bool repeatDueKeys(KeyRepeat::Clock::time_point now);
    int millisecondsToNextRepeat(KeyRepeat::Clock::time_point now) const {
        return repeat_.millisecondsToNext(now);
    }

    ModifierState modifiers() const { return keyboard_.modifiers(); }
    const XkbKeyboard &keyboard() const { return keyboard_; }

    // The listeners, with this object as their data; tests feed them events directly.
    static const wl_keyboard_listener &keyboardListener();
    static const wl_pointer_listener &pointerListener();

    // Event handlers (the listeners' bodies).
    void onCapabilities(std::uint32_t capabilities);
    void onKeymap(std::uint32_t format, int fd, std::uint32_t size);
    void onKeyboardEnter(wl_surface *surface);
    void onKeyboardLeave(wl_surface *surface);
    void onKey(std::uint32_t key, std::uint32_t state);
    void onModifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked,
                     std::uint32_t group);
    void onRepeatInfo(std::int32_t rate, std::int32_t delay) { repeat_.setRate(rate, delay); }
    void onPointerEnter(std::uint32_t serial, wl_surface *surface, double x, double y);
    void onPointerLeave(wl_surface *surface);
    void onPointerMotion(double x, double y);
    void onPointerButton(std::uint32_t button, std::uint32_t state);

private:
    void applyCursor();
    // A key going down, repeating or going up, with the keyboard's symbols and modifiers now.
    void deliverKey(std::uint32_t key, bool press, bool repeat);

    InputEvents &events_;
    XkbKeyboard keyboard_;
    KeyRepeat repeat_;
    wl_seat *seat_ = nullptr;
    wl_keyboard *wlKeyboard_ = nullptr;
    wl_pointer *wlPointer_ = nullptr;
    wl_compositor *compositor_ = nullptr;
    wl_shm *shm_ = nullptr;
    wl_cursor_theme *cursorTheme_ = nullptr;
    wl_surface *cursorSurface_ = nullptr;

    wl_surface *keyboardFocus_ = nullptr;
    wl_surface *pointerFocus_ = nullptr;
    std::uint32_t enterSerial_ = 0;
    double pointerX_ = 0, pointerY_ = 0;
    unsigned buttonsHeld_ = 0; // a bit per evdev button code, from BTN_MOUSE on
};

} // namespace wren::wayland
