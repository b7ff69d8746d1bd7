// GLX framebuffer configuration choice and the GL context of a window.
#pragma once

#include "../host.h"
#include "x11_connection.h"

#include <GL/glx.h>

#include <cstdint>

namespace wren::x11 {

// What the layer's attribute list asks for, read from its codes.
struct PixelFormatRequest {
    int colorSize = 24, alphaSize = 8, depthSize = 32, stencilSize = 8, samples = 4;
    bool doubleBuffer = false;
    bool coreProfile32 = false;
};

PixelFormatRequest readPixelFormat(const std::uint32_t *attributes);

// The closest configuration: double-buffered RGBA8 with the requested stencil size; the requested
// depth if offered, else 24; the requested sample count if offered, else the most below it.
// Null when the server offers no such configuration.
GLXFBConfig chooseConfig(const Connection &connection, const PixelFormatRequest &request);

class X11Context : public HostContext {
public:
    // context may be null (creation refused); every operation then does nothing.
    X11Context(Connection &connection, GLXContext context, Window drawable);

    void makeCurrentContext() override;
    void clearCurrentContext() override;
    void clearDrawable() override;
    void setView(HostWindow &view) override;
    void flushBuffer() override;

private:
    Connection &connection_;
    GLXContext context_;
    Window drawable_;
};

// An OpenGL 3.2 core-profile context for the configuration; null (with a message) on refusal.
GLXContext createCoreContext(Connection &connection, GLXFBConfig config);

} // namespace wren::x11
