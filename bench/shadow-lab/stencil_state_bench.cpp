// Where one-pass counting spends its time. The counting alone (volumes over the scene's depths, as
// frame_bench's BM_counting) under four stencil set-ups that draw the very same volume faces:
//   two-passes  cull back, then cull front, one-sided operations (the lab's two passes);
//   one-pass    culling off, glStencilOpSeparate with the two sides' own operations (one pass);
//   one-sided   culling off, one operation for both sides;
//   same-ops    culling off, glStencilOpSeparate with the same operation on both sides.
// The last two count wrongly (every face adds 1) and serve only to time what one pass does apart
// from giving the sides different operations. Each runs at three frame sizes (the same triangles
// over 1, 1/4 and 1/16 of the pixels) on the lab's start scene, and at full size on a dense torus
// (40 000 triangles, whose caps make depth-fail's geometry heavy). The summary gives each
// set-up's median time and its ratio to two passes'. Needs an X display, e.g.
// scripts/with-xserver build/bench/shadow-lab/shadow_lab_stencil_state_bench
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
#include <vector>

namespace {

constexpr int kRepetitions = 10;
constexpr int kWidth = kLabWindowWidth, kHeight = kLabWindowHeight;
constexpr int kSizeDivisors[] = {1, 2, 4}; // frame sizes: the window's, halved, quartered
constexpr int kDenseSides = 100, kDenseRings = 200;

enum Setup { TwoPassSetup, OnePassSetup, OneSidedSetup, SameOpsSetup, kSetups };
const char *const kSetupNames[kSetups] = {"two-passes", "one-pass", "one-sided", "same-ops"};
const char *const kTechniqueNames[kTechniques] = {"depth-pass", "depth-fail"};

// The lab's own torus volume, and a dense torus's in its stead (only it casts then).
VolumeBuffers labTorus, denseTorus;

void makeDenseTorus() {
    polykBegin(POLYK_TRIANGLES);
    polykTranslate(0, -40, -400);
    polykDoughnut(6, 24, kDenseSides, kDenseRings);
    const CasterMesh mesh = casterFromPolykStream("dense torus");
    ShadowVolume volume;
    buildShadowVolume(mesh, lab.light, volume);
    denseTorus = makeVolumeBuffers();
    uploadVolume(denseTorus, volume);
}

void useScene(bool dense) {
    for (int k = 0; k < kCasterKinds; ++k) lab.casterOn[k] = !dense || k == TorusCaster;
    lab.volumeBuffers[TorusCaster] = dense ? denseTorus : labTorus;
}

void countWithControl(Setup setup, Technique technique) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glDepthMask(GL_FALSE);
    glStencilFunc(GL_ALWAYS, 0, 0xff);
    glDisable(GL_CULL_FACE);
    if (setup == OneSidedSetup) {
        setCountingOp(GL_FRONT_AND_BACK, technique, GL_INCR_WRAP);
    } else {
        setCountingOp(GL_FRONT, technique, GL_INCR_WRAP);
        setCountingOp(GL_BACK, technique, GL_INCR_WRAP);
    }
    drawCountedFaces(labShadowScene(), technique);
    glEnable(GL_CULL_FACE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void BM_counting(benchmark::State &state, Setup setup, Technique technique, int divisor,
                 bool dense) {
    useScene(dense);
    lab.view = FinalView;
    drawLabImage(kWidth / divisor, kHeight / divisor);
    glFinish();
    for (auto _ : state) {
        glClear(GL_STENCIL_BUFFER_BIT);
        if (setup == TwoPassSetup || setup == OnePassSetup)
            countVolumeFaces(labShadowScene(), technique,
                             setup == TwoPassSetup ? TwoPasses : OnePass);
        else
            countWithControl(setup, technique);
        endStencilCounting();
        glFinish();
    }
}

std::string caseName(const char *scene, Technique technique, Setup setup) {
    return std::string("BM_counting/") + scene + "/" + kTechniqueNames[technique] + "/" +
           kSetupNames[setup];
}

std::string sceneName(int divisor, bool dense) {
    return std::string(dense ? "dense-torus-" : "lab-") + std::to_string(kWidth / divisor) + "x" +
           std::to_string(kHeight / divisor);
}

void printSummary(const SummaryReporter &reporter) {
    std::printf("\nCounting, median (fastest) of %d repetitions, ms, and median / two passes':\n",
                kRepetitions);
    for (const bool dense : {false, true})
        for (const int divisor : kSizeDivisors) {
            if (dense && divisor != 1) continue;
            const std::string scene = sceneName(divisor, dense);
            for (int t = 0; t < kTechniques; ++t) {
                const BenchTimes *two =
                    reporter.find(caseName(scene.c_str(), Technique(t), TwoPassSetup));
                std::printf("  %s %s:\n", scene.c_str(), kTechniqueNames[t]);
                for (int s = 0; s < kSetups; ++s)
                    if (const BenchTimes *x =
                            reporter.find(caseName(scene.c_str(), Technique(t), Setup(s))))
                        std::printf("    %-10s %7.3f (%7.3f)  %.3f\n", kSetupNames[s],
                                    x->median * 1e3, x->fastest * 1e3,
                                    two ? x->median / two->median : 0.0);
            }
        }
}

} // namespace

int main(int argc, char **argv) {
    if (!startLabForBenchmark(argc, argv, "shadow lab stencil benchmark")) return 1;
    labTorus = lab.volumeBuffers[TorusCaster];
    makeDenseTorus();
    for (const bool dense : {false, true})
        for (const int divisor : kSizeDivisors) {
            if (dense && divisor != 1) continue;
            const std::string scene = sceneName(divisor, dense);
            for (int t = 0; t < kTechniques; ++t)
                for (int s = 0; s < kSetups; ++s)
                    repeatWithFastest(benchmark::RegisterBenchmark(
                                          caseName(scene.c_str(), Technique(t), Setup(s)).c_str(),
                                          BM_counting, Setup(s), Technique(t), divisor, dense)
                                          ->Unit(benchmark::kMillisecond)
                                          ->UseRealTime(),
                                      kRepetitions);
        }
    return runInterleavedBenchmarks(argc, argv, printSummary);
}
