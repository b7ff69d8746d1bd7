// Camera and projection matrices against hand-computed values.
#include "matrix_expect.h"

#include <functional>
#include <string>
#include <vector>

using namespace vecmath_test;

TEST(VecmathCamera, BuildersGiveTheExpectedRows) {
    struct Case {
        std::string name;
        mat4 actual;
        std::vector<float> rows;
    };
    // Rows are listed as stored. In the general view the forward vector is (3, 4, 0) / 5 = (0.6,
    // 0.8, 0); its cross product with up gives the first row (0.8, -0.6, 0), whose last entry is
    // -(0.8 * 1 - 0.6 * 2) = 0.4. The third row starts with the negated forward vector.
    const Case cases[] = {
        {"lookAt down -z",
         lookAt(0, 0, 5, 0, 0, 0, 0, 1, 0),
         {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, -5, 0, 0, 0, 1}},
        {"lookAt general",
         lookAt(1, 2, 3, 4, 6, 3, 0, 0, 1),
         {0.8f, -0.6f, 0, 0.4f, 0, 0, 1, -3, -0.6f, -0.8f, 0, 2.2f, 0, 0, 0, 1}},
        {"frustum",
         frustum(-1, 2, -3, 4, 5, 6),
         {10.f / 3, 0, 1.f / 3, 0, 0, 10.f / 7, 1.f / 7, 0, 0, 0, -11, -60, 0, 0, -1, 0}},
        {"perspective",
         perspective(90, 2, 1, 10),
         {0.5f, 0, 0, 0, 0, 1, 0, 0, 0, 0, -11.f / 9, -20.f / 9, 0, 0, -1, 0}},
        {"ortho",
         ortho(-1, 3, -2, 6, 1, 5),
         {0.5f, 0, 0, -0.5f, 0, 0.25f, 0, -0.5f, 0, 0, -0.5f, -1.5f, 0, 0, 0, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (int k = 0; k < 16; k++)
            EXPECT_NEAR(c.actual.m[k], c.rows[k], 1e-6f) << "element " << k;
    }
}

TEST(VecmathCamera, LookAtFormsAgree) {
    vec3 eye(1, 2, 3), center(4, 6, 3), up(0, 0, 1);
    expectSameBits(lookAt(eye, center, up), lookAtv(eye, center, up));
    expectSameBits(lookAt(1, 2, 3, 4, 6, 3, 0, 0, 1), lookAtv(eye, center, up));
    // The eye maps to the origin and the centre onto the -z axis.
    mat4 camera = lookAtv(eye, center, up);
    expectNear(MultVec3(camera, eye), vec3(0, 0, 0));
    // The centre is sqrt(9 + 16) = 5 from the eye, hence z = -5.
    expectNear(MultVec3(camera, center), vec3(0, 0, -5), 1e-5f);
}

TEST(VecmathCamera, PerspectiveIsASymmetricFrustum) {
    const float fovy = 60, aspect = 1.5f, near = 0.5f, far = 40;
    // Half the field of view in radians is fovy * pi / 360, so 60 degrees become 30 and top is
    // about 0.289.
    float top = near * std::tan(fovy * 3.14159265f / 360);
    expectNear(perspective(fovy, aspect, near, far),
               frustum(-top * aspect, top * aspect, -top, top, near, far), 1e-5f);
}

// The focal length goes through tan and the reciprocal in double precision and is rounded once.
TEST(VecmathCamera, PerspectiveFocalLengthIsRoundedOnceFromDouble) {
    float f = perspective(60, 1, 1, 10).m[5];
    EXPECT_TRUE(sameBits(f, static_cast<float>(1.0 / std::tan(60.0 * 3.141592653589793 / 360.0))));
    // The same formula in float gives other bits, which proves that the check above can tell the
    // two apart.
    EXPECT_FALSE(sameBits(f, 1.0f / std::tan(60.0f * 3.14159265f / 360.0f)));
}

TEST(VecmathCamera, ProjectionsMapNearAndFarToTheDepthRange) {
    // All three share near 5 and far 6, so the same two points serve. For the frustum the near
    // point gets z = 55 - 60 = -5 and w = 5, which gives -1.
    const std::function<mat4()> projections[] = {
        [] { return frustum(-1, 2, -3, 4, 5, 6); },
        [] { return perspective(75, 1.25f, 5, 6); },
        [] { return ortho(-1, 3, -2, 6, 5, 6); },
    };
    for (const auto &build : projections) {
        mat4 p = build();
        vec4 nearPoint = MultVec4(p, vec4{0, 0, -5, 1});
        vec4 farPoint = MultVec4(p, vec4{0, 0, -6, 1});
        EXPECT_NEAR(nearPoint.z / nearPoint.w, -1, 1e-5f);
        EXPECT_NEAR(farPoint.z / farPoint.w, 1, 1e-5f);
    }
}

TEST(VecmathCamera, DegenerateInputGivesNonFiniteEntries) {
    // Left equals right, so the width to divide by is zero.
    mat4 flat = frustum(1, 1, -1, 1, 1, 10);
    EXPECT_TRUE(std::isinf(flat.m[0]) || std::isnan(flat.m[0]));
    mat4 thin = ortho(-1, 1, -1, 1, 2, 2);
    EXPECT_TRUE(std::isinf(thin.m[10]));
    EXPECT_TRUE(std::isinf(perspective(90, 0, 1, 10).m[0]));
    // The eye is the centre, so the view direction has no length and cannot be normalised.
    mat4 blind = lookAt(1, 1, 1, 1, 1, 1, 0, 1, 0);
    EXPECT_TRUE(std::isnan(blind.m[0]));
    // Looking along up makes their cross product zero, with the same result.
    mat4 alongUp = lookAt(0, 0, 0, 0, 5, 0, 0, 1, 0);
    EXPECT_TRUE(std::isnan(alongUp.m[0]));
}
