// The Wayland host of the layer (libwayland-client, xdg-shell, EGL, xkbcommon, libdecor): the
// connection, the event loop with key repeat, and the seat's input sent to the window under it.
#pragma once

#include "../host.h"
#include "egl_context.h"
#include "seat_input.h"
#include "wayland_connection.h"

#include <vector>

struct libdecor;

namespace wren::wayland {

class WaylandHostWindow;

class WaylandHost : public Host, private InputEvents {
public:
    WaylandHost() : input_(*this) {}
    ~WaylandHost() override;

    // Connects to the compositor named by WAYLAND_DISPLAY; false with the reason when it cannot.
    bool connect(std::string &whyNot);

    std::unique_ptr<HostWindow> createWindow(const WindowRequest &request, WindowEvents &events,
                                             std::string &whyNot) override;
    void runLoop(bool untilStopped) override;
    unsigned heldModifiers() override;

    // For the host's windows.
    Connection &connection() { return connection_; }
    const EglDisplay &egl() const { return *egl_; }
    libdecor *decor() const { return decor_; }
    wl_event_queue *frameQueue() const { return frameQueue_; }
    SeatInput &input() { return input_; }
    void forget(WaylandHostWindow *window);
    const std::vector<WaylandHostWindow *> &windows() const { return windows_; }
    // While a window is being made the layer hears of nothing (it waits for its first
    // configure, and other windows' events may arrive meanwhile).
    bool creatingWindow() const { return creatingWindow_; }

private:
    void key(const KeyInput &key) override;
    void keyboardLeft(wl_surface *surface) override;
    void button(wl_surface *surface, MouseButton button, bool press, double x, double y) override;
    void motion(wl_surface *surface, double x, double y, bool leftHeld, bool anyHeld) override;
    bool cursorHiddenOver(wl_surface *surface) override;

    WaylandHostWindow *windowFor(wl_surface *surface) const;
    // Dispatches what has arrived and the key repeats that are due; true when anything came.
    bool deliverArrived();
    void connectionLost();

    Connection connection_;
    wl_event_queue *frameQueue_ = nullptr;
    libdecor *decor_ = nullptr;
    std::unique_ptr<EglDisplay> egl_;
    SeatInput input_;
    std::vector<WaylandHostWindow *> windows_;
    bool creatingWindow_ = false;
    bool lost_ = false; // the connection failed and the windows were told
};

} // namespace wren::wayland
