// Comparison helpers for the vecmath tests: matrices given row by row, exact or within a
// tolerance, with the failing element named in the message.
#pragma once

#include "vecmath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace vecmath_test {

inline bool sameBits(float a, float b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

template <int N>
void expectNear(const float (&actual)[N], std::initializer_list<float> expected, float tolerance) {
    ASSERT_EQ(expected.size(), static_cast<size_t>(N));
    int k = 0;
    for (float e : expected) {
        EXPECT_NEAR(actual[k], e, tolerance) << "element " << k;
        k++;
    }
}

inline void expectNear(const mat4 &a, std::initializer_list<float> rows, float tolerance = 1e-6f) {
    expectNear(a.m, rows, tolerance);
}
inline void expectNear(const mat3 &a, std::initializer_list<float> rows, float tolerance = 1e-6f) {
    expectNear(a.m, rows, tolerance);
}

template <typename M> void expectNear(const M &a, const M &b, float tolerance = 1e-6f) {
    constexpr int n = sizeof(a.m) / sizeof(float);
    for (int k = 0; k < n; k++) EXPECT_NEAR(a.m[k], b.m[k], tolerance) << "element " << k;
}

inline void expectNear(vec3 a, vec3 b, float tolerance = 1e-6f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Bit-for-bit equality (NaNs of the same pattern compare equal).
template <typename M> void expectSameBits(const M &a, const M &b) {
    constexpr int n = sizeof(M) / sizeof(float);
    const float *pa = reinterpret_cast<const float *>(&a);
    const float *pb = reinterpret_cast<const float *>(&b);
    for (int k = 0; k < n; k++) EXPECT_TRUE(sameBits(pa[k], pb[k])) << "element " << k;
}

template <typename M> void expectAllNaN(const M &a) {
    for (float e : a.m) EXPECT_TRUE(std::isnan(e));
}

} // namespace vecmath_test
