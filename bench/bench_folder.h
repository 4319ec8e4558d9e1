// What every benchmark shares: a base folder of its own inside the folder
// named on the command line, so files go to the game folder's filesystem,
// and the bare durable replace the game's writes are measured against.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "world/game_folder.h"

namespace qvbench {

namespace fs = std::filesystem;

// The folder given on the command line (--folder=DIR or DIR), else the
// build's Data/.
inline fs::path& Folder() {
  static fs::path folder = QV_BENCH_DATA;
  return folder;
}

// Takes the folder from argv and removes it from there.
inline void TakeFolder(int& argc, char** argv) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.rfind("--folder=", 0) == 0) {
      Folder() = arg.substr(9);
    } else if (!arg.empty() && arg[0] != '-') {
      Folder() = arg;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  fs::create_directories(Folder());
}

// A base folder with Data/, Saves/ and Images/, current and held as the
// game folder while it lives.
struct BaseFolder {
  fs::path path;
  BaseFolder() {
    std::string tmpl = (Folder() / "qv-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    path = tmpl;
    for (const char* sub : {"Data", "Saves", "Images"}) fs::create_directories(path / sub);
    fs::current_path(path);
    // Opened as the game opens its folder, so its writes go as the game's.
    if (!qv::OpenGameFolder()) std::abort();
  }
  ~BaseFolder() {
    qv::CloseGameFolder();
    std::error_code ec;
    fs::current_path(Folder(), ec);
    fs::remove_all(path, ec);
  }
  BaseFolder(const BaseFolder&) = delete;
  BaseFolder& operator=(const BaseFolder&) = delete;
};

// The system calls of the game's durable replace, no more: a temporary file
// beside the target, created as a plain create would be, written, flushed,
// closed and renamed over the target, then the folder synced. Whatever the
// game's replace adds goes here too.
inline bool BareDurableReplace(const fs::path& file, std::string_view bytes) {
  const std::string tmp = (file.parent_path() / ".qvtmp.bench0").string();
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
  ok = ::fdatasync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  ok = std::rename(tmp.c_str(), file.c_str()) == 0 && ok;
  const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return false;
  ::fsync(folder);
  return ::close(folder) == 0 && ok;
}

}  // namespace qvbench
