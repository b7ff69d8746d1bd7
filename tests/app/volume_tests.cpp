// The occluder's shadow volume: extension of points from the light, the emitted quads and the
// outward orientation of every side face on both sides of the occluder's plane.
#include "scene_fixture.h"

#include <GL/glcorearb.h>

#include <utility>
#include <vector>

using namespace umbrix::test;

namespace {

// Copies `count` tightly packed vec3 values back from a GL buffer, which must hold at least that
// many. A count of zero or less gives an empty vector without a GL call. The array buffer binding
// is left at 0, not restored.
std::vector<vec3> readVec3s(unsigned int buffer, int count) {
    std::vector<vec3> values(count > 0 ? count : 0);
    if (count <= 0) return values;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glGetBufferSubData(GL_ARRAY_BUFFER, 0, count * sizeof(vec3), values.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return values;
}

void expectVec3(vec3 expected, vec3 actual, const char *what) {
    EXPECT_FLOAT_EQ(expected.x, actual.x) << what;
    EXPECT_FLOAT_EQ(expected.y, actual.y) << what;
    EXPECT_FLOAT_EQ(expected.z, actual.z) << what;
}

// Uses the same light and factor as the volumes under test, so its results can be compared with
// their far vertices.
vec3 extended(vec3 p) {
    vec3 e;
    mextend(&e, lightpos, p, 10);
    return e;
}

class VolumeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SceneEnvironment::ready()) << "no window, scene program or GL context";
        resetScene();
    }
    // The tests move the occluder of the one scene that the whole program shares, so it is put
    // back afterwards as well as before.
    void TearDown() override { resetScene(); }
};

} // namespace

TEST(Mextend, ExtendsAlongTheRayFromTheLight) {
    vec3 result(0, 0, 0);
    mextend(&result, vec3(50, 50, -340), vec3(30, 30, -350), 10);
    // The result is light + factor * (point - light): x is 50 + 10 * (30 - 50) = -150 and z is
    // -340 + 10 * (-350 + 340) = -440.
    expectVec3(vec3(-150, -150, -440), result, "factor 10");
    mextend(&result, vec3(50, 50, -340), vec3(30, 30, -350), 1);
    expectVec3(vec3(30, 30, -350), result, "factor 1 gives the point itself");
    mextend(&result, vec3(1, 2, 3), vec3(4, 6, 8), 0);
    expectVec3(vec3(1, 2, 3), result, "factor 0 gives the light");
}

TEST_F(VolumeTest, InitialVolumeHasOneGreyQuadPerEdgeInTheGivenOrder) {
    // Three edges, two triangles to a quad and three vertices to a triangle make 18. The count
    // must hold before the fixed indices below are used.
    ASSERT_EQ(shadow.count, 18);
    EXPECT_EQ(shadow.indexed, 0);
    const std::vector<vec3> positions = readVec3s(shadow.positionBuffer, 18);
    // These literal values do not depend on mextend or shadVerts, which the loop below uses to
    // work out what it expects; an error shared by both sides there would still show here.
    expectVec3(vec3(30, 30, -350), positions[0], "vertex 0");
    expectVec3(vec3(-150, -150, -440), positions[1], "vertex 1");
    expectVec3(vec3(150, -250, -340), positions[2], "vertex 2");
    // Quad i runs v[i], E(v[i]), E(v[j]), v[j], split into (a, b, c) and (a, c, d).
    for (int i = 0; i < 3; ++i) {
        const vec3 a = shadVerts[i], b = extended(shadVerts[i]);
        // The remainder closes the ring: edge 2 runs from vertex 2 back to vertex 0.
        const vec3 c = extended(shadVerts[(i + 1) % 3]), d = shadVerts[(i + 1) % 3];
        const vec3 expected[6] = {a, b, c, a, c, d};
        for (int k = 0; k < 6; ++k) expectVec3(expected[k], positions[6 * i + k], "quad vertex");
    }
    for (const vec3 &color : readVec3s(shadow.colorBuffer, 18))
        expectVec3(vec3(0.2f, 0.2f, 0.2f), color, "volume colour");
}

TEST_F(VolumeTest, NoVerticesGiveAnEmptyModel) {
    ShadObj zero = {shadVerts, shadNormal, 0};
    ShadObj negative = {shadVerts, shadNormal, -3};
    ShadObj noArray = {nullptr, shadNormal, 3};
    for (ShadObj *record : {&zero, &negative, &noArray, static_cast<ShadObj *>(nullptr)}) {
        polykModel model = makeShadowVolume(record, lightpos, 10);
        EXPECT_EQ(model.count, 0);
        // Disposing of an empty model has to work too, so callers need no special case for it.
        polykDisposeModel(model);
    }
}

// Every side face must point out of the volume, whichever side of the occluder's plane the light
// is on; the occluder's centroid lies inside every side plane of the volume.
TEST_F(VolumeTest, SideFacesPointOutwardOnBothSidesOfTheOccludersPlane) {
    struct Case {
        const char *name;
        unsigned char key;
        int presses;
        bool clockwise; // occluder given in the opposite vertex order
    };
    // The cases with 54 and 56 presses lie just on either side of the occluder's plane, where a
    // wrong choice of side shows first.
    const Case cases[] = {
        {"start", 'a', 1, false},
        {"54 up: light still in front", 29, 54, false},
        {"56 up: light behind", 29, 56, false},
        {"80 up: far behind", 29, 80, false},
        {"40 down", 31, 40, false},
        {"30 left", 28, 30, false},
        {"start, clockwise occluder", 'a', 1, true},
    };
    for (const Case &c : cases) {
        // Key presses add up, so each case has to start from the initial position.
        resetScene();
        pressKey(c.key, c.presses);
        // A copy, so that swapping two vertices for the clockwise case leaves the scene's own
        // occluder alone.
        vec3 verts[3] = {shadVerts[0], shadVerts[1], shadVerts[2]};
        if (c.clockwise) std::swap(verts[1], verts[2]);
        ShadObj occluder = {verts, shadNormal, 3};
        polykModel volume = makeShadowVolume(&occluder, lightpos, 10);
        ASSERT_EQ(volume.count, 18) << c.name;

        const vec3 centroid =
            ScalarMult(VectorAdd(VectorAdd(verts[0], verts[1]), verts[2]), 1.0f / 3);
        const std::vector<vec3> p = readVec3s(volume.positionBuffer, 18);
        for (int t = 0; t < 6; ++t) {
            const vec3 a = p[3 * t], b = p[3 * t + 1], cc = p[3 * t + 2];
            // The cross product points to the side from which a, b, c run counter-clockwise. For
            // an outward face the centroid lies behind it, so the dot product is negative. The
            // strict comparison also rejects a triangle without area, whose product is 0.
            const vec3 front = cross(VectorSub(b, a), VectorSub(cc, a));
            EXPECT_LT(dot(front, VectorSub(centroid, a)), 0)
                << c.name << ": triangle " << t << " faces into the volume";
        }
        polykDisposeModel(volume);
    }
}

TEST_F(VolumeTest, LightBehindTheOccluderReversesEachQuad) {
    // The same 56 presses as in the "light behind" case above. Swapping the ends of the edge
    // reverses the winding, which keeps the faces outward once the light has changed sides.
    pressKey(29, 56);
    ASSERT_EQ(shadow.count, 18);
    const std::vector<vec3> positions = readVec3s(shadow.positionBuffer, 18);
    // Quad i now runs v[j], E(v[j]), E(v[i]), v[i].
    const vec3 a = shadVerts[1], b = extended(shadVerts[1]);
    const vec3 c = extended(shadVerts[0]), d = shadVerts[0];
    const vec3 expected[6] = {a, b, c, a, c, d};
    for (int k = 0; k < 6; ++k) expectVec3(expected[k], positions[k], "first reversed quad");
}
