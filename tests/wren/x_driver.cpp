/*
 * Injects fake input through XTest, sends client messages and reads window state over its own X
 * connection, while GLUT's event loop lets the tested window react. The input, message and resize
 * calls end in sync(), so the server has processed each request before the caller goes on. Callers
 * check ok() first, because the input and query methods use the connection without testing it. The
 * two free functions join both sides: pumpUntil nudges and dispatches on one thread, while
 * runEventsFor leaves the nudge to a second thread with its own connection.
 */
#include "x_driver.h"
#include "wren.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace wren_test {

namespace {
// The wake-up thread of runEventsFor uses Xlib beside the main thread.
const bool threadsReady = XInitThreads() != 0;
} // namespace

// If Xlib's thread support failed to start, no connection is opened and ok() reports false.
XDriver::XDriver() : display_(threadsReady ? XOpenDisplay(nullptr) : nullptr) {}

XDriver::~XDriver() {
    if (display_) XCloseDisplay(display_);
}

Window XDriver::wrenWindow() {
    Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    // A failed query gives the same 0 as no match. Only direct children of the root are listed, so
    // a window nested deeper is not found.
    if (!XQueryTree(display_, root, &root, &parent, &children, &count)) return 0;
    for (unsigned int i = 0; i < count; ++i) { // stacking order: the last match is the newest
        XClassHint hint{};
        if (XGetClassHint(display_, children[i], &hint)) {
            if (hint.res_name && std::string(hint.res_name) == "wren") found = children[i];
            if (hint.res_name) XFree(hint.res_name);
            if (hint.res_class) XFree(hint.res_class);
        }
    }
    if (children) XFree(children);
    return found;
}

void XDriver::key(unsigned long keysym, bool down) {
    // The keysym only selects a physical key; no modifier is added. On usual layouts 'a' and 'A'
    // give the same keycode, so a caller holds Shift itself.
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
    sync();
}

void XDriver::tap(unsigned long keysym) {
    key(keysym, true);
    key(keysym, false);
}

void XDriver::button(unsigned int number, bool down) {
    XTestFakeButtonEvent(display_, number, down ? True : False, CurrentTime);
    sync();
}

void XDriver::moveInView(Window window, int x, int y) {
    const Geometry g = geometry(window);
    moveOnScreen(g.x + x, g.y + y);
}

void XDriver::moveOnScreen(int x, int y) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    sync();
}

void XDriver::sendClientMessage(Window window, const char *type, long data0, long data1) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, type, False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = data0;
    event.xclient.data.l[1] = data1;
    // With NoEventMask the event goes to the client that created the window, whatever events it
    // has selected.
    XSendEvent(display_, window, False, NoEventMask, &event);
    sync();
}

void XDriver::requestClose(Window window) {
    sendClientMessage(window, "WM_PROTOCOLS",
                      long(XInternAtom(display_, "WM_DELETE_WINDOW", False)), CurrentTime);
}

void XDriver::resize(Window window, int width, int height) {
    XResizeWindow(display_, window, unsigned(width), unsigned(height));
    sync();
}

void XDriver::nudge(Window window) {
    sendClientMessage(window, "WREN_TEST_NUDGE", 0, 0);
}

XDriver::Geometry XDriver::geometry(Window window) {
    Geometry g;
    XWindowAttributes attributes{};
    // For a window that cannot be queried the result stays all zeros.
    if (!XGetWindowAttributes(display_, window, &attributes)) return g;
    Window child = 0;
    // The attributes give a position relative to the parent, so the window's own (0, 0) is
    // translated to the root instead.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &g.x, &g.y, &child);
    g.width = attributes.width;
    g.height = attributes.height;
    return g;
}

void XDriver::pointer(int &x, int &y) {
    Window root = 0, child = 0;
    int wx = 0, wy = 0;
    unsigned int mask = 0;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &x, &y, &wx, &wy, &mask);
}

std::string XDriver::textProperty(Window window, const char *property) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char *data = nullptr;
    const Atom atom = XInternAtom(display_, property, False);
    std::string text;
    // The length 1024 counts 32-bit units, so at most 4096 bytes are read and longer text is cut
    // there.
    if (XGetWindowProperty(display_, window, atom, 0, 1024, False, AnyPropertyType, &type, &format,
                           &count, &remaining, &data) == Success &&
        data && format == 8) {
        text.assign(reinterpret_cast<const char *>(data), count);
    }
    // Also reached when the format is not 8, where data was allocated but not used.
    if (data) XFree(data);
    return text;
}

bool pumpUntil(XDriver &driver, Window window, const std::function<bool()> &done) {
    for (int i = 0; i < 500; ++i) {
        if (done()) return true;
        driver.nudge(window);
        glutCheckEvents();
    }
    // Looks once more, since the last pass may have dispatched the event that makes done() hold.
    return done();
}

void runEventsFor(Window window, int millis) {
    std::atomic<bool> woken{false};
    std::thread waker([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(millis));
        woken = true; // before the nudge, so the loop below cannot wait again after it
        XDriver late;
        if (late.ok()) late.nudge(window);
    });
    while (!woken) glutCheckEvents();
    // The thread uses woken and millis by reference, so it has to end before they go out of scope.
    waker.join();
}

} // namespace wren_test
