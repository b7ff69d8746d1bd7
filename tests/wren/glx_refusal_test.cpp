// When the server's GLX refuses what a window needs (no configuration with the buffers asked
// for, no way to ask for a core-profile context, or the context itself refused), the layer names
// that cause, glutCreateWindow answers 0 and a later window can still be made. The GLX entry
// points the layer asks are defined here, so its calls land in this executable; each one refuses
// when the test says so and is otherwise forwarded to the real GL library.
#include "wren.h"

#include "umbrix_test_support.h"

#include <gtest/gtest.h>

#include <GL/glx.h>
#include <dlfcn.h>

#include <cstring>
#include <string>

namespace {

enum class Refusal { Nothing, NoConfiguration, NoCoreContextEntryPoint, ContextRefused };
Refusal gRefusal = Refusal::Nothing;

// The entry point of the GL library that this executable's definition hides.
template <typename Function> Function real(const char *name) {
    static_assert(sizeof(Function) == sizeof(void *), "function pointer");
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

GLXContext refusingCreateContext(Display *, GLXFBConfig, GLXContext, Bool, const int *) {
    return nullptr;
}

} // namespace

extern "C" {

GLXFBConfig *glXChooseFBConfig(Display *display, int screen, const int *attributes, int *count) {
    if (gRefusal == Refusal::NoConfiguration) {
        *count = 0;
        return nullptr;
    }
    using Choose = GLXFBConfig *(*)(Display *, int, const int *, int *);
    return real<Choose>("glXChooseFBConfig")(display, screen, attributes, count);
}

__GLXextFuncPtr glXGetProcAddressARB(const GLubyte *name) {
    if (std::strcmp(reinterpret_cast<const char *>(name), "glXCreateContextAttribsARB") == 0) {
        if (gRefusal == Refusal::NoCoreContextEntryPoint) return nullptr;
        if (gRefusal == Refusal::ContextRefused) {
            return reinterpret_cast<__GLXextFuncPtr>(refusingCreateContext);
        }
    }
    using GetProcAddress = __GLXextFuncPtr (*)(const GLubyte *);
    return real<GetProcAddress>("glXGetProcAddressARB")(name);
}

} // extern "C"

namespace {

TEST(WrenGlxRefusal, EachRefusalNamesItsCauseAndGivesNoWindow) {
    struct Case {
        Refusal refusal;
        const char *message;
    };
    const Case cases[] = {
        {Refusal::NoConfiguration,
         "wren: no window: the X server offers no visual with a double-buffered RGBA framebuffer, "
         "a depth buffer and an 8-bit stencil buffer\n"},
        {Refusal::NoCoreContextEntryPoint,
         "wren: no window: the GLX of this X server cannot make core-profile contexts (no "
         "GLX_ARB_create_context), so no OpenGL 3.2 context\n"},
        {Refusal::ContextRefused,
         "wren: no window: the X server's OpenGL refused an OpenGL 3.2 core-profile context\n"},
    };
    int argc = 0;
    glutInit(&argc, nullptr);
    for (const Case &c : cases) {
        gRefusal = c.refusal;
        umbrix::test::OutputCapture capture;
        const int window = glutCreateWindow("refused");
        capture.stop();
        gRefusal = Refusal::Nothing;
        EXPECT_EQ(window, 0) << c.message;
        EXPECT_EQ(capture.err(), c.message);
    }
    // The same server gives a window once nothing is refused.
    EXPECT_GT(glutCreateWindow("granted"), 0);
}

} // namespace
