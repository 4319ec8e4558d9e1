// The game file's writer and reader against the bare cost of their I/O.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "bench/bench_folder.h"
#include "world/gamefile.h"
#include "world/state.h"

namespace {

using qvbench::BaseFolder;

// A new game in a base folder of its own, and the path its file takes.
struct NewGame {
  BaseFolder base;
  std::filesystem::path file = base.path / "game.sav";
  NewGame() { qv::Main(); }
};

// A new game already written to its file.
struct SavedGame : NewGame {
  SavedGame() { (void)qv::WriteGameFile(file); }
};

void BM_WriteGameFile(benchmark::State& state) {
  const NewGame game;
  for (auto _ : state) benchmark::DoNotOptimize(qv::WriteGameFile(game.file));
}
BENCHMARK(BM_WriteGameFile)->Unit(benchmark::kMicrosecond);

// The same bytes through the same system calls.
void BM_BareDurableReplace(benchmark::State& state) {
  const NewGame game;
  const std::string text = qv::GameFileText();
  for (auto _ : state) benchmark::DoNotOptimize(qvbench::BareDurableReplace(game.file, text));
}
BENCHMARK(BM_BareDurableReplace)->Unit(benchmark::kMicrosecond);

void BM_GameFileText(benchmark::State& state) {
  const NewGame game;
  for (auto _ : state) benchmark::DoNotOptimize(qv::GameFileText());
}
BENCHMARK(BM_GameFileText)->Unit(benchmark::kMicrosecond);

void BM_ReadGameFile(benchmark::State& state) {
  const SavedGame game;
  for (auto _ : state) benchmark::DoNotOptimize(qv::ReadGameFile(game.file));
}
BENCHMARK(BM_ReadGameFile)->Unit(benchmark::kMicrosecond);

void BM_ReadBytesOnly(benchmark::State& state) {
  const SavedGame game;
  for (auto _ : state) {
    std::ifstream in(game.file, std::ios::binary);
    std::ostringstream buf;
    buf << in.rdbuf();
    benchmark::DoNotOptimize(buf.str());
  }
}
BENCHMARK(BM_ReadBytesOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
