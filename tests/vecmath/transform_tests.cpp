// Transform matrices and the matrix products.
#include "matrix_expect.h"

#include <cmath>

using namespace vecmath_test;

namespace {

// As a float this is not exactly pi / 2, so its cosine is tiny but not zero and results need a
// tolerance.
const float kHalfPi = 1.57079632679f;

// Rotation by angle about axis from Rodrigues' formula, in double precision:
// R = cos(a) I + sin(a) [k]x + (1 - cos(a)) k k^T.
mat4 rodrigues(vec3 axis, double angle) {
    // The components are widened before multiplying, so the reference keeps double precision. The
    // axis need not have unit length, but it must not be zero, as k would then be 0 / 0.
    double len =
        std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    double k[3] = {axis.x / len, axis.y / len, axis.z / len};
    double c = std::cos(angle), s = std::sin(angle);
    // This is the matrix that turns v into the cross product of k and v; for k = (0, 0, 1) the
    // entry in row 0, column 1 is -1, which puts -sin(a) there.
    double kx[3][3] = {{0, -k[2], k[1]}, {k[2], 0, -k[0]}, {-k[1], k[0], 0}};
    mat4 r = IdentityMatrix();
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            r.m[4 * i + j] = float((i == j ? c : 0.0) + s * kx[i][j] + (1 - c) * k[i] * k[j]);
    return r;
}

} // namespace

TEST(VecmathTransforms, IdentityTranslationAndScaling) {
    expectNear(IdentityMatrix(), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 0);
    expectNear(T(1, 2, 3), {1, 0, 0, 1, 0, 1, 0, 2, 0, 0, 1, 3, 0, 0, 0, 1}, 0);
    expectNear(S(2, 3, 4), {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0, 1}, 0);
    expectSameBits(S(5), S(5, 5, 5));
    expectSameBits(S(vec3(1, 2, 3)), S(1, 2, 3));
    // The sum covers all 16 elements, so the corner becomes 1 + 1 = 2.
    expectSameBits(MatrixAdd(T(1, 2, 3), S(2)),
                   SetMat4(3, 0, 0, 1, 0, 3, 0, 2, 0, 0, 3, 3, 0, 0, 0, 2));
}

TEST(VecmathTransforms, AxisRotationsTurnCounterClockwise) {
    expectNear(MultVec3(Rx(kHalfPi), vec3(0, 1, 0)), vec3(0, 0, 1));
    expectNear(MultVec3(Ry(kHalfPi), vec3(0, 0, 1)), vec3(1, 0, 0));
    expectNear(MultVec3(Rz(kHalfPi), vec3(1, 0, 0)), vec3(0, 1, 0));

    // The off-diagonal pair is sin and its exact negation.
    float a = 0.3f, cs = std::cos(a), sn = std::sin(a);
    expectSameBits(Rx(a), SetMat4(1, 0, 0, 0, 0, cs, -sn, 0, 0, sn, cs, 0, 0, 0, 0, 1));
    expectSameBits(Ry(a), SetMat4(cs, 0, sn, 0, 0, 1, 0, 0, -sn, 0, cs, 0, 0, 0, 0, 1));
    expectSameBits(Rz(a), SetMat4(cs, -sn, 0, 0, sn, cs, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1));
}

TEST(VecmathTransforms, ProductsApplyTheRightOperandFirst) {
    expectSameBits(MultVec3(T(1, 2, 3), vec3(0, 0, 0)), vec3(1, 2, 3));
    // Here x goes 1 * 2 + 1 = 3; with the factors swapped it goes (1 + 1) * 2 = 4.
    expectSameBits(MultVec3(Mult(T(1, 0, 0), S(2)), vec3(1, 0, 0)), vec3(3, 0, 0));
    expectSameBits(MultVec3(Mult(S(2), T(1, 0, 0)), vec3(1, 0, 0)), vec3(4, 0, 0));

    mat4 a = SetMat4(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    mat4 b = SetMat4(2, 0, 1, 0, 0, 1, 0, 3, 1, 0, 0, 0, 0, 2, 0, 1);
    expectNear(Mult(a, b), {5, 10, 1, 10, 17, 22, 5, 26, 29, 34, 9, 42, 41, 46, 13, 58}, 0);
    mat4 inPlace = a;
    // Assigning to an operand must not disturb the elements still to be read.
    inPlace = Mult(inPlace, b);
    expectSameBits(inPlace, Mult(a, b));

    mat3 c = SetMat3(1, 2, 3, 4, 5, 6, 7, 8, 9);
    mat3 d = SetMat3(0, 1, 0, 1, 0, 0, 0, 0, 2);
    expectNear(MultMat3(c, d), {2, 1, 6, 5, 4, 12, 8, 7, 18}, 0);
    expectSameBits(MultMat3Vec3(c, vec3(1, 0, -1)), vec3(-2, -2, -2));
    expectSameBits(MultVec4(a, vec4{1, 0, 0, 1}), vec4{5, 13, 21, 29});
}

TEST(VecmathTransforms, MultVec3IgnoresTheBottomRow) {
    mat4 projection = frustum(-1, 1, -1, 1, 1, 10);
    vec3 p(0.5f, 0.25f, -2);
    vec4 clip = MultVec4(projection, vec4{p.x, p.y, p.z, 1});
    vec3 direct = MultVec3(projection, p);
    EXPECT_EQ(direct.x, clip.x);
    EXPECT_EQ(direct.y, clip.y);
    EXPECT_EQ(direct.z, clip.z);
    // w is 2, the negated z, so the equal x, y and z show that MultVec3 does not divide by it.
    EXPECT_NE(clip.w, 1.0f);
}

// Each component is summed left to right, the translation added last.
TEST(VecmathTransforms, ProductsFollowTheWrittenOperationOrder) {
    // Floats near 1e8 are 8 apart, so 1 + 1e8 is 1e8 and a left-to-right sum ends at 0. Cancelling
    // the two large terms first would leave 1.
    mat4 a = SetMat4(1, 1e8f, -1e8f, 0, 1, 1e8f, 0, -1e8f, 0, 0, 1, 0, 0, 0, 0, 1);
    mat4 ones = SetMat4(1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0);
    EXPECT_EQ(Mult(a, ones).m[0], 0.0f);
    EXPECT_EQ(Mult(a, ones).m[4], 0.0f);
    EXPECT_EQ(MultVec3(a, vec3(1, 1, 1)).x, 0.0f);
    // Here the large negative term is the translation; combining it with 1e8 before the 1 is added
    // would leave 1.
    EXPECT_EQ(MultVec3(a, vec3(1, 1, 0)).y, 0.0f);
    EXPECT_EQ(MultVec4(a, vec4{1, 1, 0, 1}).y, 0.0f);
    EXPECT_EQ(MultMat3Vec3(SetMat3(1, 1e8f, -1e8f, 0, 1, 0, 0, 0, 1), vec3(1, 1, 1)).x, 0.0f);
}

TEST(VecmathTransforms, CrossMatrix) {
    mat4 c = CrossMatrix(vec3(1, 2, 3));
    // The corner is 0, not 1, so the last row and column are entirely zero.
    expectNear(c, {0, -3, 2, 0, 3, 0, -1, 0, -2, 1, 0, 0, 0, 0, 0, 0}, 0);
    vec3 u(-4, 5, 0.5f);
    expectSameBits(MultMat3Vec3(mat4tomat3(c), u), cross(vec3(1, 2, 3), u));
}

TEST(VecmathTransforms, ArbRotateAlongTheZAxisUsesRz) {
    const float a = 0.9f;
    expectSameBits(ArbRotate(vec3(0, 0, 5), a), Rz(a));
    expectSameBits(ArbRotate(vec3(0, 0, -1), a), Rz(-a));
    // A zero z counts as not positive, so the null axis takes the negated angle.
    expectSameBits(ArbRotate(vec3(0, 0, 0), a), Rz(-a));
    // Components of 5e-8 count as zero, so the axis is still along z.
    expectSameBits(ArbRotate(vec3(5e-8f, -5e-8f, 1), a), Rz(a));
}

TEST(VecmathTransforms, ArbRotateMatchesRodrigues) {
    struct Case {
        vec3 axis;
        float angle;
    };
    // The axes are not all of unit length, and the angles include a negative one and 4.0, more
    // than half a turn.
    const Case cases[] = {
        {vec3(1, 2, 3), 0.7f},     {vec3(1, 0, 0), 1.1f},     {vec3(0, 2, 0), -0.4f},
        {vec3(-3, 0.5f, 2), 2.5f}, {vec3(1e-6f, 0, 1), 0.3f}, {vec3(0, -1, -1), 4.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "axis (" << c.axis.x << ", " << c.axis.y << ", "
                                        << c.axis.z << ") angle " << c.angle);
        expectNear(ArbRotate(c.axis, c.angle), rodrigues(c.axis, c.angle), 1e-6f);
    }
    expectNear(ArbRotate(vec3(1, 0, 0), 1.1f), Rx(1.1f), 1e-6f);
    expectNear(ArbRotate(vec3(0, 2, 0), -0.4f), Ry(-0.4f), 1e-6f);
}

// The rotation about x sits between the axis basis and its transpose, grouped as written.
TEST(VecmathTransforms, ArbRotateConjugatesRxByTheAxisBasis) {
    const vec3 axis(1, 2, 3);
    const float angle = 0.7f;
    // An orthonormal basis with the axis as x. For an axis along z the cross product would be
    // zero, so this construction needs an axis in another direction.
    vec3 x = normalize(axis), y = normalize(cross(vec3(0, 0, 1), x)), z = cross(x, y);
    mat4 basis = SetMat4(x.x, x.y, x.z, 0, y.x, y.y, y.z, 0, z.x, z.y, z.z, 0, 0, 0, 0, 1);
    // The basis takes the axis to x, the turn happens there, and the transpose takes it back.
    // Float products are not associative, so another grouping could change bits.
    expectSameBits(ArbRotate(axis, angle), Mult(Mult(transpose(basis), Rx(angle)), basis));
}
