// The vertex stream: primitive assembly per mode, attributes per corner, the matrix applied at
// emission, growth and its messages, and streams whose buffers could not be obtained.
#include "polyk.h"
#include "stream_reader.h"
#include "stream_state.h"
#include "umbrix_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

using polyk_test::streamVertex;
using umbrix::test::OutputCapture;

namespace {

// Gives corner i at (i, 0, 0) with attributes that name it, so every stream entry tells which
// corner it came from and whether that corner's own attributes survived a replay.
void giveCorner(int i) {
    // Corner 3, for example, gets normal z 4, colour (3, 3.5, 3.25) and texture (3, 103). The
    // attributes have to be set before polykVertex, which takes the values current at that moment.
    const float f = static_cast<float>(i);
    polykNormal(0, 0, f + 1);
    polykColor(f, f + 0.5f, f + 0.25f);
    polykTexCoord(f, 100 + f);
    polykVertex(f, 0, 0);
}

// Recovers each corner's number from its x position and checks the attributes against it. This
// works only while the current matrix leaves x and the normals unchanged, so tests that transform
// read the arrays directly.
std::vector<int> cornersInStream() {
    std::vector<int> corners;
    for (int k = 0; k < polykGetNumVertices(); ++k) {
        const polyk_test::Vertex v = streamVertex(k);
        const float f = v.position[0];
        EXPECT_EQ(v.normal[2], f + 1) << "entry " << k;
        EXPECT_EQ(v.color[0], f) << "entry " << k;
        EXPECT_EQ(v.color[1], f + 0.5f) << "entry " << k;
        EXPECT_EQ(v.texCoord[0], f) << "entry " << k;
        EXPECT_EQ(v.texCoord[1], 100 + f) << "entry " << k;
        corners.push_back(static_cast<int>(f));
    }
    return corners;
}

struct ModeCase {
    const char *name;
    int mode;
    // How many corners to give, numbered from 0. The expected list holds those numbers in stream
    // order.
    int corners;
    std::vector<int> expected;
};

class ModeOrder : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeOrder, EmitsCornersInTriangleOrderWithTheirOwnAttributes) {
    const ModeCase &c = GetParam();
    polykBegin(c.mode);
    for (int i = 0; i < c.corners; ++i) giveCorner(i);
    EXPECT_EQ(cornersInStream(), c.expected);
    polykDisposeData();
}

// A quad splits along its 0-2 diagonal, a fan repeats corner 0, and a strip swaps the first two
// corners of every second triangle (2, 1, 3) to keep the winding. Triangle mode passes each corner
// on at once, so four corners leave four entries, while the three spare corners of the incomplete
// quad leave none. Modes outside the known ones emit nothing.
INSTANTIATE_TEST_SUITE_P(
    Modes, ModeOrder,
    ::testing::Values(
        ModeCase{"Triangles", POLYK_TRIANGLES, 4, {0, 1, 2, 3}},
        ModeCase{"Quad", POLYK_QUADS, 4, {0, 1, 2, 0, 2, 3}},
        ModeCase{"TwoQuads", POLYK_QUADS, 8, {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}},
        ModeCase{"IncompleteThirdQuad", POLYK_QUADS, 11, {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}},
        ModeCase{"FanOfOne", POLYK_TRIANGLE_FAN, 1, {}},
        ModeCase{"FanOfTwo", POLYK_TRIANGLE_FAN, 2, {}},
        ModeCase{"FanOfFive", POLYK_TRIANGLE_FAN, 5, {0, 1, 2, 0, 2, 3, 0, 3, 4}},
        ModeCase{"StripOfFive", POLYK_TRIANGLE_STRIP, 5, {0, 1, 2, 2, 1, 3, 2, 3, 4}},
        ModeCase{"UnknownModeFour", 4, 6, {}}, ModeCase{"UnknownModeMinusOne", -1, 6, {}}),
    [](const ::testing::TestParamInfo<ModeCase> &info) { return std::string(info.param.name); });

TEST(Stream, LongStripKeepsAlternatingPastTheHundredthVertex) {
    polykBegin(POLYK_TRIANGLE_STRIP);
    const int n = 300;
    for (int i = 0; i < n; ++i) giveCorner(i);
    const std::vector<int> corners = cornersInStream();
    // 300 corners make 298 triangles, so 894 entries, which still fit the initial 1000.
    ASSERT_EQ(corners.size(), 3u * (n - 2));
    for (int k = 0; k < n - 2; ++k) {
        const std::vector<int> triangle(corners.begin() + 3 * k, corners.begin() + 3 * k + 3);
        // Odd triangles have their first two corners exchanged: triangle 1 is 2, 1, 3 and triangle
        // 2 is 2, 3, 4.
        const std::vector<int> expected =
            k % 2 == 0 ? std::vector<int>{k, k + 1, k + 2} : std::vector<int>{k + 1, k, k + 2};
        ASSERT_EQ(triangle, expected) << "triangle " << k;
    }
    polykDisposeData();
}

TEST(Stream, ModeChangeDropsPendingCornersAndStartsAFreshPrimitive) {
    polykBegin(POLYK_QUADS);
    giveCorner(7);
    giveCorner(8);
    // Setting the mode already in use must also discard the two waiting corners. Otherwise the
    // first quad would be made of 7, 8, 0 and 1.
    polykMode(POLYK_QUADS);
    for (int i = 0; i < 4; ++i) giveCorner(i);
    EXPECT_EQ(cornersInStream(), (std::vector<int>{0, 1, 2, 0, 2, 3}));

    polykBegin(POLYK_TRIANGLE_STRIP);
    for (int i = 0; i < 3; ++i) giveCorner(i);
    polykMode(POLYK_TRIANGLE_STRIP); // same mode: a new strip
    // If the old strip went on, corner 5 would at once form a triangle with corners 1 and 2. Three
    // fresh corners giving exactly one triangle show that it did not.
    for (int i = 5; i < 8; ++i) giveCorner(i);
    EXPECT_EQ(cornersInStream(), (std::vector<int>{0, 1, 2, 5, 6, 7}));
    polykDisposeData();
}

TEST(Stream, AttributesCarryOverIntoTheNextStream) {
    // Set before polykBegin on purpose: starting a stream resets the matrix stack but not the
    // current colour.
    polykColor(0.25f, 0.5f, 0.75f);
    polykBegin(POLYK_TRIANGLES);
    polykVertex(0, 0, 0);
    const polyk_test::Vertex v = streamVertex(0);
    EXPECT_EQ(v.color[0], 0.25f);
    EXPECT_EQ(v.color[1], 0.5f);
    EXPECT_EQ(v.color[2], 0.75f);
    polykDisposeData();
}

struct TransformCase {
    const char *name;
    void (*apply)();
    // Where the point (1, 0, 0) ends up along x after the transforms.
    float expectedX;
};

class TransformAtEmission : public ::testing::TestWithParam<TransformCase> {};

TEST_P(TransformAtEmission, TransformGivenLastActsFirst) {
    polykBegin(POLYK_TRIANGLES);
    GetParam().apply();
    polykVertex(1, 0, 0);
    EXPECT_FLOAT_EQ(polykGetVertexArray()[0], GetParam().expectedX);
    EXPECT_NEAR(polykGetVertexArray()[1], 0, 1e-6f);
    polykDisposeData();
}

// Operations multiply on the right, so the last one reaches the point first. Translate then scale
// gives 1 x 2 + 1 = 3, and scale then translate gives (1 + 1) x 2 = 4. Half a turn about z gives
// -1, with a rounding remainder in y that the test tolerates.
INSTANTIATE_TEST_SUITE_P(
    Matrix, TransformAtEmission,
    ::testing::Values(TransformCase{"TranslateThenScale",
                                    [] {
                                        polykTranslate(1, 0, 0);
                                        polykScale(2, 2, 2);
                                    },
                                    3},
                      TransformCase{"ScaleThenTranslate",
                                    [] {
                                        polykScale(2, 2, 2);
                                        polykTranslate(1, 0, 0);
                                    },
                                    4},
                      TransformCase{"Rotate", [] { polykRotate(3.14159265f, 0, 0, 1); }, -1}),
    [](const ::testing::TestParamInfo<TransformCase> &info) {
        return std::string(info.param.name);
    });

TEST(Stream, NormalsGetTheInverseTransposeWithoutNormalising) {
    polykBegin(POLYK_TRIANGLES);
    polykScale(2, 4, 8);
    polykNormal(1, 1, 1);
    polykVertex(0, 0, 0);
    const float *n = polykGetNormalsArray();
    // The inverse transpose of scale (2, 4, 8) is (1/2, 1/4, 1/8). The results are those factors
    // themselves, so the normal is not brought back to unit length.
    EXPECT_FLOAT_EQ(n[0], 0.5f);
    EXPECT_FLOAT_EQ(n[1], 0.25f);
    EXPECT_FLOAT_EQ(n[2], 0.125f);
    polykDisposeData();
}

TEST(Stream, QuadCornersUseTheMatrixCurrentWhenTheLastCornerArrives) {
    polykBegin(POLYK_QUADS);
    for (int i = 0; i < 3; ++i) giveCorner(i);
    // The first three corners are still waiting, untransformed, when the matrix changes. They are
    // emitted together with the fourth, so all six entries get y = 10, and a matrix change in the
    // middle of a quad affects the whole quad.
    polykTranslate(0, 10, 0);
    giveCorner(3);
    ASSERT_EQ(polykGetNumVertices(), 6);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(polykGetVertexArray()[3 * k + 1], 10) << "entry " << k;
    polykDisposeData();
}

TEST(Stream, GrowsByDoublingAtTheThousandAndFirstVertexKeepingEarlierOnes) {
    polykBegin(POLYK_TRIANGLES);
    OutputCapture first;
    // Exactly the initial capacity, so no growth message may appear yet.
    for (int i = 0; i < 1000; ++i) polykVertex(static_cast<float>(i), 0, 0);
    first.stop();
    EXPECT_EQ(first.out(), "");

    OutputCapture growth;
    polykVertex(1000, 0, 0);
    growth.stop();
    EXPECT_EQ(growth.out(), "realloc to 2000 vertices\n");

    OutputCapture second;
    // These 1000 vertices bring the total to 2001, one more than the doubled capacity holds.
    for (int i = 1001; i < 2001; ++i) polykVertex(static_cast<float>(i), 0, 0);
    second.stop();
    EXPECT_EQ(second.out(), "realloc to 4000 vertices\n");

    ASSERT_EQ(polykGetNumVertices(), 2001);
    // x was set to the vertex number, and whole numbers this small are exact in float, so equality
    // shows that both growths kept the order and the values.
    for (int i = 0; i < 2001; ++i) ASSERT_EQ(polykGetVertexArray()[3 * i], i);
    polykDisposeData();
}

TEST(Stream, DisposedOrBuiltStreamIgnoresVertices) {
    polykBegin(POLYK_TRIANGLES);
    polykVertex(1, 2, 3);
    polykDisposeData();
    EXPECT_EQ(polykGetVertexArray(), nullptr);
    // Without a stream the vertex has to be dropped: it must neither write through the null array
    // nor open a new stream.
    polykVertex(1, 2, 3);
    EXPECT_EQ(polykGetNumVertices(), 0);
    EXPECT_EQ(polykGetVertexArray(), nullptr);
}

// Allocation failures, injected through the builder's allocation hook.
int gFailMask = 0; // bit i: fail the i-th stream buffer (positions, normals, colours, texcoords)
// Counts requests of stream-buffer size since the last reset, so a test has to set it to 0 before
// polykBegin.
int gStreamAllocations = 0;
void *failingStreamBuffers(void *pointer, std::size_t bytes) {
    // These are the initial sizes for 1000 vertices with 4-byte floats: three components take
    // 12000 bytes and two take 8000. Requests of other sizes are neither counted nor failed, so
    // they cannot shift the bit positions.
    if (bytes == 12000 || bytes == 8000) {
        // The counter advances whether or not the request fails. Mask 0b0100 lets requests 0 and 1
        // through and fails request 2, the colours.
        if ((gFailMask >> gStreamAllocations++) & 1) return nullptr;
    }
    return std::realloc(pointer, bytes);
}

struct BeginFailureCase {
    int failMask;
    const char *messages;
};

class BeginFailure : public ::testing::TestWithParam<BeginFailureCase> {};

TEST_P(BeginFailure, NamesEachMissingBufferAndIgnoresVertices) {
    gFailMask = GetParam().failMask;
    gStreamAllocations = 0;
    polyk_detail::setReallocFunction(failingStreamBuffers);
    OutputCapture cap;
    polykBegin(POLYK_QUADS);
    for (int i = 0; i < 8; ++i) giveCorner(i);
    cap.stop();
    // The hook is global, so it is taken out before the checks and before the second polykBegin,
    // which must get real memory.
    polyk_detail::setReallocFunction(nullptr);
    EXPECT_EQ(cap.out(), GetParam().messages);
    EXPECT_EQ(polykGetNumVertices(), 0);
    // One missing buffer disables the whole stream: even with mask 0b1000, where the positions
    // were obtained, the position array reads as null.
    EXPECT_EQ(polykGetVertexArray(), nullptr);
    EXPECT_EQ(polykGetTexCoordArray(), nullptr);

    polykBegin(POLYK_TRIANGLES); // the next stream works again
    polykVertex(1, 0, 0);
    EXPECT_EQ(polykGetNumVertices(), 1);
    polykDisposeData();
}

// Each bit is tried alone and then all together. The last case shows that the first failure does
// not stop the remaining buffers from being requested and reported.
INSTANTIATE_TEST_SUITE_P(Buffers, BeginFailure,
                         ::testing::Values(BeginFailureCase{0b0001, "gVertices failed!\n"},
                                           BeginFailureCase{0b0010, "gNormals failed!\n"},
                                           BeginFailureCase{0b0100, "gColors failed!\n"},
                                           BeginFailureCase{0b1000, "gTexCoord failed!\n"},
                                           BeginFailureCase{0b1111, "gVertices failed!\n"
                                                                    "gNormals failed!\n"
                                                                    "gColors failed!\n"
                                                                    "gTexCoord failed!\n"}));

// 2000 x 2 floats is the texture coordinate buffer at the first growth. The three-component
// buffers ask for a different size and still succeed, so a single failed buffer is enough to be
// fatal.
void *failingGrowth(void *pointer, std::size_t bytes) {
    return bytes == 2000 * 2 * sizeof(float) ? nullptr : std::realloc(pointer, bytes);
}

TEST(StreamDeathTest, FailedGrowthIsFatal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The hook can go in before polykBegin because the initial sizes do not match it. Vertex 1001
    // triggers the growth, and reaching exit code 0 would mean that the failure was survived.
    EXPECT_EXIT(
        {
            std::fflush(stdout);
            dup2(2, 1); // the message goes to standard output; let the matcher see it
            polyk_detail::setReallocFunction(failingGrowth);
            polykBegin(POLYK_TRIANGLES);
            for (int i = 0; i < 1001; ++i) polykVertex(0, 0, 0);
            std::exit(0);
        },
        ::testing::ExitedWithCode(1), "fatal error, could not realloc!");
}

TEST(StreamDeathTest, CallsBeforeTheFirstBeginAreSafe) {
    // This style runs the test binary again for the child instead of continuing from a plain fork,
    // so nothing that earlier tests left in the builder is inherited. The checks run inside the
    // child, and exit code 2 reports that one of them failed. Entries 3, 7 and 11 hold the
    // translation, and after two pulls the bottom matrix has to be without it: the first removes
    // the pushed entry and the second finds nothing to remove.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A fresh process, so no stream or matrix stack exists yet.
    EXPECT_EXIT(
        {
            polykVertex(1, 2, 3);
            polykPushMatrix();
            polykTranslate(1, 2, 3);
            const mat4 m = polykCurrentMatrix();
            polykPullMatrix();
            polykPullMatrix();
            const mat4 bottom = polykCurrentMatrix();
            const bool ok = polykGetNumVertices() == 0 && polykGetVertexArray() == nullptr &&
                            m.m[3] == 1 && m.m[7] == 2 && m.m[11] == 3 && bottom.m[3] == 0 &&
                            bottom.m[0] == 1;
            std::exit(ok ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
