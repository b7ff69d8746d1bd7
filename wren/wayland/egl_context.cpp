#include "egl_context.h"

#include <EGL/eglext.h>

#include <cstdio>
#include <tuple>
#include <vector>

namespace wren::wayland {

namespace {

int attribute(EGLDisplay display, EGLConfig config, EGLint name) {
    EGLint value = 0;
    eglGetConfigAttrib(display, config, name, &value);
    return value;
}

auto rank(const EglConfigTraits &c, const EglRequest &request) {
    const int channel = request.colorSize / 3;
    const bool exactColor =
        c.red == channel && c.green == channel && c.blue == channel && c.alpha == request.alphaSize;
    const int depthRank = c.depth == request.depthSize ? 2 : c.depth == 24 ? 1 : 0;
    const int sampleRank = c.samples == request.samples  ? 1000
                           : c.samples < request.samples ? 500 + c.samples
                                                         : -c.samples;
    return std::make_tuple(c.stencil == request.stencilSize, depthRank, sampleRank, exactColor);
}

} // namespace

bool closerConfig(const EglConfigTraits &a, const EglConfigTraits &b, const EglRequest &request) {
    return rank(a, request) > rank(b, request);
}

EglDisplay::EglDisplay(wl_display *display) {
    EGLDisplay candidate = eglGetPlatformDisplay(EGL_PLATFORM_WAYLAND_KHR, display, nullptr);
    EGLint major = 0, minor = 0;
    if (candidate == EGL_NO_DISPLAY || !eglInitialize(candidate, &major, &minor)) {
        std::fprintf(stderr, "wren: cannot initialise EGL on the Wayland display\n");
        return;
    }
    if (!eglBindAPI(EGL_OPENGL_API)) {
        std::fprintf(stderr, "wren: EGL offers no desktop OpenGL on this display\n");
        eglTerminate(candidate);
        return;
    }
    display_ = candidate;
}

EglDisplay::~EglDisplay() {
    if (ok()) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglTerminate(display_);
    }
}

EglConfigTraits EglDisplay::traits(EGLConfig config) const {
    EglConfigTraits t;
    t.red = attribute(display_, config, EGL_RED_SIZE);
    t.green = attribute(display_, config, EGL_GREEN_SIZE);
    t.blue = attribute(display_, config, EGL_BLUE_SIZE);
    t.alpha = attribute(display_, config, EGL_ALPHA_SIZE);
    t.depth = attribute(display_, config, EGL_DEPTH_SIZE);
    t.stencil = attribute(display_, config, EGL_STENCIL_SIZE);
    t.samples = attribute(display_, config, EGL_SAMPLE_BUFFERS) > 0
                    ? attribute(display_, config, EGL_SAMPLES)
                    : 0;
    return t;
}

EGLConfig EglDisplay::chooseConfig(const EglRequest &request) const {
    if (!ok()) return nullptr;
    const int channel = request.colorSize / 3;
    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_WINDOW_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_BIT,
                             EGL_COLOR_BUFFER_TYPE,
                             EGL_RGB_BUFFER,
                             EGL_RED_SIZE,
                             channel,
                             EGL_GREEN_SIZE,
                             channel,
                             EGL_BLUE_SIZE,
                             channel,
                             EGL_ALPHA_SIZE,
                             request.alphaSize,
                             EGL_STENCIL_SIZE,
                             request.stencilSize,
                             EGL_DEPTH_SIZE,
                             24,
                             EGL_NONE};
    EGLint count = 0;
    if (!eglChooseConfig(display_, wanted, nullptr, 0, &count) || count <= 0) {
        std::fprintf(stderr, "wren: EGL offers no RGBA8 window configuration with an 8-bit stencil "
                             "buffer\n");
        return nullptr;
    }
    std::vector<EGLConfig> configs(static_cast<std::size_t>(count));
    eglChooseConfig(display_, wanted, configs.data(), count, &count);
    EGLConfig best = nullptr;
    EglConfigTraits bestTraits;
    for (EGLint i = 0; i < count; ++i) {
        const EglConfigTraits candidate = traits(configs[std::size_t(i)]);
        if (!best || closerConfig(candidate, bestTraits, request)) {
            best = configs[std::size_t(i)];
            bestTraits = candidate;
        }
    }
    return best;
}

EGLContext EglDisplay::createCoreContext(EGLConfig config) const {
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                 3,
                                 EGL_CONTEXT_MINOR_VERSION,
                                 2,
                                 EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                 EGL_NONE};
    EGLContext context = eglCreateContext(display_, config, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT) {
        std::fprintf(stderr, "wren: cannot create an OpenGL 3.2 core-profile context\n");
    }
    return context;
}

EGLSurface EglDisplay::createSurface(EGLConfig config, wl_egl_window *window) const {
    EGLSurface surface = eglCreateWindowSurface(
        display_, config, reinterpret_cast<EGLNativeWindowType>(window), nullptr);
    if (surface == EGL_NO_SURFACE) {
        std::fprintf(stderr, "wren: cannot create an EGL surface for the window\n");
    }
    return surface;
}

void EglDisplay::makeCurrent(EGLSurface surface, EGLContext context) const {
    if (eglGetCurrentContext() == context && eglGetCurrentSurface(EGL_DRAW) == surface) return;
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
