// A whole play session, the walkthrough from the Great Hall to the King's
// verdict, through the scenario runner's headless play screen (the story,
// the actions and both lists composed after every turn), against as many
// bare durable replaces as the session makes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ostream>

#include "bench/bench_folder.h"
#include "tools/scenario/runner.h"
#include "world/autosave.h"
#include "world/file_steps.h"
#include "world/gamefile.h"
#include "world/state.h"
#include "world/writer_thread.h"

namespace {

using qvbench::BaseFolder;

const std::filesystem::path kWalkthrough = QV_WALKTHROUGH;

int g_renames = 0;
int (*g_renameat)(int, const char*, int, const char*) = nullptr;
int CountingRename(int fromDir, const char* from, int toDir, const char* to) {
  ++g_renames;
  return g_renameat(fromDir, from, toDir, to);
}

void PlayThrough(benchmark::State& state) {
  std::ostream nowhere(nullptr);
  const qvs::ScriptResult result = qvs::RunScript(kWalkthrough, nowhere);
  if (!result.completed || result.failed != 0)
    state.SkipWithError("the walkthrough does not play through");
}

// Every game file the session replaces, start.dat and the saves included.
int ReplacesPerSession() {
  static const int count = [] {
    BaseFolder base;
    g_renames = 0;
    g_renameat = qv::Sys().renameat;
    const qv::SysCallOverride counting(&qv::SysCalls::renameat, CountingRename);
    std::ostream nowhere(nullptr);
    qvs::RunScript(kWalkthrough, nowhere);
    return g_renames;
  }();
  return count;
}

// As qv-scenario plays it, every autosave written before the turn ends;
// after each session the same count of bare replaces, so that both meet
// the same load on the disk. The time is the session's; the counters hold
// the bare replaces' time and the ratio of the sums.
void BM_PlaySessionAgainstBareReplaces(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const int replaces = ReplacesPerSession();
  BaseFolder base;
  qv::Main();
  const std::string text = qv::GameFileText();
  const auto file = base.path / "Data" / "autosave.dat";
  Clock::duration session{}, bare{};
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    PlayThrough(state);
    const Clock::time_point played = Clock::now();
    for (int i = 0; i < replaces; ++i) benchmark::DoNotOptimize(qvbench::BareDurableReplace(file, text));
    const Clock::time_point replaced = Clock::now();
    session += played - start;
    bare += replaced - played;
    state.SetIterationTime(std::chrono::duration<double>(played - start).count());
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["replaces"] = replaces;
  state.counters["bare_ms"] = std::chrono::duration<double, std::milli>(bare).count() / iterations;
  state.counters["ratio"] = std::chrono::duration<double>(session) / std::chrono::duration<double>(bare);
}
BENCHMARK(BM_PlaySessionAgainstBareReplaces)->UseManualTime()->Unit(benchmark::kMillisecond);

// As the screens play it: the autosaves go to the writer thread.
void BM_PlaySessionWithWriterThread(benchmark::State& state) {
  BaseFolder base;
  qv::WriterThread writer(nullptr, qv::AutoSaveFinished);
  qv::SetAutoSaveWriter(&writer);
  for (auto _ : state) {
    PlayThrough(state);
    qv::DrainAutoSave();
  }
  qv::SetAutoSaveWriter(nullptr);
}
BENCHMARK(BM_PlaySessionWithWriterThread)->Unit(benchmark::kMillisecond);

}  // namespace
