/*
 * Tests ExamineObject and ExamineItem, the handlers for looking at a thing on site and at a
 * carried one. A test writes the global tables, selects a thing, calls the handler and reads the
 * outcome from MessageNum or, for composed texts, from CustomMessage, along with any changes to
 * locations and states. Most rules sit in two RuleCase tables, each run by a parameterized test
 * that applies common presets, then the case's own set-up, the handler and the case's check.
 * Counted descriptions and the Bag of Holding have separate tests because their wording is built
 * at run time.
 */
#include <cctype>
#include <functional>
#include <initializer_list>
#include <string>

#include "rules/handlers.h"
#include "tests/unit/fixture.h"

using namespace qv;

namespace {

using ExamineTest = qvtest::RulesTest;

// The length test must come first: with a shorter s the unsigned subtraction would wrap round and
// compare would throw. An empty tail matches any string.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// One look at one thing. setUp runs after the presets of the test and may override them; check
// runs after the handler and looks at side effects. A message of 0 means the handler found no
// outcome for that state.
struct RuleCase {
  const char* name;
  int16_t object;
  std::function<void()> setUp;
  int16_t message;
  std::function<void()> check;
};

// GoogleTest finds this by argument-dependent lookup and prints the name; without it a failing
// case would show as a dump of raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// GoogleTest accepts only letters, digits and underscores in a parameter name, so "massive door
// shut" becomes massive_door_shut. Two case names that differ only in punctuation would therefore
// collide.
std::string CaseName(const testing::TestParamInfo<RuleCase>& param) {
  std::string name;
  for (const char* c = param.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

// Serves as an empty setUp as well as an empty check, since both fields take a function without
// arguments.
const auto kNothing = [] {};

// ---- the frame of both handlers ----

TEST_F(ExamineTest, NothingSelectedHasNoOutcome) {
  ExamineObject();
  EXPECT_EQ(MessageNum, 0);
  ExamineItem();
  EXPECT_EQ(MessageNum, 0);
}

// A takeable object is refused before its rule can reveal anything or kill.
TEST_F(ExamineTest, TakeableObjectOnSiteMustBeTakenFirst) {
  // These things have something to lose by a wrong order: a look at the ogre without the ring worn
  // is fatal, the altar reveals the coins and the bedside table the wand. The checks on CurLoc and
  // on both locations show that none of it happened.
  for (int16_t obj : std::initializer_list<int16_t>{OBJ_OGRE, OBJ_ALTAR, OBJ_BEDSIDE_TABLE, OBJ_MAGIC_PRISM}) {
    SCOPED_TRACE(obj);
    ClearCommandState();
    CurLoc = LOC_OGRES_DEN;
    // Portability 1 together with a location equal to CurLoc is what brings the refusal, message
    // 22.
    Objects[obj].Portability = 1;
    Objects[obj].Location = LOC_OGRES_DEN;
    SelectedObject = obj;
    ExamineObject();
    EXPECT_EQ(MessageNum, 22);
    EXPECT_EQ(CurLoc, LOC_OGRES_DEN);
  }
  EXPECT_EQ(Objects[OBJ_COPPER_COINS].Location, 0);
  EXPECT_EQ(Objects[OBJ_WAND_OF_DEATH].Location, 0);
}

TEST_F(ExamineTest, CarriedItemIsNeverRefusedForItsPortability) {
  for (int16_t portability : std::initializer_list<int16_t>{0, 1, 2}) {
    ClearCommandState();
    // State 1 is the prism's answer 41; state 0 would give 40, as the item table shows.
    // Portability 1 would mean a refusal for an object on site, yet here it changes nothing.
    Put(OBJ_MAGIC_PRISM, "Magic Prism", portability, LOCATION_CARRIED, 1);
    SelectedItem = OBJ_MAGIC_PRISM;
    ExamineItem();
    EXPECT_EQ(MessageNum, 41) << portability;
  }
}

TEST_F(ExamineTest, ThingsWithoutARule) {
  Put(OBJ_CHEESE_AND_CRACKERS, "Cheese and Crackers", 0, CurLoc);  // no rule on site, only as an item
  SelectedObject = OBJ_CHEESE_AND_CRACKERS;
  ExamineObject();
  EXPECT_EQ(MessageNum, 0);

  // The handlers differ when they have no rule: an object leaves MessageNum at 0, an item gets the
  // general answer 19. An item that has a rule but is in a state the rule does not cover still
  // ends with 0, such as the prism in state 2.
  for (int16_t item : std::initializer_list<int16_t>{OBJ_GUARDS, OBJ_OGRE, OBJ_GIANTS, 53, 149}) {
    ClearCommandState();
    SelectedItem = item;
    ExamineItem();
    EXPECT_EQ(MessageNum, 19) << item;
  }
}

// ---- goods in the shop ----

TEST_F(ExamineTest, ShopGoodsAreDescribedOnlyInTheShop) {
  struct Good {
    int16_t object, message;
  };
  const Good goods[] = {{OBJ_AMULET_OF_CHARM, 77},    {OBJ_AMULET_OF_LIGHT, 78},   {OBJ_AMULET_OF_PROTECTION, 79},
                        {OBJ_CRYSTAL_SCEPTER, 80},    {OBJ_LIZARD_BOOTS, 81},      {OBJ_WAND_OF_HEALING, 82},
                        {OBJ_WAND_OF_LEVITATING, 83}, {OBJ_WAND_OF_DETECTING, 84}, {OBJ_WAND_OF_STASIS, 85},
                        {OBJ_WAND_OF_MOTION, 86},     {OBJ_WAND_OF_EMOTION, 87},   {OBJ_WAND_OF_DISPELLING, 88},
                        {OBJ_WAND_OF_COLORING, 89},   {OBJ_WAND_OF_PORTING, 90},   {OBJ_WAND_OF_DEATH, 92},
                        {OBJ_WAND_OF_CLEANSING, 225}, {OBJ_AMULET_OF_FIRE, 453},   {OBJ_AMULET_OF_POISON, 454},
                        {OBJ_AMULET_OF_FROST, 455}};
  for (Good g : goods) {
    SCOPED_TRACE(g.object);
    // With portability 1 the goods would be answered with 22, take it first, before their
    // description is reached.
    Objects[g.object].Portability = 0;
    Objects[g.object].Location = LOC_MAGIC_SHOP;
    ClearCommandState();
    SelectedObject = g.object;
    ExamineObject();
    EXPECT_EQ(MessageNum, g.message);

    Objects[g.object].Location = LOC_LIVING_QUARTERS;
    ClearCommandState();
    ExamineObject();
    EXPECT_EQ(MessageNum, 0);
  }
}

TEST_F(ExamineTest, WandOfPortingLosesTheMissingGemNoteOnceCarried) {
  // The same wand on display in the shop gives 90; being carried is what changes the answer to 91.
  Objects[OBJ_WAND_OF_PORTING].Location = LOCATION_CARRIED;
  SelectedItem = OBJ_WAND_OF_PORTING;
  ExamineItem();
  EXPECT_EQ(MessageNum, 91);
}

// ---- objects on site whose description depends on the world ----

class ExamineObjectRule : public ExamineTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(ExamineObjectRule, DescribesAndChanges) {
  const RuleCase& c = GetParam();
  // The player stands at the waterfall whatever the object, which lets Alive and Dead tell from
  // CurLoc what happened. This and the next line must precede setUp, which may change them.
  CurLoc = LOC_WATERFALL;
  // Portability 0 keeps the take-it-first refusal from hiding the rule under test.
  Objects[c.object].Portability = 0;
  c.setUp();
  SelectedObject = c.object;
  ExamineObject();
  EXPECT_EQ(MessageNum, c.message);
  // Rules in this table answer with fixed numbers, so no composed text may be left behind.
  EXPECT_EQ(CustomMessage, "");
  c.check();
}

void State(int16_t obj, int32_t s) { Objects[obj].State = s; }
// A deadly look moves the player to LOC_DEATH, so an unchanged CurLoc means survival.
void Alive() { EXPECT_EQ(CurLoc, LOC_WATERFALL); }
void Dead() { EXPECT_EQ(CurLoc, LOC_DEATH); }
// Replaces the whole record, not just the state; the fields not given here fall back to their
// defaults. Carrying the ring is not enough for the rules that ask for it, the state must be
// RING_WORN.
void WearRing() { Objects[OBJ_MAGIC_RING] = {"Magic Ring", 1, RING_WORN, LOCATION_CARRIED}; }

// Revealed things land in a place fixed by the rule, not where the player stands: the altar's
// coins appear at LOC_CAVE_ENTRANCE although CurLoc is the waterfall. The cases in unnamed states
// expect 0 where a rule names its states one by one, and show which rules have a catch-all
// instead, such as the bowl.
const RuleCase kObjectCases[] = {
    {"massive door shut", OBJ_MASSIVE_DOOR, [] { State(OBJ_MASSIVE_DOOR, DOOR_LOCKED); }, 6, kNothing},
    {"massive door open", OBJ_MASSIVE_DOOR, [] { State(OBJ_MASSIVE_DOOR, DOOR_OPEN); }, 20, kNothing},
    {"massive door in an unnamed state", OBJ_MASSIVE_DOOR, [] { State(OBJ_MASSIVE_DOOR, 2); }, 0, kNothing},
    {"depression empty", OBJ_CENTRAL_DEPRESSION, [] { State(OBJ_CENTRAL_DEPRESSION, DEPRESSION_USED); }, 153, kNothing},
    {"depression holding the gem", OBJ_CENTRAL_DEPRESSION, [] { State(OBJ_CENTRAL_DEPRESSION, DEPRESSION_HOLDS_GEM); },
     154, kNothing},
    {"depression in an unnamed state", OBJ_CENTRAL_DEPRESSION, [] { State(OBJ_CENTRAL_DEPRESSION, 3); }, 0, kNothing},
    {"ogre seen wearing the ring", OBJ_OGRE, WearRing, 539, Alive},
    {"ogre seen with the ring only carried", OBJ_OGRE,
     [] {
       // Known but not worn: the ring is with the player and the look is still fatal.
       Objects[OBJ_MAGIC_RING] = {"Magic Ring", 1, RING_KNOWN, LOCATION_CARRIED};
     },
     138, Dead},
    {"ogre seen without the ring", OBJ_OGRE, kNothing, 138, Dead},
    {"black tower whole", OBJ_BLACK_TOWER, [] { LocState[LOC_WATERFALL] = 0; }, 199, kNothing},
    {"black tower holed", OBJ_BLACK_TOWER, [] { LocState[LOC_WATERFALL] = 1; }, 200, kNothing},
    {"black tower in an unnamed situation", OBJ_BLACK_TOWER, [] { LocState[LOC_WATERFALL] = 2; }, 0, kNothing},
    {"crystal bridge badly cracked", OBJ_CRYSTAL_BRIDGE, [] { State(OBJ_CRYSTAL_BRIDGE, BRIDGE_CRACKED); }, 159,
     kNothing},
    {"wooden door barricaded", OBJ_WOODEN_DOOR, [] { State(OBJ_WOODEN_DOOR, DOOR_BARRICADED); }, 184, kNothing},
    {"rope ladder down", OBJ_ROPE_LADDER, [] { State(OBJ_ROPE_LADDER, 1); }, 325, kNothing},
    {"wooden cage broken", OBJ_WOODEN_CAGE, [] { State(OBJ_WOODEN_CAGE, CAGE_BROKEN); }, 334, kNothing},
    {"raptor caged", OBJ_RAPTOR, [] { State(OBJ_RAPTOR, RAPTOR_CAGED); }, 311,
     [] { EXPECT_EQ(Objects[OBJ_ARROW].Location, 0); }},
    {"raptor shot down shows the arrow again", OBJ_RAPTOR,
     [] {
       State(OBJ_RAPTOR, RAPTOR_SHOT);
       // The arrow starts in the bag to show that the rule moves it to the cliff base without
       // asking where it was.
       Objects[OBJ_ARROW].Location = LOCATION_IN_BAG;
     },
     312, [] { EXPECT_EQ(Objects[OBJ_ARROW].Location, LOC_CLIFF_BASE); }},
    {"raptor bleeding", OBJ_RAPTOR, [] { State(OBJ_RAPTOR, RAPTOR_BLEEDING); }, 313,
     [] { EXPECT_EQ(Objects[OBJ_ARROW].Location, 0); }},
    {"raptor in an unnamed state", OBJ_RAPTOR,
     [] {
       State(OBJ_RAPTOR, RAPTOR_HEALED);
       // A real location is needed here, so that the check can tell an untouched raptor from one
       // that was carried off.
       Objects[OBJ_RAPTOR].Location = LOC_CLIFF_BASE;
     },
     0, [] { EXPECT_EQ(Objects[OBJ_RAPTOR].Location, LOC_CLIFF_BASE); }},
    {"raptor dead is carried off", OBJ_RAPTOR,
     [] {
       State(OBJ_RAPTOR, RAPTOR_DEAD);
       Objects[OBJ_RAPTOR].Location = LOC_CLIFF_BASE;
       // Starts at 2 so that the reset to 0 is visible; a start at 0 would pass even if the rule
       // did nothing.
       LocState[LOC_CLIFF_BASE] = 2;
     },
     318,
     [] {
       EXPECT_EQ(Objects[OBJ_RAPTOR].Location, 0);
       EXPECT_EQ(LocState[LOC_CLIFF_BASE], 0);
     }},
    {"giants before the feast", OBJ_GIANTS, kNothing, 299,
     [] {
       // Two independent facts pick the giants' answer: LocState of the hilltops (1 for the feast)
       // and the state of OBJ_BUCKTOOTH (1 for knocked out). The four combinations give 299, 383,
       // 304 and 384. The first also decides whether the bones appear, the second whether
       // OBJ_BUCKTOOTH does.
       EXPECT_EQ(Objects[OBJ_BUCKTOOTH].Location, LOC_HILLTOPS);
       EXPECT_EQ(Objects[OBJ_DRAGON_BONES].Location, 0);
     }},
    {"giants feasting", OBJ_GIANTS, [] { LocState[LOC_HILLTOPS] = 1; }, 383,
     [] {
       EXPECT_EQ(Objects[OBJ_BUCKTOOTH].Location, LOC_HILLTOPS);
       EXPECT_EQ(Objects[OBJ_DRAGON_BONES].Location, LOC_HILLTOPS);
     }},
    {"giants with one knocked out", OBJ_GIANTS, [] { State(OBJ_BUCKTOOTH, 1); }, 304,
     [] {
       // After the knock-out the look no longer places OBJ_BUCKTOOTH, so it stays at 0, where it
       // began.
       EXPECT_EQ(Objects[OBJ_BUCKTOOTH].Location, 0);
       EXPECT_EQ(Objects[OBJ_DRAGON_BONES].Location, 0);
     }},
    {"giants feasting with one knocked out", OBJ_GIANTS,
     [] {
       LocState[LOC_HILLTOPS] = 1;
       State(OBJ_BUCKTOOTH, 1);
     },
     384,
     [] {
       // Each reveal follows its own condition: the feast still brings the bones, while the
       // knock-out holds back OBJ_BUCKTOOTH.
       EXPECT_EQ(Objects[OBJ_BUCKTOOTH].Location, 0);
       EXPECT_EQ(Objects[OBJ_DRAGON_BONES].Location, LOC_HILLTOPS);
     }},
    {"giants in an unnamed situation", OBJ_GIANTS, [] { LocState[LOC_HILLTOPS] = 2; }, 0,
     [] { EXPECT_EQ(Objects[OBJ_BUCKTOOTH].Location, 0); }},
    {"skylight after the escape", OBJ_NATURAL_SKYLIGHT, [] { LocState[LOC_GOBLIN_CAVE] = 1; }, 371, Alive},
    {"skylight after the escape even without the ring", OBJ_NATURAL_SKYLIGHT,
     [] {
       // The situation in the goblin cave is tested before the ring, so a coated ring does no harm
       // once it is 1. A situation of 2 does not count as the escape: that look goes on to the
       // ring and is fatal without it.
       LocState[LOC_GOBLIN_CAVE] = 1;
       State(OBJ_MAGIC_RING, RING_COATED);
     },
     371, Alive},
    {"skylight wearing the ring", OBJ_NATURAL_SKYLIGHT, WearRing, 298, Alive},
    {"skylight without the ring", OBJ_NATURAL_SKYLIGHT, kNothing, 297, Dead},
    {"skylight with the goblins in an unnamed situation", OBJ_NATURAL_SKYLIGHT, [] { LocState[LOC_GOBLIN_CAVE] = 2; },
     297, Dead},
    {"altar with coins", OBJ_ALTAR, kNothing, 283,
     [] { EXPECT_EQ(Objects[OBJ_COPPER_COINS].Location, LOC_CAVE_ENTRANCE); }},
    {"altar bare", OBJ_ALTAR, [] { State(OBJ_ALTAR, 1); }, 284,
     [] { EXPECT_EQ(Objects[OBJ_COPPER_COINS].Location, 0); }},
    {"dragon asleep", OBJ_DRAGON, kNothing, 377, [] { EXPECT_EQ(Objects[OBJ_DRAGON].Location, LOC_DRAGON_CAVE); }},
    {"dragon dead is hauled off", OBJ_DRAGON,
     [] {
       State(OBJ_DRAGON, 1);
       // Set to 1 beforehand so that the check can see the look put it back to 0.
       LocState[LOC_DESERT_VALLEY] = 1;
     },
     378,
     [] {
       EXPECT_EQ(Objects[OBJ_DRAGON].Location, 0);
       EXPECT_EQ(LocState[LOC_DESERT_VALLEY], 0);
       // This links two rules: hauling off the dragon sets the hilltops to 1, the value that makes
       // the giants' rule answer with the feast and place the bones.
       EXPECT_EQ(LocState[LOC_HILLTOPS], 1);
     }},
    {"treasure with the dragon there", OBJ_TREASURE_PILE, [] { State(OBJ_TREASURE_PILE, 0); }, 452,
     [] {
       // A look while the dragon is there must not use up the search. Were the state set to 1
       // here, the later search would give 391 and the lute and the bird cage would never appear.
       EXPECT_EQ(Objects[OBJ_TREASURE_PILE].State, 0);
       EXPECT_EQ(Objects[OBJ_LUTE].Location, 0);
     }},
    {"treasure searched first", OBJ_TREASURE_PILE, [] { LocState[LOC_DRAGON_CAVE] = 1; }, 392,
     [] {
       // State 1 marks the pile as searched, which limits the reveal to one time.
       EXPECT_EQ(Objects[OBJ_TREASURE_PILE].State, 1);
       EXPECT_EQ(Objects[OBJ_LUTE].Location, LOC_DRAGON_CAVE);
       EXPECT_EQ(Objects[OBJ_BIRD_CAGE].Location, LOC_DRAGON_CAVE);
     }},
    {"treasure searched again", OBJ_TREASURE_PILE,
     [] {
       LocState[LOC_DRAGON_CAVE] = 1;
       State(OBJ_TREASURE_PILE, 1);
     },
     391,
     [] {
       // Both things start at 0, so a second reveal would show up here as LOC_DRAGON_CAVE.
       EXPECT_EQ(Objects[OBJ_LUTE].Location, 0);
       EXPECT_EQ(Objects[OBJ_BIRD_CAGE].Location, 0);
     }},
    {"bowl empty", OBJ_BOWL_OF_MUSHROOMS, [] { State(OBJ_BOWL_OF_MUSHROOMS, BOWL_EMPTY); }, 511, kNothing},
    {"bowl in any other state", OBJ_BOWL_OF_MUSHROOMS, [] { State(OBJ_BOWL_OF_MUSHROOMS, 3); }, 355, kNothing},
    {"corpse first look drops the ring", OBJ_STRANGE_CORPSE, kNothing, 395,
     [] {
       // The state is the memory of the first look: at 0 the ring drops and the answer is 395, at
       // 1 the answer is 396 and the ring stays where it is.
       EXPECT_EQ(Objects[OBJ_STRANGE_CORPSE].State, 1);
       EXPECT_EQ(Objects[OBJ_STRANGE_RING].Location, LOC_STRANGE_ROOM);
     }},
    {"corpse later", OBJ_STRANGE_CORPSE, [] { State(OBJ_STRANGE_CORPSE, 1); }, 396,
     [] { EXPECT_EQ(Objects[OBJ_STRANGE_RING].Location, 0); }},
    {"red chest shielded", OBJ_RED_CHEST, kNothing, 474, kNothing},
    {"green chest opened", OBJ_GREEN_CHEST, [] { State(OBJ_GREEN_CHEST, 3); }, 473, kNothing},
    {"black chest in a negative state", OBJ_BLACK_CHEST, [] { State(OBJ_BLACK_CHEST, -1); }, 0, kNothing},
    {"blue chest always plain", OBJ_BLUE_CHEST, [] { State(OBJ_BLUE_CHEST, CHEST_SHIELDED); }, 473, kNothing},
    {"pedestal with the statuette", OBJ_PURPLE_PEDESTAL, kNothing, 541,
     [] {
       EXPECT_EQ(Objects[OBJ_STATUETTE].Location, LOC_PURPLE_ROOM);
       // The look also sets the situation of the room: 1 while the statuette is there, 2 once the
       // pedestal is bare.
       EXPECT_EQ(LocState[LOC_PURPLE_ROOM], 1);
     }},
    {"pedestal bare", OBJ_PURPLE_PEDESTAL,
     [] {
       State(OBJ_PURPLE_PEDESTAL, 1);
       // Carried beforehand, so that the check would catch a look that pulled the statuette back
       // into the room.
       Objects[OBJ_STATUETTE].Location = LOCATION_CARRIED;
     },
     542,
     [] {
       EXPECT_EQ(Objects[OBJ_STATUETTE].Location, LOCATION_CARRIED);
       EXPECT_EQ(LocState[LOC_PURPLE_ROOM], 2);
     }},
    {"dragon bones first look", OBJ_DRAGON_BONES, kNothing, 385,
     [] {
       // The first look marks the bones as searched, so the small bone is not put back on the
       // hilltops after the player has taken it.
       EXPECT_EQ(Objects[OBJ_DRAGON_BONES].State, 1);
       EXPECT_EQ(Objects[OBJ_SMALL_BONE].Location, LOC_HILLTOPS);
     }},
    {"dragon bones later", OBJ_DRAGON_BONES,
     [] {
       State(OBJ_DRAGON_BONES, 1);
       Objects[OBJ_SMALL_BONE].Location = LOCATION_CARRIED;
     },
     449, [] { EXPECT_EQ(Objects[OBJ_SMALL_BONE].Location, LOCATION_CARRIED); }},
    {"tool rack hands over a pickaxe", OBJ_TOOL_RACK, kNothing, 439,
     [] { EXPECT_EQ(Objects[OBJ_PICKAXE].Location, LOCATION_CARRIED); }},
    {"tool rack takes back a pickaxe dropped elsewhere", OBJ_TOOL_RACK,
     [] { Objects[OBJ_PICKAXE].Location = LOC_CAMPSITE; }, 439,
     [] { EXPECT_EQ(Objects[OBJ_PICKAXE].Location, LOCATION_CARRIED); }},
    {"tool rack after the pickaxe wore out", OBJ_TOOL_RACK, [] { State(OBJ_PICKAXE, 1); }, 440,
     [] { EXPECT_EQ(Objects[OBJ_PICKAXE].Location, 0); }},
    {"tool rack while a worn-out pickaxe is carried", OBJ_TOOL_RACK,
     [] {
       // Worn out is tested before carried: with both true the answer is 440, not the 441 of a
       // sound pickaxe in hand. A sound one lying anywhere else is handed over with 439.
       State(OBJ_PICKAXE, 1);
       Objects[OBJ_PICKAXE].Location = LOCATION_CARRIED;
     },
     440, kNothing},
    {"tool rack while the pickaxe is carried", OBJ_TOOL_RACK, [] { Objects[OBJ_PICKAXE].Location = LOCATION_CARRIED; },
     441, kNothing},
    {"tool rack with the pickaxe in an unnamed state elsewhere", OBJ_TOOL_RACK, [] { State(OBJ_PICKAXE, 2); }, 0,
     [] { EXPECT_EQ(Objects[OBJ_PICKAXE].Location, 0); }},
    {"bedside table first look finds the wand wherever it was", OBJ_BEDSIDE_TABLE,
     [] { Objects[OBJ_WAND_OF_DEATH].Location = LOC_MAGIC_SHOP; }, 486,
     [] {
       // Setting the state stops a later look from fetching the wand again. The first look does
       // move it even out of the shop, since the rule does not ask where it was.
       EXPECT_EQ(Objects[OBJ_BEDSIDE_TABLE].State, 1);
       EXPECT_EQ(Objects[OBJ_WAND_OF_DEATH].Location, LOC_LIVING_QUARTERS);
     }},
    {"bedside table later", OBJ_BEDSIDE_TABLE,
     [] {
       State(OBJ_BEDSIDE_TABLE, 1);
       Objects[OBJ_WAND_OF_DEATH].Location = LOCATION_CARRIED;
     },
     487, [] { EXPECT_EQ(Objects[OBJ_WAND_OF_DEATH].Location, LOCATION_CARRIED); }},
    {"levers all alike", OBJ_GRAY_LEVER, kNothing, 435, kNothing},
    {"research wizards one by one", OBJ_THIRD_RESEARCH_WIZARD, kNothing, 37, kNothing},
};

INSTANTIATE_TEST_SUITE_P(Examine, ExamineObjectRule, testing::ValuesIn(kObjectCases), CaseName);

// The revealing arms run at every look, not only the first.
TEST_F(ExamineTest, RevealingLooksPutThingsBackEveryTime) {
  CurLoc = LOC_HILLTOPS;
  LocState[LOC_HILLTOPS] = 1;
  SelectedObject = OBJ_GIANTS;
  ExamineObject();
  // Takes both things away as if they had been removed since the first look. The giants' rule
  // keeps no memory of having revealed them, unlike the corpse or the treasure pile, so the second
  // look places them again.
  Objects[OBJ_BUCKTOOTH].Location = 0;
  Objects[OBJ_DRAGON_BONES].Location = 0;
  ClearCommandState();
  SelectedObject = OBJ_GIANTS;
  ExamineObject();
  EXPECT_EQ(MessageNum, 383);
  EXPECT_EQ(Objects[OBJ_BUCKTOOTH].Location, LOC_HILLTOPS);
  EXPECT_EQ(Objects[OBJ_DRAGON_BONES].Location, LOC_HILLTOPS);
}

// ---- carried items ----

class ExamineItemRule : public ExamineTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(ExamineItemRule, Describes) {
  const RuleCase& c = GetParam();
  // No portability preset is needed here, because a carried item is not refused for it.
  Objects[c.object].Location = LOCATION_CARRIED;
  c.setUp();
  SelectedItem = c.object;
  ExamineItem();
  EXPECT_EQ(MessageNum, c.message);
  c.check();
}

// Items with a counted text have just their fixed answers here: one key gives 10, no keys 0, and
// an empty pouch 13. The pouch is judged by Value and the weights by Color, not by State, so a
// case must set the field that its rule reads.
const RuleCase kItemCases[] = {
    {"one key", OBJ_DUNGEON_KEYS, [] { State(OBJ_DUNGEON_KEYS, 1); }, 10, kNothing},
    {"no keys at all", OBJ_DUNGEON_KEYS, [] { State(OBJ_DUNGEON_KEYS, 0); }, 0, kNothing},
    {"no gold", OBJ_POUCH_OF_GOLD, [] { Objects[OBJ_POUCH_OF_GOLD].Value = 0; }, 13, kNothing},
    {"gold below zero", OBJ_POUCH_OF_GOLD, [] { Objects[OBJ_POUCH_OF_GOLD].Value = -3; }, 0, kNothing},
    {"prism dark", OBJ_MAGIC_PRISM, [] { State(OBJ_MAGIC_PRISM, 0); }, 40, kNothing},
    {"prism in an unnamed state", OBJ_MAGIC_PRISM, [] { State(OBJ_MAGIC_PRISM, 2); }, 0, kNothing},
    {"amulet of light", OBJ_AMULET_OF_LIGHT, [] { State(OBJ_AMULET_OF_LIGHT, SWITCHED_ON); }, 78, kNothing},
    {"wizard hand wriggling", OBJ_WIZARD_HAND, [] { State(OBJ_WIZARD_HAND, HAND_EMPTY); }, 99, kNothing},
    {"wizard hand closed again", OBJ_WIZARD_HAND, [] { State(OBJ_WIZARD_HAND, HAND_BRASS_KEY); }, 100, kNothing},
    {"recipe", OBJ_RECIPE, kNothing, 211, kNothing},
    {"wand of dispelling", OBJ_WAND_OF_DISPELLING, kNothing, 88, kNothing},
    {"wand of death", OBJ_WAND_OF_DEATH, kNothing, 92, kNothing},
    {"wand of cleansing", OBJ_WAND_OF_CLEANSING, kNothing, 225, kNothing},
    {"shimmering object turned repugnant", OBJ_SHIMMERING_OBJECT, [] { State(OBJ_SHIMMERING_OBJECT, 1); }, 549,
     kNothing},
    {"ring still coated", OBJ_MAGIC_RING, [] { State(OBJ_MAGIC_RING, RING_COATED); }, 420, kNothing},
    {"ring cleaned and worn", OBJ_MAGIC_RING, [] { State(OBJ_MAGIC_RING, RING_WORN); }, 421, kNothing},
    {"mushrooms of any kind", OBJ_PURPLE_MUSHROOMS, kNothing, 251, kNothing},
    {"weights in their own order", OBJ_SET_OF_WEIGHTS, [] { Objects[OBJ_SET_OF_WEIGHTS].Color = WEIGHTS_NORMAL; }, 413,
     kNothing},
    {"weights recoloured", OBJ_SET_OF_WEIGHTS, [] { Objects[OBJ_SET_OF_WEIGHTS].Color = WEIGHTS_RECOLORED; }, 414,
     kNothing},
    {"weights of no colour", OBJ_SET_OF_WEIGHTS, [] { Objects[OBJ_SET_OF_WEIGHTS].Color = 0; }, 0, kNothing},
    {"map of mine is studied at every look", OBJ_MAP_OF_MINE, [] { State(OBJ_MAP_OF_MINE, 5); }, 553,
     [] { EXPECT_EQ(Objects[OBJ_MAP_OF_MINE].State, 1); }},
    {"blanket gives up the map", OBJ_BLANKET, kNothing, 429,
     [] {
       // The blanket is used up and the map takes its place among the carried things. The map
       // arrives in state 0, unstudied, and a look at the map itself then sets 1.
       EXPECT_EQ(Objects[OBJ_BLANKET].Location, 0);
       EXPECT_EQ(Objects[OBJ_MAP_OF_MINE].Location, LOCATION_CARRIED);
       EXPECT_EQ(Objects[OBJ_MAP_OF_MINE].State, 0);
     }},
    {"small bone broken", OBJ_SMALL_BONE, [] { State(OBJ_SMALL_BONE, 1); }, 381, kNothing},
    {"bird cage with a plover", OBJ_BIRD_CAGE, [] { State(OBJ_BIRD_CAGE, BIRD_CAGE_PLOVER); }, 526, kNothing},
    {"bird cage in an unnamed state", OBJ_BIRD_CAGE, [] { State(OBJ_BIRD_CAGE, 3); }, 0, kNothing},
    {"no copper coins", OBJ_COPPER_COINS, [] { State(OBJ_COPPER_COINS, 0); }, 0, kNothing},
    {"lump of ore", OBJ_LUMP_OF_ORE, kNothing, 400, kNothing},
};

INSTANTIATE_TEST_SUITE_P(Examine, ExamineItemRule, testing::ValuesIn(kItemCases), CaseName);

// ---- composed texts ----

std::string InspectText(int16_t item) {
  // Both outputs are cleared by hand, so a second call in the same test cannot pass on the text
  // left by the first.
  MessageNum = 0;
  CustomMessage.clear();
  SelectedItem = item;
  ExamineItem();
  EXPECT_EQ(MessageNum, MSG_CUSTOM);
  return CustomMessage;
}

TEST_F(ExamineTest, KeysAreCountedInTheirDescription) {
  Put(OBJ_DUNGEON_KEYS, "Dungeon Keys", 1, LOCATION_CARRIED, 4);
  const std::string four = InspectText(OBJ_DUNGEON_KEYS);
  EXPECT_TRUE(EndsWith(four, ". You are currently carrying 4 of them.")) << four;
  // Cuts the 10 characters of "4 of them." and keeps everything before the number. The next call
  // with 2 keys must return the same lead, so just the number may vary, without the test fixing
  // the full wording.
  const std::string lead = four.substr(0, four.size() - std::string("4 of them.").size());
  EXPECT_EQ(lead.find("\r\n"), std::string::npos);
  EXPECT_NE(lead.find("key"), std::string::npos);

  Objects[OBJ_DUNGEON_KEYS].State = 2;
  EXPECT_EQ(InspectText(OBJ_DUNGEON_KEYS), lead + "2 of them.");
}

TEST_F(ExamineTest, GoldIsCountedFromThePouchValue) {
  Objects[OBJ_POUCH_OF_GOLD].Value = 25;
  // A decoy: the text must say 25, from Value, and not 7.
  Objects[OBJ_POUCH_OF_GOLD].State = 7;
  EXPECT_EQ(InspectText(OBJ_POUCH_OF_GOLD), "You are carrying coins worth a total of 25 gold.");
  // One piece of gold has no wording of its own, unlike a single copper coin or a single key.
  Objects[OBJ_POUCH_OF_GOLD].Value = 1;
  EXPECT_EQ(InspectText(OBJ_POUCH_OF_GOLD), "You are carrying coins worth a total of 1 gold.");
}

TEST_F(ExamineTest, CopperCoinsShareOneDescription) {
  Put(OBJ_COPPER_COINS, "Copper Coins", 1, LOCATION_CARRIED, 12);
  const std::string many = InspectText(OBJ_COPPER_COINS);
  ASSERT_TRUE(EndsWith(many, ". You have 12 of them.")) << many;
  // Removes the count sentence but keeps the space before it, so the other endings can be appended
  // directly.
  const std::string description = many.substr(0, many.size() - std::string("You have 12 of them.").size());
  EXPECT_EQ(description.find("\r\n"), std::string::npos);

  Objects[OBJ_COPPER_COINS].State = 2;
  EXPECT_EQ(InspectText(OBJ_COPPER_COINS), description + "You have 2 of them.");
  // The last coin gets its own sentence instead of a count; at 0 there is no outcome, as the item
  // table shows.
  Objects[OBJ_COPPER_COINS].State = 1;
  EXPECT_EQ(InspectText(OBJ_COPPER_COINS), description + "You have only one left.");
}

// ---- the Bag of Holding ----

class BagTest : public ExamineTest {
 protected:
  // The bag must be carried for every test here, and the base set-up has to run before that is
  // written.
  void SetUp() override {
    ExamineTest::SetUp();
    Objects[OBJ_BAG_OF_HOLDING].Location = LOCATION_CARRIED;
  }
  // Closes every bag text, whether the bag is empty or not, so each expected string ends with it.
  static constexpr const char* kHint =
      "[To put something in the bag touch the intended object with the bag (use combo).]";

  // The bag's two-sentence description, which stands before the first line break.
  static std::string Description(const std::string& text) { return text.substr(0, text.find("\r\n")); }
};

TEST_F(BagTest, EmptyBag) {
  Objects[OBJ_BAG_OF_HOLDING].State = 0;
  const std::string text = InspectText(OBJ_BAG_OF_HOLDING);
  const std::string d = Description(text);
  // The description is taken from the text itself, so this line fixes the layout after it; the two
  // checks below pin down part of its wording.
  EXPECT_EQ(text, d + "\r\n\r\nThe bag is currently empty.\r\n\r\n" + kHint);
  EXPECT_TRUE(EndsWith(d, ". ")) << d;
  EXPECT_NE(d.find("lizard skin"), std::string::npos) << d;
}

TEST_F(BagTest, OneThingKeepsThePluralAndAnEmptyLine) {
  // The number in the sentence comes from State, the listed names from the locations. Both have to
  // be set for a consistent bag, as neither is derived from the other.
  Objects[OBJ_BAG_OF_HOLDING].State = 1;
  Objects[OBJ_FEATHER].Location = LOCATION_IN_BAG;
  const std::string text = InspectText(OBJ_BAG_OF_HOLDING);
  EXPECT_EQ(text, Description(text) +
                      "\r\n\r\nThe bag currently holds the following 1 items: \r\n\r\nFeather of Plover\r\n\r\n" +
                      kHint);
}

// The list follows the Recipe, not the object numbers, and only what lies in
// the bag; the count is the bag's own tally.
TEST_F(BagTest, ListFollowsTheRecipeAndCountFollowsTheTally) {
  for (int16_t n : std::initializer_list<int16_t>{OBJ_LUMP_OF_ORE, OBJ_PUKE, OBJ_BOLD_FAIRY, OBJ_FEATHER,
                                                  OBJ_SLIMY_MOLD, OBJ_BUCKTOOTH, OBJ_SMALL_BONE, OBJ_ARROW})
    Objects[n].Location = LOCATION_IN_BAG;
  Objects[OBJ_SLIMY_MOLD].Location = LOCATION_CARRIED;  // touched but not absorbed
  // Eight things were put in and one was taken out again, which leaves seven names; the tally of 9
  // matches neither number, so the text shows which source the count uses.
  Objects[OBJ_BAG_OF_HOLDING].State = 9;
  const std::string text = InspectText(OBJ_BAG_OF_HOLDING);
  EXPECT_EQ(text, Description(text) +
                      "\r\n\r\nThe bag currently holds the following 9 items: \r\n"
                      "\r\nElven Arrow\r\nDragon Marrow\r\nGiant Tooth\r\nFeather of Plover\r\nSpark of Lover"
                      "\r\nGoblin Puke\r\nDwarven Gold\r\n\r\n" +
                      kHint);
}

TEST_F(BagTest, OtherThingsInTheBagAreNotListed) {
  Objects[OBJ_BAG_OF_HOLDING].State = 1;
  // The shovel is in the bag but not in the Recipe, so the tally says 1 and no name follows. Each
  // name brings its own leading line break; with none, just three breaks stand between the heading
  // and the hint.
  Objects[OBJ_SHOVEL].Location = LOCATION_IN_BAG;
  const std::string text = InspectText(OBJ_BAG_OF_HOLDING);
  EXPECT_EQ(text, Description(text) + "\r\n\r\nThe bag currently holds the following 1 items: \r\n\r\n\r\n" + kHint);
}

}  // namespace
