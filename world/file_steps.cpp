#include "world/file_steps.h"

#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <vector>

namespace qv {

namespace {

namespace fs = std::filesystem;

int SysOpenat(int dir, const char* path, int flags, mode_t mode) { return ::openat(dir, path, flags, mode); }
int SysFcntl(int fd, int command, int arg) { return ::fcntl(fd, command, arg); }
time_t SysNow() { return ::time(nullptr); }

SysCalls g_sys{SysOpenat,  ::read,      ::write,     ::fstat,    ::fstatat,  ::readlinkat, ::fchmod,
               ::fdatasync, ::fsync,     ::close,     ::renameat, ::renameat2, ::faccessat, ::unlinkat,
               ::mkdirat,   ::flock,     ::fchdir,    ::getcwd,   ::fdopendir, ::readdir,   ::closedir,
               ::geteuid,   SysNow,      ::umask,     SysFcntl};

// The "Umask:" line of the kernel's status of this process, in octal; false
// where the kernel has none to give.
constexpr const char* kStatus = "/proc/self/status";
bool UmaskFromStatus(mode_t& mask) {
  std::string text;
  if (!ReadRegularFileAt(AT_FDCWD, kStatus, 1L << 16, "the process's status", [] { return fs::path(kStatus); }, text))
    return false;
  const size_t at = text.find("\nUmask:");
  if (at == std::string::npos) return false;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text.c_str() + at + 7, &end, 8);
  if (end == text.c_str() + at + 7 || value > 0777) return false;
  mask = static_cast<mode_t>(value);
  return true;
}

// Before main no other thread can be creating a file, so here alone the
// mask may be set and set back where the kernel does not tell it.
mode_t FirstUmask() {
  mode_t mask = 0;
  if (UmaskFromStatus(mask)) return mask;
  mask = Sys().umask(0);
  Sys().umask(mask);
  return mask;
}
mode_t g_umask = FirstUmask();

// The guards in force, oldest first.
std::vector<SysCallOverride*> g_overrides;

}  // namespace

FileResult FileResult::Failed(std::string reason, FileFault fault, int error) {
  FileResult result;
  result.fault_ = fault == FileFault::None ? FileFault::Failed : fault;
  result.error_ = error;
  result.reason_ = std::move(reason);
  return result;
}

FileResult FileResult::Errno(std::string_view what, const fs::path& path, int error, FileFault fault) {
  return Failed(std::string(what) + " " + path.string() + ": " + ErrnoText(error), fault, error);
}

std::string ErrnoText(int error) {
  char buffer[256];
  // The GNU form: the text, in buffer or in the library's own table.
  return ::strerror_r(error, buffer, sizeof buffer);
}

const SysCalls& Sys() { return g_sys; }
SysCalls& SysCallOverride::Table() { return g_sys; }

void SysCallOverride::Installed() { g_overrides.push_back(this); }

SysCallOverride::~SysCallOverride() {
  const auto self = std::find(g_overrides.begin(), g_overrides.end(), this);
  // A later guard on the same call now stands on what this one found; with
  // none, the call is put back as this guard found it.
  const auto later = std::find_if(self + 1, g_overrides.end(),
                                  [this](const SysCallOverride* o) { return o->slot_ == slot_; });
  if (later != g_overrides.end())
    (*later)->previous_ = previous_;
  else
    put_(slot_, previous_);
  g_overrides.erase(self);
}

Fd& Fd::operator=(Fd&& other) noexcept {
  if (this != &other) {
    Reset();
    fd_ = other.Release();
  }
  return *this;
}

int Fd::Release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

void Fd::Reset() {
  if (fd_ >= 0) Sys().close(fd_);
  fd_ = -1;
}

void RefreshUmask() { (void)UmaskFromStatus(g_umask); }

namespace {

// Temporaries are ".qvtmp." and six letters or digits: short, so that a
// name of any allowed length can be replaced, and easy to tell from others.
constexpr std::string_view kTempPrefix = ".qvtmp.";
constexpr std::string_view kTempChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kTempSuffix = 6;
// Deeper folders than this below Data/ or Saves/ are not swept.
constexpr int kSweepDepth = 16;

// The name is asked for only once the call has failed and its errno is kept.
FileResult Failure(std::string_view what, const ShownName& shown, int error) {
  return FileResult::Errno(what, shown(), error);
}

FileResult NotRegular(std::string_view what, const ShownName& shown) {
  return FileResult::Failed(std::string(what) + " " + shown().string() + ": not a regular file", FileFault::NotRegular);
}

// Where a write lands: the folder (a descriptor, owned when a link led out
// of the one given) and the name there, and whether a file is there now.
struct Target {
  Fd owned;
  int dir = -1;
  std::string name;
  bool exists = false;
  mode_t mode = 0;
};

// Follows links as the kernel does, one folder descriptor at a time, so a
// long chain never builds a path longer than one link's text.
FileResult FollowLinks(int dir, const std::string& name, const ShownName& shown, Target& t) {
  t.dir = dir;
  t.name = name;
  for (int hops = 0;; ++hops) {
    struct stat info {};
    if (Sys().fstatat(t.dir, t.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT) return {};  // a new file
      return Failure("cannot replace", shown, errno);
    }
    if (S_ISREG(info.st_mode)) {
      t.exists = true;
      t.mode = info.st_mode & 0777;
      return {};
    }
    if (!S_ISLNK(info.st_mode)) return NotRegular("cannot replace", shown);
    if (hops == 40) return Failure("cannot replace", shown, ELOOP);
    char text[PATH_MAX];
    const ssize_t length = Sys().readlinkat(t.dir, t.name.c_str(), text, sizeof text);
    if (length < 0) return Failure("cannot replace", shown, errno);
    if (static_cast<size_t>(length) == sizeof text) return Failure("cannot replace", shown, ENAMETOOLONG);
    const std::string_view link(text, static_cast<size_t>(length));
    const size_t slash = link.rfind('/');
    const std::string last(slash == std::string_view::npos ? link : link.substr(slash + 1));
    if (last.empty() || last == "." || last == "..") return NotRegular("cannot replace", shown);
    std::string folder = ".";
    if (slash == 0)
      folder = "/";
    else if (slash != std::string_view::npos)
      folder = link.substr(0, slash);
    const int next = Sys().openat(t.dir, folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (next < 0) return Failure("cannot replace", shown, errno);
    t.owned = Fd(next);
    t.dir = next;
    t.name = last;
  }
}

// The temporary of one replace, removed unless it was renamed into place.
class Temporary {
 public:
  explicit Temporary(int dir) : dir_(dir) {}
  ~Temporary() {
    if (fd_.valid()) fd_.Reset();
    if (!name_.empty()) Sys().unlinkat(dir_, name_.c_str(), 0);
  }
  Temporary(const Temporary&) = delete;
  Temporary& operator=(const Temporary&) = delete;

  // Never wider than mode: the umask may narrow it further.
  FileResult Create(mode_t mode, const ShownName& shown) {
    thread_local std::minstd_rand pick{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
      std::string name(kTempPrefix);
      for (size_t i = 0; i < kTempSuffix; ++i) name += kTempChars[pick() % kTempChars.size()];
      const int fd = Sys().openat(dir_, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (fd >= 0) {
        fd_ = Fd(fd);
        name_ = std::move(name);
        return {};
      }
      if (errno != EEXIST) break;
    }
    const int error = errno;
    return FileResult::Errno("cannot create a file in", shown().parent_path(), error);
  }
  int fd() const { return fd_.get(); }
  const std::string& name() const { return name_; }
  // The errno of a failed close, before anything else can change it.
  int Close() {
    const int result = Sys().close(fd_.Release());
    return result == 0 ? 0 : errno;
  }
  void Committed() { name_.clear(); }

 private:
  int dir_;
  Fd fd_;
  std::string name_;
};

}  // namespace

namespace {

// What the rules refuse of the target found, before anything is written.
FileResult Refused(const Target& target, const ShownName& shown, const ReplaceRules& rules) {
  if (rules.notIn) {
    struct stat folder {};
    if (Sys().fstat(target.dir, &folder) != 0) return Failure("cannot replace", shown, errno);
    if (folder.st_dev == rules.notIn->st_dev && folder.st_ino == rules.notIn->st_ino)
      return FileResult::Failed(shown().string() + " is one of the game's own files; save it elsewhere");
  }
  if (rules.writableOnly && target.exists &&
      Sys().faccessat(target.dir, target.name.c_str(), W_OK, AT_EACCESS) != 0) {
    if (errno == EACCES || errno == EPERM)
      return FileResult::Failed(shown().string() + " is read-only", FileFault::Failed, errno);
    return Failure("cannot replace", shown, errno);
  }
  return {};
}

}  // namespace

FileResult ReplaceFileAt(int dir, const std::string& name, std::string_view bytes, const ShownName& shown,
                         const ReplaceRules& rules) {
  // Written whole beside the target and renamed over it, so a crash never
  // leaves a truncated or mixed game file.
  Target target;
  if (FileResult r = FollowLinks(dir, name, shown, target); !r) return r;
  if (FileResult r = Refused(target, shown, rules); !r) return r;
  // A file replaced keeps the permissions the player gave it; a new one
  // follows the umask.
  const mode_t mode = target.exists ? target.mode : 0666;
  Temporary tmp(target.dir);
  if (FileResult r = tmp.Create(mode, shown); !r) return r;
  if (target.exists && (mode & ~g_umask) != mode && Sys().fchmod(tmp.fd(), mode) != 0)
    return Failure("cannot keep the mode of", shown, errno);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = Sys().write(tmp.fd(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Failure("cannot write", shown, n == 0 ? ENOSPC : errno);
    done += static_cast<size_t>(n);
  }
  if (Sys().fdatasync(tmp.fd()) != 0) return Failure("cannot flush", shown, errno);
  if (const int error = tmp.Close(); error != 0) return Failure("cannot close", shown, error);
  // A slow flush may end long after the write began: what must still hold
  // is confirmed at the last moment before the file is committed.
  if (rules.beforeCommit)
    if (FileResult r = rules.beforeCommit(); !r) return r;
  if (Sys().renameat(target.dir, tmp.name().c_str(), target.dir, target.name.c_str()) != 0)
    return Failure("cannot replace", shown, errno);
  tmp.Committed();
  // The new name lives in the folder: without this a power cut may bring
  // the old file back. Every later read already sees the new one, and some
  // file systems cannot sync a folder, so a failure here is no failed write.
  Sys().fsync(target.dir);
  return {};
}

namespace {

// The folder of fileName, opened for the steps relative to it.
FileResult OpenParent(const fs::path& fileName, Fd& folder) {
  const fs::path parent = fileName.has_parent_path() ? fileName.parent_path() : fs::path(".");
  const int fd = Sys().openat(AT_FDCWD, parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return FileResult::Errno("cannot create a file in", parent, errno);
  folder = Fd(fd);
  return {};
}

}  // namespace

FileResult ReplaceFile(const fs::path& fileName, std::string_view bytes, const ReplaceRules& rules) {
  Fd folder;
  if (FileResult r = OpenParent(fileName, folder); !r) return r;
  return ReplaceFileAt(folder.get(), fileName.filename().string(), bytes, [&fileName] { return fileName; }, rules);
}

namespace {

FileResult TooLarge(const ShownName& shown, long maxBytes, std::string_view what) {
  return FileResult::Failed("cannot read " + shown().string() + ": larger than " + std::string(what) + " can be (over " +
                                std::to_string(maxBytes) + " bytes)",
                            FileFault::TooLarge);
}

FileResult CannotRead(std::string_view what, const ShownName& shown, int error) {
  return FileResult::Errno(what, shown(), error, FileFault::CannotRead);
}

// Reads fd to its end into bytes, sized first for start bytes; never holds
// more than maxBytes and one byte, which tells a longer file or stream.
FileResult ReadToEnd(int fd, size_t start, long maxBytes, std::string_view what, const ShownName& shown,
                     std::string& bytes) {
  bytes.resize(start);
  size_t done = 0;
  for (;;) {
    if (done == bytes.size()) {
      if (bytes.size() > static_cast<size_t>(maxBytes)) return TooLarge(shown, maxBytes, what);
      bytes.resize(std::min(bytes.size() * 2, static_cast<size_t>(maxBytes) + 1));
    }
    const ssize_t n = Sys().read(fd, bytes.data() + done, bytes.size() - done);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return CannotRead("cannot read", shown, errno);
    }
    done += static_cast<size_t>(n);
  }
  bytes.resize(done);
  return {};
}

// A stream tells no size: its buffer starts at a page and doubles.
constexpr size_t kStreamStart = 4096;

// Reads the open fd when it is a regular file, or with streams a pipe or a
// character device too; anything else is refused before a byte is read.
FileResult ReadOpened(int fd, bool streams, long maxBytes, std::string_view what, const ShownName& shown,
                      std::string& bytes) {
  struct stat info {};
  if (Sys().fstat(fd, &info) != 0) return CannotRead("cannot read", shown, errno);
  if (S_ISDIR(info.st_mode)) return CannotRead("cannot read", shown, EISDIR);
  if (streams && (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)))
    return ReadToEnd(fd, std::min(kStreamStart, static_cast<size_t>(maxBytes) + 1), maxBytes, what, shown, bytes);
  if (!S_ISREG(info.st_mode))
    return streams ? FileResult::Failed("cannot read " + shown().string() + ": not a file, a pipe or a character device",
                                        FileFault::NotRegular)
                   : NotRegular("cannot read", shown);
  if (info.st_size > maxBytes) return TooLarge(shown, maxBytes, what);
  // One byte more than the size tells whether the file grew meanwhile.
  return ReadToEnd(fd, static_cast<size_t>(info.st_size) + 1, maxBytes, what, shown, bytes);
}

}  // namespace

FileResult ReadRegularFileAt(int dir, const std::string& name, long maxBytes, std::string_view what,
                             const ShownName& shown, std::string& bytes) {
  // Opened without waiting and looked at before it is read, so neither a
  // FIFO nor a device nor a huge file holds the game up.
  const Fd fd(Sys().openat(dir, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0));
  if (!fd.valid()) return CannotRead("cannot open", shown, errno);
  return ReadOpened(fd.get(), false, maxBytes, what, shown, bytes);
}

FileResult ReadRegularFile(const fs::path& fileName, long maxBytes, std::string_view what, std::string& bytes) {
  return ReadRegularFileAt(AT_FDCWD, fileName.string(), maxBytes, what, [&fileName] { return fileName; }, bytes);
}

FileResult ReadFileOrStream(const fs::path& fileName, long maxBytes, std::string_view what, std::string& bytes) {
  const ShownName shown = [&fileName] { return fileName; };
  // A FIFO with no writer opens at once; once open, a stream is waited on
  // for its bytes as any reader waits.
  const Fd fd(Sys().openat(AT_FDCWD, fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0));
  if (!fd.valid()) return CannotRead("cannot open", shown, errno);
  const int flags = Sys().fcntl(fd.get(), F_GETFL, 0);
  if (flags < 0 || Sys().fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
    return CannotRead("cannot read", shown, errno);
  return ReadOpened(fd.get(), true, maxBytes, what, shown, bytes);
}

FileResult ReadStandardInput(long maxBytes, std::string_view what, std::string& bytes) {
  return ReadOpened(STDIN_FILENO, true, maxBytes, what, [] { return fs::path("standard input"); }, bytes);
}

FileResult MakeFolderAt(int dir, const char* name, const fs::path& shown) {
  if (Sys().mkdirat(dir, name, 0777) == 0) return {};
  const int error = errno;
  struct stat info {};
  if (error == EEXIST && Sys().fstatat(dir, name, &info, 0) == 0 && S_ISDIR(info.st_mode)) return {};
  return FileResult::Errno("cannot make the folder", shown, error);
}

bool IsOurTemporary(std::string_view name) {
  if (!name.starts_with(kTempPrefix)) return false;
  const std::string_view rest = name.substr(kTempPrefix.size());
  return rest.size() == kTempSuffix && rest.find_first_not_of(kTempChars) == std::string_view::npos;
}

namespace {

// Each entry is looked at and removed through its folder, opened once and
// never through a link.
void SweepFolder(int parent, const char* folder, int depth, time_t now) {
  const int dir = Sys().openat(parent, folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC, 0);
  if (dir < 0) return;
  DIR* entries = Sys().fdopendir(dir);
  if (!entries) {
    Sys().close(dir);
    return;
  }
  while (const dirent* entry = Sys().readdir(entries)) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat info {};
    if (Sys().fstatat(dir, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    // A temporary still in use by a write, of this game or of one in
    // another folder saving here, is young: only old ones are stale.
    if (S_ISREG(info.st_mode) && IsOurTemporary(name) && info.st_uid == Sys().geteuid() &&
        now - info.st_mtime >= kStaleTemporarySeconds)
      Sys().unlinkat(dir, entry->d_name, 0);
    else if (S_ISDIR(info.st_mode) && depth < kSweepDepth)
      SweepFolder(dir, entry->d_name, depth + 1, now);
  }
  Sys().closedir(entries);  // closes dir too
}

}  // namespace

void SweepTemporaries(int dir, const char* folder) { SweepFolder(dir, folder, 0, Sys().now()); }

FileResult CurrentFolder(fs::path& folder) {
  char* here = Sys().getcwd(nullptr, 0);
  if (!here) return FileResult::Failed("cannot find the current folder: " + ErrnoText(errno));
  folder = here;
  std::free(here);  // NOLINT(cppcoreguidelines-no-malloc): getcwd's own buffer
  return {};
}

}  // namespace qv
