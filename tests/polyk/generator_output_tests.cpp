// The generators' exact output for ordinary counts and steps: a digest of every bit of the four
// stream arrays over sweeps of counts, recorded from the generators as first written (angles
// accumulated in single precision). A change of loop structure must not change one bit.
#include "polyk.h"
#include "umbrix_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

using umbrix::test::OutputCapture;

namespace {

// FNV-1a over the bytes of the stream's arrays and its vertex count.
class Digest {
public:
    void add(const void *data, std::size_t bytes) {
        const unsigned char *p = static_cast<const unsigned char *>(data);
        for (std::size_t i = 0; i < bytes; ++i) value_ = (value_ ^ p[i]) * 0x100000001b3ull;
    }
    void addStream() {
        const int n = polykGetNumVertices();
        const std::size_t count = static_cast<std::size_t>(n);
        add(&n, sizeof n);
        add(polykGetVertexArray(), 3 * count * sizeof(float));
        add(polykGetNormalsArray(), 3 * count * sizeof(float));
        add(polykGetColorsArray(), 3 * count * sizeof(float));
        add(polykGetTexCoordArray(), 2 * count * sizeof(float));
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 0xcbf29ce484222325ull;
};

// Runs one generator call in a fresh stream and adds what it emitted to the digest.
void digestOf(Digest &digest, const std::function<void()> &generate) {
    polykBegin(POLYK_TRIANGLES);
    polykColor(0.25f, 0.5f, 0.75f);
    polykTexCoord(0.125f, 0.375f);
    generate();
    digest.addStream();
    polykDisposeData();
}

struct Sweep {
    const char *name;
    std::function<void(Digest &)> run;
    std::uint64_t expected;
};

// Counts 1 to 64 and a few large ones, for every count-driven shape.
void forCounts(Digest &digest, const std::function<void(int)> &shape) {
    for (int count = 1; count <= 64; ++count) digestOf(digest, [&] { shape(count); });
    for (int count : {100, 360, 1000, 4096, 100000}) {
        digestOf(digest, [&] { shape(count); });
    }
}

// A curved patch over a 4 x 4 grid of control points.
void curvedPatch(float step) {
    vec3 points[16];
    int indices[16];
    for (int k = 0; k < 16; ++k) {
        const float x = static_cast<float>(k % 4), y = static_cast<float>(k / 4);
        points[k] = vec3(x, y, 0.3f * x * x - 0.2f * x * y + 0.1f * y);
        indices[k] = k;
    }
    polykBuildBezier(points, indices, step);
}

class GeneratorOutput : public ::testing::TestWithParam<Sweep> {};

TEST_P(GeneratorOutput, IsBitForBitTheRecordedOne) {
    OutputCapture quiet; // growth notices
    Digest digest;
    GetParam().run(digest);
    quiet.stop();
    EXPECT_EQ(digest.value(), GetParam().expected) << std::hex << "0x" << digest.value();
}

INSTANTIATE_TEST_SUITE_P(
    Sweeps, GeneratorOutput,
    ::testing::Values(
        Sweep{"Sphere",
              [](Digest &d) {
                  forCounts(d, [](int n) { polykSphere(n, 7, 2.5f); });
                  for (int stacks = 1; stacks <= 40; ++stacks) {
                      digestOf(d, [&] { polykSphere(12, stacks, 1); });
                  }
                  digestOf(d, [] { polykSphere(7, 5000, 1); });
              },
              0x687a2f862856b8c0ull},
        Sweep{"Ellipsoid",
              [](Digest &d) { forCounts(d, [](int n) { polykEllipsoid(n, 3, vec3(1, 2, 3)); }); },
              0x7b5d6d16248e5a5cull},
        Sweep{"Cylinder", [](Digest &d) { forCounts(d, [](int n) { polykCylinder(n, 2, 1.5f); }); },
              0xb25b207c8be9858eull},
        Sweep{"CylinderAlt",
              [](Digest &d) { forCounts(d, [](int n) { polykCylinderAlt(n, 2, 1, 3); }); },
              0x7a93e4cb159fe0deull},
        Sweep{"Cone", [](Digest &d) { forCounts(d, [](int n) { polykCone(n, 3, 2); }); },
              0xf661f52d644aabdcull},
        Sweep{"Doughnut",
              [](Digest &d) {
                  forCounts(d, [](int n) { polykDoughnut(0.5f, 2, n, 5); });
                  forCounts(d, [](int n) { polykDoughnut(0.5f, 2, 6, n); });
              },
              0x18b4f0b21517633aull},
        Sweep{"Solids",
              [](Digest &d) {
                  for (float scale : {0.5f, 1.0f, 3.0f}) {
                      digestOf(d, [&] {
                          polykCube(scale);
                          polykTetrahedron(scale);
                          polykOctahedron(scale);
                          polykIcosahedron(scale);
                          polykDodecahedron(scale);
                      });
                  }
              },
              0x9b7511b609a1d141ull},
        Sweep{"Bezier",
              [](Digest &d) {
                  for (float step : {1.0f, 0.5f, 0.3f, 0.25f, 0.2f, 0.125f, 0.1f, 0.07f, 0.05f,
                                     0.03f, 0.01f, 0.004f, 2.0f}) {
                      digestOf(d, [&] { curvedPatch(step); });
                  }
              },
              0x64b5b7d6a9f0cb4aull}),
    [](const ::testing::TestParamInfo<Sweep> &info) { return std::string(info.param.name); });

} // namespace
