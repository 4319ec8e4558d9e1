// The line language that play-session scripts and save diffs share: tokens,
// and the numbers of the state a line names.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "world/file_steps.h"
#include "world/state.h"

namespace qvs {

// The most a script or a diff holds: far beyond any session, and a stream
// that never ends is refused once it passes this.
inline constexpr long kMaxInputBytes = 16L << 20;

// The whole text of a script or a diff (what, for the reason): a regular
// file, a pipe or a character device, or - for the standard input.
qv::FileResult ReadInput(const std::filesystem::path& input, std::string_view what, std::string& text);

struct Token {
  std::string text;
  bool quoted = false;
};

// Splits a line into blank-separated tokens; "..." is one token with C
// escapes; # outside quotes starts a comment.
bool Tokenize(const std::string& line, std::vector<Token>& out, std::string& error);

bool ToNumber(const Token& t, long& v);

// "WHAT takes N values": a line with the wrong number of values.
std::string TakesValues(const std::string& what, size_t count);

// One group of the game file: the play state or one of its restore points.
struct Point {
  int16_t& loc;
  qv::CounterTable& counters;
  qv::LocStateTable& states;
  qv::ObjectTable& objects;
};
Point PlayState();

// One number of a group: what `loc`, `counter K`, `locstate L` and
// `object O FIELD` name.
struct Slot {
  std::string label;  // loc, counter, locstate or the object's field
  int16_t* narrow = nullptr;
  int32_t* wide = nullptr;

  long Get() const { return wide ? *wide : *narrow; }
  // False when v does not fit the field.
  bool Set(long v);
};

enum class SlotLine { kNone, kFound, kError };

// Reads t[from...] as a slot of the point and the one number it is
// compared with or set to. kNone: t[from] names no slot. kError: the line
// is malformed, and error says why (an arity error starts with prefix).
SlotLine FindSlot(const std::vector<Token>& t, size_t from, const Point& point, const std::string& prefix,
                  Slot& slot, long& value, std::string& error);

}  // namespace qvs
