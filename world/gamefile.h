// The game file: 3412 lines, one decimal number each, CR LF after every line,
// four groups of 853 (current state, safe position, last location, entry).
//
// A refused read leaves the state and the restore points as they were; a
// failed write leaves the old file byte for byte and no temporary file. The
// result says why, in one line.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "world/file_steps.h"

namespace qv {

inline constexpr int kGroupLines = 853;
inline constexpr int kGameFileLines = 4 * kGroupLines;

// Far more than a game file ever holds; anything larger is refused unread.
inline constexpr long kMaxGameFileBytes = 1L << 20;

// The game file's bytes for the current state and the three points; valid
// until the next call on this thread.
std::string_view GameFileBytes();
std::string GameFileText();

// Reads every value of text before any reaches the state; a file that ends
// early or holds a value out of range changes nothing. shown names the file
// in the reason.
FileResult ReadGameText(const std::string& text, const std::filesystem::path& shown);

// Any game file by its full name, through the game folder's owner, which
// finishes the waiting autosave first. Only a regular file of at most
// kMaxGameFileBytes is read.
FileResult WriteGameFile(const std::filesystem::path& fileName);
FileResult ReadGameFile(const std::filesystem::path& fileName);
// The same for a game file of Saves/ in the folder held, by name, reached
// through that folder: one that took its name never receives it.
FileResult WriteSavedGame(const std::string& name);
FileResult ReadSavedGame(const std::string& name);

}  // namespace qv
