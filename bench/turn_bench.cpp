// One click on the location heading, the cheapest full turn, against the
// autosave that every turn ends with.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "rules/turn.h"
#include "world/gamefile.h"
#include "world/state.h"

namespace {

std::filesystem::path g_base;

void RemoveBase() {
  std::error_code ec;
  std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
  std::filesystem::remove_all(g_base, ec);
}

// A new game in a temporary base folder, made once for all benchmarks.
void NewGameOnce() {
  if (!g_base.empty()) return;
  std::string tmpl = (std::filesystem::temp_directory_path() / "qv-bench-XXXXXX").string();
  if (mkdtemp(tmpl.data()) == nullptr) std::abort();
  g_base = tmpl;
  std::filesystem::current_path(g_base);
  std::atexit(RemoveBase);
  qv::Main();
}

void BM_LocationHeadingTurn(benchmark::State& state) {
  NewGameOnce();
  for (auto _ : state) {
    qv::CommandCode = qv::CMD_LOCATION;
    qv::MainTurnActions();
    qv::ClearMessages();
    qv::ClearSelections();
  }
}
BENCHMARK(BM_LocationHeadingTurn);

void BM_AutoSaveOnly(benchmark::State& state) {
  NewGameOnce();
  for (auto _ : state) benchmark::DoNotOptimize(qv::AutoSave());
}
BENCHMARK(BM_AutoSaveOnly);

}  // namespace
