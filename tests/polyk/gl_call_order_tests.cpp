// The GL calls models make, in order: building, binding to a program, drawing and disposal.
// The GL entry points the builder uses are defined here, so its calls land in this executable;
// each one is recorded and then forwarded to the real GL library.
#include "polyk.h"
#include "gl_program.h"
#include "umbrix_test_support.h"

#include <GL/glcorearb.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Shared by the GL definitions below and callsOf: while this is false they only forward, so
// context setup and a test's own lookups stay out of gCalls.
bool gRecording = false;
std::vector<std::string> gCalls;

// One recorded call: its name and its arguments, space separated.
template <typename... Args> void record(const char *name, Args... args) {
    // Gates the log only; the caller forwards to the library either way. Arguments must be of
    // types std::to_string accepts, which is why pointers arrive here cast to long.
    if (!gRecording) return;
    std::string call = name;
    ((call += " " + std::to_string(args)), ...);
    gCalls.push_back(call);
}

// The entry point of the GL library that this executable's definition hides.
template <typename Function> Function real(const char *name) {
    static_assert(sizeof(Function) == sizeof(void *), "function pointer");
    // RTLD_NEXT searches the objects loaded after this one. A default lookup could find this
    // executable's own definition, and the wrapper would then call itself without end.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

void glGenVertexArrays(GLsizei n, GLuint *arrays) {
    // Forwarded before recording, unlike the calls that only take input: the library writes the
    // new name into arrays, so arrays[0] has nothing to log until it returns.
    real<PFNGLGENVERTEXARRAYSPROC>("glGenVertexArrays")(n, arrays);
    record("GenVertexArrays", n, arrays[0]);
}
void glBindVertexArray(GLuint array) {
    record("BindVertexArray", array);
    real<PFNGLBINDVERTEXARRAYPROC>("glBindVertexArray")(array);
}
void glGenBuffers(GLsizei n, GLuint *buffers) {
    // The same order as for vertex arrays, since the names exist only after the real call. Only
    // the first name is logged, enough for the one-at-a-time generation the tests expect.
    real<PFNGLGENBUFFERSPROC>("glGenBuffers")(n, buffers);
    record("GenBuffers", n, buffers[0]);
}
void glBindBuffer(GLenum target, GLuint buffer) {
    record("BindBuffer", target, buffer);
    real<PFNGLBINDBUFFERPROC>("glBindBuffer")(target, buffer);
}
void glBufferData(GLenum target, GLsizeiptr size, const void *data, GLenum usage) {
    // Logs the size in bytes but not the contents, so the tests check how much is uploaded and not
    // which values.
    record("BufferData", target, static_cast<long>(size), usage);
    real<PFNGLBUFFERDATAPROC>("glBufferData")(target, size, data, usage);
}
void glUseProgram(GLuint program) {
    record("UseProgram", program);
    real<PFNGLUSEPROGRAMPROC>("glUseProgram")(program);
}
GLint glGetAttribLocation(GLuint program, const GLchar *name) {
    const GLint location = real<PFNGLGETATTRIBLOCATIONPROC>("glGetAttribLocation")(program, name);
    // Built by hand because std::to_string takes no C string. The text must match the lookup
    // strings the draw test assembles. The location found is not logged; it shows up in the
    // VertexAttribPointer entry that follows.
    if (gRecording) gCalls.push_back("GetAttribLocation " + std::to_string(program) + " " + name);
    return location;
}
void glVertexAttribPointer(GLuint index, GLint size, GLenum type, GLboolean normalized,
                           GLsizei stride, const void *pointer) {
    // With a buffer bound to GL_ARRAY_BUFFER the pointer is a byte offset into it, so it is logged
    // as a number, 0 for the start.
    record("VertexAttribPointer", index, size, type, static_cast<int>(normalized), stride,
           reinterpret_cast<long>(pointer));
    real<PFNGLVERTEXATTRIBPOINTERPROC>("glVertexAttribPointer")(index, size, type, normalized,
                                                                stride, pointer);
}
void glEnableVertexAttribArray(GLuint index) {
    record("EnableVertexAttribArray", index);
    real<PFNGLENABLEVERTEXATTRIBARRAYPROC>("glEnableVertexAttribArray")(index);
}
void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    record("DrawArrays", mode, first, count);
    real<PFNGLDRAWARRAYSPROC>("glDrawArrays")(mode, first, count);
}
void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void *indices) {
    record("DrawElements", mode, count, type, reinterpret_cast<long>(indices));
    real<PFNGLDRAWELEMENTSPROC>("glDrawElements")(mode, count, type, indices);
}
void glDeleteBuffers(GLsizei n, const GLuint *buffers) {
    record("DeleteBuffers", n, buffers[0]);
    real<PFNGLDELETEBUFFERSPROC>("glDeleteBuffers")(n, buffers);
}
void glDeleteVertexArrays(GLsizei n, const GLuint *arrays) {
    record("DeleteVertexArrays", n, arrays[0]);
    real<PFNGLDELETEVERTEXARRAYSPROC>("glDeleteVertexArrays")(n, arrays);
}

} // extern "C"

namespace {

using Calls = std::vector<std::string>;

// Must format exactly as record does, since the tests compare whole strings: call("DrawArrays",
// GL_TRIANGLES, 0, 6) gives "DrawArrays 4 0 6". Signed and unsigned arguments print alike as long
// as they are not negative.
template <typename... Args> std::string call(const char *name, Args... args) {
    std::string text = name;
    ((text += " " + std::to_string(args)), ...);
    return text;
}

// Records the GL calls made by f.
template <typename F> Calls callsOf(F f) {
    // Drops the previous recording, so each result holds the calls of one f alone. The log is
    // returned by copy and survives the next use, but calls to callsOf cannot be nested.
    gCalls.clear();
    gRecording = true;
    f();
    gRecording = false;
    return gCalls;
}

// Declares no in_Color, so that lookup yields -1. The other three inputs all feed an output; an
// unused one could be dropped by the linker and lose its location.
const char *kWithoutColor = "#version 150\n"
                            "in vec3 in_Position; in vec3 in_Normal; in vec2 in_TexCoord;\n"
                            "out vec3 colour;\n"
                            "void main() {\n"
                            "  colour = vec3(in_Normal.z, in_TexCoord);\n"
                            "  gl_Position = vec4(in_Position, 1.0);\n"
                            "}\n";

// Four corners that the builder turns into two triangles: 4 vertices with 6 indices when indexed,
// 6 vertices when not. The sizes and counts expected below follow from this.
void giveQuad() {
    polykBegin(POLYK_QUADS);
    polykVertex(-1, -1, 0);
    polykVertex(1, -1, 0);
    polykVertex(1, 1, 0);
    polykVertex(-1, 1, 0);
}

class CallOrder : public ::testing::Test {
protected:
    // A fatal assertion here keeps the test body from running, so no test issues GL calls without
    // a working context.
    void SetUp() override { ASSERT_TRUE(context.ok()) << context.error(); }
    umbrix::test::GLContext context{16, 16};
};

// Buffers are generated in the order position, color, normal, texture coordinate, but filled with
// normal before color. Sizes are in bytes: 4 vertices of 3 floats take 4 * 12 = 48, texture
// coordinates 4 * 8 = 32, six indices 6 * 4 = 24.
TEST_F(CallOrder, IndexedBuildGeneratesUploadsAndDisposesInOrder) {
    giveQuad();
    // Declared outside the lambda because the expected list needs the names that GL hands out
    // during the build.
    polykModel m{};
    const Calls build = callsOf([&] { m = polykBuildModel(1); });
    const Calls expected = {
        call("GenVertexArrays", 1, m.vao),
        call("BindVertexArray", m.vao),
        call("GenBuffers", 1, m.positionBuffer),
        call("GenBuffers", 1, m.colorBuffer),
        call("GenBuffers", 1, m.normalBuffer),
        call("GenBuffers", 1, m.texCoordBuffer),
        call("GenBuffers", 1, m.indexBuffer),
        call("BindBuffer", GL_ARRAY_BUFFER, m.positionBuffer),
        call("BufferData", GL_ARRAY_BUFFER, 4 * 12, GL_STATIC_DRAW),
        call("BindBuffer", GL_ARRAY_BUFFER, m.normalBuffer),
        call("BufferData", GL_ARRAY_BUFFER, 4 * 12, GL_STATIC_DRAW),
        call("BindBuffer", GL_ARRAY_BUFFER, m.colorBuffer),
        call("BufferData", GL_ARRAY_BUFFER, 4 * 12, GL_STATIC_DRAW),
        call("BindBuffer", GL_ARRAY_BUFFER, m.texCoordBuffer),
        call("BufferData", GL_ARRAY_BUFFER, 4 * 8, GL_STATIC_DRAW),
        call("BindBuffer", GL_ELEMENT_ARRAY_BUFFER, m.indexBuffer),
        call("BufferData", GL_ELEMENT_ARRAY_BUFFER, 6 * 4, GL_STATIC_DRAW),
    };
    EXPECT_EQ(build, expected);

    // The index buffer goes last, after the vertex array, while the four attribute buffers go
    // before it.
    const Calls dispose = callsOf([&] { polykDisposeModel(m); });
    EXPECT_EQ(
        dispose,
        (Calls{call("DeleteBuffers", 1, m.positionBuffer), call("DeleteBuffers", 1, m.normalBuffer),
               call("DeleteBuffers", 1, m.colorBuffer), call("DeleteBuffers", 1, m.texCoordBuffer),
               call("DeleteVertexArrays", 1, m.vao), call("DeleteBuffers", 1, m.indexBuffer)}));
}

TEST_F(CallOrder, PlainBuildHasNoElementBuffer) {
    giveQuad();
    polykModel m{};
    const Calls build = callsOf([&] { m = polykBuildModel(0); });
    // Two calls for the vertex array, four generated buffers and four bind-and-upload pairs make 2
    // + 4 + 8 = 14. Fatal on mismatch, because fixed positions are indexed next.
    ASSERT_EQ(build.size(), 14u);
    EXPECT_EQ(build[5], call("GenBuffers", 1, m.texCoordBuffer));
    EXPECT_EQ(build[13], call("BufferData", GL_ARRAY_BUFFER, 6 * 8, GL_STATIC_DRAW));
    EXPECT_EQ(m.indexBuffer, 0u);
    const Calls dispose = callsOf([&] { polykDisposeModel(m); });
    // Disposal issues the delete even without an index buffer; GL silently ignores the name 0.
    EXPECT_EQ(dispose.back(), call("DeleteBuffers", 1, 0));
}

TEST_F(CallOrder, DrawBindsEachAttributeByNameThenDraws) {
    const GLuint p = polyk_test::program(kWithoutColor);
    // The linker chooses the locations, so they are queried rather than assumed. This runs outside
    // callsOf and leaves no entry in the log.
    const GLint position = glGetAttribLocation(p, "in_Position");
    const GLint normal = glGetAttribLocation(p, "in_Normal");
    const GLint texCoord = glGetAttribLocation(p, "in_TexCoord");
    ASSERT_GE(position, 0);
    ASSERT_GE(normal, 0);
    ASSERT_GE(texCoord, 0);
    for (char optimize : {0, 1}) {
        giveQuad();
        const polykModel m = polykBuildModel(optimize);
        // Pointer set with the location found, then the location looked up again for enabling.
        auto bound = [&](GLuint buffer, const char *name, GLint location, int components) {
            const std::string lookup = "GetAttribLocation " + std::to_string(p) + " " + name;
            return Calls{call("BindBuffer", GL_ARRAY_BUFFER, buffer), lookup,
                         call("VertexAttribPointer", location, components, GL_FLOAT, 0, 0, 0),
                         lookup, call("EnableVertexAttribArray", location)};
        };
        Calls expected = {call("UseProgram", p), call("BindVertexArray", m.vao)};
        // Binding order is position, normal, color, texture coordinate. With the two opening calls
        // that makes 2 + 5 + 5 + 2 + 5 = 19 entries.
        for (const Calls &part : {bound(m.positionBuffer, "in_Position", position, 3),
                                  bound(m.normalBuffer, "in_Normal", normal, 3),
                                  // The program has no in_Color: nothing is pointed at location -1.
                                  Calls{call("BindBuffer", GL_ARRAY_BUFFER, m.colorBuffer),
                                        "GetAttribLocation " + std::to_string(p) + " in_Color"},
                                  bound(m.texCoordBuffer, "in_TexCoord", texCoord, 2)}) {
            expected.insert(expected.end(), part.begin(), part.end());
        }
        const Calls binding = callsOf([&] { polykSetProgram(m, p); });
        EXPECT_EQ(binding, expected);

        // Drawing repeats the entire binding sequence, then binds the vertex array again and
        // draws. The list is therefore extended only after the binding check has used it.
        expected.push_back(call("BindVertexArray", m.vao));
        // Both forms draw 6 elements. The last 0 of DrawElements is an offset into the bound index
        // buffer, not a null pointer to client memory.
        expected.push_back(optimize ? call("DrawElements", GL_TRIANGLES, 6, GL_UNSIGNED_INT, 0)
                                    : call("DrawArrays", GL_TRIANGLES, 0, 6));
        const Calls drawing = callsOf([&] { polykDrawModel(m, p); });
        EXPECT_EQ(drawing, expected) << "optimize " << int(optimize);
        // Matching strings show only what was asked for; this shows that the real library accepted
        // the forwarded calls.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        polykDisposeModel(m);
    }
    glDeleteProgram(p);
}

} // namespace
