// Uniform upload helpers and texture binding in a real OpenGL 3.2 core context, with the
// uniforms read back from the driver.
#include "vecmath.h"
#include "umbrix_test_support.h"

#include <GL/glcorearb.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Each uniform contributes to gl_Position, because a linker may drop one that has no effect. A
// dropped uniform has location -1, so its upload and its read-back would test nothing.
const char *const kVertexSource = R"(#version 150
uniform mat4 uMatrix;
uniform int uInt;
uniform float uFloat;
uniform float uFloats[3];
uniform vec3 uVector;
uniform vec3 uVectors[2];
in vec4 in_Position;
void main() {
    float s = float(uInt) + uFloat + uFloats[0] + uFloats[1] + uFloats[2];
    gl_Position = uMatrix * in_Position + vec4(uVector + uVectors[0] + uVectors[1], s);
}
)";

const char *const kFragmentSource = R"(#version 150
out vec4 out_Color;
void main() { out_Color = vec4(1.0); }
)";

// The caller owns the returned shader. A failed compile is reported with EXPECT, since ASSERT
// can't be used in a function that returns a value; the shader still comes back, and SetUp then
// stops at the link check.
GLuint compile(GLenum type, const char *source) {
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    EXPECT_EQ(ok, GL_TRUE) << "shader does not compile";
    return shader;
}

// GoogleTest builds a new fixture for each test, so each one starts with its own context and a
// freshly linked program whose uniforms are zero. The context is a member so that it exists before
// SetUp makes the first GL call.
class UniformUploads : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // missing context or an unlinked program.
        ASSERT_TRUE(context_.ok()) << context_.error();
        program_ = glCreateProgram();
        glAttachShader(program_, compile(GL_VERTEX_SHADER, kVertexSource));
        glAttachShader(program_, compile(GL_FRAGMENT_SHADER, kFragmentSource));
        glLinkProgram(program_);
        GLint ok = GL_FALSE;
        glGetProgramiv(program_, GL_LINK_STATUS, &ok);
        ASSERT_EQ(ok, GL_TRUE) << "program does not link";
        // Starting with no current program lets the tests see that a helper itself made program_
        // current. The missing-uniform test also relies on the 0 to show that null names change
        // nothing.
        glUseProgram(0);
    }

    GLint current() const {
        // -1 is no program's name, so a query that writes nothing can't be mistaken for 0, which
        // means no program is current.
        GLint program = -1;
        glGetIntegerv(GL_CURRENT_PROGRAM, &program);
        return program;
    }
    float readFloat(const char *name, int index = 0) const {
        // GL writes as many floats as the uniform holds, so the buffer is sized for the largest
        // type here, a mat4. index picks a component within one uniform and must stay in 0 to 15;
        // array elements are picked by name instead, as in "uFloats[1]".
        float values[16] = {};
        glGetUniformfv(program_, glGetUniformLocation(program_, name), values);
        return values[index];
    }

    umbrix::test::GLContext context_;
    GLuint program_ = 0;
};

} // namespace

TEST_F(UniformUploads, EachHelperSetsItsUniformAndLeavesTheProgramCurrent) {
    uploadMat4ToShader(program_, "uMatrix", T(1, 2, 3));
    EXPECT_EQ(current(), static_cast<GLint>(program_));
    // Row-major storage sent with transpose = true: the translation is the fourth column.
    float matrix[16] = {};
    glGetUniformfv(program_, glGetUniformLocation(program_, "uMatrix"), matrix);
    EXPECT_EQ(matrix[12], 1);
    EXPECT_EQ(matrix[13], 2);
    EXPECT_EQ(matrix[14], 3);
    EXPECT_EQ(matrix[15], 1);
    // Index 3 is the bottom of the first column. Without the transpose the translation's x would
    // land here and this would read 1.
    EXPECT_EQ(matrix[3], 0);

    uploadUniformIntToShader(program_, "uInt", -7);
    GLint integer = 0;
    glGetUniformiv(program_, glGetUniformLocation(program_, "uInt"), &integer);
    EXPECT_EQ(integer, -7);

    uploadUniformFloatToShader(program_, "uFloat", 2.5f);
    EXPECT_EQ(readFloat("uFloat"), 2.5f);

    // These values are exact in binary floating point, so the read-back can be compared with
    // EXPECT_EQ.
    float floats[3] = {0.25f, -1, 8};
    uploadUniformFloatArrayToShader(program_, "uFloats", floats, 3);
    EXPECT_EQ(readFloat("uFloats[0]"), 0.25f);
    EXPECT_EQ(readFloat("uFloats[1]"), -1);
    EXPECT_EQ(readFloat("uFloats[2]"), 8);

    uploadUniformVec3ToShader(program_, "uVector", vec3(4, 5, 6));
    EXPECT_EQ(readFloat("uVector", 0), 4);
    EXPECT_EQ(readFloat("uVector", 2), 6);

    vec3 vectors[2] = {vec3(1, 2, 3), vec3(-4, -5, -6)};
    uploadUniformVec3ArrayToShader(program_, "uVectors", vectors, 2);
    // The six components differ, so a wrong stride or count shows up: element 1 must begin at the
    // fourth float, -4, and end at the sixth, -6.
    EXPECT_EQ(readFloat("uVectors[0]", 1), 2);
    EXPECT_EQ(readFloat("uVectors[1]", 0), -4);
    EXPECT_EQ(readFloat("uVectors[1]", 2), -6);

    // A null array is not read; the uniform keeps its value.
    uploadUniformFloatArrayToShader(program_, "uFloats", nullptr, 3);
    uploadUniformVec3ArrayToShader(program_, "uVectors", nullptr, 2);
    EXPECT_EQ(readFloat("uFloats[1]"), -1);
    EXPECT_EQ(readFloat("uVectors[1]", 0), -4);
    // GL keeps an error until it is read, so this one check covers the calls above it, including
    // the two with null arrays.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(UniformUploads, BindTextureToTextureUnit) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    // glGenTextures only reserves a name; the first bind to a target creates the texture.
    bindTextureToTextureUnit(texture, 3);
    GLint active = 0, bound = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
    // This query answers for the active unit alone. It sees the texture because the helper leaves
    // unit 3 active.
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(active, GL_TEXTURE0 + 3);
    EXPECT_EQ(bound, static_cast<GLint>(texture));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    glActiveTexture(GL_TEXTURE0);
    glDeleteTextures(1, &texture);
}

// The warning counter is shared by all helpers and lasts the whole run, so this is the only
// test that asks for uniforms the program lacks; it walks the limit from the start.
TEST_F(UniformUploads, MissingUniformWarningsStopAfterEight) {
    // The output is compared character by character, so this text must change together with the
    // helpers' message.
    const std::string notice = ": Number of errors bigger than 8. No more vill be printed.\n";
    auto warning = [](const std::string &caller, const std::string &name) {
        return caller + " warning: '" + name + "' not found in shader!\n";
    };
    // Real arrays are passed so that the name is the one thing wrong with each call.
    float floats[2] = {1, 2};
    vec3 vectors[2] = {vec3(1, 2, 3), vec3(4, 5, 6)};
    // Six calls, one per helper; the expected output below lists its warnings in this same order.
    auto missEverywhere = [&](const char *name) {
        uploadMat4ToShader(program_, name, IdentityMatrix());
        uploadUniformIntToShader(program_, name, 1);
        uploadUniformFloatToShader(program_, name, 1);
        uploadUniformFloatArrayToShader(program_, name, floats, 2);
        uploadUniformVec3ToShader(program_, name, vec3(1, 2, 3));
        uploadUniformVec3ArrayToShader(program_, name, vectors, 2);
    };

    umbrix::test::OutputCapture capture;
    // A null name makes no GL call and is not counted.
    missEverywhere(nullptr);
    const GLint programAfterNull = current();
    missEverywhere("absent");
    const GLint programAfterMiss = current();
    // Were null names counted, these six would use up the limit and no warning about "gone" would
    // appear.
    missEverywhere(nullptr);
    // The "absent" round used six of the eight warnings. The first two calls here print numbers
    // seven and eight, the third prints the closing notice, and the fourth is silent, as is the
    // whole round after it.
    for (int k = 0; k < 4; k++) uploadUniformFloatToShader(program_, "gone", 0);
    missEverywhere("absent");
    capture.stop();

    EXPECT_EQ(programAfterNull, 0);
    EXPECT_EQ(programAfterMiss, static_cast<GLint>(program_));
    EXPECT_EQ(capture.out(), "");
    EXPECT_EQ(capture.err(), warning("uploadMat4ToShader", "absent") +
                                 warning("uploadUniformIntToShader", "absent") +
                                 warning("uploadUniformFloatToShader", "absent") +
                                 warning("uploadUniformFloatArrayToShader", "absent") +
                                 warning("uploadUniformVec3ToShader", "absent") +
                                 warning("uploadUniformVec3ArrayToShader", "absent") +
                                 warning("uploadUniformFloatToShader", "gone") +
                                 warning("uploadUniformFloatToShader", "gone") +
                                 "uploadUniformFloatToShader" + notice);
}
