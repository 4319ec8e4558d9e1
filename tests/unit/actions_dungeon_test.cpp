#include <cctype>
#include <string>
#include <vector>

#include "rules/handlers.h"
#include "rules/location_actions.h"
#include "tests/unit/rules_fixture.h"

using namespace qv;

namespace {

// One field of the world: a situation, or an object's State or Location.
struct Field {
  enum Kind { kSituation, kState, kLocation } kind;
  int16_t n;
  int32_t value;
};
Field Sit(int16_t loc, int32_t v) { return {Field::kSituation, loc, v}; }
Field St(int16_t obj, int32_t v) { return {Field::kState, obj, v}; }
Field At(int16_t obj, int32_t v) { return {Field::kLocation, obj, v}; }

void Apply(const Field& f, LocStateTable& situations, ObjectTable& objects) {
  switch (f.kind) {
    case Field::kSituation: situations[f.n] = static_cast<int16_t>(f.value); break;
    case Field::kState: objects[f.n].State = f.value; break;
    case Field::kLocation: objects[f.n].Location = static_cast<int16_t>(f.value); break;
  }
}

constexpr int16_t kPedestal = 6, kRustyDoor = 8, kIronGate = 9, kAmulet = 20, kBoots = 23, kMoss = 28,
                  kOgre = 32, kBoat = 37, kBridge = 63, kRing = 67, kWoodenDoor = 70;
constexpr int32_t kBootsOn = 1;

// A row chosen at a place with the world set as `given`; afterwards the player
// is at `to` with `message`, the fields of `changed` hold those values and
// nothing else in the situations or the objects differs from before.
struct ActCase {
  const char* name;
  int16_t loc, row;
  std::vector<Field> given;
  int16_t to, message;
  std::vector<Field> changed;
};

void PrintTo(const ActCase& c, std::ostream* os) { *os << c.name; }

class DungeonActionTest : public qvtest::RulesTest, public testing::WithParamInterface<ActCase> {};

TEST_P(DungeonActionTest, RowHasItsOutcomeAndNoOtherEffect) {
  const ActCase& c = GetParam();
  // An Ogre who has noticed the player: only the chasm rows make him lose sight.
  Objects[kOgre].State = 1;
  for (const Field& f : c.given) Apply(f, LocState, Objects);
  LocStateTable situations = LocState;
  ObjectTable objects = Objects;
  for (const Field& f : c.changed) Apply(f, situations, objects);

  CurLoc = c.loc;
  SelectedAction = c.row;
  DoLocationAction();

  EXPECT_EQ(CurLoc, c.to);
  EXPECT_EQ(MessageNum, c.message);
  EXPECT_EQ(CustomMessage, "");
  for (int16_t l = 0; l <= MaxLoc; ++l) EXPECT_EQ(LocState[l], situations[l]) << "situation of " << l;
  for (int16_t n = 0; n <= MaxObj; ++n) {
    EXPECT_EQ(Objects[n].State, objects[n].State) << "State of object " << n;
    EXPECT_EQ(Objects[n].Location, objects[n].Location) << "Location of object " << n;
    EXPECT_EQ(Objects[n].Portability, objects[n].Portability) << "object " << n;
    EXPECT_EQ(Objects[n].Value, objects[n].Value) << "object " << n;
    EXPECT_EQ(Objects[n].Color, objects[n].Color) << "object " << n;
  }
}

const std::vector<Field> kTunnelFacingBack = {Sit(22, 1), Sit(23, 1), Sit(24, 1), Sit(25, 1),
                                              Sit(26, 1), Sit(27, 1), Sit(28, 1)};
const std::vector<Field> kTunnelFacingOn = {Sit(22, 0), Sit(23, 0), Sit(24, 0), Sit(25, 0),
                                            Sit(26, 0), Sit(27, 0), Sit(28, 0)};
// Boots on the feet, a sound bridge standing; the Ogre is moved per case.
const std::vector<Field> kJumper = {St(kBoots, kBootsOn), At(kBoots, LOCATION_CARRIED)};

std::vector<Field> Plus(std::vector<Field> a, const std::vector<Field>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

const ActCase kCases[] = {
    // Dungeon: Branching Passages.
    {"wide passage in the dark", 19, 1, {St(kAmulet, 0)}, 19, 113, {}},
    {"wide passage lit, Ogre at home", 19, 1, {St(kAmulet, 1)}, 30, 0, {}},
    {"wide passage lit, Ogre elsewhere", 19, 1, {St(kAmulet, 1), At(kOgre, 31)}, 30, 0, {}},
    {"wide passage, Ogre waiting", 19, 1, {St(kAmulet, 1), At(kOgre, 30), St(kRing, 0)}, LOC_DEATH, 166, {}},
    {"wide passage, Ogre waiting, ring only switched on", 19, 1,
     {St(kAmulet, 1), At(kOgre, 30), St(kRing, 1)}, LOC_DEATH, 166, {}},
    {"wide passage, ring worn, no bridge", 19, 1,
     {St(kAmulet, 1), At(kOgre, 30), St(kRing, 2), St(kPedestal, 0), Sit(30, 3)}, 30, 0, {Sit(30, 5)}},
    {"wide passage, ring worn, bridge", 19, 1,
     {St(kAmulet, 1), At(kOgre, 30), St(kRing, 2), St(kPedestal, 1), Sit(30, 4)}, 30, 0, {Sit(30, 6)}},
    {"wide passage, ring worn, odd pedestal", 19, 1,
     {St(kAmulet, 1), At(kOgre, 30), St(kRing, 2), St(kPedestal, 2), Sit(30, 4)}, 30, 0, {}},
    {"wide passage, odd amulet state", 19, 1, {St(kAmulet, 2), At(kOgre, 30)}, 19, 0, {}},
    {"narrow passage in the dark", 19, 2, {St(kAmulet, 0)}, 19, 113, {}},
    {"narrow passage lit", 19, 2, {St(kAmulet, 1), At(kOgre, 30)}, 20, 0, {}},
    {"narrow passage, odd amulet state", 19, 2, {St(kAmulet, 3)}, 19, 0, {}},
    {"crawlspace open", 19, 3, Plus({Sit(19, 0), St(kAmulet, 0)}, kTunnelFacingBack), 22, 0, kTunnelFacingOn},
    {"crawlspace caved in", 19, 3, {Sit(19, 1)}, 19, 117, {}},
    {"crawlspace, odd situation", 19, 3, {Sit(19, 2)}, 19, 0, {}},
    {"exit the dungeon", 19, 4, {Sit(19, 1)}, 18, 0, {}},

    // Small Corridor.
    {"rusty door locked", 20, 1, {St(kRustyDoor, 0)}, 20, 125, {}},
    {"rusty door open", 20, 1, {St(kRustyDoor, 1), Sit(20, 2)}, 34, 0, {}},
    {"iron gate locked", 20, 2, {St(kIronGate, 0), St(kRustyDoor, 1)}, 20, 126, {}},
    {"iron gate open", 20, 2, {St(kIronGate, 1)}, 35, 0, {}},
    {"back to the passages", 20, 3, {Sit(20, 1)}, 19, 0, {}},

    // The Long Tunnel, row 1 by segment and facing.
    {"crawl 22 on", 22, 1, kTunnelFacingOn, 23, 0, {}},
    {"crawl 22 back without moss", 22, 1, Plus(kTunnelFacingBack, {At(kMoss, 29)}), 19, 0, {}},
    {"crawl 22 back, moss in the bag", 22, 1, Plus(kTunnelFacingBack, {At(kMoss, LOCATION_IN_BAG)}), 19, 0, {}},
    {"crawl 22 back with moss", 22, 1, Plus(kTunnelFacingBack, {At(kMoss, LOCATION_CARRIED)}), 19, 118,
     {Sit(19, 1)}},
    {"crawl 23 on", 23, 1, kTunnelFacingOn, 24, 0, {}},
    {"crawl 23 back", 23, 1, kTunnelFacingBack, 22, 0, {}},
    {"crawl 24 on turns the player", 24, 1, kTunnelFacingOn, 25, 0, kTunnelFacingBack},
    {"crawl 24 back", 24, 1, kTunnelFacingBack, 23, 0, {}},
    {"crawl 25 on", 25, 1, kTunnelFacingOn, 26, 0, {}},
    {"crawl 25 back", 25, 1, kTunnelFacingBack, 24, 0, {}},
    {"crawl 26 on", 26, 1, kTunnelFacingOn, 27, 0, {}},
    {"crawl 26 back turns the player", 26, 1, kTunnelFacingBack, 25, 0, kTunnelFacingOn},
    {"crawl 27 on", 27, 1, kTunnelFacingOn, 28, 0, {}},
    {"crawl 27 back", 27, 1, kTunnelFacingBack, 26, 0, {}},
    {"crawl 28 on", 28, 1, kTunnelFacingOn, 29, 0, {}},
    {"crawl 28 back", 28, 1, kTunnelFacingBack, 27, 0, {}},
    {"crawl 22 in an odd situation", 22, 1, {Sit(22, 2), At(kMoss, LOCATION_CARRIED)}, 22, 0, {}},
    {"crawl 24 in an odd situation", 24, 1, {Sit(24, 2)}, 24, 0, {}},
    {"crawl 26 in an odd situation", 26, 1, {Sit(26, 2)}, 26, 0, {}},
    {"turning flips each segment", 25, 2,
     {Sit(22, 0), Sit(23, 1), Sit(24, 0), Sit(25, 1), Sit(26, 0), Sit(27, 1), Sit(28, 0)}, 25, 116,
     {Sit(22, 1), Sit(23, 0), Sit(24, 1), Sit(25, 0), Sit(26, 1), Sit(27, 0), Sit(28, 1)}},
    {"into the crawlspace from its end", 29, 1, kTunnelFacingOn, 28, 0, kTunnelFacingBack},

    // Near side of the chasm.
    {"back to the passages", 30, 1, {Sit(30, 5)}, 19, 0, {St(kOgre, 0)}},
    {"back to the passages with a bridge", 30, 1, {Sit(30, 1)}, 19, 0, {St(kOgre, 0)}},
    {"back into the running Ogre", 30, 1, {Sit(30, 3)}, LOC_DEATH, 164, {St(kOgre, 0)}},
    {"back into the running Ogre on a bridge", 30, 1, {Sit(30, 4)}, LOC_DEATH, 164, {St(kOgre, 0)}},
    {"jump without the boots on", 30, 2, {St(kBoots, 0), At(kBoots, LOCATION_CARRIED)}, LOC_DEATH, 148,
     {St(kOgre, 0)}},
    {"jump with the boots lying elsewhere", 30, 2, {St(kBoots, kBootsOn), At(kBoots, 30)}, 30, 0,
     {St(kOgre, 0)}},
    {"jump with the boots in the bag", 30, 2, {St(kBoots, kBootsOn), At(kBoots, LOCATION_IN_BAG)}, 30, 0,
     {St(kOgre, 0)}},
    {"jump, odd boots state", 30, 2, {St(kBoots, 2), At(kBoots, LOCATION_CARRIED)}, 30, 0, {St(kOgre, 0)}},
    {"jump", 30, 2, Plus(kJumper, {Sit(30, 0)}), 31, 149, {St(kOgre, 0)}},
    {"jump, the Ogre not noticing", 30, 2, Plus(kJumper, {Sit(30, 6), At(kOgre, 30)}), 31, 149,
     {St(kOgre, 0)}},
    {"jump lures the Ogre over a sound bridge", 30, 2,
     Plus(kJumper, {Sit(30, 4), Sit(31, 1), At(kOgre, 30), St(kBridge, 0), At(kBridge, 30), St(kPedestal, 1)}),
     31, 161, {St(kOgre, 0), St(kBridge, 2), Sit(30, 1), Sit(31, 3), At(kOgre, 31)}},
    {"jump, the Ogre stomps a cracked bridge", 30, 2,
     Plus(kJumper, {Sit(30, 4), Sit(31, 1), At(kOgre, 30), St(kBridge, 2), At(kBridge, 30), St(kPedestal, 1)}),
     31, 167, {St(kOgre, 0), Sit(31, 0), Sit(30, 3), St(kPedestal, 0), At(kBridge, 0)}},
    {"jump with the Ogre behind, bridge occupied", 30, 2,
     Plus(kJumper, {Sit(30, 4), At(kOgre, 30), St(kBridge, 1)}), 31, 149, {St(kOgre, 0)}},
    {"cross a sound bridge", 30, 3, {Sit(30, 1), St(kBridge, 0)}, 32, 142, {St(kOgre, 0), St(kBridge, 1)}},
    {"cross a cracked bridge", 30, 3, {Sit(30, 1), St(kBridge, 2)}, LOC_DEATH, 141, {St(kOgre, 0)}},
    {"cross an occupied bridge", 30, 3, {Sit(30, 1), St(kBridge, 1)}, 30, 0, {St(kOgre, 0)}},
    {"cross with the rat", 30, 3, {Sit(30, 2), St(kBridge, 0)}, 32, 143, {St(kOgre, 0), St(kBridge, 1)}},
    {"cross a cracked bridge with the rat", 30, 3, {Sit(30, 2), St(kBridge, 2)}, LOC_DEATH, 141,
     {St(kOgre, 0)}},
    {"cross with the Ogre behind", 30, 3, {Sit(30, 4), St(kBridge, 0)}, LOC_DEATH, 140, {St(kOgre, 0)}},
    {"cross unnoticed, sound bridge", 30, 3, {Sit(30, 6), St(kBridge, 0)}, 32, 142,
     {St(kOgre, 0), St(kBridge, 1)}},
    {"cross unnoticed, cracked bridge", 30, 3, {Sit(30, 6), St(kBridge, 2)}, 32, 142,
     {St(kOgre, 0), St(kBridge, 1)}},

    // Far side of the chasm.
    {"doorway locked", 31, 1, {St(kWoodenDoor, 0), At(kOgre, 31)}, 31, 170, {St(kOgre, 0)}},
    {"doorway brings the Ogre out", 31, 1, {St(kWoodenDoor, 1), St(kPedestal, 0)}, 31, 163,
     {St(kOgre, 0), At(kOgre, 31), Sit(31, 2)}},
    {"doorway brings the Ogre out by the bridge", 31, 1, {St(kWoodenDoor, 1), St(kPedestal, 1), Sit(31, 1)},
     31, 163, {St(kOgre, 0), At(kOgre, 31), Sit(31, 3)}},
    {"doorway, Ogre at home, odd pedestal", 31, 1, {St(kWoodenDoor, 1), St(kPedestal, 2)}, 31, 0,
     {St(kOgre, 0)}},
    {"doorway into the Ogre", 31, 1, {St(kWoodenDoor, 1), At(kOgre, 31)}, LOC_DEATH, 164, {St(kOgre, 0)}},
    {"doorway, Ogre on the near side", 31, 1, {St(kWoodenDoor, 1), At(kOgre, 30)}, 33, 0, {St(kOgre, 0)}},
    {"doorway, Ogre gone", 31, 1, {St(kWoodenDoor, 1), At(kOgre, 0)}, 33, 0, {St(kOgre, 0)}},
    {"doorway barricaded", 31, 1, {St(kWoodenDoor, 2), At(kOgre, 31)}, 31, 184, {St(kOgre, 0)}},
    {"doorway, odd door state", 31, 1, {St(kWoodenDoor, 3)}, 31, 0, {St(kOgre, 0)}},
    {"jump back without the boots on", 31, 2, {St(kBoots, 0)}, LOC_DEATH, 148, {St(kOgre, 0)}},
    {"jump back, boots lying elsewhere", 31, 2, {St(kBoots, kBootsOn), At(kBoots, 15), Sit(31, 2)}, 31, 0,
     {St(kOgre, 0)}},
    {"jump back", 31, 2, Plus(kJumper, {Sit(31, 0)}), 30, 149, {St(kOgre, 0)}},
    {"jump back, bridge standing", 31, 2, Plus(kJumper, {Sit(31, 1), Sit(30, 1)}), 30, 149, {St(kOgre, 0)}},
    {"jump back leaves the Ogre", 31, 2, Plus(kJumper, {Sit(31, 2), Sit(30, 1), At(kOgre, 31)}), 30, 160,
     {St(kOgre, 0), Sit(31, 0), Sit(30, 0), At(kOgre, 33)}},
    {"jump back lures the Ogre over a sound bridge", 31, 2,
     Plus(kJumper, {Sit(31, 3), Sit(30, 1), At(kOgre, 31), St(kBridge, 0), St(kPedestal, 1)}), 30, 161,
     {St(kOgre, 0), St(kBridge, 2), Sit(31, 0), Sit(30, 4), At(kOgre, 30)}},
    {"jump back, the Ogre stomps a cracked bridge", 31, 2,
     Plus(kJumper, {Sit(31, 3), Sit(30, 1), At(kOgre, 31), St(kBridge, 2), At(kBridge, 31), St(kPedestal, 1)}),
     30, 162, {St(kOgre, 0), Sit(31, 0), Sit(30, 0), At(kOgre, 33), St(kPedestal, 0), At(kBridge, 0)}},
    {"jump back, Ogre behind, bridge occupied", 31, 2,
     Plus(kJumper, {Sit(31, 3), At(kOgre, 31), St(kBridge, 1)}), 31, 0, {St(kOgre, 0)}},
    {"cross back over a sound bridge", 31, 3, {Sit(31, 1), St(kBridge, 0)}, 32, 142,
     {St(kOgre, 0), St(kBridge, 1)}},
    {"cross back over a cracked bridge", 31, 3, {Sit(31, 1), St(kBridge, 2)}, LOC_DEATH, 141, {St(kOgre, 0)}},
    {"cross back, occupied bridge", 31, 3, {Sit(31, 1), St(kBridge, 1)}, 31, 0, {St(kOgre, 0)}},
    {"cross back with the Ogre behind", 31, 3, {Sit(31, 3), St(kBridge, 0)}, LOC_DEATH, 140, {St(kOgre, 0)}},

    // On the Crystal Bridge.
    {"on to the far side", 32, 1, {St(kBridge, 1), Sit(30, 0), Sit(31, 0)}, 31, 147,
     {St(kOgre, 0), St(kBridge, 2), Sit(30, 1), Sit(31, 1)}},
    {"back to the near side", 32, 2, {St(kBridge, 1), Sit(30, 6), Sit(31, 3)}, 30, 146,
     {St(kOgre, 0), St(kBridge, 2), Sit(30, 1), Sit(31, 1)}},

    // Ogre's Den and Dungeon Cell.
    {"den back to the cavern", 33, 1, {Sit(33, 1)}, 31, 0, {}},
    {"down the hole", 33, 2, {Sit(33, 2)}, 34, 0, {}},
    {"hole in the ceiling", 34, 1, {}, 34, 185, {}},
    {"cell door locked", 34, 2, {St(kRustyDoor, 0)}, 34, 125, {}},
    {"cell door open", 34, 2, {St(kRustyDoor, 1)}, 20, 0, {}},
    {"cell door, odd state", 34, 2, {St(kRustyDoor, 2)}, 34, 0, {}},

    // The river and the lake.
    {"landing back to the dungeon", 35, 1, {Sit(35, 1)}, 20, 0, {}},
    {"row against the current", 36, 1, {At(kBoat, 36)}, 36, 192, {}},
    {"go with the flow", 36, 2, {At(kBoat, 36)}, 37, 0, {At(kBoat, 37)}},
    {"row back into the river", 37, 1, {At(kBoat, 37)}, 36, 193, {At(kBoat, 36)}},
    {"row to the landing", 37, 2, {At(kBoat, 37), Sit(38, 0)}, 38, 194, {At(kBoat, 38), Sit(38, 1)}},
    {"into the cottage", 38, 1, {Sit(38, 1)}, 39, 0, {}},
    {"out of the cottage", 39, 1, {Sit(39, 2)}, 38, 0, {}},
    {"tower closed", 40, 1, {Sit(40, 0)}, 40, 198, {}},
    {"tower open", 40, 1, {Sit(40, 1)}, 76, 0, {}},
    {"tower, odd situation", 40, 1, {Sit(40, 2)}, 40, 0, {}},

    // Rows that no list shows.
    {"no fifth row at the passages", 19, 5, {St(kAmulet, 1)}, 19, 0, {}},
    {"no third row in the tunnel", 23, 3, kTunnelFacingOn, 23, 0, {}},
    {"no second row at the waterfall", 40, 2, {Sit(40, 1)}, 40, 0, {}},
};

std::string CaseName(const testing::TestParamInfo<ActCase>& info) {
  std::string name = std::to_string(info.param.loc * 100 + info.param.row) + "_";
  for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Dungeon, DungeonActionTest, testing::ValuesIn(kCases), CaseName);

using DungeonWalkTest = qvtest::RulesTest;

void Act(int16_t row) {
  MessageNum = 0;
  SelectedAction = row;
  DoLocationAction();
}

// Every segment's "Turn yourself around." turns the whole tunnel.
TEST_F(DungeonWalkTest, TurningAroundInAnySegmentTurnsTheWholeTunnel) {
  for (int16_t segment = 22; segment <= 28; ++segment) {
    SCOPED_TRACE(segment);
    for (int16_t n = 22; n <= 28; ++n) LocState[n] = 0;
    CurLoc = segment;
    Act(2);
    EXPECT_EQ(CurLoc, segment);
    EXPECT_EQ(MessageNum, 116);
    for (int16_t n = 22; n <= 28; ++n) EXPECT_EQ(LocState[n], 1) << n;
    Act(2);
    for (int16_t n = 22; n <= 28; ++n) EXPECT_EQ(LocState[n], 0) << n;
  }
}

// Crawling on without turning at 25 brings the player back where he came from.
TEST_F(DungeonWalkTest, TheMiddleOfTheTunnelSendsThePlayerBack) {
  CurLoc = 19;
  Act(3);
  const int16_t crawlOn[] = {23, 24, 25, 24, 23, 22, 19};
  for (int16_t expected : crawlOn) {
    Act(1);
    EXPECT_EQ(CurLoc, expected);
  }

  CurLoc = 19;
  Act(3);
  for (int i = 0; i < 3; ++i) Act(1);
  ASSERT_EQ(CurLoc, 25);
  Act(2);  // turning at the middle is the way through
  const int16_t throughToTheEnd[] = {26, 27, 28, 29};
  for (int16_t expected : throughToTheEnd) {
    Act(1);
    EXPECT_EQ(CurLoc, expected);
  }
  Act(1);
  EXPECT_EQ(CurLoc, 28);
  const int16_t crawlBack[] = {27, 26, 25, 26};  // the middle turns the player on the way back too
  for (int16_t expected : crawlBack) {
    Act(1);
    EXPECT_EQ(CurLoc, expected);
  }
}

}  // namespace
