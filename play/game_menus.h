// The core steps of the play screen's Save and Load entries and of the
// start-up screen's Continue, shared by the screens and the scenario runner.
#pragma once

#include <filesystem>

namespace qv {

// Writes the game to fileName and makes AppPath current again. False on a
// failed write (the old file is kept).
bool SaveGame(const std::filesystem::path& fileName);

// Reads fileName into play: the entry point takes the loaded state, the
// outcome and selections are cleared, the play screen is redrawn and the
// game is saved automatically. A file that is not a complete game file
// changes nothing and returns false.
bool LoadGame(const std::filesystem::path& fileName);

}  // namespace qv
