// What the unit and the screen tests share about files: a base folder of
// the test's own, opened as the game opens its folder; reading, writing and
// snapshots of files; and the file layer as at the start of a run.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "world/autosave.h"
#include "world/game_folder.h"

namespace qvtest {

namespace fs = std::filesystem;

// A file is looked at once the waiting autosave, if any, has been written.
inline std::string ReadFile(const fs::path& p) {
  qv::DrainAutoSave();
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline bool Exists(const fs::path& p) {
  qv::DrainAutoSave();
  std::error_code ec;
  return fs::exists(fs::symlink_status(p, ec));
}

inline void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// The names in folder, sorted: to see that no temporary is left.
inline std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// Every path below folder, to see what a step adds.
inline std::set<fs::path> Tree(const fs::path& folder) {
  qv::DrainAutoSave();
  std::set<fs::path> paths;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    paths.insert(it->path());
  return paths;
}

// Every path below folder with what it is: a file's bytes, a link's
// target, a folder; to see that a step changed nothing.
inline std::map<fs::path, std::string> Snapshot(const fs::path& folder) {
  std::map<fs::path, std::string> shot;
  for (const fs::path& p : Tree(folder)) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(p, ec);
    if (fs::is_symlink(status))
      shot[p] = "link to " + fs::read_symlink(p, ec).string();
    else if (fs::is_regular_file(status))
      shot[p] = "file: " + ReadFile(p);
    else
      shot[p] = fs::is_directory(status) ? "folder" : "other";
  }
  return shot;
}

// System calls replaced for as long as the list lives; let go in the
// opposite order, so one call replaced twice ends as it began.
class Overrides {
 public:
  template <class Call>
  void Add(Call qv::SysCalls::*call, Call fake) {
    guards_.push_back(std::make_unique<qv::SysCallOverride>(call, fake));
  }
  ~Overrides() {
    while (!guards_.empty()) guards_.pop_back();
  }

 private:
  std::vector<std::unique_ptr<qv::SysCallOverride>> guards_;
};

// The file layer as at the start of a run: no folder held, no autosave
// that failed.
inline void ResetFileLayer() {
  qv::CloseGameFolder();
  qv::ForgetAutoSaveFailure();
}

// A base folder of the test's own, in the temporary folder, made current
// and opened as the game folder; removed with the file layer reset.
class TempBase {
 public:
  // Makes the folder, enters it and opens it; reason says why not.
  bool Open(const char* prefix, std::string& reason) {
    std::string tmpl = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!mkdtemp(tmpl.data())) {
      reason = "cannot make a temporary folder";
      return false;
    }
    path = tmpl;
    std::error_code ec;
    fs::current_path(path, ec);
    if (ec) {
      reason = ec.message();
      return false;
    }
    qv::ForgetAutoSaveFailure();  // as in a fresh run
    const qv::FileResult opened = qv::OpenGameFolder();
    reason = opened.reason();
    return opened.ok();
  }

  void Remove() {
    ResetFileLayer();
    std::error_code ec;
    fs::current_path(fs::temp_directory_path(), ec);
    if (!path.empty()) fs::remove_all(path, ec);
    path.clear();
  }

  fs::path path;
};

}  // namespace qvtest
