#include "world/gamefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include "world/screen.h"
#include "world/state.h"

namespace qv {

namespace {

// Per thread: the autosave's writer thread keeps its own until it is told.
thread_local std::string g_lastError;
bool g_autoSaveFailed = false;
AutoSaveWriter* g_writer = nullptr;

long SysWrite(int fd, const void* buf, unsigned long count) { return ::write(fd, buf, count); }
int SysFdatasync(int fd) { return ::fdatasync(fd); }
int SysRename(const char* from, const char* to) { return std::rename(from, to); }

constexpr FileOps kSystemOps{SysWrite, SysFdatasync, SysRename};
FileOps g_ops = kSystemOps;

bool Fail(std::string reason) {
  g_lastError = std::move(reason);
  return false;
}

std::string ErrnoText(const std::string& what, const std::filesystem::path& path) {
  return what + " " + path.string() + ": " + std::strerror(errno);
}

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

// Data/<name> below AppPath, the folder created when it is missing.
std::filesystem::path DataFile(const char* name) {
  DataPath = AppPath / "Data";
  std::error_code ec;
  std::filesystem::create_directories(DataPath, ec);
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

bool ReplaceFile(const std::filesystem::path& fileName, std::string_view text) {
  // Written whole beside the target and renamed over it, so a crash never
  // leaves a truncated or mixed game file.
  std::filesystem::path folder = fileName.parent_path();
  if (folder.empty()) folder = ".";
  std::string hidden = fileName.filename().string();
  hidden.insert(0, 1, '.');
  hidden += ".XXXXXX";
  std::string tmpl = (folder / hidden).string();
  int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return Fail(ErrnoText("cannot create a file in", folder));
  auto abandon = [&](std::string reason) {
    ::close(fd);
    ::unlink(tmpl.c_str());
    return Fail(std::move(reason));
  };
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
  ::fchmod(fd, 0644);
  if (::close(fd) != 0) {
    ::unlink(tmpl.c_str());
    return Fail(ErrnoText("cannot close", fileName));
  }
  if (g_ops.rename(tmpl.c_str(), fileName.c_str()) != 0) {
    std::string reason = ErrnoText("cannot replace", fileName);
    ::unlink(tmpl.c_str());
    return Fail(reason);
  }
  return true;
}

bool ReadGameFile(const std::filesystem::path& fileName) {
  std::string text;
  {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return Fail(ErrnoText("cannot open", fileName));
    std::ostringstream buf;
    buf << in.rdbuf();
    if (in.bad()) return Fail(ErrnoText("cannot read", fileName));
    text = std::move(buf).str();
  }  // closed here, whatever follows
  static Group groups[4];
  LineReader reader(text);
  for (Group& g : groups)
    if (!reader.ReadGroup(g)) return Fail(fileName.string() + ": " + g_lastError);
  Commit(groups[0], CurLoc, Counters, LocState, Objects);
  Commit(groups[1], SafeLoc, SafeCounters, SafeLocState, SafeObjects);
  Commit(groups[2], LastLoc, LastCounters, LastLocState, LastObjects);
  Commit(groups[3], EntryLoc, EntryCounters, EntryLocState, EntryObjects);
  return true;
}

bool SaveStartFile() {
  const bool ok = WriteGameFile(DataFile("start.dat"));
  MakeAppPathCurrent();
  if (!ok) NotifyFileWriteFailed(g_lastError);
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

void NoteAutoSaveResult(bool ok) { g_autoSaveFailed = !ok; }
bool AutoSaveFailed() { return g_autoSaveFailed; }

void SetAutoSaveWriter(AutoSaveWriter* writer) { g_writer = writer; }

void DrainAutoSave() {
  if (g_writer) g_writer->Drain();
}

void AutoSaveFinished(bool ok, const std::string& reason) {
  NoteAutoSaveResult(ok);
  if (ok) return;
  g_lastError = reason;
  NotifyFileWriteFailed(reason);
}

bool LoadAutoSave() {
  DrainAutoSave();
  DataPath = AppPath / "Data";
  if (!ReadGameFile(DataPath / "autosave.dat")) return false;
  MakeAppPathCurrent();
  return AutoSave();
}

}  // namespace qv
