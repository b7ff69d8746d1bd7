#include "x11_connection.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>

#include <cstdio>

namespace wren::x11 {

bool Connection::open() {
    display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "wren: cannot open the X display (is DISPLAY set?); no window will "
                             "be shown\n");
        return false;
    }
    screen = DefaultScreen(display);
    root = RootWindow(display, screen);
    wmProtocols = XInternAtom(display, "WM_PROTOCOLS", False);
    wmDeleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    netWmState = XInternAtom(display, "_NET_WM_STATE", False);
    netWmStateFullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
    netSupportingWmCheck = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    utf8String = XInternAtom(display, "UTF8_STRING", False);
    // A held key then gives repeated presses and one release at the end.
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display, True, &supported);
    return true;
}

bool Connection::hasWindowManager() const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char *data = nullptr;
    const int status = XGetWindowProperty(display, root, netSupportingWmCheck, 0, 1, False,
                                          XA_WINDOW, &type, &format, &count, &remaining, &data);
    const bool present = status == Success && type == XA_WINDOW && count == 1;
    if (data) XFree(data);
    return present;
}

int Connection::screenWidth() const {
    return DisplayWidth(display, screen);
}
int Connection::screenHeight() const {
    return DisplayHeight(display, screen);
}

} // namespace wren::x11
