// The automatic save: a write that fails keeps the file and is told, and
// Continue then keeps the newer game in memory; an autosave that cannot be
// read is set aside, kept, and replaced by the game that goes on.
#include "world/autosave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "play/game_menus.h"
#include "tests/unit/fixture.h"
#include "world/file_steps.h"
#include "world/gamefile.h"
#include "world/screen.h"

using namespace qv;
using qvtest::Done;
using qvtest::GameTest;
using qvtest::Names;
using qvtest::Overrides;
using qvtest::ReadFile;
using qvtest::WriteFile;

namespace {

// A game unlike the start.
void ChangeState() {
  CurLoc = LOC_MINE_AREA_18;
  Counters[COUNTER_MOVES] = 321;
  Objects[OBJ_SET_OF_WEIGHTS].State = 210000;
  EntryLoc = LOC_MINE_AREA_18;
}

struct Recorder : ScreenLayer {
  void RefreshDisplay() override {}
  void DisplayObjects() override {}
  void OpenMineMap() override {}
  void ShowStartUp() override {}
  void FileWriteFailed(const std::string& reason) override { reasons.push_back(reason); }
  void AutoSaveUnreadable(const std::string& reason, bool damaged, const std::filesystem::path& keptAs,
                          const std::string& keepError) override {
    unreadable.push_back({reason, damaged, keptAs, keepError});
  }
  struct Unreadable {
    std::string reason;
    bool damaged;
    std::filesystem::path keptAs;
    std::string keepError;
  };
  std::vector<std::string> reasons;
  std::vector<Unreadable> unreadable;
};

ssize_t NoSpace(int, const void*, size_t) { return errno = ENOSPC, -1; }
int FailedFlush(int) { return errno = EIO, -1; }

using FailingCall = void (*)(Overrides&);

class FailingAutoSaveTest : public GameTest, public ::testing::WithParamInterface<FailingCall> {
 protected:
  void TearDown() override {
    SetScreenLayer(nullptr);
    GameTest::TearDown();
  }
};

}  // namespace

TEST_P(FailingAutoSaveTest, KeepsThePreviousFileAndTheNewerGame) {
  ASSERT_TRUE(Done(AutoSave()));
  const auto file = base_ / "Data" / "autosave.dat";
  const std::string before = ReadFile(file);
  ChangeState();
  Recorder screen;
  SetScreenLayer(&screen);
  {
    Overrides calls;
    GetParam()(calls);
    EXPECT_FALSE(AutoSave());
  }
  EXPECT_EQ(ReadFile(file), before);
  ASSERT_EQ(screen.reasons.size(), 1u);
  EXPECT_NE(screen.reasons[0].find(file.string()), std::string::npos);
  EXPECT_TRUE(AutoSaveFailed());
  EXPECT_EQ(AutoSaveFailure(), screen.reasons[0]);
  EXPECT_EQ(Names(base_ / "Data"), (std::vector<std::string>{"autosave.dat", "game.lock", "start.dat"}));

  // The game in memory is now newer than the file: Continue keeps it.
  const std::string newer = GameFileText();
  EXPECT_FALSE(LoadAutoSave());
  EXPECT_EQ(GameFileText(), newer);
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_TRUE(screen.unreadable.empty());
  // Until an autosave succeeds again.
  ASSERT_TRUE(Done(AutoSave()));
  EXPECT_FALSE(AutoSaveFailed());
  Main();
  ASSERT_TRUE(Done(LoadAutoSave()));
  EXPECT_EQ(GameFileText(), newer);
}

INSTANTIATE_TEST_SUITE_P(AutoSave, FailingAutoSaveTest,
                         ::testing::Values([](Overrides& o) { o.Add(&SysCalls::write, NoSpace); },
                                           [](Overrides& o) { o.Add(&SysCalls::fdatasync, FailedFlush); }),
                         [](const auto& p) { return std::string(p.index == 0 ? "Write" : "Flush"); });

// Leaving warns of lost moves while the newest autosave failed, until the
// player saves the game in play or an autosave works again.
TEST_F(GameTest, ASaveKeepsTheMovesAnAutosaveLost) {
  EXPECT_FALSE(GameUnsaved());
  {
    const qv::SysCallOverride full(&SysCalls::write, NoSpace);
    EXPECT_FALSE(AutoSave());
  }
  EXPECT_TRUE(GameUnsaved());
  ASSERT_TRUE(Done(SaveGame(base_ / "Saves" / "kept.sav")));
  EXPECT_FALSE(GameUnsaved());
  EXPECT_TRUE(AutoSaveFailed());  // the autosave itself is still behind
  {
    const qv::SysCallOverride full(&SysCalls::write, NoSpace);
    EXPECT_FALSE(AutoSave());
  }
  EXPECT_TRUE(GameUnsaved());
  ASSERT_TRUE(Done(AutoSave()));
  EXPECT_FALSE(GameUnsaved());
}

TEST_F(GameTest, ContinueSetsADamagedAutosaveAsideAndTellsIt) {
  Recorder screen;
  SetScreenLayer(&screen);
  EXPECT_FALSE(LoadAutoSave());  // none yet: nothing to tell
  EXPECT_TRUE(screen.unreadable.empty());

  ChangeState();
  ASSERT_TRUE(Done(AutoSave()));
  const auto data = base_ / "Data";
  std::string damaged = ReadFile(data / "autosave.dat");
  damaged[0] = 'x';
  WriteFile(data / "autosave.dat", damaged);
  Main();
  const std::string fresh = GameFileText();
  EXPECT_FALSE(LoadAutoSave());
  EXPECT_EQ(GameFileText(), fresh);
  ASSERT_EQ(screen.unreadable.size(), 1u);
  EXPECT_NE(screen.unreadable[0].reason.find("line 1 is not a whole number"), std::string::npos);
  EXPECT_TRUE(screen.unreadable[0].damaged);
  EXPECT_EQ(screen.unreadable[0].keptAs, data / "autosave.damaged.dat");
  EXPECT_EQ(ReadFile(data / "autosave.damaged.dat"), damaged);
  EXPECT_EQ(ReadFile(data / "autosave.dat"), fresh);  // the game that goes on, written at once

  // Another damaged autosave keeps the first copy too.
  WriteFile(data / "autosave.dat", "12\r\n");
  EXPECT_FALSE(LoadAutoSave());
  ASSERT_EQ(screen.unreadable.size(), 2u);
  EXPECT_EQ(screen.unreadable[1].keptAs, data / "autosave.damaged.2.dat");
  ASSERT_TRUE(Done(AutoSave()));
  EXPECT_EQ(ReadFile(data / "autosave.damaged.dat"), damaged);
  EXPECT_EQ(ReadFile(data / "autosave.damaged.2.dat"), "12\r\n");
  SetScreenLayer(nullptr);
}

// An autosave that Continue cannot read, by what is wrong with it: its
// content (damaged), or opening or reading it, or its kind (unreadable, not
// called damaged). Either way its bytes are kept aside and the game in
// memory becomes the autosave; when it cannot be set aside nothing is
// written over it.
namespace {
// Only the read of the autosave fails, not the writes around it.
int DeniedOpen(int dir, const char* path, int flags, mode_t mode) {
  if (std::string_view(path) == "autosave.dat" && (flags & O_ACCMODE) == O_RDONLY) return errno = EACCES, -1;
  return ::openat(dir, path, flags, mode);
}
ssize_t FailedRead(int, void*, size_t) { return errno = EIO, -1; }
int FailedRename(int, const char*, int, const char*, unsigned) { return errno = EXDEV, -1; }
}  // namespace

struct UnreadableAutosave {
  const char* name;
  void (*make)(const std::filesystem::path& file, Overrides& calls);  // the file, or the calls that fail on it
  const char* reason;                                                 // after "<verb> <file>"
  const char* keptAs;                                                 // "" : not set aside
};

void PrintTo(const UnreadableAutosave& c, std::ostream* os) { *os << c.name; }

class UnreadableAutosaveTest : public GameTest, public ::testing::WithParamInterface<UnreadableAutosave> {
 protected:
  void TearDown() override {
    SetScreenLayer(nullptr);
    GameTest::TearDown();
  }
};

TEST_P(UnreadableAutosaveTest, IsKeptAsideAndTheGameInMemoryWritten) {
  const UnreadableAutosave& c = GetParam();
  const auto data = base_ / "Data";
  const auto file = data / "autosave.dat";
  ASSERT_TRUE(Done(AutoSave()));  // an earlier game, whole
  auto calls = std::make_unique<Overrides>();
  c.make(file, *calls);
  std::error_code ec;
  const auto kind = std::filesystem::symlink_status(file, ec).type();
  const bool regular = kind == std::filesystem::file_type::regular;  // a FIFO is never opened here
  const std::string bytes = regular ? ReadFile(file) : "";
  ChangeState();  // the game in play
  const std::string inPlay = GameFileText();
  Recorder screen;
  SetScreenLayer(&screen);
  EXPECT_FALSE(LoadAutoSave());
  calls.reset();
  EXPECT_EQ(GameFileText(), inPlay);
  ASSERT_EQ(screen.unreadable.size(), 1u);
  const auto& told = screen.unreadable[0];
  EXPECT_NE(told.reason.find(file.string() + c.reason), std::string::npos) << told.reason;
  EXPECT_EQ(told.damaged, std::string(c.keptAs).starts_with("autosave.damaged")) << told.reason;
  if (!*c.keptAs) {
    EXPECT_TRUE(told.keptAs.empty());
    EXPECT_FALSE(told.keepError.empty());
    EXPECT_EQ(ReadFile(file), bytes);
    return;
  }
  EXPECT_EQ(told.keptAs, data / c.keptAs);
  EXPECT_EQ(std::filesystem::symlink_status(told.keptAs, ec).type(), kind);
  if (regular) {
    EXPECT_EQ(ReadFile(told.keptAs), bytes);
  }
  EXPECT_EQ(ReadFile(file), inPlay);
}

INSTANTIATE_TEST_SUITE_P(
    GameFile, UnreadableAutosaveTest,
    ::testing::Values(
        UnreadableAutosave{"BadLine", [](const auto& f, Overrides&) { WriteFile(f, "12\r\nx\r\n"); },
                           ": line 2 is not a whole number", "autosave.damaged.dat"},
        UnreadableAutosave{"TooLarge",
                           [](const auto& f, Overrides&) { WriteFile(f, std::string(kMaxGameFileBytes + 1, '\n')); },
                           ": larger than a game file can be", "autosave.damaged.dat"},
        UnreadableAutosave{"PermissionDenied", [](const auto&, Overrides& o) { o.Add(&SysCalls::openat, DeniedOpen); },
                           ": Permission denied", "autosave.unreadable.dat"},
        UnreadableAutosave{"ReadError", [](const auto&, Overrides& o) { o.Add(&SysCalls::read, FailedRead); },
                           ": Input/output error", "autosave.unreadable.dat"},
        UnreadableAutosave{"Folder",
                           [](const auto& f, Overrides&) {
                             std::filesystem::remove(f);
                             std::filesystem::create_directory(f);
                           },
                           ": Is a directory", "autosave.unreadable.dat"},
        UnreadableAutosave{"Fifo",
                           [](const auto& f, Overrides&) {
                             std::filesystem::remove(f);
                             ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0);
                           },
                           ": not a regular file", "autosave.unreadable.dat"},
        UnreadableAutosave{"NextFreeName",
                           [](const auto& f, Overrides& o) {
                             WriteFile(f.parent_path() / "autosave.unreadable.dat", "older");
                             o.Add(&SysCalls::openat, DeniedOpen);
                           },
                           ": Permission denied", "autosave.unreadable.2.dat"},
        UnreadableAutosave{"CannotBeSetAside",
                           [](const auto&, Overrides& o) {
                             o.Add(&SysCalls::openat, DeniedOpen);
                             o.Add(&SysCalls::renameat2, FailedRename);
                           },
                           ": Permission denied", ""}),
    [](const auto& p) { return std::string(p.param.name); });

// Setting the autosave aside ends, and says why when it cannot be done: a
// name that is taken, even by a file that appears meanwhile, is passed by;
// any other failure ends the step.
namespace {
std::filesystem::path g_data;
int g_renames = 0;
int EveryNameTaken(int, const char*, int, const char*, unsigned) { return ++g_renames, errno = EEXIST, -1; }
int FailingDisk(int, const char*, int, const char*, unsigned) { return ++g_renames, errno = EIO, -1; }
// Another program writes the first name just before the rename reaches it.
int RacedByANewFile(int from, const char* a, int to, const char* b, unsigned flags) {
  if (++g_renames == 1) WriteFile(g_data / b, "not ours");
  return ::renameat2(from, a, to, b, flags);
}
int FailedStatus(int, const char*, struct stat*, int) { return errno = EIO, -1; }

struct SetAside {
  const char* name;
  int (*rename)(int, const char*, int, const char*, unsigned);
  bool statusFails;
  int renames;
  const char* keptAs;     // "": not set aside
  const char* keepError;  // {file}: the autosave
};

void PrintTo(const SetAside& c, std::ostream* os) { *os << c.name; }

class SetAsideTest : public GameTest, public ::testing::WithParamInterface<SetAside> {};
}  // namespace

TEST_P(SetAsideTest, EndsAndSaysWhy) {
  const SetAside& c = GetParam();
  g_data = base_ / "Data";
  g_renames = 0;
  WriteFile(g_data / "autosave.dat", "12\r\nx\r\n");
  Recorder screen;
  SetScreenLayer(&screen);
  {
    Overrides calls;
    calls.Add(&SysCalls::renameat2, c.rename);
    if (c.statusFails) calls.Add(&SysCalls::fstatat, FailedStatus);
    EXPECT_FALSE(LoadAutoSave());
  }
  SetScreenLayer(nullptr);
  EXPECT_EQ(g_renames, c.renames);
  ASSERT_EQ(screen.unreadable.size(), 1u);
  EXPECT_EQ(screen.unreadable[0].keepError, qvtest::Filled(c.keepError, {{"{file}", g_data / "autosave.dat"}}));
  if (*c.keptAs) {
    EXPECT_EQ(screen.unreadable[0].keptAs, g_data / c.keptAs);
    EXPECT_EQ(ReadFile(g_data / c.keptAs), "12\r\nx\r\n");
    EXPECT_EQ(ReadFile(g_data / "autosave.damaged.dat"), "not ours");
  } else {
    EXPECT_EQ(ReadFile(g_data / "autosave.dat"), "12\r\nx\r\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    GameFile, SetAsideTest,
    ::testing::Values(
        SetAside{"EveryNameTaken", EveryNameTaken, false, 100, "",
                 "cannot rename {file}: every name from autosave.damaged.dat to autosave.damaged.100.dat is taken"},
        SetAside{"FailingDisk", FailingDisk, false, 1, "", "cannot rename {file}: Input/output error"},
        SetAside{"StatusCallsFail", ::renameat2, true, 0, "",
                 "cannot write {file}: cannot confirm the game's lock file: Input/output error"},
        SetAside{"RacedByANewFile", RacedByANewFile, false, 2, "autosave.damaged.2.dat", ""}),
    [](const auto& p) { return std::string(p.param.name); });
