/*
 * Turns the X event queue into calls on each window's WindowEvents handler. Creating a window
 * registers it in windows_ by its X id; runLoop() takes events off the connection and dispatch()
 * uses that map to find the window, updates its mapped state or size, then tells the handler. A
 * window leaves the map through forget(), when it is destroyed here or reported gone, so later
 * events for its id are dropped. The loop also runs the host's due work between events, and a
 * broken connection ends it for all windows.
 */
#include "x11_host.h"
#include "glx_context.h"
#include "x11_keys.h"

#include <poll.h>

#include <cstdio>
#include <vector>

namespace wren {

std::unique_ptr<Host> createX11Host(std::string &whyNot) {
    auto created = std::make_unique<x11::X11Host>(whyNot);
    if (!created->ok()) return nullptr;
    return created;
}

namespace x11 {

std::unique_ptr<HostWindow> X11Host::createWindow(const WindowRequest &request,
                                                  WindowEvents &events, std::string &whyNot) {
    // An X window's visual is fixed when it is made, so the configuration comes first; the
    // context then tells how large a window it can draw.
    GLXFBConfig config = chooseConfig(connection_, request.pixelFormat, whyNot);
    if (!config) return nullptr;
    GLXContext context = createCoreContext(connection_, config, whyNot);
    if (!context) return nullptr;
    const Size limit = contextDrawableLimit(connection_, context);
    // The cast is needed here: WindowRegistry is a private base, so the conversion would not be
    // accessible inside make_unique. From this call on the window owns the context, so the failure
    // return below frees it too.
    auto window = std::make_unique<X11Window>(connection_, static_cast<WindowRegistry &>(*this),
                                              events, request, config, context, limit);
    if (!window->ok()) {
        whyNot = "the X server gives no visual for the chosen GLX configuration";
        return nullptr;
    }
    // The map does not own the window; the caller does, and the window's destructor takes the
    // entry out again.
    windows_[window->xWindow()] = window.get();
    window->makeContextCurrent();
    return window;
}

// Asks the server for the present state instead of tracking key events. mask starts at 0, so a
// failed query reads as no modifiers; button bits in it are ignored by modifiersOf().
unsigned X11Host::heldModifiers() {
    Window rootReturn = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned int mask = 0;
    XQueryPointer(connection_.display, connection_.root, &rootReturn, &child, &rootX, &rootY, &x,
                  &y, &mask);
    return modifiersOf(mask);
}

// Looks the entry up by the window's current id, so it must run before that id is cleared. With id
// 0 it removes nothing, which makes a second call harmless.
void X11Host::forget(X11Window *window) {
    windows_.erase(window->xWindow());
}

X11Window *X11Host::windowFor(Window xWindow) {
    auto it = windows_.find(xWindow);
    return it == windows_.end() ? nullptr : it->second;
}

// With untilStopped false it returns after one dispatched event, otherwise when loopRunning()
// turns false. Loss of the connection ends both.
void X11Host::runLoop(bool untilStopped) {
    if (untilStopped && !loopRunning()) return;
    Display *display = connection_.display;
    for (;;) {
        if (connection_.lost) {
            connectionLost();
            return;
        }
        if (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            dispatch(event);
            if (!untilStopped || !loopRunning()) return;
            continue;
        }
        const int wait = doDueWork();
        if (!loopRunning()) return;
        // Due work may have made Xlib read events into its own queue, where poll() on the socket
        // would not see them. XPending() also flushes requests still buffered, so the server has
        // them before the wait.
        if (wait == 0 || XPending(display) > 0) continue;
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, wait);
    }
}

// Every window is, for the layer, destroyed from outside: the loop ends, and nothing is asked of
// the dead connection any more.
void X11Host::connectionLost() {
    if (saidLost_) return;
    saidLost_ = true;
    std::fprintf(stderr, "wren: lost the connection to the X server\n");
    std::vector<X11Window *> windows;
    // Copied first because lost() calls forget(), which erases from windows_ and would invalidate
    // the iteration.
    for (const auto &entry : windows_) windows.push_back(entry.second);
    for (X11Window *window : windows) {
        window->lost();
        window->events().destroyed();
    }
}

void X11Host::dispatch(XEvent &event) {
    // Handled before the window lookup, as a keyboard mapping change concerns the whole connection
    // and not one window.
    if (event.type == MappingNotify) {
        XRefreshKeyboardMapping(&event.xmapping);
        keyPlaces_.load(connection_.display);
        return;
    }
    X11Window *window = windowFor(event.xany.window);
    if (!window) return;
    WindowEvents &events = window->events();
    switch (event.type) {
    case Expose:
        events.exposed();
        break;
    case MapNotify:
        window->setMapped(true);
        events.visibilityChanged(true);
        break;
    case UnmapNotify:
        window->setMapped(false);
        events.visibilityChanged(false);
        break;
    case ConfigureNotify:
        // The handler gets the size after limiting: with a maximum width of 16384, a reported
        // 20000 arrives as 16384.
        events.resized(window->configured(event.xconfigure.width, event.xconfigure.height));
        break;
    case DestroyNotify:
        if (event.xdestroywindow.window != window->xWindow()) break;
        // Clears the window's id first, so a handler that still calls the window finds its methods
        // guarded against sending requests for it.
        window->lost();
        events.destroyed();
        break;
    case ClientMessage:
        if (event.xclient.message_type == connection_.wmProtocols &&
            Atom(event.xclient.data.l[0]) == connection_.wmDeleteWindow) {
            events.closeRequested();
        }
        break;
    case FocusOut:
        // Focus moving within the window is no loss.
        if (event.xfocus.detail != NotifyInferior) events.focusLost();
        break;
    case KeyPress:
    case KeyRelease:
        if (const auto key = translateKey(event.xkey, keyPlaces_)) events.key(*key);
        break;
    case ButtonPress:
    case ButtonRelease:
        dispatchButton(*window, event.xbutton);
        break;
    case MotionNotify:
        dispatchMotion(*window, event.xmotion);
        break;
    default:
        break;
    }
}

void X11Host::dispatchButton(X11Window &window, const XButtonEvent &event) {
    MouseButtonEvent mouse;
    mouse.pressed = event.type == ButtonPress;
    mouse.position = Point{double(event.x), double(event.y)};
    switch (event.button) {
    case Button1:
        mouse.button = MouseButton::Left;
        break;
    case Button2:
        mouse.button = MouseButton::Middle;
        break;
    case Button3:
        mouse.button = MouseButton::Right;
        break;
    case Button4:
    case Button5:
    case 6:
    case 7:
        return; // the scroll wheel
    // Buttons from 8 up, such as the side buttons of many mice, arrive here.
    default:
        mouse.button = MouseButton::Other;
        break;
    }
    window.events().mouseButton(mouse);
}

// The state mask carries the held buttons with the motion itself, so no press needs to be
// remembered. A drag with the right button gives leftHeld false and buttonHeld true.
void X11Host::dispatchMotion(X11Window &window, const XMotionEvent &event) {
    constexpr unsigned int kAnyButton =
        Button1Mask | Button2Mask | Button3Mask | Button4Mask | Button5Mask;
    MotionEvent motion;
    motion.position = Point{double(event.x), double(event.y)};
    motion.leftHeld = (event.state & Button1Mask) != 0;
    motion.buttonHeld = (event.state & kAnyButton) != 0;
    window.events().mouseMoved(motion);
}

} // namespace x11
} // namespace wren
