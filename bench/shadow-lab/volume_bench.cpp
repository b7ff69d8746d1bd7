// Shadow volume building per frame, on closed tori of 10k to 1M triangles: each iteration moves
// the light a little and rebuilds the volume (facing test, caps, silhouette quads), as the lab
// does whenever the light moves. The summary gives the time per triangle at each size and the
// largest size's cost per triangle over the smallest's.
#include "caster_mesh.h"
#include "shadow_volume.h"

#include "summary_reporter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRepetitions = 5;

// Torus sizes: sides x rings gives 2 x sides x rings triangles.
struct TorusSize {
    const char *name;
    int sides, rings;
};
constexpr TorusSize kSizes[] = {
    {"10k", 50, 100}, {"100k", 160, 312}, {"300k", 274, 548}, {"1M", 500, 1000}};

// A torus given as a triangle soup whose seams repeat their positions exactly (angles come from
// integer steps), so the welded mesh is closed at every size.
CasterMesh makeTorus(const TorusSize &size) {
    constexpr double kTwoPi = 6.283185307179586, kTube = 4, kRing = 12;
    const auto point = [&](int side, int ring) {
        const double phi = kTwoPi * (side % size.sides) / size.sides;
        const double theta = kTwoPi * (ring % size.rings) / size.rings;
        const double r = kRing + kTube * std::cos(phi);
        return vec3(float(r * std::cos(theta)), float(kTube * std::sin(phi)),
                    float(r * std::sin(theta)));
    };
    std::vector<float> soup;
    soup.reserve(std::size_t(size.sides) * size.rings * 18);
    const auto corner = [&](vec3 p) { soup.insert(soup.end(), {p.x, p.y, p.z}); };
    for (int ring = 0; ring < size.rings; ++ring)
        for (int side = 0; side < size.sides; ++side) {
            const vec3 a = point(side, ring), b = point(side + 1, ring);
            const vec3 c = point(side + 1, ring + 1), d = point(side, ring + 1);
            for (vec3 p : {a, b, c, a, c, d}) corner(p);
        }
    return makeCasterMesh(std::string("torus ") + size.name, soup.data(), soup.size() / 3);
}

const CasterMesh &torus(const TorusSize &size) {
    static std::map<std::string, std::unique_ptr<CasterMesh>> meshes;
    std::unique_ptr<CasterMesh> &mesh = meshes[size.name];
    if (!mesh) mesh = std::make_unique<CasterMesh>(makeTorus(size));
    return *mesh;
}

void BM_buildShadowVolume(benchmark::State &state, TorusSize size) {
    const CasterMesh &mesh = torus(size);
    ShadowVolume volume;
    float angle = 0;
    for (auto _ : state) {
        angle += 0.01f;
        const vec3 light(30 * std::cos(angle), 25, 30 * std::sin(angle));
        buildShadowVolume(mesh, light, volume);
        benchmark::DoNotOptimize(volume.sides.data());
        benchmark::ClobberMemory();
    }
    const double triangles = double(mesh.faces.size());
    state.counters["triangles"] = triangles;
    state.counters["silhouette_quads"] = double(volume.sides.size() / 6);
}

// Time per triangle (fastest repetition) at each size, and the largest over the smallest.
void printSummary(const SummaryReporter &reporter) {
    std::printf("\nvolume building, fastest of %d repetitions:\n", kRepetitions);
    double first = 0, last = 0;
    for (const TorusSize &size : kSizes) {
        const BenchTimes *t = reporter.find(std::string("BM_buildShadowVolume/") + size.name);
        if (!t) continue;
        const double triangles = t->counters.at("triangles");
        const double perTriangle = t->fastest / triangles * 1e9;
        std::printf("  %-5s %8.0f triangles: %.2f ns per triangle\n", size.name, triangles,
                    perTriangle);
        if (first == 0) first = perTriangle;
        last = perTriangle;
    }
    if (first > 0)
        std::printf("  largest / smallest, per triangle: %.2f (at most 2 wanted)\n", last / first);
}

} // namespace

int main(int argc, char **argv) {
    for (const TorusSize &size : kSizes)
        repeatWithFastest(
            benchmark::RegisterBenchmark((std::string("BM_buildShadowVolume/") + size.name).c_str(),
                                         BM_buildShadowVolume, size)
                ->Unit(benchmark::kMicrosecond),
            kRepetitions);
    return runBenchmarks(argc, argv, printSummary);
}
