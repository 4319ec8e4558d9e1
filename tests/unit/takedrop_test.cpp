/*
 * Exercises TakeObject and DropItem through the shared game globals: a test places objects, sets
 * the current location and the selection, calls the handler, then reads the message, the object's
 * new place and its state. Both handlers report through MessageNum, with MSG_CUSTOM meaning that
 * the sentence is in CustomMessage. Taking reads SelectedObject, while dropping reads
 * SelectedItem. Because outcomes stay in the globals, loops clear them before each round. Many
 * cases exist to pin the order of the rules, by setting up two that apply at once and checking
 * which one answers.
 */
#include <cctype>
#include <functional>
#include <initializer_list>

#include "rules/handlers.h"
#include "tests/unit/fixture.h"

using namespace qv;

namespace {

using TakeDropTest = qvtest::RulesTest;

// ---- TAKE ----

TEST_F(TakeDropTest, OrdinaryTakeByPortability) {
  // Portability decides an ordinary take: 1 is carried off, 0 is refused with message 23, and 2 or
  // 3 leave the object lying without any message.
  struct Case {
    int16_t portability, message;
    int16_t endsAt;
  };
  for (Case c : {Case{1, MSG_CUSTOM, LOCATION_CARRIED}, Case{0, 23, LOC_WATERFALL}, Case{2, 0, LOC_WATERFALL},
                 Case{3, 0, LOC_WATERFALL}}) {
    SCOPED_TRACE(c.portability);
    CurLoc = LOC_WATERFALL;
    Put(OBJ_SHOVEL, "Shovel", c.portability, LOC_WATERFALL, 5);
    // The case with portability 2 expects 0 right after one that left 23, so the old outcome has
    // to go first.
    MessageNum = 0;
    CustomMessage.clear();
    SelectedObject = OBJ_SHOVEL;
    TakeObject();
    EXPECT_EQ(MessageNum, c.message);
    EXPECT_EQ(CustomMessage, c.message == MSG_CUSTOM ? "You take the Shovel." : "");
    EXPECT_EQ(Objects[OBJ_SHOVEL].Location, c.endsAt);
    EXPECT_EQ(Objects[OBJ_SHOVEL].State, 5);
  }
}

// The cell answers 447 when an object is chosen, so 0 here shows that the empty choice is settled
// before the rule of the place.
TEST_F(TakeDropTest, TakeWithNothingChosenHasNoOutcome) {
  CurLoc = LOC_GOBLIN_CAVE;  // even the prison cell does not refuse an empty choice
  TakeObject();
  EXPECT_EQ(MessageNum, 0);
}

// One row of the take table. setUp runs before the object is selected, and check runs after the
// common expectations. Those test the object's location only for MSG_CUSTOM, so a row with any
// other message has to test it in check if it matters.
struct TakeCase {
  const char* name;
  std::function<void()> setUp;
  int16_t object;
  int16_t message;  // MSG_CUSTOM: the ordinary take sentence
  std::function<void()> check;
};

// Googletest finds this by argument-dependent lookup and prints the name in failure reports;
// without it the struct would appear as raw bytes.
void PrintTo(const TakeCase& c, std::ostream* os) { *os << c.name; }

class TakeRuleTest : public TakeDropTest, public testing::WithParamInterface<TakeCase> {};

// For a numbered message CustomMessage must stay empty, so a special rule may not also leave the
// ordinary sentence behind.
TEST_P(TakeRuleTest, RulesOfTheirOwnComeFirst) {
  const TakeCase& c = GetParam();
  c.setUp();
  SelectedObject = c.object;
  TakeObject();
  EXPECT_EQ(MessageNum, c.message);
  if (c.message == MSG_CUSTOM) {
    EXPECT_EQ(CustomMessage, "You take the " + Objects[c.object].Name + ".");
    EXPECT_EQ(Objects[c.object].Location, LOCATION_CARRIED);
  } else {
    EXPECT_EQ(CustomMessage, "");
  }
  c.check();
}

void Place(int16_t loc) { CurLoc = loc; }

// Object records are filled in the order name, portability, state, location. Rows mostly come in
// pairs that differ in one condition, such as the place or a state, so that a failing row points
// at the condition that was misread.
const TakeCase kTakeCases[] = {
    {"hive mushrooms with angry insects",
     [] {
       Place(LOC_HIVE);
       Objects[OBJ_HIVE_MUSHROOMS] = {"Mushrooms", 1, 0, LOC_HIVE};
     },
     OBJ_HIVE_MUSHROOMS, 269,
     [] {
       // The insects kill the player, and the mushrooms stay in the hive instead of being carried
       // into death.
       EXPECT_EQ(CurLoc, LOC_DEATH);
       EXPECT_EQ(Objects[OBJ_HIVE_MUSHROOMS].Location, LOC_HIVE);
     }},
    {"hive mushrooms with calmed insects",
     [] {
       Place(LOC_HIVE);
       Objects[OBJ_HIVE_MUSHROOMS] = {"Mushrooms", 1, 0, LOC_HIVE};
       // State 1 means the insects are calmed, which leaves the ordinary take in force.
       Objects[OBJ_INSECTS].State = 1;
     },
     OBJ_HIVE_MUSHROOMS, MSG_CUSTOM, [] { EXPECT_EQ(CurLoc, LOC_HIVE); }},
    {"those mushrooms elsewhere",
     [] {
       Place(LOC_DAMP_ROOM);
       // The insects are not calmed here; being away from the hive is enough.
       Objects[OBJ_HIVE_MUSHROOMS] = {"Mushrooms", 1, 0, LOC_DAMP_ROOM};
     },
     OBJ_HIVE_MUSHROOMS, MSG_CUSTOM, [] {}},
    {"first take of the blanket",
     [] {
       Place(LOC_CAMPSITE);
       Objects[OBJ_BLANKET] = {"Blanket", 1, 0, LOC_CAMPSITE};
     },
     OBJ_BLANKET, 430,
     [] {
       // The first take moves the blanket's state from 0 to 1, which is how later takes are told
       // apart. It also brings the trap door to the campsite and sets the situation there to 2.
       EXPECT_EQ(Objects[OBJ_BLANKET].State, 1);
       EXPECT_EQ(Objects[OBJ_BLANKET].Location, LOCATION_CARRIED);
       EXPECT_EQ(Objects[OBJ_TRAP_DOOR].Location, LOC_CAMPSITE);
       EXPECT_EQ(LocState[LOC_CAMPSITE], 2);
     }},
    {"first take of the blanket beats the prison cell",
     [] {
       // Any other object in the cell would give 447, so 430 proves that the blanket's rule is
       // asked first.
       Place(LOC_GOBLIN_CAVE);
       Objects[OBJ_BLANKET] = {"Blanket", 1, 0, LOC_GOBLIN_CAVE};
     },
     OBJ_BLANKET, 430, [] {}},
    {"later take of the blanket",
     [] {
       Place(LOC_CAMPSITE);
       // Starting at state 1 skips the discovery: the trap door stays at location 0 and the
       // campsite keeps situation 0.
       Objects[OBJ_BLANKET] = {"Blanket", 1, 1, LOC_CAMPSITE};
     },
     OBJ_BLANKET, MSG_CUSTOM,
     [] {
       EXPECT_EQ(LocState[LOC_CAMPSITE], 0);
       EXPECT_EQ(Objects[OBJ_TRAP_DOOR].Location, 0);
     }},
    {"anything in the prison cell",
     [] {
       Place(LOC_GOBLIN_CAVE);
       Objects[OBJ_PUKE] = {"Puke", 1, 0, LOC_GOBLIN_CAVE};
     },
     OBJ_PUKE, 447, [] { EXPECT_EQ(Objects[OBJ_PUKE].Location, LOC_GOBLIN_CAVE); }},
    {"puke once free",
     [] {
       Place(LOC_GOBLIN_CAVE);
       // Situation 1 of the Goblin Cave means the player is out of the cell; at 0 the refusal 447
       // applies.
       LocState[LOC_GOBLIN_CAVE] = 1;
       // Portability 0 would normally give 23, yet the object is carried, so its own rule comes
       // before the portability check.
       Objects[OBJ_PUKE] = {"Puke", 0, 0, LOC_GOBLIN_CAVE};
     },
     OBJ_PUKE, 373, [] { EXPECT_EQ(Objects[OBJ_PUKE].Location, LOCATION_CARRIED); }},
    {"other objects once free",
     [] {
       Place(LOC_GOBLIN_CAVE);
       LocState[LOC_GOBLIN_CAVE] = 1;
       Objects[OBJ_SHOVEL] = {"Shovel", 1, 0, LOC_GOBLIN_CAVE};
     },
     OBJ_SHOVEL, MSG_CUSTOM, [] {}},
    {"shimmering object, even fixed",
     [] {
       Place(LOC_WATERFALL);
       // Two things are shown at once: portability 0 does not stop the take, and state 1 falls
       // back to 0.
       Objects[OBJ_SHIMMERING_OBJECT] = {"Amorphous Shimmering Object", 0, 1, LOC_WATERFALL};
     },
     OBJ_SHIMMERING_OBJECT, 551,
     [] {
       EXPECT_EQ(Objects[OBJ_SHIMMERING_OBJECT].Location, LOCATION_CARRIED);
       EXPECT_EQ(Objects[OBJ_SHIMMERING_OBJECT].State, 0);
     }},
    {"coins at the cave entrance",
     [] {
       Place(LOC_CAVE_ENTRANCE);
       // State 7 is an arbitrary earlier value, there to show that the take overwrites it with
       // COINS_ON_ALTAR.
       Objects[OBJ_COPPER_COINS] = {"Copper Coins", 1, 7, LOC_CAVE_ENTRANCE};
       Objects[OBJ_ALTAR].State = 0;
     },
     OBJ_COPPER_COINS, MSG_CUSTOM,
     [] {
       EXPECT_EQ(Objects[OBJ_ALTAR].State, 1);
       EXPECT_EQ(Objects[OBJ_COPPER_COINS].State, COINS_ON_ALTAR);
     }},
    {"coins elsewhere",
     [] {
       Place(LOC_CLIFF_TOP);
       Objects[OBJ_COPPER_COINS] = {"Copper Coins", 1, 7, LOC_CLIFF_TOP};
     },
     OBJ_COPPER_COINS, MSG_CUSTOM, [] { EXPECT_EQ(Objects[OBJ_ALTAR].State, 0); }},
    {"fixed coins still wake the altar",
     [] {
       Place(LOC_CAVE_ENTRANCE);
       // The take itself fails with 23 because of portability 0, but the altar's state has already
       // changed. The altar rule therefore runs ahead of the portability check and does not depend
       // on its result.
       Objects[OBJ_COPPER_COINS] = {"Copper Coins", 0, 7, LOC_CAVE_ENTRANCE};
     },
     OBJ_COPPER_COINS, 23, [] { EXPECT_EQ(Objects[OBJ_ALTAR].State, 1); }},
    {"statuette from the purple room",
     [] {
       Place(LOC_PURPLE_ROOM);
       // Taken in spite of portability 0; the take also sets the pedestal's state to 1 and the
       // room's situation to 2.
       Objects[OBJ_STATUETTE] = {"Statuette", 0, 0, LOC_PURPLE_ROOM};
     },
     OBJ_STATUETTE, 543,
     [] {
       EXPECT_EQ(Objects[OBJ_STATUETTE].Location, LOCATION_CARRIED);
       EXPECT_EQ(Objects[OBJ_PURPLE_PEDESTAL].State, 1);
       EXPECT_EQ(LocState[LOC_PURPLE_ROOM], 2);
     }},
    {"statuette elsewhere",
     [] {
       Place(LOC_ENTRY_CHAMBER);
       Objects[OBJ_STATUETTE] = {"Statuette", 1, 0, LOC_ENTRY_CHAMBER};
     },
     OBJ_STATUETTE, MSG_CUSTOM,
     [] {
       EXPECT_EQ(Objects[OBJ_PURPLE_PEDESTAL].State, 0);
       EXPECT_EQ(LocState[LOC_PURPLE_ROOM], 0);
     }},
    {"porting gem on the bridge",
     [] {
       Place(LOC_CRYSTAL_BRIDGE);
       // The ordinary sentence appears, but a take on the bridge also marks the central depression
       // as used. The next row shows that the place matters, not the gem alone.
       Objects[OBJ_PORTING_GEM] = {"Porting Gem", 1, 0, LOC_CRYSTAL_BRIDGE};
     },
     OBJ_PORTING_GEM, MSG_CUSTOM, [] { EXPECT_EQ(Objects[OBJ_CENTRAL_DEPRESSION].State, DEPRESSION_USED); }},
    {"porting gem elsewhere",
     [] {
       Place(LOC_CHASM_FAR);
       Objects[OBJ_PORTING_GEM] = {"Porting Gem", 1, 0, LOC_CHASM_FAR};
     },
     OBJ_PORTING_GEM, MSG_CUSTOM, [] { EXPECT_EQ(Objects[OBJ_CENTRAL_DEPRESSION].State, DEPRESSION_UNUSED); }},
};

// Googletest accepts only letters, digits and underscores in these names, so each other character
// becomes an underscore: "shimmering object, even fixed" turns into shimmering_object__even_fixed.
// Two rows must not become equal this way, as duplicate names are rejected.
std::string CaseName(const testing::TestParamInfo<TakeCase>& param) {
  std::string name;
  // The cast is needed because isalnum is undefined for a negative char.
  for (const char* c = param.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Take, TakeRuleTest, testing::ValuesIn(kTakeCases), CaseName);

// ---- DROP ----

// Places where nothing may be dropped, each with its refusal; an earlier
// range wins where two overlap.
TEST_F(TakeDropTest, DropRefusedByPlace) {
  struct Case {
    int16_t loc, message;
  };
  const Case cases[] = {{LOC_MAGIC_SHOP, 76},    {LOC_BRANCHING_PASSAGES, 519}, {21, 519},
                        {LOC_TUNNEL_1, 221},     {LOC_TUNNEL_3, 221},           {LOC_END_OF_TUNNEL, 221},
                        {LOC_CHASM_NEAR, 519},   {LOC_CHASM_FAR, 519},          {LOC_CRYSTAL_BRIDGE, 152},
                        {LOC_OGRES_DEN, 519},    {LOC_RIVER_LANDING, 519},      {LOC_DOWNSTREAM, 517},
                        {LOC_SMALL_LAKE, 517},   {LOC_STUFFY_ROOM, 520},        {LOC_GOBLIN_CAVE, 444},
                        {LOC_MINE_AREA_18, 442}, {LOC_MINE_AREA_51, 442},       {LOC_STRANGE_ROOM, 443},
                        {LOC_HOT_ROOM, 518},     {LOC_GREEN_ROOM, 522},         {LOC_PURPLE_ROOM, 522}};
  for (Case c : cases) {
    SCOPED_TRACE(c.loc);
    // Without this a place that wrongly stayed silent could pass on the message of the place
    // before it, as several share a number.
    ClearCommandState();
    CurLoc = c.loc;
    Put(OBJ_AMULET_OF_LIGHT, "Amulet of Light", 1, LOCATION_CARRIED, 1);
    SelectedItem = OBJ_AMULET_OF_LIGHT;
    DropItem();
    EXPECT_EQ(MessageNum, c.message);
    EXPECT_EQ(Objects[OBJ_AMULET_OF_LIGHT].Location, LOCATION_CARRIED);
    EXPECT_EQ(Objects[OBJ_AMULET_OF_LIGHT].State, SWITCHED_ON);  // refused before it is switched off
  }
}

TEST_F(TakeDropTest, DropAllowedElsewhere) {
  for (int16_t loc : std::initializer_list<int16_t>{LOC_START, LOC_WAR_MAGE_ROOM, LOC_LABORATORY, LOC_WIZARDS_LOUNGE,
                                                    LOC_DUNGEON_ENTRANCE, LOC_WOODS_NEAR_LAKE, LOC_WATERFALL,
                                                    LOC_BRIGHT_TUNNEL, LOC_DRAGON_CAVE, LOC_CAMPSITE, LOC_ENTRY_CHAMBER,
                                                    LOC_ANTECHAMBER, LOC_BLACK_ROOM}) {
    SCOPED_TRACE(loc);
    ClearCommandState();
    CurLoc = loc;
    Put(OBJ_SHOVEL, "Shovel", 1, LOCATION_CARRIED);
    SelectedItem = OBJ_SHOVEL;
    DropItem();
    EXPECT_EQ(MessageNum, MSG_CUSTOM);
    EXPECT_EQ(CustomMessage, "You drop the Shovel.");
    EXPECT_EQ(Objects[OBJ_SHOVEL].Location, loc);
  }
}

TEST_F(TakeDropTest, GoblinCaveAllowsDropsOnceOutOfTheCell) {
  CurLoc = LOC_GOBLIN_CAVE;
  // This situation value alone lifts the refusal 444 that the same cave gives in the table above.
  LocState[LOC_GOBLIN_CAVE] = 1;
  Put(OBJ_SHOVEL, "Shovel", 1, LOCATION_CARRIED);
  SelectedItem = OBJ_SHOVEL;
  DropItem();
  EXPECT_EQ(MessageNum, MSG_CUSTOM);
  EXPECT_EQ(Objects[OBJ_SHOVEL].Location, LOC_GOBLIN_CAVE);
}

TEST_F(TakeDropTest, OnlyThePortingGemMayBeDroppedInTheColouredRooms) {
  // Counts through the location numbers, so it relies on the coloured rooms being numbered in one
  // run from green to purple.
  for (int16_t loc = LOC_GREEN_ROOM; loc <= LOC_PURPLE_ROOM; ++loc) {
    ClearCommandState();
    CurLoc = loc;
    Put(OBJ_PORTING_GEM, "Porting Gem", 1, LOCATION_CARRIED);
    SelectedItem = OBJ_PORTING_GEM;
    DropItem();
    EXPECT_EQ(CustomMessage, "You drop the Porting Gem.") << loc;
    EXPECT_EQ(Objects[OBJ_PORTING_GEM].Location, loc);
  }
}

TEST_F(TakeDropTest, DropWithNothingChosenHasNoOutcome) {
  // The shop refuses a chosen item with 76, so 0 means that the empty choice ends the drop
  // earlier.
  CurLoc = LOC_MAGIC_SHOP;
  DropItem();
  EXPECT_EQ(MessageNum, 0);
}

TEST_F(TakeDropTest, OrdinaryDropByPortability) {
  // The numbers work differently from taking: 1 is dropped, 2 is refused with 24, and 0 gives no
  // message, whereas a take answers 0 with 23 and is silent on 2.
  struct Case {
    int16_t portability, message, endsAt;
  };
  for (Case c : {Case{1, MSG_CUSTOM, LOC_WATERFALL}, Case{2, 24, LOCATION_CARRIED}, Case{0, 0, LOCATION_CARRIED}}) {
    SCOPED_TRACE(c.portability);
    ClearCommandState();
    CurLoc = LOC_WATERFALL;
    Put(OBJ_POUCH_OF_GOLD, "Pouch of Gold", c.portability, LOCATION_CARRIED);
    SelectedItem = OBJ_POUCH_OF_GOLD;
    DropItem();
    EXPECT_EQ(MessageNum, c.message);
    EXPECT_EQ(Objects[OBJ_POUCH_OF_GOLD].Location, c.endsAt);
  }
}

// Three steps on one object, each starting from what the last one left. At state 0 the drop is
// refused with 67; at state 1 it succeeds and resets the state. The final take works although
// portability 2 would leave an ordinary object lying.
TEST_F(TakeDropTest, ShimmeringObjectIsDroppedOnlyWhenLoathed) {
  CurLoc = LOC_WATERFALL;
  Put(OBJ_SHIMMERING_OBJECT, "Amorphous Shimmering Object", 2, LOCATION_CARRIED, 0);
  SelectedItem = OBJ_SHIMMERING_OBJECT;
  DropItem();
  EXPECT_EQ(MessageNum, 67);
  EXPECT_EQ(Objects[OBJ_SHIMMERING_OBJECT].Location, LOCATION_CARRIED);

  ClearCommandState();
  Objects[OBJ_SHIMMERING_OBJECT].State = 1;
  SelectedItem = OBJ_SHIMMERING_OBJECT;
  DropItem();
  EXPECT_EQ(MessageNum, 550);
  EXPECT_EQ(Objects[OBJ_SHIMMERING_OBJECT].Location, LOC_WATERFALL);
  EXPECT_EQ(Objects[OBJ_SHIMMERING_OBJECT].State, 0);

  ClearCommandState();
  SelectedObject = OBJ_SHIMMERING_OBJECT;
  TakeObject();
  EXPECT_EQ(MessageNum, 551);
  EXPECT_EQ(Objects[OBJ_SHIMMERING_OBJECT].Location, LOCATION_CARRIED);
}

// A wizard keeps one wand: of the wands, only those carried (not bagged)
// count.
TEST_F(TakeDropTest, LastCarriedWandIsNeverDropped) {
  CurLoc = LOC_WATERFALL;
  // Goes through all object numbers and lets IsWand choose, so a wand added later is covered
  // without touching the test.
  for (int16_t wand = 0; wand <= MaxObj; ++wand) {
    if (!IsWand(wand)) continue;
    SCOPED_TRACE(wand);
    // Clears away the wands left by the round before. Main also puts the player back at the start
    // and keeps the old command and message, hence the clearing after it and the location set
    // again below.
    Main();
    ClearCommandState();
    Put(wand, "Wand", 1, LOCATION_CARRIED);
    // The second wand must differ from the one under test, so cleansing is paired with healing.
    const int16_t other = wand == OBJ_WAND_OF_CLEANSING ? OBJ_WAND_OF_HEALING : OBJ_WAND_OF_CLEANSING;
    Put(other, "Wand", 1, LOCATION_IN_BAG);
    CurLoc = LOC_WATERFALL;
    SelectedItem = wand;
    DropItem();
    EXPECT_EQ(MessageNum, 521);

    // With both wands carried the first drop succeeds; that makes the other wand the last one, and
    // dropping it is refused with 521.
    Objects[other].Location = LOCATION_CARRIED;
    ClearCommandState();
    SelectedItem = wand;
    DropItem();
    EXPECT_EQ(MessageNum, MSG_CUSTOM);
    EXPECT_EQ(Objects[wand].Location, LOC_WATERFALL);

    ClearCommandState();
    SelectedItem = other;
    DropItem();
    EXPECT_EQ(MessageNum, 521);
  }
}

TEST_F(TakeDropTest, DroppingSwitchesWearablesOffAndTakesTheRingOff) {
  struct Case {
    int16_t item;
    const char* name;
    int32_t before, after;
  };
  // Amulets and boots go from 1 to 0. The ring only comes down from 2 to 1, and its states 1 and 0
  // stay as they are. The scepter is named "Amulet" here and keeps its 1, which shows that the
  // object number decides and not the name.
  const Case cases[] = {{OBJ_AMULET_OF_CHARM, "Amulet of Charm", 1, 0},
                        {OBJ_AMULET_OF_LIGHT, "Amulet of Light", 1, 0},
                        {OBJ_AMULET_OF_PROTECTION, "Amulet of Protection", 1, 0},
                        {OBJ_LIZARD_BOOTS, "Lizard Boots", 1, 0},
                        {OBJ_AMULET_OF_FIRE, "Amulet of Fire", 1, 0},
                        {OBJ_AMULET_OF_POISON, "Amulet of Poison", 1, 0},
                        {OBJ_AMULET_OF_FROST, "Amulet of Frost", 1, 0},
                        {OBJ_MAGIC_RING, "Magic Ring", 2, 1},
                        {OBJ_MAGIC_RING, "Magic Ring", 1, 1},
                        {OBJ_MAGIC_RING, "Magic Ring", 0, 0},
                        {OBJ_CRYSTAL_SCEPTER, "Amulet", 1, 1}};
  for (Case c : cases) {
    SCOPED_TRACE(c.item);
    ClearCommandState();
    CurLoc = LOC_WATERFALL;
    Put(c.item, c.name, 1, LOCATION_CARRIED, c.before);
    SelectedItem = c.item;
    DropItem();
    EXPECT_EQ(CustomMessage, std::string("You drop the ") + c.name + ".");
    EXPECT_EQ(Objects[c.item].Location, LOC_WATERFALL);
    EXPECT_EQ(Objects[c.item].State, c.after);
  }
}

// Portability 2 is checked after the switching off, so the refusal 24 still leaves the amulet off.
// A refusal by place comes earlier and leaves it on.
TEST_F(TakeDropTest, KeptAmuletIsSwitchedOffThoughTheDropIsRefused) {
  CurLoc = LOC_WATERFALL;
  Put(OBJ_AMULET_OF_PROTECTION, "Amulet of Protection", 2, LOCATION_CARRIED, 1);
  SelectedItem = OBJ_AMULET_OF_PROTECTION;
  DropItem();
  EXPECT_EQ(MessageNum, 24);
  EXPECT_EQ(Objects[OBJ_AMULET_OF_PROTECTION].State, SWITCHED_OFF);
  EXPECT_EQ(Objects[OBJ_AMULET_OF_PROTECTION].Location, LOCATION_CARRIED);
}

}  // namespace
