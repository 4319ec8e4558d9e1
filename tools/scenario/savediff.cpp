/*
 * Turns a diff into a saved game by writing straight into the game's global state and then storing
 * that state as a file. Each line is split by Tokenize, matched to a group and resolved by
 * FindSlot to one field, which Slot::Set changes. The file is written only after every line has
 * been applied, but a failure undoes none of the changes made in memory.
 */
#include <sstream>
#include <system_error>

#include "tools/scenario/runner.h"
#include "tools/scenario/script.h"
#include "world/gamefile.h"
#include "world/state.h"

namespace qvs {

using namespace qv;
namespace fs = std::filesystem;

bool MakeSave(const std::string& diff, const std::string& name, const fs::path& out, std::string& error) {
  struct Group {
    const char* name;
    Point point;
  };
  // Each Point holds references, so setting a slot through this table changes the globals
  // themselves, const or not.
  const Group groups[] = {
      {"current", PlayState()},
      {"safe", {SafeLoc, SafeCounters, SafeLocState, SafeObjects}},
      {"last", {LastLoc, LastCounters, LastLocState, LastObjects}},
      {"entry", {EntryLoc, EntryCounters, EntryLocState, EntryObjects}},
  };
  std::istringstream in(diff);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& reason) {
    error = name + " line " + std::to_string(number) + ": " + reason;
    return false;
  };
  while (std::getline(in, line)) {
    // Counted before blank and comment lines are skipped, so the number in an error matches the
    // diff's own line.
    ++number;
    std::vector<Token> t;
    std::string why;
    if (!Tokenize(line, t, why)) return fail(why);
    if (t.empty()) continue;
    // A bare line is the position as the player reaches it: the play state
    // and the entry to its location alike.
    std::vector<const Point*> points{&groups[0].point, &groups[3].point};
    size_t from = 0;
    for (const Group& g : groups)
      if (t[0].text == g.name) {
        points = {&g.point};
        from = 1;
      }
    if (from == t.size()) return fail(t[0].text + " what?");
    // A slot points into a single group, so the line is resolved again for each: a bare `loc 5`
    // sets CurLoc, then EntryLoc.
    for (const Point* point : points) {
      Slot slot;
      long value = 0;
      switch (FindSlot(t, from, *point, "", slot, value, why)) {
        case SlotLine::kNone: return fail("unknown line " + t[from].text);
        case SlotLine::kError: return fail(why);
        case SlotLine::kFound:
          if (!slot.Set(value)) return fail(std::to_string(value) + " does not fit " + slot.label);
      }
    }
  }
  if (const FileResult written = WriteGameFile(out); !written) {
    error = written.reason();
    return false;
  }
  // A value the game refuses to load would fail only later, in the scenario.
  if (const FileResult read = ReadGameFile(out); !read) {
    error = "the game would not load " + read.reason();
    // The error_code form does not throw, so the load failure stays the reported reason.
    std::error_code ec;
    fs::remove(out, ec);
    return false;
  }
  return true;
}

}  // namespace qvs
