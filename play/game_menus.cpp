/*
 * Runs the world's reset, save and load calls in a fixed order for the buttons and menus, making
 * the base folder current again after each that succeeds.
 */
#include "play/game_menus.h"

#include "rules/turn.h"
#include "world/gamefile.h"
#include "world/restore.h"
#include "world/screen.h"
#include "world/state.h"

namespace qv {

void NewGame() {
  Main();
  MakeAppPathCurrent();
  AutoSave();
}

void ContinueGame() {
  // Without an automatic save the game in memory goes on.
  LoadAutoSave();
  MakeAppPathCurrent();
}

const std::filesystem::path& SaveFolder() {
  SavePath = AppPath / "Saves";
  return SavePath;
}

bool SaveGame(const std::filesystem::path& fileName) {
  if (!WriteGameFile(fileName)) return false;
  MakeAppPathCurrent();
  return true;
}

bool LoadGame(const std::filesystem::path& fileName) {
  // A failed read leaves before the steps below, so selections, messages and the automatic save
  // are not touched.
  if (!ReadGameFile(fileName)) return false;
  SetLocationEntry();
  MakeAppPathCurrent();
  ClearMessages();
  ClearSelections();
  NotifyRefreshDisplay();
  AutoSave();
  return true;
}

}  // namespace qv
