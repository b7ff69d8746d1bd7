// Internal helpers shared by the shape generators: angle accumulation and circle points.
#pragma once

#include "vecmath.h"

#include <cmath>

namespace polyk_detail {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// Angles accumulate in single precision; each step is added in double precision.
inline float advance(float angle, double step) {
    return static_cast<float>(static_cast<double>(angle) + step);
}

inline float cosOf(float angle) {
    return static_cast<float>(std::cos(static_cast<double>(angle)));
}
inline float sinOf(float angle) {
    return static_cast<float>(std::sin(static_cast<double>(angle)));
}

// The point (r cos theta, y, r sin theta).
inline vec3 ring(float r, float y, float theta) {
    return vec3(r * cosOf(theta), y, r * sinOf(theta));
}

} // namespace polyk_detail
