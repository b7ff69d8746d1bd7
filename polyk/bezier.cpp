// Bicubic Bezier patches: evaluation with normals from the surface derivatives, tessellation of
// a patch into the open stream, and a de-duplicated model from a range of patches.
#include "polyk.h"
#include "context_watch.h"
#include "stream_state.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Where the derivatives' cross product is this short the normal counts as degenerate.
constexpr double kDegenerate = 0.0001;
// Nudges toward the patch interior before giving up on a degenerate normal.
constexpr int kMaxNudges = 64;

struct Weights {
    float b[4]; // Bernstein weights of degree 3
    float d[4]; // their derivatives
};

Weights weights(float t) {
    const float s = 1 - t;
    Weights w;
    w.b[0] = s * s * s;
    w.b[1] = 3 * t * s * s;
    w.b[2] = 3 * t * t * s;
    w.b[3] = t * t * t;
    w.d[0] = -3 * s * s;
    w.d[1] = 3 * (s * s - 2 * t * s);
    w.d[2] = 3 * (2 * t * s - t * t);
    w.d[3] = 3 * t * t;
    return w;
}

struct Derivatives {
    vec3 position, du, dv;
};

Derivatives evaluate(const vec3 *points, const int *patchIndices, float u, float v) {
    const Weights wu = weights(u), wv = weights(v);
    Derivatives r{vec3(0, 0, 0), vec3(0, 0, 0), vec3(0, 0, 0)};
    for (int k = 0; k < 16; ++k) {
        const int col = k % 4, row = k / 4;
        const vec3 p = points[patchIndices[k]];
        r.position = VectorAdd(r.position, ScalarMult(p, wu.b[col] * wv.b[row]));
        r.du = VectorAdd(r.du, ScalarMult(p, wu.d[col] * wv.b[row]));
        r.dv = VectorAdd(r.dv, ScalarMult(p, wu.b[col] * wv.d[row]));
    }
    return r;
}

float nudged(float t) {
    return static_cast<float>((static_cast<double>(t) + 0.1) * 0.9);
}

// The next sample parameter, summed in single precision; where the step is too small to change
// the sum the parameter moves on by one unit in the last place instead.
float nextParameter(float t, float step) {
    const float next = t + step;
    return next != t ? next : std::nextafter(t, 2.0f);
}

// Cells along each side of a patch: the parameters 0, step, 2 step, ... below 1. Counting stops
// once the patch could not fit in any stream, the count then reporting just that.
long long cellsPerSide(float step) {
    const long long most = static_cast<long long>(
        std::sqrt(static_cast<double>(polyk_detail::maxStreamVertices()) / 6.0) + 1);
    long long cells = 0;
    for (float t = 0; static_cast<double>(t) < 1.0 && cells <= most; t = nextParameter(t, step)) {
        ++cells;
    }
    return cells;
}

// The shortest decimal text that reads back as value, so a message names the very number given.
std::string shortestText(float value) {
    char text[32] = "";
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}

// A step so fine that one patch could never fit in a stream ends the program as a failed growth
// does, saying so.
[[noreturn]] void stepTooFine(float step) {
    std::printf("polykBuildBezier: step %s is too fine: one patch would need more vertices than a "
                "stream holds\n",
                shortestText(step).c_str());
    polyk_detail::endAfterFatalError();
}

struct Sample {
    vec3 position, normal;
};

Sample sample(vec3 *points, int *patchIndices, float u, float v) {
    Sample s;
    bez(points, patchIndices, u, v, &s.position, &s.normal);
    return s;
}

} // namespace

void bez(vec3 *points, int *patchIndices, float u, float v, vec3 *position, vec3 *normal) {
    const Derivatives first = evaluate(points, patchIndices, u, v);
    *position = first.position;
    vec3 n = cross(first.du, first.dv);
    for (int nudge = 0; static_cast<double>(Norm(n)) < kDegenerate; ++nudge) {
        if (nudge == kMaxNudges) {
            n = vec3(0, 0, 1); // degenerate everywhere: no usable normal exists
            break;
        }
        u = nudged(u);
        v = nudged(v);
        const Derivatives again = evaluate(points, patchIndices, u, v);
        n = cross(again.du, again.dv);
    }
    *normal = normalize(n);
}

void polykBuildBezier(vec3 *points, int *patchIndices, float step) {
    // A step that is not positive would never reach the patch edge; an infinite one gives no
    // finite cell.
    if (!(step > 0) || !std::isfinite(step)) return;
    const long long cells = cellsPerSide(step);
    const long long patchVertices = 6 * cells * cells;
    if (patchVertices > polyk_detail::maxStreamVertices()) stepTooFine(step);
    if (polykGetNumVertices() + patchVertices > polyk_detail::maxStreamVertices()) {
        polyk_detail::fatalGrowthFailure(); // does not fit beside what the stream holds
    }
    float u = 0;
    for (long long i = 0; i < cells; ++i, u = nextParameter(u, step)) {
        const float u1 = u + step;
        float v = 0;
        for (long long j = 0; j < cells; ++j, v = nextParameter(v, step)) {
            const float v1 = v + step;
            const Sample c00 = sample(points, patchIndices, u, v);
            const Sample c10 = sample(points, patchIndices, u1, v);
            const Sample c11 = sample(points, patchIndices, u1, v1);
            const Sample c01 = sample(points, patchIndices, u, v1);
            const struct {
                const Sample &corner;
                float s, t;
            } cell[6] = {{c00, u, v}, {c10, u1, v},  {c11, u1, v1},
                         {c00, u, v}, {c11, u1, v1}, {c01, u, v1}};
            for (const auto &corner : cell) {
                polykTexCoord(corner.s, corner.t);
                polykNormalv(corner.corner.normal);
                polykVertexv(corner.corner.position);
            }
        }
    }
}

polykModel polykBuildBezierPatchModel(vec3 *points, int *indices, int first, int last, float step) {
    if (!polyk_detail::contextAllows("polykBuildBezierPatchModel")) return {};
    polykBegin(POLYK_TRIANGLES);
    polykNormal(0, 0, 1);
    for (int p = first; p < last; ++p) polykBuildBezier(points, indices + 16 * p, step);
    const polykModel model = polykBuildModel(1);
    std::printf("Loaded %d vertices.\n", model.count);
    return model;
}
