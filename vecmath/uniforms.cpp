// Uploads into a shader program's uniforms by name, with a run-wide limit on the warnings for
// uniforms the program lacks; and binding a texture to a texture unit.
#include "vecmath.h"

#include <GL/glcorearb.h>

#include <cstdint>
#include <cstdio>

namespace {

const std::uint32_t kReportLimit = 8;

void ReportError(const char *caller, const char *name) {
    static std::uint32_t draw_error_counter = 0; // never exceeds kReportLimit + 1
    if (draw_error_counter < kReportLimit) {
        std::fprintf(stderr, "%s warning: '%s' not found in shader!\n", caller, name);
        draw_error_counter++;
    } else if (draw_error_counter == kReportLimit) {
        std::fprintf(stderr, "%s: Number of errors bigger than %i. No more vill be printed.\n",
                     caller, static_cast<int>(kReportLimit));
        draw_error_counter++;
    }
}

// Makes program current and returns the uniform's location, reporting it when missing.
GLint locate(const char *caller, unsigned int program, const char *name) {
    glUseProgram(program);
    GLint location = glGetUniformLocation(program, name);
    if (location < 0) ReportError(caller, name);
    return location;
}

} // namespace

void uploadMat4ToShader(unsigned int program, const char *name, mat4 matrix) {
    if (!name) return;
    GLint location = locate("uploadMat4ToShader", program, name);
    if (location >= 0) glUniformMatrix4fv(location, 1, GL_TRUE, matrix.m);
}

void uploadUniformIntToShader(unsigned int program, const char *name, int value) {
    if (!name) return;
    GLint location = locate("uploadUniformIntToShader", program, name);
    if (location >= 0) glUniform1i(location, value);
}

void uploadUniformFloatToShader(unsigned int program, const char *name, float value) {
    if (!name) return;
    GLint location = locate("uploadUniformFloatToShader", program, name);
    if (location >= 0) glUniform1f(location, value);
}

// A null array is not handed to OpenGL, which would read through it.
void uploadUniformFloatArrayToShader(unsigned int program, const char *name, float *array,
                                     int count) {
    if (!name) return;
    GLint location = locate("uploadUniformFloatArrayToShader", program, name);
    if (location >= 0 && array) glUniform1fv(location, count, array);
}

void uploadUniformVec3ToShader(unsigned int program, const char *name, vec3 value) {
    if (!name) return;
    GLint location = locate("uploadUniformVec3ToShader", program, name);
    if (location >= 0) glUniform3f(location, value.x, value.y, value.z);
}

void uploadUniformVec3ArrayToShader(unsigned int program, const char *name, vec3 *array,
                                    int count) {
    if (!name) return;
    GLint location = locate("uploadUniformVec3ArrayToShader", program, name);
    if (location >= 0 && array) glUniform3fv(location, count, &array->x);
}

// Unsigned arithmetic: an out-of-range unit becomes a GL error, not an integer overflow.
void bindTextureToTextureUnit(unsigned int texture, int unit) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0) + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}
