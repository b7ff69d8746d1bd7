// The test context talks to GLX directly; it is test scaffolding, independent of the window layer.
#include "umbrix_test_support.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace umbrix::test {

namespace {
using CreateContextAttribs = GLXContext (*)(Display *, GLXFBConfig, GLXContext, Bool, const int *);

constexpr int kContextMajor = 0x2091;   // GLX_CONTEXT_MAJOR_VERSION_ARB
constexpr int kContextMinor = 0x2092;   // GLX_CONTEXT_MINOR_VERSION_ARB
constexpr int kContextProfile = 0x9126; // GLX_CONTEXT_PROFILE_MASK_ARB
constexpr int kCoreProfileBit = 0x1;    // GLX_CONTEXT_CORE_PROFILE_BIT_ARB

// Xlib's default handler ends the process on a protocol error. Returning from this one lets
// create() carry on and report the null context itself; Xlib ignores the returned value.
int ignoreXErrors(Display *, XErrorEvent *) {
    return 0;
}
} // namespace

// Owns the X and GLX objects. A null or zero handle means not created yet, which is how the
// destructor knows what to release after create() stopped halfway.
struct GLContext::Impl {
    Display *display = nullptr;
    Window window = 0;
    Colormap colormap = 0;
    GLXContext context = nullptr;
    int width = 0, height = 0;
    std::string error;

    bool create();
    ~Impl();
};

// Each step needs the handles from the ones before it. A failure sets error and returns at once,
// leaving what was already made to the destructor.
bool GLContext::Impl::create() {
    display = XOpenDisplay(nullptr);
    if (!display) {
        error = "cannot open the X display (is DISPLAY set?)";
        return false;
    }
    // Name and value pairs ended by None. The colour, depth and stencil sizes are minimums, so the
    // chosen configuration may have more bits.
    const int attributes[] = {GLX_X_RENDERABLE,
                              True,
                              GLX_DRAWABLE_TYPE,
                              GLX_WINDOW_BIT,
                              GLX_RENDER_TYPE,
                              GLX_RGBA_BIT,
                              GLX_DOUBLEBUFFER,
                              True,
                              GLX_RED_SIZE,
                              8,
                              GLX_GREEN_SIZE,
                              8,
                              GLX_BLUE_SIZE,
                              8,
                              GLX_ALPHA_SIZE,
                              8,
                              GLX_DEPTH_SIZE,
                              24,
                              GLX_STENCIL_SIZE,
                              8,
                              None};
    int count = 0;
    GLXFBConfig *configs = glXChooseFBConfig(display, DefaultScreen(display), attributes, &count);
    if (!configs || count == 0) {
        error = "no framebuffer configuration with depth 24 and stencil 8";
        return false;
    }
    // The config is a handle owned by the display, so it stays valid after XFree releases the
    // array that listed it.
    GLXFBConfig config = configs[0];
    XFree(configs);

    XVisualInfo *visual = glXGetVisualFromFBConfig(display, config);
    if (!visual) {
        error = "no visual for the framebuffer configuration";
        return false;
    }
    Window root = RootWindow(display, visual->screen);
    // The window takes its visual from the framebuffer configuration, which may differ from the
    // root window's. It then needs a colormap of that visual and an explicit border pixel, since
    // inheriting either from the parent can fail with BadMatch.
    colormap = XCreateColormap(display, root, visual->visual, AllocNone);
    XSetWindowAttributes windowAttributes{};
    windowAttributes.colormap = colormap;
    windowAttributes.border_pixel = 0;
    window =
        XCreateWindow(display, root, 0, 0, unsigned(width), unsigned(height), 0, visual->depth,
                      InputOutput, visual->visual, CWColormap | CWBorderPixel, &windowAttributes);
    XFree(visual);
    XMapWindow(display, window);
    XSync(display, False);

    auto createContext = reinterpret_cast<CreateContextAttribs>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte *>("glXCreateContextAttribsARB")));
    if (!createContext) {
        error = "GLX_ARB_create_context is not available";
        return false;
    }
    const int contextAttributes[] = {kContextMajor,   3,   kContextMinor, 2, kContextProfile,
                                     kCoreProfileBit, None};
    // The error handler is process-wide and X errors arrive asynchronously. XSync makes the server
    // answer while ignoreXErrors is still installed; restoring the previous handler first could
    // let a late error end the process.
    auto previous = XSetErrorHandler(ignoreXErrors);
    context = createContext(display, config, nullptr, True, contextAttributes);
    XSync(display, False);
    XSetErrorHandler(previous);
    if (!context) {
        error = "cannot create an OpenGL 3.2 core context";
        return false;
    }
    // On failure here context is already non-null, which is why ok() also looks at error.
    if (!glXMakeCurrent(display, window, context)) {
        error = "cannot make the OpenGL context current";
        return false;
    }
    return true;
}

// Without a display nothing else was created. The context is released from the thread before it is
// destroyed, and the window goes before the colormap it uses.
GLContext::Impl::~Impl() {
    if (!display) return;
    if (context) {
        glXMakeCurrent(display, None, nullptr);
        glXDestroyContext(display, context);
    }
    if (window) XDestroyWindow(display, window);
    if (colormap) XFreeColormap(display, colormap);
    // The connection stays open until exit: closing it makes Mesa unload its driver, and leak
    // reports from the sanitizer run could then no longer name the library they come from.
    XSync(display, False);
}

// The size must be stored before create() runs, because create() passes it to XCreateWindow.
GLContext::GLContext(int width, int height) : impl_(std::make_unique<Impl>()) {
    impl_->width = width;
    impl_->height = height;
    impl_->create(); // on failure, ok() is false and error() says why
}

// Defaulted here, where Impl is complete, because unique_ptr needs the full type to delete it.
GLContext::~GLContext() = default;

bool GLContext::ok() const {
    return impl_->context != nullptr && impl_->error.empty();
}
const std::string &GLContext::error() const {
    return impl_->error;
}
// Does nothing when no context was created, so a caller may use it without asking ok() first.
void GLContext::makeCurrent() {
    if (impl_->context) glXMakeCurrent(impl_->display, impl_->window, impl_->context);
}
void GLContext::swapBuffers() {
    if (impl_->context) glXSwapBuffers(impl_->display, impl_->window);
}
int GLContext::width() const {
    return impl_->width;
}
int GLContext::height() const {
    return impl_->height;
}

} // namespace umbrix::test
