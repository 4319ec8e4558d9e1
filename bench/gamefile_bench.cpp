// The game file's writer and reader against the bare cost of their I/O.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "world/gamefile.h"
#include "world/state.h"

namespace fs = std::filesystem;

namespace {

struct Base {
  fs::path path;
  Base() {
    std::string tmpl = (fs::temp_directory_path() / "qv-bench-XXXXXX").string();
    path = mkdtemp(tmpl.data());
    fs::current_path(path);
    qv::Main();
  }
  ~Base() {
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(path);
  }
};

void BM_WriteGameFile(benchmark::State& state) {
  Base base;
  const fs::path file = base.path / "game.sav";
  for (auto _ : state) benchmark::DoNotOptimize(qv::WriteGameFile(file));
}
BENCHMARK(BM_WriteGameFile)->Unit(benchmark::kMicrosecond);

// The same bytes with one write call, fdatasync, a rename and a folder sync.
void BM_BareDurableReplace(benchmark::State& state) {
  Base base;
  const std::string text = qv::GameFileText();
  const fs::path file = base.path / "game.sav";
  const std::string tmp = (base.path / ".game.sav.tmp").string();
  for (auto _ : state) {
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, text.data(), text.size()));
    ::fdatasync(fd);
    ::close(fd);
    std::rename(tmp.c_str(), file.c_str());
    int folder = ::open(base.path.c_str(), O_RDONLY | O_DIRECTORY);
    ::fsync(folder);
    ::close(folder);
  }
}
BENCHMARK(BM_BareDurableReplace)->Unit(benchmark::kMicrosecond);

void BM_ReadGameFile(benchmark::State& state) {
  Base base;
  const fs::path file = base.path / "game.sav";
  qv::WriteGameFile(file);
  for (auto _ : state) benchmark::DoNotOptimize(qv::ReadGameFile(file));
}
BENCHMARK(BM_ReadGameFile)->Unit(benchmark::kMicrosecond);

void BM_ReadBytesOnly(benchmark::State& state) {
  Base base;
  const fs::path file = base.path / "game.sav";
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
