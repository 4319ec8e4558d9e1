/*
 * Turns the game's four positions (current, safe, last, entry) into one text of decimal lines and
 * back. Writing walks the state tables through PutGroup and PutLine into a buffer kept per thread,
 * and the game folder's owner puts those bytes on disk. Reading fetches the whole text first,
 * parses it with LineReader into four Group holders, and calls Commit only once the last line has
 * passed its range check. PutGroup and ReadGroup must take the fields in the same order, as the
 * lines carry no labels.
 */
#include "world/gamefile.h"

#include <charconv>
#include <cstdint>

#include "world/game_folder.h"
#include "world/state.h"

namespace qv {

namespace {

// One group of the file, as read and checked before anything reaches the state.
struct Group {
  int16_t loc = 0;
  CounterTable counters{};
  LocStateTable states{};
  struct Fields {
    int16_t Location, Portability;
    int32_t State;
    int16_t Value, Color;
  };
  std::array<Fields, kMaxObj + 1> objects{};
};

// The longest line: "-2147483648" and CR LF.
constexpr size_t kLongestLine = 13;
// One line for the location, one per counter, one per location's state and five per object. The
// build stops if the tables grow and kGroupLines does not, which matters because the buffer in
// GameFileBytes is sized from it.
constexpr size_t kGroupLinesMax = 1 + (kMaxCounter + 1) + (kMaxLoc + 1) + 5 * (kMaxObj + 1);
static_assert(kGroupLinesMax == kGroupLines);

[[gnu::always_inline]] inline char* PutLine(char* p, int32_t v) {
  // Most lines of a game are a single digit.
  if (v >= 0 && v <= 9) {
    p[0] = static_cast<char>('0' + v);
    p[1] = '\r';
    p[2] = '\n';
    return p + 3;
  }
  // Room for 11 characters, the length of -2147483648, so to_chars has space for whatever an
  // int32_t holds and its error code needs no look. -25 takes 3 characters, then CR LF: 5 bytes in
  // all.
  p = std::to_chars(p, p + kLongestLine - 2, v).ptr;
  p[0] = '\r';
  p[1] = '\n';
  return p + 2;
}

// Returns the place after the last byte written, where the next group starts. It checks no bounds
// and relies on the caller's buffer being large enough.
char* PutGroup(char* p, int16_t loc, const CounterTable& counters, const LocStateTable& states,
               const ObjectTable& objects) {
  p = PutLine(p, loc);
  for (int i = 0; i <= MaxCounter; ++i) p = PutLine(p, counters[i]);
  for (int l = 0; l <= MaxLoc; ++l) p = PutLine(p, states[l]);
  for (int n = 0; n <= MaxObj; ++n) {
    const ObjectRec& o = objects[n];
    p = PutLine(p, o.Location);
    p = PutLine(p, o.Portability);
    p = PutLine(p, o.State);
    p = PutLine(p, o.Value);
    p = PutLine(p, o.Color);
  }
  return p;
}

// Reads the next line as a whole number within [lo, hi]; blanks around it
// and a CR before the LF are allowed.
class LineReader {
 public:
  explicit LineReader(const std::string& text) : text_(text) {}

  // On failure value is left alone and fault_ is filled. From "-17" CR LF it reads 17, steps over
  // the CR, stops at the LF, sets pos_ just past it and gives -17. The last line may lack its LF:
  // pos_ then lies past the end, and a further call ends early.
  [[gnu::always_inline]] inline bool Next(long lo, long hi, long& value) {
    const char* p = text_.data() + pos_;
    const char* const end = text_.data() + text_.size();
    if (p >= end) return EndsEarly();
    ++line_;
    // Most lines of a game are a bare 0.
    if (end - p >= 3 && p[0] == '0' && p[1] == '\r' && p[2] == '\n' && lo <= 0 && hi >= 0) {
      pos_ += 3;
      value = 0;
      return true;
    }
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    const char* digits = p;
    long v = 0;
    // Eleven digits are more than any field holds; stop before overflow.
    while (p < end && *p >= '0' && *p <= '9' && p - digits < 11) v = v * 10 + (*p++ - '0');
    const bool number = p > digits;
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\r')) ++p;
    // A twelfth digit, a second number or a stray letter stops p short of the LF and is refused
    // here, as is an empty line. Eleven digits get through to the range check below.
    if (!number || (p < end && *p != '\n')) return NotANumber();
    pos_ = static_cast<size_t>(p - text_.data()) + 1;
    if (negative) v = -v;
    if (v < lo || v > hi) return OutOfRange(v, lo, hi);
    value = v;
    return true;
  }

  bool ReadGroup(Group& g) {
    long v = 0;
    if (!Next(0, MaxLoc, v)) return false;
    g.loc = static_cast<int16_t>(v);
    for (int i = 0; i <= MaxCounter; ++i) {
      // The range is checked before the cast narrows the value: 40000 is refused, not wrapped to a
      // negative counter, because INT16_MAX is 32767.
      if (!Next(0, INT16_MAX, v)) return false;
      g.counters[i] = static_cast<int16_t>(v);
    }
    for (int l = 0; l <= MaxLoc; ++l) {
      if (!Next(0, MaxSit, v)) return false;
      g.states[l] = static_cast<int16_t>(v);
    }
    for (int n = 0; n <= MaxObj; ++n) {
      Group::Fields& f = g.objects[n];
      if (!Next(LOCATION_IN_BAG, MaxLoc, v)) return false;
      f.Location = static_cast<int16_t>(v);
      if (!Next(0, 2, v)) return false;
      f.Portability = static_cast<int16_t>(v);
      if (!Next(INT32_MIN, INT32_MAX, v)) return false;
      f.State = static_cast<int32_t>(v);
      if (!Next(INT16_MIN, INT16_MAX, v)) return false;
      f.Value = static_cast<int16_t>(v);
      if (!Next(-6, 6, v)) return false;
      f.Color = static_cast<int16_t>(v);
    }
    return true;
  }

  const std::string& Fault() const { return fault_; }

 private:
  [[gnu::cold, gnu::noinline]] bool EndsEarly() {
    return Failed("the file ends early, after line " + std::to_string(line_));
  }
  [[gnu::cold, gnu::noinline]] bool NotANumber() {
    return Failed("line " + std::to_string(line_) + " is not a whole number");
  }
  [[gnu::cold, gnu::noinline]] bool OutOfRange(long v, long lo, long hi) {
    return Failed("line " + std::to_string(line_) + " holds " + std::to_string(v) + ", outside " +
                std::to_string(lo) + " to " + std::to_string(hi));
  }

  bool Failed(std::string fault) {
    fault_ = std::move(fault);
    return false;
  }

  const std::string& text_;
  size_t pos_ = 0;
  int line_ = 0;
  std::string fault_;
};

// Copies just the five fields the file holds, so anything else in an ObjectRec stays as it was. It
// cannot fail, which is why all checking comes before it.
void Commit(const Group& g, int16_t& loc, CounterTable& counters, LocStateTable& states, ObjectTable& objects) {
  loc = g.loc;
  counters = g.counters;
  states = g.states;
  for (int n = 0; n <= MaxObj; ++n) {
    objects[n].Location = g.objects[n].Location;
    objects[n].Portability = g.objects[n].Portability;
    objects[n].State = g.objects[n].State;
    objects[n].Value = g.objects[n].Value;
    objects[n].Color = g.objects[n].Color;
  }
}


}  // namespace

std::string_view GameFileBytes() {
  // Sized for the worst case, 3412 lines of 13 bytes, or 44356. The string keeps that size between
  // calls; the view returned covers only the bytes just written.
  thread_local std::string buffer(kGameFileLines * kLongestLine, '\0');
  char* const begin = buffer.data();
  char* p = begin;
  p = PutGroup(p, CurLoc, Counters, LocState, Objects);
  p = PutGroup(p, SafeLoc, SafeCounters, SafeLocState, SafeObjects);
  p = PutGroup(p, LastLoc, LastCounters, LastLocState, LastObjects);
  p = PutGroup(p, EntryLoc, EntryCounters, EntryLocState, EntryObjects);
  return {begin, static_cast<size_t>(p - begin)};
}

std::string GameFileText() { return std::string(GameFileBytes()); }

FileResult ReadGameText(const std::string& text, const std::filesystem::path& shown) {
  // Static, so all calls share these groups and two reads must not run at once. A refused read
  // returns before the first Commit.
  static Group groups[4];
  LineReader reader(text);
  for (Group& g : groups)
    if (!reader.ReadGroup(g)) return FileResult::Failed(shown.string() + ": " + reader.Fault());
  Commit(groups[0], CurLoc, Counters, LocState, Objects);
  Commit(groups[1], SafeLoc, SafeCounters, SafeLocState, SafeObjects);
  Commit(groups[2], LastLoc, LastCounters, LastLocState, LastObjects);
  Commit(groups[3], EntryLoc, EntryCounters, EntryLocState, EntryObjects);
  return {};
}

FileResult WriteGameFile(const std::filesystem::path& fileName) { return ReplaceGameFile(fileName, GameFileBytes()); }

FileResult ReadGameFile(const std::filesystem::path& fileName) {
  std::string text;
  if (FileResult r = ReadGameFileBytes(fileName, kMaxGameFileBytes, "a game file", text); !r) return r;
  return ReadGameText(text, fileName);
}

FileResult WriteSavedGame(const std::string& name) { return ReplaceSavesFile(name, GameFileBytes()); }

FileResult ReadSavedGame(const std::string& name) {
  std::string text;
  if (FileResult r = ReadBaseFile("Saves", name, kMaxGameFileBytes, "a game file", text); !r) return r;
  // ShownFolder only names the file in the reason; the bytes have already come through the folder
  // held.
  return ReadGameText(text, ShownFolder() / "Saves" / name);
}

}  // namespace qv
