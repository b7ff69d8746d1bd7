// Primitive shapes: vertex counts from their loop limits, radii and normals, face order and the
// winding each shape gives.
#include "polyk.h"
#include "stream_reader.h"
#include "umbrix_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using polyk_test::streamPositions;
using polyk_test::streamVertex;
using umbrix::test::OutputCapture;

namespace {

// Emits primitive shapes into the shared vertex stream and checks what comes back out of it: how
// many vertices, where they lie, which normals and texture coordinates they carry and which way
// the triangles wind. A test opens a stream with polykBegin, calls a shape, reads the entries
// through the stream reader and disposes of the stream. Counts and windings are driven by tables
// of cases, where each case holds the shape call as a function to run once the stream is open.
// Winding is not stored in the stream, so it is worked out from positions and a point known to lie
// inside the shape.
struct CountCase {
    const char *name;
    std::function<void()> shape;
    int vertices;
};

class ShapeCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(ShapeCount, EmitsTheVerticesItsLoopsGive) {
    polykBegin(POLYK_TRIANGLES);
    OutputCapture quiet; // growth notices are tested elsewhere
    GetParam().shape();
    quiet.stop();
    EXPECT_EQ(polykGetNumVertices(), GetParam().vertices);
    polykDisposeData();
}

// The products show the structure: Sphere20x20 is 20 x 20 x 6 = 2400, a cylinder has 40 side
// triangles and 20 per cap, and the dodecahedron is 12 faces of three triangles. Cone20 is 20 x 6
// + 19 x 3 = 177, but Cone60 is 61 x 6 + 60 x 3 = 546, one step more than its argument. A zero or
// negative count must emit nothing.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeCount,
    ::testing::Values(
        CountCase{"Sphere20x20", [] { polykSphere(20, 20, 3); }, 2400},
        CountCase{"Ellipsoid8x6", [] { polykEllipsoid(8, 6, vec3(1, 2, 3)); }, 6 * 8 * 6},
        CountCase{"Cone60", [] { polykCone(60, 60, 20); }, 546},
        CountCase{"Cone20", [] { polykCone(20, 60, 20); }, 20 * 6 + 19 * 3},
        CountCase{"Cylinder20", [] { polykCylinder(20, 2, 1); }, 3 * 40 + 3 * 20 + 3 * 20},
        CountCase{"CylinderAlt20", [] { polykCylinderAlt(20, 2, 1, 2); }, 240},
        CountCase{"Doughnut8x10", [] { polykDoughnut(1, 3, 8, 10); }, 10 * 3 * 16},
        CountCase{"Cube", [] { polykCube(2); }, 36},
        CountCase{"Tetrahedron", [] { polykTetrahedron(1); }, 12},
        CountCase{"Octahedron", [] { polykOctahedron(1); }, 24},
        CountCase{"Icosahedron", [] { polykIcosahedron(1); }, 60},
        CountCase{"Dodecahedron", [] { polykDodecahedron(1); }, 108},
        CountCase{"SphereWithoutSlices", [] { polykSphere(0, 20, 1); }, 0},
        CountCase{"SphereWithNegativeStacks", [] { polykSphere(20, -3, 1); }, 0},
        CountCase{"ConeWithoutSlices", [] { polykCone(0, 1, 1); }, 0},
        CountCase{"CylinderWithNegativeSlices", [] { polykCylinder(-1, 1, 1); }, 0},
        CountCase{"CylinderAltWithoutSlices", [] { polykCylinderAlt(0, 1, 1, 1); }, 0},
        CountCase{"DoughnutWithoutSides", [] { polykDoughnut(1, 3, 0, 10); }, 0}),
    [](const ::testing::TestParamInfo<CountCase> &info) { return std::string(info.param.name); });

TEST(Sphere, GrowsTheFreshStreamTwice) {
    polykBegin(POLYK_TRIANGLES);
    OutputCapture cap;
    polykSphere(20, 20, 1);
    cap.stop();
    // A new stream holds 1000 vertices. The sphere's 2400 pass 1000 and then 2000, so it doubles
    // twice and ends with room for 4000.
    EXPECT_EQ(cap.out(), "realloc to 2000 vertices\nrealloc to 4000 vertices\n");
    polykDisposeData();
}

TEST(Sphere, VerticesLieAtTheRadiusWithNormalsAlongTheirDirection) {
    polykBegin(POLYK_TRIANGLES);
    OutputCapture quiet;
    polykSphere(12, 9, 2.5f);
    quiet.stop();
    for (int k = 0; k < polykGetNumVertices(); ++k) {
        const polyk_test::Vertex v = streamVertex(k);
        const vec3 p(v.position[0], v.position[1], v.position[2]);
        const vec3 n(v.normal[0], v.normal[1], v.normal[2]);
        ASSERT_NEAR(Norm(p), 2.5f, 1e-5f) << "vertex " << k;
        ASSERT_NEAR(Norm(n), 1, 1e-5f) << "vertex " << k;
        // A unit normal times the radius has to land on the vertex itself. This fixes the sign
        // too: an inward normal would miss by twice the radius.
        const vec3 d = VectorSub(ScalarMult(n, 2.5f), p);
        ASSERT_NEAR(Norm(d), 0, 1e-5f) << "vertex " << k;
    }
    polykDisposeData();
}

TEST(Ellipsoid, NormalsAreTheUnitSphereDirections) {
    polykBegin(POLYK_TRIANGLES);
    const vec3 radii(1, 2, 3);
    polykEllipsoid(10, 8, radii);
    for (int k = 0; k < polykGetNumVertices(); ++k) {
        const polyk_test::Vertex v = streamVertex(k);
        for (int c = 0; c < 3; ++c) {
            const float r = c == 0 ? radii.x : (c == 1 ? radii.y : radii.z);
            // Each position component is the normal's times that axis' radius, so the normal is
            // the direction on the unit sphere before stretching. For normal (0.6, 0.8, 0) the
            // position is (0.6, 1.6, 0), although the surface perpendicular there points
            // elsewhere.
            ASSERT_NEAR(v.normal[c] * r, v.position[c], 1e-5f) << "vertex " << k;
        }
    }
    polykDisposeData();
}

TEST(Cube, FacesComeInOrderFiveToZeroWithCornersAtHalfTheSize) {
    polykBegin(POLYK_TRIANGLES);
    polykCube(2);
    // Rows are in emission order. Each face has six vertices, so k / 6 picks the row: vertex 13
    // belongs to row 2.
    const float faceNormals[6][3] = {{0, 0, -1}, {0, 0, 1}, {0, -1, 0},
                                     {1, 0, 0},  {0, 1, 0}, {-1, 0, 0}};
    ASSERT_EQ(polykGetNumVertices(), 36);
    for (int k = 0; k < 36; ++k) {
        const polyk_test::Vertex v = streamVertex(k);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(std::fabs(v.position[c]), 1) << "vertex " << k;
            EXPECT_EQ(v.normal[c], faceNormals[k / 6][c]) << "vertex " << k;
        }
        // Every corner lies on its face's plane.
        const float *n = faceNormals[k / 6];
        EXPECT_EQ(v.position[0] * n[0] + v.position[1] * n[1] + v.position[2] * n[2], 1);
    }
    polykDisposeData();
}

TEST(Octahedron, FirstTriangleIsTheLastTableEntryWithAnInwardNormal) {
    polykBegin(POLYK_TRIANGLES);
    polykOctahedron(1);
    // The corners lie on the negative axes while the expected normal has three positive
    // components, so it points from the face back towards the origin.
    const float expected[3][3] = {{-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    const float third = 1 / std::sqrt(3.0f);
    for (int k = 0; k < 3; ++k) {
        const polyk_test::Vertex v = streamVertex(k);
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(v.position[c], expected[k][c]);
            EXPECT_NEAR(v.normal[c], third, 1e-6f);
        }
    }
    polykDisposeData();
}

TEST(Dodecahedron, SecondCallEmitsTheSameVertices) {
    polykBegin(POLYK_TRIANGLES);
    polykDodecahedron(2);
    polykDodecahedron(2);
    ASSERT_EQ(polykGetNumVertices(), 216);
    for (int k = 0; k < 108; ++k) {
        const polyk_test::Vertex a = streamVertex(k), b = streamVertex(k + 108);
        // Vertex is eleven floats without padding, so comparing bytes compares values, and it also
        // tells 0 from -0. Any change the first call left in shared data would show up in the
        // second half.
        ASSERT_EQ(std::memcmp(&a, &b, sizeof a), 0) << "vertex " << k;
    }
    polykDisposeData();
}

TEST(Solids, ZeroScaleCollapsesToTheOrigin) {
    polykBegin(POLYK_TRIANGLES);
    // With scale 0 the corners coincide. The icosahedron fills entries 0 to 59 and its normals
    // come out as NaN; the dodecahedron follows from entry 60.
    polykIcosahedron(0);
    polykDodecahedron(0);
    for (int k = 0; k < polykGetNumVertices(); ++k) {
        const polyk_test::Vertex v = streamVertex(k);
        for (int c = 0; c < 3; ++c) ASSERT_EQ(v.position[c], 0);
        // Table-derived normals stay finite only for the dodecahedron.
        ASSERT_EQ(std::isnan(v.normal[0]), k < 60) << "vertex " << k;
    }
    polykDisposeData();
}

TEST(Doughnut, WithoutRingsLeavesTheStreamInStripMode) {
    polykBegin(POLYK_TRIANGLES);
    polykDoughnut(1, 3, 8, 0);
    EXPECT_EQ(polykGetNumVertices(), 0);
    // The stream began in triangle mode, where four vertices would leave four entries. Getting six
    // shows that the strip mode set by the shape is still active, so a caller has to choose its
    // mode again.
    for (int i = 0; i < 4; ++i) polykVertex(static_cast<float>(i), 0, 0);
    EXPECT_EQ(polykGetNumVertices(), 6); // a strip of four: two triangles
    polykDisposeData();
}

TEST(CylinderAlt, SideCarriesHeightAndAngleAsTextureAndTheCapsKeepTheLastOne) {
    polykBegin(POLYK_TRIANGLES);
    // The arguments are 4 slices, height 2, top radius 0.5 and bottom radius 1. The side gives 4 x
    // 2 triangles, 24 entries, and each cap 4 triangles, 12 entries.
    polykCylinderAlt(4, 2, 0.5f, 1);
    ASSERT_EQ(polykGetNumVertices(), 24 + 2 * 12);
    // The first strip triangle: bottom and top at angle 0, bottom at a quarter turn.
    const float expected[3][5] = {{1, 0, 0, 2, 0}, {0.5f, 2, 0, 0, 0}, {0, 0, 1, 2, 0.5f}};
    for (int k = 0; k < 3; ++k) {
        const polyk_test::Vertex v = streamVertex(k);
        EXPECT_NEAR(v.position[0], expected[k][0], 1e-6f) << "entry " << k;
        EXPECT_EQ(v.position[1], expected[k][1]) << "entry " << k;
        EXPECT_NEAR(v.position[2], expected[k][2], 1e-6f) << "entry " << k;
        // The first coordinate is the distance below the top, 2 at the bottom and 0 at the top.
        // The second counts half turns, so a quarter turn is 0.5 and the full circle ends at 2.
        EXPECT_EQ(v.texCoord[0], expected[k][3]) << "entry " << k;
        EXPECT_FLOAT_EQ(v.texCoord[1], expected[k][4]) << "entry " << k;
        EXPECT_EQ(v.normal[1], 0) << "entry " << k; // horizontal although the radii differ
    }
    // Entry 23 closes the side at the top after a full turn, which leaves (0, 2) as the current
    // texture coordinate for both caps.
    const polyk_test::Vertex lastSide = streamVertex(23);
    EXPECT_EQ(lastSide.texCoord[0], 0);
    EXPECT_NEAR(lastSide.texCoord[1], 2, 1e-6f);
    for (int k = 24; k < polykGetNumVertices(); ++k) {
        const polyk_test::Vertex v = streamVertex(k);
        EXPECT_EQ(v.texCoord[0], lastSide.texCoord[0]) << "cap entry " << k;
        EXPECT_EQ(v.texCoord[1], lastSide.texCoord[1]) << "cap entry " << k;
        EXPECT_EQ(std::fabs(v.normal[1]), 1) << "cap entry " << k;
        // Bottom cap on the bottom radius, top cap on the top radius.
        const float r = std::hypot(v.position[0], v.position[2]);
        // Cap centres have radius 0 and are skipped. Entries 24 to 35 are the bottom cap and those
        // from 36 on the top one.
        if (r > 0) {
            EXPECT_NEAR(r, k < 36 ? 1 : 0.5f, 1e-6f) << "cap entry " << k;
        }
    }
    polykDisposeData();
}

TEST(Doughnut, NormalsPointAwayFromTheTubeCentre) {
    polykBegin(POLYK_TRIANGLES);
    const float tube = 0.5f, ring = 3;
    polykDoughnut(tube, ring, 8, 10);
    for (int k = 0; k < polykGetNumVertices(); ++k) {
        const polyk_test::Vertex v = streamVertex(k);
        const vec3 p(v.position[0], v.position[1], v.position[2]);
        // Dropping z and rescaling to the ring radius gives the nearest point on the circle inside
        // the tube. For p = (3.5, 0, 0) that is (3, 0, 0), and the remaining (0.5, 0, 0) must
        // equal the normal times the tube radius.
        const vec3 centre = ScalarMult(normalize(vec3(p.x, p.y, 0)), ring);
        const vec3 n(v.normal[0], v.normal[1], v.normal[2]);
        ASSERT_NEAR(Norm(VectorSub(ScalarMult(n, tube), VectorSub(p, centre))), 0, 1e-5f)
            << "vertex " << k;
    }
    polykDisposeData();
}

// Winding of every triangle seen from outside: +1 counter-clockwise, -1 clockwise, 0 degenerate.
std::vector<int> windings(std::function<vec3(vec3)> insidePointFor) {
    const std::vector<vec3> p = streamPositions();
    std::vector<int> result;
    // Comparing t + 2 with the size avoids subtracting from an unsigned size, which would wrap
    // around on an empty stream.
    for (size_t t = 0; t + 2 < p.size(); t += 3) {
        const vec3 n = cross(VectorSub(p[t + 1], p[t]), VectorSub(p[t + 2], p[t]));
        const vec3 centroid = ScalarMult(VectorAdd(VectorAdd(p[t], p[t + 1]), p[t + 2]), 1.0f / 3);
        // The cross product follows the corner order by the right-hand rule, so its sign against
        // the outward direction gives the winding. Corners (1, 0, 0), (0, 1, 0), (0, 0, 1) give
        // (1, 1, 1), which points away from the origin: counter-clockwise, +1.
        const float side = dot(n, VectorSub(centroid, insidePointFor(centroid)));
        // The length of n is twice the triangle's area, so slivers with no reliable direction are
        // reported as 0 instead of a random sign.
        result.push_back(Norm(n) < 1e-6f ? 0 : (side > 0 ? 1 : -1));
    }
    return result;
}

struct WindingCase {
    const char *name;
    std::function<void()> shape;
    // Maps a triangle's centroid to an interior point to look from. A fixed point does for the
    // convex shapes, but the doughnut needs the tube centre nearest to each triangle, since its
    // own middle is a hole.
    std::function<vec3(vec3)> inside;
    int winding;
};

class ShapeWinding : public ::testing::TestWithParam<WindingCase> {};

TEST_P(ShapeWinding, EveryTriangleWindsAsDocumented) {
    polykBegin(POLYK_TRIANGLES);
    GetParam().shape();
    for (int w : windings(GetParam().inside)) {
        // Degenerate triangles have no winding and are passed over.
        if (w != 0) {
            ASSERT_EQ(w, GetParam().winding);
        }
    }
    polykDisposeData();
}

vec3 origin(vec3) {
    return vec3(0, 0, 0);
}

// The two windings are part of what the shapes promise: with back-face culling on, the last four
// would need the opposite front face from the others. The cylinders stand on y = 0 with height 2,
// so (0, 1, 0) is their middle.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeWinding,
    ::testing::Values(WindingCase{"Cube", [] { polykCube(2); }, origin, 1},
                      WindingCase{"Cylinder", [] { polykCylinder(16, 2, 1); },
                                  [](vec3) { return vec3(0, 1, 0); }, 1},
                      WindingCase{"CylinderAlt", [] { polykCylinderAlt(16, 2, 0.5f, 1); },
                                  [](vec3) { return vec3(0, 1, 0); }, 1},
                      WindingCase{
                          "Doughnut", [] { polykDoughnut(1, 3, 8, 10); },
                          [](vec3 c) { return ScalarMult(normalize(vec3(c.x, c.y, 0)), 3); }, 1},
                      WindingCase{"Dodecahedron", [] { polykDodecahedron(1); }, origin, 1},
                      WindingCase{"Sphere", [] { polykSphere(12, 10, 1); }, origin, -1},
                      WindingCase{"Tetrahedron", [] { polykTetrahedron(1); }, origin, -1},
                      WindingCase{"Octahedron", [] { polykOctahedron(1); }, origin, -1},
                      WindingCase{"Icosahedron", [] { polykIcosahedron(1); }, origin, -1}),
    [](const ::testing::TestParamInfo<WindingCase> &info) { return std::string(info.param.name); });

TEST(Cone, SideAndLoopBaseWindClockwiseAndTheBaseFanCounterClockwise) {
    polykBegin(POLYK_TRIANGLES);
    polykCone(20, 3, 1);
    const std::vector<int> w = windings([](vec3) { return vec3(0, 1, 0); });
    // 59 triangles match the 177 vertices of Cone20. The assertion is fatal because the loops
    // below index w up to fixed positions.
    ASSERT_EQ(w.size(), 20u * 2 + 19);
    for (size_t t = 0; t < 40; ++t) EXPECT_EQ(w[t], -1) << "triangle " << t;
    for (size_t t = 40; t < w.size(); ++t) EXPECT_EQ(w[t], 1) << "triangle " << t;
    // The fan covers 19 of the 20 wedges: its last point stops short of 2 pi.
    polykDisposeData();
}

} // namespace
