/*
 * Turns the events of one seat into calls on InputEvents. The listener functions cast their data
 * pointer back to the SeatInput and call the matching handler, which updates the keymap, focus,
 * pointer position or held buttons and reports from that stored state. Key events and timed
 * repeats share deliverKey, so both carry the symbols and modifiers in force at delivery. No timer
 * runs here: repeats come only when the owner calls repeatDueKeys.
 */
#include "seat_input.h"

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-cursor.h>

namespace wren::wayland {

namespace {

SeatInput &owner(void *data) {
    return *static_cast<SeatInput *>(data);
}

// Size of the pointer image, in pixels.
constexpr int kCursorSize = 24;

void onSeatCapabilities(void *data, wl_seat *, std::uint32_t capabilities) {
    owner(data).onCapabilities(capabilities);
}
void onSeatName(void *, wl_seat *, const char *) {}
const wl_seat_listener kSeatListener = {onSeatCapabilities, onSeatName};

void onKeymap(void *data, wl_keyboard *, std::uint32_t format, int32_t fd, std::uint32_t size) {
    owner(data).onKeymap(format, fd, size);
}
void onKeyboardEnter(void *data, wl_keyboard *, std::uint32_t, wl_surface *surface, wl_array *) {
    owner(data).onKeyboardEnter(surface);
}
void onKeyboardLeave(void *data, wl_keyboard *, std::uint32_t, wl_surface *surface) {
    owner(data).onKeyboardLeave(surface);
}
void onKey(void *data, wl_keyboard *, std::uint32_t, std::uint32_t, std::uint32_t key,
           std::uint32_t state) {
    owner(data).onKey(key, state);
}
void onModifiers(void *data, wl_keyboard *, std::uint32_t, std::uint32_t depressed,
                 std::uint32_t latched, std::uint32_t locked, std::uint32_t group) {
    owner(data).onModifiers(depressed, latched, locked, group);
}
void onRepeatInfo(void *data, wl_keyboard *, int32_t rate, int32_t delay) {
    owner(data).onRepeatInfo(rate, delay);
}
// The entries must stand in the protocol's event order. libwayland keeps a pointer to the table,
// so it has to outlive the keyboards it is added to.
const wl_keyboard_listener kKeyboardListener = {onKeymap, onKeyboardEnter, onKeyboardLeave,
                                                onKey,    onModifiers,     onRepeatInfo};

void onPointerEnter(void *data, wl_pointer *, std::uint32_t serial, wl_surface *surface,
                    wl_fixed_t x, wl_fixed_t y) {
    owner(data).onPointerEnter(serial, surface, wl_fixed_to_double(x), wl_fixed_to_double(y));
}
void onPointerLeave(void *data, wl_pointer *, std::uint32_t, wl_surface *surface) {
    owner(data).onPointerLeave(surface);
}
void onPointerMotion(void *data, wl_pointer *, std::uint32_t, wl_fixed_t x, wl_fixed_t y) {
    owner(data).onPointerMotion(wl_fixed_to_double(x), wl_fixed_to_double(y));
}
void onPointerButton(void *data, wl_pointer *, std::uint32_t, std::uint32_t, std::uint32_t button,
                     std::uint32_t state) {
    owner(data).onPointerButton(button, state);
}
// The scroll wheel gives no callback, as on X11.
void onPointerAxis(void *, wl_pointer *, std::uint32_t, std::uint32_t, wl_fixed_t) {}
void onPointerFrame(void *, wl_pointer *) {}
void onPointerAxisSource(void *, wl_pointer *, std::uint32_t) {}
void onPointerAxisStop(void *, wl_pointer *, std::uint32_t, std::uint32_t) {}
void onPointerAxisDiscrete(void *, wl_pointer *, std::uint32_t, int32_t) {}
// The events the host ignores still need a function here, because libwayland aborts when an event
// arrives for a null entry. Binding the seat at a higher version means adding handlers for
// whatever pointer events that version brings.
const wl_pointer_listener kPointerListener = {
    onPointerEnter, onPointerLeave,      onPointerMotion,   onPointerButton,      onPointerAxis,
    onPointerFrame, onPointerAxisSource, onPointerAxisStop, onPointerAxisDiscrete};

// One bit per evdev mouse button code in the held-buttons mask.
unsigned heldBit(std::uint32_t code) {
    // BTN_LEFT equals BTN_MOUSE and gives bit 0, BTN_RIGHT bit 1 and BTN_MIDDLE bit 2. The mask
    // keeps the shift below 32 whatever code arrives; codes 32 apart share a bit.
    return 1u << ((code - BTN_MOUSE) & 31u);
}

} // namespace

const wl_keyboard_listener &SeatInput::keyboardListener() {
    return kKeyboardListener;
}
const wl_pointer_listener &SeatInput::pointerListener() {
    return kPointerListener;
}

// Only what this object created is destroyed; the seat, compositor and shm are borrowed from the
// connection. The display must still be connected here, as destroying these objects uses it.
SeatInput::~SeatInput() {
    if (cursorSurface_) wl_surface_destroy(cursorSurface_);
    if (cursorTheme_) wl_cursor_theme_destroy(cursorTheme_);
    if (wlKeyboard_) wl_keyboard_destroy(wlKeyboard_);
    if (wlPointer_) wl_pointer_destroy(wlPointer_);
}

void SeatInput::attach(wl_seat *seat, wl_compositor *compositor, wl_shm *shm) {
    seat_ = seat;
    compositor_ = compositor;
    shm_ = shm;
    if (seat_) wl_seat_add_listener(seat_, &kSeatListener, this);
}

// The event carries the full set of capabilities and may come again whenever a device is plugged
// in or removed. Each object is therefore made only when it is absent, and dropped when its
// capability has gone.
void SeatInput::onCapabilities(std::uint32_t capabilities) {
    const bool keyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
    const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
    if (keyboard && !wlKeyboard_) {
        wlKeyboard_ = wl_seat_get_keyboard(seat_);
        wl_keyboard_add_listener(wlKeyboard_, &kKeyboardListener, this);
    } else if (!keyboard && wlKeyboard_) {
        wl_keyboard_destroy(wlKeyboard_);
        wlKeyboard_ = nullptr;
        // The release of a held key can no longer arrive, so without this the key would repeat on.
        repeat_.stop();
    }
    if (pointer && !wlPointer_) {
        wlPointer_ = wl_seat_get_pointer(seat_);
        wl_pointer_add_listener(wlPointer_, &kPointerListener, this);
    } else if (!pointer && wlPointer_) {
        wl_pointer_destroy(wlPointer_);
        wlPointer_ = nullptr;
    }
}

// The handler owns fd and closes it on every path, also when the format is unknown or the mapping
// fails. The text is unmapped as soon as loadKeymap returns, so nothing may keep a pointer into
// it.
void SeatInput::onKeymap(std::uint32_t format, int fd, std::uint32_t size) {
    if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0) {
        void *text = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (text != MAP_FAILED) {
            keyboard_.loadKeymap(static_cast<const char *>(text), size);
            munmap(text, size);
        }
    }
    close(fd);
    repeat_.stop();
}

void SeatInput::onKeyboardEnter(wl_surface *surface) {
    keyboardFocus_ = surface;
}

// The focus is cleared before the receiver hears of it, so repeatDueKeys delivers nothing until
// the next enter. The surface passed on is the one from the event, since keyboardFocus_ is already
// null.
void SeatInput::onKeyboardLeave(wl_surface *surface) {
    keyboardFocus_ = nullptr;
    repeat_.stop();
    events_.keyboardLeft(surface);
}

void SeatInput::onKey(std::uint32_t key, std::uint32_t state) {
    if (!keyboard_.ready()) return;
    const bool press = state == WL_KEYBOARD_KEY_STATE_PRESSED;
    if (press) {
        // A key that does not repeat leaves the current one alone: pressing it while another key
        // is held does not end that key's repeats.
        if (keyboard_.repeats(key)) repeat_.press(key, KeyRepeat::Clock::now());
    } else {
        repeat_.release(key);
    }
    deliverKey(key, press, false);
}

// Delivers at most one repeat a call. Without a focus takeDue is not even asked, so the deadline
// stays where it was.
bool SeatInput::repeatDueKeys(KeyRepeat::Clock::time_point now) {
    std::uint32_t key = 0;
    if (!keyboardFocus_ || !repeat_.takeDue(now, key)) return false;
    deliverKey(key, true, true);
    return true;
}

void SeatInput::deliverKey(std::uint32_t key, bool press, bool repeat) {
    KeyInput input;
    input.surface = keyboardFocus_;
    input.evdevKey = key;
    input.symbols = keyboard_.symbols(key);
    input.modifiers = keyboard_.modifiers();
    input.press = press;
    input.repeat = repeat;
    input.x = pointerX_;
    input.y = pointerY_;
    events_.key(input);
}

void SeatInput::onModifiers(std::uint32_t depressed, std::uint32_t latched, std::uint32_t locked,
                            std::uint32_t group) {
    keyboard_.updateModifiers(depressed, latched, locked, group);
}

void SeatInput::onPointerEnter(std::uint32_t serial, wl_surface *surface, double x, double y) {
    pointerFocus_ = surface;
    // Setting the pointer image requires the serial of the latest enter event, so it is stored
    // here for applyCursor, which also runs later through refreshCursor.
    enterSerial_ = serial;
    pointerX_ = x;
    pointerY_ = y;
    applyCursor();
}

void SeatInput::onPointerLeave(wl_surface *) {
    pointerFocus_ = nullptr;
    // Buttons released outside the window are never reported: forget them.
    buttonsHeld_ = 0;
}

void SeatInput::onPointerMotion(double x, double y) {
    // Stored before the focus check because deliverKey puts the last position into key events too.
    pointerX_ = x;
    pointerY_ = y;
    if (!pointerFocus_) return;
    events_.motion(pointerFocus_, x, y, (buttonsHeld_ & heldBit(BTN_LEFT)) != 0, buttonsHeld_ != 0);
}

void SeatInput::onPointerButton(std::uint32_t code, std::uint32_t state) {
    const bool press = state == WL_POINTER_BUTTON_STATE_PRESSED;
    const unsigned bit = heldBit(code);
    // The mask changes even when no surface has the pointer. With left and right held it is 3;
    // releasing left leaves 2, so motion then reports leftHeld false and anyHeld true.
    buttonsHeld_ = press ? (buttonsHeld_ | bit) : (buttonsHeld_ & ~bit);
    const MouseButton button = code == BTN_LEFT     ? MouseButton::Left
                               : code == BTN_RIGHT  ? MouseButton::Right
                               : code == BTN_MIDDLE ? MouseButton::Middle
                                                    : MouseButton::Other;
    if (pointerFocus_) events_.button(pointerFocus_, button, press, pointerX_, pointerY_);
}

// Does nothing until the pointer has entered a surface, since there is no serial to use before
// that. The receiver is asked on each call, so a window that changes its mind has to trigger a
// refresh.
void SeatInput::applyCursor() {
    if (!wlPointer_ || !pointerFocus_) return;
    if (events_.cursorHiddenOver(pointerFocus_)) {
        // A null surface is the protocol's way to hide the pointer image.
        wl_pointer_set_cursor(wlPointer_, enterSerial_, nullptr, 0, 0);
        return;
    }
    // Loaded on first use and kept until destruction. The cursor and its images belong to the
    // theme, so they are not freed on their own.
    if (!cursorTheme_ && shm_) cursorTheme_ = wl_cursor_theme_load(nullptr, kCursorSize, shm_);
    wl_cursor *cursor =
        cursorTheme_ ? wl_cursor_theme_get_cursor(cursorTheme_, "left_ptr") : nullptr;
    if (!cursor || cursor->image_count == 0) return; // the compositor's own image stays
    wl_cursor_image *image = cursor->images[0];
    // One surface serves for every later change; attaching, damaging and committing give it the
    // image again. The hotspot is the pixel of the image that sits at the pointer position.
    if (!cursorSurface_) cursorSurface_ = wl_compositor_create_surface(compositor_);
    wl_surface_attach(cursorSurface_, wl_cursor_image_get_buffer(image), 0, 0);
    wl_surface_damage(cursorSurface_, 0, 0, int32_t(image->width), int32_t(image->height));
    wl_surface_commit(cursorSurface_);
    wl_pointer_set_cursor(wlPointer_, enterSerial_, cursorSurface_, int32_t(image->hotspot_x),
                          int32_t(image->hotspot_y));
}

} // namespace wren::wayland
