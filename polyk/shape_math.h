// Internal helpers shared by the shape generators: angle sweeps and circle points.
#pragma once

#include "vecmath.h"

#include <cmath>

namespace polyk_detail {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

// Angles accumulate in single precision; each step is added in double precision. Where the step
// is below half a unit in the last place the sum would round back to the angle itself: the angle
// then moves on by one unit instead, so a sweep over a very fine count still reaches its end.
inline float advance(float angle, double step) {
    const float next = static_cast<float>(static_cast<double>(angle) + step);
    if (next != angle) return next;
    return std::nextafter(angle, step > 0 ? HUGE_VALF : -HUGE_VALF);
}

// Calls body(angle) for angle = from, then advanced by step, while within(angle) holds: the loops
// of the smooth shapes. Ordinary counts end on within() after count or count + 1 angles (a little
// more where a margin spans several steps); the counter caps any sweep at 2 count + 2 angles.
template <typename Within, typename Body>
void sweep(float from, double step, int count, Within within, Body body) {
    float angle = from;
    for (long long i = 0, most = 2LL * count + 2; i < most && within(angle); ++i) {
        body(angle);
        angle = advance(angle, step);
    }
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
