/*
 * Runs the event loop and routes input to windows. Each pass of runLoop delivers what has arrived,
 * then does the due work, then sleeps until the next event, key repeat or piece of work. Input
 * comes back from SeatInput through the InputEvents methods, which look up the window by surface
 * and pass the event on. The window list holds plain pointers, so a window has to be removed
 * through forget before it goes away.
 */
#include "wayland_host.h"
#include "wayland_host_window.h"
#include "wayland_keys.h"

#include <libdecor.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace wren {

// On failure the half-made host is destroyed and the reason is left in whyNot.
std::unique_ptr<Host> createWaylandHost(std::string &whyNot) {
    auto host = std::make_unique<wayland::WaylandHost>();
    if (!host->connect(whyNot)) return nullptr;
    return host;
}

namespace wayland {

namespace {

void onDecorError(libdecor *, libdecor_error, const char *message) {
    std::fprintf(stderr, "wren: window decorations: %s\n", message);
}
// Not const, because libdecor_new takes a pointer to a mutable table; it must live as long as the
// libdecor context.
libdecor_interface kDecorInterface = {onDecorError};

// The shorter of two waits in milliseconds, -1 meaning none.
int shorterWait(int a, int b) {
    // A plain minimum would let -1 win: for -1 and 35 the answer is 35, whereas -1 would make the
    // poll wait without limit.
    if (a < 0) return b;
    if (b < 0) return a;
    return std::min(a, b);
}

} // namespace

// These all rest on the display, so they are released in the body, before the members are
// destroyed and the connection closes.
WaylandHost::~WaylandHost() {
    if (decor_) libdecor_unref(decor_);
    egl_.reset();
    if (frameQueue_) wl_event_queue_destroy(frameQueue_);
}

bool WaylandHost::connect(std::string &whyNot) {
    if (!connection_.open(whyNot)) return false;
    egl_ = std::make_unique<EglDisplay>(connection_.display);
    if (!egl_->ok()) {
        whyNot = "EGL offers no desktop OpenGL on the Wayland display";
        connection_.close();
        return false;
    }
    // Events on this queue wait until dispatch is called for it by name; the loop's own calls
    // serve the default queue only.
    frameQueue_ = wl_display_create_queue(connection_.display);
    // Without server-side decorations the window draws its own title bar.
    if (!connection_.decorationManager)
        decor_ = libdecor_new(connection_.display, &kDecorInterface);
    input_.attach(connection_.seat, connection_.compositor, connection_.shm);
    connection_.roundtrip(); // the seat's capabilities
    connection_.roundtrip(); // the keymap and repeat rate of its keyboard
    return true;
}

std::unique_ptr<HostWindow> WaylandHost::createWindow(const WindowRequest &request,
                                                      WindowEvents &events, std::string &whyNot) {
    auto window = std::make_unique<WaylandHostWindow>(*this, events);
    // Registered before open, so that windowFor can already find it for events dispatched while it
    // opens. creatingWindow_ keeps input events from reaching any window during that time.
    windows_.push_back(window.get());
    creatingWindow_ = true;
    const bool opened = window->open(request, whyNot);
    creatingWindow_ = false;
    if (!opened) return nullptr;
    return window;
}

void WaylandHost::forget(WaylandHostWindow *window) {
    windows_.erase(std::remove(windows_.begin(), windows_.end(), window), windows_.end());
}

// A null surface is an ordinary case: key events carry one while no surface has the keyboard
// focus.
WaylandHostWindow *WaylandHost::windowFor(wl_surface *surface) const {
    if (!surface) return nullptr;
    for (WaylandHostWindow *window : windows_) {
        if (window->surface() == surface) return window;
    }
    return nullptr;
}

unsigned WaylandHost::heldModifiers() {
    return modifierBits(input_.modifiers());
}

bool WaylandHost::deliverArrived() {
    const bool events = connection_.dispatch(0);
    // Repeats come after the dispatch, so a release that has already arrived stops the key before
    // it can repeat once more. Both steps run on every call, whatever the first one returns.
    const bool repeats = input_.repeatDueKeys(KeyRepeat::Clock::now());
    return events || repeats;
}

// With untilStopped false it returns after the first pass that delivers something, though it may
// block until then. Due work is reached only when a pass finds nothing to deliver.
void WaylandHost::runLoop(bool untilStopped) {
    for (WaylandHostWindow *window : windows_) window->reportDeferredResize();
    while (loopRunning()) {
        if (connection_.failed()) {
            connectionLost();
            return;
        }
        if (deliverArrived()) {
            if (!untilStopped) return;
            continue;
        }
        const int work = doDueWork();
        // The work just done may have stopped the loop, and sleeping then would hold up the
        // return.
        if (!loopRunning()) return;
        const int wait =
            shorterWait(work, input_.millisecondsToNextRepeat(KeyRepeat::Clock::now()));
        // A wait that ends because a repeat is due returns false here; the next pass delivers the
        // repeat through deliverArrived.
        if (connection_.dispatch(wait) && !untilStopped) return;
    }
}

// The compositor is gone (it quit, or closed the connection over a protocol error): every window
// is, for the layer, destroyed from outside.
void WaylandHost::connectionLost() {
    // The loop may be entered again after the loss; the flag keeps the message and the windows'
    // notice to a single time.
    if (lost_) return;
    lost_ = true;
    const int error = connection_.display ? wl_display_get_error(connection_.display) : 0;
    std::fprintf(stderr, "wren: lost the connection to the Wayland compositor%s%s\n",
                 error ? ": " : "", error ? std::strerror(error) : "");
    const std::vector<WaylandHostWindow *> windows = windows_;
    for (WaylandHostWindow *window : windows) window->lost();
}

// Events that reach a stopped loop (the rest of a batch the compositor sent at once) are
// dropped, as if the loop had returned before them.
void WaylandHost::key(const KeyInput &key) {
    WaylandHostWindow *window = windowFor(key.surface);
    if (!window || !loopRunning() || creatingWindow_) return;
    // Keys for which translateKey gives no event are dropped.
    if (const std::optional<KeyEvent> event = translateKey(key)) window->events().key(*event);
}

void WaylandHost::keyboardLeft(wl_surface *surface) {
    WaylandHostWindow *window = windowFor(surface);
    if (!window || !loopRunning() || creatingWindow_) return;
    window->events().focusLost();
}

void WaylandHost::button(wl_surface *surface, MouseButton button, bool press, double x, double y) {
    WaylandHostWindow *window = windowFor(surface);
    if (!window || !loopRunning() || creatingWindow_) return;
    window->events().mouseButton(MouseButtonEvent{button, press, Point{x, y}});
}

void WaylandHost::motion(wl_surface *surface, double x, double y, bool leftHeld, bool anyHeld) {
    WaylandHostWindow *window = windowFor(surface);
    if (!window || !loopRunning() || creatingWindow_) return;
    window->events().mouseMoved(MotionEvent{Point{x, y}, leftHeld, anyHeld});
}

// Unlike the handlers above, this answers even while the loop is stopped or a window is opening,
// because applyCursor needs a reply. Surfaces that are no window of ours get false, so the arrow
// is shown over them.
bool WaylandHost::cursorHiddenOver(wl_surface *surface) {
    const WaylandHostWindow *window = windowFor(surface);
    return window && window->cursorHidden();
}

} // namespace wayland
} // namespace wren
