#include "glx_context.h"
#include "x11_window.h"

#include <cstdio>
#include <tuple>

namespace wren::x11 {

namespace {

// Codes of the layer's pixel-format attribute list.
enum : std::uint32_t {
    kAttrDoubleBuffer = 5,
    kAttrColorSize = 8,
    kAttrAlphaSize = 11,
    kAttrDepthSize = 12,
    kAttrStencilSize = 13,
    kAttrSampleBuffers = 55,
    kAttrSamples = 56,
    kAttrNoRecovery = 72,
    kAttrAccelerated = 73,
    kAttrMultisample = 59,
    kAttrProfile = 99,
};
constexpr std::uint32_t kProfile32Core = 0x3200;

bool takesValue(std::uint32_t code) {
    switch (code) {
    case kAttrColorSize:
    case kAttrAlphaSize:
    case kAttrDepthSize:
    case kAttrStencilSize:
    case kAttrSampleBuffers:
    case kAttrSamples:
    case kAttrProfile:
        return true;
    default:
        return false;
    }
}

int attribute(Display *display, GLXFBConfig config, int name) {
    int value = 0;
    glXGetFBConfigAttrib(display, config, name, &value);
    return value;
}

int ignoreXErrors(Display *, XErrorEvent *) {
    return 0;
}

using CreateContextAttribs = GLXContext (*)(Display *, GLXFBConfig, GLXContext, Bool, const int *);

} // namespace

PixelFormatRequest readPixelFormat(const std::uint32_t *attributes) {
    PixelFormatRequest request;
    for (const std::uint32_t *p = attributes; p && *p != 0; ++p) {
        const std::uint32_t code = *p;
        if (!takesValue(code)) {
            if (code == kAttrDoubleBuffer) request.doubleBuffer = true;
            // Accelerated and no-recovery are not honoured: a software renderer is accepted.
            continue;
        }
        const int value = int(p[1]);
        if (p[1] == 0) break; // a value is missing: the list ends here
        ++p;
        switch (code) {
        case kAttrColorSize:
            request.colorSize = value;
            break;
        case kAttrAlphaSize:
            request.alphaSize = value;
            break;
        case kAttrDepthSize:
            request.depthSize = value;
            break;
        case kAttrStencilSize:
            request.stencilSize = value;
            break;
        case kAttrSamples:
            request.samples = value;
            break;
        case kAttrProfile:
            request.coreProfile32 = std::uint32_t(value) == kProfile32Core;
            break;
        default:
            break;
        }
    }
    return request;
}

GLXFBConfig chooseConfig(const Connection &connection, const PixelFormatRequest &request) {
    const int channel = request.colorSize / 3;
    const int wanted[] = {GLX_X_RENDERABLE,
                          True,
                          GLX_DRAWABLE_TYPE,
                          GLX_WINDOW_BIT,
                          GLX_RENDER_TYPE,
                          GLX_RGBA_BIT,
                          GLX_X_VISUAL_TYPE,
                          GLX_TRUE_COLOR,
                          GLX_DOUBLEBUFFER,
                          request.doubleBuffer ? True : False,
                          GLX_RED_SIZE,
                          channel,
                          GLX_GREEN_SIZE,
                          channel,
                          GLX_BLUE_SIZE,
                          channel,
                          GLX_ALPHA_SIZE,
                          request.alphaSize,
                          GLX_STENCIL_SIZE,
                          request.stencilSize,
                          GLX_DEPTH_SIZE,
                          24,
                          None};
    int count = 0;
    GLXFBConfig *configs = glXChooseFBConfig(connection.display, connection.screen, wanted, &count);
    if (!configs) return nullptr;

    // Rank: exact stencil, depth (requested, then 24, then others), samples (requested, then
    // the most below it, then more), exact colour channels, a 24-bit visual.
    auto rank = [&](GLXFBConfig config) {
        Display *d = connection.display;
        const int stencil = attribute(d, config, GLX_STENCIL_SIZE);
        const int depth = attribute(d, config, GLX_DEPTH_SIZE);
        const int samples =
            attribute(d, config, GLX_SAMPLE_BUFFERS) > 0 ? attribute(d, config, GLX_SAMPLES) : 0;
        const bool exactColor = attribute(d, config, GLX_RED_SIZE) == channel &&
                                attribute(d, config, GLX_GREEN_SIZE) == channel &&
                                attribute(d, config, GLX_BLUE_SIZE) == channel &&
                                attribute(d, config, GLX_ALPHA_SIZE) == request.alphaSize;
        const int depthRank = depth == request.depthSize ? 2 : depth == 24 ? 1 : 0;
        const int sampleRank = samples == request.samples  ? 1000
                               : samples < request.samples ? 500 + samples
                                                           : -samples;
        XVisualInfo *visual = glXGetVisualFromFBConfig(d, config);
        const bool plainVisual = visual && visual->depth == 24;
        if (visual) XFree(visual);
        return std::make_tuple(stencil == request.stencilSize, depthRank, sampleRank, exactColor,
                               plainVisual);
    };
    GLXFBConfig best = nullptr;
    for (int i = 0; i < count; ++i) {
        if (!best || rank(configs[i]) > rank(best)) best = configs[i];
    }
    XFree(configs);
    return best;
}

GLXContext createCoreContext(Connection &connection, GLXFBConfig config) {
    auto create = reinterpret_cast<CreateContextAttribs>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte *>("glXCreateContextAttribsARB")));
    if (!create) {
        std::fprintf(stderr, "wren: the X server offers no GLX_ARB_create_context; no OpenGL "
                             "context\n");
        return nullptr;
    }
    const int attributes[] = {GLX_CONTEXT_MAJOR_VERSION_ARB,
                              3,
                              GLX_CONTEXT_MINOR_VERSION_ARB,
                              2,
                              GLX_CONTEXT_PROFILE_MASK_ARB,
                              GLX_CONTEXT_CORE_PROFILE_BIT_ARB,
                              None};
    XSync(connection.display, False);
    auto previous = XSetErrorHandler(ignoreXErrors);
    GLXContext context = create(connection.display, config, nullptr, True, attributes);
    XSync(connection.display, False);
    XSetErrorHandler(previous);
    if (!context) {
        std::fprintf(stderr, "wren: cannot create an OpenGL 3.2 core-profile context\n");
    }
    return context;
}

X11Context::X11Context(Connection &connection, GLXContext context, Window drawable)
    : connection_(connection), context_(context), drawable_(drawable) {}

void X11Context::makeCurrentContext() {
    if (!context_ || !drawable_) return;
    if (glXGetCurrentContext() == context_ && glXGetCurrentDrawable() == drawable_) return;
    glXMakeCurrent(connection_.display, drawable_, context_);
}

void X11Context::clearCurrentContext() {
    if (context_ && glXGetCurrentContext() == context_) {
        glXMakeCurrent(connection_.display, None, nullptr);
    }
}

// Detaching only forgets the drawable; the context stays current until it is attached again.
void X11Context::clearDrawable() {
    drawable_ = 0;
}

void X11Context::setView(HostWindow &view) {
    drawable_ = static_cast<X11Window &>(view).xWindow();
    if (context_ && glXGetCurrentContext() == context_ && glXGetCurrentDrawable() != drawable_) {
        glXMakeCurrent(connection_.display, drawable_, context_);
    }
}

void X11Context::flushBuffer() {
    if (context_ && drawable_) glXSwapBuffers(connection_.display, drawable_);
}

} // namespace wren::x11
