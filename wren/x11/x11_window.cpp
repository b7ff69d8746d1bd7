/*
 * Keeps one X window and its GLX context together from creation to destruction, and carries out
 * the layer's requests on them. Sizes are bounded by what the context can draw and X can address.
 * The cached size starts from the request and then follows configured(), while mapped_ follows the
 * server's notifications, with close() and lost() clearing it directly. Once window_ is 0, whether
 * creation failed or the window was lost, the methods send no requests for it. Most changes end in
 * settle(), so they have reached the server on return.
 */
#include "x11_window.h"
#include "../title_text.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <algorithm>
#include <chrono>

namespace wren::x11 {

namespace {

// StructureNotifyMask brings the map, unmap, configure and destroy notifications; without it
// waitUntilMapped() would run to its deadline and the cached size would never follow the server.
constexpr long kEventMask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                            ButtonReleaseMask | PointerMotionMask | StructureNotifyMask |
                            FocusChangeMask;

// X coordinates and sizes are 16-bit: positions signed, sizes from 1 to 32767.
constexpr int kLargestCoordinate = 32767;
constexpr int kSmallestCoordinate = -32768;

int coordinate(double value) {
    return clampedInt(value, kSmallestCoordinate, kLargestCoordinate);
}

// A GL limit of 65536 becomes 32767. The lower bound of 1 keeps the range used by boundedWidth()
// and boundedHeight() from being empty.
int limitOf(double glLimit) {
    return clampedInt(glLimit, 1, kLargestCoordinate);
}

} // namespace

X11Window::X11Window(Connection &connection, WindowRegistry &registry, WindowEvents &events,
                     const WindowRequest &request, GLXFBConfig config, GLXContext context,
                     Size limit)
    : connection_(connection), registry_(registry), events_(events), context_(context),
      maxWidth_(limitOf(limit.width)), maxHeight_(limitOf(limit.height)) {
    width_ = boundedWidth(request.frame.width);
    height_ = boundedHeight(request.frame.height);
    Display *display = connection_.display;
    XVisualInfo *visual = glXGetVisualFromFBConfig(display, config);
    // window_ stays 0, so ok() is false; the context is already held and the destructor still
    // frees it.
    if (!visual) return;
    colormap_ = XCreateColormap(display, connection_.root, visual->visual, AllocNone);
    XSetWindowAttributes attributes{};
    attributes.colormap = colormap_;
    // The visual may differ in depth from the root's. The default border is copied from the parent
    // and would then fail with BadMatch, so a border pixel is given although the border is 0 wide.
    attributes.border_pixel = 0;
    attributes.background_pixmap = None;
    attributes.event_mask = kEventMask;
    // The top-left corner is where it was asked for, even when the size had to be bounded.
    const int x = coordinate(request.frame.x);
    const int y = coordinate(request.frame.y);
    window_ = XCreateWindow(display, connection_.root, x, y, unsigned(width_), unsigned(height_), 0,
                            visual->depth, InputOutput, visual->visual,
                            CWColormap | CWBorderPixel | CWBackPixmap | CWEventMask, &attributes);
    XFree(visual);

    // With this protocol announced, a window manager sends a close request as a ClientMessage,
    // which the host passes on as closeRequested().
    XSetWMProtocols(display, window_, &connection_.wmDeleteWindow, 1);
    // Ask a window manager to keep the given position, measured at the window itself, and to
    // keep the size within what can be drawn.
    XSizeHints hints{};
    hints.flags = USPosition | PPosition | PWinGravity | PMinSize | PMaxSize;
    hints.x = x;
    hints.y = y;
    hints.win_gravity = StaticGravity;
    hints.min_width = hints.min_height = 1;
    hints.max_width = maxWidth_;
    hints.max_height = maxHeight_;
    XSetWMNormalHints(display, window_, &hints);
    XClassHint classHint{};
    char name[] = "wren", className[] = "Wren";
    classHint.res_name = name;
    classHint.res_class = className;
    XSetClassHint(display, window_, &classHint);
    setTitle(request.title);
}

X11Window::~X11Window() {
    Display *display = connection_.display;
    // The context is released while its window still exists; GLX would put off destroying a
    // context that is still current.
    if (glXGetCurrentContext() == context_) glXMakeCurrent(display, None, nullptr);
    if (context_) glXDestroyContext(display, context_);
    // Must come while window_ still holds the id. The DestroyNotify that follows then finds no
    // window in the host.
    registry_.forget(this);
    if (window_) XDestroyWindow(display, window_);
    if (colormap_) XFreeColormap(display, colormap_);
}

int X11Window::boundedWidth(double width) const {
    return clampedInt(width, 1, maxWidth_);
}
int X11Window::boundedHeight(double height) const {
    return clampedInt(height, 1, maxHeight_);
}

// WM_NAME takes Latin-1, _NET_WM_NAME UTF-8; each within one request.
void X11Window::setTitle(const std::string &utf8) {
    if (!window_) return;
    Display *display = connection_.display;
    // One cut serves both properties: "é" takes two bytes in UTF-8 and one in Latin-1, so a title
    // that fits as UTF-8 fits as Latin-1 too.
    const std::string title = truncatedUtf8(utf8, connection_.maxPropertyBytes());
    const std::string latin1 = latin1FromUtf8(title);
    XChangeProperty(display, window_, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(latin1.data()), int(latin1.size()));
    XChangeProperty(display, window_, connection_.netWmName, connection_.utf8String, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char *>(title.data()),
                    int(title.size()));
    connection_.settle();
}

void X11Window::show() {
    if (!window_) return;
    XMapRaised(connection_.display, window_);
    waitUntilMapped();
    focus();
    connection_.settle();
}

// Mapping is asynchronous; the focus can only be given to a viewable window.
void X11Window::waitUntilMapped() {
    if (mapped_) return;
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(2);
    Display *display = connection_.display;
    XEvent event;
    while (!mapped_) {
        // Takes only this window's MapNotify and leaves other events queued for the loop. The
        // host's dispatch will not see the removed event, so its bookkeeping is done here. When
        // nothing matches, the call also flushes the output, which sends the map request before
        // the wait.
        if (XCheckTypedWindowEvent(display, window_, MapNotify, &event)) {
            mapped_ = true;
            events_.visibilityChanged(true);
            break;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Any event can wake poll() early, so the time left is computed anew: 1.5 seconds in, at
        // most 500 ms remain. After the deadline mapped_ stays false, focus() does nothing, and a
        // late MapNotify goes through the host's dispatch.
        if (left.count() <= 0) break;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, int(left.count()));
    }
}

// Without a window manager nobody gives the window the keyboard focus; take it.
void X11Window::focus() {
    if (!mapped_ || connection_.hasWindowManager()) return;
    XSetInputFocus(connection_.display, window_, RevertToPointerRoot, CurrentTime);
}

Rect X11Window::frame() const {
    int x = 0, y = 0;
    Window child = 0;
    if (window_) {
        // A window manager may have put the window inside a frame of its own, so the position is
        // asked relative to the root. Without a window it stays 0, 0 with the last known size.
        XTranslateCoordinates(connection_.display, window_, connection_.root, 0, 0, &x, &y, &child);
    }
    return Rect{double(x), double(y), double(width_), double(height_)};
}

void X11Window::setFrame(const Rect &frame) {
    if (!window_) return;
    XMoveResizeWindow(connection_.display, window_, coordinate(frame.x), coordinate(frame.y),
                      unsigned(boundedWidth(frame.width)), unsigned(boundedHeight(frame.height)));
    // A plain move need not make the server send Expose, so the layer is told directly. width_ and
    // height_ change only when the resulting ConfigureNotify is dispatched.
    events_.exposed();
    connection_.settle();
}

// A window manager is asked for its full-screen state; without one the window has no
// decoration anyway and its frame alone covers the screen.
void X11Window::setFullScreen(bool fullScreen) {
    if (!window_) return;
    if (connection_.hasWindowManager()) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window_;
        event.xclient.message_type = connection_.netWmState;
        event.xclient.format = 32;
        event.xclient.data.l[0] = fullScreen ? 1 : 0; // _NET_WM_STATE_ADD : _NET_WM_STATE_REMOVE
        event.xclient.data.l[1] = long(connection_.netWmStateFullscreen);
        event.xclient.data.l[3] = 1; // request from a normal application
        // Sent to the root with these masks because the window manager listens there for such
        // requests.
        XSendEvent(connection_.display, connection_.root, False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    }
    if (fullScreen) {
        setFrame(Rect{0, 0, double(connection_.screenWidth()), double(connection_.screenHeight())});
    }
    connection_.settle();
}

void X11Window::close() {
    if (window_) XUnmapWindow(connection_.display, window_);
    // Cleared without waiting for UnmapNotify, so a following show() waits for a new MapNotify.
    // The window itself remains until the destructor.
    mapped_ = false;
    connection_.settle();
}

void X11Window::setCursorHidden(bool hidden) {
    if (!window_) return;
    if (hidden) {
        XDefineCursor(connection_.display, window_, connection_.invisible());
    } else {
        XUndefineCursor(connection_.display, window_);
    }
    connection_.settle();
}

void X11Window::makeContextCurrent() {
    if (!context_ || !window_) return;
    // Both are compared, since the same context may be current with another drawable or none.
    if (glXGetCurrentContext() == context_ && glXGetCurrentDrawable() == window_) return;
    glXMakeCurrent(connection_.display, window_, context_);
}

void X11Window::releaseContext() {
    // Leaves the current context alone when it belongs to another window.
    if (context_ && glXGetCurrentContext() == context_) {
        glXMakeCurrent(connection_.display, None, nullptr);
    }
}

void X11Window::swapBuffers() {
    if (context_ && window_) glXSwapBuffers(connection_.display, window_);
}

void X11Window::warpPointer(Point inView) {
    if (!window_) return;
    // With None as the source, the pointer moves wherever it is now; the target counts from this
    // window's top-left corner.
    XWarpPointer(connection_.display, None, window_, 0, 0, 0, 0, coordinate(inView.x),
                 coordinate(inView.y));
    connection_.settle();
}

void X11Window::minimize() {
    if (!window_) return;
    XIconifyWindow(connection_.display, window_, connection_.screen);
    connection_.settle();
}

Size X11Window::configured(int width, int height) {
    // With both limits 16384, a reported 20000 x 900 is resized to 16384 x 900. The report of that
    // new size is within the limits and causes no further request.
    if (window_ && (width > maxWidth_ || height > maxHeight_)) {
        width = std::min(width, maxWidth_);
        height = std::min(height, maxHeight_);
        XResizeWindow(connection_.display, window_, unsigned(width), unsigned(height));
        connection_.settle();
    }
    width_ = width;
    height_ = height;
    return viewSize();
}

void X11Window::lost() {
    releaseContext();
    // Before window_ is cleared, as the registry finds its entry by that id. context_ is kept for
    // the destructor to destroy.
    registry_.forget(this);
    window_ = 0;
    mapped_ = false;
}

} // namespace wren::x11
