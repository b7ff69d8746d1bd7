// The lookup behind the generated OpenGL function definitions (gl_entry_points.cpp).
#pragma once

#include "../windows_api.h"

#include <GL/glcorearb.h>

namespace umbrix::gl {

// The driver's entry point for the function called name: slot once it is known, otherwise
// looked up in the current context and kept in slot. A function the driver lacks ends the
// program with a one-line message (calling it would crash).
void *entryPoint(void *&slot, const char *name);

} // namespace umbrix::gl
