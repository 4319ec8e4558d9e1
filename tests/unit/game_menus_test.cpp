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
  ContinueGame();
  EXPECT_EQ(CurLoc, 40);
  ASSERT_TRUE(AutoSave());
  CurLoc = 20;
  std::filesystem::current_path(std::filesystem::temp_directory_path());
  ContinueGame();
  EXPECT_EQ(CurLoc, 40);
  EXPECT_EQ(std::filesystem::current_path(), AppPath);
}

TEST_F(GameMenusTest, TheFileDialogsOpenInSaves) {
  std::filesystem::path folder;
  ASSERT_TRUE(qvtest::Done(SaveFolder(folder)));
  EXPECT_EQ(folder, AppPath / "Saves");
  EXPECT_EQ(SavePath, AppPath / "Saves");
}

// The Saves/ of the folder the game holds, where that folder is now; and
// said to be gone when it is.
TEST_F(GameMenusTest, TheFileDialogsFollowTheFolderHeld) {
  const std::filesystem::path moved = base_.string() + ".moved";
  std::filesystem::rename(base_, moved);
  std::filesystem::create_directories(base_ / "Saves");  // a folder that took its name
  std::filesystem::path folder;
  ASSERT_TRUE(qvtest::Done(SaveFolder(folder)));
  EXPECT_EQ(folder, moved / "Saves");
  ASSERT_TRUE(qvtest::Done(SaveGame(folder / "game.sav")));
  EXPECT_TRUE(std::filesystem::exists(moved / "Saves" / "game.sav"));
  EXPECT_FALSE(std::filesystem::exists(base_ / "Saves" / "game.sav"));

  std::filesystem::remove(moved / "Saves" / "game.sav");
  std::filesystem::remove(moved / "Saves");
  const FileResult gone = SaveFolder(folder);
  EXPECT_FALSE(gone);
  EXPECT_EQ(gone.reason(), "cannot open the folder " + (moved / "Saves").string() + ": No such file or directory");
  std::filesystem::remove_all(moved);
  EXPECT_FALSE(SaveFolder(folder));
  std::filesystem::remove_all(base_);
}

}  // namespace
