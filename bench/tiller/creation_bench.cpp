// Creating large widget tables: the time per widget must not grow with the table, both when the
// table only grows and when removed records are reused.
#include "tiller.h"
#include "tiller_testing.h"

#include <benchmark/benchmark.h>

namespace {

void BM_CreateWidgets(benchmark::State &state) {
    const int widgets = static_cast<int>(state.range(0));
    int value = 0;
    for (auto _ : state) {
        for (int i = 0; i < widgets; ++i) tlCreateRadio(-1, -1, "radio", &value, i);
        state.PauseTiming();
        tiller::resetWidgets();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * widgets);
}
BENCHMARK(BM_CreateWidgets)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond);

// A full table with every other record removed, refilled: each creation reuses the lowest one.
void BM_RefillRemovedWidgets(benchmark::State &state) {
    const int widgets = static_cast<int>(state.range(0));
    int value = 0;
    for (int i = 0; i < widgets; ++i) tlCreateRadio(-1, -1, "radio", &value, i);
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < widgets; i += 2) tlRemoveItem(i);
        state.ResumeTiming();
        for (int i = 0; i < widgets; i += 2) tlCreateRadio(-1, -1, "radio", &value, i);
    }
    state.SetItemsProcessed(state.iterations() * (widgets / 2));
    tiller::resetWidgets();
}
BENCHMARK(BM_RefillRemovedWidgets)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond);

} // namespace
