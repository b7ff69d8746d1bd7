// The lookup behind the generated OpenGL function definitions (gl_entry_points.cpp).
#pragma once

#include "../windows_api.h"

#include <GL/glcorearb.h>

namespace umbrix::gl {

// The driver's entry point for the function called name: slot once it is known, otherwise
// looked up in the current context and kept in slot. Null while no context is current: the call
// then does nothing, as OpenGL calls without a context do elsewhere (a program's clean-up after
// its loop ended, say). A function the driver lacks ends the program with a one-line message
// (calling it would crash).
void *entryPoint(void *&slot, const char *name);

} // namespace umbrix::gl
