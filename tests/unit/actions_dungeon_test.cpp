/*
 * Checks what choosing a numbered action row does in the dungeon, the Long Tunnel, at the chasm
 * and around the river and lake. A table of cases drives one test: it sets up the world, works out
 * the expected world on copies of the tables, performs the row through Act and compares the two,
 * so an effect that a case does not list fails it. Two further tests walk through the tunnel with
 * several Act calls in a row, where the facing stored in LocState carries over from step to step.
 * The game state is global and shared by the tests and the rules.
 */
#include <cctype>
#include <string>
#include <vector>

#include "rules/handlers.h"
#include "rules/location_actions.h"
#include "tests/unit/fixture.h"

using namespace qv;

namespace {

// One field of the world: a situation, or an object's State or Location.
struct Field {
  // Says which table the value belongs to, and with it what n counts: a location for kSituation,
  // an object for the other two.
  enum Kind { kSituation, kState, kLocation } kind;
  int16_t n;
  // Wide enough for an object's State. Apply narrows it to int16_t for situations and locations,
  // so those values must fit.
  int32_t value;
};
// Sit, St and At keep the case table short and make it hard to mix up the kinds, since a location
// and an object number are both plain int16_t.
Field Sit(int16_t loc, int32_t v) { return {Field::kSituation, loc, v}; }
Field St(int16_t obj, int32_t v) { return {Field::kState, obj, v}; }
// The value is a location number or one of the special places, such as LOCATION_CARRIED or
// LOCATION_IN_BAG. A 0 puts the object nowhere, as for a bridge that has been destroyed.
Field At(int16_t obj, int32_t v) { return {Field::kLocation, obj, v}; }

// Works on the tables it is handed, so the same code sets the given fields in the live game and
// the expected fields in the copies. Fields are applied in order, so a later entry for the same
// field replaces an earlier one.
void Apply(const Field& f, LocStateTable& situations, ObjectTable& objects) {
  switch (f.kind) {
    case Field::kSituation: situations[f.n] = static_cast<int16_t>(f.value); break;
    case Field::kState: objects[f.n].State = f.value; break;
    case Field::kLocation: objects[f.n].Location = static_cast<int16_t>(f.value); break;
  }
}

// A row chosen at a place with the world set as `given`; afterwards the player
// is at `to` with `message`, the fields of `changed` hold those values and
// nothing else in the situations or the objects differs from before.
struct ActCase {
  // Becomes part of the test's name through CaseName and is what PrintTo shows.
  const char* name;
  // The row counts from 1, as the player sees it in the action list. Some cases use a row beyond
  // the list to show that nothing happens.
  int16_t loc, row;
  std::vector<Field> given;
  // Message 0 means that the row says nothing, as for a plain walk to the next place.
  int16_t to, message;
  std::vector<Field> changed;
};

// GoogleTest finds this by its name and prints a failing case by its title. Without it the output
// would be the raw bytes of the struct.
void PrintTo(const ActCase& c, std::ostream* os) { *os << c.name; }

// Joins the fixture that sets up the rules with the parameter, so that each case runs as a test of
// its own on a newly constructed fixture.
class DungeonActionTest : public qvtest::RulesTest, public testing::WithParamInterface<ActCase> {};

// The expected world is the given world plus the fields in changed. The test therefore proves two
// things at once: the listed effects happen, and the compared fields have no others.
TEST_P(DungeonActionTest, RowHasItsOutcomeAndNoOtherEffect) {
  const ActCase& c = GetParam();
  // An Ogre who has noticed the player: only the chasm rows make him lose sight.
  Objects[OBJ_OGRE].State = 1;
  // Applied after the Ogre's State was set to 1, so a case could still give him another state. At
  // the chasm and on the bridge the cases list St(OBJ_OGRE, 0) among their changes, while
  // elsewhere the 1 must remain.
  for (const Field& f : c.given) Apply(f, LocState, Objects);
  // The copies must be taken after the given fields are set and before Act runs. Taken earlier,
  // they would report the set-up itself as a difference; taken later, they would already contain
  // the effects under test.
  LocStateTable situations = LocState;
  ObjectTable objects = Objects;
  // Changes the copies and not the game, so the expected values cannot influence the row.
  for (const Field& f : c.changed) Apply(f, situations, objects);

  Act(c.loc, c.row);

  EXPECT_EQ(CurLoc, c.to);
  EXPECT_EQ(MessageNum, c.message);
  // These rows speak through numbered messages and must leave no text of their own behind.
  EXPECT_EQ(CustomMessage, "");
  // Goes over the whole table, index 0 included, so that a write to a place far from the player is
  // noticed as well.
  for (int16_t l = 0; l <= MaxLoc; ++l) EXPECT_EQ(LocState[l], situations[l]) << "situation of " << l;
  // EXPECT is used and not ASSERT, so one run lists all differing objects, each with its number.
  // Index and Order are not among the fields compared.
  for (int16_t n = 0; n <= MaxObj; ++n) {
    EXPECT_EQ(Objects[n].State, objects[n].State) << "State of object " << n;
    EXPECT_EQ(Objects[n].Location, objects[n].Location) << "Location of object " << n;
    EXPECT_EQ(Objects[n].Portability, objects[n].Portability) << "object " << n;
    EXPECT_EQ(Objects[n].Value, objects[n].Value) << "object " << n;
    EXPECT_EQ(Objects[n].Color, objects[n].Color) << "object " << n;
  }
}

// Every segment of the Long Tunnel facing one way.
std::vector<Field> TunnelFacing(int32_t facing) {
  // Makes one entry for each of the seven segments, because the facing is stored per segment and
  // the rules must keep them in step.
  std::vector<Field> all;
  for (int16_t n = LOC_TUNNEL_1; n <= LOC_TUNNEL_7; ++n) all.push_back(Sit(n, facing));
  return all;
}
// In this tunnel situation 0 faces on, towards the end, and 1 faces back, towards the passages.
// These lists are objects built at start-up, and they must stand above kCases, which copies them
// while it is being built: within one source file such objects are initialised in the order they
// are written.
const std::vector<Field> kTunnelFacingBack = TunnelFacing(1);
const std::vector<Field> kTunnelFacingOn = TunnelFacing(0);
// Boots on the feet, a sound bridge standing; the Ogre is moved per case.
const std::vector<Field> kJumper = {St(OBJ_LIZARD_BOOTS, SWITCHED_ON), At(OBJ_LIZARD_BOOTS, LOCATION_CARRIED)};

// Takes a by value, so the shared lists such as kJumper stay as they are. The fields of b come
// last and win where both lists set the same one.
std::vector<Field> Plus(std::vector<Field> a, const std::vector<Field>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Each case reads as name, place and row, given, destination and message, changed. In "jump lures
// the Ogre over a sound bridge" the player is on the near side (situation 4) with the Ogre there,
// the far side at 1 and the bridge whole. Row 2 takes him to the far side with message 161, cracks
// the bridge, sets the near side to 1 and the far side to 3, and brings the Ogre across. Cases
// called "odd" use a value that selects no special outcome, to show that nothing is made up for
// it.
const ActCase kCases[] = {
    // Dungeon: Branching Passages.
    {"wide passage in the dark", LOC_BRANCHING_PASSAGES, 1, {St(OBJ_AMULET_OF_LIGHT, SWITCHED_OFF)},
     LOC_BRANCHING_PASSAGES, 113, {}},
    {"wide passage lit, Ogre at home", LOC_BRANCHING_PASSAGES, 1, {St(OBJ_AMULET_OF_LIGHT, SWITCHED_ON)},
     LOC_CHASM_NEAR, 0, {}},
    {"wide passage lit, Ogre elsewhere", LOC_BRANCHING_PASSAGES, 1,
     {St(OBJ_AMULET_OF_LIGHT, SWITCHED_ON), At(OBJ_OGRE, LOC_CHASM_FAR)}, LOC_CHASM_NEAR, 0, {}},
    {"wide passage, Ogre waiting", LOC_BRANCHING_PASSAGES, 1,
     {St(OBJ_AMULET_OF_LIGHT, SWITCHED_ON), At(OBJ_OGRE, LOC_CHASM_NEAR), St(OBJ_MAGIC_RING, RING_COATED)},
     LOC_DEATH, 166, {}},
    {"wide passage, Ogre waiting, ring only switched on", LOC_BRANCHING_PASSAGES, 1,
     {St(OBJ_AMULET_OF_LIGHT, SWITCHED_ON), At(OBJ_OGRE, LOC_CHASM_NEAR), St(OBJ_MAGIC_RING, RING_KNOWN)},
     LOC_DEATH, 166, {}},
    {"wide passage, ring worn, no bridge", LOC_BRANCHING_PASSAGES, 1,
     {St(OBJ_AMULET_OF_LIGHT, SWITCHED_ON), At(OBJ_OGRE, LOC_CHASM_NEAR), St(OBJ_MAGIC_RING, RING_WORN),
      St(OBJ_CRYSTAL_PEDESTAL, 0), Sit(LOC_CHASM_NEAR, 3)},
     LOC_CHASM_NEAR, 0, {Sit(LOC_CHASM_NEAR, 5)}},
    {"wide passage, ring worn, bridge", LOC_BRANCHING_PASSAGES, 1,
     {St(OBJ_AMULET_OF_LIGHT, SWITCHED_ON), At(OBJ_OGRE, LOC_CHASM_NEAR), St(OBJ_MAGIC_RING, RING_WORN),
      St(OBJ_CRYSTAL_PEDESTAL, 1), Sit(LOC_CHASM_NEAR, 4)},
     LOC_CHASM_NEAR, 0, {Sit(LOC_CHASM_NEAR, 6)}},
    {"wide passage, ring worn, odd pedestal", LOC_BRANCHING_PASSAGES, 1,
     {St(OBJ_AMULET_OF_LIGHT, SWITCHED_ON), At(OBJ_OGRE, LOC_CHASM_NEAR), St(OBJ_MAGIC_RING, RING_WORN),
      St(OBJ_CRYSTAL_PEDESTAL, 2), Sit(LOC_CHASM_NEAR, 4)},
     LOC_CHASM_NEAR, 0, {}},
    {"wide passage, odd amulet state", LOC_BRANCHING_PASSAGES, 1,
     {St(OBJ_AMULET_OF_LIGHT, 2), At(OBJ_OGRE, LOC_CHASM_NEAR)}, LOC_BRANCHING_PASSAGES, 0, {}},
    {"narrow passage in the dark", LOC_BRANCHING_PASSAGES, 2, {St(OBJ_AMULET_OF_LIGHT, SWITCHED_OFF)},
     LOC_BRANCHING_PASSAGES, 113, {}},
    {"narrow passage lit", LOC_BRANCHING_PASSAGES, 2,
     {St(OBJ_AMULET_OF_LIGHT, SWITCHED_ON), At(OBJ_OGRE, LOC_CHASM_NEAR)}, LOC_SMALL_CORRIDOR, 0, {}},
    {"narrow passage, odd amulet state", LOC_BRANCHING_PASSAGES, 2, {St(OBJ_AMULET_OF_LIGHT, 3)},
     LOC_BRANCHING_PASSAGES, 0, {}},
    {"crawlspace open", LOC_BRANCHING_PASSAGES, 3,
     Plus({Sit(LOC_BRANCHING_PASSAGES, 0), St(OBJ_AMULET_OF_LIGHT, SWITCHED_OFF)}, kTunnelFacingBack),
     LOC_TUNNEL_1, 0, kTunnelFacingOn},
    {"crawlspace caved in", LOC_BRANCHING_PASSAGES, 3, {Sit(LOC_BRANCHING_PASSAGES, 1)}, LOC_BRANCHING_PASSAGES, 117,
     {}},
    {"crawlspace, odd situation", LOC_BRANCHING_PASSAGES, 3, {Sit(LOC_BRANCHING_PASSAGES, 2)},
     LOC_BRANCHING_PASSAGES, 0, {}},
    {"exit the dungeon", LOC_BRANCHING_PASSAGES, 4, {Sit(LOC_BRANCHING_PASSAGES, 1)}, LOC_DUNGEON_ENTRANCE, 0, {}},

    // Small Corridor.
    {"rusty door locked", LOC_SMALL_CORRIDOR, 1, {St(OBJ_RUSTY_DOOR, DOOR_LOCKED)}, LOC_SMALL_CORRIDOR, 125, {}},
    {"rusty door open", LOC_SMALL_CORRIDOR, 1, {St(OBJ_RUSTY_DOOR, DOOR_OPEN), Sit(LOC_SMALL_CORRIDOR, 2)},
     LOC_DUNGEON_CELL, 0, {}},
    {"iron gate locked", LOC_SMALL_CORRIDOR, 2, {St(OBJ_IRON_GATE, DOOR_LOCKED), St(OBJ_RUSTY_DOOR, DOOR_OPEN)},
     LOC_SMALL_CORRIDOR, 126, {}},
    {"iron gate open", LOC_SMALL_CORRIDOR, 2, {St(OBJ_IRON_GATE, DOOR_OPEN)}, LOC_RIVER_LANDING, 0, {}},
    {"back to the passages", LOC_SMALL_CORRIDOR, 3, {Sit(LOC_SMALL_CORRIDOR, 1)}, LOC_BRANCHING_PASSAGES, 0, {}},

    // The Long Tunnel, row 1 by segment and facing.
    {"crawl 22 on", LOC_TUNNEL_1, 1, kTunnelFacingOn, LOC_TUNNEL_2, 0, {}},
    {"crawl 22 back without moss", LOC_TUNNEL_1, 1, Plus(kTunnelFacingBack, {At(OBJ_GLOWING_MOSS, LOC_END_OF_TUNNEL)}),
     LOC_BRANCHING_PASSAGES, 0, {}},
    {"crawl 22 back, moss in the bag", LOC_TUNNEL_1, 1,
     Plus(kTunnelFacingBack, {At(OBJ_GLOWING_MOSS, LOCATION_IN_BAG)}), LOC_BRANCHING_PASSAGES, 0, {}},
    {"crawl 22 back with moss", LOC_TUNNEL_1, 1, Plus(kTunnelFacingBack, {At(OBJ_GLOWING_MOSS, LOCATION_CARRIED)}),
     LOC_BRANCHING_PASSAGES, 118, {Sit(LOC_BRANCHING_PASSAGES, 1)}},
    {"crawl 23 on", LOC_TUNNEL_2, 1, kTunnelFacingOn, LOC_TUNNEL_3, 0, {}},
    {"crawl 23 back", LOC_TUNNEL_2, 1, kTunnelFacingBack, LOC_TUNNEL_1, 0, {}},
    {"crawl 24 on turns the player", LOC_TUNNEL_3, 1, kTunnelFacingOn, LOC_TUNNEL_4, 0, kTunnelFacingBack},
    {"crawl 24 back", LOC_TUNNEL_3, 1, kTunnelFacingBack, LOC_TUNNEL_2, 0, {}},
    {"crawl 25 on", LOC_TUNNEL_4, 1, kTunnelFacingOn, LOC_TUNNEL_5, 0, {}},
    {"crawl 25 back", LOC_TUNNEL_4, 1, kTunnelFacingBack, LOC_TUNNEL_3, 0, {}},
    {"crawl 26 on", LOC_TUNNEL_5, 1, kTunnelFacingOn, LOC_TUNNEL_6, 0, {}},
    {"crawl 26 back turns the player", LOC_TUNNEL_5, 1, kTunnelFacingBack, LOC_TUNNEL_4, 0, kTunnelFacingOn},
    {"crawl 27 on", LOC_TUNNEL_6, 1, kTunnelFacingOn, LOC_TUNNEL_7, 0, {}},
    {"crawl 27 back", LOC_TUNNEL_6, 1, kTunnelFacingBack, LOC_TUNNEL_5, 0, {}},
    {"crawl 28 on", LOC_TUNNEL_7, 1, kTunnelFacingOn, LOC_END_OF_TUNNEL, 0, {}},
    {"crawl 28 back", LOC_TUNNEL_7, 1, kTunnelFacingBack, LOC_TUNNEL_6, 0, {}},
    {"crawl 22 in an odd situation", LOC_TUNNEL_1, 1, {Sit(LOC_TUNNEL_1, 2), At(OBJ_GLOWING_MOSS, LOCATION_CARRIED)},
     LOC_TUNNEL_1, 0, {}},
    {"crawl 24 in an odd situation", LOC_TUNNEL_3, 1, {Sit(LOC_TUNNEL_3, 2)}, LOC_TUNNEL_3, 0, {}},
    {"crawl 26 in an odd situation", LOC_TUNNEL_5, 1, {Sit(LOC_TUNNEL_5, 2)}, LOC_TUNNEL_5, 0, {}},
    {"turning flips each segment", LOC_TUNNEL_4, 2,
     {Sit(LOC_TUNNEL_1, 0), Sit(LOC_TUNNEL_2, 1), Sit(LOC_TUNNEL_3, 0), Sit(LOC_TUNNEL_4, 1), Sit(LOC_TUNNEL_5, 0),
      Sit(LOC_TUNNEL_6, 1), Sit(LOC_TUNNEL_7, 0)},
     LOC_TUNNEL_4, 116,
     {Sit(LOC_TUNNEL_1, 1), Sit(LOC_TUNNEL_2, 0), Sit(LOC_TUNNEL_3, 1), Sit(LOC_TUNNEL_4, 0), Sit(LOC_TUNNEL_5, 1),
      Sit(LOC_TUNNEL_6, 0), Sit(LOC_TUNNEL_7, 1)}},
    {"into the crawlspace from its end", LOC_END_OF_TUNNEL, 1, kTunnelFacingOn, LOC_TUNNEL_7, 0, kTunnelFacingBack},

    // Near side of the chasm.
    {"back to the passages", LOC_CHASM_NEAR, 1, {Sit(LOC_CHASM_NEAR, 5)}, LOC_BRANCHING_PASSAGES, 0, {St(OBJ_OGRE, 0)}},
    {"back to the passages with a bridge", LOC_CHASM_NEAR, 1, {Sit(LOC_CHASM_NEAR, 1)}, LOC_BRANCHING_PASSAGES, 0,
     {St(OBJ_OGRE, 0)}},
    {"back into the running Ogre", LOC_CHASM_NEAR, 1, {Sit(LOC_CHASM_NEAR, 3)}, LOC_DEATH, 164, {St(OBJ_OGRE, 0)}},
    {"back into the running Ogre on a bridge", LOC_CHASM_NEAR, 1, {Sit(LOC_CHASM_NEAR, 4)}, LOC_DEATH, 164,
     {St(OBJ_OGRE, 0)}},
    {"jump without the boots on", LOC_CHASM_NEAR, 2,
     {St(OBJ_LIZARD_BOOTS, SWITCHED_OFF), At(OBJ_LIZARD_BOOTS, LOCATION_CARRIED)}, LOC_DEATH, 148, {St(OBJ_OGRE, 0)}},
    {"jump with the boots lying elsewhere", LOC_CHASM_NEAR, 2,
     {St(OBJ_LIZARD_BOOTS, SWITCHED_ON), At(OBJ_LIZARD_BOOTS, LOC_CHASM_NEAR)}, LOC_CHASM_NEAR, 0, {St(OBJ_OGRE, 0)}},
    {"jump with the boots in the bag", LOC_CHASM_NEAR, 2,
     {St(OBJ_LIZARD_BOOTS, SWITCHED_ON), At(OBJ_LIZARD_BOOTS, LOCATION_IN_BAG)}, LOC_CHASM_NEAR, 0, {St(OBJ_OGRE, 0)}},
    {"jump, odd boots state", LOC_CHASM_NEAR, 2, {St(OBJ_LIZARD_BOOTS, 2), At(OBJ_LIZARD_BOOTS, LOCATION_CARRIED)},
     LOC_CHASM_NEAR, 0, {St(OBJ_OGRE, 0)}},
    {"jump", LOC_CHASM_NEAR, 2, Plus(kJumper, {Sit(LOC_CHASM_NEAR, 0)}), LOC_CHASM_FAR, 149, {St(OBJ_OGRE, 0)}},
    {"jump, the Ogre not noticing", LOC_CHASM_NEAR, 2,
     Plus(kJumper, {Sit(LOC_CHASM_NEAR, 6), At(OBJ_OGRE, LOC_CHASM_NEAR)}), LOC_CHASM_FAR, 149, {St(OBJ_OGRE, 0)}},
    {"jump lures the Ogre over a sound bridge", LOC_CHASM_NEAR, 2,
     Plus(kJumper, {Sit(LOC_CHASM_NEAR, 4), Sit(LOC_CHASM_FAR, 1), At(OBJ_OGRE, LOC_CHASM_NEAR),
                    St(OBJ_CRYSTAL_BRIDGE, BRIDGE_WHOLE), At(OBJ_CRYSTAL_BRIDGE, LOC_CHASM_NEAR),
                    St(OBJ_CRYSTAL_PEDESTAL, 1)}),
     LOC_CHASM_FAR, 161,
     {St(OBJ_OGRE, 0), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_CRACKED), Sit(LOC_CHASM_NEAR, 1), Sit(LOC_CHASM_FAR, 3),
      At(OBJ_OGRE, LOC_CHASM_FAR)}},
    {"jump, the Ogre stomps a cracked bridge", LOC_CHASM_NEAR, 2,
     Plus(kJumper, {Sit(LOC_CHASM_NEAR, 4), Sit(LOC_CHASM_FAR, 1), At(OBJ_OGRE, LOC_CHASM_NEAR),
                    St(OBJ_CRYSTAL_BRIDGE, BRIDGE_CRACKED), At(OBJ_CRYSTAL_BRIDGE, LOC_CHASM_NEAR),
                    St(OBJ_CRYSTAL_PEDESTAL, 1)}),
     LOC_CHASM_FAR, 167,
     {St(OBJ_OGRE, 0), Sit(LOC_CHASM_FAR, 0), Sit(LOC_CHASM_NEAR, 3), St(OBJ_CRYSTAL_PEDESTAL, 0),
      At(OBJ_CRYSTAL_BRIDGE, 0)}},
    {"jump with the Ogre behind, bridge occupied", LOC_CHASM_NEAR, 2,
     Plus(kJumper, {Sit(LOC_CHASM_NEAR, 4), At(OBJ_OGRE, LOC_CHASM_NEAR), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_SMALL_CRACKS)}),
     LOC_CHASM_FAR, 149, {St(OBJ_OGRE, 0)}},
    {"cross a sound bridge", LOC_CHASM_NEAR, 3, {Sit(LOC_CHASM_NEAR, 1), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_WHOLE)},
     LOC_CRYSTAL_BRIDGE, 142, {St(OBJ_OGRE, 0), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_SMALL_CRACKS)}},
    {"cross a cracked bridge", LOC_CHASM_NEAR, 3, {Sit(LOC_CHASM_NEAR, 1), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_CRACKED)},
     LOC_DEATH, 141, {St(OBJ_OGRE, 0)}},
    {"cross an occupied bridge", LOC_CHASM_NEAR, 3,
     {Sit(LOC_CHASM_NEAR, 1), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_SMALL_CRACKS)}, LOC_CHASM_NEAR, 0, {St(OBJ_OGRE, 0)}},
    {"cross with the rat", LOC_CHASM_NEAR, 3, {Sit(LOC_CHASM_NEAR, 2), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_WHOLE)},
     LOC_CRYSTAL_BRIDGE, 143, {St(OBJ_OGRE, 0), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_SMALL_CRACKS)}},
    {"cross a cracked bridge with the rat", LOC_CHASM_NEAR, 3,
     {Sit(LOC_CHASM_NEAR, 2), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_CRACKED)}, LOC_DEATH, 141, {St(OBJ_OGRE, 0)}},
    {"cross with the Ogre behind", LOC_CHASM_NEAR, 3, {Sit(LOC_CHASM_NEAR, 4), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_WHOLE)},
     LOC_DEATH, 140, {St(OBJ_OGRE, 0)}},
    {"cross unnoticed, sound bridge", LOC_CHASM_NEAR, 3, {Sit(LOC_CHASM_NEAR, 6), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_WHOLE)},
     LOC_CRYSTAL_BRIDGE, 142, {St(OBJ_OGRE, 0), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_SMALL_CRACKS)}},
    {"cross unnoticed, cracked bridge", LOC_CHASM_NEAR, 3,
     {Sit(LOC_CHASM_NEAR, 6), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_CRACKED)}, LOC_CRYSTAL_BRIDGE, 142,
     {St(OBJ_OGRE, 0), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_SMALL_CRACKS)}},

    // Far side of the chasm.
    {"doorway locked", LOC_CHASM_FAR, 1, {St(OBJ_WOODEN_DOOR, DOOR_LOCKED), At(OBJ_OGRE, LOC_CHASM_FAR)},
     LOC_CHASM_FAR, 170, {St(OBJ_OGRE, 0)}},
    {"doorway brings the Ogre out", LOC_CHASM_FAR, 1, {St(OBJ_WOODEN_DOOR, DOOR_OPEN), St(OBJ_CRYSTAL_PEDESTAL, 0)},
     LOC_CHASM_FAR, 163, {St(OBJ_OGRE, 0), At(OBJ_OGRE, LOC_CHASM_FAR), Sit(LOC_CHASM_FAR, 2)}},
    {"doorway brings the Ogre out by the bridge", LOC_CHASM_FAR, 1,
     {St(OBJ_WOODEN_DOOR, DOOR_OPEN), St(OBJ_CRYSTAL_PEDESTAL, 1), Sit(LOC_CHASM_FAR, 1)}, LOC_CHASM_FAR, 163,
     {St(OBJ_OGRE, 0), At(OBJ_OGRE, LOC_CHASM_FAR), Sit(LOC_CHASM_FAR, 3)}},
    {"doorway, Ogre at home, odd pedestal", LOC_CHASM_FAR, 1,
     {St(OBJ_WOODEN_DOOR, DOOR_OPEN), St(OBJ_CRYSTAL_PEDESTAL, 2)}, LOC_CHASM_FAR, 0, {St(OBJ_OGRE, 0)}},
    {"doorway into the Ogre", LOC_CHASM_FAR, 1, {St(OBJ_WOODEN_DOOR, DOOR_OPEN), At(OBJ_OGRE, LOC_CHASM_FAR)},
     LOC_DEATH, 164, {St(OBJ_OGRE, 0)}},
    {"doorway, Ogre on the near side", LOC_CHASM_FAR, 1, {St(OBJ_WOODEN_DOOR, DOOR_OPEN), At(OBJ_OGRE, LOC_CHASM_NEAR)},
     LOC_OGRES_DEN, 0, {St(OBJ_OGRE, 0)}},
    {"doorway, Ogre gone", LOC_CHASM_FAR, 1, {St(OBJ_WOODEN_DOOR, DOOR_OPEN), At(OBJ_OGRE, 0)}, LOC_OGRES_DEN, 0,
     {St(OBJ_OGRE, 0)}},
    {"doorway barricaded", LOC_CHASM_FAR, 1, {St(OBJ_WOODEN_DOOR, DOOR_BARRICADED), At(OBJ_OGRE, LOC_CHASM_FAR)},
     LOC_CHASM_FAR, 184, {St(OBJ_OGRE, 0)}},
    {"doorway, odd door state", LOC_CHASM_FAR, 1, {St(OBJ_WOODEN_DOOR, 3)}, LOC_CHASM_FAR, 0, {St(OBJ_OGRE, 0)}},
    {"jump back without the boots on", LOC_CHASM_FAR, 2, {St(OBJ_LIZARD_BOOTS, SWITCHED_OFF)}, LOC_DEATH, 148,
     {St(OBJ_OGRE, 0)}},
    {"jump back, boots lying elsewhere", LOC_CHASM_FAR, 2,
     {St(OBJ_LIZARD_BOOTS, SWITCHED_ON), At(OBJ_LIZARD_BOOTS, LOC_MAGIC_SHOP), Sit(LOC_CHASM_FAR, 2)}, LOC_CHASM_FAR, 0,
     {St(OBJ_OGRE, 0)}},
    {"jump back", LOC_CHASM_FAR, 2, Plus(kJumper, {Sit(LOC_CHASM_FAR, 0)}), LOC_CHASM_NEAR, 149, {St(OBJ_OGRE, 0)}},
    {"jump back, bridge standing", LOC_CHASM_FAR, 2, Plus(kJumper, {Sit(LOC_CHASM_FAR, 1), Sit(LOC_CHASM_NEAR, 1)}),
     LOC_CHASM_NEAR, 149, {St(OBJ_OGRE, 0)}},
    {"jump back leaves the Ogre", LOC_CHASM_FAR, 2,
     Plus(kJumper, {Sit(LOC_CHASM_FAR, 2), Sit(LOC_CHASM_NEAR, 1), At(OBJ_OGRE, LOC_CHASM_FAR)}), LOC_CHASM_NEAR, 160,
     {St(OBJ_OGRE, 0), Sit(LOC_CHASM_FAR, 0), Sit(LOC_CHASM_NEAR, 0), At(OBJ_OGRE, LOC_OGRES_DEN)}},
    {"jump back lures the Ogre over a sound bridge", LOC_CHASM_FAR, 2,
     Plus(kJumper, {Sit(LOC_CHASM_FAR, 3), Sit(LOC_CHASM_NEAR, 1), At(OBJ_OGRE, LOC_CHASM_FAR),
                    St(OBJ_CRYSTAL_BRIDGE, BRIDGE_WHOLE), St(OBJ_CRYSTAL_PEDESTAL, 1)}),
     LOC_CHASM_NEAR, 161,
     {St(OBJ_OGRE, 0), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_CRACKED), Sit(LOC_CHASM_FAR, 0), Sit(LOC_CHASM_NEAR, 4),
      At(OBJ_OGRE, LOC_CHASM_NEAR)}},
    {"jump back, the Ogre stomps a cracked bridge", LOC_CHASM_FAR, 2,
     Plus(kJumper, {Sit(LOC_CHASM_FAR, 3), Sit(LOC_CHASM_NEAR, 1), At(OBJ_OGRE, LOC_CHASM_FAR),
                    St(OBJ_CRYSTAL_BRIDGE, BRIDGE_CRACKED), At(OBJ_CRYSTAL_BRIDGE, LOC_CHASM_FAR),
                    St(OBJ_CRYSTAL_PEDESTAL, 1)}),
     LOC_CHASM_NEAR, 162,
     {St(OBJ_OGRE, 0), Sit(LOC_CHASM_FAR, 0), Sit(LOC_CHASM_NEAR, 0), At(OBJ_OGRE, LOC_OGRES_DEN),
      St(OBJ_CRYSTAL_PEDESTAL, 0), At(OBJ_CRYSTAL_BRIDGE, 0)}},
    {"jump back, Ogre behind, bridge occupied", LOC_CHASM_FAR, 2,
     Plus(kJumper, {Sit(LOC_CHASM_FAR, 3), At(OBJ_OGRE, LOC_CHASM_FAR), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_SMALL_CRACKS)}),
     LOC_CHASM_FAR, 0, {St(OBJ_OGRE, 0)}},
    {"cross back over a sound bridge", LOC_CHASM_FAR, 3, {Sit(LOC_CHASM_FAR, 1), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_WHOLE)},
     LOC_CRYSTAL_BRIDGE, 142, {St(OBJ_OGRE, 0), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_SMALL_CRACKS)}},
    {"cross back over a cracked bridge", LOC_CHASM_FAR, 3,
     {Sit(LOC_CHASM_FAR, 1), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_CRACKED)}, LOC_DEATH, 141, {St(OBJ_OGRE, 0)}},
    {"cross back, occupied bridge", LOC_CHASM_FAR, 3,
     {Sit(LOC_CHASM_FAR, 1), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_SMALL_CRACKS)}, LOC_CHASM_FAR, 0, {St(OBJ_OGRE, 0)}},
    {"cross back with the Ogre behind", LOC_CHASM_FAR, 3, {Sit(LOC_CHASM_FAR, 3), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_WHOLE)},
     LOC_DEATH, 140, {St(OBJ_OGRE, 0)}},

    // On the Crystal Bridge.
    {"on to the far side", LOC_CRYSTAL_BRIDGE, 1,
     {St(OBJ_CRYSTAL_BRIDGE, BRIDGE_SMALL_CRACKS), Sit(LOC_CHASM_NEAR, 0), Sit(LOC_CHASM_FAR, 0)}, LOC_CHASM_FAR, 147,
     {St(OBJ_OGRE, 0), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_CRACKED), Sit(LOC_CHASM_NEAR, 1), Sit(LOC_CHASM_FAR, 1)}},
    {"back to the near side", LOC_CRYSTAL_BRIDGE, 2,
     {St(OBJ_CRYSTAL_BRIDGE, BRIDGE_SMALL_CRACKS), Sit(LOC_CHASM_NEAR, 6), Sit(LOC_CHASM_FAR, 3)}, LOC_CHASM_NEAR, 146,
     {St(OBJ_OGRE, 0), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_CRACKED), Sit(LOC_CHASM_NEAR, 1), Sit(LOC_CHASM_FAR, 1)}},

    // Ogre's Den and Dungeon Cell.
    {"den back to the cavern", LOC_OGRES_DEN, 1, {Sit(LOC_OGRES_DEN, 1)}, LOC_CHASM_FAR, 0, {}},
    {"down the hole", LOC_OGRES_DEN, 2, {Sit(LOC_OGRES_DEN, 2)}, LOC_DUNGEON_CELL, 0, {}},
    {"hole in the ceiling", LOC_DUNGEON_CELL, 1, {}, LOC_DUNGEON_CELL, 185, {}},
    {"cell door locked", LOC_DUNGEON_CELL, 2, {St(OBJ_RUSTY_DOOR, DOOR_LOCKED)}, LOC_DUNGEON_CELL, 125, {}},
    {"cell door open", LOC_DUNGEON_CELL, 2, {St(OBJ_RUSTY_DOOR, DOOR_OPEN)}, LOC_SMALL_CORRIDOR, 0, {}},
    {"cell door, odd state", LOC_DUNGEON_CELL, 2, {St(OBJ_RUSTY_DOOR, 2)}, LOC_DUNGEON_CELL, 0, {}},

    // The river and the lake.
    {"landing back to the dungeon", LOC_RIVER_LANDING, 1, {Sit(LOC_RIVER_LANDING, 1)}, LOC_SMALL_CORRIDOR, 0, {}},
    {"row against the current", LOC_DOWNSTREAM, 1, {At(OBJ_BOAT, LOC_DOWNSTREAM)}, LOC_DOWNSTREAM, 192, {}},
    {"go with the flow", LOC_DOWNSTREAM, 2, {At(OBJ_BOAT, LOC_DOWNSTREAM)}, LOC_SMALL_LAKE, 0,
     {At(OBJ_BOAT, LOC_SMALL_LAKE)}},
    {"row back into the river", LOC_SMALL_LAKE, 1, {At(OBJ_BOAT, LOC_SMALL_LAKE)}, LOC_DOWNSTREAM, 193,
     {At(OBJ_BOAT, LOC_DOWNSTREAM)}},
    {"row to the landing", LOC_SMALL_LAKE, 2, {At(OBJ_BOAT, LOC_SMALL_LAKE), Sit(LOC_WOODS_NEAR_LAKE, 0)},
     LOC_WOODS_NEAR_LAKE, 194, {At(OBJ_BOAT, LOC_WOODS_NEAR_LAKE), Sit(LOC_WOODS_NEAR_LAKE, 1)}},
    {"into the cottage", LOC_WOODS_NEAR_LAKE, 1, {Sit(LOC_WOODS_NEAR_LAKE, 1)}, LOC_COTTAGE, 0, {}},
    {"out of the cottage", LOC_COTTAGE, 1, {Sit(LOC_COTTAGE, 2)}, LOC_WOODS_NEAR_LAKE, 0, {}},
    {"tower closed", LOC_WATERFALL, 1, {Sit(LOC_WATERFALL, 0)}, LOC_WATERFALL, 198, {}},
    {"tower open", LOC_WATERFALL, 1, {Sit(LOC_WATERFALL, 1)}, LOC_ENTRY_CHAMBER, 0, {}},
    {"tower, odd situation", LOC_WATERFALL, 1, {Sit(LOC_WATERFALL, 2)}, LOC_WATERFALL, 0, {}},

    // Rows that no list shows.
    {"no fifth row at the passages", LOC_BRANCHING_PASSAGES, 5, {St(OBJ_AMULET_OF_LIGHT, SWITCHED_ON)},
     LOC_BRANCHING_PASSAGES, 0, {}},
    {"no third row in the tunnel", LOC_TUNNEL_2, 3, kTunnelFacingOn, LOC_TUNNEL_2, 0, {}},
    {"no second row at the waterfall", LOC_WATERFALL, 2, {Sit(LOC_WATERFALL, 1)}, LOC_WATERFALL, 0, {}},
};

// GoogleTest needs a distinct name for each case, made of letters, digits and underscores. The
// number in front keeps apart cases with the same title, such as the two called "back to the
// passages". A case with loc 22, row 1 and the title "crawl 22 on" becomes "2201_crawl_22_on"; two
// digits are left for the row, so rows must stay below 100.
std::string CaseName(const testing::TestParamInfo<ActCase>& info) {
  std::string name = std::to_string(info.param.loc * 100 + info.param.row) + "_";
  // Spaces, commas and apostrophes become underscores. The cast is needed because isalnum is
  // undefined for negative values, which a plain char can hold.
  for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

// Runs the test once for each case, under names that begin with Dungeon/DungeonActionTest and end
// with the text from CaseName. A new entry in the table needs no further registration.
INSTANTIATE_TEST_SUITE_P(Dungeon, DungeonActionTest, testing::ValuesIn(kCases), CaseName);

using DungeonWalkTest = qvtest::RulesTest;

// Every segment's "Turn yourself around." turns the whole tunnel.
TEST_F(DungeonWalkTest, TurningAroundInAnySegmentTurnsTheWholeTunnel) {
  // Tries the turn from each of the seven segments, since the action belongs to the segment where
  // the player stands while its effect must cover them all.
  for (int16_t segment = LOC_TUNNEL_1; segment <= LOC_TUNNEL_7; ++segment) {
    SCOPED_TRACE(segment);
    // Starts each round with the whole tunnel facing on, whatever the round before left. Turning
    // flips each segment by itself, so a uniform start is what makes a uniform result the right
    // thing to expect.
    for (int16_t n = LOC_TUNNEL_1; n <= LOC_TUNNEL_7; ++n) LocState[n] = 0;
    Act(segment, 2);
    // Turning must not move the player. The call below relies on this, because it names no
    // location and acts where he stands.
    EXPECT_EQ(CurLoc, segment);
    EXPECT_EQ(MessageNum, 116);
    for (int16_t n = LOC_TUNNEL_1; n <= LOC_TUNNEL_7; ++n) EXPECT_EQ(LocState[n], 1) << n;
    // A second turn has to undo the first: all segments go from 0 to 1 and back to 0.
    Act(2);
    for (int16_t n = LOC_TUNNEL_1; n <= LOC_TUNNEL_7; ++n) EXPECT_EQ(LocState[n], 0) << n;
  }
}

// Crawling on without turning in the middle brings the player back where he came from.
TEST_F(DungeonWalkTest, TheMiddleOfTheTunnelSendsThePlayerBack) {
  // Row 3 of the passages leads into the first segment and sets all seven to face on. It needs the
  // crawlspace open, that is, situation 0 at the passages.
  Act(LOC_BRANCHING_PASSAGES, 3);
  // Arriving at the fourth segment from the third flips the whole tunnel to facing back. The same
  // row then leads 4, 3, 2, 1 and out to the passages, so seven equal choices end where the walk
  // began.
  const int16_t crawlOn[] = {LOC_TUNNEL_2, LOC_TUNNEL_3, LOC_TUNNEL_4, LOC_TUNNEL_3,
                             LOC_TUNNEL_2, LOC_TUNNEL_1, LOC_BRANCHING_PASSAGES};
  for (int16_t expected : crawlOn) {
    // The location is left out, so each step starts from where the last one ended and uses the
    // facing it left. Setting the place by hand would hide a wrong step.
    Act(1);
    EXPECT_EQ(CurLoc, expected);
  }

  // Enters again, which makes the tunnel face on once more. This works only while the glowing moss
  // is not carried: leaving with it caves the crawlspace in, and row 3 would then keep the player
  // at the passages.
  Act(LOC_BRANCHING_PASSAGES, 3);
  // Three steps lead through segments 2 and 3 to 4, where the player is turned to face back.
  for (int i = 0; i < 3; ++i) Act(1);
  // An ASSERT, because all that follows starts from the middle and would give misleading failures
  // from anywhere else.
  ASSERT_EQ(CurLoc, LOC_TUNNEL_4);
  Act(2);  // turning at the middle is the way through
  // The turn at the middle set the facing from 1 to 0 again, so crawling leads on through 5, 6 and
  // 7 to the end.
  const int16_t throughToTheEnd[] = {LOC_TUNNEL_5, LOC_TUNNEL_6, LOC_TUNNEL_7, LOC_END_OF_TUNNEL};
  for (int16_t expected : throughToTheEnd) {
    Act(1);
    EXPECT_EQ(CurLoc, expected);
  }
  // From the end, row 1 leads into the seventh segment and makes the whole tunnel face back, which
  // is what the way back below depends on.
  Act(1);
  EXPECT_EQ(CurLoc, LOC_TUNNEL_7);
  // The middle turns the player on the way back too.
  const int16_t crawlBack[] = {LOC_TUNNEL_6, LOC_TUNNEL_5, LOC_TUNNEL_4, LOC_TUNNEL_5};
  // Facing back, the steps lead from 7 to 6, 5 and 4. Arriving at 4 from 5 flips the tunnel to
  // facing on, so the fourth step goes to 5 again and not to 3.
  for (int16_t expected : crawlBack) {
    Act(1);
    EXPECT_EQ(CurLoc, expected);
  }
}

}  // namespace
