/*
 * Checks that a new game overwrites the autosave, that continuing restores it, and where saves go.
 */
#include "play/game_menus.h"

#include "tests/unit/fixture.h"
#include "world/gamefile.h"
#include "world/state.h"

using namespace qv;

namespace {

using GameMenusTest = qvtest::GameTest;

TEST_F(GameMenusTest, NewGameStartsAfreshAndReplacesTheAutosave) {
  CurLoc = 40;
  Counters[0] = 30;
  ASSERT_TRUE(AutoSave());
  NewGame();
  EXPECT_EQ(CurLoc, LOC_START);
  EXPECT_EQ(Counters[0], 1);
  EXPECT_EQ(qvtest::ReadFile(base_ / "Data" / "autosave.dat"), GameFileText());
}

// Continue takes the autosave back, and only where there is one.
TEST_F(GameMenusTest, ContinueGameReadsTheAutosaveIfThereIsOne) {
  CurLoc = 40;
  // No autosave exists yet, so place 40 must stay.
  ContinueGame();
  EXPECT_EQ(CurLoc, 40);
  ASSERT_TRUE(AutoSave());
  CurLoc = 20;
  // Leaving the folder first shows that continuing returns to AppPath.
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  ContinueGame();
  EXPECT_EQ(CurLoc, 40);
  EXPECT_EQ(std::filesystem::current_path(), AppPath);
}

TEST_F(GameMenusTest, TheFileDialogsOpenInSaves) {
  EXPECT_EQ(SaveFolder(), AppPath / "Saves");
  EXPECT_EQ(SavePath, AppPath / "Saves");
}

}  // namespace
