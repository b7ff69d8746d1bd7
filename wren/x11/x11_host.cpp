#include "x11_host.h"
#include "../classes.h"
#include "glx_context.h"
#include "x11_keys.h"

#include <X11/Xutil.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace wren {

Host &host() {
    // Never destroyed: the connection stays open until the process ends.
    static Host *instance = new x11::X11Host;
    return *instance;
}

namespace x11 {

class X11Timer : public HostTimer {
public:
    X11Timer(X11Host &host, double seconds, TimerController &target)
        : host_(host), target_(target),
          interval_(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
              std::chrono::duration<double>(seconds))),
          next_(std::chrono::steady_clock::now() + interval_) {
        host_.addTimer(this);
    }
    ~X11Timer() override { invalidate(); }

    void invalidate() override {
        if (valid_) host_.removeTimer(this);
        valid_ = false;
    }

    std::chrono::steady_clock::time_point next() const { return next_; }

    // Fires once if due; ticks missed while the program was busy are skipped, not queued.
    void fireIfDue(std::chrono::steady_clock::time_point now) {
        if (!valid_ || now < next_) return;
        next_ += interval_;
        if (next_ <= now) next_ = now + interval_;
        target_.timerFireMethod();
    }

private:
    X11Host &host_;
    TimerController &target_;
    std::chrono::steady_clock::duration interval_;
    std::chrono::steady_clock::time_point next_;
    bool valid_ = true;
};

bool X11Host::connect() {
    if (!tried_) {
        tried_ = true;
        connection_.open();
    }
    return connection_.display != nullptr;
}

bool X11Host::canPerform(MenuAction action) const {
    // "Hide others" and "Show all" act on other applications, which X11 does not group.
    return action == MenuAction::Hide || action == MenuAction::Terminate;
}

void X11Host::hideApplication() {
    if (!connect()) return;
    for (X11Window *window : windowOrder_) {
        XIconifyWindow(connection_.display, window->xWindow(), connection_.screen);
    }
    connection_.settle();
}

std::unique_ptr<HostWindow> X11Host::createWindow(const Rect &content, unsigned,
                                                  const std::uint32_t *pixelFormat) {
    if (!connect()) return nullptr;
    // An X window's visual is fixed when it is created, so it is made for the pixel format.
    GLXFBConfig config = chooseConfig(connection_, readPixelFormat(pixelFormat));
    if (!config) {
        std::fprintf(stderr, "wren: the X server offers no double-buffered RGBA8 visual with an "
                             "8-bit stencil buffer\n");
        return nullptr;
    }
    auto window = std::make_unique<X11Window>(connection_, static_cast<WindowRegistry &>(*this),
                                              content, config);
    if (!window->ok()) return nullptr;
    windows_[window->xWindow()] = window.get();
    windowOrder_.push_back(window.get());
    return window;
}

std::unique_ptr<HostContext> X11Host::createContext(const std::uint32_t *, HostWindow &view) {
    auto &window = static_cast<X11Window &>(view);
    GLXContext context = createCoreContext(connection_, window.config());
    if (!context) return nullptr;
    return std::make_unique<X11Context>(connection_, context, window.xWindow());
}

unsigned long X11Host::currentModifierFlags() {
    if (!connect()) return 0;
    Window rootReturn = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    XQueryPointer(connection_.display, connection_.root, &rootReturn, &child, &rootX, &rootY, &x,
                  &y, &mask);
    return modifierFlags(mask);
}

std::unique_ptr<HostTimer> X11Host::scheduleRepeatingTimer(double seconds,
                                                           TimerController &target) {
    return std::make_unique<X11Timer>(*this, seconds, target);
}

Rect X11Host::mainScreenFrame() {
    if (!connect()) return Rect{};
    return Rect{0, 0, double(connection_.screenWidth()), double(connection_.screenHeight())};
}

void X11Host::hideCursor() {
    if (!connect()) return;
    if (!connection_.invisibleCursor) {
        char empty[1] = {0};
        Pixmap pixmap = XCreateBitmapFromData(connection_.display, connection_.root, empty, 1, 1);
        XColor black{};
        connection_.invisibleCursor =
            XCreatePixmapCursor(connection_.display, pixmap, pixmap, &black, &black, 0, 0);
        XFreePixmap(connection_.display, pixmap);
    }
    connection_.cursorHidden = true;
    for (X11Window *window : windowOrder_) window->applyCursor();
    connection_.settle();
}

void X11Host::unhideCursor() {
    if (!connect()) return;
    connection_.cursorHidden = false;
    for (X11Window *window : windowOrder_) window->applyCursor();
    connection_.settle();
}

void X11Host::warpCursor(Point global) {
    if (!connect()) return;
    XWarpPointer(connection_.display, None, connection_.root, 0, 0, 0, 0, int(global.x),
                 int(global.y));
    connection_.settle();
}

// The resolved path of the running program, without its last component.
bool X11Host::resourcesDirectory(char *path, std::size_t size) {
    if (size == 0) return false;
    const ssize_t length = readlink("/proc/self/exe", path, size - 1);
    if (length <= 0 || std::size_t(length) >= size - 1) return false;
    path[length] = '\0';
    char *slash = std::strrchr(path, '/');
    if (!slash) return false;
    if (slash == path) ++slash; // the program lies in the root directory
    *slash = '\0';
    return true;
}

void X11Host::forget(X11Window *window) {
    windows_.erase(window->xWindow());
    windowOrder_.erase(std::remove(windowOrder_.begin(), windowOrder_.end(), window),
                       windowOrder_.end());
}

X11Window *X11Host::windowFor(Window xWindow) {
    auto it = windows_.find(xWindow);
    return it == windows_.end() ? nullptr : it->second;
}

void X11Host::fireDueTimers() {
    const auto now = Clock::now();
    const std::set<X11Timer *> due = timers_;
    for (X11Timer *timer : due) {
        if (timers_.count(timer)) timer->fireIfDue(now);
    }
}

int X11Host::millisecondsToNextTick() const {
    if (timers_.empty()) return -1;
    auto next = Clock::time_point::max();
    for (const X11Timer *timer : timers_) next = std::min(next, timer->next());
    const auto left = next - Clock::now();
    if (left <= Clock::duration::zero()) return 0;
    // Round up so that the wait never ends just before the tick is due.
    const auto millis = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return int(std::min<decltype(millis)>(millis, INT_MAX));
}

void X11Host::displayPass() {
    // A display callback may create a window: walk the windows as they were.
    const std::vector<X11Window *> windows = windowOrder_;
    for (X11Window *window : windows) {
        if (!window->needsDisplay()) continue;
        window->displayed();
        if (NanoView *view = window->view()) view->drawRect();
    }
}

bool X11Host::anyNeedsDisplay() const {
    return std::any_of(windowOrder_.begin(), windowOrder_.end(),
                       [](const X11Window *window) { return window->needsDisplay(); });
}

bool X11Host::nextEventAndDispatch(bool (*keepWaiting)()) {
    if (!connect()) return false;
    Display *display = connection_.display;
    for (;;) {
        if (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            dispatch(event);
            return true;
        }
        fireDueTimers();
        displayPass();
        if (keepWaiting && !keepWaiting()) return true;
        if (XPending(display) > 0) continue;
        // A view marked again while it was drawn gets its next pass without waiting for an event.
        if (anyNeedsDisplay()) continue;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, millisecondsToNextTick());
    }
}

void X11Host::dispatch(XEvent &event) {
    if (event.type == MappingNotify) {
        XRefreshKeyboardMapping(&event.xmapping);
        return;
    }
    X11Window *window = windowFor(event.xany.window);
    if (!window) return;
    NanoView *view = window->view();
    switch (event.type) {
    case Expose:
        window->setNeedsDisplay();
        break;
    case MapNotify:
        window->setMapped(true);
        window->setNeedsDisplay();
        break;
    case UnmapNotify:
        window->setMapped(false);
        break;
    case ConfigureNotify:
        if (window->resizedTo(event.xconfigure.width, event.xconfigure.height)) {
            // A resized window is redrawn whole, whatever exposures the server reports.
            window->setNeedsDisplay();
            if (window->delegate()) window->delegate()->windowDidResize();
        }
        break;
    case ClientMessage:
        if (event.xclient.message_type == connection_.wmProtocols &&
            Atom(event.xclient.data.l[0]) == connection_.wmDeleteWindow) {
            if (window->delegate()) window->delegate()->windowWillClose();
            window->close();
        }
        break;
    case KeyPress:
    case KeyRelease:
        if (view) dispatchKey(*window, event.xkey);
        break;
    case ButtonPress:
    case ButtonRelease:
        if (view) dispatchButton(*window, event.xbutton);
        break;
    case MotionNotify:
        if (view) dispatchMotion(*window, event.xmotion);
        break;
    default:
        break;
    }
}

void X11Host::dispatchKey(X11Window &window, XKeyEvent &event) {
    NanoView &view = *window.view();
    const bool press = event.type == KeyPress;
    // Menu key equivalents, with Control in place of Command, are taken before the view sees
    // the key; so is the release of a key whose press the menu took.
    if (press && (event.state & ControlMask)) {
        const char key = unmodifiedCharacter(event);
        if (key && WrenApplication::sharedApplication().performKeyEquivalent(
                       key, keyEquivalentFlags(event.state))) {
            keysTakenByMenu_.insert(event.keycode);
            return;
        }
    }
    if (!press && keysTakenByMenu_.erase(event.keycode)) return;

    const std::optional<KeyEvent> key = translateKey(event, int(window.viewSize().height));
    if (!key) return;
    if (press) {
        view.keyDown(*key);
    } else {
        view.keyUp(*key);
    }
}

void X11Host::dispatchButton(X11Window &window, XButtonEvent &event) {
    NanoView &view = *window.view();
    const Size size = window.viewSize();
    const MouseEvent mouse{Point{double(event.x), size.height - event.y}};
    const bool press = event.type == ButtonPress;
    switch (event.button) {
    case Button1:
        press ? view.mouseDown(mouse) : view.mouseUp(mouse);
        break;
    case Button3:
        press ? view.rightMouseDown(mouse) : view.rightMouseUp(mouse);
        break;
    case Button4:
    case Button5:
    case 6:
    case 7:
        break; // the scroll wheel
    default:
        press ? view.otherMouseDown(mouse) : view.otherMouseUp(mouse);
        break;
    }
}

void X11Host::dispatchMotion(X11Window &window, XMotionEvent &event) {
    NanoView &view = *window.view();
    const MouseEvent mouse{Point{double(event.x), window.viewSize().height - event.y}};
    constexpr unsigned int kAnyButton =
        Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask;
    if (event.state & Button1Mask) {
        view.mouseDragged(mouse);
    } else if (!(event.state & kAnyButton)) {
        view.mouseMoved(mouse);
    }
}

} // namespace x11
} // namespace wren
