// GLX: the framebuffer configuration for a pixel-format request, and the 3.2 core context.
#pragma once

#include "../host.h"
#include "x11_connection.h"

#include <GL/glx.h>

#include <string>

namespace wren::x11 {

// The closest double-buffered RGBA window configuration (chooseClosestPixelFormat ranks them);
// null with the reason in whyNot (no GLX on the server, or no configuration with the stencil).
GLXFBConfig chooseConfig(const Connection &connection, const PixelFormatRequest &request,
                         std::string &whyNot);

// An OpenGL 3.2 core-profile context for the configuration; null with the reason in whyNot.
GLXContext createCoreContext(const Connection &connection, GLXFBConfig config, std::string &whyNot);

// What the context can draw: made current without a drawable to ask its limits (a 3.2 context
// allows that); no limit when it cannot.
Size contextDrawableLimit(const Connection &connection, GLXContext context);

} // namespace wren::x11
