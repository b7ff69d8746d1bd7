// The X display connection shared by the X11 host objects, with the atoms they use.
#pragma once

#include <X11/Xlib.h>

#include <cstddef>
#include <string>

namespace wren::x11 {

struct Connection {
    Display *display = nullptr;
    int screen = 0;
    Window root = 0;
    Atom wmProtocols = 0;
    Atom wmDeleteWindow = 0;
    Atom netWmName = 0;
    Atom netWmState = 0;
    Atom netWmStateFullscreen = 0;
    Atom netSupportingWmCheck = 0;
    Atom utf8String = 0;
    Cursor invisibleCursor = 0;
    // The connection broke (the server was stopped or killed, or it closed the connection):
    // Xlib then does nothing more on the display, and the host must not wait on it.
    bool lost = false;

    // Opens $DISPLAY; false with the reason in whyNot.
    bool open(std::string &whyNot);
    // True when a window manager that follows the extended hints runs on this screen.
    bool hasWindowManager() const;
    // Waits until the server has carried out every request sent so far. Changes the user can
    // see (title, frame, pointer) end with it, so they have taken effect when the call returns.
    void settle() const { XSync(display, False); }
    int screenWidth() const;
    int screenHeight() const;
    // The most bytes of data one ChangeProperty request may carry on this server.
    std::size_t maxPropertyBytes() const;
    Cursor invisible(); // made on first use
};

} // namespace wren::x11
