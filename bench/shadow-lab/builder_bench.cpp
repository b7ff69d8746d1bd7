// The closed volume built on the CPU against the same volume built by the geometry shader, on a
// dense torus alone in the lab's room at 10k, 100k and 1M triangles, in one run:
//   BM_build/cpu     the CPU builder's work when the light moves: buildShadowVolume and the
//                    upload of the volume (the geometry shader builder has none);
//   BM_frame/B       a whole final-image frame (depth-fail, one pass) with the light moved a hair
//                    before each, so the CPU builder rebuilds every frame;
//   BM_counting/B    the counting alone with the light still: the volume's faces drawn from the
//                    CPU's buffers, or found and emitted by the geometry shader; depth-fail
//                    draws the volume twice (sides and dark cap, then the light cap pushed
//                    back), depth-pass once (sides), so the shader runs over the caster twice
//                    or once.
// Every iteration waits for the GL to finish. Repetitions are interleaved at random. The summary
// gives the times per size, the geometry shader's over the CPU's, and the smallest size from
// which the geometry shader's frame is the faster. Needs an X display, e.g.
// scripts/with-xserver build/bench/shadow-lab/shadow_lab_builder_bench
#include "lab_frame.h"
#include "lab_scene.h"
#include "shadow_volume.h"
#include "techniques.h"

#include "polyk.h"
#include "wren.h"

#include "lab_bench_start.h"
#include "summary_reporter.h"

#include <cstdio>
#include <string>
#include <utility>

namespace {

constexpr int kRepetitions = 5;
constexpr int kWidth = kLabWindowWidth, kHeight = kLabWindowHeight;
constexpr float kLightStep = 1e-3f; // moves the light without changing the picture

// Torus sizes: sides x rings gives 2 x sides x rings triangles.
struct TorusSize {
    const char *name;
    int sides, rings;
};
constexpr TorusSize kSizes[] = {{"10k", 50, 100}, {"100k", 160, 312}, {"1M", 500, 1000}};
constexpr int kSizeCount = int(sizeof kSizes / sizeof kSizes[0]);
const char *const kBuilderNames[] = {"cpu", "gs"};

// A dense caster and its GL objects, swapped into the torus's place in the lab while measured.
struct DenseCaster {
    CasterMesh mesh;
    polykModel model{};
    AdjacencyBuffers adjacency;
    VolumeBuffers volume;
};
DenseCaster casters[kSizeCount];
int installed = -1; // the size standing in the torus's place

void emitTorus(const TorusSize &size) {
    polykBegin(POLYK_TRIANGLES);
    polykColor(0.6f, 0.4f, 0.9f);
    polykTranslate(0, -40, -400);
    polykDoughnut(6, 24, size.sides, size.rings);
}

void swapIn(int size) {
    DenseCaster &c = casters[size];
    std::swap(lab.meshes[TorusCaster], c.mesh);
    std::swap(lab.models[TorusCaster], c.model);
    std::swap(lab.builders.adjacency[TorusCaster], c.adjacency);
    std::swap(lab.volumeBuffers[TorusCaster], c.volume);
}

void install(int size) {
    if (installed == size) return;
    if (installed >= 0) swapIn(installed); // puts the lab's own torus back
    DenseCaster &c = casters[size];
    if (c.mesh.faces.empty()) {
        emitTorus(kSizes[size]);
        c.mesh = casterFromPolykStream(std::string("torus ") + kSizes[size].name);
        emitTorus(kSizes[size]);
        c.model = polykBuildModel(0);
        c.adjacency = makeAdjacencyBuffers();
        uploadAdjacency(c.adjacency, c.mesh);
        c.volume = makeVolumeBuffers();
    }
    swapIn(size);
    installed = size;
    lab.builders.builtBuilder = -1; // the swapped-in volume buffers are built at the next frame
    for (int k = 0; k < kCasterKinds; ++k) lab.casterOn[k] = k == TorusCaster;
    lab.view = FinalView;
    lab.technique = DepthFail;
    lab.passes = OnePass;
}

void moveLight() {
    static int step = 0;
    lab.light.x += (step++ % 2 ? -1 : 1) * kLightStep;
}

void BM_build(benchmark::State &state, int size) {
    install(size);
    ShadowVolume volume;
    for (auto _ : state) {
        moveLight();
        buildShadowVolume(lab.meshes[TorusCaster], lab.light, volume);
        uploadVolume(lab.volumeBuffers[TorusCaster], volume);
        glFinish();
    }
    state.counters["triangles"] = double(lab.meshes[TorusCaster].faces.size());
}

void BM_frame(benchmark::State &state, int size, VolumeBuilder builder) {
    install(size);
    lab.builder = builder;
    drawLabImage(kWidth, kHeight); // warm-up: the builder's first use
    glFinish();
    for (auto _ : state) {
        moveLight();
        drawLabImage(kWidth, kHeight);
        glFinish();
    }
}

void BM_counting(benchmark::State &state, int size, VolumeBuilder builder, Technique technique) {
    install(size);
    lab.builder = builder;
    drawLabImage(kWidth, kHeight);
    glFinish();
    for (auto _ : state) {
        glClear(GL_STENCIL_BUFFER_BIT);
        countVolumeFaces(labShadowScene(), technique, OnePass);
        endStencilCounting();
        glFinish();
    }
}

std::string name(const char *kind, const char *builder, int size) {
    return std::string(kind) + "/" + builder + "/" + kSizes[size].name;
}

std::string countingName(Technique technique, const char *builder, int size) {
    return name(technique == DepthFail ? "BM_counting/depth-fail" : "BM_counting/depth-pass",
                builder, size);
}

double median(const SummaryReporter &reporter, const std::string &benchmark) {
    const BenchTimes *t = reporter.find(benchmark);
    return t ? t->median * 1e3 : 0;
}

void printSummary(const SummaryReporter &reporter) {
    std::printf("\nMedian of %d repetitions, ms (geometry shader / CPU):\n", kRepetitions);
    std::printf("  %-5s %10s %10s %10s %7s   counting: %-10s %10s %7s %10s %10s %7s\n", "size",
                "cpu build", "cpu frame", "gs frame", "gs/cpu", "fail cpu", "fail gs", "gs/cpu",
                "pass cpu", "pass gs", "gs/cpu");
    const char *wins = nullptr;
    for (int s = kSizeCount - 1; s >= 0; --s) {
        const double cpuFrame = median(reporter, name("BM_frame", "cpu", s));
        const double gsFrame = median(reporter, name("BM_frame", "gs", s));
        if (cpuFrame > 0 && gsFrame > 0 && gsFrame < cpuFrame)
            wins = kSizes[s].name;
        else
            break;
    }
    const auto ratio = [](double a, double b) { return b > 0 ? a / b : 0; };
    for (int s = 0; s < kSizeCount; ++s) {
        const double build = median(reporter, name("BM_build", "cpu", s));
        const double cpuFrame = median(reporter, name("BM_frame", "cpu", s));
        const double gsFrame = median(reporter, name("BM_frame", "gs", s));
        double counts[kTechniques][2];
        for (int t = 0; t < kTechniques; ++t)
            for (int b = 0; b < 2; ++b)
                counts[t][b] = median(reporter, countingName(Technique(t), kBuilderNames[b], s));
        std::printf("  %-5s %10.2f %10.2f %10.2f %7.2f             %10.2f %10.2f %7.2f %10.2f "
                    "%10.2f %7.2f\n",
                    kSizes[s].name, build, cpuFrame, gsFrame, ratio(gsFrame, cpuFrame),
                    counts[DepthFail][0], counts[DepthFail][1],
                    ratio(counts[DepthFail][1], counts[DepthFail][0]), counts[DepthPass][0],
                    counts[DepthPass][1], ratio(counts[DepthPass][1], counts[DepthPass][0]));
    }
    if (wins)
        std::printf("  the geometry shader's frame is the faster from %s triangles on\n", wins);
    else
        std::printf("  the geometry shader's frame is not the faster at any size\n");
}

} // namespace

int main(int argc, char **argv) {
    if (!startLabForBenchmark(argc, argv, "shadow lab builder benchmark")) return 1;
    if (!lab.builders.gsFaces.program) {
        std::fprintf(stderr, "%s: no geometry shader program\n", argv[0]);
        return 1;
    }
    const auto add = [](const std::string &benchmarkName, auto function, auto... arguments) {
        repeatWithFastest(
            benchmark::RegisterBenchmark(benchmarkName.c_str(), function, arguments...)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime(),
            kRepetitions);
    };
    for (int s = 0; s < kSizeCount; ++s) {
        add(name("BM_build", "cpu", s), BM_build, s);
        for (const VolumeBuilder builder : {CpuBuilder, GsBuilder}) {
            const char *b = kBuilderNames[builder == GsBuilder];
            add(name("BM_frame", b, s), BM_frame, s, builder);
            for (const Technique technique : {DepthFail, DepthPass})
                add(countingName(technique, b, s), BM_counting, s, builder, technique);
        }
    }
    return runInterleavedBenchmarks(argc, argv, printSummary);
}
