// The core steps of the menus and buttons that start, continue, save and
// load a game, shared by the screens and the scenario runner. The screens
// ask their questions and show their dialogs, then call these.
#pragma once

#include <filesystem>

namespace qv {

// A new game after the player said yes: every table built anew, the base
// folder current again, and the automatic save replaced by the new game.
void NewGame();

// Continue: the automatic save, if there is one, replaces the game in
// memory; the base folder is current again.
void ContinueGame();

// Where the Save and Load dialogs open: SavePath, set to Saves/ below the
// base folder.
const std::filesystem::path& SaveFolder();

// Writes the game to fileName and makes AppPath current again. False on a
// failed write (the old file is kept).
bool SaveGame(const std::filesystem::path& fileName);

// Reads fileName into play: the entry point takes the loaded state, the
// outcome and selections are cleared, the play screen is redrawn and the
// game is saved automatically. A file that is not a complete game file
// changes nothing and returns false.
bool LoadGame(const std::filesystem::path& fileName);

}  // namespace qv
