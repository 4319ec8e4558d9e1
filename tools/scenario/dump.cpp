/*
 * Writes the game's tables as text, one entry a line: a kind, its indexes, then the quoted text or
 * the object's fields. Empty texts are left out, while objects are listed even when unnamed. It
 * prints the tables as they stand, so the game must be set up first.
 */
#include "tools/scenario/runner.h"
#include "world/state.h"

namespace qvs {

using namespace qv;

// Escapes quotes, backslashes, carriage returns and newlines, so an entry with line breaks still
// fills one line. Other characters are copied as they are.
std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out += c;
    }
  }
  out += '"';
  return out;
}

void DumpTables(std::ostream& out) {
  // The Max bounds are themselves valid indexes, hence <=, while LocInfo below goes by its size.
  for (int n = 0; n <= MaxMessages; ++n)
    if (!Messages[n].empty()) out << "message " << n << ' ' << Quoted(Messages[n]) << '\n';
  for (int l = 0; l < static_cast<int>(LocInfo.size()); ++l) {
    if (!LocInfo[l].Title.empty()) out << "title " << l << ' ' << Quoted(LocInfo[l].Title) << '\n';
    if (!LocInfo[l].Description.empty())
      out << "description " << l << ' ' << Quoted(LocInfo[l].Description) << '\n';
  }
  for (int l = 0; l <= MaxLoc; ++l)
    for (int s = 0; s <= MaxSit; ++s)
      if (!SitText[l][s].empty()) out << "situation " << l << ' ' << s << ' ' << Quoted(SitText[l][s]) << '\n';
  for (int l = 0; l <= MaxLoc; ++l)
    for (int s = 0; s <= MaxSit; ++s)
      for (int a = 0; a <= MaxAct; ++a)
        if (!ActText[l][s][a].empty())
          out << "action " << l << ' ' << s << ' ' << a << ' ' << Quoted(ActText[l][s][a]) << '\n';
  for (int i = 0; i <= MaxCounter; ++i)
    if (!CounterMsg[i].empty()) out << "countermsg " << i << ' ' << Quoted(CounterMsg[i]) << '\n';
  for (int n = 0; n <= MaxObj; ++n) {
    const ObjectRec& o = Objects[n];
    out << "object " << n << ' ' << Quoted(o.Name) << ' ' << o.Portability << ' ' << o.State << ' ' << o.Location
        << ' ' << o.Value << ' ' << o.Color << ' ' << o.Order << '\n';
  }
}

}  // namespace qvs
