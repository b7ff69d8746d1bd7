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

// What the toplevel reports to its owner.
class ToplevelEvents {
public:
    virtual ~ToplevelEvents() = default;
    // The compositor gave the window a new size (in surface pixels), after the first configure.
    virtual void windowResized(int width, int height) = 0;
    // The compositor or the title bar's close button asked the window to close.
    virtual void windowCloseRequested() = 0;
};

class WaylandWindow {
public:
    // `decor` is null when the compositor decorates (xdg-decoration) or no decorations can be had.
    // Frame callbacks arrive on `frameQueue`, apart from the window's other events, so that
    // waiting for one delivers nothing else. Waits (bounded) for the first configure.
    WaylandWindow(Connection &connection, libdecor *decor, wl_event_queue *frameQueue, int width,
                  int height, const std::string &title, ToplevelEvents &events);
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
    const std::string &title() const { return title_; } // the last one sent
    // Asks for full screen or the window's form before it, and waits (bounded) for the
    // compositor's configure; made after the next frame when none was shown since the last
    // configure.
    void setFullScreen(bool fullScreen);
    // Asks the compositor for the maximised form; its size comes with the next configure.
    void setMaximized(bool maximized);
    void minimise();
    // A size the program asks for; it is also the size the window returns to from full screen.
    void resize(int width, int height);
    // The largest size the window may take; configured sizes beyond it are brought back to it.
    void setMaximumSize(int width, int height);

    // Drawing is paced by the compositor: after a frame is presented the window waits for the
    // compositor's frame callback before it may draw again.
    bool framePending() const { return framePending_; }
    // Asks for the frame callback of the frame about to be presented.
    void framePresenting();
    // The frame was presented (committed).
    void framePresented();

    // Protocol handlers.
    void onToplevelConfigure(int width, int height, bool fullScreen, bool floating);
    void onSurfaceConfigure(std::uint32_t serial);
    void onDecorConfigure(libdecor_configuration *configuration);
    void onCloseRequested() { events_.windowCloseRequested(); }
    void onFrameDone();

private:
    void applySize(int width, int height);
    void requestFullScreen(bool fullScreen);
    void markOpaque();
    void keepFloatingSize(bool floating, int width, int height);
    void commitDecorState(int width, int height, libdecor_configuration *configuration);

    Connection &connection_;
    ToplevelEvents &events_;
    wl_event_queue *frameQueue_;
    wl_surface *surface_ = nullptr;
    wl_surface *frameSurface_ = nullptr; // the surface as seen from the frame queue
    xdg_surface *xdgSurface_ = nullptr;
    xdg_toplevel *toplevel_ = nullptr;
    zxdg_toplevel_decoration_v1 *decoration_ = nullptr;
    libdecor_frame *frame_ = nullptr;
    wl_egl_window *eglWindow_ = nullptr;
    wl_callback *frameCallback_ = nullptr;

    std::string title_;
    int width_, height_;
    // The size as a floating window (neither full screen, maximised nor tiled), which the
    // window takes again when the compositor leaves the size to it.
    int floatingWidth_, floatingHeight_;
    int maxWidth_ = 0, maxHeight_ = 0; // 0: no bound
    int pendingWidth_ = 0, pendingHeight_ = 0;
    bool pendingFullScreen_ = false;
    bool pendingFloating_ = true;
    bool fullScreen_ = false; // as the compositor last configured it
    bool configured_ = false;
    bool framePending_ = false;
    bool configurePresented_ = false; // a frame was presented since the last configure
    int deferredFullScreen_ = -1;     // a full-screen request waiting for that frame: 0, 1
};

} // namespace wren::wayland
