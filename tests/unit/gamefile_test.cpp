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

struct Recorder : ScreenLayer {
  void RefreshDisplay() override {}
  void DisplayObjects() override {}
  void OpenMineMap() override {}
  void ShowStartUp() override {}
  void FileWriteFailed(const std::string& reason) override { reasons.push_back(reason); }
  std::vector<std::string> reasons;
};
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
  for (const auto& entry : std::filesystem::directory_iterator(base_ / "Data"))
    EXPECT_TRUE(entry.path().filename() == "autosave.dat" || entry.path().filename() == "start.dat")
        << entry.path();
}

INSTANTIATE_TEST_SUITE_P(GameFile, FailingWriteTest,
                         ::testing::Values(FileOps{ShortThenFail, SystemFileOps().fdatasync, SystemFileOps().rename},
                                           FileOps{SystemFileOps().write, FailedFlush, SystemFileOps().rename},
                                           FileOps{SystemFileOps().write, SystemFileOps().fdatasync, FailedRename}));
