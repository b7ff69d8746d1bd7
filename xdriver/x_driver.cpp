// XTest input, window lookup, window-manager requests and pixel capture.
#include "x_driver.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace umbrix::tools {

namespace {

using Clock = std::chrono::steady_clock;

// The whole title has to match, case included; a window without a name does not match. XFetchName
// hands over a string that the caller must free.
bool titleIs(Display *display, Window window, const char *title) {
    char *name = nullptr;
    bool match = false;
    if (XFetchName(display, window, &name) && name) {
        match = std::strcmp(name, title) == 0;
        XFree(name);
    }
    return match;
}

// IsViewable means the window and its ancestors are mapped, so a window that has its title but is
// not shown yet is passed over.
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
        if (titleIs(display, children[i], title) && viewable(display, children[i]))
            found = children[i];
        else if (depth > 0)
            found = findTitled(display, children[i], title, depth - 1);
    }
    if (children) XFree(children);
    return found;
}

// A tool that drives several programs on one display may see a window vanish between two of its
// requests: while one of these lives, X errors of the process (BadWindow and the like) are
// swallowed; the handler before it comes back afterwards. Callers get empty results instead.
class IgnoringXErrors {
public:
    // The sync delivers errors of earlier requests to the old handler before the new one is
    // installed.
    explicit IgnoringXErrors(Display *display) : display_(display) {
        XSync(display_, False);
        previous_ = XSetErrorHandler(ignore);
    }
    ~IgnoringXErrors() {
        // X errors arrive late, and requests such as XSetInputFocus wait for no reply. Without
        // this sync their errors could reach the restored handler, and Xlib's default one ends the
        // process.
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    // A copy would put the old handler back while the other guard still lives.
    IgnoringXErrors(const IgnoringXErrors &) = delete;
    IgnoringXErrors &operator=(const IgnoringXErrors &) = delete;

private:
    static int ignore(Display *, XErrorEvent *) { return 0; }
    Display *display_;
    int (*previous_)(Display *, XErrorEvent *) = nullptr;
};

// Gives the shift that brings a colour mask down to bit 0: 8 for 0xff00. A zero mask gives 0
// instead of looping forever.
int lowestBit(unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

// Scales a channel of whatever width to 0..255. With the 5-bit mask 0xf800 the shift is 11 and max
// is 31, so a value of 16 becomes 16 * 255 / 31 = 131.
std::uint8_t channel(unsigned long pixel, unsigned long mask) {
    // With no mask bits max would be 0 and the division below would fail.
    if (!mask) return 0;
    const unsigned long value = (pixel & mask) >> lowestBit(mask);
    const unsigned long max = mask >> lowestBit(mask);
    return static_cast<std::uint8_t>(value * 255 / max);
}

// Two empty images count as the same, which lets captureSettled finish when the window is gone.
bool sameImage(const RgbImage &a, const RgbImage &b) {
    return a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

} // namespace

void sleepMs(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

XDriver::XDriver() {
    display_ = XOpenDisplay(nullptr);
    if (!display_) {
        error_ = "cannot open the X display (is DISPLAY set?)";
        return;
    }
    int event, error, major, minor;
    hasXTest_ = XTestQueryExtension(display_, &event, &error, &major, &minor);
    if (!hasXTest_) error_ = "the X server has no XTest extension";
}

XDriver::~XDriver() {
    if (display_) XCloseDisplay(display_);
}

Window XDriver::waitForWindow(const char *title, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        Window found = 0;
        {
            // The guard ends with this block, so the previous handler is back during the sleep.
            IgnoringXErrors guard(display_);
            // Depth 1 reaches root's children and their children, where a window manager's frame
            // holds the program's window.
            found = findTitled(display_, DefaultRootWindow(display_), title, 1);
        }
        // Checked after the search, so even a timeout of 0 looks once; 0 is returned when nothing
        // was found.
        if (found || Clock::now() >= deadline) return found;
        sleepMs(20);
    }
}

// Looks only at root's direct children, unlike findTitled, so a window inside a window manager's
// frame is not found by its own class. Returns 0 when there is no match.
Window XDriver::newestWindowOfClass(const char *resName) {
    IgnoringXErrors guard(display_);
    Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(display_, root, &root, &parent, &children, &count)) return 0;
    for (unsigned int i = 0; i < count; ++i) { // stacking order: the last match is the newest
        XClassHint hint{};
        if (XGetClassHint(display_, children[i], &hint)) {
            if (hint.res_name && std::strcmp(hint.res_name, resName) == 0) found = children[i];
            if (hint.res_name) XFree(hint.res_name);
            if (hint.res_class) XFree(hint.res_class);
        }
    }
    if (children) XFree(children);
    return found;
}

// An unmapped window still exists; a destroyed one raises BadWindow, which the guard turns into a
// zero result.
bool XDriver::exists(Window window) {
    IgnoringXErrors guard(display_);
    XWindowAttributes attributes;
    return XGetWindowAttributes(display_, window, &attributes) != 0;
}

XDriver::Geometry XDriver::geometry(Window window) {
    IgnoringXErrors guard(display_);
    Geometry g;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display_, window, &attributes)) return g;
    Window child = 0;
    // Root coordinates are needed for pointer input; attributes.x and attributes.y are relative to
    // the parent, which may be a frame.
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &g.x, &g.y, &child);
    g.width = attributes.width;
    g.height = attributes.height;
    return g;
}

std::string XDriver::textProperty(Window window, const char *property) {
    IgnoringXErrors guard(display_);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char *data = nullptr;
    const Atom atom = XInternAtom(display_, property, False);
    std::string text;
    // The length counts 32-bit units, so at most 1024 * 4 = 4096 bytes are read and a longer value
    // is cut. A missing property also returns Success, but with format 0, and so gives an empty
    // string.
    if (XGetWindowProperty(display_, window, atom, 0, 1024, False, AnyPropertyType, &type, &format,
                           &count, &remaining, &data) == Success &&
        data && format == 8) {
        text.assign(reinterpret_cast<const char *>(data), count);
    }
    if (data) XFree(data);
    return text;
}

void XDriver::pointer(int &x, int &y) {
    Window root = 0, child = 0;
    int wx = 0, wy = 0;
    unsigned int mask = 0;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &x, &y, &wx, &wy, &mask);
}

// A keycode stands for a physical key, so a shifted symbol needs Shift held through a key() call
// of its own.
void XDriver::key(unsigned long keysym, bool down) {
    const KeyCode code = XKeysymToKeycode(display_, keysym);
    XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
    sync();
}

void XDriver::tap(unsigned long keysym) {
    key(keysym, true);
    key(keysym, false);
}

void XDriver::pressKey(Window window, KeySym keysym, int count) {
    {
        IgnoringXErrors guard(display_);
        // XTest keys go to the window with the focus. Closing this block syncs, so the server has
        // handled the focus change before the first tap.
        XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
    }
    for (int i = 0; i < count; ++i) tap(keysym);
}

void XDriver::button(unsigned int number, bool down) {
    // The last argument is a delay in milliseconds; CurrentTime is 0, so the event is sent at
    // once.
    XTestFakeButtonEvent(display_, number, down ? True : False, CurrentTime);
    sync();
}

void XDriver::moveOnScreen(int x, int y) {
    XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
    sync();
}

void XDriver::moveInView(Window window, int x, int y) {
    const Geometry g = geometry(window);
    // For a window at (100, 50), the point (28, 32) becomes (128, 82) on the screen.
    moveOnScreen(g.x + x, g.y + y);
}

// The pauses give the program time to handle the motion before the press, and the press before the
// release.
void XDriver::click(Window window, int x, int y, unsigned int number) {
    moveInView(window, x, y);
    sleepMs(30);
    button(number, true);
    sleepMs(30);
    button(number, false);
}

void XDriver::sendClientMessage(Window window, const char *type, long data0, long data1) {
    IgnoringXErrors guard(display_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, type, False);
    // Format 32 selects data.l, whose elements are longs even where a long has 64 bits.
    event.xclient.format = 32;
    event.xclient.data.l[0] = data0;
    event.xclient.data.l[1] = data1;
    // With an empty event mask the server sends the event to the client that created the window.
    XSendEvent(display_, window, False, NoEventMask, &event);
}

// This asks the program to close its window and forces nothing, so callers still have to wait for
// the process to end.
void XDriver::requestClose(Window window) {
    sendClientMessage(window, "WM_PROTOCOLS",
                      static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False)),
                      CurrentTime);
}

// A window manager may alter or refuse the size, so read geometry() afterwards instead of assuming
// it.
void XDriver::resize(Window window, int width, int height) {
    XResizeWindow(display_, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    sync();
}

void XDriver::nudge(Window window) {
    sendClientMessage(window, "UMBRIX_DRIVER_NUDGE", 0, 0);
}

RgbImage XDriver::capture(Window window) {
    IgnoringXErrors guard(display_);
    RgbImage image;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes)) return image;
    // XGetImage fails with BadMatch when the window is unmapped or partly off the screen. The
    // guard swallows that error, and the null result becomes an empty image.
    XImage *x =
        XGetImage(display_, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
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
    XDestroyImage(x);
    return image;
}

// Settled means two captures in a row, delayMs apart, are equal. A window that keeps animating
// yields its latest capture at the deadline, so the result is not proof of a still picture.
RgbImage XDriver::captureSettled(Window window, int delayMs, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    RgbImage previous = capture(window);
    while (true) {
        sleepMs(delayMs);
        RgbImage next = capture(window);
        if (sameImage(previous, next) || Clock::now() >= deadline) return next;
        previous = std::move(next);
    }
}

// Waits for a first difference, then for the picture to settle. Input that changes nothing uses
// the whole timeout and returns a picture equal to before; a vanished window counts as a change
// and gives an empty image.
RgbImage XDriver::captureChanged(Window window, const RgbImage &before, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        RgbImage now = capture(window);
        if (!sameImage(now, before)) return captureSettled(window);
        if (Clock::now() >= deadline) return now;
        sleepMs(20);
    }
}

RgbImage XDriver::captureFirstFrame(Window window, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (true) {
        RgbImage now = capture(window);
        bool drawn = false;
        // One nonzero channel byte counts as drawn. A frame that is black throughout is therefore
        // returned only at the deadline, and an empty capture keeps the loop waiting.
        for (std::uint8_t value : now.pixels) drawn = drawn || value != 0;
        if (drawn) return captureSettled(window);
        if (Clock::now() >= deadline) return now;
        sleepMs(20);
    }
}

// x1 and y1 are excluded and cut to the image, so 0, 0, 10, 10 covers up to 100 pixels; x0 and y0
// must not be negative. A result of -1 means the sizes differ, while 0 means no difference in the
// area.
long countDifferentPixels(const RgbImage &a, const RgbImage &b, int x0, int y0, int x1, int y1) {
    if (a.width != b.width || a.height != b.height) return -1;
    long count = 0;
    for (int y = y0; y < y1 && y < a.height; ++y)
        for (int x = x0; x < x1 && x < a.width; ++x)
            if (std::memcmp(a.at(x, y), b.at(x, y), 3) != 0) ++count;
    return count;
}

} // namespace umbrix::tools
