// A toplevel window on Wayland: an xdg-shell toplevel with server-side decorations when the
// compositor offers xdg-decoration, else a libdecor frame that draws its own title bar. Keeps the
// size the compositor configured and paces drawing with frame callbacks.
#pragma once

#include "wayland_connection.h"

#include <string>

struct libdecor;
struct libdecor_frame;
struct libdecor_configuration;
struct wl_egl_window;
struct xdg_surface;
struct xdg_toplevel;
struct zxdg_toplevel_decoration_v1;

namespace wren::wayland {

// What the window reports to its owner.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    // The compositor gave the window a new size (in surface pixels), after the first configure.
    virtual void windowResized() = 0;
    // The compositor or the title bar's close button asked the window to close.
    virtual void windowCloseRequested() = 0;
};

class WaylandWindow {
public:
    // `decor` is null when the compositor decorates (xdg-decoration) or no decorations can be had.
    WaylandWindow(Connection &connection, libdecor *decor, int width, int height,
                  WindowEvents &events);
    ~WaylandWindow();
    WaylandWindow(const WaylandWindow &) = delete;
    WaylandWindow &operator=(const WaylandWindow &) = delete;

    // False when the window could not be made; nothing else works then.
    bool ok() const { return surface_ != nullptr && eglWindow_ != nullptr; }
    wl_surface *surface() const { return surface_; }
    wl_egl_window *eglWindow() const { return eglWindow_; }
    int width() const { return width_; }
    int height() const { return height_; }

    void setTitle(const std::string &utf8);
    void setFullScreen(bool fullScreen);
    void minimise();
    // A client-side size change (the compositor may still configure another one).
    void resize(int width, int height);

    // Drawing is paced by the compositor: after a frame is presented the window waits for the
    // compositor's frame callback before it may draw again.
    bool readyToDraw() const { return configured_ && !framePending_; }
    // Asks for the frame callback of the frame about to be presented.
    void framePresenting();

    // Protocol handlers.
    void onToplevelConfigure(int width, int height, bool fullScreen);
    void onSurfaceConfigure(std::uint32_t serial);
    void onDecorConfigure(libdecor_configuration *configuration);
    void onCloseRequested() { events_.windowCloseRequested(); }
    void onFrameDone();

private:
    void applySize(int width, int height);

    Connection &connection_;
    WindowEvents &events_;
    wl_surface *surface_ = nullptr;
    xdg_surface *xdgSurface_ = nullptr;
    xdg_toplevel *toplevel_ = nullptr;
    zxdg_toplevel_decoration_v1 *decoration_ = nullptr;
    libdecor_frame *frame_ = nullptr;
    wl_egl_window *eglWindow_ = nullptr;
    wl_callback *frameCallback_ = nullptr;

    int width_, height_;
    int floatingWidth_, floatingHeight_; // the size outside full screen, restored on leaving it
    int pendingWidth_ = 0, pendingHeight_ = 0;
    bool pendingFullScreen_ = false;
    bool fullScreen_ = false;
    bool configured_ = false;
    bool framePending_ = false;
};

} // namespace wren::wayland
