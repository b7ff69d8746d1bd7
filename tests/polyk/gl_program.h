// Compiling the small shader programs the model tests draw with.
#pragma once

#include <GL/glcorearb.h>
#include <gtest/gtest.h>

namespace polyk_test {

inline GLuint compile(GLenum type, const char *source) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    EXPECT_TRUE(ok) << source;
    return shader;
}

// A program that draws positions in clip space, coloured by an expression of the attributes.
inline GLuint program(const char *vertexSource) {
    static const char *fragmentSource = "#version 150\n"
                                        "in vec3 colour;\n"
                                        "out vec4 fragColor;\n"
                                        "void main() { fragColor = vec4(colour, 1.0); }\n";
    const GLuint p = glCreateProgram();
    glAttachShader(p, compile(GL_VERTEX_SHADER, vertexSource));
    glAttachShader(p, compile(GL_FRAGMENT_SHADER, fragmentSource));
    glLinkProgram(p);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    EXPECT_TRUE(ok);
    return p;
}

} // namespace polyk_test
