// Transposition, inversion, the normal matrix and orthonormalisation.
#include "matrix_expect.h"

#include <cmath>
#include <random>

using namespace vecmath_test;

namespace {

// A random matrix made well-conditioned by a dominant diagonal.
mat4 wellConditioned(unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> element(-1, 1);
    mat4 a;
    for (int k = 0; k < 16; k++) a.m[k] = element(random);
    for (int i = 0; i < 4; i++) a.m[5 * i] += (i % 2 ? -4.0f : 4.0f);
    return a;
}

int countIf(const mat4 &a, bool (*test)(float)) {
    int n = 0;
    for (float e : a.m) n += test(e) ? 1 : 0;
    return n;
}

} // namespace

TEST(VecmathInversion, TransposeSwapsStorageRowsAndColumns) {
    mat4 a = SetMat4(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    expectNear(transpose(a), {1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 4, 8, 12, 16}, 0);
    expectSameBits(transpose(transpose(a)), a);
    mat3 b = SetMat3(1, 2, 3, 4, 5, 6, 7, 8, 9);
    expectNear(TransposeMat3(b), {1, 4, 7, 2, 5, 8, 3, 6, 9}, 0);
    expectSameBits(transpose(b), TransposeMat3(b));
}

TEST(VecmathInversion, InvertMat4RoundTrips) {
    for (unsigned seed = 1; seed <= 5; seed++) {
        SCOPED_TRACE(seed);
        mat4 a = wellConditioned(seed);
        expectNear(Mult(InvertMat4(a), a), IdentityMatrix(), 1e-6f);
        expectNear(Mult(a, inverse(a)), IdentityMatrix(), 1e-6f);
    }
    expectNear(InvertMat4(T(1, 2, 3)), T(-1, -2, -3), 0);
    mat4 rotation = Mult(Rx(0.4f), Mult(Ry(-1.2f), Rz(2.0f)));
    expectNear(InvertMat4(rotation), transpose(rotation), 1e-6f);
    expectSameBits(inverse(rotation), InvertMat4(rotation));

    // Every element is multiplied by one reciprocal of the determinant, not divided by it.
    float scaled = InvertMat4(S(5, 3, 1)).m[0];
    EXPECT_TRUE(sameBits(scaled, 3.0f * (1.0f / 15.0f)));
    EXPECT_FALSE(sameBits(scaled, 0.2f));
}

TEST(VecmathInversion, InvertMat4OfSingularMatricesIsNonFinite) {
    mat4 zero{};
    expectAllNaN(InvertMat4(zero));

    mat4 proportional = SetMat4(1, 2, 3, 4, 2, 4, 6, 8, 0, 1, 5, 2, 3, 0, 1, 7);
    mat4 r = InvertMat4(proportional);
    EXPECT_EQ(countIf(r, [](float e) { return std::isfinite(e); }), 0);
    EXPECT_GT(countIf(r, [](float e) { return std::isinf(e); }), 0);
    EXPECT_GT(countIf(r, [](float e) { return std::isnan(e); }), 0);
}

TEST(VecmathInversion, InvertMat3) {
    mat3 a = SetMat3(2, -1, 0, 1, 3, 1, 0, 2, 4);
    mat3 product = MultMat3(InvertMat3(a), a);
    expectNear(product, {1, 0, 0, 0, 1, 0, 0, 0, 1}, 1e-6f);
    expectSameBits(inverse(a), InvertMat3(a));
    expectAllNaN(InvertMat3(SetMat3(1, 1, 1, 1, 1, 1, 1, 1, 1)));
    // A tiny but non-zero determinant is not treated as singular.
    mat3 tiny = InvertMat3(SetMat3(1e-13f, 0, 0, 0, 1e-13f, 0, 0, 0, 1e-13f));
    EXPECT_TRUE(std::isfinite(tiny.m[0]));
    EXPECT_GT(tiny.m[0], 1e12f);
}

TEST(VecmathInversion, InverseTransposeIsTheNormalMatrix) {
    expectNear(InverseTranspose(S(2, 4, 8)), {0.5f, 0, 0, 0, 0.25f, 0, 0, 0, 0.125f}, 0);
    expectNear(InverseTranspose(Mult(T(5, 6, 7), Rz(0.3f))), mat4tomat3(Rz(0.3f)), 1e-6f);
    expectAllNaN(InverseTranspose(S(1, 0, 1)));
    // The transpose is taken of the inverse: a shear shows the difference.
    mat4 shear = SetMat4(1, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1);
    expectNear(InverseTranspose(shear), {1, 0, 0, -2, 1, 0, 0, 0, 1}, 0);
}

TEST(VecmathInversion, OrthoNormalizeMatrixKeepsTheFirstColumnsDirection) {
    const mat4 a0 = SetMat4(1, 0.2f, 0, 7, 0.1f, 2, 0, 8, 0, 0, 3, 9, 0.5f, 0.5f, 0.5f, 2);
    mat4 a = a0;
    OrthoNormalizeMatrix(&a);
    const float s = 1 / std::sqrt(1.01f);
    expectNear(a, {s, -0.1f * s, 0, 0, 0.1f * s, s, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}, 1e-6f);

    // Any input becomes a right-handed rotation: R^T R = I and det = +1.
    mat4 b = wellConditioned(9);
    OrthoNormalizeMatrix(&b);
    expectNear(Mult(transpose(b), b), IdentityMatrix(), 1e-6f);
    vec3 c0(b.m[0], b.m[4], b.m[8]), c1(b.m[1], b.m[5], b.m[9]), c2(b.m[2], b.m[6], b.m[10]);
    EXPECT_NEAR(dot(cross(c0, c1), c2), 1, 1e-6f);

    // z comes from the raw first two columns, x is normalised after it, and y = cross(z, x) is
    // kept as it comes; each of these matrices shows a different bit under another order.
    const mat4 raw[] = {a0,
                        SetMat4(0.3f, 1.7f, 0, 7, -2.1f, 0.4f, 5, 8, 1.3f, 0.9f, 3, 9, 0, 0, 0, 1)};
    for (mat4 m : raw) {
        vec3 x(m.m[0], m.m[4], m.m[8]), y(m.m[1], m.m[5], m.m[9]);
        vec3 z = normalize(cross(x, y));
        x = normalize(x);
        y = cross(z, x);
        OrthoNormalizeMatrix(&m);
        expectSameBits(m,
                       SetMat4(x.x, y.x, z.x, 0, x.y, y.y, z.y, 0, x.z, y.z, z.z, 0, 0, 0, 0, 1));
    }

    mat4 parallel = SetMat4(1, 2, 0, 0, 1, 2, 0, 0, 1, 2, 0, 0, 0, 0, 0, 1);
    OrthoNormalizeMatrix(&parallel);
    EXPECT_TRUE(std::isnan(parallel.m[2]) && std::isnan(parallel.m[1]));
    OrthoNormalizeMatrix(nullptr);
}
