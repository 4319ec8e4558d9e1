#include "play/game_menus.h"

#include "rules/turn.h"
#include "world/autosave.h"
#include "world/game_folder.h"
#include "world/gamefile.h"
#include "world/restore.h"
#include "world/screen.h"
#include "world/state.h"

namespace qv {

void NewGame() {
  Main();
  MakeAppPathCurrent();
  (void)AutoSave();  // a failure is told as any autosave's
}

void ContinueGame() {
  // Without an automatic save the game in memory goes on.
  (void)LoadAutoSave();
  MakeAppPathCurrent();
}

FileResult SaveFolder(std::filesystem::path& folder) {
  FileResult found = SavesFolder(folder);
  if (found) SavePath = folder;
  return found;
}

FileResult SaveGame(const std::filesystem::path& fileName) {
  FileResult written = WriteGameFile(fileName);
  if (!written) return written;
  NoteGameSaved();
  MakeAppPathCurrent();
  return written;
}

FileResult LoadGame(const std::filesystem::path& fileName) {
  FileResult read = ReadGameFile(fileName);
  if (!read) return read;
  SetLocationEntry();
  MakeAppPathCurrent();
  ClearMessages();
  ClearSelections();
  NotifyRefreshDisplay();
  (void)AutoSave();  // a failure is told as any autosave's
  return read;
}

}  // namespace qv
