/*
 * Opens the display, binds the globals the host uses and reads events for it. The registry
 * listener fills in the Connection's fields during the first round trip in open, and the output's
 * mode arrives in the second. After that, events are handled only while roundtrip, dispatch or
 * waitFor runs, on the calling thread. Once failed() is true, dispatch and waitFor stop waiting,
 * and only close followed by open starts afresh.
 */
#include "wayland_connection.h"

#include "xdg-decoration-unstable-v1-client.h"
#include "xdg-shell-client.h"

#include <wayland-cursor.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace wren::wayland {

namespace {

// Highest versions the host uses: wl_seat 5 has repeat_info (4) and pointer frames (5),
// wl_compositor 4 has buffer-scale-free damage, wl_output 2 has done.
constexpr std::uint32_t kCompositorVersion = 4;
constexpr std::uint32_t kSeatVersion = 5;
constexpr std::uint32_t kOutputVersion = 2;

// Binding above the offered version is a protocol error, and a newer one could send events the
// listeners lack. Offered 7 and wanted 5 binds 5; offered 3 binds 3.
template <typename T>
T *bind(wl_registry *registry, std::uint32_t name, const wl_interface *interface,
        std::uint32_t offered, std::uint32_t wanted) {
    return static_cast<T *>(wl_registry_bind(registry, name, interface, std::min(offered, wanted)));
}

// The compositor may treat a client that leaves pings unanswered as hung, so the default queue has
// to be dispatched regularly.
void onPing(void *, xdg_wm_base *base, std::uint32_t serial) {
    xdg_wm_base_pong(base, serial);
}
const xdg_wm_base_listener kWmBaseListener = {onPing};

void onOutputGeometry(void *, wl_output *, int32_t, int32_t, int32_t, int32_t, int32_t,
                      const char *, const char *, int32_t) {}
void onOutputMode(void *data, wl_output *, std::uint32_t flags, int32_t width, int32_t height,
                  int32_t) {
    // An output may announce several modes; only the current one gives the screen size. A later
    // mode change overwrites the stored size.
    if (!(flags & WL_OUTPUT_MODE_CURRENT)) return;
    auto *connection = static_cast<Connection *>(data);
    connection->outputWidth = width;
    connection->outputHeight = height;
}
void onOutputDone(void *, wl_output *) {}
void onOutputScale(void *, wl_output *, int32_t) {}
const wl_output_listener kOutputListener = {onOutputGeometry, onOutputMode, onOutputDone,
                                            onOutputScale};

// Called once for each global offered. Of several seats or outputs the first one announced is
// kept; interfaces not named here are ignored.
void onGlobal(void *data, wl_registry *registry, std::uint32_t name, const char *interface,
              std::uint32_t version) {
    auto *c = static_cast<Connection *>(data);
    if (std::strcmp(interface, wl_compositor_interface.name) == 0) {
        c->compositor = bind<wl_compositor>(registry, name, &wl_compositor_interface, version,
                                            kCompositorVersion);
    } else if (std::strcmp(interface, xdg_wm_base_interface.name) == 0) {
        c->wmBase = bind<xdg_wm_base>(registry, name, &xdg_wm_base_interface, version, 1);
        xdg_wm_base_add_listener(c->wmBase, &kWmBaseListener, c);
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && !c->seat) {
        c->seat = bind<wl_seat>(registry, name, &wl_seat_interface, version, kSeatVersion);
    } else if (std::strcmp(interface, wl_shm_interface.name) == 0) {
        c->shm = bind<wl_shm>(registry, name, &wl_shm_interface, version, 1);
    } else if (std::strcmp(interface, wl_output_interface.name) == 0 && !c->output) {
        c->output = bind<wl_output>(registry, name, &wl_output_interface, version, kOutputVersion);
        wl_output_add_listener(c->output, &kOutputListener, c);
    } else if (std::strcmp(interface, zxdg_decoration_manager_v1_interface.name) == 0) {
        c->decorationManager = bind<zxdg_decoration_manager_v1>(
            registry, name, &zxdg_decoration_manager_v1_interface, version, 1);
    }
}
void onGlobalRemove(void *, wl_registry *, std::uint32_t) {}
const wl_registry_listener kRegistryListener = {onGlobal, onGlobalRemove};

} // namespace

bool Connection::open(std::string &whyNot) {
    // libwayland finds a relative socket name in XDG_RUNTIME_DIR, and complains on standard
    // error when that is not set; the reason is the layer's to print, once.
    const char *name = std::getenv("WAYLAND_DISPLAY");
    // This name serves the check and the message only; wl_display_connect(nullptr) picks the
    // socket by itself.
    const std::string socket = name && *name ? name : "wayland-0";
    // WAYLAND_SOCKET hands over a descriptor that is already connected, and an absolute path needs
    // no directory, so neither requires XDG_RUNTIME_DIR.
    if (!std::getenv("WAYLAND_SOCKET") && socket[0] != '/' && !std::getenv("XDG_RUNTIME_DIR")) {
        whyNot = "no Wayland compositor: XDG_RUNTIME_DIR is not set";
        return false;
    }
    display = wl_display_connect(nullptr);
    if (!display) {
        whyNot = "cannot connect to the Wayland compositor \"" + socket + "\"";
        return false;
    }
    registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, this);
    roundtrip(); // the globals
    roundtrip(); // the output's mode
    if (!compositor || !wmBase) {
        whyNot = "the Wayland compositor offers no xdg-shell windows";
        // Puts every field back to null, so a failed open leaves nothing half bound.
        close();
        return false;
    }
    return true;
}

void Connection::roundtrip() const {
    if (display) wl_display_roundtrip(display);
}

bool Connection::dispatch(int timeoutMs, wl_event_queue *queue) const {
    if (failed()) return false;
    auto prepareRead = [&] {
        return queue ? wl_display_prepare_read_queue(display, queue)
                     : wl_display_prepare_read(display);
    };
    auto dispatchPending = [&] {
        return queue ? wl_display_dispatch_queue_pending(display, queue)
                     : wl_display_dispatch_pending(display);
    };
    // The documented way to read without racing other readers: prepare, flush, poll, read.
    int dispatched = 0;
    // Preparing to read is refused while the queue still holds events, so those are dispatched
    // until it is empty.
    while (prepareRead() != 0) {
        const int count = dispatchPending();
        if (count < 0) return false;
        dispatched += count;
    }
    if (dispatched > 0) {
        // A successful prepare must be followed by a read or a cancel, or other threads reading
        // this display would wait for it. Having handled events already, the call returns without
        // blocking.
        wl_display_cancel_read(display);
        return true;
    }
    // Requests still in the buffer have to go out before the wait, or the poll could sit waiting
    // for an answer to something never sent.
    wl_display_flush(display);
    pollfd fd{wl_display_get_fd(display), POLLIN, 0};
    if (poll(&fd, 1, timeoutMs) > 0 && (fd.revents & POLLIN)) {
        if (wl_display_read_events(display) != 0) return false;
    } else {
        wl_display_cancel_read(display);
        // Reached only without readable data, so events sent before a hang-up are read first. A
        // hang-up seen here does not set the display's own error, hence the separate flag for
        // failed().
        if (fd.revents & (POLLERR | POLLHUP | POLLNVAL)) {
            broken = true;
            return false;
        }
    }
    // What was read may belong to other queues only, in which case this is false although data
    // arrived.
    return dispatchPending() > 0;
}

// The condition is tested before the clock, so one met by the last dispatch still counts as
// success. Unlike in dispatch, a negative timeout does not mean without limit: it gives up at once
// unless the condition already holds.
bool Connection::waitFor(const std::function<bool()> &done, int timeoutMs,
                         wl_event_queue *queue) const {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (failed()) return false;
        // Rounded up so that 0.4 ms left waits 1 ms instead of polling with 0 and spinning.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return false;
        dispatch(int(left), queue);
    }
    return true;
}

// Safe to call twice, as the destructor does after an explicit close. The bound objects go before
// the disconnect because destroying them needs the display. The final assignment nulls the fields,
// and its temporary's destructor returns at once on a null display.
void Connection::close() {
    if (!display) return;
    if (cursorTheme) wl_cursor_theme_destroy(cursorTheme);
    if (decorationManager) zxdg_decoration_manager_v1_destroy(decorationManager);
    if (output) wl_output_destroy(output);
    if (shm) wl_shm_destroy(shm);
    if (seat) wl_seat_destroy(seat);
    if (wmBase) xdg_wm_base_destroy(wmBase);
    if (compositor) wl_compositor_destroy(compositor);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    *this = Connection{};
}

} // namespace wren::wayland
