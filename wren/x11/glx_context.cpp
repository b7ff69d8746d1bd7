/*
 * Chooses a GLX framebuffer configuration, makes an OpenGL 3.2 core context for it and finds how
 * large a drawable that context can serve. The calls build on each other: the configuration from
 * chooseConfig goes to createCoreContext, and the resulting context to contextDrawableLimit. The
 * first two report failure as null with a reason in whyNot. Calls that the server may answer with
 * an X error go through quietly, so that a refusal comes back as a result instead of ending the
 * program.
 */
#include "glx_context.h"

#include <vector>

namespace wren::x11 {

namespace {

// The status of the query is ignored: if it fails without writing a value, the attribute counts as
// 0, that is, as not offered.
int attribute(Display *display, GLXFBConfig config, int name) {
    int value = 0;
    glXGetFBConfigAttrib(display, config, name, &value);
    return value;
}

// Stands in for Xlib's default handler, which prints the error and exits the program. Xlib ignores
// the returned value.
int ignoreXErrors(Display *, XErrorEvent *) {
    return 0;
}

// Runs a GLX call whose failure the server reports as an X error, keeping the error quiet.
template <typename Call> auto quietly(Display *display, Call call) {
    // X errors arrive asynchronously. This first sync delivers those of earlier requests to the
    // handler already in place, so they are not swallowed here.
    XSync(display, False);
    auto previous = XSetErrorHandler(ignoreXErrors);
    auto result = call();
    // Waits until the server has answered the call, while the quiet handler is still installed;
    // without it a late error would reach the restored one. The handler is process-wide, not per
    // display.
    XSync(display, False);
    XSetErrorHandler(previous);
    return result;
}

PixelFormatOffer offerOf(Display *display, GLXFBConfig config) {
    PixelFormatOffer offer;
    offer.red = attribute(display, config, GLX_RED_SIZE);
    offer.green = attribute(display, config, GLX_GREEN_SIZE);
    offer.blue = attribute(display, config, GLX_BLUE_SIZE);
    offer.alpha = attribute(display, config, GLX_ALPHA_SIZE);
    offer.depth = attribute(display, config, GLX_DEPTH_SIZE);
    offer.stencil = attribute(display, config, GLX_STENCIL_SIZE);
    offer.samples = attribute(display, config, GLX_SAMPLE_BUFFERS) > 0
                        ? attribute(display, config, GLX_SAMPLES)
                        : 0;
    XVisualInfo *visual = glXGetVisualFromFBConfig(display, config);
    // A configuration may have no visual, hence the null check. A 24-deep visual is preferred
    // because a 32-deep one carries alpha, which a compositing manager may use to blend the window
    // with what lies behind it.
    offer.preferred = visual && visual->depth == 24;
    if (visual) XFree(visual);
    return offer;
}

using CreateContextAttribs = GLXContext (*)(Display *, GLXFBConfig, GLXContext, Bool, const int *);

} // namespace

GLXFBConfig chooseConfig(const Connection &connection, const PixelFormatRequest &request,
                         std::string &whyNot) {
    Display *display = connection.display;
    int errorBase = 0, eventBase = 0;
    if (!glXQueryExtension(display, &errorBase, &eventBase)) {
        whyNot = "the X server has no GLX extension, so no OpenGL window can be made";
        return nullptr;
    }
    // Colour bits are shared equally among red, green and blue: 24 gives 8 each.
    const int channel = request.colorBits / 3;
    // Name and value pairs, ended by None. The colour, alpha, stencil and depth sizes are
    // minimums, while double buffering and the visual type must match exactly. Samples are not
    // demanded here, so configurations without multisampling stay in the list; offerOf records
    // their count for the choice below.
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
                          request.alphaBits,
                          GLX_STENCIL_SIZE,
                          request.stencilBits,
                          GLX_DEPTH_SIZE,
                          24,
                          None};
    int count = 0;
    GLXFBConfig *configs = glXChooseFBConfig(display, connection.screen, wanted, &count);
    std::vector<PixelFormatOffer> offers;
    for (int i = 0; i < count; ++i) offers.push_back(offerOf(display, configs[i]));
    const int best = chooseClosestPixelFormat(request, offers.data(), count);
    // The handle is copied out before XFree, which releases only the array; the configuration
    // itself belongs to the display and stays valid. A negative index means that no offer suited.
    GLXFBConfig chosen = best >= 0 ? configs[best] : nullptr;
    if (configs) XFree(configs);
    if (!chosen) {
        whyNot = "the X server offers no visual with a double-buffered RGBA framebuffer, a depth "
                 "buffer and an " +
                 std::to_string(request.stencilBits) + "-bit stencil buffer";
    }
    return chosen;
}

GLXContext createCoreContext(const Connection &connection, GLXFBConfig config,
                             std::string &whyNot) {
    // The function belongs to an extension, so its address is looked up at run time instead of
    // being linked.
    auto create = reinterpret_cast<CreateContextAttribs>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte *>("glXCreateContextAttribsARB")));
    if (!create) {
        whyNot = "the GLX of this X server cannot make core-profile contexts "
                 "(no GLX_ARB_create_context), so no OpenGL 3.2 context";
        return nullptr;
    }
    const int attributes[] = {GLX_CONTEXT_MAJOR_VERSION_ARB,
                              3,
                              GLX_CONTEXT_MINOR_VERSION_ARB,
                              2,
                              GLX_CONTEXT_PROFILE_MASK_ARB,
                              GLX_CONTEXT_CORE_PROFILE_BIT_ARB,
                              None};
    // A server that cannot provide this version or profile answers with an X error, which would
    // otherwise end the program. The null argument means no sharing with another context, and True
    // asks for direct rendering.
    GLXContext context = quietly(connection.display, [&] {
        return create(connection.display, config, nullptr, True, attributes);
    });
    if (!context) whyNot = "the X server's OpenGL refused an OpenGL 3.2 core-profile context";
    return context;
}

// Binds the context without a drawable, which contexts of OpenGL 3.0 and later may allow, so the
// limit is known before a window exists. On success no context is current on return, so the caller
// must make its own current again.
Size contextDrawableLimit(const Connection &connection, GLXContext context) {
    Display *display = connection.display;
    const Bool current =
        quietly(display, [&] { return glXMakeContextCurrent(display, None, None, context); });
    // Where binding without a drawable is refused, the limit cannot be read, and a size beyond any
    // real window stands for no known limit.
    if (!current) return Size{1e9, 1e9};
    const Size limit = largestDrawableSize();
    glXMakeContextCurrent(display, None, None, nullptr);
    return limit;
}

} // namespace wren::x11
