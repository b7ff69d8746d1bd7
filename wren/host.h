// The window system as the layer sees it: the capabilities it relies on, one abstract class per
// host object. The layer's logic talks only to these; a host (X11 here) implements them and calls
// the NanoView, TimerController and WrenApplication handlers when something happens.
#pragma once

#include "geometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace wren {

class NanoView;
class TimerController;
struct Menu;

// Modifier bits of the host's modifier state and of menu key equivalents.
constexpr unsigned long kShiftKeyMask = 0x20000;
constexpr unsigned long kControlKeyMask = 0x40000;
constexpr unsigned long kOptionKeyMask = 0x80000;
constexpr unsigned long kCommandKeyMask = 0x100000;

// Window style bits: titled 1, closable 2, miniaturizable 4, resizable 8; 0 is borderless.
constexpr unsigned kBorderlessWindowMask = 0;
constexpr unsigned kStandardWindowMask = 15;

enum class TitleEncoding {
    Legacy8Bit, // the host's 8-bit character set
    Utf8,
};

// Actions the application menu sends to the application object.
enum class MenuAction { NoAction, Hide, HideOtherApplications, UnhideAllApplications, Terminate };

// A key press or release. When the typed characters fit the host's 8-bit character set,
// `converted` is true and `characters` holds them (possibly empty); otherwise `keyCode` names
// the key by the virtual key code of the layer's reference keyboard (see input.cpp).
struct KeyEvent {
    bool converted = false;
    std::string characters;
    unsigned short keyCode = 0;
    Point locationInWindow; // origin bottom-left, y upward
};

struct MouseEvent {
    Point locationInWindow; // origin bottom-left, y upward
};

// A window together with its drawing surface (the view): events for it go to its content view.
class HostWindow {
public:
    virtual ~HostWindow() = default;
    virtual void setTitle(const char *title, TitleEncoding encoding) = 0;
    virtual void setAcceptsMouseMovedEvents(bool accepts) = 0;
    virtual void setDelegate(NanoView *delegate) = 0;
    virtual void setContentView(NanoView *view) = 0;
    virtual void makeKeyAndOrderFront() = 0;
    virtual void makeFirstResponder(NanoView *view) = 0;
    virtual void setNeedsDisplay() = 0;
    virtual Size viewSize() const = 0;
    virtual Point convertPointFromWindow(Point inWindow) const = 0; // to view coordinates
    virtual Rect frame() const = 0;               // screen coordinates, origin bottom-left
    virtual void setFrame(const Rect &frame) = 0; // and redraw
    virtual void setStyleMask(unsigned mask) = 0;
    virtual Point convertRectToScreen(const Rect &inWindow) const = 0; // origin of the result
};

// An OpenGL context, attached to one window's drawing surface at a time.
class HostContext {
public:
    virtual ~HostContext() = default;
    virtual void makeCurrentContext() = 0;
    virtual void clearCurrentContext() = 0;
    virtual void clearDrawable() = 0;
    virtual void setView(HostWindow &view) = 0;
    virtual void flushBuffer() = 0; // presents the back buffer
};

class HostTimer {
public:
    virtual ~HostTimer() = default;
    virtual void invalidate() = 0;
};

class Host {
public:
    virtual ~Host() = default;

    // Application object.
    virtual void setRegularActivationPolicy() = 0;
    virtual void finishLaunching() = 0;
    virtual void activateIgnoringOtherApps() = 0;
    virtual bool canPerform(MenuAction action) const = 0;
    virtual void hideApplication() = 0;
    virtual void hideOtherApplications() = 0;
    virtual void unhideAllApplications() = 0;

    // Event queue: waits for the next event, removes and dispatches it. Views marked as needing
    // display are drawn during the wait, once the queue is empty. The wait also ends as soon as
    // keepWaiting answers false after a redraw or timer tick. Returns false when no event can
    // ever arrive (no connection to the window system).
    virtual bool nextEventAndDispatch(bool (*keepWaiting)()) = 0;

    // Window, view and GL context. The pixel format is the attribute list of wren's context.
    virtual std::unique_ptr<HostWindow> createWindow(const Rect &content, unsigned styleMask,
                                                     const std::uint32_t *pixelFormat) = 0;
    virtual std::unique_ptr<HostContext> createContext(const std::uint32_t *pixelFormat,
                                                       HostWindow &view) = 0;

    // Key state.
    virtual unsigned long currentModifierFlags() = 0;

    // Timer on the event queue's thread.
    virtual std::unique_ptr<HostTimer> scheduleRepeatingTimer(double seconds,
                                                              TimerController &target) = 0;

    // Screen and menu bar.
    virtual Rect mainScreenFrame() = 0; // origin bottom-left
    virtual void setMainMenu(const Menu *menu) = 0;
    virtual void setMenuBarVisible(bool visible) = 0;

    // Pointer.
    virtual void hideCursor() = 0;
    virtual void unhideCursor() = 0;
    virtual void warpCursor(Point global) = 0; // origin top-left of the main screen, y downward
    virtual void associateMouseAndCursor() = 0;

    // The directory holding the program's resources, as a path; false when unknown or too long.
    virtual bool resourcesDirectory(char *path, std::size_t size) = 0;
};

// The host this build talks to, created on first use.
Host &host();

} // namespace wren
