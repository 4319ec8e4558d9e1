// The core steps of the menus and buttons that start, continue, save and
// load a game, shared by the screens and the scenario runner. The screens
// ask their questions and show their dialogs, then call these.
#pragma once

#include <filesystem>
#include <string>

#include "world/file_steps.h"

namespace qv {

// A new game after the player said yes: every table built anew, the base
// folder current again, and the automatic save replaced by the new game.
void NewGame();

// Continue: the automatic save, if there is one, replaces the game in
// memory; the base folder is current again.
void ContinueGame();

// Where the Save and Load dialogs open: Saves/ of the folder the game holds,
// made again when it has gone, kept as SavePath; fails when that folder is
// gone or Saves/ cannot be made.
FileResult SaveFolder();

// Writes the game to fileName and makes AppPath current again. On a failed
// write the old file is kept. A game saved counts as kept: leaving no longer
// warns of lost moves until an autosave fails again.
FileResult SaveGame(const std::filesystem::path& fileName);

// Reads fileName into play: the entry point takes the loaded state, the
// outcome and selections are cleared, the play screen is redrawn and the
// game is saved automatically. A file that is not a complete game file
// changes nothing and fails.
FileResult LoadGame(const std::filesystem::path& fileName);

// The same for a game file of Saves/ by name, reached through the folder
// held, as the scenario runner saves and loads.
FileResult SaveGameInSaves(const std::string& name);
FileResult LoadGameFromSaves(const std::string& name);

}  // namespace qv
