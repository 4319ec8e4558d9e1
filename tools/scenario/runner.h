// qv-scenario: replays play sessions from .qvs scripts, makes saved games
// from diffs, and dumps the tables.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace qvs {

// Runs one script from `new` in the game folder open; prints each command's
// line and each failed expectation. Adds the expectations' tally to passed
// and failed; returns false when a line stopped the run or the script ran
// no line. Why beyond a line, in trouble: a script that is no regular file
// that can be read, or that holds no command (refused); a new game that
// cannot have its base folder, which ends the whole run (folderLost).
struct ScriptTrouble {
  std::string refused;
  std::string folderLost;
};
bool RunScript(const std::filesystem::path& script, std::ostream& out, int& passed, int& failed,
               ScriptTrouble& trouble);

// Writes the game file out: the game in memory, changed by the lines of the
// diff (bare lines set the play state and the entry to its location; lines
// after current, safe, last or entry set that group alone). False with the
// reason when a line is malformed or the file is not written.
bool MakeSave(const std::filesystem::path& diff, const std::filesystem::path& out, std::string& error);

// Prints every table as the program holds it after Main.
void DumpTables(std::ostream& out);

// A text in double quotes with C escapes.
std::string Quoted(const std::string& text);

}  // namespace qvs
