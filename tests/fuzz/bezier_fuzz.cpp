// Bezier tessellation with fuzzed control points, patch indices and steps: it ends, emits six
// vertices per cell for the cells its single-precision parameter sums give, with the parameters
// as texture coordinates, and gives unit normals wherever the control points are of a moderate
// size (huge ones overflow the derivatives, as any float evaluation would).
#include "fuzz_check.h"
#include "polyk.h"
#include "stream_state.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int kPoints = 20;
constexpr float kModerate = 1e6f;

// The cells along one side, counted as the parameter sums would reach 1.
int expectedCells(float step) {
    int cells = 0;
    for (float t = 0; static_cast<double>(t) < 1.0; t += step) ++cells;
    return cells;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static const bool quiet = [] { // growth notices on standard output
        return std::freopen("/dev/null", "w", stdout) != nullptr;
    }();
    (void)quiet;
    FuzzedDataProvider input(data, size);
    vec3 points[kPoints];
    bool moderate = true;
    for (vec3 &p : points) {
        const float x = input.ConsumeFloatingPoint<float>(),
                    y = input.ConsumeFloatingPoint<float>();
        p = vec3(x, y, input.ConsumeFloatingPoint<float>());
        for (float c : {p.x, p.y, p.z}) moderate = moderate && std::fabs(c) < kModerate;
    }
    int indices[16];
    for (int &index : indices) index = input.ConsumeIntegralInRange(0, kPoints - 1);
    // Steps from 1/40 up (tiny steps only multiply the work; their limits have their own tests),
    // and now and then one that adds nothing.
    float step = input.ConsumeFloatingPointInRange(0.025f, 1.5f);
    if (input.ConsumeIntegralInRange(0, 15) == 0) step = input.ConsumeFloatingPoint<float>();
    const bool adds = step > 0 && std::isfinite(step) && step >= 0.025f;
    if (!adds && (step > 0 && std::isfinite(step))) return 0; // small but valid: skip the work

    polykBegin(POLYK_TRIANGLES);
    polykBuildBezier(points, indices, step);
    const int cells = adds ? expectedCells(step) : 0;
    FUZZ_CHECK(polykGetNumVertices() == 6 * cells * cells);
    const float *normals = polykGetNormalsArray(), *texCoords = polykGetTexCoordArray();
    for (int k = 0; k < polykGetNumVertices(); ++k) {
        const float s = texCoords[2 * k], t = texCoords[2 * k + 1];
        const double edge =
            1.0 + static_cast<double>(step) * (1 + 1e-6); // u + step of the last cell
        FUZZ_CHECK(s >= 0 && t >= 0 && s <= edge && t <= edge);
        if (!moderate) continue;
        const vec3 n(normals[3 * k], normals[3 * k + 1], normals[3 * k + 2]);
        FUZZ_CHECK(std::fabs(Norm(n) - 1) < 1e-5f);
    }
    polykDisposeData();
    return 0;
}
