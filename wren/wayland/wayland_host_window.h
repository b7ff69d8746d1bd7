// One layer window on Wayland: the toplevel, its EGL surface and GL context, and the layer's
// WindowEvents it reports to.
#pragma once

#include "../host.h"
#include "egl_context.h"
#include "wayland_window.h"

#include <memory>
#include <optional>

namespace wren::wayland {

class WaylandHost;

class WaylandHostWindow : public HostWindow, public Minimizing, private ToplevelEvents {
public:
    WaylandHostWindow(WaylandHost &host, WindowEvents &events);
    ~WaylandHostWindow() override;

    // Makes the toplevel, the context and the surface; false with the reason when it cannot.
    bool open(const WindowRequest &request, std::string &whyNot);

    Size viewSize() const override;
    Rect frame() const override;
    void setFrame(const Rect &frame) override;
    void setTitle(const std::string &utf8) override;
    void show() override;
    void setFullScreen(bool fullScreen) override;
    void close() override;
    void setCursorHidden(bool hidden) override;
    void makeContextCurrent() override;
    void releaseContext() override;
    void swapBuffers() override;
    // Wayland has no way for a client to move the pointer.
    PointerWarping *pointerWarping() override { return nullptr; }
    Minimizing *minimizing() override { return this; }
    void minimize() override;

    wl_surface *surface() const;
    WaylandWindow *toplevel() const { return toplevel_.get(); } // null once closed
    bool cursorHidden() const { return cursorHidden_; }
    WindowEvents &events() { return events_; }
    // Reports a resize that happened while another window was being made.
    void reportDeferredResize();
    // The connection is gone: the window is dropped and the layer told it was destroyed.
    void lost();

private:
    void windowResized(int width, int height) override;
    void windowCloseRequested() override;
    void closeToplevel();

    WaylandHost &host_;
    WindowEvents &events_;
    std::unique_ptr<WaylandWindow> toplevel_; // null once closed
    EGLContext context_ = EGL_NO_CONTEXT;
    EGLSurface eglSurface_ = EGL_NO_SURFACE;
    Point position_; // asked for; Wayland does not let clients place windows
    bool cursorHidden_ = false;
    bool opening_ = false;             // sizes set while opening are not reported
    std::optional<Size> deferredSize_; // a resize that came while the host was making a window
};

} // namespace wren::wayland
