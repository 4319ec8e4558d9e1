// The game folder's owner: how it takes a folder and its lock, what it does
// when the folder changes under a running game, what its sweep takes, and
// what one turn's autosave costs in system calls.
#include "world/game_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <string_view>
#include <vector>

#include "tests/unit/fixture.h"
#include "world/autosave.h"
#include "world/file_steps.h"
#include "world/gamefile.h"

using namespace qv;
using qvtest::Done;
using qvtest::GameTest;
using qvtest::Overrides;
using qvtest::ReadFile;
using qvtest::Snapshot;
using qvtest::WriteFile;

namespace {

namespace fs = std::filesystem;

// Another game's hold on a folder: its lock file, held through a
// descriptor of its own.
int HoldLock(const fs::path& base) {
  fs::create_directories(base / "Data");
  const int fd = ::open((base / "Data" / kLockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  return fd;
}

bool SameFile(const fs::path& a, const fs::path& b) {
  struct stat x {
  }, y{};
  return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

int g_lockFlags = -1;
int RecordingOpen(int dir, const char* path, int flags, mode_t mode) {
  if (std::string_view(path) == kLockFileName && g_lockFlags < 0) g_lockFlags = flags;
  return ::openat(dir, path, flags, mode);
}
// A folder the game may read but not write, as a second user finds it.
int ReadOnlyLock(int dir, const char* path, int flags, mode_t mode) {
  if (std::string_view(path) == kLockFileName && (flags & O_ACCMODE) != O_RDONLY) return errno = EACCES, -1;
  return ::openat(dir, path, flags, mode);
}

struct Opening {
  const char* name;
  void (*prepare)(const fs::path& base, int& holder, Overrides& calls);  // holder: another game's lock
  FileFault result;
  const char* reason;  // {base}: the base folder
};

void PrintTo(const Opening& c, std::ostream* os) { *os << c.name; }

class OpenFolderTest : public GameTest, public ::testing::WithParamInterface<Opening> {};

}  // namespace

// The folder, its lock and why it cannot be had. Refused, the folder is
// left exactly as it was; held, a second game finds it in use.
TEST_P(OpenFolderTest, TakesTheFolderOrSaysWhy) {
  const Opening& c = GetParam();
  CloseGameFolder();
  fs::remove(base_ / "Data" / kLockFileName);
  fs::create_directory(base_ / "Elsewhere");
  int holder = -1;
  Overrides calls;
  g_lockFlags = -1;
  calls.Add(&SysCalls::openat, RecordingOpen);
  c.prepare(base_, holder, calls);
  const auto before = Snapshot(base_);
  const FileResult opened = OpenGameFolder();
  if (holder >= 0) ::close(holder);
  EXPECT_EQ(opened.fault(), c.result);
  EXPECT_EQ(opened.reason(), qvtest::Filled(c.reason, {{"{base}", base_}}));
  std::error_code ec;
  EXPECT_FALSE(fs::exists(base_ / "Elsewhere" / "lock", ec));  // no lock made through a link
  if (!opened) {
    EXPECT_FALSE(GameFolderOpen());
    EXPECT_EQ(Snapshot(base_), before);
    return;
  }
  // For writing, which a lock over NFS needs; never through a link, never
  // waiting on what is there.
  EXPECT_EQ(g_lockFlags & (O_ACCMODE | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC),
            O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  const int second = ::open((base_ / "Data" / kLockFileName).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(second, 0);
  EXPECT_NE(::flock(second, LOCK_EX | LOCK_NB), 0);
  ::close(second);
}

INSTANTIATE_TEST_SUITE_P(
    GameFolder, OpenFolderTest,
    ::testing::Values(
        Opening{"Free", [](const fs::path&, int&, Overrides&) {}, FileFault::None, ""},
        Opening{"NoDataFolderYet", [](const fs::path& base, int&, Overrides&) { fs::remove_all(base / "Data"); },
                FileFault::None, ""},
        // Held for reading only, the lock would keep the folder's owner out
        // of a folder this game cannot write in.
        Opening{"ReadOnlyLockFile",
                [](const fs::path& base, int&, Overrides& calls) {
                  WriteFile(base / "Data" / kLockFileName, "");
                  calls.Add(&SysCalls::openat, ReadOnlyLock);
                },
                FileFault::Failed,
                "the game cannot write in the folder {base}: cannot open {base}/Data/game.lock for writing: "
                "Permission denied"},
        Opening{"ReadOnlyFolderWithoutALock",
                [](const fs::path&, int&, Overrides& calls) { calls.Add(&SysCalls::openat, ReadOnlyLock); },
                FileFault::Failed,
                "the game cannot write in the folder {base}: cannot open {base}/Data/game.lock for writing: "
                "Permission denied"},
        Opening{"InUse", [](const fs::path& base, int& holder, Overrides&) { holder = HoldLock(base); },
                FileFault::InUse, "the folder {base} is in use by another game"},
        Opening{"DataIsAFile",
                [](const fs::path& base, int&, Overrides&) {
                  fs::remove_all(base / "Data");
                  WriteFile(base / "Data", "");
                },
                FileFault::Failed, "cannot make the folder {base}/Data: File exists"},
        Opening{"FolderGone", [](const fs::path& base, int&, Overrides&) { fs::remove_all(base); },
                FileFault::Failed, "cannot find the current folder: No such file or directory"},
        Opening{"LockIsAFifo",
                [](const fs::path& base, int&, Overrides&) {
                  ASSERT_EQ(::mkfifo((base / "Data" / kLockFileName).c_str(), 0644), 0);
                },
                FileFault::NotRegular, "cannot use the lock file {base}/Data/game.lock: not a regular file"},
        Opening{"LockIsAFolder",
                [](const fs::path& base, int&, Overrides&) { fs::create_directory(base / "Data" / kLockFileName); },
                FileFault::Failed, "cannot open the lock file {base}/Data/game.lock: Is a directory"},
        Opening{"LockIsADanglingLink",
                [](const fs::path& base, int&, Overrides&) {
                  fs::create_symlink(base / "Elsewhere" / "lock", base / "Data" / kLockFileName);
                },
                FileFault::Failed, "cannot use the lock file {base}/Data/game.lock: it is a symbolic link"},
        Opening{"LockIsALinkToAFile",
                [](const fs::path& base, int&, Overrides&) {
                  fs::create_symlink(base / "Data" / "start.dat", base / "Data" / kLockFileName);
                },
                FileFault::Failed, "cannot use the lock file {base}/Data/game.lock: it is a symbolic link"}),
    [](const auto& p) { return std::string(p.param.name); });

// A running game whose folder changes under it. A renamed folder is
// followed; a removed or replaced one, or one whose lock is gone, makes its
// writes fail and be told, and a folder of the same name, perhaps with a
// second game playing there, is never touched.
namespace {

constexpr std::string_view kSecondGame = "the second game's autosave\r\n";

// Another game started where this one was: its files in base/Data, its lock held.
int SecondGameIn(const fs::path& base) {
  const int holder = HoldLock(base);
  WriteFile(base / "Data" / "autosave.dat", std::string(kSecondGame));
  return holder;
}

fs::path Moved(const fs::path& base) { return base.string() + ".moved"; }

struct FolderChange {
  const char* name;
  int (*change)(const fs::path& base);  // another game's lock, or -1
  bool written;                         // the autosave lands in the moved folder
};

void PrintTo(const FolderChange& c, std::ostream* os) { *os << c.name; }

class FolderChangeTest : public GameTest, public ::testing::WithParamInterface<FolderChange> {
 protected:
  void TearDown() override {
    SetScreenLayer(nullptr);
    std::error_code ec;
    fs::remove_all(Moved(base_), ec);
    GameTest::TearDown();
  }
};

}  // namespace

TEST_P(FolderChangeTest, NeverWritesAFolderThatTookItsPlace) {
  const FolderChange& c = GetParam();
  ASSERT_TRUE(Done(AutoSave()));
  const int holder = c.change(base_);
  const auto before = Snapshot(base_);
  qvtest::RecordingScreen screen;
  SetScreenLayer(&screen);
  CurLoc = LOC_WATERFALL;
  const FileResult written = AutoSave();
  EXPECT_EQ(written.ok(), c.written) << written.reason();
  EXPECT_EQ(Snapshot(base_), before);
  if (holder >= 0) ::close(holder);
  if (c.written) {
    EXPECT_EQ(ReadFile(Moved(base_) / "Data" / "autosave.dat"), GameFileText());
    fs::path saves;
    ASSERT_TRUE(Done(SavesFolder(saves)));
    EXPECT_EQ(saves, Moved(base_) / "Saves");
    MakeAppPathCurrent();
    EXPECT_TRUE(SameFile(".", Moved(base_)));
    return;
  }
  // Told as any failing autosave, and nothing made again.
  EXPECT_EQ(written.reason(), "cannot write " + (base_ / "Data" / "autosave.dat").string() +
                                  ": the game's folder has been removed, changed or taken by another game since the "
                                  "game began there");
  EXPECT_EQ(screen.writeFailures, std::vector<std::string>{written.reason()});
  EXPECT_TRUE(AutoSaveFailed());
  EXPECT_FALSE(Done(SaveStartFile()));
  EXPECT_EQ(Snapshot(base_), before);
}

INSTANTIATE_TEST_SUITE_P(GameFolder, FolderChangeTest,
                         ::testing::Values(FolderChange{"FolderRenamedAndASecondGameInItsPlace",
                                                        [](const fs::path& base) {
                                                          fs::rename(base, Moved(base));
                                                          return SecondGameIn(base);
                                                        },
                                                        true},
                                           FolderChange{"FolderRemovedAndASecondGameInItsPlace",
                                                        [](const fs::path& base) {
                                                          fs::remove_all(base);
                                                          return SecondGameIn(base);
                                                        },
                                                        false},
                                           FolderChange{"FolderRemoved",
                                                        [](const fs::path& base) {
                                                          fs::remove_all(base);
                                                          return -1;
                                                        },
                                                        false},
                                           FolderChange{"DataRemoved",
                                                        [](const fs::path& base) {
                                                          fs::remove_all(base / "Data");
                                                          return -1;
                                                        },
                                                        false},
                                           FolderChange{"DataRemovedAndASecondGameInIt",
                                                        [](const fs::path& base) {
                                                          fs::remove_all(base / "Data");
                                                          return SecondGameIn(base);
                                                        },
                                                        false},
                                           FolderChange{"DataRenamed",
                                                        [](const fs::path& base) {
                                                          fs::rename(base / "Data", base / "Data.old");
                                                          return -1;
                                                        },
                                                        false},
                                           FolderChange{"LockRemoved",
                                                        [](const fs::path& base) {
                                                          fs::remove(base / "Data" / kLockFileName);
                                                          return -1;
                                                        },
                                                        false},
                                           FolderChange{"LockRemovedAndTakenByASecondGame",
                                                        [](const fs::path& base) {
                                                          fs::remove(base / "Data" / kLockFileName);
                                                          return SecondGameIn(base);
                                                        },
                                                        false}),
                         [](const auto& p) { return std::string(p.param.name); });

// A failure names the file where the folder is now, not where it was.
TEST_F(GameTest, AFailureNamesTheFolderWhereItIsNow) {
  fs::rename(base_, Moved(base_));
  fs::create_directories(base_ / "Data");  // a folder that took its name
  fs::create_symlink("/dev/null", Moved(base_) / "Data" / "autosave.dat");
  const FileResult written = AutoSave();
  EXPECT_EQ(written.reason(), "cannot replace " + (Moved(base_) / "Data" / "autosave.dat").string() +
                                  ": not a regular file");
  EXPECT_EQ(AutoSaveFailure(), written.reason());
  fs::remove_all(Moved(base_));
}

// A write whose flush is slow may end after the folder was taken: the lock
// is confirmed at the commit, and the second game's autosave stays.
namespace {
fs::path g_base;
int g_secondGame = -1;
int FlushWhileTheLockIsTaken(int fd) {
  fs::remove(g_base / "Data" / kLockFileName);
  g_secondGame = SecondGameIn(g_base);
  return ::fdatasync(fd);
}
}  // namespace

TEST_F(GameTest, TheLockIsConfirmedAfterTheFlush) {
  g_base = base_;
  FileResult written;
  {
    const SysCallOverride slow(&SysCalls::fdatasync, FlushWhileTheLockIsTaken);
    written = AutoSave();
  }
  ::close(g_secondGame);
  EXPECT_FALSE(written);
  EXPECT_NE(written.reason().find("taken by another game"), std::string::npos) << written.reason();
  EXPECT_EQ(ReadFile(base_ / "Data" / "autosave.dat"), kSecondGame);
  EXPECT_EQ(qvtest::Names(base_ / "Data"), (std::vector<std::string>{"autosave.dat", "game.lock", "start.dat"}));
}

// The current folder is set again only when something else changed it, and
// then to the folder held, wherever it is now.
namespace {
int g_fchdirs = 0;
int CountedFchdir(int fd) {
  ++g_fchdirs;
  return ::fchdir(fd);
}
}  // namespace

TEST_F(GameTest, TheCurrentFolderIsSetOnlyWhenItChanged) {
  g_fchdirs = 0;
  const SysCallOverride counted(&SysCalls::fchdir, CountedFchdir);
  MakeAppPathCurrent();
  ASSERT_TRUE(Done(AutoSave()));
  EXPECT_EQ(g_fchdirs, 0);
  fs::current_path(fs::temp_directory_path());
  fs::rename(base_, Moved(base_));
  fs::create_directory(base_);  // a folder that took its name
  MakeAppPathCurrent();
  EXPECT_EQ(g_fchdirs, 1);
  EXPECT_TRUE(SameFile(".", Moved(base_)));
  fs::remove_all(Moved(base_));
}

// A turn's autosave costs what a bare durable replace does, and two status
// calls: the target's kind and mode, and the lock, confirmed just before the
// rename that commits.
namespace {
std::vector<std::string> g_calls;
template <auto Real, const char* Name, class R, class... A>
R Recorded(A... args) {
  g_calls.emplace_back(Name);
  return Real(args...);
}
constexpr char kOpenat[] = "openat", kRead[] = "read", kWrite[] = "write", kFstat[] = "fstat", kFstatat[] = "fstatat",
               kReadlinkat[] = "readlinkat", kFchmod[] = "fchmod", kFdatasync[] = "fdatasync", kFsync[] = "fsync",
               kClose[] = "close", kRenameat[] = "renameat", kUnlinkat[] = "unlinkat", kMkdirat[] = "mkdirat",
               kFchdir[] = "fchdir";
int RecordedOpenat(int dir, const char* path, int flags, mode_t mode) {
  g_calls.emplace_back(kOpenat);
  return ::openat(dir, path, flags, mode);
}
}  // namespace

TEST_F(GameTest, ATurnsAutosaveMakesOnlyItsDurableReplace) {
  ASSERT_TRUE(Done(AutoSave()));
  g_calls.clear();
  {
    Overrides calls;
    calls.Add(&SysCalls::openat, RecordedOpenat);
    calls.Add(&SysCalls::read, &Recorded<::read, kRead, ssize_t, int, void*, size_t>);
    calls.Add(&SysCalls::write, &Recorded<::write, kWrite, ssize_t, int, const void*, size_t>);
    calls.Add(&SysCalls::fstat, &Recorded<::fstat, kFstat, int, int, struct stat*>);
    calls.Add(&SysCalls::fstatat, &Recorded<::fstatat, kFstatat, int, int, const char*, struct stat*, int>);
    calls.Add(&SysCalls::readlinkat, &Recorded<::readlinkat, kReadlinkat, ssize_t, int, const char*, char*, size_t>);
    calls.Add(&SysCalls::fchmod, &Recorded<::fchmod, kFchmod, int, int, mode_t>);
    calls.Add(&SysCalls::fdatasync, &Recorded<::fdatasync, kFdatasync, int, int>);
    calls.Add(&SysCalls::fsync, &Recorded<::fsync, kFsync, int, int>);
    calls.Add(&SysCalls::close, &Recorded<::close, kClose, int, int>);
    calls.Add(&SysCalls::renameat, &Recorded<::renameat, kRenameat, int, int, const char*, int, const char*>);
    calls.Add(&SysCalls::unlinkat, &Recorded<::unlinkat, kUnlinkat, int, int, const char*, int>);
    calls.Add(&SysCalls::mkdirat, &Recorded<::mkdirat, kMkdirat, int, int, const char*, mode_t>);
    calls.Add(&SysCalls::fchdir, &Recorded<::fchdir, kFchdir, int, int>);
    CurLoc = LOC_WATERFALL;
    ASSERT_TRUE(Done(AutoSave()));
  }
  EXPECT_EQ(g_calls, (std::vector<std::string>{"fstatat", "openat", "write", "fdatasync", "close", "fstatat",
                                               "renameat", "fsync"}));
  EXPECT_EQ(ReadFile(base_ / "Data" / "autosave.dat"), GameFileText());
}

// The sweep when the folder is opened takes only the game's own stale
// temporaries: named as the game names them, regular, the user's own, old
// enough that no write can still be using them, in Data/ or Saves/ or a
// subfolder of them that is no link, and only under the folder's lock.
namespace {

enum class Entry { File, Link, Folder };
// What sets the row apart from an old plain file of ours under the lock.
enum class But { Nothing, NoLock, AnotherUser, Young, LinkedFolder /* to one outside the base folder */ };

struct Swept {
  const char* name;
  const char* folder;
  const char* file;
  Entry kind;
  But but;
  bool removed;
};

void PrintTo(const Swept& c, std::ostream* os) { *os << c.name; }

class SweepTest : public GameTest, public ::testing::WithParamInterface<Swept> {};

uid_t AnotherUser() { return ::geteuid() + 1; }

}  // namespace

TEST_P(SweepTest, TakesOnlyTheGamesOwn) {
  const Swept& c = GetParam();
  CloseGameFolder();
  const auto folder = base_ / c.folder;
  if (c.but == But::LinkedFolder) {
    fs::remove_all(folder);
    fs::create_directory(base_ / "Elsewhere");
    fs::create_directory_symlink(base_ / "Elsewhere", folder);
  }
  fs::create_directories(folder);
  const auto entry = folder / c.file;
  switch (c.kind) {
    case Entry::File:
      WriteFile(entry, "1");
      break;
    case Entry::Link:
      fs::create_symlink(base_ / "Data" / "start.dat", entry);
      break;
    case Entry::Folder:
      fs::create_directory(entry);
      break;
  }
  if (c.but != But::Young) {
    const time_t old = std::time(nullptr) - kStaleTemporarySeconds - 1;
    const struct timespec times[2] = {{old, 0}, {old, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, entry.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
  }
  Overrides calls;
  if (c.but == But::AnotherUser) calls.Add(&SysCalls::geteuid, AnotherUser);
  const int holder = c.but == But::NoLock ? HoldLock(base_) : -1;
  const FileResult opened = OpenGameFolder();
  EXPECT_EQ(opened.fault(), c.but == But::NoLock ? FileFault::InUse : FileFault::None) << opened.reason();
  if (holder >= 0) ::close(holder);
  std::error_code ec;
  EXPECT_EQ(fs::symlink_status(entry, ec).type() == fs::file_type::not_found, c.removed);
}

INSTANTIATE_TEST_SUITE_P(
    GameFolder, SweepTest,
    ::testing::Values(
        Swept{"OursInData", "Data", ".qvtmp.Q1w2E3", Entry::File, But::Nothing, true},
        Swept{"OursInSaves", "Saves", ".qvtmp.A1b2C3", Entry::File, But::Nothing, true},
        Swept{"OursInASubfolderOfSaves", "Saves/mine/older", ".qvtmp.A1b2C3", Entry::File, But::Nothing, true},
        Swept{"Young", "Saves/mine", ".qvtmp.A1b2C3", Entry::File, But::Young, false},
        Swept{"WithoutTheLock", "Data", ".qvtmp.Q1w2E3", Entry::File, But::NoLock, false},
        Swept{"AnotherUsers", "Saves", ".qvtmp.abcdef", Entry::File, But::AnotherUser, false},
        Swept{"InALinkedSaves", "Saves", ".qvtmp.abcdef", Entry::File, But::LinkedFolder, false},
        Swept{"InALinkedData", "Data", ".qvtmp.abcdef", Entry::File, But::LinkedFolder, false},
        Swept{"InALinkedSubfolder", "Saves/elsewhere", ".qvtmp.abcdef", Entry::File, But::LinkedFolder, false},
        Swept{"NotesInALinkedSaves", "Saves", ".notes.sav.backup", Entry::File, But::LinkedFolder, false},
        Swept{"BackupOfASave", "Saves", ".mygame.sav.backup", Entry::File, But::Nothing, false},
        Swept{"BackupOfTheAutosave", "Data", ".autosave.dat.BACKUP", Entry::File, But::Nothing, false},
        Swept{"EarlierPattern", "Data", ".start.dat.old123", Entry::File, But::Nothing, false},
        Swept{"SevenCharacters", "Data", ".qvtmp.AbC1234", Entry::File, But::Nothing, false},
        Swept{"FiveCharacters", "Data", ".qvtmp.AbC12", Entry::File, But::Nothing, false},
        Swept{"NotOurCharacters", "Saves", ".qvtmp.Ab-123", Entry::File, But::Nothing, false},
        Swept{"NoDot", "Saves", "qvtmp.A1b2C3", Entry::File, But::Nothing, false},
        Swept{"ALink", "Data", ".qvtmp.Link00", Entry::Link, But::Nothing, false},
        Swept{"AFolder", "Data", ".qvtmp.Folder", Entry::Folder, But::Nothing, false}),
    [](const auto& p) { return std::string(p.param.name); });

// A save never replaces one of the game's own files, whether a link in
// Saves/ leads into Data/ or the dialog reaches it, nor a file the player
// may not write; the file stays byte for byte and the game goes on.
namespace {
int ReadOnlyFor(int dir, const char* path, int mode, int flags) {
  if (std::string_view(path) == "ro.sav" && (mode & W_OK)) return errno = EACCES, -1;
  return ::faccessat(dir, path, mode, flags);
}

struct SaveTarget {
  const char* name;
  const char* link;    // Saves/<name>.sav leads there; "": none
  const char* target;  // what would be replaced, below the base folder
  bool byName;         // saved as the runner saves, by name in Saves/
  const char* reason;  // {file}: the file the save was asked for
};

void PrintTo(const SaveTarget& c, std::ostream* os) { *os << c.name; }

class SaveTargetTest : public GameTest, public ::testing::WithParamInterface<SaveTarget> {};
}  // namespace

TEST_P(SaveTargetTest, IsRefusedAndKept) {
  const SaveTarget& c = GetParam();
  ASSERT_TRUE(Done(AutoSave()));
  const fs::path asked = *c.link ? base_ / "Saves" / (std::string(c.name) + ".sav") : base_ / c.target;
  if (*c.link) fs::create_symlink(c.link, asked);
  if (!fs::exists(base_ / c.target)) WriteFile(base_ / c.target, "the player's own\r\n");
  struct stat before {};
  ASSERT_EQ(::stat((base_ / c.target).c_str(), &before), 0);
  const std::string bytes = ReadFile(base_ / c.target);
  CurLoc = LOC_WATERFALL;
  FileResult saved;
  {
    const SysCallOverride readOnly(&SysCalls::faccessat, ReadOnlyFor);
    saved = c.byName ? WriteSavedGame(asked.filename()) : WriteGameFile(asked);
  }
  EXPECT_EQ(saved.reason(), qvtest::Filled(c.reason, {{"{file}", asked}}));
  struct stat after {};
  ASSERT_EQ(::stat((base_ / c.target).c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(ReadFile(base_ / c.target), bytes);
  EXPECT_TRUE(Done(AutoSave()));  // the lock still holds
}

INSTANTIATE_TEST_SUITE_P(
    GameFolder, SaveTargetTest,
    ::testing::Values(
        SaveTarget{"lock", "../Data/game.lock", "Data/game.lock", false,
                   "{file} is one of the game's own files; save it elsewhere"},
        SaveTarget{"lockByName", "../Data/game.lock", "Data/game.lock", true,
                   "{file} is one of the game's own files; save it elsewhere"},
        SaveTarget{"start", "../Data/start.dat", "Data/start.dat", false,
                   "{file} is one of the game's own files; save it elsewhere"},
        SaveTarget{"autosaveByItsPath", "", "Data/autosave.dat", false,
                   "{file} is one of the game's own files; save it elsewhere"},
        SaveTarget{"ro", "", "Saves/ro.sav", false, "{file} is read-only"},
        SaveTarget{"roByName", "", "Saves/ro.sav", true, "{file} is read-only"}),
    [](const auto& p) { return std::string(p.param.name); });

// A folder whose path is longer than the system lets the game name its
// files is refused at start, with that reason, and nothing is made in it.
TEST_F(GameTest, AFolderTooDeepToNameIsRefused) {
  CloseGameFolder();
  const std::string part(200, 'd');
  int dir = ::open(base_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (int k = 0; k < 22; ++k) {
    ASSERT_EQ(::mkdirat(dir, part.c_str(), 0777), 0);
    const int next = ::openat(dir, part.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::close(dir);
    dir = next;
  }
  ASSERT_EQ(::fchdir(dir), 0);
  const FileResult opened = OpenGameFolder();
  EXPECT_FALSE(opened);
  EXPECT_EQ(opened.reason().find("cannot use the folder " + base_.string() + "/" + part), 0u) << opened.reason();
  EXPECT_NE(opened.reason().find(": its path is " + std::to_string(base_.native().size() + 22 * 201) +
                                 " bytes long, longer than the system allows"),
            std::string::npos)
      << opened.reason();
  EXPECT_FALSE(GameFolderOpen());
  struct stat info {};
  EXPECT_NE(::fstatat(dir, "Data", &info, 0), 0);
  ::close(dir);
  fs::current_path(base_);
  // The deep folders go with the base: removed one level at a time.
  std::error_code ec;
  fs::remove_all(base_ / part, ec);
}
