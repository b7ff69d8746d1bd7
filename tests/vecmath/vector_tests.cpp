// Vector types, constructors, conversions and vector operations.
#include "matrix_expect.h"

#include <cmath>
#include <cfloat>
#include <cstddef>
#include <random>

using namespace vecmath_test;

TEST(VecmathTypes, FieldsArePackedFloatsInOrder) {
    vec3 points[2] = {vec3(1, 2, 3), vec3(4, 5, 6)};
    // Walking six floats from the first x works only if vec3 has no padding: floats[3] must be
    // points[1].x, which is 4.
    const float *floats = &points[0].x;
    for (int k = 0; k < 6; k++) EXPECT_EQ(floats[k], static_cast<float>(k + 1));
    EXPECT_EQ(offsetof(vec4, w), 3 * sizeof(float));
    EXPECT_EQ(sizeof(mat4[2]), 32 * sizeof(float));
}

TEST(VecmathTypes, ConstructorsAndConversions) {
    // With w = 2, a conversion that divided would give (1, 2, 3), so the checks tell the two
    // apart.
    vec4 v4 = SetVec4(2, 4, 6, 2);
    vec3 fromVec4 = v4; // implicit, drops w without dividing
    EXPECT_EQ(fromVec4.x, 2);
    EXPECT_EQ(fromVec4.y, 4);
    EXPECT_EQ(fromVec4.z, 6);
    expectSameBits(vec4tovec3(v4), fromVec4);

    vec4 homogeneous = vec3tovec4(vec3(7, 8, 9));
    expectSameBits(homogeneous, vec4{7, 8, 9, 1});

    vec2 v2 = SetVec2(1.5f, -2);
    EXPECT_EQ(v2.x, 1.5f);
    EXPECT_EQ(v2.y, -2);
    expectSameBits(SetVector(1, 2, 3), SetVec3(1, 2, 3));
    expectSameBits(SetVector(1, 2, 3), vec3{1, 2, 3});
}

TEST(VecmathTypes, SetMatricesStoreArgumentsInStorageOrder) {
    mat4 a = SetMat4(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    for (int k = 0; k < 16; k++) EXPECT_EQ(a.m[k], static_cast<float>(k + 1));
    mat3 b = SetMat3(1, 2, 3, 4, 5, 6, 7, 8, 9);
    for (int k = 0; k < 9; k++) EXPECT_EQ(b.m[k], static_cast<float>(k + 1));
}

TEST(VecmathTypes, Mat3AndMat4ConvertThroughTheUpperLeftBlock) {
    mat3 a = SetMat3(1, 2, 3, 4, 5, 6, 7, 8, 9);
    mat4 widened = mat3tomat4(a);
    // The fourth row and column come from the identity, so the second row of a starts at index 4
    // instead of 3.
    expectNear(widened, {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0, 0, 0, 0, 1}, 0);
    expectSameBits(mat4(a), widened);
    expectSameBits(mat4tomat3(widened), a);
    // The translation sits in the fourth column, which the narrowing drops, leaving the identity.
    expectNear(mat4tomat3(T(4, 5, 6)), {1, 0, 0, 0, 1, 0, 0, 0, 1}, 0);
}

TEST(VecmathVectors, ArithmeticAndProducts) {
    vec3 a(1, 2, 3), b(4, -5, 6);
    expectSameBits(VectorAdd(a, b), vec3(5, -3, 9));
    expectSameBits(VectorSub(a, b), vec3(-3, 7, -3));
    expectSameBits(ScalarMult(a, -2), vec3(-2, -4, -6));
    EXPECT_EQ(dot(a, b), 12);
    EXPECT_EQ(dot(vec4{1, 2, 3, 4}, vec4{5, 6, 7, 8}), 70);
    expectSameBits(cross(vec3(1, 0, 0), vec3(0, 1, 0)), vec3(0, 0, 1));
    expectSameBits(cross(b, b), vec3(0, 0, 0));
    // x is 2*6 - 3*(-5) = 27, y is 3*4 - 1*6 = 6, z is 1*(-5) - 2*4 = -13. Small integers like
    // these are exact in float, so rounding plays no part.
    expectSameBits(cross(a, b), vec3(27, 6, -13));
    EXPECT_EQ(Norm(vec3(2, 3, 6)), 7);
}

// Sums run left to right; normalize divides three times; CalcNormalVector multiplies by one
// reciprocal. These cases come out differently under any other order.
TEST(VecmathVectors, FollowTheWrittenOperationOrder) {
    // Floats near 1e8 are 8 apart, so 1 + 1e8 rounds back to 1e8 and the sum ends at 0. Adding
    // from the right, or in double precision, would give 1.
    EXPECT_EQ(dot(vec3(1, 1e8f, -1e8f), vec3(1, 1, 1)), 0.0f);
    EXPECT_EQ(dot(vec4{1, 1e8f, -1e8f, 0}, vec4{1, 1, 1, 1}), 0.0f);

    float length = std::sqrt(50.0f);
    vec3 unit = normalize(vec3(1, 0, 7));
    EXPECT_TRUE(sameBits(unit.z, 7.0f / length));
    EXPECT_FALSE(sameBits(unit.z, 7.0f * (1.0f / length)));

    // The edges (0, -1, 0) and (-7, 0, 1) have the cross product (-1, 0, -7), whose length is
    // again the square root of 50. The EXPECT_FALSE lines prove that this input really separates
    // the two ways of rounding.
    vec3 normal = CalcNormalVector(vec3(0, 0, 0), vec3(0, -1, 0), vec3(-7, 0, 1));
    EXPECT_TRUE(sameBits(normal.z, -7.0f * (1.0f / length)));
    EXPECT_FALSE(sameBits(normal.z, -7.0f / length));
}

TEST(VecmathVectors, NormalizeAndTriangleNormals) {
    expectNear(normalize(vec3(3, 4, 0)), vec3(0.6f, 0.8f, 0));
    // A zero vector has no direction and yields 0/0, so a caller that may hold one must check the
    // result or the input.
    vec3 zero = normalize(vec3(0, 0, 0));
    EXPECT_TRUE(std::isnan(zero.x) && std::isnan(zero.y) && std::isnan(zero.z));

    // Corners running counterclockwise as seen from +z give a normal towards +z; swapping the last
    // two flips it.
    expectNear(CalcNormalVector(vec3(0, 0, 0), vec3(1, 0, 0), vec3(0, 1, 0)), vec3(0, 0, 1), 0);
    expectNear(CalcNormalVector(vec3(0, 0, 0), vec3(0, 1, 0), vec3(1, 0, 0)), vec3(0, 0, -1), 0);
    vec3 collinear = CalcNormalVector(vec3(0, 0, 0), vec3(1, 1, 1), vec3(2, 2, 2));
    EXPECT_TRUE(std::isnan(collinear.x) && std::isnan(collinear.y) && std::isnan(collinear.z));
}

// Squares that would under- or overflow: scaled first, every one still gives its unit vector.
TEST(VecmathVectors, NormalizeOfTinyAndHugeVectorsGivesTheUnitVector) {
    const float r = 1 / std::sqrt(2.0f), t = 1 / std::sqrt(3.0f);
    struct Case {
        vec3 v, unit;
    };
    // Squaring 2.47e-32 underflows to zero and squaring 1e30 overflows. For (3e38, 3e38, 3e38)
    // even the true length, about 5.2e38, is beyond FLT_MAX although each component fits.
    const Case cases[] = {
        {vec3(0, 0, 2.47e-32f), vec3(0, 0, 1)},
        {vec3(-1e-30f, 1e-30f, 0), vec3(-r, r, 0)},
        {vec3(1e-45f, 0, 0), vec3(1, 0, 0)}, // the smallest subnormal
        {vec3(3e-39f, 4e-39f, 0), vec3(0.6f, 0.8f, 0)},
        {vec3(0, -1e30f, 0), vec3(0, -1, 0)},
        {vec3(1e25f, 0, 1e25f), vec3(r, 0, r)},
        {vec3(3e38f, 3e38f, 3e38f), vec3(t, t, t)},
        {vec3(FLT_MAX, 0, 0), vec3(1, 0, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.v.x << " " << c.v.y << " " << c.v.z);
        expectNear(normalize(c.v), c.unit, 2e-7f);
    }
}

TEST(VecmathVectors, NormalizeOfAVectorWithAnInfiniteOrNaNComponentIsNaNInEveryComponent) {
    // Plain division isn't enough here: (INFINITY, 1, 1) over an infinite length would give NaN,
    // 0, 0, which could pass for a partly usable vector.
    const vec3 cases[] = {vec3(INFINITY, 1, 1),   vec3(INFINITY, 0, 0), vec3(1, -INFINITY, 1e-30f),
                          vec3(INFINITY, NAN, 0), vec3(1, NAN, 1),      vec3(NAN, NAN, NAN)};
    for (const vec3 &v : cases) {
        SCOPED_TRACE(::testing::Message() << v.x << " " << v.y << " " << v.z);
        const vec3 unit = normalize(v);
        EXPECT_TRUE(std::isnan(unit.x) && std::isnan(unit.y) && std::isnan(unit.z));
    }
}

// Wherever the squares stay in range the result is the plain division, to the last bit.
TEST(VecmathVectors, NormalizeOfOrdinaryVectorsIsThePlainDivision) {
    // The fixed seed repeats the same sequence, so a failing vector can be reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> mantissa(-1, 1);
    std::uniform_int_distribution<int> exponent(-50, 50);
    for (int i = 0; i < 100000; ++i) {
        const int e = exponent(random);
        // The integer division shifts z by -2 to 2 powers of two against x and y. Components stay
        // below 2^52, so the sum of squares stays far from overflow.
        const vec3 v(std::ldexp(mantissa(random), e), std::ldexp(mantissa(random), e),
                     std::ldexp(mantissa(random), e + exponent(random) / 20));
        const float length = Norm(v);
        const vec3 plain(v.x / length, v.y / length, v.z / length);
        const vec3 unit = normalize(v);
        // ASSERT stops at the first mismatch instead of reporting up to 100000 of them.
        ASSERT_TRUE(sameBits(unit.x, plain.x) && sameBits(unit.y, plain.y) &&
                    sameBits(unit.z, plain.z))
            << v.x << " " << v.y << " " << v.z;
    }
}

TEST(VecmathVectors, SplitVector) {
    struct Case {
        vec3 v, n, parallel, perpendicular;
    };
    // n need not have unit length: for n = (0, 0, 2) an unscaled projection would give z = 12, not
    // 3. A zero n puts the whole of v into the perpendicular part, and an n pointing away from v
    // gives the same split as its opposite.
    const Case cases[] = {
        {vec3(1, 2, 3), vec3(0, 0, 2), vec3(0, 0, 3), vec3(1, 2, 0)},
        {vec3(1, 2, 3), vec3(0, 0, 0), vec3(0, 0, 0), vec3(1, 2, 3)},
        {vec3(2, 2, 5), vec3(-1, 0, 0), vec3(2, 0, 0), vec3(0, 2, 5)},
    };
    for (const Case &c : cases) {
        // The -9 filler makes an output that was never written fail, which matters most for the
        // zero n.
        vec3 parallel(-9, -9, -9), perpendicular(-9, -9, -9);
        SplitVector(c.v, c.n, &parallel, &perpendicular);
        expectNear(parallel, c.parallel, 0);
        expectNear(perpendicular, c.perpendicular, 0);
    }

    // A NaN length is not zero: it takes the dividing path.
    vec3 parallel, perpendicular;
    SplitVector(vec3(1, 2, 3), vec3(NAN, 0, 0), &parallel, &perpendicular);
    EXPECT_TRUE(std::isnan(parallel.x) && std::isnan(perpendicular.x));

    // Missing outputs are skipped rather than written through.
    vec3 only;
    // The perpendicular part must come out right even when nobody asked for the parallel one, so
    // it can't be read back through the parallel pointer.
    SplitVector(vec3(1, 2, 3), vec3(0, 0, 2), nullptr, &only);
    expectSameBits(only, vec3(1, 2, 0));
    SplitVector(vec3(1, 2, 3), vec3(0, 0, 2), &only, nullptr);
    expectSameBits(only, vec3(0, 0, 3));
}
