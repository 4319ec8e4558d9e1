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

FileResult SaveFolder() { return SavesFolder(SavePath); }

namespace {

FileResult Saved(FileResult written) {
  if (!written) return written;
  NoteGameSaved();
  MakeAppPathCurrent();
  return written;
}

FileResult Loaded(FileResult read) {
  if (!read) return read;
  SetLocationEntry();
  MakeAppPathCurrent();
  ClearMessages();
  ClearSelections();
  NotifyRefreshDisplay();
  (void)AutoSave();  // a failure is told as any autosave's
  return read;
}

}  // namespace

FileResult SaveGame(const std::filesystem::path& fileName) { return Saved(WriteGameFile(fileName)); }
FileResult LoadGame(const std::filesystem::path& fileName) { return Loaded(ReadGameFile(fileName)); }
FileResult SaveGameInSaves(const std::string& name) { return Saved(WriteSavedGame(name)); }
FileResult LoadGameFromSaves(const std::string& name) { return Loaded(ReadSavedGame(name)); }

}  // namespace qv
