// Fixture for tests that need a current OpenGL 3.2 core context, and the small shader sources
// they build programs from.
#pragma once

#include "umbrix_test_support.h"

#include <gtest/gtest.h>

namespace tackle_test {

class GLTest : public ::testing::Test {
protected:
    static constexpr int kScreenWidth = 64, kScreenHeight = 48;
    void SetUp() override { ASSERT_TRUE(context_.ok()) << context_.error(); }
    umbrix::test::GLContext context_{kScreenWidth, kScreenHeight};
};

// A triangle covering the whole viewport, made from the vertex index alone (no buffers).
inline const char *const kCoverVert =
    "#version 150\n"
    "void main() {\n"
    "    vec2 p = vec2((gl_VertexID & 1) * 4 - 1, (gl_VertexID & 2) * 2 - 1);\n"
    "    gl_Position = vec4(p, 0.0, 1.0);\n"
    "}\n";
inline const char *const kGreenFrag = "#version 150\n"
                                      "out vec4 color;\n"
                                      "void main() { color = vec4(0.0, 1.0, 0.0, 1.0); }\n";
inline const char *const kPassGeom =
    "#version 150\n"
    "layout(triangles) in;\n"
    "layout(triangle_strip, max_vertices = 3) out;\n"
    "void main() {\n"
    "    for (int i = 0; i < 3; ++i) { gl_Position = gl_in[i].gl_Position; EmitVertex(); }\n"
    "}\n";
inline const char *const kBrokenVert = "#version 150\n"
                                       "void main() { gl_Position = undeclaredThing; }\n";

} // namespace tackle_test
