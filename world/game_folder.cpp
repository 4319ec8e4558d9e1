#include "world/game_folder.h"

#include <fcntl.h>
#include <limits.h>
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
  struct stat lockInfo {};
};
HeldFolder g_held;
constexpr const char* kLockInData = "Data/game.lock";
static_assert(std::string_view(kLockInData).ends_with(kLockFileName));
AutoSaveWriter* g_writer = nullptr;

bool Same(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Every step of the owner needs a folder held; it never falls back to a
// folder found by its path.
FileResult NotOpen(std::string_view what, const fs::path& shown) {
  return FileResult::Failed(std::string(what) + " " + shown.string() + ": no game folder is open");
}

FolderOpened Refused(std::string& reason, const FileResult& result) {
  reason = result.reason();
  return FolderOpened::Failed;
}

// Never through a link, never waited on (a FIFO would hold the open), and
// for writing, which a lock over NFS needs; read-only only where the
// folder cannot be written.
FileResult OpenLockFile(int data, const fs::path& shown, Fd& lock) {
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
  int fd = Sys().openat(data, kLockFileName, O_RDWR | O_CREAT | kFlags, 0666);
  if (fd < 0 && (errno == EACCES || errno == EROFS)) fd = Sys().openat(data, kLockFileName, O_RDONLY | kFlags, 0);
  if (fd < 0) {
    if (errno == ELOOP)
      return FileResult::Failed("cannot use the lock file " + shown.string() + ": it is a symbolic link");
    return FileResult::Errno("cannot open the lock file", shown, errno);
  }
  lock = Fd(fd);
  struct stat info {};
  if (Sys().fstat(fd, &info) != 0) return FileResult::Errno("cannot open the lock file", shown, errno);
  if (!S_ISREG(info.st_mode))
    return FileResult::Failed("cannot use the lock file " + shown.string() + ": not a regular file");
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
  if (Sys().fstatat(g_held.base.get(), kLockInData, &there, AT_SYMLINK_NOFOLLOW) == 0 && Same(there, g_held.lockInfo))
    return {};
  return FileResult::Failed("cannot write " + shown().string() +
                            ": the game's folder has been removed, changed or taken by another game since the game "
                            "began there");
}

}  // namespace

FolderOpened OpenGameFolder(std::string& reason) {
  CloseGameFolder();
  fs::path here;
  if (FileResult r = CurrentFolder(here); !r) return Refused(reason, r);
  HeldFolder held;
  if (FileResult r = OpenFolderAt(AT_FDCWD, ".", here, held.base); !r) return Refused(reason, r);
  if (FileResult r = MakeFolderAt(held.base.get(), "Data", here / "Data"); !r) return Refused(reason, r);
  if (FileResult r = OpenFolderAt(held.base.get(), "Data", here / "Data", held.data); !r) return Refused(reason, r);
  const fs::path lockShown = here / "Data" / kLockFileName;
  if (FileResult r = OpenLockFile(held.data.get(), lockShown, held.lock); !r) return Refused(reason, r);
  if (Sys().flock(held.lock.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      reason = "the folder " + here.string() + " is in use by another game";
      return FolderOpened::InUse;
    }
    return Refused(reason, FileResult::Errno("cannot lock the folder", here, errno));
  }
  if (Sys().fstat(held.lock.get(), &held.lockInfo) != 0 || Sys().fstat(held.base.get(), &held.baseInfo) != 0)
    return Refused(reason, FileResult::Errno("cannot lock the folder", here, errno));
  g_held = std::move(held);
  AppPath = here;
  DataPath = here / "Data";
  // Before this run writes, and only under the lock: another game's
  // temporary could be in the middle of its write.
  RefreshUmask();
  SweepTemporaries(g_held.base.get(), "Data");
  SweepTemporaries(g_held.base.get(), "Saves");
  return FolderOpened::Held;
}

void CloseGameFolder() {
  DrainAutoSave();
  g_held = HeldFolder{};
}

bool GameFolderOpen() { return g_held.base.valid(); }

FileResult GameFolderPath(fs::path& folder) {
  if (!GameFolderOpen()) return NotOpen("cannot find", AppPath);
  // The kernel knows where the folder is now; a folder it calls gone, or a
  // name that leads elsewhere, is not the one held.
  char text[PATH_MAX];
  const std::string link = "/proc/self/fd/" + std::to_string(g_held.base.get());
  const ssize_t length = Sys().readlinkat(AT_FDCWD, link.c_str(), text, sizeof text);
  const fs::path now = length > 0 && static_cast<size_t>(length) < sizeof text
                           ? fs::path(std::string(text, static_cast<size_t>(length)))
                           : fs::path();
  for (const fs::path& candidate : {now, AppPath}) {
    struct stat there {};
    if (!candidate.empty() && Sys().fstatat(AT_FDCWD, candidate.c_str(), &there, 0) == 0 &&
        Same(there, g_held.baseInfo)) {
      folder = candidate;
      return {};
    }
  }
  return FileResult::Failed("the game's folder " + AppPath.string() + " is gone");
}

FileResult FindGameFolder() {
  DrainAutoSave();
  FileResult found = GameFolderPath(AppPath);
  DataPath = AppPath / "Data";
  return found;
}

FileResult SavesFolder(fs::path& folder) {
  fs::path base;
  if (FileResult r = GameFolderPath(base); !r) return r;
  folder = base / "Saves";
  struct stat info {};
  if (Sys().fstatat(g_held.base.get(), "Saves", &info, 0) != 0)
    return FileResult::Errno("cannot open the folder", folder, errno);
  if (!S_ISDIR(info.st_mode)) return FileResult::Errno("cannot open the folder", folder, ENOTDIR);
  return {};
}

FileResult MakeSavesFolder() {
  const fs::path shown = AppPath / "Saves";
  if (!GameFolderOpen()) return NotOpen("cannot make the folder", shown);
  return MakeFolderAt(g_held.base.get(), "Saves", shown);
}

void MakeAppPathCurrent() {
  if (!GameFolderOpen()) return;
  struct stat here {};
  if (Sys().fstatat(AT_FDCWD, ".", &here, 0) == 0 && Same(here, g_held.baseInfo)) return;
  Sys().fchdir(g_held.base.get());
}

fs::path DataFileShown(const std::string& name) {
  fs::path base = AppPath;
  (void)GameFolderPath(base);  // gone: where it was
  return base / "Data" / name;
}

FileResult WriteDataFile(const std::string& name, std::string_view bytes) {
  DrainAutoSave();
  if (FileResult r = ConfirmHeld(name); !r) return r;
  return ReplaceFileAt(g_held.data.get(), name, bytes, [&name] { return DataFileShown(name); });
}

FileResult ReadDataFile(const std::string& name, long maxBytes, std::string_view what, std::string& bytes,
                        ReadFault* fault) {
  DrainAutoSave();
  if (!GameFolderOpen()) {
    if (fault) *fault = ReadFault::CannotRead;
    return NotOpen("cannot open", DataFileShown(name));
  }
  return ReadRegularFileAt(g_held.data.get(), name, maxBytes, what, [&name] { return DataFileShown(name); }, bytes,
                           fault);
}

bool DataFileThere(const std::string& name) {
  struct stat info {};
  return GameFolderOpen() &&
         (Sys().fstatat(g_held.data.get(), name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT);
}

FileResult SetDataFileAside(const std::string& name, const std::string& stem, fs::path& keptAs) {
  DrainAutoSave();
  if (FileResult r = ConfirmHeld(name); !r) return r;
  std::string kept = stem + ".dat";
  for (int n = 2; DataFileThere(kept); ++n) kept = stem + "." + std::to_string(n) + ".dat";
  if (Sys().renameat(g_held.data.get(), name.c_str(), g_held.data.get(), kept.c_str()) != 0) {
    const int error = errno;
    return FileResult::Errno("cannot rename", DataFileShown(name), error);
  }
  Sys().fsync(g_held.data.get());
  keptAs = DataFileShown(kept);
  return {};
}

FileResult ReplaceGameFile(const fs::path& fileName, std::string_view bytes) {
  DrainAutoSave();
  return ReplaceFile(fileName, bytes);
}

FileResult ReadGameFileBytes(const fs::path& fileName, long maxBytes, std::string_view what, std::string& bytes,
                             ReadFault* fault) {
  DrainAutoSave();  // the file read may be the autosave itself
  return ReadRegularFile(fileName, maxBytes, what, bytes, fault);
}

void SetAutoSaveWriter(AutoSaveWriter* writer) { g_writer = writer; }

bool HandToWriter(const std::string& name, std::string_view bytes) {
  if (!g_writer) return false;
  g_writer->Submit(name, std::string(bytes));
  return true;
}

void DrainAutoSave() {
  if (g_writer) g_writer->Drain();
}

}  // namespace qv
