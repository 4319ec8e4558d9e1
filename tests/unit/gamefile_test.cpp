#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "tests/unit/fixture.h"
#include "world/base_folder.h"
#include "world/gamefile.h"
#include "world/restore.h"
#include "world/screen.h"

using namespace qv;
using qvtest::GameTest;
using qvtest::ReadFile;
using qvtest::WriteFile;

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) {
      lines.push_back(text.substr(pos));
      break;
    }
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

std::string Unlines(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::string s;
  for (const auto& l : lines) s += l + end;
  return s;
}

// A state unlike the start: a 32-bit State and negative values included.
void ChangeState() {
  CurLoc = LOC_MINE_AREA_18;
  Counters = {321, 4, 0, 0, 0, 32767};
  LocState[LOC_SMALL_CORRIDOR] = 2;
  LocState[90] = 6;
  Objects[OBJ_SET_OF_WEIGHTS].State = 210000;
  Objects[OBJ_SET_OF_WEIGHTS].Color = WEIGHTS_RECOLORED;
  Objects[OBJ_RED_LEVER].State = -1;
  Objects[OBJ_POUCH_OF_GOLD].Value = -17;
  Objects[OBJ_BAG_OF_HOLDING].Location = LOCATION_IN_BAG;
  Objects[150].State = -2147483647 - 1;
  Objects[0].Value = 32767;
  SafeLoc = LOC_CHASM_NEAR;
  SafeCounters[COUNTER_MOVES] = 9;
  SafeObjects[OBJ_DUNGEON_KEYS].Location = LOCATION_CARRIED;
  LastLoc = LOC_DAMP_ROOM;
  LastLocState[LOC_DAMP_ROOM] = 1;
  EntryLoc = LOC_MINE_AREA_18;
  EntryObjects[149].Color = -6;
}

}  // namespace

TEST_F(GameTest, StartFileHoldsFourEqualGroups) {
  const std::string text = ReadFile(base_ / "Data" / "start.dat");
  std::vector<std::string> lines = Lines(text);
  ASSERT_EQ(lines.size(), 3412u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
  std::vector<std::string> head(lines.begin(), lines.begin() + 98 + 15);
  std::vector<std::string> expected = {"12", "1", "0", "0", "0", "0", "0"};
  expected.insert(expected.end(), 91, "0");
  expected.insert(expected.end(), {"0", "0", "0", "0", "0"});     // object 0
  expected.insert(expected.end(), {"12", "0", "0", "0", "0"});    // Guards
  expected.insert(expected.end(), {"12", "0", "1", "0", "0"});    // Metal Plate
  EXPECT_EQ(head, expected);
  // Pouch of Gold: carried, kept, no state, 5 gold.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 98 + 25, lines.begin() + 98 + 30),
            (std::vector<std::string>{"-1", "2", "0", "5", "0"}));
  for (int g = 1; g < 4; ++g)
    EXPECT_TRUE(std::equal(lines.begin(), lines.begin() + kGroupLines, lines.begin() + g * kGroupLines)) << g;
}

TEST_F(GameTest, WriteThenReadRestoresEverySavedField) {
  ChangeState();
  const std::string saved = GameFileText();
  const auto file = base_ / "Saves" / "game.sav";
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(WriteGameFile(file));
  EXPECT_EQ(ReadFile(file), saved);
  // The widest and the negative numbers, as the format spells them.
  const std::vector<std::string> lines = Lines(saved);
  EXPECT_EQ(lines[6], "32767");                     // counter 5
  EXPECT_EQ(lines[98 + 5 * 5 + 3], "-17");          // the Pouch of Gold's Value
  EXPECT_EQ(lines[98 + 5 * 150 + 2], "-2147483648");  // State of object 150

  SitText[5][0] = "weights on the scale";
  PrevLoc = LOC_WATERFALL;
  Main();
  SitText[5][0] = "weights on the scale";
  PrevLoc = LOC_WATERFALL;
  Objects[OBJ_WAR_MAGE].Index = 3;
  ASSERT_TRUE(ReadGameFile(file));
  EXPECT_EQ(GameFileText(), saved);
  EXPECT_EQ(Objects[OBJ_SET_OF_WEIGHTS].State, 210000);
  EXPECT_EQ(Objects[150].State, INT32_MIN);
  // Neither texts, PrevLoc, names, Index nor Order come from the file.
  EXPECT_EQ(SitText[5][0], "weights on the scale");
  EXPECT_EQ(PrevLoc, LOC_WATERFALL);
  EXPECT_EQ(Objects[OBJ_WAR_MAGE].Index, 3);
  EXPECT_EQ(Objects[OBJ_POUCH_OF_GOLD].Name, "Pouch of Gold");
  EXPECT_EQ(Objects[OBJ_POUCH_OF_GOLD].Order, 90);
}

TEST_F(GameTest, ReaderAcceptsLineFeedsBlanksAndExtraLines) {
  ChangeState();
  const std::string saved = GameFileText();
  std::vector<std::string> lines = Lines(saved);
  for (auto& l : lines) l = "  " + l + " \t";
  lines.push_back("999999");
  lines.push_back("garbage after the game");
  const auto file = base_ / "loose.sav";
  WriteFile(file, Unlines(lines, "\n"));
  Main();
  ASSERT_TRUE(ReadGameFile(file));
  EXPECT_EQ(GameFileText(), saved);
}

struct BrokenFile {
  const char* name;
  int line;               // 1-based line to replace, 0: none
  const char* value;
  int keep;               // lines kept, -1: all
};

class BrokenFileTest : public GameTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenFileTest, ChangesNothing) {
  const BrokenFile& c = GetParam();
  ChangeState();
  std::vector<std::string> lines = Lines(GameFileText());
  if (c.line > 0) lines[c.line - 1] = c.value;
  if (c.keep >= 0) lines.resize(c.keep);
  const auto file = base_ / "broken.sav";
  WriteFile(file, Unlines(lines));
  Main();
  const std::string before = GameFileText();
  EXPECT_FALSE(ReadGameFile(file));
  EXPECT_FALSE(LastFileError().empty());
  EXPECT_EQ(GameFileText(), before);
}

INSTANTIATE_TEST_SUITE_P(
    GameFile, BrokenFileTest,
    ::testing::Values(BrokenFile{"Empty", 0, "", 0}, BrokenFile{"OneLineShort", 0, "", 3411},
                      BrokenFile{"Letter", 500, "1x", -1}, BrokenFile{"TooWideFor16Bits", 2, "40000", -1},
                      BrokenFile{"LocationOf91", 853 + 1, "91", -1},
                      BrokenFile{"ObjectLocationOfMinus3", 853 * 3 + 99 + 5 * 7, "-3", -1},
                      BrokenFile{"SituationOf7", 8 + 20, "7", -1},
                      BrokenFile{"PortabilityOf3", 99 + 5 * 4 + 1, "3", -1},
                      BrokenFile{"ColorOf7", 99 + 5 * 4 + 4, "7", -1},
                      BrokenFile{"NegativeCounter", 3, "-1", -1}, BrokenFile{"BlankLine", 1000, "", -1},
                      BrokenFile{"StateBeyond32Bits", 99 + 5 * 77 + 2, "2147483648", -1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(GameTest, MissingFileChangesNothing) {
  ChangeState();
  const std::string before = GameFileText();
  EXPECT_FALSE(ReadGameFile(base_ / "nowhere.sav"));
  EXPECT_EQ(GameFileText(), before);
}

TEST_F(GameTest, AutoSaveCreatesAMissingDataFolder) {
  std::filesystem::remove_all(base_ / "Data");
  ASSERT_TRUE(AutoSave());
  EXPECT_EQ(ReadFile(base_ / "Data" / "autosave.dat"), GameFileText());
  EXPECT_EQ(std::filesystem::current_path(), AppPath);
}

TEST_F(GameTest, ContinueWithoutAutosaveKeepsTheGameAndWritesNothing) {
  CurLoc = LOC_WAR_MAGE_ROOM;
  EXPECT_FALSE(LoadAutoSave());
  EXPECT_EQ(CurLoc, LOC_WAR_MAGE_ROOM);
  EXPECT_FALSE(std::filesystem::exists(base_ / "Data" / "autosave.dat"));
}

TEST_F(GameTest, ContinueReadsTheAutosaveWithItsEntryPoint) {
  ChangeState();
  ASSERT_TRUE(AutoSave());
  const std::string saved = GameFileText();
  Main();
  ASSERT_TRUE(LoadAutoSave());
  EXPECT_EQ(GameFileText(), saved);
  EXPECT_EQ(EntryLoc, LOC_MINE_AREA_18);
}

// The durable replace: a failure at any step keeps the old file and leaves
// no temporary file behind.
namespace {
int g_writes = 0;
long ShortThenFail(int fd, const void* buf, unsigned long count) {
  if (g_writes++ == 0) return SystemFileOps().write(fd, buf, count / 2);
  errno = ENOSPC;
  return -1;
}
int FailedFlush(int) {
  errno = EIO;
  return -1;
}
int FailedRename(const char*, const char*) {
  errno = EXDEV;
  return -1;
}

FileOps SystemOpsBut(void (*change)(FileOps&)) {
  FileOps ops = SystemFileOps();
  change(ops);
  return ops;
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

std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace

class FailingWriteTest : public GameTest, public ::testing::WithParamInterface<FileOps> {
 protected:
  void TearDown() override {
    GameFileOps() = SystemFileOps();
    SetScreenLayer(nullptr);
    GameTest::TearDown();
  }
};

TEST_P(FailingWriteTest, KeepsThePreviousFile) {
  ASSERT_TRUE(AutoSave());
  const auto file = base_ / "Data" / "autosave.dat";
  const std::string before = ReadFile(file);
  ChangeState();
  Recorder screen;
  SetScreenLayer(&screen);
  g_writes = 0;
  GameFileOps() = GetParam();
  EXPECT_FALSE(AutoSave());
  GameFileOps() = SystemFileOps();
  EXPECT_EQ(ReadFile(file), before);
  ASSERT_EQ(screen.reasons.size(), 1u);
  EXPECT_NE(screen.reasons[0].find("autosave.dat"), std::string::npos);
  EXPECT_EQ(Names(base_ / "Data"), (std::vector<std::string>{"autosave.dat", "start.dat"}));

  // The game in memory is now newer than the file: Continue keeps it.
  const std::string newer = GameFileText();
  EXPECT_FALSE(LoadAutoSave());
  EXPECT_EQ(GameFileText(), newer);
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_TRUE(screen.unreadable.empty());
  // Until an autosave succeeds again.
  ASSERT_TRUE(AutoSave());
  Main();
  ASSERT_TRUE(LoadAutoSave());
  EXPECT_EQ(GameFileText(), newer);
}

INSTANTIATE_TEST_SUITE_P(GameFile, FailingWriteTest,
                         ::testing::Values(SystemOpsBut([](FileOps& o) { o.write = ShortThenFail; }),
                                           SystemOpsBut([](FileOps& o) { o.fdatasync = FailedFlush; }),
                                           SystemOpsBut([](FileOps& o) { o.rename = FailedRename; })),
                         [](const auto& p) {
                           return std::string(p.index == 0 ? "Write" : p.index == 1 ? "Flush" : "Rename");
                         });

// The folder is synced after the rename; when it cannot be, the file is
// already in place and the write stands.
namespace {
std::vector<std::string> g_synced;
std::string g_targetAtSync;
int FailedFolderSync(const char* folder) {
  g_synced.push_back(folder);
  g_targetAtSync = ReadFile(std::filesystem::path(folder) / "game.sav");
  errno = EIO;
  return -1;
}
}  // namespace

TEST_F(GameTest, FolderIsSyncedAfterTheRename) {
  const auto file = base_ / "Saves" / "game.sav";
  std::filesystem::create_directories(file.parent_path());
  WriteFile(file, "old\r\n");
  ChangeState();
  g_synced.clear();
  GameFileOps().syncFolder = FailedFolderSync;
  const bool written = WriteGameFile(file);
  GameFileOps() = SystemFileOps();
  EXPECT_TRUE(written);
  EXPECT_EQ(g_synced, std::vector<std::string>{file.parent_path().string()});
  EXPECT_EQ(g_targetAtSync, GameFileText());
  EXPECT_EQ(Names(file.parent_path()), std::vector<std::string>{"game.sav"});
}

TEST_F(GameTest, NamesUpToTheFileSystemLimitAreSaved) {
  const auto saves = base_ / "Saves";
  std::filesystem::create_directories(saves);
  for (size_t length : {248u, 255u, 256u}) {
    const auto file = saves / (std::string(length - 4, 'n') + ".sav");
    const bool written = WriteGameFile(file);
    EXPECT_EQ(written, length <= 255) << length;
    if (written) {
      EXPECT_EQ(ReadFile(file), GameFileText()) << length;
    } else {
      EXPECT_NE(LastFileError().find("cannot replace " + file.string()), std::string::npos);
    }
    std::error_code ec;
    std::filesystem::remove(file, ec);
    EXPECT_TRUE(std::filesystem::is_empty(saves)) << length;  // no temporary file left
  }
}

TEST_F(GameTest, NewFilesTakeTheUmask) {
  const auto saves = base_ / "Saves";
  std::filesystem::create_directories(saves);
  const mode_t old = ::umask(0);
  for (auto [mask, mode] : {std::pair{022, 0644}, {027, 0640}, {077, 0600}, {0, 0666}}) {
    ::umask(static_cast<mode_t>(mask));
    const auto file = saves / ("umask" + std::to_string(mask) + ".sav");
    ASSERT_TRUE(WriteGameFile(file));
    EXPECT_EQ(static_cast<int>(std::filesystem::status(file).permissions()), mode) << mask;
  }
  ::umask(old);
}

TEST_F(GameTest, ContinueSetsADamagedAutosaveAsideAndTellsIt) {
  Recorder screen;
  SetScreenLayer(&screen);
  EXPECT_FALSE(LoadAutoSave());  // none yet: nothing to tell
  EXPECT_TRUE(screen.unreadable.empty());

  ChangeState();
  ASSERT_TRUE(AutoSave());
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
  ASSERT_TRUE(AutoSave());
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
int DeniedOpen(const char*) {
  errno = EACCES;
  return -1;
}
long FailedRead(int, void*, unsigned long) {
  errno = EIO;
  return -1;
}
}  // namespace

struct UnreadableAutosave {
  const char* name;
  void (*make)(const std::filesystem::path& file);  // the file, or the seam that fails on it
  const char* reason;                              // after "<verb> <file>"
  const char* keptAs;                              // "" : not set aside
};

void PrintTo(const UnreadableAutosave& c, std::ostream* os) { *os << c.name; }

class UnreadableAutosaveTest : public GameTest, public ::testing::WithParamInterface<UnreadableAutosave> {
 protected:
  void TearDown() override {
    GameFileOps() = SystemFileOps();
    SetScreenLayer(nullptr);
    GameTest::TearDown();
  }
};

TEST_P(UnreadableAutosaveTest, IsKeptAsideAndTheGameInMemoryWritten) {
  const UnreadableAutosave& c = GetParam();
  const auto data = base_ / "Data";
  const auto file = data / "autosave.dat";
  ASSERT_TRUE(AutoSave());  // an earlier game, whole
  c.make(file);
  std::error_code ec;
  const auto kind = std::filesystem::symlink_status(file, ec).type();
  const bool regular = kind == std::filesystem::file_type::regular;  // a FIFO is never opened here
  const std::string bytes = regular ? ReadFile(file) : "";
  ChangeState();  // the game in play
  const std::string inPlay = GameFileText();
  Recorder screen;
  SetScreenLayer(&screen);
  EXPECT_FALSE(LoadAutoSave());
  GameFileOps() = SystemFileOps();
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
        UnreadableAutosave{"BadLine", [](const auto& f) { WriteFile(f, "12\r\nx\r\n"); },
                           ": line 2 is not a whole number", "autosave.damaged.dat"},
        UnreadableAutosave{"TooLarge", [](const auto& f) { WriteFile(f, std::string(kMaxGameFileBytes + 1, '\n')); },
                           ": larger than a game file can be", "autosave.damaged.dat"},
        UnreadableAutosave{"PermissionDenied", [](const auto&) { GameFileOps().openToRead = DeniedOpen; },
                           ": Permission denied", "autosave.unreadable.dat"},
        UnreadableAutosave{"ReadError", [](const auto&) { GameFileOps().read = FailedRead; },
                           ": Input/output error", "autosave.unreadable.dat"},
        UnreadableAutosave{"Folder",
                           [](const auto& f) {
                             std::filesystem::remove(f);
                             std::filesystem::create_directory(f);
                           },
                           ": Is a directory", "autosave.unreadable.dat"},
        UnreadableAutosave{"Fifo",
                           [](const auto& f) {
                             std::filesystem::remove(f);
                             ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0);
                           },
                           ": not a regular file", "autosave.unreadable.dat"},
        UnreadableAutosave{"NextFreeName",
                           [](const auto& f) {
                             WriteFile(f.parent_path() / "autosave.unreadable.dat", "older");
                             GameFileOps().openToRead = DeniedOpen;
                           },
                           ": Permission denied", "autosave.unreadable.2.dat"},
        UnreadableAutosave{"CannotBeSetAside",
                           [](const auto&) {
                             GameFileOps().openToRead = DeniedOpen;
                             GameFileOps().rename = FailedRename;
                           },
                           ": Permission denied", ""}),
    [](const auto& p) { return std::string(p.param.name); });

// What the reader refuses before it reads a byte, and what it still takes.
struct NotAGameFile {
  const char* name;
  std::filesystem::path (*make)(const std::filesystem::path& base);
  const char* error;  // nullptr: read as a game file
};

class NotAGameFileTest : public GameTest, public ::testing::WithParamInterface<NotAGameFile> {};

std::filesystem::path GameFileOfSize(const std::filesystem::path& base, size_t size) {
  std::string text = GameFileText();
  text.resize(size, '\n');  // lines after the game are ignored
  WriteFile(base / "big.sav", text);
  return base / "big.sav";
}

TEST_P(NotAGameFileTest, IsRefusedPromptly) {
  const NotAGameFile& c = GetParam();
  ChangeState();
  const std::string game = GameFileText();
  const std::filesystem::path file = c.make(base_);
  Main();
  const std::string before = GameFileText();
  if (!c.error) {
    EXPECT_TRUE(ReadGameFile(file)) << LastFileError();
    EXPECT_EQ(GameFileText(), game);
    return;
  }
  EXPECT_FALSE(ReadGameFile(file));
  EXPECT_EQ(GameFileText(), before);
  EXPECT_EQ(LastFileError(), "cannot read " + file.string() + ": " + c.error);
}

INSTANTIATE_TEST_SUITE_P(
    GameFile, NotAGameFileTest,
    ::testing::Values(
        NotAGameFile{"Fifo",
                     [](const std::filesystem::path& base) {
                       EXPECT_EQ(::mkfifo((base / "fifo.sav").c_str(), 0644), 0);
                       return base / "fifo.sav";
                     },
                     "not a regular file"},
        NotAGameFile{"Device", [](const std::filesystem::path&) { return std::filesystem::path("/dev/zero"); },
                     "not a regular file"},
        NotAGameFile{"Folder",
                     [](const std::filesystem::path& base) {
                       std::filesystem::create_directories(base / "folder.sav");
                       return base / "folder.sav";
                     },
                     "Is a directory"},
        NotAGameFile{"AtTheCap",
                     [](const std::filesystem::path& base) { return GameFileOfSize(base, kMaxGameFileBytes); },
                     nullptr},
        NotAGameFile{"OverTheCap",
                     [](const std::filesystem::path& base) { return GameFileOfSize(base, kMaxGameFileBytes + 1); },
                     "larger than a game file can be (over 1048576 bytes)"}),
    [](const auto& p) { return std::string(p.param.name); });

// The start-up sweep takes only the game's own stale temporary files: named
// as the game names them, regular, the runner's own, in a Data/ or Saves/
// that is no link, and only while the base folder's lock is held.
enum class Entry { File, Link, Folder };
// What sets the row apart from a plain file of ours under the lock.
enum class But { Nothing, NoLock, AnotherUser, LinkedFolder /* to one outside the base folder */ };

struct Swept {
  const char* name;
  const char* folder;
  const char* file;
  Entry kind;
  But but;
  bool removed;
};

void PrintTo(const Swept& c, std::ostream* os) { *os << c.name; }

class SweepTest : public GameTest, public ::testing::WithParamInterface<Swept> {
 protected:
  void TearDown() override {
    GameFileOps() = SystemFileOps();
    GameTest::TearDown();
  }
};

TEST_P(SweepTest, TakesOnlyTheGamesOwn) {
  const Swept& c = GetParam();
  const auto folder = base_ / c.folder;
  if (c.but == But::LinkedFolder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directory(base_ / "Elsewhere");
    std::filesystem::create_directory_symlink(base_ / "Elsewhere", folder);
  }
  std::filesystem::create_directories(folder);
  const auto entry = folder / c.file;
  switch (c.kind) {
    case Entry::File: WriteFile(entry, "1"); break;
    case Entry::Link: std::filesystem::create_symlink(base_ / "Data" / "start.dat", entry); break;
    case Entry::Folder: std::filesystem::create_directory(entry); break;
  }
  if (c.but == But::AnotherUser) GameFileOps().user = [] { return static_cast<unsigned>(::geteuid()) + 1; };
  std::string reason;
  if (c.but != But::NoLock) {
    ASSERT_EQ(LockBaseFolder(base_, reason), FolderLock::Held) << reason;
  }
  SweepTemporaryFiles();
  std::error_code ec;
  EXPECT_EQ(std::filesystem::symlink_status(entry, ec).type() == std::filesystem::file_type::not_found, c.removed);
}

INSTANTIATE_TEST_SUITE_P(
    GameFile, SweepTest,
    ::testing::Values(Swept{"OursInData", "Data", ".qvtmp.Q1w2E3", Entry::File, But::Nothing, true},
                      Swept{"OursInSaves", "Saves", ".qvtmp.A1b2C3", Entry::File, But::Nothing, true},
                      Swept{"WithoutTheLock", "Data", ".qvtmp.Q1w2E3", Entry::File, But::NoLock, false},
                      Swept{"AnotherUsers", "Saves", ".qvtmp.abcdef", Entry::File, But::AnotherUser, false},
                      Swept{"InALinkedSaves", "Saves", ".qvtmp.abcdef", Entry::File, But::LinkedFolder, false},
                      Swept{"InALinkedData", "Data", ".qvtmp.abcdef", Entry::File, But::LinkedFolder, false},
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

// Saving over a file keeps what the player set on it: its permission bits,
// and a symbolic link (or a chain of them) stays while its target, there or
// not yet, takes the game. A new file follows the umask.
struct OverAFile {
  const char* name;
  std::vector<std::pair<const char*, const char*>> links;  // below the base folder: link, what it names
  const char* target;                                      // where the game lands
  int mode;                                                // the target's before, 0: none yet
};

void PrintTo(const OverAFile& c, std::ostream* os) { *os << c.name; }

class OverAFileTest : public GameTest, public ::testing::WithParamInterface<OverAFile> {};

TEST_P(OverAFileTest, KeepsModeAndLinks) {
  const OverAFile& c = GetParam();
  std::filesystem::create_directories(base_ / "Elsewhere");
  const auto target = base_ / c.target;
  if (c.mode) {
    WriteFile(target, "old\r\n");
    ASSERT_EQ(::chmod(target.c_str(), static_cast<mode_t>(c.mode)), 0);
  }
  for (const auto& [link, to] : c.links) std::filesystem::create_symlink(to, base_ / link);
  const mode_t old = ::umask(022);
  ChangeState();
  const bool written = WriteGameFile(base_ / "Saves" / "game.sav");
  ::umask(old);
  ASSERT_TRUE(written) << LastFileError();
  EXPECT_EQ(ReadFile(target), GameFileText());
  EXPECT_EQ(static_cast<int>(std::filesystem::status(target).permissions()), c.mode ? c.mode : 0644);
  for (const auto& [link, to] : c.links) EXPECT_EQ(std::filesystem::read_symlink(base_ / link), to) << link;
  for (const char* folder : {"Saves", "Elsewhere"})
    for (const auto& name : Names(base_ / folder)) EXPECT_FALSE(name.starts_with(".qvtmp.")) << name;
}

INSTANTIATE_TEST_SUITE_P(
    GameFile, OverAFileTest,
    ::testing::Values(OverAFile{"Mode0600", {}, "Saves/game.sav", 0600},
                      OverAFile{"Mode0640", {}, "Saves/game.sav", 0640},
                      OverAFile{"NoFileYet", {}, "Saves/game.sav", 0},
                      OverAFile{"Link", {{"Saves/game.sav", "../Elsewhere/real.sav"}}, "Elsewhere/real.sav", 0600},
                      OverAFile{"LinkChain",
                                {{"Saves/game.sav", "chain.sav"}, {"Saves/chain.sav", "../Elsewhere/real.sav"}},
                                "Elsewhere/real.sav",
                                0640},
                      OverAFile{"DanglingLink", {{"Saves/game.sav", "../Elsewhere/new.sav"}}, "Elsewhere/new.sav", 0}),
    [](const auto& p) { return std::string(p.param.name); });
