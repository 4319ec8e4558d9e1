// qv-bench [--folder=DIR | DIR] [benchmark flags]: the files are written in
// DIR, by default the build's Data/; give a folder on the game's own disk,
// or one on tmpfs (/dev/shm) to see the cost without the flush.
#include <benchmark/benchmark.h>

#include "bench/bench_folder.h"

int main(int argc, char** argv) {
  qvbench::TakeFolder(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::AddCustomContext("folder", qvbench::Folder().string());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
