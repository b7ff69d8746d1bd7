// A learner's GL work before glutCreateWindow: no GL context exists in this program. Each
// library's first GL-using call says so in one line naming the call, and every such call returns
// its documented failure value instead of working on nothing.
#include "polyk.h"
#include "tackle.h"
#include "tiller_testing.h"
#include "umbrix_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

using umbrix::test::OutputCapture;

namespace {

// Builds the whole expected capture, newline included, so a second line or other words around it
// would fail the comparison as well.
std::string noContextLine(const std::string &library, const std::string &call) {
    return library + ": " + call + ": no GL context: create the window first\n";
}

// A readable file, so that only the missing context can stop the loading.
std::string writeShaderFile(const char *name) {
    const std::string path = testing::TempDir() + name;
    std::FILE *file = std::fopen(path.c_str(), "w");
    std::fputs("#version 150\nvoid main() {}\n", file);
    std::fclose(file);
    return path;
}

} // namespace

// The line comes once for the whole process, so a tackle GL call made before this test would use
// it up and leave the first capture empty.
TEST(NoContext, TackleSaysSoOnceAndBuildsNothing) {
    const std::string vert = writeShaderFile("shader.vert"), frag = writeShaderFile("shader.frag");
    OutputCapture first;
    EXPECT_EQ(loadShaders(vert.c_str(), frag.c_str()), 0u);
    first.stop();
    EXPECT_EQ(first.err(), noContextLine("tackle", "loadShaders"));

    OutputCapture later;
    EXPECT_EQ(loadShadersG(vert.c_str(), frag.c_str(), nullptr), 0u);
    EXPECT_EQ(loadShadersGT(vert.c_str(), frag.c_str(), nullptr, nullptr, nullptr), 0u);
    EXPECT_EQ(
        compileShaders("v", "f", nullptr, nullptr, nullptr, "v", "f", nullptr, nullptr, nullptr),
        0u);
    EXPECT_EQ(initFBO(8, 8, 0), nullptr);
    EXPECT_EQ(initFBO2(8, 8, 0, 1), nullptr);
    // From here to dumpInfo the results are not looked at, so the evidence is that the calls come
    // back and leave both output streams empty.
    useFBO(nullptr, nullptr, nullptr);
    CHECK_FRAMEBUFFER_STATUS();
    printShaderInfoLog(1, "v");
    printProgramInfoLog(1, "v", "f", nullptr, nullptr, nullptr);
    printError("early");
    dumpInfo();
    later.stop();
    EXPECT_EQ(later.err(), "") << "said once";
    EXPECT_EQ(later.out(), "");
}

TEST(NoContext, PolykSaysSoOnceAndGivesEmptyModels) {
    OutputCapture first;
    polykBegin(POLYK_TRIANGLES);
    // The cube is gathered without a context and without a message: the line expected below names
    // polykBuildModel, the first of these calls to need GL.
    polykCube(1);
    const polykModel model = polykBuildModel(1);
    first.stop();
    EXPECT_EQ(first.err(), noContextLine("polyk", "polykBuildModel"));
    EXPECT_EQ(first.out(), "");
    EXPECT_EQ(model.vao, 0u);
    EXPECT_EQ(model.positionBuffer, 0u);
    EXPECT_EQ(model.count, 0);
    EXPECT_EQ(polykGetNumVertices(), 0) << "the stream is used up as by a build";

    OutputCapture later;
    polykBegin(POLYK_TRIANGLES);
    polykCube(1);
    // Starting at -1 shows that polykEnd writes the count itself when it fails, since 0 can only
    // come from the call.
    int count = -1;
    EXPECT_EQ(polykEnd(&count, 1, 0), 0u);
    EXPECT_EQ(count, 0);
    vec3 points[16];
    int indices[16];
    // A proper flat 4 x 4 grid, k = 6 giving (2, 1, 0), so an empty model is due to the missing
    // context and not to a bad patch.
    for (int k = 0; k < 16; ++k) {
        points[k] = vec3(static_cast<float>(k % 4), static_cast<float>(k / 4), 0);
        indices[k] = k;
    }
    EXPECT_EQ(polykBuildBezierPatchModel(points, indices, 0, 1, 0.25f).count, 0);
    // The model of the failed build goes on through set, draw and dispose, as in a program that
    // never checks it, and none of them may print.
    polykSetProgram(model, 1);
    polykDrawModel(model, 1);
    polykDisposeModel(model);
    later.stop();
    EXPECT_EQ(later.err(), "") << "said once";
    EXPECT_EQ(later.out(), "") << "no \"Loaded\" line for a model not built";
}

TEST(NoContext, TillerSaysSoOnceAndBuildsNothing) {
    int mode = 0;
    tlCreateRadio(-1, -1, "radio", &mode, 0);
    OutputCapture first;
    tlDraw();
    first.stop();
    EXPECT_EQ(first.err(), noContextLine("tiller", "tlDraw"));
    // The failed draw must not count as initialization. The check is repeated after the second
    // tlDraw, which finds the same state.
    EXPECT_EQ(tiller::toolkit.gInitialized, 0);
    EXPECT_EQ(tiller::toolkit.tfProgram, 0u);

    OutputCapture later;
    tlDraw();
    EXPECT_EQ(tfCompileShaders("v", "f"), 0u);
    initVAO();
    fontToTexture();
    const unsigned char pixel[4] = {255, 255, 255, 255};
    tfLoadExternalFont(pixel, 1, 1, 1, 1, 0);
    later.stop();
    EXPECT_EQ(later.err(), "") << "said once";
    EXPECT_EQ(tiller::toolkit.gInitialized, 0);
    EXPECT_EQ(tiller::toolkit.font.texture, 0u);
    // The radio was given the address of the local mode, so the widgets are reset before it goes
    // out of scope.
    tiller::resetWidgets();
}
