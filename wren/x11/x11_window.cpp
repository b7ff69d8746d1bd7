#include "x11_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <chrono>
#include <cstring>
#include <string>

namespace wren::x11 {

namespace {

constexpr long kBaseEventMask = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask |
                                ButtonReleaseMask | StructureNotifyMask | FocusChangeMask;

// UTF-8 to Latin-1 for WM_NAME; characters outside Latin-1 become '?'.
std::string latin1FromUtf8(const char *text) {
    std::string out;
    const auto *p = reinterpret_cast<const unsigned char *>(text);
    while (*p) {
        unsigned long code = *p;
        int extra = code >= 0xF0 ? 3 : code >= 0xE0 ? 2 : code >= 0xC0 ? 1 : 0;
        if (code >= 0x80 && code < 0xC0) extra = -1; // stray continuation byte
        if (extra > 0) code &= 0x3F >> extra;
        ++p;
        for (int i = 0; i < extra; ++i) {
            if ((*p & 0xC0) != 0x80) {
                extra = -1;
                break;
            }
            code = (code << 6) | (*p++ & 0x3F);
        }
        out.push_back(extra >= 0 && code <= 0xFF ? char(code) : '?');
    }
    return out;
}

// X sizes are 16-bit and at least 1; larger or smaller requests are brought into that range.
int windowExtent(double size) {
    if (!(size >= 1)) return 1;
    return size > 32767 ? 32767 : int(size);
}

} // namespace

X11Window::X11Window(Connection &connection, WindowRegistry &registry, const Rect &content,
                     GLXFBConfig config)
    : connection_(connection), registry_(registry), config_(config),
      width_(windowExtent(content.width)), height_(windowExtent(content.height)) {
    Display *display = connection_.display;
    XVisualInfo *visual = glXGetVisualFromFBConfig(display, config_);
    if (!visual) return;
    colormap_ = XCreateColormap(display, connection_.root, visual->visual, AllocNone);
    XSetWindowAttributes attributes{};
    attributes.colormap = colormap_;
    attributes.border_pixel = 0;
    attributes.background_pixmap = None;
    eventMask_ = kBaseEventMask;
    attributes.event_mask = eventMask_;
    // Screen rectangles count from the bottom-left; X counts from the top-left. The top edge is
    // where it was asked for, even when the size had to be brought into range.
    const int x = int(content.x);
    const int y = connection_.screenHeight() - int(content.y + content.height);
    window_ = XCreateWindow(display, connection_.root, x, y, unsigned(width_), unsigned(height_), 0,
                            visual->depth, InputOutput, visual->visual,
                            CWColormap | CWBorderPixel | CWBackPixmap | CWEventMask, &attributes);
    XFree(visual);

    XSetWMProtocols(display, window_, &connection_.wmDeleteWindow, 1);
    // Ask a window manager to keep the given position, measured at the window itself.
    XSizeHints hints{};
    hints.flags = USPosition | PPosition | PWinGravity;
    hints.x = x;
    hints.y = y;
    hints.win_gravity = StaticGravity;
    XSetWMNormalHints(display, window_, &hints);
    XClassHint classHint{};
    char name[] = "wren", className[] = "Wren";
    classHint.res_name = name;
    classHint.res_class = className;
    XSetClassHint(display, window_, &classHint);
    applyCursor();
}

X11Window::~X11Window() {
    registry_.forget(this);
    if (window_) XDestroyWindow(connection_.display, window_);
    if (colormap_) XFreeColormap(connection_.display, colormap_);
}

void X11Window::setTitle(const char *title, TitleEncoding encoding) {
    if (!window_) return;
    if (!title) title = "";
    Display *display = connection_.display;
    std::string latin1 = encoding == TitleEncoding::Utf8 ? latin1FromUtf8(title) : title;
    XChangeProperty(display, window_, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(latin1.data()), int(latin1.size()));
    if (encoding == TitleEncoding::Utf8) {
        XChangeProperty(display, window_, connection_.netWmName, connection_.utf8String, 8,
                        PropModeReplace, reinterpret_cast<const unsigned char *>(title),
                        int(std::strlen(title)));
    }
    connection_.settle();
}

void X11Window::setAcceptsMouseMovedEvents(bool accepts) {
    if (!window_) return;
    eventMask_ = kBaseEventMask | (accepts ? PointerMotionMask : ButtonMotionMask);
    XSelectInput(connection_.display, window_, eventMask_);
}

void X11Window::makeKeyAndOrderFront() {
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
        if (XCheckTypedWindowEvent(display, window_, MapNotify, &event)) {
            mapped_ = true;
            break;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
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

Point X11Window::convertPointFromWindow(Point inWindow) const {
    return Point{inWindow.x, height_ - inWindow.y};
}

Rect X11Window::frame() const {
    int x = 0, y = 0;
    Window child = 0;
    if (window_) {
        XTranslateCoordinates(connection_.display, window_, connection_.root, 0, 0, &x, &y, &child);
    }
    return Rect{double(x), double(connection_.screenHeight() - y - height_), double(width_),
                double(height_)};
}

void X11Window::setFrame(const Rect &frame) {
    if (!window_) return;
    const int width = windowExtent(frame.width);
    const int height = windowExtent(frame.height);
    const int y = connection_.screenHeight() - int(frame.y + frame.height);
    XMoveResizeWindow(connection_.display, window_, int(frame.x), y, unsigned(width),
                      unsigned(height));
    needsDisplay_ = true;
    connection_.settle();
}

// Borderless (0) is the full-screen form: a window manager is asked for its full-screen state;
// without one the window has no decoration anyway and the frame alone covers the screen.
void X11Window::setStyleMask(unsigned mask) {
    if (!window_ || !connection_.hasWindowManager()) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window_;
    event.xclient.message_type = connection_.netWmState;
    event.xclient.format = 32;
    event.xclient.data.l[0] = mask == 0 ? 1 : 0; // _NET_WM_STATE_ADD : _NET_WM_STATE_REMOVE
    event.xclient.data.l[1] = long(connection_.netWmStateFullscreen);
    event.xclient.data.l[3] = 1; // request from a normal application
    XSendEvent(connection_.display, connection_.root, False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    connection_.settle();
}

Point X11Window::convertRectToScreen(const Rect &inWindow) const {
    const Rect f = frame();
    return Point{f.x + inWindow.x, f.y + inWindow.y};
}

bool X11Window::resizedTo(int width, int height) {
    if (width == width_ && height == height_) return false;
    width_ = width;
    height_ = height;
    return true;
}

void X11Window::applyCursor() {
    if (!window_) return;
    if (connection_.cursorHidden) {
        XDefineCursor(connection_.display, window_, connection_.invisibleCursor);
    } else {
        XUndefineCursor(connection_.display, window_);
    }
}

void X11Window::close() {
    if (window_) XUnmapWindow(connection_.display, window_);
    mapped_ = false;
    connection_.settle();
}

} // namespace wren::x11
