// One click on the location heading, the cheapest full turn, against the
// autosave that every turn ends with.
#include <benchmark/benchmark.h>

#include "bench/bench_folder.h"
#include "rules/turn.h"
#include "world/autosave.h"
#include "world/state.h"

namespace {

void BM_LocationHeadingTurn(benchmark::State& state) {
  qvbench::BaseFolder base;
  qv::Main();
  for (auto _ : state) {
    qv::CommandCode = qv::CMD_LOCATION;
    qv::MainTurnActions();
    qv::ClearMessages();
    qv::ClearSelections();
  }
}
BENCHMARK(BM_LocationHeadingTurn)->Unit(benchmark::kMicrosecond);

void BM_AutoSaveOnly(benchmark::State& state) {
  qvbench::BaseFolder base;
  qv::Main();
  for (auto _ : state) benchmark::DoNotOptimize(qv::AutoSave());
}
BENCHMARK(BM_AutoSaveOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
