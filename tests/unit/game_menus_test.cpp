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
  ASSERT_TRUE(qvtest::Done(SaveFolder()));
  EXPECT_EQ(SavePath, AppPath / "Saves");
}

// The Saves/ of the folder the game holds, where that folder is now, made
// again when it has gone; and said to be gone when the folder is.
TEST_F(GameMenusTest, TheFileDialogsFollowTheFolderHeld) {
  const std::filesystem::path moved = base_.string() + ".moved";
  std::filesystem::rename(base_, moved);
  std::filesystem::create_directories(base_ / "Saves");  // a folder that took its name
  ASSERT_TRUE(qvtest::Done(SaveFolder()));
  EXPECT_EQ(SavePath, moved / "Saves");
  ASSERT_TRUE(qvtest::Done(SaveGame(SavePath / "game.sav")));
  EXPECT_TRUE(std::filesystem::exists(moved / "Saves" / "game.sav"));
  EXPECT_FALSE(std::filesystem::exists(base_ / "Saves" / "game.sav"));

  std::filesystem::remove_all(moved / "Saves");
  ASSERT_TRUE(qvtest::Done(SaveFolder()));
  EXPECT_TRUE(std::filesystem::is_directory(moved / "Saves"));
  std::filesystem::remove(moved / "Saves");
  qvtest::WriteFile(moved / "Saves", "");
  const FileResult blocked = SaveFolder();
  EXPECT_EQ(blocked.reason(), "cannot make the folder " + (moved / "Saves").string() + ": File exists");

  std::filesystem::remove_all(moved);
  const FileResult gone = SaveFolder();
  EXPECT_EQ(gone.reason(), "the game's folder " + AppPath.string() + " is gone");
  std::filesystem::remove_all(base_);
}

// By name, a saved game goes to Saves/ of the folder held, never to a
// folder that took its name.
TEST_F(GameMenusTest, SavesByNameStayInTheFolderHeld) {
  const std::filesystem::path moved = base_.string() + ".moved";
  std::filesystem::rename(base_, moved);
  std::filesystem::create_directories(base_ / "Saves");
  CurLoc = 40;
  ASSERT_TRUE(qvtest::Done(SaveGameInSaves("game.sav")));
  EXPECT_EQ(qvtest::ReadFile(moved / "Saves" / "game.sav"), GameFileText());
  EXPECT_TRUE(std::filesystem::is_empty(base_ / "Saves"));
  qvtest::WriteFile(base_ / "Saves" / "game.sav", "not the game's\r\n");
  CurLoc = 20;
  ASSERT_TRUE(qvtest::Done(LoadGameFromSaves("game.sav")));
  EXPECT_EQ(CurLoc, 40);
  std::filesystem::remove_all(moved);
  std::filesystem::remove_all(base_);
}

}  // namespace
