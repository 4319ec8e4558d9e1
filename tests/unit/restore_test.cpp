/*
 * Checks the three stored points of a game, safe, last and entry, against the current state. Each
 * point is turned into one string, so a whole state is compared at once. Arrive imitates a turn
 * that changes the location and moves the last and entry points; the tests then restore a point
 * and check which of the others follow.
 */
#include "tests/unit/fixture.h"
#include "world/gamefile.h"
#include "world/restore.h"

using namespace qv;
using qvtest::GameTest;
using qvtest::ReadFile;

namespace {

// The changing state as one comparable value.
std::string Point(int16_t loc, const CounterTable& c, const LocStateTable& s, const ObjectTable& o) {
  // The separators keep neighbouring numbers apart, so 1 and 23 never read like 12 and 3.
  std::string out = std::to_string(loc) + ";";
  for (auto v : c) out += std::to_string(v) + ",";
  for (auto v : s) out += std::to_string(v) + ",";
  for (const auto& x : o)
    out += std::to_string(x.Location) + "/" + std::to_string(x.Portability) + "/" + std::to_string(x.State) + "/" +
           std::to_string(x.Value) + "/" + std::to_string(x.Color) + ",";
  return out;
}
std::string Current() { return Point(CurLoc, Counters, LocState, Objects); }
std::string Safe() { return Point(SafeLoc, SafeCounters, SafeLocState, SafeObjects); }
std::string Last() { return Point(LastLoc, LastCounters, LastLocState, LastObjects); }
std::string Entry() { return Point(EntryLoc, EntryCounters, EntryLocState, EntryObjects); }

// Arriving somewhere, as a turn that changed the location moves the points.
void Arrive(int16_t loc) {
  CurLoc = loc;
  ++Counters[COUNTER_MOVES];
  Objects[OBJ_CHEESE_AND_CRACKERS].State += 1;
  // The last point takes over the old entry point, so this must come before SetLocationEntry
  // overwrites it with the new arrival.
  SetLastLocation();
  SetLocationEntry();
}

}  // namespace

TEST_F(GameTest, MainSetsEveryPointToTheStartState) {
  const std::string start = Current();
  EXPECT_EQ(Safe(), start);
  EXPECT_EQ(Last(), start);
  EXPECT_EQ(Entry(), start);
  Arrive(LOC_THRONE_ROOM);
  RestoreSafePosition();
  EXPECT_EQ(Current(), start);
}

TEST_F(GameTest, RestoreLastReturnsToTheEntryOfThePreviousLocation) {
  Arrive(LOC_THRONE_ROOM);  // entered A
  const std::string enteredA = Current();
  LocState[LOC_THRONE_ROOM] = 1;  // play on in A
  Arrive(LOC_WAR_MAGE_ROOM);  // on to B
  Arrive(LOC_DEATH);  // and die there
  EXPECT_EQ(LastLoc, LOC_WAR_MAGE_ROOM);
  RestoreLastLocation();
  EXPECT_EQ(CurLoc, LOC_WAR_MAGE_ROOM);
  EXPECT_EQ(Entry(), Current());
  const std::string back = Current();
  RestoreLastLocation();
  EXPECT_EQ(Current(), back);  // repeatable until the next move
  Arrive(LOC_THRONE_ROOM);
  Arrive(LOC_WAR_MAGE_ROOM);
  // Same location as the first visit, but the move counter has gone on, so a stale point would be
  // noticed.
  EXPECT_NE(Last(), enteredA);
}

TEST_F(GameTest, RestoreSafeReplacesTheLastPointAndSaves) {
  Arrive(LOC_THRONE_ROOM);
  SetSafePosition();
  const std::string safe = Current();
  Arrive(LOC_WAR_MAGE_ROOM);
  Arrive(LOC_DEATH);
  // These three are not part of a stored point and must survive the restore.
  PrevLoc = LOC_WAR_MAGE_ROOM;
  SelectedObject = OBJ_MASSIVE_DOOR;
  MessageNum = 5;
  RestoreSafePosition();
  EXPECT_EQ(Current(), safe);
  EXPECT_EQ(Last(), safe);
  EXPECT_EQ(Entry(), safe);
  EXPECT_EQ(Safe(), safe);
  EXPECT_EQ(PrevLoc, LOC_WAR_MAGE_ROOM);
  EXPECT_EQ(SelectedObject, OBJ_MASSIVE_DOOR);
  EXPECT_EQ(MessageNum, 5);
  EXPECT_EQ(ReadFile(base_ / "Data" / "autosave.dat"), GameFileText());
  RestoreLastLocation();
  EXPECT_EQ(Current(), safe);
  SelectedObject = 0;
  MessageNum = 0;
}
