#include "world/gamefile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

#include "world/base_folder.h"
#include "world/screen.h"
#include "world/state.h"

namespace qv {

namespace {

// Per thread: the autosave's writer thread keeps its own until it is told.
thread_local std::string g_lastError;
bool g_autoSaveFailed = false;
std::string g_autoSaveFailure;
AutoSaveWriter* g_writer = nullptr;

long SysWrite(int fd, const void* buf, unsigned long count) { return ::write(fd, buf, count); }
int SysFdatasync(int fd) { return ::fdatasync(fd); }
int SysRename(const char* from, const char* to) { return std::rename(from, to); }
int SysOpenToRead(const char* path) { return ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC); }
long SysRead(int fd, void* buf, unsigned long count) { return ::read(fd, buf, count); }
unsigned SysUser() { return ::geteuid(); }
int SysSyncFolder(const char* folder) {
  int fd = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  int result = ::fsync(fd);
  const int error = errno;
  ::close(fd);
  errno = error;
  return result;
}

constexpr FileOps kSystemOps{SysWrite, SysFdatasync, SysRename, SysSyncFolder, SysOpenToRead, SysRead, SysUser};
FileOps g_ops = kSystemOps;

bool Fail(std::string reason) {
  g_lastError = std::move(reason);
  return false;
}

std::string ErrnoText(const std::string& what, const std::filesystem::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

// Temporary files are ".qvtmp." and six letters or digits: short, so that a
// name of any allowed length can be replaced, and easy to tell from others.
constexpr std::string_view kTempPrefix = ".qvtmp.";
constexpr std::string_view kTempChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kTempSuffix = 6;

// Creates a new temporary file in folder, its name in path. The mode 0666
// is that of a plain create, so the umask (or the folder's default ACL)
// decides what others may do with the file.
int CreateTemporary(const std::filesystem::path& folder, std::string& path) {
  thread_local std::minstd_rand pick{std::random_device{}()};
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name(kTempPrefix);
    for (size_t i = 0; i < kTempSuffix; ++i) name += kTempChars[pick() % kTempChars.size()];
    path = (folder / name).string();
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Named exactly as CreateTemporary names its files.
bool IsOurTemporary(std::string_view name) {
  if (!name.starts_with(kTempPrefix)) return false;
  const std::string_view rest = name.substr(kTempPrefix.size());
  return rest.size() == kTempSuffix && rest.find_first_not_of(kTempChars) == std::string_view::npos;
}

// Only the game's own: regular files of the user who runs the game, named as
// the game names them, in a folder that is no link. Each entry is looked at
// and removed through the folder opened once, so no link is followed.
void SweepFolder(const std::filesystem::path& folder) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir < 0) return;
  DIR* entries = ::fdopendir(dir);
  if (!entries) {
    ::close(dir);
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    struct stat info {};
    if (IsOurTemporary(entry->d_name) && ::fstatat(dir, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(info.st_mode) && info.st_uid == g_ops.user())
      ::unlinkat(dir, entry->d_name, 0);
  }
  ::closedir(entries);  // closes dir too
}

std::string TooLarge(const std::filesystem::path& fileName, long maxBytes, std::string_view what) {
  return "cannot read " + fileName.string() + ": larger than " + std::string(what) + " can be (over " +
         std::to_string(maxBytes) + " bytes)";
}

// Why a read failed: the file could not be opened or read or is no regular
// file, or its bytes are no game file (too many of them included).
enum class ReadFault { None, CannotRead, Content };

// Keeps the reason, as Fail does, and says what kind of fault it was.
ReadFault Fault(ReadFault kind, std::string reason) {
  Fail(std::move(reason));
  return kind;
}

// The file is opened without waiting and looked at before it is read, so
// neither a FIFO nor a device nor a huge file holds the game up.
ReadFault ReadBytes(const std::filesystem::path& fileName, long maxBytes, std::string_view what, std::string& text) {
  const int fd = g_ops.openToRead(fileName.c_str());
  if (fd < 0) return Fault(ReadFault::CannotRead, ErrnoText("cannot open", fileName));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return Fault(ReadFault::CannotRead, ErrnoText("cannot read", fileName));
  if (S_ISDIR(info.st_mode)) {
    errno = EISDIR;
    return Fault(ReadFault::CannotRead, ErrnoText("cannot read", fileName));
  }
  if (!S_ISREG(info.st_mode))
    return Fault(ReadFault::CannotRead, "cannot read " + fileName.string() + ": not a regular file");
  if (info.st_size > maxBytes) return Fault(ReadFault::Content, TooLarge(fileName, maxBytes, what));
  // One byte more than the size tells whether the file grew meanwhile.
  text.resize(static_cast<size_t>(info.st_size) + 1);
  size_t done = 0;
  for (;;) {
    if (done == text.size()) {
      if (text.size() > static_cast<size_t>(maxBytes))
        return Fault(ReadFault::Content, TooLarge(fileName, maxBytes, what));
      text.resize(std::min(text.size() * 2, static_cast<size_t>(maxBytes) + 1));
    }
    const long n = g_ops.read(fd, text.data() + done, text.size() - done);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fault(ReadFault::CannotRead, ErrnoText("cannot read", fileName));
    }
    done += static_cast<size_t>(n);
  }
  text.resize(done);
  return ReadFault::None;
}

}  // namespace

bool ReadRegularFile(const std::filesystem::path& fileName, long maxBytes, std::string_view what,
                     std::string& text) {
  return ReadBytes(fileName, maxBytes, what, text) == ReadFault::None;
}

namespace {

// One group of the file, as read and checked before anything reaches the state.
struct Group {
  int16_t loc = 0;
  CounterTable counters{};
  LocStateTable states{};
  struct Fields {
    int16_t Location, Portability;
    int32_t State;
    int16_t Value, Color;
  };
  std::array<Fields, kMaxObj + 1> objects{};
};

// The longest line: "-2147483648" and CR LF.
constexpr size_t kLongestLine = 13;
constexpr size_t kGroupLinesMax = 1 + (kMaxCounter + 1) + (kMaxLoc + 1) + 5 * (kMaxObj + 1);
static_assert(kGroupLinesMax == kGroupLines);

[[gnu::always_inline]] inline char* PutLine(char* p, int32_t v) {
  // Most lines of a game are a single digit.
  if (v >= 0 && v <= 9) {
    p[0] = static_cast<char>('0' + v);
    p[1] = '\r';
    p[2] = '\n';
    return p + 3;
  }
  p = std::to_chars(p, p + kLongestLine - 2, v).ptr;
  p[0] = '\r';
  p[1] = '\n';
  return p + 2;
}

char* PutGroup(char* p, int16_t loc, const CounterTable& counters, const LocStateTable& states,
               const ObjectTable& objects) {
  p = PutLine(p, loc);
  for (int i = 0; i <= MaxCounter; ++i) p = PutLine(p, counters[i]);
  for (int l = 0; l <= MaxLoc; ++l) p = PutLine(p, states[l]);
  for (int n = 0; n <= MaxObj; ++n) {
    const ObjectRec& o = objects[n];
    p = PutLine(p, o.Location);
    p = PutLine(p, o.Portability);
    p = PutLine(p, o.State);
    p = PutLine(p, o.Value);
    p = PutLine(p, o.Color);
  }
  return p;
}

// Reads the next line as a whole number within [lo, hi]; blanks around it
// and a CR before the LF are allowed.
class LineReader {
 public:
  explicit LineReader(const std::string& text) : text_(text) {}

  [[gnu::always_inline]] inline bool Next(long lo, long hi, long& value) {
    const char* p = text_.data() + pos_;
    const char* const end = text_.data() + text_.size();
    if (p >= end) return EndsEarly();
    ++line_;
    // Most lines of a game are a bare 0.
    if (end - p >= 3 && p[0] == '0' && p[1] == '\r' && p[2] == '\n' && lo <= 0 && hi >= 0) {
      pos_ += 3;
      value = 0;
      return true;
    }
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    const char* digits = p;
    long v = 0;
    // Eleven digits are more than any field holds; stop before overflow.
    while (p < end && *p >= '0' && *p <= '9' && p - digits < 11) v = v * 10 + (*p++ - '0');
    const bool number = p > digits;
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\r')) ++p;
    if (!number || (p < end && *p != '\n')) return NotANumber();
    pos_ = static_cast<size_t>(p - text_.data()) + 1;
    if (negative) v = -v;
    if (v < lo || v > hi) return OutOfRange(v, lo, hi);
    value = v;
    return true;
  }

  bool ReadGroup(Group& g) {
    long v = 0;
    if (!Next(0, MaxLoc, v)) return false;
    g.loc = static_cast<int16_t>(v);
    for (int i = 0; i <= MaxCounter; ++i) {
      if (!Next(0, INT16_MAX, v)) return false;
      g.counters[i] = static_cast<int16_t>(v);
    }
    for (int l = 0; l <= MaxLoc; ++l) {
      if (!Next(0, MaxSit, v)) return false;
      g.states[l] = static_cast<int16_t>(v);
    }
    for (int n = 0; n <= MaxObj; ++n) {
      Group::Fields& f = g.objects[n];
      if (!Next(LOCATION_IN_BAG, MaxLoc, v)) return false;
      f.Location = static_cast<int16_t>(v);
      if (!Next(0, 2, v)) return false;
      f.Portability = static_cast<int16_t>(v);
      if (!Next(INT32_MIN, INT32_MAX, v)) return false;
      f.State = static_cast<int32_t>(v);
      if (!Next(INT16_MIN, INT16_MAX, v)) return false;
      f.Value = static_cast<int16_t>(v);
      if (!Next(-6, 6, v)) return false;
      f.Color = static_cast<int16_t>(v);
    }
    return true;
  }

 private:
  [[gnu::cold, gnu::noinline]] bool EndsEarly() const {
    return Fail("the file ends early, after line " + std::to_string(line_));
  }
  [[gnu::cold, gnu::noinline]] bool NotANumber() const {
    return Fail("line " + std::to_string(line_) + " is not a whole number");
  }
  [[gnu::cold, gnu::noinline]] bool OutOfRange(long v, long lo, long hi) const {
    return Fail("line " + std::to_string(line_) + " holds " + std::to_string(v) + ", outside " +
                std::to_string(lo) + " to " + std::to_string(hi));
  }

  const std::string& text_;
  size_t pos_ = 0;
  int line_ = 0;
};

void Commit(const Group& g, int16_t& loc, CounterTable& counters, LocStateTable& states, ObjectTable& objects) {
  loc = g.loc;
  counters = g.counters;
  states = g.states;
  for (int n = 0; n <= MaxObj; ++n) {
    objects[n].Location = g.objects[n].Location;
    objects[n].Portability = g.objects[n].Portability;
    objects[n].State = g.objects[n].State;
    objects[n].Value = g.objects[n].Value;
    objects[n].Color = g.objects[n].Color;
  }
}

// Data/<name> below AppPath, the folder created when it is missing (but
// not a base folder that is gone).
std::filesystem::path DataFile(const char* name) {
  DataPath = AppPath / "Data";
  std::error_code ec;
  std::filesystem::create_directory(DataPath, ec);
  return DataPath / name;
}

}  // namespace

void MakeAppPathCurrent() {
  std::error_code ec;
  std::filesystem::current_path(AppPath, ec);
}

FileOps& GameFileOps() { return g_ops; }
const FileOps& SystemFileOps() { return kSystemOps; }
const std::string& LastFileError() { return g_lastError; }

namespace {

// The game file's bytes, formatted into one buffer that is sized once for
// the longest lines; valid until the next call on this thread.
std::string_view GameFileBytes() {
  thread_local std::string buffer(kGameFileLines * kLongestLine, '\0');
  char* const begin = buffer.data();
  char* p = begin;
  p = PutGroup(p, CurLoc, Counters, LocState, Objects);
  p = PutGroup(p, SafeLoc, SafeCounters, SafeLocState, SafeObjects);
  p = PutGroup(p, LastLoc, LastCounters, LastLocState, LastObjects);
  p = PutGroup(p, EntryLoc, EntryCounters, EntryLocState, EntryObjects);
  return {begin, static_cast<size_t>(p - begin)};
}

}  // namespace

std::string GameFileText() { return std::string(GameFileBytes()); }

bool WriteGameFile(const std::filesystem::path& fileName) {
  DrainAutoSave();
  return ReplaceFile(fileName, GameFileBytes());
}

namespace {

// The file a write of fileName lands in: a symbolic link, or a chain of
// them, is followed to its end, so the link stays and its target (there or
// not yet) takes the new game.
bool FinalTarget(const std::filesystem::path& fileName, std::filesystem::path& target) {
  target = fileName;
  for (int hops = 0;; ++hops) {
    std::error_code ec;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, ec))) return true;
    if (hops == 40) {
      errno = ELOOP;
      return Fail(ErrnoText("cannot replace", fileName));
    }
    const std::filesystem::path link = std::filesystem::read_symlink(target, ec);
    if (ec) return Fail("cannot replace " + fileName.string() + ": " + ec.message());
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& fileName, std::string_view text) {
  // Written whole beside the target and renamed over it, so a crash never
  // leaves a truncated or mixed game file.
  std::filesystem::path target;
  if (!FinalTarget(fileName, target)) return false;
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  // A file replaced keeps the permissions the player gave it; a new one
  // follows the umask.
  struct stat old {};
  const bool replacing = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  std::string tmp;
  int fd = CreateTemporary(folder, tmp);
  if (fd < 0) return Fail(ErrnoText("cannot create a file in", folder));
  auto abandon = [&](std::string reason) {
    ::close(fd);
    ::unlink(tmp.c_str());
    return Fail(std::move(reason));
  };
  if (replacing && ::fchmod(fd, old.st_mode & 0777) != 0)
    return abandon(ErrnoText("cannot keep the mode of", fileName));
  size_t done = 0;
  while (done < text.size()) {
    long n = g_ops.write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = ENOSPC;
      return abandon(ErrnoText("cannot write", fileName));
    }
    done += static_cast<size_t>(n);
  }
  if (g_ops.fdatasync(fd) != 0) return abandon(ErrnoText("cannot flush", fileName));
  if (::close(fd) != 0) {
    ::unlink(tmp.c_str());
    return Fail(ErrnoText("cannot close", fileName));
  }
  if (g_ops.rename(tmp.c_str(), target.c_str()) != 0) {
    std::string reason = ErrnoText("cannot replace", fileName);
    ::unlink(tmp.c_str());
    return Fail(reason);
  }
  // The new name lives in the folder: without this a power cut may bring
  // the old file back. Every later read already sees the new one, and some
  // file systems cannot sync a folder, so a failure here is no failed write.
  g_ops.syncFolder(folder.c_str());
  return true;
}

namespace {

ReadFault ReadGame(const std::filesystem::path& fileName) {
  std::string text;
  const ReadFault fault = ReadBytes(fileName, kMaxGameFileBytes, "a game file", text);  // closed in every case
  if (fault != ReadFault::None) return fault;
  static Group groups[4];
  LineReader reader(text);
  for (Group& g : groups)
    if (!reader.ReadGroup(g)) return Fault(ReadFault::Content, fileName.string() + ": " + g_lastError);
  Commit(groups[0], CurLoc, Counters, LocState, Objects);
  Commit(groups[1], SafeLoc, SafeCounters, SafeLocState, SafeObjects);
  Commit(groups[2], LastLoc, LastCounters, LastLocState, LastObjects);
  Commit(groups[3], EntryLoc, EntryCounters, EntryLocState, EntryObjects);
  return ReadFault::None;
}

// An autosave that is there but could not be read is renamed to the first
// free autosave.damaged*.dat (its content is no game file) or
// autosave.unreadable*.dat (it could not be opened or read, or is no file),
// so that its bytes are kept; then the game that goes on is written as the
// new autosave at once, and the screens are told. A missing file is no news.
void SetAside(const std::filesystem::path& file, bool damaged) {
  auto taken = [](const std::filesystem::path& p) {
    std::error_code ec;
    const auto type = std::filesystem::symlink_status(p, ec).type();
    return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none;
  };
  std::error_code ec;
  if (std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found) return;
  const std::string reason = g_lastError;
  const std::filesystem::path folder = file.parent_path();
  const std::string stem = damaged ? "autosave.damaged" : "autosave.unreadable";
  std::filesystem::path kept = folder / (stem + ".dat");
  for (int n = 2; taken(kept); ++n) kept = folder / (stem + "." + std::to_string(n) + ".dat");
  if (g_ops.rename(file.c_str(), kept.c_str()) != 0) {
    // Written over, its bytes would be lost: nothing is written now.
    NotifyAutoSaveUnreadable(reason, damaged, {}, std::strerror(errno));
    return;
  }
  g_ops.syncFolder(folder.c_str());
  AutoSave();
  NotifyAutoSaveUnreadable(reason, damaged, kept, {});
}

}  // namespace

bool ReadGameFile(const std::filesystem::path& fileName) {
  DrainAutoSave();  // the file read may be the autosave itself
  return ReadGame(fileName) == ReadFault::None;
}

bool SaveStartFile() {
  const bool ok = WriteGameFile(DataFile("start.dat"));
  MakeAppPathCurrent();
  if (ok) {
    NotifyGameFileWritten();
  } else {
    NotifyFileWriteFailed(g_lastError);
  }
  return ok;
}

bool AutoSave() {
  const std::filesystem::path file = DataFile("autosave.dat");
  if (g_writer) {
    g_writer->Submit(file, GameFileText());
    MakeAppPathCurrent();
    return true;
  }
  const bool ok = ReplaceFile(file, GameFileBytes());
  MakeAppPathCurrent();
  AutoSaveFinished(ok, g_lastError);
  return ok;
}

void NoteAutoSaveResult(bool ok) {
  g_autoSaveFailed = !ok;
  if (ok) g_autoSaveFailure.clear();
}
bool AutoSaveFailed() { return g_autoSaveFailed; }
const std::string& AutoSaveFailure() { return g_autoSaveFailure; }

void SetAutoSaveWriter(AutoSaveWriter* writer) { g_writer = writer; }

void DrainAutoSave() {
  if (g_writer) g_writer->Drain();
}

void AutoSaveFinished(bool ok, const std::string& reason) {
  NoteAutoSaveResult(ok);
  if (ok) {
    NotifyGameFileWritten();
    return;
  }
  g_lastError = reason;
  g_autoSaveFailure = reason;
  NotifyFileWriteFailed(reason);
}

bool LoadAutoSave() {
  DrainAutoSave();
  DataPath = AppPath / "Data";
  if (AutoSaveFailed()) return Fail("the newest automatic save failed; the game in memory is newer");
  const std::filesystem::path file = DataPath / "autosave.dat";
  const ReadFault fault = ReadGame(file);
  if (fault != ReadFault::None) {
    SetAside(file, fault == ReadFault::Content);
    return false;
  }
  MakeAppPathCurrent();
  return AutoSave();
}

void SweepTemporaryFiles() {
  // Another game's temporary file could be in the middle of its write.
  if (!HoldsBaseFolderLock(AppPath)) return;
  SweepFolder(AppPath / "Data");
  SweepFolder(AppPath / "Saves");
}

}  // namespace qv
