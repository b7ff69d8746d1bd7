// The connection to the Wayland compositor and the globals the host binds: compositor, xdg-shell,
// seat, shared memory (cursor images), the output (screen size) and, when offered, server-side
// decorations.
#pragma once

#include <wayland-client.h>

#include <functional>
#include <string>

struct xdg_wm_base;
struct zxdg_decoration_manager_v1;
struct wl_cursor_theme;

namespace wren::wayland {

struct Connection {
    // Connects to the compositor named by WAYLAND_DISPLAY and binds its globals. False, with
    // everything null and the reason in whyNot, when there is no compositor or it lacks
    // wl_compositor or xdg_wm_base.
    bool open(std::string &whyNot);
    void close();
    ~Connection() { close(); }

    // Sends what is queued and waits until the compositor has answered all of it.
    void roundtrip() const;

    // Reads and dispatches the events of `queue` (null: the default queue) for at most
    // `timeoutMs` milliseconds (0: only what has arrived, -1: without limit) and tells whether
    // any were dispatched. Events of other queues that arrive meanwhile wait in their queues.
    // False also when the connection has failed.
    bool dispatch(int timeoutMs, wl_event_queue *queue = nullptr) const;
    // Dispatches events until `done` answers true; false when the time ran out first or the
    // connection failed.
    bool waitFor(const std::function<bool()> &done, int timeoutMs,
                 wl_event_queue *queue = nullptr) const;
    // Whether the compositor has closed the connection or reported a protocol error.
    bool failed() const { return broken || !display || wl_display_get_error(display) != 0; }

    wl_display *display = nullptr;
    wl_registry *registry = nullptr;
    wl_compositor *compositor = nullptr;
    xdg_wm_base *wmBase = nullptr;
    wl_seat *seat = nullptr;
    wl_shm *shm = nullptr;
    wl_output *output = nullptr;
    zxdg_decoration_manager_v1 *decorationManager = nullptr; // null: decorations are ours
    wl_cursor_theme *cursorTheme = nullptr;                  // loaded on first use

    int outputWidth = 0, outputHeight = 0; // pixels of the output's current mode; 0 unknown
    mutable bool broken = false;           // the socket hung up or failed while waiting
};

} // namespace wren::wayland
