// The durable replace and its system calls: what a failure at any step
// leaves, what it keeps of the file it replaces, and what kinds of file it
// refuses to replace.
#include "world/file_steps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "tests/unit/fixture.h"
#include "world/gamefile.h"

using namespace qv;
using qvtest::Done;
using qvtest::GameTest;
using qvtest::Names;
using qvtest::Overrides;
using qvtest::ReadFile;
using qvtest::WriteFile;

namespace {

namespace fs = std::filesystem;

bool IsTemporary(const char* path) { return std::strncmp(path, ".qvtmp.", 7) == 0; }

// The descriptor of the temporary being written, for the fakes below.
int g_tmpFd = -1;
mode_t g_tmpMode = 0;
int g_writes = 0;
int g_fchmods = 0;
int RecordingOpen(int dir, const char* path, int flags, mode_t mode) {
  const int fd = ::openat(dir, path, flags, mode);
  if (IsTemporary(path)) {
    g_tmpFd = fd;
    g_tmpMode = mode;
  }
  return fd;
}
ssize_t ShortThenFail(int fd, const void* buf, size_t count) {
  if (g_writes++ == 0) return ::write(fd, buf, count / 2);
  errno = ENOSPC;
  return -1;
}
int FailedFlush(int) { return errno = EIO, -1; }
int FailedRename(int, const char*, int, const char*) { return errno = EXDEV, -1; }
int FailedCreate(int dir, const char* path, int flags, mode_t mode) {
  if (IsTemporary(path)) return errno = EDQUOT, -1;
  return ::openat(dir, path, flags, mode);
}
// The close fails, and the unlink that follows it sets errno again.
int FailedCloseOfTheTemporary(int fd) {
  if (fd != g_tmpFd) return ::close(fd);
  ::close(fd);
  return errno = EIO, -1;
}
int FailedFchmod(int, mode_t) { return errno = EPERM, -1; }
int CountedFchmod(int fd, mode_t mode) {
  ++g_fchmods;
  return ::fchmod(fd, mode);
}

struct FailingStep {
  const char* name;
  void (*fail)(Overrides&);
  const char* reason;  // {file} and {folder}: the file saved and its folder
  int mode;            // the file's before
};

void PrintTo(const FailingStep& c, std::ostream* os) { *os << c.name; }

class FailingStepTest : public GameTest, public ::testing::WithParamInterface<FailingStep> {};

}  // namespace

// Whatever step fails, the old file stays byte for byte, no temporary is
// left, and the reason names the step and its own errno.
TEST_P(FailingStepTest, KeepsTheOldFileAndSaysWhy) {
  const FailingStep& c = GetParam();
  const auto file = base_ / "Saves" / "game.sav";
  WriteFile(file, "old\r\n");
  ASSERT_EQ(::chmod(file.c_str(), static_cast<mode_t>(c.mode)), 0);
  g_writes = 0;
  g_tmpFd = -1;
  const mode_t umask = ::umask(022);
  RefreshUmask();
  FileResult written;
  {
    Overrides overrides;
    overrides.Add(&SysCalls::openat, RecordingOpen);
    c.fail(overrides);
    written = WriteGameFile(file);
  }
  ::umask(umask);
  RefreshUmask();
  EXPECT_FALSE(written);
  EXPECT_EQ(written.reason(), qvtest::Filled(c.reason, {{"{file}", file}, {"{folder}", file.parent_path()}}));
  EXPECT_EQ(ReadFile(file), "old\r\n");
  EXPECT_EQ(Names(file.parent_path()), std::vector<std::string>{"game.sav"});
}

INSTANTIATE_TEST_SUITE_P(
    FileSteps, FailingStepTest,
    ::testing::Values(FailingStep{"Create", [](Overrides& o) { o.Add(&SysCalls::openat, FailedCreate); },
                                  "cannot create a file in {folder}: Disk quota exceeded", 0644},
                      FailingStep{"Write", [](Overrides& o) { o.Add(&SysCalls::write, ShortThenFail); },
                                  "cannot write {file}: No space left on device", 0644},
                      FailingStep{"Flush", [](Overrides& o) { o.Add(&SysCalls::fdatasync, FailedFlush); },
                                  "cannot flush {file}: Input/output error", 0644},
                      FailingStep{"Close", [](Overrides& o) { o.Add(&SysCalls::close, FailedCloseOfTheTemporary); },
                                  "cannot close {file}: Input/output error", 0644},
                      FailingStep{"Rename", [](Overrides& o) { o.Add(&SysCalls::renameat, FailedRename); },
                                  "cannot replace {file}: Invalid cross-device link", 0644},
                      // 0664 is wider than the umask lets a create be: the mode is set.
                      FailingStep{"KeepTheMode", [](Overrides& o) { o.Add(&SysCalls::fchmod, FailedFchmod); },
                                  "cannot keep the mode of {file}: Operation not permitted", 0664}),
    [](const auto& p) { return std::string(p.param.name); });

// The folder is synced after the rename; when it cannot be, the file is
// already in place and the write stands.
namespace {
std::string g_syncedFolder;
std::string g_targetAtSync;
int FailedFolderSync(int fd) {
  std::error_code ec;
  g_syncedFolder = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), ec);
  g_targetAtSync = ReadFile(fs::path(g_syncedFolder) / "game.sav");
  return errno = EIO, -1;
}
}  // namespace

TEST_F(GameTest, FolderIsSyncedAfterTheRename) {
  const auto file = base_ / "Saves" / "game.sav";
  WriteFile(file, "old\r\n");
  g_syncedFolder.clear();
  FileResult written;
  {
    const SysCallOverride failing(&SysCalls::fsync, FailedFolderSync);
    written = WriteGameFile(file);
  }
  EXPECT_TRUE(Done(written));
  EXPECT_EQ(g_syncedFolder, file.parent_path().string());
  EXPECT_EQ(g_targetAtSync, GameFileText());
  EXPECT_EQ(Names(file.parent_path()), std::vector<std::string>{"game.sav"});
}

TEST_F(GameTest, NamesUpToTheFileSystemLimitAreSaved) {
  const auto saves = base_ / "Saves";
  for (size_t length : {248u, 255u, 256u}) {
    const auto file = saves / (std::string(length - 4, 'n') + ".sav");
    const FileResult written = WriteGameFile(file);
    EXPECT_EQ(written.ok(), length <= 255) << length;
    if (written) {
      EXPECT_EQ(ReadFile(file), GameFileText()) << length;
    } else {
      EXPECT_EQ(written.reason(), "cannot replace " + file.string() + ": File name too long");
    }
    std::error_code ec;
    fs::remove(file, ec);
    EXPECT_TRUE(fs::is_empty(saves)) << length;  // no temporary file left
  }
}

TEST_F(GameTest, NewFilesTakeTheUmask) {
  const auto saves = base_ / "Saves";
  const mode_t old = ::umask(0);
  for (auto [mask, mode] : {std::pair{022, 0644}, {027, 0640}, {077, 0600}, {0, 0666}}) {
    ::umask(static_cast<mode_t>(mask));
    const auto file = saves / ("umask" + std::to_string(mask) + ".sav");
    ASSERT_TRUE(Done(WriteGameFile(file)));
    EXPECT_EQ(static_cast<int>(fs::status(file).permissions()), mode) << mask;
  }
  ::umask(old);
}

// Saving over a file keeps what the player set on it: its permission bits,
// and a symbolic link (or a chain of them) stays while its target, there or
// not yet, takes the game. The temporary is never wider than the file it
// replaces, and its mode is set only where the umask narrowed it. A new
// file follows the umask.
struct OverAFile {
  const char* name;
  std::vector<std::pair<std::string, std::string>> links;  // below the base folder: link, what it names
  std::string target;                                      // where the game lands
  int mode;                                                // the target's before, 0: none yet
  bool modeSet;                                            // the temporary's mode set after its create
};

void PrintTo(const OverAFile& c, std::ostream* os) { *os << c.name; }

class OverAFileTest : public GameTest, public ::testing::WithParamInterface<OverAFile> {};

// 25 links, each into a folder of a 200-character name below the last: far
// longer together than a path may be, yet followed as the kernel follows
// them, one link at a time.
OverAFile LongChain() {
  const std::string deeper(200, 'd');
  OverAFile c{"LongChainOfLinks", {{"Saves/game.sav", "../Elsewhere/link1"}}, "", 0600, false};
  std::string folder = "Elsewhere";
  for (int k = 1; k <= 25; ++k) {
    const std::string next = k < 25 ? deeper + "/link" + std::to_string(k + 1) : "real.sav";
    c.links.push_back({folder + "/link" + std::to_string(k), next});
    if (k < 25) folder += "/" + deeper;
  }
  c.target = folder + "/real.sav";
  return c;
}

// A name below root, however long: its folder opened one step at a time
// (made on the way when asked), and its last part.
struct At {
  explicit At(int root, const std::string& path, bool make = false) {
    dir = ::dup(root);
    size_t from = 0;
    for (size_t slash; (slash = path.find('/', from)) != std::string::npos; from = slash + 1) {
      const std::string part = path.substr(from, slash - from);
      if (make) ::mkdirat(dir, part.c_str(), 0777);
      const int next = ::openat(dir, part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      ::close(dir);
      dir = next;
    }
    name = path.substr(from);
  }
  ~At() { ::close(dir); }
  At(const At&) = delete;
  At& operator=(const At&) = delete;
  int dir = -1;
  std::string name;
};

TEST_P(OverAFileTest, KeepsModeAndLinks) {
  const OverAFile& c = GetParam();
  fs::create_directories(base_ / "Elsewhere");
  const int root = ::open(base_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(root, 0);
  if (c.mode) {
    const At target(root, c.target, true);
    const int fd = ::openat(target.dir, target.name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "old\r\n", 5), 5);
    ASSERT_EQ(::fchmod(fd, static_cast<mode_t>(c.mode)), 0);
    ::close(fd);
  }
  for (const auto& [link, to] : c.links) {
    const At at(root, link, true);
    ASSERT_EQ(::symlinkat(to.c_str(), at.dir, at.name.c_str()), 0) << link;
  }
  const mode_t old = ::umask(022);
  RefreshUmask();
  Objects[OBJ_POUCH_OF_GOLD].Value = 77;
  g_tmpMode = 0;
  g_fchmods = 0;
  FileResult written;
  {
    qvtest::Overrides overrides;
    overrides.Add(&SysCalls::openat, RecordingOpen);
    overrides.Add(&SysCalls::fchmod, CountedFchmod);
    written = WriteGameFile(base_ / "Saves" / "game.sav");
  }
  ::umask(old);
  RefreshUmask();
  ASSERT_TRUE(Done(written));
  {
    const At target(root, c.target);
    std::string bytes(kMaxGameFileBytes, '\0');
    const int fd = ::openat(target.dir, target.name.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    bytes.resize(static_cast<size_t>(std::max<ssize_t>(::read(fd, bytes.data(), bytes.size()), 0)));
    struct stat info {};
    ::fstat(fd, &info);
    ::close(fd);
    EXPECT_EQ(bytes, GameFileText());
    EXPECT_EQ(static_cast<int>(info.st_mode & 0777), c.mode ? c.mode : 0644);
    if (c.mode) {
      EXPECT_EQ(g_tmpMode & ~static_cast<mode_t>(c.mode), 0u) << std::oct << g_tmpMode;
    }
    EXPECT_EQ(g_fchmods, c.modeSet ? 1 : 0);
    std::vector<std::string> left;
    if (DIR* entries = ::fdopendir(::dup(target.dir))) {
      while (const dirent* e = ::readdir(entries))
        if (std::string_view(e->d_name).starts_with(".qvtmp.")) left.push_back(e->d_name);
      ::closedir(entries);
    }
    EXPECT_TRUE(left.empty());
  }
  for (const auto& [link, to] : c.links) {
    const At at(root, link);
    char text[4096];
    const ssize_t n = ::readlinkat(at.dir, at.name.c_str(), text, sizeof text);
    EXPECT_EQ(std::string(text, n > 0 ? static_cast<size_t>(n) : 0), to) << link;
  }
  ::close(root);
  for (const auto& name : Names(base_ / "Saves")) EXPECT_FALSE(name.starts_with(".qvtmp.")) << name;
}

INSTANTIATE_TEST_SUITE_P(
    FileSteps, OverAFileTest,
    ::testing::Values(
        OverAFile{"Mode0600", {}, "Saves/game.sav", 0600, false},
        OverAFile{"Mode0640", {}, "Saves/game.sav", 0640, false},
        OverAFile{"Mode0664WiderThanTheUmask", {}, "Saves/game.sav", 0664, true},
        OverAFile{"NoFileYet", {}, "Saves/game.sav", 0, false},
        OverAFile{"Link", {{"Saves/game.sav", "../Elsewhere/real.sav"}}, "Elsewhere/real.sav", 0600, false},
        OverAFile{"LinkChain",
                  {{"Saves/game.sav", "chain.sav"}, {"Saves/chain.sav", "../Elsewhere/real.sav"}},
                  "Elsewhere/real.sav",
                  0640,
                  false},
        OverAFile{"DanglingLink", {{"Saves/game.sav", "../Elsewhere/new.sav"}}, "Elsewhere/new.sav", 0, false},
        LongChain()),
    [](const auto& p) { return std::string(p.param.name); });

// Only a regular file is replaced: a link to a device, a FIFO, a socket or
// a folder is refused and what it names stays as it was.
struct NotAFile {
  const char* name;
  void (*make)(const fs::path& elsewhere);  // makes Elsewhere/target
};

void PrintTo(const NotAFile& c, std::ostream* os) { *os << c.name; }

class NotAFileTest : public GameTest, public ::testing::WithParamInterface<NotAFile> {};

TEST_P(NotAFileTest, IsNeverReplaced) {
  const auto elsewhere = base_ / "Elsewhere";
  fs::create_directories(elsewhere);
  GetParam().make(elsewhere);
  const auto file = base_ / "Saves" / "game.sav";
  fs::create_symlink("../Elsewhere/target", file);
  const auto kind = fs::symlink_status(elsewhere / "target").type();
  const FileResult written = WriteGameFile(file);
  EXPECT_FALSE(written);
  EXPECT_EQ(written.reason(), "cannot replace " + file.string() + ": not a regular file");
  EXPECT_EQ(fs::symlink_status(elsewhere / "target").type(), kind);
  EXPECT_EQ(fs::read_symlink(file), "../Elsewhere/target");
  EXPECT_EQ(Names(base_ / "Saves"), std::vector<std::string>{"game.sav"});
  EXPECT_EQ(Names(elsewhere), std::vector<std::string>{"target"});
}

INSTANTIATE_TEST_SUITE_P(
    FileSteps, NotAFileTest,
    ::testing::Values(NotAFile{"Fifo", [](const fs::path& e) { ASSERT_EQ(::mkfifo((e / "target").c_str(), 0600), 0); }},
                      // /dev/null itself: a link is how a player turns saving off.
                      NotAFile{"Device", [](const fs::path& e) { fs::create_symlink("/dev/null", e / "target"); }},
                      NotAFile{"Folder", [](const fs::path& e) { fs::create_directory(e / "target"); }}),
    [](const auto& p) { return std::string(p.param.name); });

// Guards on one call may overlap and end in any order: the call ends as it
// was before the first of them.
namespace {
int FirstFake(int) { return 1; }
int SecondFake(int) { return 2; }
}  // namespace

TEST(SysCallOverrideTest, OverlappingGuardsEndAsTheyBegan) {
  const auto real = Sys().fsync;
  for (const bool firstEndsFirst : {true, false}) {
    auto first = std::make_unique<SysCallOverride>(&SysCalls::fsync, FirstFake);
    auto second = std::make_unique<SysCallOverride>(&SysCalls::fsync, SecondFake);
    EXPECT_EQ(Sys().fsync(-1), 2);
    if (firstEndsFirst) {
      first.reset();
      EXPECT_EQ(Sys().fsync(-1), 2);  // the newer guard still stands
    } else {
      second.reset();
      EXPECT_EQ(Sys().fsync(-1), 1);
    }
    first.reset();
    second.reset();
    EXPECT_EQ(Sys().fsync, real) << firstEndsFirst;
  }
  // A guard replaced by another: the new one is made before the old ends.
  auto guard = std::make_unique<SysCallOverride>(&SysCalls::fsync, FirstFake);
  guard = std::make_unique<SysCallOverride>(&SysCalls::fsync, SecondFake);
  EXPECT_EQ(Sys().fsync(-1), 2);
  guard.reset();
  EXPECT_EQ(Sys().fsync, real);
}

// The umask is read from the kernel, never set and set back: another
// thread creating a file meanwhile would get a file open to everyone.
namespace {
int g_umaskCalls = 0;
mode_t CountedUmask(mode_t mask) {
  ++g_umaskCalls;
  return ::umask(mask);
}
int NoStatus(int dir, const char* path, int flags, mode_t mode) {
  if (std::string_view(path) == "/proc/self/status") return errno = ENOENT, -1;
  return ::openat(dir, path, flags, mode);
}
}  // namespace

TEST_F(GameTest, TheUmaskIsReadWithoutChangingIt) {
  const auto file = base_ / "Saves" / "game.sav";
  const mode_t old = ::umask(027);
  g_umaskCalls = 0;
  {
    const SysCallOverride counted(&SysCalls::umask, CountedUmask);
    RefreshUmask();
    ASSERT_TRUE(Done(OpenGameFolder()));
    // Where the kernel cannot tell, the mask read before main stays.
    const SysCallOverride blind(&SysCalls::openat, NoStatus);
    ::umask(077);
    RefreshUmask();
  }
  EXPECT_EQ(g_umaskCalls, 0);
  ::umask(027);
  ASSERT_TRUE(Done(WriteGameFile(file)));
  ::umask(old);
  RefreshUmask();
  EXPECT_EQ(static_cast<int>(fs::status(file).permissions()), 0640);
}
