/*
 * Opens EGL on a Wayland display and wraps the choice of configurations and the handling of
 * contexts and surfaces. The constructor stores the display only when every step has succeeded.
 * Apart from the destructor and windowConfigs, the methods use the display without testing ok(),
 * so callers need one that opened.
 */
#include "egl_context.h"

#include <EGL/eglext.h>

namespace wren::wayland {

namespace {

int attribute(EGLDisplay display, EGLConfig config, EGLint name) {
    // EGL leaves the value alone when a query fails, so a failed query reads as 0.
    EGLint value = 0;
    eglGetConfigAttrib(display, config, name, &value);
    return value;
}

} // namespace

EglDisplay::EglDisplay(wl_display *display) {
    EGLDisplay candidate = eglGetPlatformDisplay(EGL_PLATFORM_WAYLAND_KHR, display, nullptr);
    EGLint major = 0, minor = 0;
    if (candidate == EGL_NO_DISPLAY || !eglInitialize(candidate, &major, &minor)) return;
    // EGL creates contexts for the API bound on the calling thread, which is OpenGL ES by default,
    // so desktop OpenGL has to be bound before createCoreContext runs.
    if (!eglBindAPI(EGL_OPENGL_API)) {
        // The display is already initialised but not yet stored in display_, so it is terminated
        // here.
        eglTerminate(candidate);
        return;
    }
    display_ = candidate;
}

EglDisplay::~EglDisplay() {
    if (ok()) {
        // EGL puts off destroying a context or surface that is still current, so both are let go
        // before the display is terminated.
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglTerminate(display_);
    }
}

PixelFormatOffer EglDisplay::offer(EGLConfig config) const {
    PixelFormatOffer o;
    o.red = attribute(display_, config, EGL_RED_SIZE);
    o.green = attribute(display_, config, EGL_GREEN_SIZE);
    o.blue = attribute(display_, config, EGL_BLUE_SIZE);
    o.alpha = attribute(display_, config, EGL_ALPHA_SIZE);
    o.depth = attribute(display_, config, EGL_DEPTH_SIZE);
    o.stencil = attribute(display_, config, EGL_STENCIL_SIZE);
    // The sample count matters only when the configuration has a sample buffer; otherwise the
    // offer says 0.
    o.samples = attribute(display_, config, EGL_SAMPLE_BUFFERS) > 0
                    ? attribute(display_, config, EGL_SAMPLES)
                    : 0;
    return o;
}

std::vector<EGLConfig> EglDisplay::windowConfigs() const {
    if (!ok()) return {};
    // Depth, stencil and samples are left open here; offer() reports them for each configuration.
    const EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_WINDOW_BIT,        EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_BIT,   EGL_COLOR_BUFFER_TYPE, EGL_RGB_BUFFER,
                             EGL_NONE};
    EGLint count = 0;
    // The null array makes this call only count the matches; the second call fills the vector,
    // which is then cut to the number actually written.
    if (!eglChooseConfig(display_, wanted, nullptr, 0, &count) || count <= 0) return {};
    std::vector<EGLConfig> configs(static_cast<std::size_t>(count));
    eglChooseConfig(display_, wanted, configs.data(), count, &count);
    configs.resize(static_cast<std::size_t>(count));
    return configs;
}

EGLContext EglDisplay::createCoreContext(EGLConfig config) const {
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                 3,
                                 EGL_CONTEXT_MINOR_VERSION,
                                 2,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                 EGL_NONE};
    return eglCreateContext(display_, config, EGL_NO_CONTEXT, attributes);
}

EGLSurface EglDisplay::createSurface(EGLConfig config, wl_egl_window *window) const {
    EGLSurface surface = eglCreateWindowSurface(
        display_, config, reinterpret_cast<EGLNativeWindowType>(window), nullptr);
    // The failure is reported and EGL_NO_SURFACE still returned, which destroySurface accepts.
    if (surface == EGL_NO_SURFACE) {
        std::fprintf(stderr, "wren: cannot create an EGL surface for the window\n");
    }
    return surface;
}

void EglDisplay::makeCurrent(EGLSurface surface, EGLContext context) const {
    // Checking the draw surface is enough, because the call below binds one surface for both
    // drawing and reading.
    if (eglGetCurrentContext() == context && eglGetCurrentSurface(EGL_DRAW) == surface) return;
    // The swap interval applies to the current surface, so it is set after a successful bind; 0
    // keeps eglSwapBuffers from waiting for a display refresh.
    if (eglMakeCurrent(display_, surface, surface, context)) eglSwapInterval(display_, 0);
}

void EglDisplay::release() const {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

void EglDisplay::swap(EGLSurface surface) const {
    eglSwapBuffers(display_, surface);
}

void EglDisplay::destroySurface(EGLSurface surface) const {
    if (surface != EGL_NO_SURFACE) eglDestroySurface(display_, surface);
}

void EglDisplay::destroyContext(EGLContext context) const {
    if (context != EGL_NO_CONTEXT) eglDestroyContext(display_, context);
}

} // namespace wren::wayland
