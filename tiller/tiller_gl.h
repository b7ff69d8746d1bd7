// GL helpers shared by the toolkit's drawing sources.
#pragma once

#include <GL/glcorearb.h>

namespace tiller {

// Set a uniform of the given program, which must be current; a missing name is ignored by GL.
inline void setUniform(GLuint program, const char *name, int value) {
    glUniform1i(glGetUniformLocation(program, name), value);
}
inline void setUniform(GLuint program, const char *name, float value) {
    glUniform1f(glGetUniformLocation(program, name), value);
}

} // namespace tiller
