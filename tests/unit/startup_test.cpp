#include "tests/unit/fixture.h"
#include "world/game_folder.h"
#include "world/gamefile.h"

using namespace qv;
using qvtest::GameTest;

// Main plays in the current folder and leaves the fresh game in start.dat.
TEST_F(GameTest, MainSetsTheBaseFolderAndWritesTheStartFile) {
  EXPECT_EQ(AppPath, std::filesystem::current_path());
  EXPECT_EQ(qvtest::ReadFile(base_ / "Data" / "start.dat"), GameFileText());
}

// The story adds the text of every running counter; the move counter (0)
// always runs, so its slot holds none.
TEST_F(GameTest, CounterMessagesAfterMain) {
  EXPECT_EQ(CounterMsg[2], "The Raptor is bleeding to death!");
  EXPECT_FALSE(CounterMsg[1].empty());
  EXPECT_TRUE(CounterMsg[0].empty());
  EXPECT_TRUE(CounterMsg[5].empty());
}

TEST_F(GameTest, SecondMainRestoresTheStartStateButNotTheCommand) {
  CurLoc = LOC_WATERFALL;
  PrevLoc = LOC_OGRES_DEN;
  Counters = {77, 3, 0, 0, 0, 0};
  LocState[LOC_SMALL_CORRIDOR] = 2;
  Objects[OBJ_POUCH_OF_GOLD].Location = LOC_CHASM_NEAR;
  Objects[OBJ_SET_OF_WEIGHTS].State = 210000;
  Objects[OBJ_WAR_MAGE].Index = 4;
  SitText[5][0] = "rewritten";
  SitText[8][0] = "rewritten";
  SafeLoc = LOC_STUFFY_ROOM;
  CommandCode = 5;
  SelectedObject = OBJ_WAR_MAGE;
  SelectedAction = 3;
  MessageNum = 22;
  // Read before the second Main, so the later comparison is with the file the first start left.
  const std::string start = qvtest::ReadFile(base_ / "Data" / "start.dat");
  Main();
  EXPECT_EQ(CurLoc, LOC_START);
  EXPECT_EQ(PrevLoc, LOC_START);
  // Only the move counter starts at 1; a counter at 0 is stopped.
  EXPECT_EQ(Counters, (CounterTable{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(LocState[LOC_SMALL_CORRIDOR], 0);
  EXPECT_EQ(Objects[OBJ_WAR_MAGE].Index, 0);
  EXPECT_TRUE(SitText[5][0].empty());
  EXPECT_TRUE(SitText[8][0].empty());
  EXPECT_EQ(SafeLoc, LOC_START);
  EXPECT_EQ(GameFileText(), start);
  EXPECT_EQ(CommandCode, 5);
  EXPECT_EQ(SelectedObject, OBJ_WAR_MAGE);
  EXPECT_EQ(SelectedAction, 3);
  EXPECT_EQ(MessageNum, 22);
  // Main leaves these four alone, so they are zeroed by hand and not carried into whatever runs
  // next.
  MessageNum = 0;
  CommandCode = 0;
  SelectedObject = 0;
  SelectedAction = 0;
}

// A base folder removed under the game: a new game keeps the folder it had,
// says why, makes nothing there again, and every failed write is told.
TEST_F(GameTest, MainWithoutItsFolderKeepsTheBaseFolder) {
  std::filesystem::remove_all(base_);
  qvtest::RecordingScreen screen;
  SetScreenLayer(&screen);
  CurLoc = LOC_WATERFALL;
  Main();
  SetScreenLayer(nullptr);
  EXPECT_EQ(AppPath, base_);
  EXPECT_EQ(CurLoc, LOC_START);
  EXPECT_EQ(screen.foldersLost, std::vector<std::string>{"the game's folder " + base_.string() + " is gone"});
  EXPECT_EQ(screen.writeFailures,
            (std::vector<std::string>{"cannot write " + (base_ / "Data" / "start.dat").string() +
                                          ": the game's folder has been removed, changed or taken by another game "
                                          "since the game began there",
                                      "cannot make the folder " + (base_ / "Saves").string() +
                                          ": No such file or directory"}));
  EXPECT_FALSE(std::filesystem::exists(base_));
}

// Main makes Saves/ beside Data/, where the Save and Load dialogs open.
TEST_F(GameTest, MainMakesTheSavesFolder) {
  EXPECT_TRUE(std::filesystem::is_directory(base_ / "Saves"));
  std::filesystem::remove(base_ / "Saves");
  qvtest::WriteFile(base_ / "Saves", "a file");
  qvtest::RecordingScreen screen;
  SetScreenLayer(&screen);
  Main();
  SetScreenLayer(nullptr);
  ASSERT_EQ(screen.writeFailures.size(), 1u);
  EXPECT_EQ(screen.writeFailures[0], "cannot make the folder " + (base_ / "Saves").string() + ": File exists");
}

