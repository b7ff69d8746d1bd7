// Bezier patches: evaluation and normals, the cells a step gives, the collapsed-edge corner and
// patches without any usable normal.
#include "polyk.h"
#include "stream_reader.h"
#include "umbrix_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using polyk_test::streamVertex;
using umbrix::test::OutputCapture;

namespace {

// A flat patch on the regular grid z = 0: control point (col, row, 0), so u runs along +x and v
// along +y and the surface is the plane point (3u, 3v, 0).
struct FlatPatch {
    vec3 points[16];
    int indices[16];
    // Evenly spaced control values make the cubic linear in its parameter: at u = 0.5 the weights
    // 1/8, 3/8, 3/8, 1/8 on 0, 1, 2, 3 give 1.5, which is 3u. The tests can therefore predict
    // positions without evaluating a Bezier themselves.
    FlatPatch() {
        for (int k = 0; k < 16; ++k) {
            points[k] = vec3(static_cast<float>(k % 4), static_cast<float>(k / 4), 0);
            indices[k] = k;
        }
    }
};

// A lid-like patch: its first row of control points collapses into one pole point.
struct CollapsedEdgePatch {
    vec3 points[16];
    int indices[16];
    // With all four points of row 0 at (0, 0, 2), the surface does not move with u at v = 0, so
    // the tangents there give no normal. Later rows widen with r: row 2, column 0 is (-3, 2, 0).
    CollapsedEdgePatch() {
        for (int k = 0; k < 16; ++k) {
            const int col = k % 4, row = k / 4;
            const float r = static_cast<float>(row);
            points[k] =
                row == 0 ? vec3(0, 0, 2) : vec3(r * static_cast<float>(col - 1.5), r, 2 - r);
            indices[k] = k;
        }
    }
};

TEST(Bezier, FlatPatchGivesGridPositionsAndUpwardNormals) {
    FlatPatch patch;
    for (float u : {0.0f, 0.25f, 0.5f, 1.0f}) {
        for (float v : {0.0f, 0.3f, 1.0f}) {
            vec3 position, normal;
            bez(patch.points, patch.indices, u, v, &position, &normal);
            EXPECT_NEAR(position.x, 3 * u, 1e-6f);
            EXPECT_NEAR(position.y, 3 * v, 1e-6f);
            // Exact, unlike x and y, because every control point has z = 0 and no rounding can
            // enter the sum.
            EXPECT_EQ(position.z, 0);
            EXPECT_NEAR(normal.x, 0, 1e-6f);
            EXPECT_NEAR(normal.y, 0, 1e-6f);
            EXPECT_NEAR(normal.z, 1, 1e-6f);
        }
    }
}

TEST(Bezier, CellsAreTwoTrianglesWithParametersAsTextureCoordinates) {
    FlatPatch patch;
    polykBegin(POLYK_TRIANGLES);
    polykBuildBezier(patch.points, patch.indices, 0.5f);
    // Step 0.5 cuts each side into two cells, so there are four cells of six vertices.
    ASSERT_EQ(polykGetNumVertices(), 4 * 6);
    // The first cell: c00 c10 c11 c00 c11 c01.
    const float corners[6][2] = {{0, 0}, {0.5f, 0}, {0.5f, 0.5f}, {0, 0}, {0.5f, 0.5f}, {0, 0.5f}};
    for (int k = 0; k < 6; ++k) {
        const polyk_test::Vertex v = streamVertex(k);
        // The parameters 0 and 0.5 are exact in binary, so the texture coordinates are compared
        // without a tolerance.
        EXPECT_EQ(v.texCoord[0], corners[k][0]);
        EXPECT_EQ(v.texCoord[1], corners[k][1]);
        EXPECT_NEAR(v.position[0], 3 * corners[k][0], 1e-6f);
        EXPECT_NEAR(v.position[1], 3 * corners[k][1], 1e-6f);
        EXPECT_NEAR(v.normal[2], 1, 1e-6f);
    }
    polykDisposeData();
}

struct StepCase {
    float step;
    int cellsPerSide;
};

class BezierStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(BezierStep, GivesTheCellsItsSinglePrecisionSumsReach) {
    FlatPatch patch;
    polykBegin(POLYK_TRIANGLES);
    // Holds back whatever the builder prints for the steps it refuses, and stops before the
    // expectation so that a test failure is still shown.
    OutputCapture quiet;
    polykBuildBezier(patch.points, patch.indices, GetParam().step);
    quiet.stop();
    const int n = GetParam().cellsPerSide;
    EXPECT_EQ(polykGetNumVertices(), 6 * n * n);
    polykDisposeData();
}

// The parameter is summed in single precision until it reaches 1. Ten times 0.1f lands just above
// 1 and gives 10 cells, but a hundred times 0.01f stays just below, so a 101st cell follows. Zero,
// negative, NaN and infinite steps give no cells.
INSTANTIATE_TEST_SUITE_P(Steps, BezierStep,
                         ::testing::Values(StepCase{0.25f, 4}, StepCase{0.1f, 10},
                                           StepCase{0.01f, 101}, StepCase{0.3f, 4},
                                           StepCase{2.0f, 1}, StepCase{0.0f, 0},
                                           StepCase{-0.25f, 0}, StepCase{NAN, 0},
                                           StepCase{INFINITY, 0}));

TEST(Bezier, StepThatDoesNotDivideOneExtrapolatesPastTheEdge) {
    FlatPatch patch;
    polykBegin(POLYK_TRIANGLES);
    polykBuildBezier(patch.points, patch.indices, 0.3f);
    float maxX = 0;
    for (int k = 0; k < polykGetNumVertices(); ++k)
        maxX = std::max(maxX, streamVertex(k).position[0]);
    // The cells start at 0, 0.3, 0.6 and 0.9, so the last one ends at 1.2 and x reaches 3.6,
    // beyond the patch edge at 3.
    EXPECT_NEAR(maxX, 3 * 1.2f, 1e-5f);
    polykDisposeData();
}

TEST(Bezier, CollapsedEdgeTakesItsNormalFromTheNudgedParameters) {
    CollapsedEdgePatch patch;
    vec3 position, normal;
    bez(patch.points, patch.indices, 0, 0, &position, &normal);
    // Only the normal comes from moved parameters; the position must still be the pole that was
    // asked for.
    EXPECT_EQ(position.x, 0);
    EXPECT_EQ(position.z, 2);

    // One nudge takes 0 to 0.09. The sum is done in double and then narrowed, so that the second
    // evaluation starts from the same float as the nudge inside bez.
    const float nudged = static_cast<float>((0.0 + 0.1) * 0.9);
    vec3 nudgedPosition, nudgedNormal;
    bez(patch.points, patch.indices, nudged, nudged, &nudgedPosition, &nudgedNormal);
    EXPECT_FLOAT_EQ(normal.x, nudgedNormal.x);
    EXPECT_FLOAT_EQ(normal.y, nudgedNormal.y);
    EXPECT_FLOAT_EQ(normal.z, nudgedNormal.z);
    EXPECT_NEAR(Norm(normal), 1, 1e-6f);
}

TEST(Bezier, PatchWithoutAnyUsableNormalStopsNudgingAndPointsUp) {
    vec3 points[16];
    int indices[16];
    // All control points coincide, so both tangents vanish at every parameter and no nudge can
    // help. A search without a bound would never return; the fixed normal (0, 0, 1) is expected
    // instead.
    for (int k = 0; k < 16; ++k) {
        points[k] = vec3(1, 2, 3);
        indices[k] = k;
    }
    vec3 position, normal;
    bez(points, indices, 0.5f, 0.5f, &position, &normal);
    EXPECT_NEAR(position.x, 1, 1e-6f);
    EXPECT_NEAR(position.y, 2, 1e-6f);
    EXPECT_NEAR(position.z, 3, 1e-6f);
    EXPECT_EQ(normal.x, 0);
    EXPECT_EQ(normal.y, 0);
    EXPECT_EQ(normal.z, 1);
}

TEST(Bezier, PatchIndicesSelectTheControlPoints) {
    // The flat patch stored backwards in a larger array, reached through its index list.
    FlatPatch patch;
    std::vector<vec3> shuffled(20, vec3(100, 100, 100));
    int indices[16];
    for (int k = 0; k < 16; ++k) {
        // Point 0 goes to slot 19 and point 15 to slot 4. Slots 0 to 3 keep (100, 100, 100), which
        // would spoil the result if bez read the array without the index list.
        shuffled[19 - k] = patch.points[k];
        indices[k] = 19 - k;
    }
    vec3 a, an, b, bn;
    bez(shuffled.data(), indices, 0.7f, 0.2f, &a, &an);
    bez(patch.points, patch.indices, 0.7f, 0.2f, &b, &bn);
    // The same control points in the same order go through the same arithmetic, so the results
    // must agree bit for bit.
    EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0);
    EXPECT_EQ(std::memcmp(&an, &bn, sizeof an), 0);
}

} // namespace
