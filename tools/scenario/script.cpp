/*
 * Splits lines into tokens and resolves them to fields of the game state. FindSlot checks a line's
 * shape and index and hands back a pointer to the field with the number beside it; it changes
 * nothing in the state itself. The caller then compares or calls Slot::Set, which is where the
 * value's range is checked.
 */
#include "tools/scenario/script.h"

#include <charconv>
#include <limits>

namespace qvs {

using namespace qv;

FileResult ReadInput(const std::filesystem::path& input, std::string_view what, std::string& text) {
  if (input == "-") return ReadStandardInput(kMaxInputBytes, what, text);
  return ReadFileOrStream(input, kMaxInputBytes, what, text);
}

bool Tokenize(const std::string& line, std::vector<Token>& out, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
    } else if (c == '#') {
      // Reached only where a token would start: in `a#b` the # stays part of the word.
      break;
    } else if (c == '"') {
      Token t{"", true};
      ++i;
      bool closed = false;
      while (i < line.size()) {
        char d = line[i++];
        if (d == '"') {
          closed = true;
          break;
        }
        if (d == '\\' && i < line.size()) {
          char e = line[i++];
          d = e == 'r' ? '\r' : e == 'n' ? '\n' : e == 't' ? '\t' : e;
        }
        t.text += d;
      }
      if (!closed) {
        error = "unclosed quotation mark";
        return false;
      }
      out.push_back(std::move(t));
    } else {
      Token t;
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') t.text += line[i++];
      out.push_back(std::move(t));
    }
  }
  return true;
}

bool ToNumber(const Token& t, long& v) {
  // Quoted digits are text, never a number.
  if (t.quoted || t.text.empty()) return false;
  auto res = std::from_chars(t.text.data(), t.text.data() + t.text.size(), v);
  // The whole token must be used up: 12 and -5 pass, while 12x, +5 and a number too big for long
  // are refused.
  return res.ec == std::errc() && res.ptr == t.text.data() + t.text.size();
}

std::string TakesValues(const std::string& what, size_t count) {
  return what + " takes " + std::to_string(count) + " value" + (count == 1 ? "" : "s");
}

Point PlayState() { return {CurLoc, Counters, LocState, Objects}; }

// The range is checked before the write, so a refused value leaves the field as it was: 40000 fits
// a wide field but not a narrow one. One of the two pointers must be set.
bool Slot::Set(long v) {
  if (wide) {
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
    *wide = static_cast<int32_t>(v);
  } else {
    if (v < std::numeric_limits<int16_t>::min() || v > std::numeric_limits<int16_t>::max()) return false;
    *narrow = static_cast<int16_t>(v);
  }
  return true;
}

SlotLine FindSlot(const std::vector<Token>& t, size_t from, const Point& point, const std::string& prefix,
                  Slot& slot, long& value, std::string& error) {
  const std::string& kind = t[from].text;
  // The count covers everything after the keyword, the value included: `counter 3 10` has 2,
  // `object 4 State 7` has 3.
  const size_t count = kind == "loc" ? 1 : kind == "counter" || kind == "locstate" ? 2 : kind == "object" ? 3 : 0;
  if (count == 0) return SlotLine::kNone;
  std::vector<long> n;
  for (size_t i = from + 1; i < t.size(); ++i) {
    long v = 0;
    // The object's field is a name.
    if (kind == "object" && i == from + 2) {
      // A placeholder keeps the count right: `object 4 State 7` gives 4, 0, 7.
      n.push_back(0);
      continue;
    }
    if (!ToNumber(t[i], v)) {
      error = "a number, not " + t[i].text;
      return SlotLine::kError;
    }
    n.push_back(v);
  }
  // Everything below relies on this check: n[0], n.back() and the field name at t[from + 2] exist
  // only once the count is right.
  if (n.size() != count) {
    error = TakesValues(prefix + kind, count);
    return SlotLine::kError;
  }
  // The highest index is itself allowed; a negative one is refused before it can reach a table.
  auto within = [&](long max, const char* what) {
    if (n[0] >= 0 && n[0] <= max) return true;
    error = std::string("no ") + what + ' ' + std::to_string(n[0]);
    return false;
  };
  // Starting afresh clears both pointers; a wide one left from earlier use would win over narrow
  // in Get and Set.
  slot = Slot{kind};
  if (kind == "loc") {
    slot.narrow = &point.loc;
  } else if (kind == "counter") {
    if (!within(MaxCounter, "counter")) return SlotLine::kError;
    slot.narrow = &point.counters[n[0]];
  } else if (kind == "locstate") {
    if (!within(MaxLoc, "location")) return SlotLine::kError;
    slot.narrow = &point.states[n[0]];
  } else {
    if (!within(MaxObj, "object")) return SlotLine::kError;
    ObjectRec& o = point.objects[n[0]];
    slot.label = t[from + 2].text;
    if (slot.label == "Location") slot.narrow = &o.Location;
    else if (slot.label == "Portability") slot.narrow = &o.Portability;
    else if (slot.label == "State") slot.wide = &o.State;
    else if (slot.label == "Value") slot.narrow = &o.Value;
    else if (slot.label == "Color") slot.narrow = &o.Color;
    else {
      error = "no field " + slot.label;
      return SlotLine::kError;
    }
  }
  // The value comes last in every form; for `loc` it is the only number.
  value = n.back();
  return SlotLine::kFound;
}

}  // namespace qvs
