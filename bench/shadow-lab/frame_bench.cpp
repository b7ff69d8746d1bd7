// Frame times of the lab's counting techniques in a real 960 x 640 window, in one run: depth-pass
// and depth-fail, each in two passes and in one pass with two-sided stencil, on the lab's start
// scene (all four casters). Every iteration draws one final-image frame and waits for the GL to
// finish it. Repetitions are interleaved at random, so a change in the machine's load affects all
// four alike. The counting alone (volumes over the scene's depths) is timed as well, since that is
// all the variants differ in. The summary gives one pass / two passes and depth-fail / depth-pass.
// Needs an X display, e.g. scripts/with-xserver build/bench/shadow-lab/shadow_lab_frame_bench;
// with Mesa's software renderer, LP_NUM_THREADS=1 gives steadier figures on a busy machine.
#include "lab_frame.h"
#include "lab_scene.h"
#include "techniques.h"

#include "wren.h"

#include "lab_bench_start.h"
#include "summary_reporter.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = kLabWindowWidth, kHeight = kLabWindowHeight;
constexpr int kRepetitions = 20;

struct Variant {
    const char *name;
    Technique technique;
    StencilPasses passes;
};
constexpr Variant kVariants[] = {{"depth-pass/two-passes", DepthPass, TwoPasses},
                                 {"depth-pass/one-pass", DepthPass, OnePass},
                                 {"depth-fail/two-passes", DepthFail, TwoPasses},
                                 {"depth-fail/one-pass", DepthFail, OnePass}};

void BM_frame(benchmark::State &state, Variant variant) {
    lab.view = FinalView;
    lab.technique = variant.technique;
    lab.passes = variant.passes;
    drawLabImage(kWidth, kHeight); // warm-up: first use of each program and buffer
    glFinish();
    for (auto _ : state) {
        drawLabImage(kWidth, kHeight);
        glFinish();
    }
}

// The stencil counting alone, over the start scene's depths: what the variants differ in.
void BM_counting(benchmark::State &state, Variant variant) {
    drawLabImage(kWidth, kHeight);
    glFinish();
    for (auto _ : state) {
        glClear(GL_STENCIL_BUFFER_BIT);
        countVolumeFaces(labShadowScene(), variant.technique, variant.passes);
        endStencilCounting();
        glFinish();
    }
}

void printRatio(const SummaryReporter &reporter, const std::string &kind, const char *what,
                const char *a, const char *b) {
    const BenchTimes *x = reporter.find(kind + a), *y = reporter.find(kind + b);
    if (x && y)
        std::printf("  %s: %.3f fastest, %.3f median\n", what, x->fastest / y->fastest,
                    x->median / y->median);
}

// Per kind (whole frame, counting alone): each variant's fastest and median time, and the ratios
// the lab is about.
void printSummary(const SummaryReporter &reporter) {
    for (const std::string kind : {"BM_frame/", "BM_counting/"}) {
        std::printf("\n%s fastest (median) of %d repetitions, ms:\n", kind.c_str(), kRepetitions);
        for (const Variant &v : kVariants)
            if (const BenchTimes *t = reporter.find(kind + v.name))
                std::printf("  %-22s %7.3f (%7.3f)\n", v.name, t->fastest * 1e3, t->median * 1e3);
        printRatio(reporter, kind, "depth-pass: one pass / two passes", "depth-pass/one-pass",
                   "depth-pass/two-passes");
        printRatio(reporter, kind, "depth-fail: one pass / two passes", "depth-fail/one-pass",
                   "depth-fail/two-passes");
        printRatio(reporter, kind, "two passes: depth-fail / depth-pass", "depth-fail/two-passes",
                   "depth-pass/two-passes");
        printRatio(reporter, kind, "one pass: depth-fail / depth-pass", "depth-fail/one-pass",
                   "depth-pass/one-pass");
    }
}

} // namespace

int main(int argc, char **argv) {
    if (!startLabForBenchmark(argc, argv, "shadow lab benchmark")) return 1;
    for (const Variant &v : kVariants)
        for (const auto &[kind, function] :
             {std::pair{"BM_frame/", BM_frame}, {"BM_counting/", BM_counting}})
            repeatWithFastest(
                benchmark::RegisterBenchmark((std::string(kind) + v.name).c_str(), function, v)
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime(),
                kRepetitions);

    return runInterleavedBenchmarks(argc, argv, printSummary);
}
