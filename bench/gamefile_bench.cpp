// The game file's writer and reader against the bare cost of their I/O.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>

#include "bench/bench_folder.h"
#include "world/gamefile.h"
#include "world/state.h"

namespace {

using qvbench::BaseFolder;

void BM_WriteGameFile(benchmark::State& state) {
  BaseFolder base;
  qv::Main();
  const auto file = base.path / "game.sav";
  for (auto _ : state) benchmark::DoNotOptimize(qv::WriteGameFile(file));
}
BENCHMARK(BM_WriteGameFile)->Unit(benchmark::kMicrosecond);

// The same bytes through the same system calls.
void BM_BareDurableReplace(benchmark::State& state) {
  BaseFolder base;
  qv::Main();
  const std::string text = qv::GameFileText();
  const auto file = base.path / "game.sav";
  for (auto _ : state) benchmark::DoNotOptimize(qvbench::BareDurableReplace(file, text));
}
BENCHMARK(BM_BareDurableReplace)->Unit(benchmark::kMicrosecond);

void BM_GameFileText(benchmark::State& state) {
  BaseFolder base;
  qv::Main();
  for (auto _ : state) benchmark::DoNotOptimize(qv::GameFileText());
}
BENCHMARK(BM_GameFileText)->Unit(benchmark::kMicrosecond);

void BM_ReadGameFile(benchmark::State& state) {
  BaseFolder base;
  qv::Main();
  const auto file = base.path / "game.sav";
  qv::WriteGameFile(file);
  for (auto _ : state) benchmark::DoNotOptimize(qv::ReadGameFile(file));
}
BENCHMARK(BM_ReadGameFile)->Unit(benchmark::kMicrosecond);

void BM_ReadBytesOnly(benchmark::State& state) {
  BaseFolder base;
  qv::Main();
  const auto file = base.path / "game.sav";
  qv::WriteGameFile(file);
  for (auto _ : state) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream buf;
    buf << in.rdbuf();
    benchmark::DoNotOptimize(buf.str());
  }
}
BENCHMARK(BM_ReadBytesOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
