#include "wayland_window.h"

#include "xdg-decoration-unstable-v1-client.h"
#include "xdg-shell-client.h"

#include <libdecor.h>
#include <wayland-egl.h>

namespace wren::wayland {

namespace {

WaylandWindow &owner(void *data) {
    return *static_cast<WaylandWindow *>(data);
}

// xdg-shell, for windows the compositor decorates.
void onToplevelConfigure(void *data, xdg_toplevel *, int32_t width, int32_t height,
                         wl_array *states) {
    bool fullScreen = false, floating = true;
    const auto *state = static_cast<const std::uint32_t *>(states->data);
    for (std::size_t i = 0; i < states->size / sizeof *state; ++i) {
        if (state[i] == XDG_TOPLEVEL_STATE_FULLSCREEN) fullScreen = true;
        if (state[i] == XDG_TOPLEVEL_STATE_FULLSCREEN || state[i] == XDG_TOPLEVEL_STATE_MAXIMIZED ||
            state[i] >= XDG_TOPLEVEL_STATE_TILED_LEFT) {
            floating = false;
        }
    }
    owner(data).onToplevelConfigure(width, height, fullScreen, floating);
}
void onToplevelClose(void *data, xdg_toplevel *) {
    owner(data).onCloseRequested();
}
const xdg_toplevel_listener kToplevelListener = {onToplevelConfigure, onToplevelClose};

void onSurfaceConfigure(void *data, xdg_surface *, std::uint32_t serial) {
    owner(data).onSurfaceConfigure(serial);
}
const xdg_surface_listener kSurfaceListener = {onSurfaceConfigure};

// libdecor, for windows that draw their own decorations.
void onDecorConfigure(libdecor_frame *, libdecor_configuration *configuration, void *data) {
    owner(data).onDecorConfigure(configuration);
}
void onDecorClose(libdecor_frame *, void *data) {
    owner(data).onCloseRequested();
}
void onDecorCommit(libdecor_frame *, void *data) {
    wl_surface_commit(owner(data).surface());
}
void onDecorDismissPopup(libdecor_frame *, const char *, void *) {}
libdecor_frame_interface kFrameInterface = {onDecorConfigure, onDecorClose, onDecorCommit,
                                            onDecorDismissPopup};

void onFrameDone(void *data, wl_callback *, std::uint32_t) {
    owner(data).onFrameDone();
}
const wl_callback_listener kFrameListener = {onFrameDone};

// How long window creation waits for the compositor's first configure.
constexpr int kFirstConfigureTimeoutMs = 5000;
// How long a change to or from full screen waits for the compositor's configure.
constexpr int kStateChangeTimeoutMs = 1000;

} // namespace

WaylandWindow::WaylandWindow(Connection &connection, libdecor *decor, wl_event_queue *frameQueue,
                             int width, int height, const std::string &title,
                             ToplevelEvents &events)
    : connection_(connection), events_(events), frameQueue_(frameQueue), title_(title),
      width_(width), height_(height), floatingWidth_(width), floatingHeight_(height) {
    surface_ = wl_compositor_create_surface(connection_.compositor);
    if (!surface_) return;
    frameSurface_ = static_cast<wl_surface *>(wl_proxy_create_wrapper(surface_));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(frameSurface_), frameQueue_);
    if (decor) {
        frame_ = libdecor_decorate(decor, surface_, &kFrameInterface, this);
        if (!frame_) return;
        libdecor_frame_set_app_id(frame_, "wren");
        libdecor_frame_set_title(frame_, title.c_str());
        libdecor_frame_map(frame_);
    } else {
        xdgSurface_ = xdg_wm_base_get_xdg_surface(connection_.wmBase, surface_);
        xdg_surface_add_listener(xdgSurface_, &kSurfaceListener, this);
        toplevel_ = xdg_surface_get_toplevel(xdgSurface_);
        xdg_toplevel_add_listener(toplevel_, &kToplevelListener, this);
        xdg_toplevel_set_app_id(toplevel_, "wren");
        xdg_toplevel_set_title(toplevel_, title.c_str());
        if (connection_.decorationManager) {
            decoration_ = zxdg_decoration_manager_v1_get_toplevel_decoration(
                connection_.decorationManager, toplevel_);
            zxdg_toplevel_decoration_v1_set_mode(decoration_,
                                                 ZXDG_TOPLEVEL_DECORATION_V1_MODE_SERVER_SIDE);
        }
        wl_surface_commit(surface_);
    }
    // The surface may be drawn only once the compositor has configured it.
    if (!connection_.waitFor([this] { return configured_; }, kFirstConfigureTimeoutMs)) return;
    eglWindow_ = wl_egl_window_create(surface_, width_, height_);
    markOpaque();
}

WaylandWindow::~WaylandWindow() {
    if (frameCallback_) wl_callback_destroy(frameCallback_);
    if (eglWindow_) wl_egl_window_destroy(eglWindow_);
    if (frame_) libdecor_frame_unref(frame_);
    if (decoration_) zxdg_toplevel_decoration_v1_destroy(decoration_);
    if (toplevel_) xdg_toplevel_destroy(toplevel_);
    if (xdgSurface_) xdg_surface_destroy(xdgSurface_);
    if (frameSurface_) wl_proxy_wrapper_destroy(frameSurface_);
    if (surface_) wl_surface_destroy(surface_);
    wl_display_flush(connection_.display);
}

void WaylandWindow::setTitle(const std::string &utf8) {
    title_ = utf8;
    if (frame_) libdecor_frame_set_title(frame_, utf8.c_str());
    if (toplevel_) xdg_toplevel_set_title(toplevel_, utf8.c_str());
}

void WaylandWindow::setFullScreen(bool fullScreen) {
    // weston answers a state request only once the client has shown a frame of the state it
    // configured before; a request made sooner (a quick return from full screen) would go
    // unanswered and leave libdecor's idea of the state behind. It waits for that frame.
    if (!configurePresented_) {
        deferredFullScreen_ = fullScreen ? 1 : 0;
        return;
    }
    requestFullScreen(fullScreen);
    // Waits for the compositor's answer, so that sizes set next apply to the new state.
    connection_.waitFor([this, fullScreen] { return fullScreen_ == fullScreen; },
                        kStateChangeTimeoutMs);
}

void WaylandWindow::requestFullScreen(bool fullScreen) {
    if (frame_) {
        fullScreen ? libdecor_frame_set_fullscreen(frame_, nullptr)
                   : libdecor_frame_unset_fullscreen(frame_);
    }
    if (toplevel_) {
        fullScreen ? xdg_toplevel_set_fullscreen(toplevel_, nullptr)
                   : xdg_toplevel_unset_fullscreen(toplevel_);
    }
}

void WaylandWindow::setMaximized(bool maximized) {
    if (frame_) {
        maximized ? libdecor_frame_set_maximized(frame_) : libdecor_frame_unset_maximized(frame_);
    }
    if (toplevel_) {
        maximized ? xdg_toplevel_set_maximized(toplevel_) : xdg_toplevel_unset_maximized(toplevel_);
    }
}

void WaylandWindow::minimise() {
    if (frame_) libdecor_frame_set_minimized(frame_);
    if (toplevel_) xdg_toplevel_set_minimized(toplevel_);
}

void WaylandWindow::resize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    keepFloatingSize(true, width, height);
    if (frame_) commitDecorState(width, height, nullptr);
    applySize(width, height);
}

void WaylandWindow::setMaximumSize(int width, int height) {
    maxWidth_ = width;
    maxHeight_ = height;
    if (frame_) libdecor_frame_set_max_content_size(frame_, width, height);
    if (toplevel_) xdg_toplevel_set_max_size(toplevel_, width, height);
}

void WaylandWindow::framePresented() {
    configurePresented_ = true;
    if (deferredFullScreen_ < 0) return;
    const bool fullScreen = deferredFullScreen_ == 1;
    deferredFullScreen_ = -1;
    requestFullScreen(fullScreen);
}

void WaylandWindow::framePresenting() {
    if (frameCallback_) wl_callback_destroy(frameCallback_);
    frameCallback_ = wl_surface_frame(frameSurface_);
    wl_callback_add_listener(frameCallback_, &kFrameListener, this);
    framePending_ = true;
}

void WaylandWindow::onFrameDone() {
    wl_callback_destroy(frameCallback_);
    frameCallback_ = nullptr;
    framePending_ = false;
}

void WaylandWindow::onToplevelConfigure(int width, int height, bool fullScreen, bool floating) {
    pendingWidth_ = width;
    pendingHeight_ = height;
    pendingFullScreen_ = fullScreen;
    pendingFloating_ = floating;
}

void WaylandWindow::onSurfaceConfigure(std::uint32_t serial) {
    xdg_surface_ack_configure(xdgSurface_, serial);
    fullScreen_ = pendingFullScreen_;
    // A size of 0 leaves the size to the client: the size it had as a floating window.
    const int width = pendingWidth_ > 0 ? pendingWidth_ : floatingWidth_;
    const int height = pendingHeight_ > 0 ? pendingHeight_ : floatingHeight_;
    keepFloatingSize(pendingFloating_, width, height);
    applySize(width, height);
}

void WaylandWindow::onDecorConfigure(libdecor_configuration *configuration) {
    libdecor_window_state state = LIBDECOR_WINDOW_STATE_NONE;
    libdecor_configuration_get_window_state(configuration, &state);
    constexpr unsigned kNotFloating =
        LIBDECOR_WINDOW_STATE_FULLSCREEN | LIBDECOR_WINDOW_STATE_MAXIMIZED |
        LIBDECOR_WINDOW_STATE_TILED_LEFT | LIBDECOR_WINDOW_STATE_TILED_RIGHT |
        LIBDECOR_WINDOW_STATE_TILED_TOP | LIBDECOR_WINDOW_STATE_TILED_BOTTOM;
    const bool floating = (state & kNotFloating) == 0;
    fullScreen_ = (state & LIBDECOR_WINDOW_STATE_FULLSCREEN) != 0;
    int width = 0, height = 0;
    if (!libdecor_configuration_get_content_size(configuration, frame_, &width, &height) ||
        width <= 0 || height <= 0) {
        width = floatingWidth_;
        height = floatingHeight_;
    }
    keepFloatingSize(floating, width, height);
    commitDecorState(width, height, configuration);
    // libdecor 0.1 takes the decorations' size from the state it saw last, not the one it is
    // given: after full screen (no decorations) a configure to a decorated state would get a
    // size that ignores the title bar and a geometry the compositor refuses. Once the commit has
    // taught libdecor the new state, the size is asked again and corrected.
    int correctedWidth = width, correctedHeight = height;
    if (libdecor_configuration_get_content_size(configuration, frame_, &correctedWidth,
                                                &correctedHeight) &&
        correctedWidth > 0 && correctedHeight > 0 &&
        (correctedWidth != width || correctedHeight != height)) {
        width = correctedWidth;
        height = correctedHeight;
        keepFloatingSize(floating, width, height);
        commitDecorState(width, height, nullptr);
    }
    applySize(width, height);
}

void WaylandWindow::keepFloatingSize(bool floating, int width, int height) {
    if (!floating) return;
    floatingWidth_ = width;
    floatingHeight_ = height;
}

void WaylandWindow::commitDecorState(int width, int height, libdecor_configuration *configuration) {
    libdecor_state *content = libdecor_state_new(width, height);
    libdecor_frame_commit(frame_, content, configuration);
    libdecor_state_free(content);
}

// The whole surface is opaque: the framebuffer's alpha is the program's business (the demo
// leaves it below 1 in places), not a request to show what lies behind the window.
void WaylandWindow::markOpaque() {
    wl_region *region = wl_compositor_create_region(connection_.compositor);
    wl_region_add(region, 0, 0, width_, height_);
    wl_surface_set_opaque_region(surface_, region);
    wl_region_destroy(region);
}

void WaylandWindow::applySize(int width, int height) {
    configurePresented_ = false;
    if (maxWidth_ > 0 && width > maxWidth_) width = maxWidth_;
    if (maxHeight_ > 0 && height > maxHeight_) height = maxHeight_;
    const bool first = !configured_;
    configured_ = true;
    if (!first && width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    markOpaque();
    if (eglWindow_) wl_egl_window_resize(eglWindow_, width, height, 0, 0);
    if (!first) events_.windowResized(width, height);
}

} // namespace wren::wayland
