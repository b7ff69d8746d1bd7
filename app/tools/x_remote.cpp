// XTest input, window lookup by title and pixel capture.
#include "x_remote.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace umbrix::tools {

namespace {

using Clock = std::chrono::steady_clock;

// A window without a name counts as no match. The string from XFetchName belongs to the caller and
// is released with XFree.
bool titleIs(Display *display, Window window, const char *title) {
    char *name = nullptr;
    bool match = false;
    if (XFetchName(display, window, &name) && name) {
        match = std::strcmp(name, title) == 0;
        XFree(name);
    }
    return match;
}

// IsViewable requires the window and all its ancestors to be mapped; a failed query counts as not
// viewable.
bool viewable(Display *display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Searches the children of root and their children (a window manager may reparent).
Window findTitled(Display *display, Window parent, const char *title, int depth) {
    Window root, parentOut, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        // A child with the right title that is not yet viewable is treated like any other: the
        // search goes on below it while depth remains.
        if (titleIs(display, children[i], title) && viewable(display, children[i]))
            found = children[i];
        else if (depth > 0)
            found = findTitled(display, children[i], title, depth - 1);
    }
    if (children) XFree(children);
    return found;
}

// Swallows errors such as BadWindow for a window that vanished between two requests.
int ignoreXError(Display *, XErrorEvent *) {
    return 0;
}

// Counts the zero bits below the mask: 0xff00 gives 8. The test for zero ends the loop on an empty
// mask, which gives 0.
int lowestBit(unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// Scales a colour field of whatever width to 0..255 by its own maximum. With the mask 0xf800 a
// field value of 16 becomes 16 * 255 / 31 = 131. A zero mask returns early, as max would be 0.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
    if (!mask) return 0;
    const unsigned long value = (pixel & mask) >> lowestBit(mask);
    const unsigned long max = mask >> lowestBit(mask);
    return static_cast<std::uint8_t>(value * 255 / max);
}

// Two empty images are equal, so captureSettled also comes to rest on a window that is gone.
bool sameImage(const RgbImage &a, const RgbImage &b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

} // namespace

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

XRemote::XRemote() {
    display_ = XOpenDisplay(nullptr);
    if (!display_) {
        error_ = "cannot open the X display (is DISPLAY set?)";
        return;
    }
    // The handler applies to the whole process. Xlib's default one would exit on the first
    // BadWindow; with this one, failures show only in the return values of the calls.
    XSetErrorHandler(ignoreXError);
    int event, error, major, minor;
    hasXTest_ = XTestQueryExtension(display_, &event, &error, &major, &minor);
    if (!hasXTest_) error_ = "the X server has no XTest extension";
}

XRemote::~XRemote() {
    if (display_) XCloseDisplay(display_);
}

// The deadline is checked after the search, so even a timeout of 0 looks once.
Window XRemote::waitForWindow(const char *title, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        Window found = findTitled(display_, DefaultRootWindow(display_), title, 1);
        if (found || Clock::now() >= deadline) return found;
        sleepMs(20);
    }
}

bool XRemote::exists(Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display_, window, &attributes) != 0;
}

void XRemote::movePointer(Window window, int x, int y) {
    int rootX = 0, rootY = 0;
    Window child;
    // XTest moves the pointer in root window coordinates, while callers count from the window's
    // corner.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY,
                          &child);
    XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
    // XSync returns once the server has processed the motion, so a following button event finds
    // the pointer in place.
    XSync(display_, False);
}

void XRemote::click(Window window, int x, int y, unsigned int button) {
    movePointer(window, x, y);
    // XTest buttons act wherever the pointer is; the pauses leave the program time to handle the
    // motion and the press before the next event.
    sleepMs(30);
    XTestFakeButtonEvent(display_, button, True, CurrentTime);
    XSync(display_, False);
    sleepMs(30);
    XTestFakeButtonEvent(display_, button, False, CurrentTime);
    XSync(display_, False);
}

void XRemote::pressKey(Window window, KeySym key, int count) {
    // XTest keys go to whichever window has the focus, so it must be set before the first press.
    XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
    // Only the key itself is pressed, without modifiers, so a symbol that needs Shift does not
    // arrive as such.
    const KeyCode code = XKeysymToKeycode(display_, key);
    for (int i = 0; i < count; ++i) {
        XTestFakeKeyEvent(display_, code, True, CurrentTime);
        XTestFakeKeyEvent(display_, code, False, CurrentTime);
        XSync(display_, False);
    }
}

void XRemote::requestClose(Window window) {
    XEvent event;
    std::memset(&event, 0, sizeof event);
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    // Format 32 selects the data.l view of the message, where the protocol atom comes first and
    // the timestamp second.
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // This only asks: the program decides when to close, so the window may outlive the call;
    // exists() tells when it is gone.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XSync(display_, False);
}

RgbImage XRemote::capture(Window window) {
    RgbImage image;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes)) return image;
    XImage *x =
        XGetImage(display_, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    // XGetImage also fails for a window that is unmapped or partly off the screen; the result is
    // then the same empty image as for a vanished one.
    if (!x) return image;
    image.width = attributes.width;
    image.height = attributes.height;
    image.pixels.resize(size_t(image.width) * image.height * 3);
    std::uint8_t *out = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        for (int px = 0; px < image.width; ++px) {
            const unsigned long pixel = XGetPixel(x, px, y);
            *out++ = channel(pixel, x->red_mask);
            *out++ = channel(pixel, x->green_mask);
            *out++ = channel(pixel, x->blue_mask);
        }
    }
    // Releases the pixel data together with the XImage structure.
    XDestroyImage(x);
    return image;
}

// Takes at least two captures, delayMs apart. When time runs out, the latest one is returned even
// if the picture is still changing.
RgbImage XRemote::captureSettled(Window window, int delayMs, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    RgbImage previous = capture(window);
    while (true) {
        sleepMs(delayMs);
        RgbImage next = capture(window);
        if (sameImage(previous, next) || Clock::now() >= deadline) return next;
        previous = std::move(next);
    }
}

RgbImage XRemote::captureChanged(Window window, const RgbImage &before, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        RgbImage now = capture(window);
        // Settling runs on captureSettled's own default timeout, so the whole call can last longer
        // than timeoutMs. An empty capture also differs from a non-empty `before`.
        if (!sameImage(now, before)) return captureSettled(window);
        if (Clock::now() >= deadline) return now;
        sleepMs(20);
    }
}

RgbImage XRemote::captureFirstFrame(Window window, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        RgbImage now = capture(window);
        bool drawn = false;
        // An empty capture has no non-zero byte, so a window without readable pixels counts as not
        // drawn and is polled until the deadline.
        for (std::uint8_t value : now.pixels) drawn = drawn || value != 0;
        if (drawn) return captureSettled(window);
        if (Clock::now() >= deadline) return now;
        sleepMs(20);
    }
}

// x1 and y1 are clipped to the image: at width 512, an x1 of 600 stops after column 511. x0 and y0
// are not clipped and must not be negative.
long countDifferentPixels(const RgbImage &a, const RgbImage &b, int x0, int y0, int x1, int y1) {
    if (a.width != b.width || a.height != b.height) return -1;
    long count = 0;
    for (int y = y0; y < y1 && y < a.height; ++y)
        for (int x = x0; x < x1 && x < a.width; ++x)
            if (std::memcmp(a.at(x, y), b.at(x, y), 3) != 0) ++count;
    return count;
}

} // namespace umbrix::tools
