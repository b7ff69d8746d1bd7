// Shared by the benchmarks: repetitions with a "min" statistic, and a console reporter that keeps
// each benchmark's fastest and median time (seconds) and counters for a closing summary.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

struct BenchTimes {
    double fastest = 0, median = 0; // seconds per iteration
    std::map<std::string, double> counters;
};

class SummaryReporter : public benchmark::ConsoleReporter {
public:
    SummaryReporter() : ConsoleReporter(OO_Tabular) {} // no colour codes: output goes to logs

    void ReportRuns(const std::vector<Run> &runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.error_occurred) continue;
            BenchTimes &t = times_[run.run_name.function_name];
            const double seconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.aggregate_name == "min") t.fastest = seconds;
            if (run.aggregate_name == "median") t.median = seconds;
            for (const auto &[name, counter] : run.counters) t.counters[name] = counter.value;
        }
    }

    // The figures of a benchmark by its registered name, null when it did not run.
    const BenchTimes *find(const std::string &name) const {
        const auto it = times_.find(name);
        return it == times_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, BenchTimes> times_;
};

// Repeats a benchmark, reports only the aggregates and adds the fastest repetition as "min".
inline void repeatWithFastest(benchmark::internal::Benchmark *b, int repetitions) {
    b->Repetitions(repetitions)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min", [](const std::vector<double> &v) {
            return *std::min_element(v.begin(), v.end());
        });
}

// Runs the registered benchmarks through the reporter, then the summary.
template <typename Summary> int runBenchmarks(int argc, char **argv, Summary summary) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    summary(reporter);
    benchmark::Shutdown();
    return 0;
}

// runBenchmarks with the repetitions interleaved at random (unless the command line says
// otherwise), so that a change in the machine's load affects every case alike.
template <typename Summary> int runInterleavedBenchmarks(int argc, char **argv, Summary summary) {
    std::vector<char *> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    return runBenchmarks(int(args.size()), args.data(), summary);
}
