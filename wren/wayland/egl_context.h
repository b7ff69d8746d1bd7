// EGL on a Wayland display: the framebuffer configuration, the OpenGL 3.2 core-profile context
// and the window surfaces it draws into.
#pragma once

#include <EGL/egl.h>

struct wl_display;
struct wl_egl_window;

namespace wren::wayland {

// What the layer asks of a framebuffer.
struct EglRequest {
    int colorSize = 24, alphaSize = 8, depthSize = 24, stencilSize = 8, samples = 4;
};

// What one EGL configuration offers, for ranking.
struct EglConfigTraits {
    int red = 0, green = 0, blue = 0, alpha = 0, depth = 0, stencil = 0, samples = 0;
};

// True when `a` is closer to the request than `b`: exact stencil first, then depth (requested,
// then 24, then others), samples (requested, then the most below it, then more), exact colour.
bool closerConfig(const EglConfigTraits &a, const EglConfigTraits &b, const EglRequest &request);

class EglDisplay {
public:
    // Initialises EGL on the Wayland display; ok() is false (with a message) when it cannot.
    explicit EglDisplay(wl_display *display);
    ~EglDisplay();
    EglDisplay(const EglDisplay &) = delete;
    EglDisplay &operator=(const EglDisplay &) = delete;

    bool ok() const { return display_ != EGL_NO_DISPLAY; }
    EGLDisplay display() const { return display_; }

    // The closest window-drawable, desktop-OpenGL configuration; null with a message when none.
    EGLConfig chooseConfig(const EglRequest &request) const;
    EglConfigTraits traits(EGLConfig config) const;

    // A 3.2 core-profile context; EGL_NO_CONTEXT with a message when refused.
    EGLContext createCoreContext(EGLConfig config) const;
    // A window surface on the wl_egl_window; EGL_NO_SURFACE with a message when refused.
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
