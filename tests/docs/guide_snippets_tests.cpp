// The short listings of the guide's library pages: each region below is copied into a page by
// scripts/sync-guide, and each test checks that the code does what the page says of it.
#include <gtest/gtest.h>

#include "polyk.h"
#include "tiller.h"
#include "vecmath.h"

#include <cmath>

namespace {

void expectNear(vec3 a, vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

} // namespace

// docs/vecmath.md: cameras, projections and composed transforms.
TEST(GuideListings, CameraProjectionAndModelMatrices) {
    // guide:matrices
    mat4 projection = perspective(45, 4.0f / 3.0f, 0.5f, 20); // 45 degrees high, 4:3, near 0.5
    mat4 camera = lookAt(0, 0.5f, 4, 0, 0, 0, 0, 1, 0);       // at (0, 0.5, 4), looking at 0
    mat4 model = Mult(T(1, 0, 0), Ry(0.5f));                  // turn about y, then move along x
    vec3 p = MultVec3(Mult(camera, model), vec3(0, 0, 0));    // the model's origin, in eye space
    // guide:end

    // The model's origin is moved to (1, 0, 0); the turn does not move it.
    expectNear(p, MultVec3(camera, vec3(1, 0, 0)));
    // The camera looks down -z at the origin, which lies straight ahead at the eye's distance.
    expectNear(MultVec3(camera, vec3(0, 0, 0)), vec3(0, 0, -std::sqrt(16.25f)));
    // The projection maps the near plane to depth -1 and the far plane to +1.
    vec4 near = MultVec4(projection, SetVec4(0, 0, -0.5f, 1));
    vec4 far = MultVec4(projection, SetVec4(0, 0, -20, 1));
    EXPECT_NEAR(near.z / near.w, -1, 1e-5f);
    EXPECT_NEAR(far.z / far.w, 1, 1e-5f);
}

// docs/polyk.md: the matrix stack places shapes; the operation given last acts first.
TEST(GuideListings, MatrixStackPlacesShapes) {
    // guide:placing
    polykBegin(POLYK_TRIANGLES);
    polykColor(0.9f, 0.8f, 0.3f);
    polykPushMatrix();
    polykTranslate(2, 0, 0);
    polykScale(0.5f, 0.5f, 0.5f); // scaled first, then moved to x = 2
    polykSphere(12, 12, 1);
    polykPopMatrix();
    polykCube(1); // at the origin, unscaled
    // guide:end

    const int cubeVertices = 36;
    const int count = polykGetNumVertices();
    ASSERT_GT(count, cubeVertices);
    const float *positions = polykGetVertexArray();
    const float *colors = polykGetColorsArray();
    for (int i = 0; i < count; ++i) {
        const vec3 p(positions[3 * i], positions[3 * i + 1], positions[3 * i + 2]);
        if (i < count - cubeVertices) {
            EXPECT_NEAR(Norm(VectorSub(p, vec3(2, 0, 0))), 0.5f, 1e-5f) << "sphere vertex " << i;
        } else {
            EXPECT_NEAR(std::fabs(p.x), 0.5f, 1e-6f) << "cube vertex " << i;
        }
        // The colour set once carries to every vertex, the cube's included.
        EXPECT_EQ(colors[3 * i], 0.9f);
    }
    polykDisposeData();
}

// docs/tiller.md: automatic placement puts the slider one row below the label.
TEST(GuideListings, AutomaticPlacementOneRowDown) {
    float turn = 0.9f;
    // guide:placement
    tlCreateStaticString(10, 20, "Turn");
    tlCreateSlider(-1, -1, 160, &turn, -3.1f, 3.1f); // at (10, 40), 160 pixels wide
    // guide:end

    // The slider's knob runs over 152 pixels from x = 10; its row is y 24..40. A press in the
    // middle of that run and row sets the middle of the range.
    EXPECT_EQ(tlMouse(0, 10 + 76, 32), 1);
    EXPECT_NEAR(turn, 0.0f, 1e-5f);
    tlMouse(1, 10 + 76, 32);
    // The row below holds nothing.
    EXPECT_EQ(tlMouse(0, 10 + 76, 52), 0);
    EXPECT_NEAR(turn, 0.0f, 1e-5f);
}
