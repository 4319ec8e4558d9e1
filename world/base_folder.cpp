#include "world/base_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace qv {

namespace {

// The lock's file stays open until the process ends.
int g_held = -1;

std::filesystem::path LockFile(const std::filesystem::path& folder) { return folder / "Data" / kLockFileName; }

FolderLock Failed(std::string& reason, const std::string& what, const std::filesystem::path& path) {
  reason = what + " " + path.string() + ": " + std::strerror(errno);
  return FolderLock::Failed;
}

}  // namespace

FolderLock LockBaseFolder(const std::filesystem::path& folder, std::string& reason) {
  if (HoldsBaseFolderLock(folder)) return FolderLock::Held;
  const std::filesystem::path data = folder / "Data";
  if (::mkdir(data.c_str(), 0777) != 0 && errno != EEXIST) return Failed(reason, "cannot make the folder", data);
  const std::filesystem::path file = LockFile(folder);
  const int fd = ::open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return Failed(reason, "cannot open the lock file", file);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) {
      reason = "the folder " + folder.string() + " is in use by another game";
      return FolderLock::InUse;
    }
    errno = error;
    return Failed(reason, "cannot lock the folder", folder);
  }
  if (g_held >= 0) ::close(g_held);
  g_held = fd;
  return FolderLock::Held;
}

// The folder's lock file is the one held open here: by any name of the
// folder, and never a later folder that took the inode of a removed one.
bool HoldsBaseFolderLock(const std::filesystem::path& folder) {
  struct stat held {}, there {};
  return g_held >= 0 && ::fstat(g_held, &held) == 0 && ::stat(LockFile(folder).c_str(), &there) == 0 &&
         held.st_dev == there.st_dev && held.st_ino == there.st_ino;
}

bool CurrentFolder(std::filesystem::path& folder, std::string& reason) {
  std::error_code ec;
  std::filesystem::path here = std::filesystem::current_path(ec);
  if (ec) {
    reason = "cannot find the current folder: " + ec.message();
    return false;
  }
  folder = std::move(here);
  return true;
}

}  // namespace qv
