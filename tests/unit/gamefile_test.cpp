/*
 * Checks how a game is turned into text, written to disk and read back. Most tests change the
 * game, keep its text, call Main for a fresh game and then read, so a restored or untouched game
 * shows in a comparison of GameFileText. Failures are forced through the replaceable operations
 * behind GameFileOps, and what the player would be told is caught by a screen layer. Both are
 * global, so a test that sets them must put them back before the next one runs.
 */
#include <sys/stat.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "tests/unit/fixture.h"
#include "world/gamefile.h"
#include "world/restore.h"
#include "world/screen.h"

using namespace qv;
using qvtest::GameTest;
using qvtest::ReadFile;
using qvtest::WriteFile;

namespace {

// Splits at CR LF; a bare line feed stays inside its line. "a\r\n" gives one line, "a\r\nb" gives
// two, and an empty text gives none.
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

// Ends the last line as well, so text that closes with CR LF passes through Lines and back
// unchanged.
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
  // Beyond 16 bits, so a State cut to int16_t on the way would show.
  Objects[OBJ_SET_OF_WEIGHTS].State = 210000;
  Objects[OBJ_SET_OF_WEIGHTS].Color = WEIGHTS_RECOLORED;
  Objects[OBJ_RED_LEVER].State = -1;
  Objects[OBJ_POUCH_OF_GOLD].Value = -17;
  Objects[OBJ_BAG_OF_HOLDING].Location = LOCATION_IN_BAG;
  // The literal 2147483648 does not fit an int, hence the subtraction.
  Objects[150].State = -2147483647 - 1;
  Objects[0].Value = 32767;
  // The Safe, Last and Entry copies get values of their own, so leaving one out or mixing it up
  // with another changes the result.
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
  // A group has 1 place, 6 counters, 91 location states and 151 objects of 5 numbers: 98 + 755 =
  // 853 lines, and four groups make 3412.
  ASSERT_EQ(lines.size(), 3412u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
  // The 98 leading numbers and the first three objects, 15 lines.
  std::vector<std::string> head(lines.begin(), lines.begin() + 98 + 15);
  // Place 12, then the six counters, the first of them 1.
  std::vector<std::string> expected = {"12", "1", "0", "0", "0", "0", "0"};
  expected.insert(expected.end(), 91, "0");
  expected.insert(expected.end(), {"0", "0", "0", "0", "0"});     // object 0
  expected.insert(expected.end(), {"12", "0", "0", "0", "0"});    // Guards
  expected.insert(expected.end(), {"12", "0", "1", "0", "0"});    // Metal Plate
  EXPECT_EQ(head, expected);
  // Pouch of Gold: carried, kept, no state, 5 gold.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 98 + 25, lines.begin() + 98 + 30),
            (std::vector<std::string>{"-1", "2", "0", "5", "0"}));
  // Groups 1 to 3 are each compared with group 0.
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
  // Index 0 is the place, so counter 5 stands at index 6.
  EXPECT_EQ(lines[6], "32767");                     // counter 5
  // An object's numbers run Location, Portability, State, Value, Color, so offset 3 is Value: 98 +
  // 25 + 3 = index 126.
  EXPECT_EQ(lines[98 + 5 * 5 + 3], "-17");          // the Pouch of Gold's Value
  EXPECT_EQ(lines[98 + 5 * 150 + 2], "-2147483648");  // State of object 150

  SitText[5][0] = "weights on the scale";
  PrevLoc = LOC_WATERFALL;
  // Wipes the changed game from memory, so that the file alone can bring it back.
  Main();
  SitText[5][0] = "weights on the scale";
  PrevLoc = LOC_WATERFALL;
  // Set after Main, so a reader that touched Index would be noticed.
  Objects[OBJ_WAR_MAGE].Index = 3;
  ASSERT_TRUE(ReadGameFile(file));
  EXPECT_EQ(GameFileText(), saved);
  // Read straight from memory: if writer and reader both narrowed the number, the two texts would
  // still agree.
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
  // Out of range and not a number: either line would fail the read if the reader went past the
  // game's last line.
  lines.push_back("999999");
  lines.push_back("garbage after the game");
  const auto file = base_ / "loose.sav";
  WriteFile(file, Unlines(lines, "\n"));
  Main();
  ASSERT_TRUE(ReadGameFile(file));
  EXPECT_EQ(GameFileText(), saved);
}

// Describes one way to spoil a good file: replace a line, cut the end off, or both.
struct BrokenFile {
  const char* name;
  int line;               // 1-based line to replace, 0: none
  const char* value;
  int keep;               // lines kept, -1: all
};

class BrokenFileTest : public GameTest, public ::testing::WithParamInterface<BrokenFile> {};

// The bad line often follows many good ones, so values must not reach the game before the whole
// file has passed.
TEST_P(BrokenFileTest, ChangesNothing) {
  const BrokenFile& c = GetParam();
  ChangeState();
  std::vector<std::string> lines = Lines(GameFileText());
  // `line` counts from 1, the vector from 0.
  if (c.line > 0) lines[c.line - 1] = c.value;
  if (c.keep >= 0) lines.resize(c.keep);
  const auto file = base_ / "broken.sav";
  WriteFile(file, Unlines(lines));
  // The fresh game differs from the one in the file, so even a partly applied read alters the
  // text.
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
  // The fixture's Main has already filled this folder, so it has to be removed first.
  std::filesystem::remove_all(base_ / "Data");
  ASSERT_TRUE(AutoSave());
  EXPECT_EQ(ReadFile(base_ / "Data" / "autosave.dat"), GameFileText());
  EXPECT_EQ(std::filesystem::current_path(), AppPath);
}

TEST_F(GameTest, ContinueWithoutAutosaveKeepsTheGameAndWritesNothing) {
  CurLoc = LOC_WAR_MAGE_ROOM;
  EXPECT_FALSE(LoadAutoSave());
  EXPECT_EQ(CurLoc, LOC_WAR_MAGE_ROOM);
  // A failed load must not leave a file that a later Continue would take for a real autosave.
  EXPECT_FALSE(std::filesystem::exists(base_ / "Data" / "autosave.dat"));
}

TEST_F(GameTest, ContinueReadsTheAutosaveWithItsEntryPoint) {
  ChangeState();
  ASSERT_TRUE(AutoSave());
  const std::string saved = GameFileText();
  Main();
  ASSERT_TRUE(LoadAutoSave());
  EXPECT_EQ(GameFileText(), saved);
  // Checked by itself because EntryLoc belongs to a copy of the game, not to the current position.
  EXPECT_EQ(EntryLoc, LOC_MINE_AREA_18);
}

// The durable replace: a failure at any step keeps the old file and leaves
// no temporary file behind.
namespace {
// The replaced operation is a plain function that cannot carry state, so the count is global and
// the test resets it.
int g_writes = 0;
// The first call stores half the bytes and returns that count, as write may; the next reports a
// full disk. A writer that took the short count for success would put a truncated file in place.
long ShortThenFail(int fd, const void* buf, unsigned long count) {
  if (g_writes++ == 0) return SystemFileOps().write(fd, buf, count / 2);
  errno = ENOSPC;
  return -1;
}
// All bytes are written, but they cannot be confirmed on disk, so the old file must not be
// replaced yet.
int FailedFlush(int) {
  errno = EIO;
  return -1;
}
// Fails when the temporary file is complete, which leaves the writer to remove it.
int FailedRename(const char*, const char*) {
  errno = EXDEV;
  return -1;
}

// Copies the real operations and lets `change` swap one, so the other steps still act on the disk.
// Lambdas passed here must capture nothing to convert to a function pointer.
FileOps SystemOpsBut(void (*change)(FileOps&)) {
  FileOps ops = SystemFileOps();
  change(ops);
  return ops;
}

// Keeps the reports of failed writes and unreadable autosaves. SetScreenLayer receives a pointer
// to a local object, so it must be cleared once the test is done.
struct Recorder : ScreenLayer {
  void RefreshDisplay() override {}
  void DisplayObjects() override {}
  void OpenMineMap() override {}
  void ShowStartUp() override {}
  void FileWriteFailed(const std::string& reason) override { reasons.push_back(reason); }
  void AutoSaveUnreadable(const std::string& reason, const std::filesystem::path& keptAs,
                          const std::string&) override {
    unreadable.push_back({reason, keptAs});
  }
  std::vector<std::string> reasons;
  std::vector<std::pair<std::string, std::filesystem::path>> unreadable;
};

// Sorted because a directory iterator promises no order. Dot files are listed too, which is how a
// leftover temporary file is seen.
std::vector<std::string> Names(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}
}  // namespace

class FailingWriteTest : public GameTest, public ::testing::WithParamInterface<FileOps> {
 protected:
  // Runs even when an ASSERT leaves the test early, so failing operations cannot leak into later
  // tests.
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
  // Without a change, a replaced file would look the same as the kept one.
  ChangeState();
  Recorder screen;
  SetScreenLayer(&screen);
  g_writes = 0;
  GameFileOps() = GetParam();
  EXPECT_FALSE(AutoSave());
  // Put back before the checks, as the later autosave has to succeed.
  GameFileOps() = SystemFileOps();
  EXPECT_EQ(ReadFile(file), before);
  ASSERT_EQ(screen.reasons.size(), 1u);
  EXPECT_NE(screen.reasons[0].find("autosave.dat"), std::string::npos);
  // start.dat comes from Main; a third name would be a leftover temporary file.
  EXPECT_EQ(Names(base_ / "Data"), (std::vector<std::string>{"autosave.dat", "start.dat"}));

  // The game in memory is now newer than the file: Continue keeps it.
  const std::string newer = GameFileText();
  EXPECT_FALSE(LoadAutoSave());
  EXPECT_EQ(GameFileText(), newer);
  EXPECT_EQ(ReadFile(file), before);
  EXPECT_TRUE(screen.unreadable.empty());
  // Until an autosave succeeds again.
  ASSERT_TRUE(AutoSave());
  // Drops the newer game from memory, so the match below must come from the file.
  Main();
  ASSERT_TRUE(LoadAutoSave());
  EXPECT_EQ(GameFileText(), newer);
}

// Each parameter breaks one step of the replace: write, flush or rename.
INSTANTIATE_TEST_SUITE_P(GameFile, FailingWriteTest,
                         ::testing::Values(SystemOpsBut([](FileOps& o) { o.write = ShortThenFail; }),
                                           SystemOpsBut([](FileOps& o) { o.fdatasync = FailedFlush; }),
                                           SystemOpsBut([](FileOps& o) { o.rename = FailedRename; })),
                         [](const auto& p) {
                           // FileOps carries no name, so these follow the order of the values
                           // above and must be changed with them.
                           return std::string(p.index == 0 ? "Write" : p.index == 1 ? "Flush" : "Rename");
                         });

// The folder is synced after the rename; when it cannot be, the file is
// already in place and the write stands.
namespace {
std::vector<std::string> g_synced;
std::string g_targetAtSync;
// Reads the target at the moment of the sync. Finding the new text there proves that the rename
// came first.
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
  // Old content in the target lets the sync hook tell a finished rename from a pending one.
  WriteFile(file, "old\r\n");
  ChangeState();
  g_synced.clear();
  GameFileOps().syncFolder = FailedFolderSync;
  const bool written = WriteGameFile(file);
  // GameTest does not restore the operations, so this is done before any check.
  GameFileOps() = SystemFileOps();
  EXPECT_TRUE(written);
  // One sync, and of the folder that holds the file.
  EXPECT_EQ(g_synced, std::vector<std::string>{file.parent_path().string()});
  EXPECT_EQ(g_targetAtSync, GameFileText());
  EXPECT_EQ(Names(file.parent_path()), std::vector<std::string>{"game.sav"});
}

TEST_F(GameTest, NamesUpToTheFileSystemLimitAreSaved) {
  const auto saves = base_ / "Saves";
  std::filesystem::create_directories(saves);
  // 255 bytes is the usual limit for a name. 248 is tried because a temporary name built from the
  // target with 8 more characters, like .mine.sav.A1b2C3, would need 256 and fail although the
  // target itself fits.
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
    // The error_code form does not throw when the name is too long to look up.
    std::filesystem::remove(file, ec);
    EXPECT_TRUE(std::filesystem::is_empty(saves)) << length;  // no temporary file left
  }
}

TEST_F(GameTest, NewFilesTakeTheUmask) {
  const auto saves = base_ / "Saves";
  std::filesystem::create_directories(saves);
  // The umask belongs to the whole process, so the old one is kept and set again at the end.
  const mode_t old = ::umask(0);
  // The expected mode is 0666 without the mask's bits: 027 gives 0640. A file left with the 0600
  // that mkstemp gives would match for 077 alone.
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
  EXPECT_NE(screen.unreadable[0].first.find("line 1 is not a whole number"), std::string::npos);
  EXPECT_EQ(screen.unreadable[0].second, data / "autosave.damaged.dat");
  // The damaged file is moved aside byte for byte.
  EXPECT_EQ(ReadFile(data / "autosave.damaged.dat"), damaged);
  EXPECT_FALSE(std::filesystem::exists(data / "autosave.dat"));  // no write can replace it now

  // Another damaged autosave keeps the first copy too.
  WriteFile(data / "autosave.dat", "12\r\n");
  // 12 is a valid first line, but the rest of the game is absent.
  EXPECT_FALSE(LoadAutoSave());
  ASSERT_EQ(screen.unreadable.size(), 2u);
  // The first name is taken, so the next copy gets a number.
  EXPECT_EQ(screen.unreadable[1].second, data / "autosave.damaged.2.dat");
  ASSERT_TRUE(AutoSave());
  EXPECT_EQ(ReadFile(data / "autosave.damaged.dat"), damaged);
  EXPECT_EQ(ReadFile(data / "autosave.damaged.2.dat"), "12\r\n");
  // The recorder is a local object and GameTest does not clear the layer.
  SetScreenLayer(nullptr);
}

// What the reader refuses before it reads a byte, and what it still takes.
struct NotAGameFile {
  const char* name;
  // Builds the file under the test's folder and returns its path. It runs while the changed game
  // is in memory, so it can write that game.
  std::filesystem::path (*make)(const std::filesystem::path& base);
  const char* error;  // nullptr: read as a game file
};

class NotAGameFileTest : public GameTest, public ::testing::WithParamInterface<NotAGameFile> {};

// Pads the current game with line feeds to exactly `size` bytes; a size below the game's own
// length would cut it instead.
std::filesystem::path GameFileOfSize(const std::filesystem::path& base, size_t size) {
  std::string text = GameFileText();
  text.resize(size, '\n');  // lines after the game are ignored
  WriteFile(base / "big.sav", text);
  return base / "big.sav";
}

// Opening a fifo that has no writer can block, and /dev/zero never ends, so a reader that did not
// check the file type first could hang here.
TEST_P(NotAGameFileTest, IsRefusedPromptly) {
  const NotAGameFile& c = GetParam();
  ChangeState();
  const std::string game = GameFileText();
  // Must come before Main, or the file would hold the fresh game and the comparison would prove
  // nothing.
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

// The two sizes pin the limit as inclusive: 1048576 bytes are read, one more is refused.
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

TEST_F(GameTest, SweepRemovesOnlyLeftoverTemporaryFiles) {
  const auto data = base_ / "Data";
  const auto saves = base_ / "Saves";
  std::filesystem::create_directories(saves);
  // Two forms count as leftovers: .qvtmp. with six letters or digits, and a dot, the target's
  // name, a dot and six such characters.
  for (const char* name : {".qvtmp.Q1w2E3", ".autosave.dat.AbC123", ".start.dat.x1y2z3"}) WriteFile(data / name, "1");
  for (const char* name : {".qvtmp.A1b2C3", ".mine.sav.A1b2C3", ".a b.sav.zzzzzz"}) WriteFile(saves / name, "1");
  // Near misses, and the pattern on what is not a plain file.
  std::vector<std::string> keptInData = {".autosave.dat.AbC12", ".autosave.dat.AbC12!", ".other.dat.AbC123",
                                         ".qvtmp.AbC1234", ".qvtmp.Ab-123", "autosave.dat"};
  // The target's name depends on the folder: .autosave.dat.AbC123 goes from Data but stays in
  // Saves, where a name ending in .sav is needed with something before the ending.
  std::vector<std::string> keptInSaves = {".autosave.dat.AbC123", ".mine.txt.A1b2C3", ".sav.A1b2C3", "mine.sav",
                                          "qvtmp.A1b2C3"};
  for (const auto& name : keptInData) WriteFile(data / name, "1");
  for (const auto& name : keptInSaves) WriteFile(saves / name, "1");
  // Link00 and Folder are six letters or digits, so both names match and just the kind of entry
  // keeps them.
  std::filesystem::create_symlink(data / "start.dat", data / ".qvtmp.Link00");
  std::filesystem::create_directory(data / ".qvtmp.Folder");
  keptInData.insert(keptInData.end(), {".qvtmp.Link00", ".qvtmp.Folder", "start.dat"});

  SweepTemporaryFiles();
  // Names returns a sorted list, so the expected ones are sorted alike.
  std::sort(keptInData.begin(), keptInData.end());
  std::sort(keptInSaves.begin(), keptInSaves.end());
  EXPECT_EQ(Names(data), keptInData);
  EXPECT_EQ(Names(saves), keptInSaves);
}
