// The durable file steps: every system call the game makes on its files, one
// result convention, the durable replace, the bounded read and the sweep of
// stale temporaries. Nothing here knows the game or its folder.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace qv {

// What kind of failure a step met, for the callers that act on it; the
// reason says the rest.
enum class FileFault {
  None,        // done
  Failed,      // a step failed; error() holds its errno when a call did
  CannotRead,  // a file could not be opened or read; error() holds the errno
  TooLarge,    // a file larger than what it is read as can be
  NotRegular,  // a FIFO, a device, a socket: never read or replaced
  InUse,       // the folder is in use by another game
};

// How a file step ended: done, or failed with its kind and its reason in
// one line, both taken where the call failed.
class [[nodiscard]] FileResult {
 public:
  FileResult() = default;  // done
  static FileResult Failed(std::string reason, FileFault fault = FileFault::Failed, int error = 0);
  // "what path: " and the system's text for error.
  static FileResult Errno(std::string_view what, const std::filesystem::path& path, int error,
                          FileFault fault = FileFault::Failed);

  bool ok() const { return fault_ == FileFault::None; }
  explicit operator bool() const { return ok(); }
  FileFault fault() const { return fault_; }
  // The errno of the call that failed, or 0 when no call did.
  int error() const { return error_; }
  const std::string& reason() const { return reason_; }

 private:
  FileFault fault_ = FileFault::None;
  int error_ = 0;
  std::string reason_;
};

// The system's text for an errno value; safe on any thread.
std::string ErrnoText(int error);

// Every system call of the file layer, so that a test can make any one of
// them fail. Overridden only through SysCallOverride.
struct SysCalls {
  int (*openat)(int dir, const char* path, int flags, mode_t mode);
  ssize_t (*read)(int fd, void* buf, size_t count);
  ssize_t (*write)(int fd, const void* buf, size_t count);
  int (*fstat)(int fd, struct stat* info);
  int (*fstatat)(int dir, const char* path, struct stat* info, int flags);
  ssize_t (*readlinkat)(int dir, const char* path, char* buf, size_t size);
  int (*fchmod)(int fd, mode_t mode);
  int (*fdatasync)(int fd);
  int (*fsync)(int fd);
  int (*close)(int fd);
  int (*renameat)(int fromDir, const char* from, int toDir, const char* to);
  int (*renameat2)(int fromDir, const char* from, int toDir, const char* to, unsigned flags);
  int (*faccessat)(int dir, const char* path, int mode, int flags);
  int (*unlinkat)(int dir, const char* path, int flags);
  int (*mkdirat)(int dir, const char* path, mode_t mode);
  int (*flock)(int fd, int operation);
  int (*fchdir)(int fd);
  char* (*getcwd)(char* buf, size_t size);
  DIR* (*fdopendir)(int fd);
  dirent* (*readdir)(DIR* entries);
  int (*closedir)(DIR* entries);
  uid_t (*geteuid)();
  time_t (*now)();
  mode_t (*umask)(mode_t mask);
  int (*fcntl)(int fd, int command, int arg);
};
const SysCalls& Sys();

// Puts fake in place of one system call until the guard ends, when that
// call is as it was before the guard, whatever other guards on it came and
// went meanwhile. Installed and let go only while no writer thread is
// running a step: the table is not guarded against a call in flight.
class SysCallOverride {
 public:
  template <class Call>
  SysCallOverride(Call SysCalls::*call, Call fake) : slot_(&(Table().*call)), put_(&Put<Call>) {
    Call& slot = Table().*call;
    previous_ = reinterpret_cast<Erased>(slot);  // NOLINT: a function pointer kept as one
    slot = fake;
    Installed();
  }
  ~SysCallOverride();
  SysCallOverride(const SysCallOverride&) = delete;
  SysCallOverride& operator=(const SysCallOverride&) = delete;

 private:
  using Erased = void (*)();
  template <class Call>
  static void Put(void* slot, Erased value) {
    *static_cast<Call*>(slot) = reinterpret_cast<Call>(value);  // NOLINT: back to its own type
  }
  static SysCalls& Table();
  void Installed();

  void* slot_;
  void (*put_)(void* slot, Erased value);
  Erased previous_ = nullptr;
};

// An open descriptor, closed when it goes.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(other.Release()) {}
  Fd& operator=(Fd&& other) noexcept;
  ~Fd() { Reset(); }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int Release();
  void Reset();

 private:
  int fd_ = -1;
};

// Names a file in the reasons; asked only when a step has failed, so a name
// that takes system calls to find costs nothing on success.
using ShownName = std::function<std::filesystem::path()>;

// Reads the umask again, for the replace's choice of mode; the game does so
// when it opens its folder, before any write of its own. It is read from
// the kernel's account of the process, never set and set back, since other
// threads may be creating files meanwhile; where that account cannot be
// read, the value read before main stays.
void RefreshUmask();

// What a replace refuses besides a file that is no regular file, and what
// it confirms before it commits.
struct ReplaceRules {
  // A target in this folder (by device and inode) is one of the game's own
  // files, never a save's to replace.
  const struct stat* notIn = nullptr;
  // A target the player may not write stays as it is.
  bool writableOnly = false;
  // Asked after the flush, just before the rename that commits; a failure
  // cancels the replace.
  std::function<FileResult()> beforeCommit;
};

// The durable replace behind every game-file write: the bytes go to a
// temporary beside the final target (a link, or a chain of them, is
// followed as the kernel follows it), created no wider than that target,
// then flushed and renamed over it, and the folder is synced. Only a
// regular file is replaced; any other kind of file is refused and left as
// it is. Once renamed the file counts as written: a folder that cannot be
// synced does not fail it. On failure the old file stays byte for byte and
// no temporary is left. shown names the file in the reason.
FileResult ReplaceFileAt(int dir, const std::string& name, std::string_view bytes, const ShownName& shown,
                         const ReplaceRules& rules = {});
FileResult ReplaceFile(const std::filesystem::path& fileName, std::string_view bytes,
                       const ReplaceRules& rules = {});

// The whole content of a regular file of at most maxBytes, read without
// ever waiting on it: a FIFO, a device, a folder or a larger file is
// refused (CannotRead, NotRegular, TooLarge). what names the kind of file
// in the reason ("a picture").
FileResult ReadRegularFileAt(int dir, const std::string& name, long maxBytes, std::string_view what,
                             const ShownName& shown, std::string& bytes);
FileResult ReadRegularFile(const std::filesystem::path& fileName, long maxBytes, std::string_view what,
                           std::string& bytes);
// As ReadRegularFile, but a pipe or a character device is read too, to its
// end, within the same bound: one that goes on past maxBytes is refused as
// too large once that much is read. The open never waits; a pipe's bytes are
// waited for. A folder, a socket or any other kind of file is refused.
FileResult ReadFileOrStream(const std::filesystem::path& fileName, long maxBytes, std::string_view what,
                            std::string& bytes);
// The standard input, read as ReadFileOrStream reads.
FileResult ReadStandardInput(long maxBytes, std::string_view what, std::string& bytes);

// Makes the folder name in dir when it is not there yet.
FileResult MakeFolderAt(int dir, const char* name, const std::filesystem::path& shown);

// Removes the temporaries that interrupted replaces left in folder (in dir)
// and in its subfolders: regular files of the user running the game, named
// as the replace names them, older than any write can still be using, in
// folders that are no links.
void SweepTemporaries(int dir, const char* folder);
// How old a temporary must be before the sweep takes it.
inline constexpr time_t kStaleTemporarySeconds = time_t{10} * 60;
// Named as the replace names its temporaries.
bool IsOurTemporary(std::string_view name);

// The current folder, or the reason when it is gone.
FileResult CurrentFolder(std::filesystem::path& folder);

}  // namespace qv
