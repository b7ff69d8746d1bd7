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
    bool fullScreen = false;
    for (auto *state = static_cast<const std::uint32_t *>(states->data);
         reinterpret_cast<const char *>(state) <
         static_cast<const char *>(states->data) + states->size;
         ++state) {
        if (*state == XDG_TOPLEVEL_STATE_FULLSCREEN) fullScreen = true;
    }
    owner(data).onToplevelConfigure(width, height, fullScreen);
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

} // namespace

WaylandWindow::WaylandWindow(Connection &connection, libdecor *decor, int width, int height,
                             WindowEvents &events)
    : connection_(connection), events_(events), width_(width), height_(height),
      floatingWidth_(width), floatingHeight_(height) {
    surface_ = wl_compositor_create_surface(connection_.compositor);
    if (!surface_) return;
    if (decor) {
        frame_ = libdecor_decorate(decor, surface_, &kFrameInterface, this);
        if (!frame_) return;
        libdecor_frame_set_app_id(frame_, "wren");
        libdecor_frame_map(frame_);
    } else {
        xdgSurface_ = xdg_wm_base_get_xdg_surface(connection_.wmBase, surface_);
        xdg_surface_add_listener(xdgSurface_, &kSurfaceListener, this);
        toplevel_ = xdg_surface_get_toplevel(xdgSurface_);
        xdg_toplevel_add_listener(toplevel_, &kToplevelListener, this);
        xdg_toplevel_set_app_id(toplevel_, "wren");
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
}

WaylandWindow::~WaylandWindow() {
    if (frameCallback_) wl_callback_destroy(frameCallback_);
    if (eglWindow_) wl_egl_window_destroy(eglWindow_);
    if (frame_) libdecor_frame_unref(frame_);
    if (decoration_) zxdg_toplevel_decoration_v1_destroy(decoration_);
    if (toplevel_) xdg_toplevel_destroy(toplevel_);
    if (xdgSurface_) xdg_surface_destroy(xdgSurface_);
    if (surface_) wl_surface_destroy(surface_);
    wl_display_flush(connection_.display);
}

void WaylandWindow::setTitle(const std::string &utf8) {
    if (frame_) libdecor_frame_set_title(frame_, utf8.c_str());
    if (toplevel_) xdg_toplevel_set_title(toplevel_, utf8.c_str());
}

void WaylandWindow::setFullScreen(bool fullScreen) {
    if (frame_) {
        fullScreen ? libdecor_frame_set_fullscreen(frame_, nullptr)
                   : libdecor_frame_unset_fullscreen(frame_);
    }
    if (toplevel_) {
        fullScreen ? xdg_toplevel_set_fullscreen(toplevel_, nullptr)
                   : xdg_toplevel_unset_fullscreen(toplevel_);
    }
}

void WaylandWindow::minimise() {
    if (frame_) libdecor_frame_set_minimized(frame_);
    if (toplevel_) xdg_toplevel_set_minimized(toplevel_);
}

void WaylandWindow::resize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (!fullScreen_) {
        floatingWidth_ = width;
        floatingHeight_ = height;
    }
    if (frame_) {
        libdecor_state *state = libdecor_state_new(width, height);
        libdecor_frame_commit(frame_, state, nullptr);
        libdecor_state_free(state);
    }
    applySize(width, height);
}

void WaylandWindow::framePresenting() {
    if (frameCallback_) wl_callback_destroy(frameCallback_);
    frameCallback_ = wl_surface_frame(surface_);
    wl_callback_add_listener(frameCallback_, &kFrameListener, this);
    framePending_ = true;
}

void WaylandWindow::onFrameDone() {
    wl_callback_destroy(frameCallback_);
    frameCallback_ = nullptr;
    framePending_ = false;
}

void WaylandWindow::onToplevelConfigure(int width, int height, bool fullScreen) {
    pendingWidth_ = width;
    pendingHeight_ = height;
    pendingFullScreen_ = fullScreen;
}

void WaylandWindow::onSurfaceConfigure(std::uint32_t serial) {
    xdg_surface_ack_configure(xdgSurface_, serial);
    fullScreen_ = pendingFullScreen_;
    // A size of 0 leaves the size to the client: the size it had outside full screen.
    const int width = pendingWidth_ > 0 ? pendingWidth_ : floatingWidth_;
    const int height = pendingHeight_ > 0 ? pendingHeight_ : floatingHeight_;
    if (!fullScreen_) {
        floatingWidth_ = width;
        floatingHeight_ = height;
    }
    applySize(width, height);
}

void WaylandWindow::onDecorConfigure(libdecor_configuration *configuration) {
    libdecor_window_state state = LIBDECOR_WINDOW_STATE_NONE;
    libdecor_configuration_get_window_state(configuration, &state);
    fullScreen_ = (state & LIBDECOR_WINDOW_STATE_FULLSCREEN) != 0;
    int width = 0, height = 0;
    if (!libdecor_configuration_get_content_size(configuration, frame_, &width, &height) ||
        width <= 0 || height <= 0) {
        width = floatingWidth_;
        height = floatingHeight_;
    }
    if (!fullScreen_) {
        floatingWidth_ = width;
        floatingHeight_ = height;
    }
    libdecor_state *content = libdecor_state_new(width, height);
    libdecor_frame_commit(frame_, content, configuration);
    libdecor_state_free(content);
    applySize(width, height);
}

void WaylandWindow::applySize(int width, int height) {
    const bool first = !configured_;
    configured_ = true;
    if (!first && width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    if (eglWindow_) wl_egl_window_resize(eglWindow_, width, height, 0, 0);
    if (!first) events_.windowResized();
}

} // namespace wren::wayland
