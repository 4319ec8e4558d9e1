/*
 * Checks the game file from both ends: the text that GameFileText and WriteGameFile produce, and
 * what ReadGameFile takes, refuses and leaves alone. The game lives in global variables, so
 * several tests keep one order: ChangeState sets a distinctive game, its text is captured or
 * written out, Main resets the globals, and the read must then bring that text back or change
 * nothing. Lines and Unlines let a test damage a file by line number. Two parameterized suites
 * push broken texts and unsuitable paths through the same steps.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <vector>

#include "tests/unit/fixture.h"
#include "world/autosave.h"
#include "world/gamefile.h"
#include "world/restore.h"
#include "world/screen.h"

using namespace qv;
using qvtest::Done;
using qvtest::GameTest;
using qvtest::ReadFile;
using qvtest::WriteFile;

namespace {

// Splits at CRLF only, so a bare line feed stays inside its line. A closing CRLF adds no empty
// line and an unended tail still counts: "a\r\nb" and "a\r\nb\r\n" both give two lines.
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

// The last line gets its ending too, so with the default ending this undoes Lines for a text that
// closes with CRLF.
std::string Unlines(const std::vector<std::string>& lines, const char* end = "\r\n") {
  std::string s;
  for (const auto& l : lines) s += l + end;
  return s;
}

// A state unlike the start: a 32-bit State and negative values included.
void ChangeState() {
  // Values go into the current, Safe, Last and Entry groups alike, so a reader that skips or swaps
  // a group gives a different text.
  CurLoc = LOC_MINE_AREA_18;
  Counters = {321, 4, 0, 0, 0, 32767};
  LocState[LOC_SMALL_CORRIDOR] = 2;
  LocState[90] = 6;
  Objects[OBJ_SET_OF_WEIGHTS].State = 210000;
  Objects[OBJ_SET_OF_WEIGHTS].Color = WEIGHTS_RECOLORED;
  Objects[OBJ_RED_LEVER].State = -1;
  Objects[OBJ_POUCH_OF_GOLD].Value = -17;
  Objects[OBJ_BAG_OF_HOLDING].Location = LOCATION_IN_BAG;
  // Written as a subtraction because the literal 2147483648 does not fit a 32-bit int.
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
  // A group is 1 location, 6 counters, 91 location states and 151 objects of 5 lines: 98 + 755 =
  // 853, and four groups make 3412. The check is fatal because the iterators below would run past
  // the end of a shorter list.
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
  ASSERT_TRUE(Done(WriteGameFile(file)));
  EXPECT_EQ(ReadFile(file), saved);
  // The widest and the negative numbers, as the format spells them.
  const std::vector<std::string> lines = Lines(saved);
  EXPECT_EQ(lines[6], "32767");                     // counter 5
  // Object n starts at index 98 + 5n and holds Location, Portability, State, Value and Color in
  // that order, so Value is at offset 3: 98 + 25 + 3 = 126 for object 5.
  EXPECT_EQ(lines[98 + 5 * 5 + 3], "-17");          // the Pouch of Gold's Value
  EXPECT_EQ(lines[98 + 5 * 150 + 2], "-2147483648");  // State of object 150

  SitText[5][0] = "weights on the scale";
  PrevLoc = LOC_WATERFALL;
  Main();
  // Set again after Main, just before the read, so that a reader which touched these unsaved
  // fields would fail the checks at the end.
  SitText[5][0] = "weights on the scale";
  PrevLoc = LOC_WATERFALL;
  Objects[OBJ_WAR_MAGE].Index = 3;
  ASSERT_TRUE(Done(ReadGameFile(file)));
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
  ASSERT_TRUE(Done(ReadGameFile(file)));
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
  // After the reset the game differs from the file, so values stored before the bad line was
  // reached would show. Without it a half-applied read would go unnoticed.
  Main();
  const std::string before = GameFileText();
  const FileResult read = ReadGameFile(file);
  EXPECT_FALSE(read);
  EXPECT_FALSE(read.reason().empty());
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

TEST_F(GameTest, ContinueWithoutAutosaveKeepsTheGameAndWritesNothing) {
  CurLoc = LOC_WAR_MAGE_ROOM;
  EXPECT_FALSE(LoadAutoSave());
  EXPECT_EQ(CurLoc, LOC_WAR_MAGE_ROOM);
  EXPECT_FALSE(std::filesystem::exists(base_ / "Data" / "autosave.dat"));
}

TEST_F(GameTest, ContinueReadsTheAutosaveWithItsEntryPoint) {
  ChangeState();
  ASSERT_TRUE(Done(AutoSave()));
  const std::string saved = GameFileText();
  Main();
  ASSERT_TRUE(Done(LoadAutoSave()));
  EXPECT_EQ(GameFileText(), saved);
  EXPECT_EQ(EntryLoc, LOC_MINE_AREA_18);
}

// What the reader refuses before it reads a byte, and what it still takes.
struct NotAGameFile {
  const char* name;
  // A plain function pointer, so the lambdas below cannot capture. They get the folder as an
  // argument because the table is built before a fixture exists.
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
  // Must come before Main: GameFileOfSize writes the game as it stands, and after the reset its
  // file would no longer match the text captured above.
  const std::filesystem::path file = c.make(base_);
  Main();
  const std::string before = GameFileText();
  if (!c.error) {
    EXPECT_TRUE(Done(ReadGameFile(file)));
    EXPECT_EQ(GameFileText(), game);
    return;
  }
  const FileResult read = ReadGameFile(file);
  EXPECT_FALSE(read);
  EXPECT_EQ(GameFileText(), before);
  EXPECT_EQ(read.reason(), "cannot read " + file.string() + ": " + c.error);
}

// The two cap cases differ by a single line feed, so size alone decides between them.
INSTANTIATE_TEST_SUITE_P(
    GameFile, NotAGameFileTest,
    ::testing::Values(
        NotAGameFile{"Fifo",
                     [](const std::filesystem::path& base) {
                       // Opening a FIFO to read normally waits for a writer, and none comes here,
                       // so a reader that opened it that way would hang rather than fail.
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

