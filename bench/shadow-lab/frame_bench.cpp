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

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 960, kHeight = 640;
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

// The console table, then per kind (whole frame, counting alone) the fastest and median time of
// each variant and the ratios the lab is about.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    SummaryReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Aggregate) continue;
            const double ms =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
            if (run.aggregate_name == "min") times_[run.run_name.function_name].fastest = ms;
            if (run.aggregate_name == "median") times_[run.run_name.function_name].median = ms;
        }
    }

    void printSummary() const {
        for (const char *kind : {"BM_frame/", "BM_counting/"}) {
            std::printf("\n%s fastest (median) of %d repetitions, ms:\n", kind, kRepetitions);
            for (const Variant &v : kVariants)
                if (const Times *t = find(kind, v.name))
                    std::printf("  %-22s %7.3f (%7.3f)\n", v.name, t->fastest, t->median);
            ratio(kind, "depth-pass: one pass / two passes", "depth-pass/one-pass",
                  "depth-pass/two-passes");
            ratio(kind, "depth-fail: one pass / two passes", "depth-fail/one-pass",
                  "depth-fail/two-passes");
            ratio(kind, "two passes: depth-fail / depth-pass", "depth-fail/two-passes",
                  "depth-pass/two-passes");
            ratio(kind, "one pass: depth-fail / depth-pass", "depth-fail/one-pass",
                  "depth-pass/one-pass");
        }
    }

private:
    struct Times {
        double fastest = 0, median = 0;
    };
    const Times *find(const std::string &kind, const std::string &name) const {
        const auto it = times_.find(kind + name);
        return it == times_.end() ? nullptr : &it->second;
    }
    void ratio(const char *kind, const char *what, const char *a, const char *b) const {
        const Times *x = find(kind, a), *y = find(kind, b);
        if (x && y)
            std::printf("  %s: %.3f fastest, %.3f median\n", what, x->fastest / y->fastest,
                        x->median / y->median);
    }
    std::map<std::string, Times> times_;
};

} // namespace

int main(int argc, char **argv) {
    glutInit(&argc, argv);
    glutInitWindowSize(kWidth, kHeight);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE | GLUT_DEPTH | GLUT_STENCIL);
    glutInitContextVersion(3, 2);
    glutCreateWindow("shadow lab benchmark");
    if (!startLab(UMBRIX_SHADER_DIR "/simple.vert", UMBRIX_SHADER_DIR "/simple.frag")) {
        std::fprintf(stderr, "shadow_lab_frame_bench: the scene shaders did not load\n");
        return 1;
    }
    for (const Variant &v : kVariants) {
        for (const auto &[kind, function] :
             {std::pair{"BM_frame/", BM_frame}, {"BM_counting/", BM_counting}})
            benchmark::RegisterBenchmark((std::string(kind) + v.name).c_str(), function, v)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime()
                ->Repetitions(kRepetitions)
                ->ReportAggregatesOnly(true)
                ->ComputeStatistics("min", [](const std::vector<double> &t) {
                    return *std::min_element(t.begin(), t.end());
                });
    }

    // Random interleaving of the repetitions unless the command line says otherwise.
    std::vector<char *> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}
