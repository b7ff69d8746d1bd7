// Smooth shapes: ellipsoid and sphere, the two cylinders, the cone and the torus. Loop limits
// carry small margins so the closing ring at 2 pi is included despite rounding; where a limit has
// none, rounding decides whether a last segment at about 2 pi is emitted. Every loop is a sweep
// (shape_math.h), so its length is bounded by its count whatever the count.
#include "polyk.h"
#include "shape_math.h"

#include <algorithm>

using namespace polyk_detail;

namespace {

struct EllipsoidPoint {
    vec3 position;
    vec3 normal;
};

// Surface point at latitude phi, longitude theta; its normal is the unit-sphere direction.
EllipsoidPoint ellipsoidPoint(vec3 radii, float phi, float theta) {
    const float s = sinOf(phi);
    // Cosine of the latitude, taken from the sine; the root is never negative, which is right for
    // phi from -pi/2 to pi/2. The clamp keeps a negative argument, and so a NaN, out of the root.
    const float w = std::sqrt(std::max(0.0f, 1.0f - s * s));
    const vec3 u(w * cosOf(theta), s, w * sinOf(theta));
    const vec3 p(u.x * radii.x, u.y * radii.y, u.z * radii.z);
    return {p, normalize(vec3(p.x / radii.x, p.y / radii.y, p.z / radii.z))};
}

// The normal goes first because a vertex takes the attributes that are current when it is given.
void emit(const EllipsoidPoint &point) {
    polykNormalv(point.normal);
    polykVertexv(point.position);
}

// Loop limits of the angle sweeps: a whole turn including the closing angle at 2 pi, a turn
// without margin, and back from 2 pi down to (and including) 0.
bool closedTurn(float theta) {
    return theta < kTwoPi + 0.0001;
}
bool openTurn(float theta) {
    return theta < kTwoPi;
}
bool backToZero(float theta) {
    return theta >= -0.001;
}

} // namespace

void polykEllipsoid(int slices, int stacks, vec3 radii) {
    // Returns before the divisions and before polykMode, so a rejected count leaves the caller's
    // mode and pending corners alone.
    if (slices < 1 || stacks < 1) return;
    const double dPhi = kPi / stacks;
    const double step = kTwoPi / slices;

    // The margin admits the last band. With 2 stacks the start and the bare limit are both 0, and
    // a strict comparison without it would emit no band at all.
    const auto belowNorthRing = [dPhi](float phi) { return phi < kPi / 2 - dPhi + 0.0001; };
    sweep(static_cast<float>(-kPi / 2 + dPhi), dPhi, stacks, belowNorthRing, [&](float phi) {
        // Setting the mode for each band drops the pending corners, so no triangle joins one band
        // to the next.
        polykMode(POLYK_TRIANGLE_STRIP);
        // With 4 stacks phi takes about -pi/4, 0 and pi/4 and lower takes -pi/2, -pi/4 and 0: the
        // bands climb from the south pole and stop one ring short of the north pole, where the fan
        // takes over.
        const float lower = static_cast<float>(static_cast<double>(phi) - dPhi);
        sweep(0, step, slices, closedTurn, [&](float theta) {
            emit(ellipsoidPoint(radii, phi, theta));
            emit(ellipsoidPoint(radii, lower, theta));
        });
    });

    polykMode(POLYK_TRIANGLE_FAN);
    polykNormalv(vec3(0, 1, 0));
    polykVertexv(vec3(0, radii.y, 0));
    const float top = static_cast<float>(kPi / 2 - dPhi);
    sweep(0, step, slices, closedTurn,
          [&](float theta) { emit(ellipsoidPoint(radii, top, theta)); });

    polykMode(POLYK_TRIANGLE_FAN);
    polykNormalv(vec3(0, -1, 0));
    polykVertexv(vec3(0, -radii.y, 0));
    const float bottom = static_cast<float>(-kPi / 2 + dPhi);
    // Seen from outside, a ring swept the same way round would wind opposite to the north cap;
    // running from 2 pi back to 0 gives both caps the same winding.
    sweep(static_cast<float>(kTwoPi), -step, slices, backToZero,
          [&](float theta) { emit(ellipsoidPoint(radii, bottom, theta)); });
}

void polykSphere(int slices, int stacks, float radius) {
    polykEllipsoid(slices, stacks, vec3(radius, radius, radius));
}

namespace {

// Both cylinders: the side strip (texture coordinates only when textured), then the caps.
void cylinder(int slices, float height, float topRadius, float bottomRadius, bool textured) {
    if (slices < 1) return;
    const double step = kTwoPi / slices;

    polykMode(POLYK_TRIANGLE_STRIP);
    sweep(0, step, slices, closedTurn, [&](float theta) {
        polykNormal(cosOf(theta), 0, sinOf(theta));
        // t runs from 0 to about 2 over the turn, with 1 at theta = pi, while s is height at the
        // bottom edge and 0 at the top.
        const float t = static_cast<float>(theta / kPi);
        if (textured) polykTexCoord(height, t);
        polykVertexv(ring(bottomRadius, 0, theta));
        if (textured) polykTexCoord(0, t);
        polykVertexv(ring(topRadius, height, theta));
    });

    polykMode(POLYK_TRIANGLE_FAN);
    // Set once for the whole cap: replaying the fan's saved corners restores the current normal
    // afterwards.
    polykNormal(0, -1, 0);
    polykVertex(0, 0, 0);
    sweep(
        0, step, slices, [](float theta) { return theta <= kTwoPi + 0.001; },
        [&](float theta) { polykVertexv(ring(bottomRadius, 0, theta)); });

    polykMode(POLYK_TRIANGLE_FAN);
    polykNormal(0, 1, 0);
    polykVertex(0, height, 0);
    // Swept backwards, against the bottom cap, so that both caps face outwards like the side.
    sweep(static_cast<float>(kTwoPi), -step, slices, backToZero,
          [&](float theta) { polykVertexv(ring(topRadius, height, theta)); });
}

} // namespace

void polykCylinder(int slices, float height, float radius) {
    cylinder(slices, height, radius, radius, false);
}

void polykCylinderAlt(int slices, float height, float topRadius, float bottomRadius) {
    cylinder(slices, height, topRadius, bottomRadius, true);
}

void polykCone(int slices, float height, float radius) {
    if (slices < 1) return;
    const double step = kTwoPi / slices;
    const vec3 apex(0, height, 0);
    const vec3 centre(0, 0, 0);
    const vec3 down(0, -1, 0);
    const vec3 side = normalize(vec3(radius, height, 0));

    polykMode(POLYK_TRIANGLES);
    sweep(0, step, slices, openTurn, [&](float theta) {
        // Each pass covers the segment behind theta. With 4 slices the first spans -pi/2 to 0 and
        // the last pi to 3 pi/2, so the turn closes without an angle at 2 pi.
        const float previous = static_cast<float>(static_cast<double>(theta) - step);
        const vec3 p1 = ring(radius, 0, theta);
        const vec3 p0 = ring(radius, 0, previous);
        const vec3 q1(side.x * cosOf(theta), side.y, side.x * sinOf(theta));
        const vec3 q0(side.x * cosOf(previous), side.y, side.x * sinOf(previous));
        polykNormalv(q1);
        polykVertexv(p1);
        polykNormalv(normalize(VectorAdd(q1, q0)));
        polykVertexv(apex);
        polykVertexv(p0);
        polykNormalv(down);
        polykVertexv(p1);
        polykVertexv(p0);
        polykVertexv(centre);
    });

    polykMode(POLYK_TRIANGLE_FAN);
    polykNormalv(down);
    polykVertexv(centre);
    sweep(0, step, slices, openTurn, [&](float theta) { polykVertexv(ring(radius, 0, theta)); });
}

void polykDoughnut(float tubeRadius, float ringRadius, int sides, int rings) {
    // Precedes the check on the counts, so even a call that draws nothing switches to strips and
    // drops pending corners.
    polykMode(POLYK_TRIANGLE_STRIP);
    if (sides < 1 || rings < 1) return;
    const float ringDelta = static_cast<float>(kTwoPi / rings);
    const float sideDelta = static_cast<float>(kTwoPi / sides);
    float theta = 0, cosTheta = 1, sinTheta = 0;
    for (int i = rings - 1; i >= 0; --i) {
        polykMode(POLYK_TRIANGLE_STRIP);
        const float theta1 = theta + ringDelta;
        const float cosTheta1 = cosOf(theta1), sinTheta1 = sinOf(theta1);
        float phi = 0;
        // Integer counters bound both loops, so no angle margin is needed. phi advances before
        // use: 4 sides give pi/2, pi, 3 pi/2, 2 pi and 5 pi/2, the fifth pair closing the tube on
        // the first.
        for (int j = sides; j >= 0; --j) {
            phi += sideDelta;
            const float cosPhi = cosOf(phi), sinPhi = sinOf(phi);
            // Distance from the z axis, round which the ring runs: tube radius 1 and ring radius 3
            // give 4 at phi = 0 and 2 at phi = pi.
            const float dist = ringRadius + tubeRadius * cosPhi;
            // Already of unit length, as the squares sum to cosPhi squared plus sinPhi squared.
            polykNormal(cosTheta1 * cosPhi, -sinTheta1 * cosPhi, sinPhi);
            polykVertex(cosTheta1 * dist, -sinTheta1 * dist, tubeRadius * sinPhi);
            polykNormal(cosTheta * cosPhi, -sinTheta * cosPhi, sinPhi);
            polykVertex(cosTheta * dist, -sinTheta * dist, tubeRadius * sinPhi);
        }
        // Carrying the angle with its cosine and sine makes the next strip's near edge use exactly
        // the values of this one's far edge, so neighbouring strips meet without cracks.
        theta = theta1;
        cosTheta = cosTheta1;
        sinTheta = sinTheta1;
    }
}
