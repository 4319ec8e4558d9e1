// qv-scenario [--base DIR] FILE...   |   qv-scenario --dump
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <iostream>
#include <string>
#include <vector>

#include "tools/scenario/runner.h"
#include "world/state.h"

namespace fs = std::filesystem;

namespace {

// The runner's own base folder, removed when the run ends.
struct TempBase {
  fs::path path;
  TempBase() {
    std::string tmpl = (fs::temp_directory_path() / "qv-scenario-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
      std::cerr << "qv-scenario: cannot create a temporary folder\n";
      std::exit(2);
    }
    path = tmpl;
    for (const char* sub : {"Data", "Saves", "Images"}) fs::create_directories(path / sub);
  }
  ~TempBase() {
    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    fs::remove_all(path, ec);
  }
};

int Usage() {
  std::cerr << "usage: qv-scenario [--base DIR] FILE...\n       qv-scenario --dump\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 1 && args[0] == "--dump") {
    TempBase base;
    fs::current_path(base.path);
    qv::Main();
    qvs::DumpTables(std::cout);
    return 0;
  }
  fs::path baseDir;
  std::vector<fs::path> files;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--base") {
      if (++i == args.size()) return Usage();
      baseDir = args[i];
    } else {
      files.emplace_back(args[i]);
    }
  }
  if (files.empty()) return Usage();
  for (auto& f : files) f = fs::absolute(f);
  std::optional<TempBase> temp;
  if (baseDir.empty()) {
    temp.emplace();
    baseDir = temp->path;
  } else {
    baseDir = fs::absolute(baseDir);
    for (const char* sub : {"Data", "Saves", "Images"}) fs::create_directories(baseDir / sub);
  }
  int passed = 0, failed = 0;
  bool completed = true;
  for (const auto& f : files) completed = qvs::RunScript(f, baseDir, std::cout, passed, failed) && completed;
  std::cout << passed << " passed, " << failed << " failed\n";
  return completed && failed == 0 ? 0 : 1;
}
