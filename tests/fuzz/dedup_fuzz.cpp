// De-duplication against the plain definition: fuzzed streams whose floats come from a small pool
// (so that repeats, 0 and -0, NaNs and last-bit differences all occur), merged into fresh arrays
// and in place, must give exactly the reference's distinct vertices and indices.
#include "fuzz_check.h"
#include "polyk_dedup.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr int kFloats = 11;
constexpr int kMostVertices = 2048; // the reference is quadratic

struct Arrays {
    std::vector<float> positions, normals, colors, texCoords;
    explicit Arrays(int n) : positions(3 * n), normals(3 * n), colors(3 * n), texCoords(2 * n) {}
    float &at(int vertex, int component) {
        if (component < 3) return positions[3 * vertex + component];
        if (component < 6) return normals[3 * vertex + component - 3];
        if (component < 9) return colors[3 * vertex + component - 6];
        return texCoords[2 * vertex + component - 9];
    }
    polykVertexSource source() const {
        return {positions.data(), normals.data(), colors.data(), texCoords.data()};
    }
    polykVertexTarget target() {
        return {positions.data(), normals.data(), colors.data(), texCoords.data()};
    }
};

float pooled(FuzzedDataProvider &input) {
    static const float pool[] = {0.0f,
                                 -0.0f,
                                 1.0f,
                                 std::nextafter(1.0f, 2.0f),
                                 -1.0f,
                                 0.5f,
                                 std::numeric_limits<float>::quiet_NaN(),
                                 std::numeric_limits<float>::infinity(),
                                 std::numeric_limits<float>::denorm_min(),
                                 1e30f};
    const std::uint8_t choice = input.ConsumeIntegral<std::uint8_t>();
    if (choice < 240) return pool[choice % (sizeof pool / sizeof pool[0])];
    return input.ConsumeFloatingPoint<float>(); // any bit pattern now and then
}

bool sameVertex(Arrays &a, int i, Arrays &b, int j) {
    for (int c = 0; c < kFloats; ++c) {
        if (!(a.at(i, c) == b.at(j, c))) return false;
    }
    return true;
}

bool sameBits(Arrays &a, int i, Arrays &b, int j) {
    for (int c = 0; c < kFloats; ++c) {
        if (std::memcmp(&a.at(i, c), &b.at(j, c), sizeof(float)) != 0) return false;
    }
    return true;
}

// Runs the de-duplication into `output` and compares it with the plain definition over `input`.
void compareWithReference(Arrays &input, int n, Arrays &output, bool inPlace) {
    Arrays original = input;
    std::vector<unsigned int> indices(n);
    const int unique = polykDeduplicateVertices(
        original.source(), n, inPlace ? original.target() : output.target(), indices.data());
    Arrays &result = inPlace ? original : output;
    // The reference: each vertex matches the first earlier distinct vertex equal to it.
    std::vector<int> firsts;
    for (int k = 0; k < n; ++k) {
        int match = -1;
        for (int u = 0; u < static_cast<int>(firsts.size()) && match < 0; ++u) {
            if (sameVertex(input, k, input, firsts[u])) match = u;
        }
        if (match < 0) {
            match = static_cast<int>(firsts.size());
            firsts.push_back(k);
        }
        FUZZ_CHECK(indices[k] == static_cast<unsigned int>(match));
    }
    FUZZ_CHECK(unique == static_cast<int>(firsts.size()));
    for (int u = 0; u < unique; ++u) FUZZ_CHECK(sameBits(result, u, input, firsts[u]));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const int n = input.ConsumeIntegralInRange<int>(0, kMostVertices);
    Arrays vertices(n);
    for (int k = 0; k < n; ++k) {
        // Often a copy of an earlier vertex, sometimes with one float changed.
        const int copyOf =
            k > 0 && input.ConsumeBool() ? input.ConsumeIntegralInRange(0, k - 1) : -1;
        for (int c = 0; c < kFloats; ++c) {
            vertices.at(k, c) = copyOf >= 0 ? vertices.at(copyOf, c) : pooled(input);
        }
        if (copyOf >= 0 && input.ConsumeBool()) {
            vertices.at(k, input.ConsumeIntegralInRange(0, kFloats - 1)) = pooled(input);
        }
    }
    Arrays output(n);
    compareWithReference(vertices, n, output, false);
    compareWithReference(vertices, n, output, true);
    return 0;
}
