// qv-scenario: replays play sessions from .qvs scripts, makes saved games
// from diffs, and dumps the tables.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace qvs {

// How one script went: whether it ran to its end (no line stopped it),
// the tally of its expectations, and why beyond a line: a script that is
// no regular file that can be read, or that holds no command (refused); a
// new game that cannot have its base folder, which ends the whole run
// (folderLost).
struct ScriptResult {
  bool completed = false;
  int passed = 0;
  int failed = 0;
  std::string refused;
  std::string folderLost;
};

// Runs one script from `new` in the game folder open; prints each command's
// line and each failed expectation.
ScriptResult RunScript(const std::filesystem::path& script, std::ostream& out);

// Writes the game file out: the game in memory, changed by the lines of the
// diff's text (bare lines set the play state and the entry to its location;
// lines after current, safe, last or entry set that group alone). False with
// the reason, naming the diff by name, when a line is malformed or the file
// is not written.
bool MakeSave(const std::string& diff, const std::string& name, const std::filesystem::path& out,
              std::string& error);

// Prints every table as the program holds it after Main.
void DumpTables(std::ostream& out);

// A text in double quotes with C escapes.
std::string Quoted(const std::string& text);

}  // namespace qvs
