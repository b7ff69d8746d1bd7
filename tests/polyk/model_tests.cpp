// Models in a real GL 3.2 core context: build, indexed and plain drawing, attribute binding by
// name, polykEnd, disposal and the Bezier patch model.
#include "polyk.h"
#include "gl_program.h"
#include "umbrix_test_support.h"

#include <GL/glcorearb.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using polyk_test::program;
using umbrix::test::GLContext;
using umbrix::test::OutputCapture;

namespace {

// Builds models from the vertex stream, draws them into a 32 by 32 context and reads pixels back
// to see which attributes and triangles arrived. Each test gets its own context from the fixture,
// which clears it to opaque black. The usual path is to compile a program, emit a quad over the
// whole viewport, build the model, draw it with the program and compare the centre pixel. Building
// uses up the stream, so a second model needs a new one. The position attribute's name is builder
// state outside the fixture, so it is restored after each test.
constexpr int kSize = 32;

// The colour is a product, so each attribute has to arrive. With normal z and texture x at 1 the
// given colour passes through unchanged, while an attribute without an array reads as 0 in those
// components by default and turns the quad black.
const char *kAllAttributes = "#version 150\n"
                             "in vec3 in_Position; in vec3 in_Normal; in vec3 in_Color;\n"
                             "in vec2 in_TexCoord;\n"
                             "out vec3 colour;\n"
                             "void main() {\n"
                             "  colour = in_Color * in_Normal.z * in_TexCoord.x;\n"
                             "  gl_Position = vec4(in_Position, 1.0);\n"
                             "}\n";

// No in_Color: the colour comes from the normal and texture coordinate only.
const char *kWithoutColor = "#version 150\n"
                            "in vec3 in_Position; in vec3 in_Normal; in vec2 in_TexCoord;\n"
                            "out vec3 colour;\n"
                            "void main() {\n"
                            "  colour = vec3(0.0, in_Normal.z, in_TexCoord.y);\n"
                            "  gl_Position = vec4(in_Position, 1.0);\n"
                            "}\n";

// Takes its position from "corner", so it draws correctly only after polykSetPositionName has been
// given that name.
const char *kRenamedPosition =
    "#version 150\n"
    "in vec3 corner; in vec3 in_Color;\n"
    "out vec3 colour;\n"
    "void main() { colour = in_Color; gl_Position = vec4(corner, 1.0); }\n";

class Model : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here ends SetUp and keeps the test body from running, so no GL call is
        // made without a context.
        ASSERT_TRUE(context.ok()) << context.error();
        glViewport(0, 0, kSize, kSize);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void TearDown() override { polykSetPositionName("in_Position"); }

    // A quad over the whole viewport in the given colour, normal (0, 0, 1), texture (1, 1).
    static void giveScreenQuad(float r, float g, float b) {
        polykBegin(POLYK_QUADS);
        // Colour, normal and texture coordinate are current state, so setting them once before the
        // corners gives them to all four.
        polykColor(r, g, b);
        polykNormal(0, 0, 1);
        polykTexCoord(1, 1);
        polykVertex(-1, -1, 0);
        polykVertex(1, -1, 0);
        polykVertex(1, 1, 0);
        polykVertex(-1, 1, 0);
    }

    static std::vector<unsigned char> centrePixel() {
        std::vector<unsigned char> rgba(4);
        // One RGBA pixel is four bytes, which fits the default pack alignment of 4 without
        // padding. The sampled pixel's centre lies on the diagonal shared by the quad's two
        // triangles, so it cannot show that both were drawn.
        glReadPixels(kSize / 2, kSize / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return rgba;
    }

    // As a member, the context exists before SetUp and is destroyed after TearDown, and every test
    // has a new one.
    GLContext context{kSize, kSize};
};

struct BuildCase {
    const char *name;
    char optimize;
    bool elementsFirst; // polykArraysToElements before building
    int indexed;
};

class BuiltModel : public Model, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(BuiltModel, DrawsAllItsTriangles) {
    const BuildCase &c = GetParam();
    const GLuint p = program(kAllAttributes);
    giveScreenQuad(1, 0, 1);
    // Indexing the stream beforehand must give an indexed model even though optimize is 0.
    if (c.elementsFirst) polykArraysToElements();
    const polykModel model = polykBuildModel(c.optimize);
    EXPECT_EQ(model.indexed, c.indexed);
    // The quad becomes two triangles. The count is six either way: six indices when indexed, six
    // vertices when plain.
    EXPECT_EQ(model.count, 6);
    EXPECT_EQ(model.indexBuffer != 0, c.indexed == 1);
    EXPECT_NE(model.vao, 0u);

    polykDrawModel(model, p);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    EXPECT_EQ(centrePixel(), (std::vector<unsigned char>{255, 0, 255, 255}));
    // Both triangles: opposite corners are covered too.
    std::vector<unsigned char> corners(8);
    // Rows count from the bottom, so (1, 30) is near the top left and (30, 1) near the bottom
    // right, on opposite sides of the diagonal. Triangle 0, 1, 2 covers the second and triangle 0,
    // 2, 3 the first.
    glReadPixels(1, kSize - 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corners.data());
    glReadPixels(kSize - 2, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corners.data() + 4);
    EXPECT_EQ(corners, (std::vector<unsigned char>{255, 0, 255, 255, 255, 0, 255, 255}));

    polykDisposeModel(model);
    // The glIs queries return false for deleted names, so they show that disposal released the
    // objects.
    EXPECT_FALSE(glIsBuffer(model.positionBuffer));
    EXPECT_FALSE(glIsBuffer(model.texCoordBuffer));
    EXPECT_FALSE(glIsVertexArray(model.vao));
    glDeleteProgram(p);
}

INSTANTIATE_TEST_SUITE_P(Builds, BuiltModel,
                         ::testing::Values(BuildCase{"Plain", 0, false, 0},
                                           BuildCase{"Optimized", 1, false, 1},
                                           BuildCase{"IndexedBeforeBuilding", 0, true, 1}),
                         [](const ::testing::TestParamInfo<BuildCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(Model, ProgramWithoutColourStillDrawsWithTheOtherAttributes) {
    const GLuint p = program(kWithoutColor);
    giveScreenQuad(1, 1, 1);
    // The quad's corners already carry (1, 1), so this changes just the current coordinate for
    // later vertices.
    polykTexCoord(0, 1);
    const polykModel model = polykBuildModel(0);
    polykDrawModel(model, p);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // Red is the shader's constant 0, green is normal z = 1 and blue is texture y = 1. The white
    // given to the stream has no input to reach.
    EXPECT_EQ(centrePixel(), (std::vector<unsigned char>{0, 255, 255, 255}));
    polykDisposeModel(model);
    glDeleteProgram(p);
}

TEST_F(Model, RenamedPositionAttributeAppliesToModelsBuiltEarlier) {
    const GLuint p = program(kRenamedPosition);
    giveScreenQuad(0, 1, 0);
    const polykModel model = polykBuildModel(1);
    // The model exists already, so the new name can take effect only if attributes are looked up
    // when drawing.
    polykSetPositionName("corner");
    polykDrawModel(model, p);
    EXPECT_EQ(centrePixel(), (std::vector<unsigned char>{0, 255, 0, 255}));
    polykDisposeModel(model);
    glDeleteProgram(p);
}

TEST_F(Model, OverlongAttributeNameIsIgnored) {
    const GLuint p = program(kAllAttributes);
    // Neither the 1024-character name nor null may replace the current one. The shader still reads
    // in_Position, so the yellow centre depends on the old name surviving.
    polykSetPositionName(std::string(1024, 'x').c_str());
    polykSetPositionName(nullptr);
    giveScreenQuad(1, 1, 0);
    const polykModel model = polykBuildModel(0);
    polykDrawModel(model, p);
    EXPECT_EQ(centrePixel(), (std::vector<unsigned char>{255, 255, 0, 255}));
    polykDisposeModel(model);
    glDeleteProgram(p);
}

TEST_F(Model, EndStoresTheCountAndReturnsTheVertexArray) {
    const GLuint p = program(kAllAttributes);
    giveScreenQuad(0, 0, 1);
    // Starting at -1 shows that polykEnd really stores the count, since an empty stream could give
    // 0.
    int count = -1;
    const GLuint vao = polykEnd(&count, p, 1);
    EXPECT_EQ(count, 6);
    EXPECT_TRUE(glIsVertexArray(vao));
    GLint bound = 0, current = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &bound);
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    EXPECT_EQ(static_cast<GLuint>(bound), vao);
    EXPECT_EQ(static_cast<GLuint>(current), p);
    // The null pointer is offset 0 into the index buffer recorded in the vertex array. The draw
    // works without further binding because polykEnd left both the vertex array and the program
    // current.
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, nullptr);
    EXPECT_EQ(centrePixel(), (std::vector<unsigned char>{0, 0, 255, 255}));
    glDeleteProgram(p);
}

TEST_F(Model, EmptyOrMissingStreamBuildsAModelThatDrawsNothing) {
    const GLuint p = program(kAllAttributes);
    for (char optimize : {0, 1}) {
        polykBegin(POLYK_TRIANGLES);
        const polykModel empty = polykBuildModel(optimize);
        EXPECT_EQ(empty.count, 0);
        const polykModel none = polykBuildModel(optimize); // the stream is gone by now
        EXPECT_EQ(none.count, 0);
        EXPECT_EQ(none.indexed, 0);
        polykDrawModel(empty, p);
        polykDrawModel(none, p);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        polykDisposeModel(empty);
        polykDisposeModel(none);
    }
    // The clear colour is still there, so none of the four draws touched the centre.
    EXPECT_EQ(centrePixel(), (std::vector<unsigned char>{0, 0, 0, 255}));
    glDeleteProgram(p);
}

TEST_F(Model, BezierPatchModelIsDeduplicatedAndReportsItsIndexCount) {
    // The points form a flat 4 by 4 grid with spacing 1, for example points[5] = (1, 1, 0). Both
    // halves of the index array name the same 16 points, so patch 1 repeats patch 0.
    vec3 points[16];
    int indices[32];
    for (int k = 0; k < 16; ++k) {
        points[k] = vec3(static_cast<float>(k % 4), static_cast<float>(k / 4), 0);
        indices[k] = indices[16 + k] = k;
    }
    OutputCapture cap;
    // The two numbers after the indices bound a half-open range of patches: 1, 1 is empty, 0, 1 is
    // one patch and 0, 2 is two. A step of 0.25 gives 4 x 4 cells of six vertices, so 96 per
    // patch.
    const polykModel none = polykBuildBezierPatchModel(points, indices, 1, 1, 0.25f);
    const polykModel one = polykBuildBezierPatchModel(points, indices, 0, 1, 0.25f);
    const polykModel twice = polykBuildBezierPatchModel(points, indices, 0, 2, 0.25f);
    cap.stop();
    EXPECT_EQ(cap.out(), "Loaded 0 vertices.\nLoaded 96 vertices.\nLoaded 192 vertices.\n");
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(one.indexed, 1);
    // The same patch twice merges completely: 5 x 5 distinct corners either way.
    for (const polykModel &model : {one, twice}) {
        GLint bytes = 0;
        glBindBuffer(GL_ARRAY_BUFFER, model.positionBuffer);
        glGetBufferParameteriv(GL_ARRAY_BUFFER, GL_BUFFER_SIZE, &bytes);
        // With 4-byte floats, 25 merged positions take 300 bytes, where the 96 unmerged vertices
        // of one patch would take 1152.
        EXPECT_EQ(bytes, 25 * 3 * static_cast<GLint>(sizeof(float)));
    }
    polykDisposeModel(none);
    polykDisposeModel(one);
    polykDisposeModel(twice);
}

} // namespace
