#include "x11_connection.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xproto.h>

#include <cstdio>
#include <cstdlib>

namespace wren::x11 {

namespace {

// Requests on a window that another client destroyed fail with BadWindow or BadDrawable (and
// GLX's own drawable errors) until the destruction reaches the host; they are expected then.
// Xlib's default handler would end the process on any error.
int reportXError(Display *display, XErrorEvent *error) {
    if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
    char text[128] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    static int reported = 0;
    if (reported++ < 8) {
        std::fprintf(stderr, "wren: the X server refused a request (%s, major code %d)\n", text,
                     error->request_code);
    }
    return 0;
}

// Xlib's own handler prints its line and its exit handler ends the process; the host says one
// line of its own and ends the loop instead.
int quietIOError(Display *) {
    return 0;
}

void noteConnectionLost(Display *, void *connection) {
    static_cast<Connection *>(connection)->lost = true;
}

} // namespace

bool Connection::open(std::string &whyNot) {
    const char *name = std::getenv("DISPLAY");
    display = XOpenDisplay(nullptr);
    if (!display) {
        whyNot = name && *name ? std::string("cannot open the X display \"") + name + "\""
                               : "cannot open the X display (DISPLAY is not set)";
        return false;
    }
    XSetErrorHandler(reportXError);
    XSetIOErrorHandler(quietIOError);
    XSetIOErrorExitHandler(display, noteConnectionLost, this);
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

std::size_t Connection::maxPropertyBytes() const {
    long units = XExtendedMaxRequestSize(display);
    if (units <= 0) units = XMaxRequestSize(display);
    // The request length counts 4-byte units, its header included.
    const long header = long(sizeof(xChangePropertyReq));
    return units * 4 > header ? std::size_t(units * 4 - header) : 0;
}

Cursor Connection::invisible() {
    if (!invisibleCursor) {
        char empty[1] = {0};
        Pixmap pixmap = XCreateBitmapFromData(display, root, empty, 1, 1);
        XColor black{};
        invisibleCursor = XCreatePixmapCursor(display, pixmap, pixmap, &black, &black, 0, 0);
        XFreePixmap(display, pixmap);
    }
    return invisibleCursor;
}

} // namespace wren::x11
