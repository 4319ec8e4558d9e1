// qv-scenario [--base DIR] FILE...  |  qv-scenario --make-save DIFF OUT  |  qv-scenario --dump
#include <fcntl.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "tools/scenario/interrupt.h"
#include "tools/scenario/runner.h"
#include "tools/scenario/script.h"
#include "world/file_steps.h"
#include "world/game_folder.h"
#include "world/state.h"

namespace fs = std::filesystem;

namespace {

// A file-system step that failed before or between the scripts: the run
// ends with status 1 and the reason.
int Failure(const std::string& reason) {
  std::cerr << "qv-scenario: " << reason << '\n';
  return 1;
}

// The runner's own base folder, removed when the run ends or is
// interrupted; made within a step of the caller's.
struct TempBase {
  fs::path path;

  bool Make(std::string& error) {
    std::error_code ec;
    const fs::path tmp = fs::temp_directory_path(ec);
    if (ec) {
      error = "cannot find a temporary folder: " + ec.message();
      return false;
    }
    std::string tmpl = (tmp / "qv-scenario-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
      error = "cannot make a temporary folder in " + tmp.string() + ": " + qv::ErrnoText(errno);
      return false;
    }
    path = tmpl;
    qvs::RemoveOnInterrupt(path);
    return true;
  }
  ~TempBase() {
    if (path.empty()) return;
    const qvs::FolderStep step;
    qv::CloseGameFolder();
    std::error_code ec;
    fs::current_path(path.parent_path(), ec);
    fs::remove_all(path, ec);
    qvs::RemoveOnInterrupt({});
  }
};

// The base folder is opened as the game opens its own, lock before anything
// is written there: a folder in use by a game is left as it is.
bool OpenBase(const fs::path& base, std::string& error) {
  std::error_code ec;
  // A folder too deep to name is told as such, not as one that cannot be made.
  fs::path whole = fs::absolute(base, ec).lexically_normal();
  if (!whole.has_filename()) whole = whole.parent_path();  // "DIR/" and "."
  if (const qv::FileResult fits = qv::FolderPathFits(whole); !fits) {
    error = fits.reason();
    return false;
  }
  fs::create_directories(base, ec);
  if (ec) {
    error = qv::FileResult::Errno("cannot make the folder", base, ec.value()).reason();
    return false;
  }
  fs::current_path(base, ec);
  if (ec) {
    error = "cannot enter the folder " + base.string() + ": " + ec.message();
    return false;
  }
  qv::FileResult made = qv::OpenGameFolder();
  if (made) made = qv::MakeBaseFolder("Saves");
  if (made) made = qv::MakeBaseFolder("Images");
  if (!made) error = made.reason();
  return made.ok();
}

// Asked for, the usage goes to the output and the run succeeds.
int Usage(std::ostream& out = std::cout) {
  out << "usage: qv-scenario [--base DIR] FILE...\n       qv-scenario --make-save DIFF OUT\n"
         "       qv-scenario --dump\n";
  return 0;
}

// A wrong command line: what is wrong, then the usage, and status 2.
int BadUsage(const std::string& fault) {
  std::cerr << "qv-scenario: " << fault << '\n';
  Usage(std::cerr);
  return 2;
}

// A fresh game of Main in the runner's own base folder.
bool FreshGame(TempBase& temp, std::string& error) {
  const qvs::FolderStep step;
  if (!temp.Make(error) || !OpenBase(temp.path, error)) return false;
  qv::Main();
  return true;
}

// A name given on the command line, as a full path.
bool Absolute(fs::path& path, std::string& error) {
  if (path.is_absolute()) return true;
  fs::path here;
  if (const qv::FileResult found = qv::CurrentFolder(here); !found) {
    error = found.reason();
    return false;
  }
  path = here / path;
  return true;
}

// A script or a diff as a full path; - stays the standard input.
bool Input(fs::path& path, std::string& error) { return path == "-" || Absolute(path, error); }

int Run(const std::vector<std::string>& args) {
  for (const std::string& arg : args)
    if (arg == "--help" || arg == "-h") return Usage();
  if (args.empty()) return BadUsage("no script given");
  std::string error;
  TempBase temp;
  if (args[0] == "--dump") {
    if (args.size() != 1) return BadUsage("--dump takes no other argument");
    if (!FreshGame(temp, error)) return Failure(error);
    qvs::DumpTables(std::cout);
    return 0;
  }
  if (args[0] == "--make-save") {
    if (args.size() != 3) return BadUsage("--make-save takes a diff and the file to write, and nothing else");
    fs::path diff = args[1], out = args[2];
    std::string text;
    if (!Input(diff, error) || !Absolute(out, error)) return Failure(error);
    if (const qv::FileResult read = qvs::ReadInput(diff, "a diff", text); !read) return Failure(read.reason());
    if (!FreshGame(temp, error)) return Failure(error);
    // An interruption waits for OUT to be written whole.
    const qvs::FolderStep step;
    if (!qvs::MakeSave(text, diff.string(), out, error)) return Failure(error);
    return 0;
  }
  struct Script {
    std::string name;  // as given, for the messages
    fs::path path;
  };
  fs::path baseDir;
  std::vector<Script> scripts;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--base") {
      if (!baseDir.empty()) return BadUsage("--base given twice");
      const bool given = i + 1 < args.size() && !args[i + 1].empty();
      if (!given) return BadUsage("--base needs a folder");
      baseDir = args[++i];
    } else if (arg == "--dump" || arg == "--make-save") {
      return BadUsage(arg + " comes first, without scripts");
    } else if (arg.starts_with('-') && arg != "-") {
      return BadUsage("unknown option " + arg);
    } else {
      scripts.push_back({arg, arg});
    }
  }
  if (scripts.empty()) return BadUsage("no script given");
  for (Script& s : scripts)
    if (!Input(s.path, error)) return Failure(error);
  if (!baseDir.empty() && !Absolute(baseDir, error)) return Failure(error);
  {
    const qvs::FolderStep step;
    if (baseDir.empty()) {
      if (!temp.Make(error)) return Failure(error);
      baseDir = temp.path;
    }
    if (!OpenBase(baseDir, error)) return Failure(error);
  }
  int passed = 0, failed = 0;
  bool completed = true;
  for (const Script& s : scripts) {
    // Line numbers alone would not tell whose lines they are.
    if (scripts.size() > 1) std::cout << "== " << s.name << '\n';
    const qvs::ScriptResult result = qvs::RunScript(s.path, std::cout);
    if (!result.folderLost.empty()) return Failure(result.folderLost);
    if (!result.refused.empty()) {
      std::cout.flush();  // after the lines of the scripts before it
      std::cerr << "qv-scenario: " << s.name << ": " << result.refused << '\n';
    }
    completed = result.completed && completed;
    passed += result.passed;
    failed += result.failed;
  }
  std::cout << passed << " passed, " << failed << " failed\n";
  return completed && failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  qvs::TakeInterrupts();
  return Run(std::vector<std::string>(argv + 1, argv + argc));
}
