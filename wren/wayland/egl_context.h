// EGL on a Wayland display: the framebuffer configuration, the OpenGL 3.2 core-profile context
// and the window surfaces it draws into.
#pragma once

#include "../host.h"

#include <EGL/egl.h>

#include <vector>

struct wl_display;
struct wl_egl_window;

namespace wren::wayland {

class EglDisplay {
public:
    // Initialises EGL with desktop OpenGL on the Wayland display; ok() is false when it cannot.
    explicit EglDisplay(wl_display *display);
    ~EglDisplay();
    EglDisplay(const EglDisplay &) = delete;
    EglDisplay &operator=(const EglDisplay &) = delete;

    bool ok() const { return display_ != EGL_NO_DISPLAY; }
    EGLDisplay display() const { return display_; }

    // The RGB configurations that draw desktop OpenGL into windows, and what each offers.
    std::vector<EGLConfig> windowConfigs() const;
    PixelFormatOffer offer(EGLConfig config) const;

    // A 3.2 core-profile context; EGL_NO_CONTEXT when refused.
    EGLContext createCoreContext(EGLConfig config) const;
    // A window surface on the wl_egl_window; EGL_NO_SURFACE when refused.
    EGLSurface createSurface(EGLConfig config, wl_egl_window *window) const;

    // Makes the context current on the surface, drawing without waiting for the compositor
    // (the host paces drawing with frame callbacks).
    void makeCurrent(EGLSurface surface, EGLContext context) const;
    void release() const;
    void swap(EGLSurface surface) const;
    void destroySurface(EGLSurface surface) const;
    void destroyContext(EGLContext context) const;

private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
};

} // namespace wren::wayland
