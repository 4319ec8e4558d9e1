#include "world/game_folder.h"

#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "world/state.h"

namespace qv {

namespace {

namespace fs = std::filesystem;

// The folder open for this run; the lock's file stays open with it.
struct HeldFolder {
  Fd base;
  Fd data;
  Fd lock;
  struct stat baseInfo {};
  struct stat dataInfo {};
  struct stat lockInfo {};
};
HeldFolder g_held;
constexpr const char* kLockInData = "Data/game.lock";
static_assert(std::string_view(kLockInData).ends_with(kLockFileName));
void (*g_finishPending)() = nullptr;
// Names set aside end at stem.100.dat: a folder holding them all is told,
// not searched for ever.
constexpr int kAsideNames = 100;
// The longest name the game puts below its base folder: a saved game in
// Saves/ of the longest name a folder entry may have.
constexpr size_t kBelowBase = std::char_traits<char>::length("/Saves/") + NAME_MAX;

bool Same(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Every step of the owner needs a folder held; it never falls back to a
// folder found by its path.
FileResult NotOpen(std::string_view what, const fs::path& shown) {
  return FileResult::Failed(std::string(what) + " " + shown.string() + ": no game folder is open");
}

// Never through a link, never waited on (a FIFO would hold the open), and
// for writing: a game that could open it only for reading could write
// nothing in the folder, yet would keep its owner out.
FileResult OpenLockFile(int data, const fs::path& base, const fs::path& shown, Fd& lock) {
  const int fd = Sys().openat(data, kLockFileName, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) {
    const int error = errno;
    if (error == ELOOP)
      return FileResult::Failed("cannot use the lock file " + shown.string() + ": it is a symbolic link");
    if (error == EACCES || error == EPERM || error == EROFS)
      return FileResult::Failed("the game cannot write in the folder " + base.string() + ": cannot open " +
                                    shown.string() + " for writing: " + ErrnoText(error),
                                FileFault::Failed, error);
    return FileResult::Errno("cannot open the lock file", shown, error);
  }
  lock = Fd(fd);
  struct stat info {};
  if (Sys().fstat(fd, &info) != 0) return FileResult::Errno("cannot open the lock file", shown, errno);
  if (!S_ISREG(info.st_mode))
    return FileResult::Failed("cannot use the lock file " + shown.string() + ": not a regular file",
                              FileFault::NotRegular);
  return {};
}

FileResult OpenFolderAt(int dir, const char* name, const fs::path& shown, Fd& folder) {
  const int fd = Sys().openat(dir, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return FileResult::Errno("cannot open the folder", shown, errno);
  folder = Fd(fd);
  return {};
}

// The lock file at its place is still the one this game holds: neither the
// base folder nor Data/ has been removed or replaced, and no other game has
// taken the folder.
FileResult ConfirmHeld(const std::string& name) {
  const auto shown = [&name] { return DataFileShown(name); };
  if (!g_held.lock.valid()) return NotOpen("cannot write", shown());
  struct stat there {};
  if (Sys().fstatat(g_held.base.get(), kLockInData, &there, AT_SYMLINK_NOFOLLOW) == 0) {
    if (Same(there, g_held.lockInfo)) return {};
  } else if (const int error = errno; error != ENOENT && error != ENOTDIR) {
    // A disk that cannot answer has not been changed for all we know.
    return FileResult::Failed("cannot write " + shown().string() + ": cannot confirm the game's lock file: " +
                                  ErrnoText(error),
                              FileFault::Failed, error);
  }
  return FileResult::Failed("cannot write " + shown().string() +
                            ": the game's folder has been removed, changed or taken by another game since the game "
                            "began there");
}

// What a save may not replace: one of the game's own files in the Data/
// held, or a file the player may not write.
ReplaceRules SaveRules() {
  ReplaceRules rules;
  if (GameFolderOpen()) rules.notIn = &g_held.dataInfo;
  rules.writableOnly = true;
  return rules;
}

}  // namespace

FileResult FolderPathFits(const fs::path& folder) {
  // PATH_MAX counts the closing zero.
  constexpr size_t kLongest = PATH_MAX - 1 - kBelowBase;
  const size_t length = folder.native().size();
  if (length <= kLongest) return {};
  return FileResult::Failed("cannot use the folder " + folder.string() + ": its path is " + std::to_string(length) +
                                " bytes long, longer than the system allows for the game's files in it (at most " +
                                std::to_string(kLongest) + " bytes)",
                            FileFault::Failed, ENAMETOOLONG);
}

FileResult OpenGameFolder() {
  CloseGameFolder();
  fs::path here;
  if (FileResult r = CurrentFolder(here); !r) return r;
  if (FileResult r = FolderPathFits(here); !r) return r;
  HeldFolder held;
  if (FileResult r = OpenFolderAt(AT_FDCWD, ".", here, held.base); !r) return r;
  if (FileResult r = MakeFolderAt(held.base.get(), "Data", here / "Data"); !r) return r;
  if (FileResult r = OpenFolderAt(held.base.get(), "Data", here / "Data", held.data); !r) return r;
  const fs::path lockShown = here / "Data" / kLockFileName;
  if (FileResult r = OpenLockFile(held.data.get(), here, lockShown, held.lock); !r) return r;
  if (Sys().flock(held.lock.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK)
      return FileResult::Failed("the folder " + here.string() + " is in use by another game", FileFault::InUse);
    return FileResult::Errno("cannot lock the folder", here, errno);
  }
  if (Sys().fstat(held.lock.get(), &held.lockInfo) != 0 || Sys().fstat(held.base.get(), &held.baseInfo) != 0 ||
      Sys().fstat(held.data.get(), &held.dataInfo) != 0)
    return FileResult::Errno("cannot lock the folder", here, errno);
  g_held = std::move(held);
  AppPath = here;
  // Before this run writes, and only under the lock: another game's
  // temporary could be in the middle of its write.
  RefreshUmask();
  SweepTemporaries(g_held.base.get(), "Data");
  SweepTemporaries(g_held.base.get(), "Saves");
  return {};
}

void CloseGameFolder() {
  FinishPendingWrites();
  g_held = HeldFolder{};
}

bool GameFolderOpen() { return g_held.base.valid(); }

void SetPendingWrites(void (*finish)()) { g_finishPending = finish; }

void FinishPendingWrites() {
  if (g_finishPending) g_finishPending();
}

FileResult GameFolderPath(fs::path& folder) {
  if (!GameFolderOpen()) return NotOpen("cannot find", AppPath);
  // The kernel knows where the folder is now; a folder it calls gone, or a
  // name that leads elsewhere, is not the one held.
  char text[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(g_held.base.get());
  const ssize_t length = Sys().readlinkat(AT_FDCWD, link.c_str(), text, sizeof text);
  if (length < 0 ? errno == ENAMETOOLONG : static_cast<size_t>(length) == sizeof text)
    return FileResult::Failed("the game's folder " + AppPath.string() +
                                  " has been moved where its path is longer than the system allows",
                              FileFault::Failed, ENAMETOOLONG);
  const fs::path now = length > 0 ? fs::path(std::string(text, static_cast<size_t>(length))) : fs::path();
  struct stat there {};
  if (!now.empty() && Sys().fstatat(AT_FDCWD, now.c_str(), &there, 0) == 0 && Same(there, g_held.baseInfo)) {
    folder = now;
    return {};
  }
  return FileResult::Failed("the game's folder " + AppPath.string() + " is gone");
}

// The one place where a folder found by its path stands in for the one
// held, and only to name it.
fs::path ShownFolder() {
  fs::path base = AppPath;
  (void)GameFolderPath(base);  // gone: where it was
  return base;
}

FileResult FindGameFolder() {
  FinishPendingWrites();
  return GameFolderPath(AppPath);
}

FileResult MakeBaseFolder(const char* name) {
  if (!GameFolderOpen()) return NotOpen("cannot make the folder", ShownFolder() / name);
  return MakeFolderAt(g_held.base.get(), name, ShownFolder() / name);
}

FileResult SavesFolder(fs::path& folder) {
  fs::path base;
  if (FileResult r = GameFolderPath(base); !r) return r;
  if (FileResult r = MakeBaseFolder("Saves"); !r) return r;
  folder = base / "Saves";
  return {};
}

void MakeAppPathCurrent() {
  if (!GameFolderOpen()) return;
  struct stat here {};
  if (Sys().fstatat(AT_FDCWD, ".", &here, 0) == 0 && Same(here, g_held.baseInfo)) return;
  Sys().fchdir(g_held.base.get());
}

fs::path DataFileShown(const std::string& name) {
  // Set again before each name is built from it.
  DataPath = ShownFolder() / "Data";
  return DataPath / name;
}

FileResult WriteDataFile(const std::string& name, std::string_view bytes) {
  FinishPendingWrites();
  if (!g_held.lock.valid()) return NotOpen("cannot write", DataFileShown(name));
  bool confirmed = false;
  ReplaceRules rules;
  rules.beforeCommit = [&name, &confirmed] {
    confirmed = true;
    return ConfirmHeld(name);
  };
  FileResult written = ReplaceFileAt(g_held.data.get(), name, bytes, [&name] { return DataFileShown(name); }, rules);
  // A step that failed before the lock was confirmed may have failed
  // because the folder went: that is what the player is told then.
  if (!written && !confirmed)
    if (FileResult held = ConfirmHeld(name); !held) return held;
  return written;
}

FileResult ReadDataFile(const std::string& name, long maxBytes, std::string_view what, std::string& bytes) {
  FinishPendingWrites();
  if (!GameFolderOpen()) return NotOpen("cannot open", DataFileShown(name));
  return ReadRegularFileAt(g_held.data.get(), name, maxBytes, what, [&name] { return DataFileShown(name); }, bytes);
}

FileResult SetDataFileAside(const std::string& name, const std::string& stem, fs::path& keptAs) {
  FinishPendingWrites();
  if (FileResult r = ConfirmHeld(name); !r) return r;
  // Each name is tried by the rename itself, which never replaces a file:
  // nothing can take the name between a look and the rename.
  for (int n = 1; n <= kAsideNames; ++n) {
    const std::string kept = n == 1 ? stem + ".dat" : stem + "." + std::to_string(n) + ".dat";
    if (Sys().renameat2(g_held.data.get(), name.c_str(), g_held.data.get(), kept.c_str(), RENAME_NOREPLACE) == 0) {
      Sys().fsync(g_held.data.get());
      keptAs = DataFileShown(kept);
      return {};
    }
    if (errno != EEXIST) return FileResult::Errno("cannot rename", DataFileShown(name), errno);
  }
  return FileResult::Failed("cannot rename " + DataFileShown(name).string() + ": every name from " + stem +
                                ".dat to " + stem + "." + std::to_string(kAsideNames) + ".dat is taken",
                            FileFault::Failed, EEXIST);
}

namespace {

// A folder below the base folder held, named where it is now.
FileResult OpenBelowBase(const char* folder, Fd& dir) {
  return OpenFolderAt(g_held.base.get(), folder, ShownFolder() / folder, dir);
}

}  // namespace

FileResult ReadBaseFile(const char* folder, const std::string& name, long maxBytes, std::string_view what,
                        std::string& bytes) {
  FinishPendingWrites();
  const auto shown = [folder, &name] { return ShownFolder() / folder / name; };
  if (!GameFolderOpen()) return NotOpen("cannot open", shown());
  Fd dir;
  if (FileResult r = OpenBelowBase(folder, dir); !r) return r;
  return ReadRegularFileAt(dir.get(), name, maxBytes, what, shown, bytes);
}

FileResult ReplaceSavesFile(const std::string& name, std::string_view bytes) {
  FinishPendingWrites();
  const auto shown = [&name] { return ShownFolder() / "Saves" / name; };
  if (!GameFolderOpen()) return NotOpen("cannot write", shown());
  Fd dir;
  if (FileResult r = OpenBelowBase("Saves", dir); !r) return r;
  return ReplaceFileAt(dir.get(), name, bytes, shown, SaveRules());
}

FileResult ReplaceGameFile(const fs::path& fileName, std::string_view bytes) {
  FinishPendingWrites();
  return ReplaceFile(fileName, bytes, SaveRules());
}

FileResult ReadGameFileBytes(const fs::path& fileName, long maxBytes, std::string_view what, std::string& bytes) {
  FinishPendingWrites();  // the file read may be the autosave itself
  return ReadRegularFile(fileName, maxBytes, what, bytes);
}

}  // namespace qv
