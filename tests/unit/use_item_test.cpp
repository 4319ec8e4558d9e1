/*
 * Checks what UseItem does with the item in SelectedItem at the place in CurLoc: the answer it
 * leaves in MessageNum, and its changes to CurLoc, Objects and LocState. UseAt puts the item in
 * hand with a chosen State and hands over to Use, which clears MessageNum first, so a 0 afterwards
 * means that UseItem gave no answer. Two tests go through MainTurnActions instead, to show that a
 * use without an answer passes no turn. Rows in a table share one running game, so they set the
 * objects and location states that their result depends on.
 */
#include <initializer_list>

#include "rules/handlers.h"
#include "rules/turn.h"
#include "tests/unit/fixture.h"

using namespace qv;

namespace {

using Nums = std::initializer_list<int16_t>;

// The helpers are static because the game state they change is global; only the recorded screen
// calls in screen_ belong to the fixture.
class UseItemTest : public qvtest::RulesTest {
 protected:
  // Carries the item with the given State and uses it at the location.
  static void UseAt(int16_t loc, int16_t item, int32_t state) {
    Objects[item].Location = LOCATION_CARRIED;
    Objects[item].State = state;
    Use(loc, item);
  }
  // Leaves the item's Location and State as they are, so a second call sees what the first one
  // did. Tests use it for switching an amulet off again and for trying the emptied Wizard Hand.
  static void Use(int16_t loc, int16_t item) {
    CurLoc = loc;
    SelectedItem = item;
    // Without this an answer from the previous use would remain, and a silent use could not be
    // told from one that repeats it.
    MessageNum = 0;
    UseItem();
  }
  static void Carry(std::initializer_list<int16_t> objects) {
    for (int16_t o : objects) Objects[o].Location = LOCATION_CARRIED;
  }
};

// For items whose answer is a single number at the tested place, whatever else the use changes.
struct Answer {
  int16_t item;
  int16_t message;
};

}  // namespace

TEST_F(UseItemTest, NoSelectionDoesNothing) {
  const ObjectTable before = Objects;
  // Item number 0 means that nothing is selected, so neither a message nor a move may follow.
  Use(LOC_START, 0);
  EXPECT_EQ(MessageNum, 0);
  EXPECT_EQ(CurLoc, LOC_START);
  EXPECT_EQ(Objects[OBJ_AMULET_OF_LIGHT].State, before[OBJ_AMULET_OF_LIGHT].State);
}

TEST_F(UseItemTest, ItemsWithOneAnswer) {
  // 19 is the general answer for an item without a use of its own. Items that have one fall back
  // to it too, such as an emptied Wizard Hand or an empty Bird Cage.
  const Answer answers[] = {
      {OBJ_POUCH_OF_GOLD, 11},
      {OBJ_MAGIC_MAP, 119},
      {OBJ_BAG_OF_HOLDING, 213},
      {OBJ_SHIMMERING_OBJECT, 59},
      {OBJ_LUTE, 338},
      // Without an arm, among them every wand but Porting and Cleansing.
      {OBJ_WAND_OF_HEALING, 19},
      {OBJ_WAND_OF_LEVITATING, 19},
      {OBJ_WAND_OF_DETECTING, 19},
      {OBJ_WAND_OF_STASIS, 19},
      {OBJ_WAND_OF_MOTION, 19},
      {OBJ_WAND_OF_EMOTION, 19},
      {OBJ_WAND_OF_DISPELLING, 19},
      {OBJ_WAND_OF_COLORING, 19},
      {OBJ_WAND_OF_DEATH, 19},
      {OBJ_DUNGEON_KEYS, 19},
      {OBJ_BRASS_KEY, 19},
      {OBJ_PORTING_GEM, 19},
      {OBJ_SET_OF_WEIGHTS, 19},
      {OBJ_STASIS_EGG, 19},
      {OBJ_FEATHER, 19},
      {OBJ_PUKE, 19},
      {OBJ_BLANKET, 19},
  };
  for (const Answer& a : answers) {
    const ObjectTable before = Objects;
    // Passing the State the item already has means that UseAt changes nothing but its Location.
    UseAt(LOC_START, a.item, before[a.item].State);
    EXPECT_EQ(MessageNum, a.message) << a.item;
    EXPECT_EQ(CurLoc, LOC_START) << a.item;
  }
}

TEST_F(UseItemTest, CheeseAndCrackersAreEaten) {
  UseAt(LOC_WIZARDS_LOUNGE, OBJ_CHEESE_AND_CRACKERS, 0);
  EXPECT_EQ(MessageNum, 112);
  // Location 0 is out of play. Food used up like this differs from the mushroom clumps, which stay
  // in hand after eating.
  EXPECT_EQ(Objects[OBJ_CHEESE_AND_CRACKERS].Location, 0);
}

TEST_F(UseItemTest, NoMagicZoneRefusesMagicAndSwitchesAmuletsOffWithoutATurn) {
  for (int16_t loc : Nums{LOC_GOBLIN_CAVE, LOC_MINE_AREA_18, LOC_MINE_AREA_36, LOC_MINE_AREA_51, LOC_STRANGE_ROOM}) {
    // These are refused with 374 before their own effect: the Bag does not give its usual 213, nor
    // the Wand of Cleansing its 244. Their State must come through unchanged.
    for (int16_t item : {OBJ_BAG_OF_HOLDING, OBJ_WAND_OF_HEALING, OBJ_WAND_OF_STASIS, OBJ_WAND_OF_PORTING,
                         OBJ_WAND_OF_DEATH, OBJ_MAGIC_FLUTE, OBJ_WAND_OF_CLEANSING}) {
      const int32_t state = Objects[item].State;
      UseAt(loc, item, state);
      EXPECT_EQ(MessageNum, 374) << item << " at " << loc;
      EXPECT_EQ(Objects[item].State, state) << item << " at " << loc;
    }
    // The zone refuses to switch an item on, so State 0 gives 374, but it lets a running one be
    // switched off. That happens silently, going from 1 to 0 with MessageNum still 0. The Lizard
    // Boots obey the same rule as the amulets.
    for (int16_t item : {OBJ_AMULET_OF_CHARM, OBJ_AMULET_OF_LIGHT, OBJ_AMULET_OF_PROTECTION, OBJ_LIZARD_BOOTS,
                         OBJ_AMULET_OF_FIRE, OBJ_AMULET_OF_POISON, OBJ_AMULET_OF_FROST}) {
      UseAt(loc, item, 0);
      EXPECT_EQ(MessageNum, 374) << item << " at " << loc;
      EXPECT_EQ(Objects[item].State, 0) << item << " at " << loc;
      UseAt(loc, item, 1);
      EXPECT_EQ(MessageNum, 0) << item << " at " << loc;
      EXPECT_EQ(Objects[item].State, 0) << item << " at " << loc;
      UseAt(loc, item, 5);  // neither off nor on: its arm has no answer either
      EXPECT_EQ(MessageNum, 0) << item << " at " << loc;
      EXPECT_EQ(Objects[item].State, 5) << item << " at " << loc;
    }
    // The ring follows the amulets: taking it off works without a message, and the other three
    // states are refused with 374 and kept.
    UseAt(loc, OBJ_MAGIC_RING, RING_WORN);
    EXPECT_EQ(MessageNum, 0) << loc;
    EXPECT_EQ(Objects[OBJ_MAGIC_RING].State, RING_KNOWN) << loc;
    for (int32_t state : {0, 1, 3}) {
      UseAt(loc, OBJ_MAGIC_RING, state);
      EXPECT_EQ(MessageNum, 374) << "ring " << state << " at " << loc;
      EXPECT_EQ(Objects[OBJ_MAGIC_RING].State, state) << loc;
    }
    // What is not magic keeps its own arm.
    UseAt(loc, OBJ_HIVE_MUSHROOMS, 0);
    EXPECT_EQ(MessageNum, 253) << loc;
    UseAt(loc, OBJ_POUCH_OF_GOLD, 0);
    EXPECT_EQ(MessageNum, 11) << loc;
  }
}

TEST_F(UseItemTest, NoMagicZoneEndsAtItsBorders) {
  // Outside the zone the same uses get their ordinary answers. Switching off the Amulet of Charm
  // now says 104 and taking off the ring 424, where the zone would leave MessageNum at 0.
  for (int16_t loc : Nums{LOC_DRAGON_CAVE, LOC_CAMPSITE, LOC_ENTRY_CHAMBER}) {
    UseAt(loc, OBJ_WAND_OF_HEALING, 0);
    EXPECT_EQ(MessageNum, 19) << loc;
    UseAt(loc, OBJ_BAG_OF_HOLDING, 0);
    EXPECT_EQ(MessageNum, 213) << loc;
    UseAt(loc, OBJ_AMULET_OF_CHARM, SWITCHED_ON);
    EXPECT_EQ(MessageNum, 104) << loc;
    UseAt(loc, OBJ_MAGIC_RING, RING_WORN);
    EXPECT_EQ(MessageNum, 424) << loc;
  }
}

TEST_F(UseItemTest, SwitchingOffInTheZonePassesNoTurn) {
  Objects[OBJ_AMULET_OF_PROTECTION].Location = LOCATION_CARRIED;
  Objects[OBJ_AMULET_OF_PROTECTION].State = SWITCHED_ON;
  CurLoc = LOC_GOBLIN_CAVE;
  const int16_t move = Counters[COUNTER_MOVES];
  CommandCode = CMD_USE_ITEM;
  SelectedItem = OBJ_AMULET_OF_PROTECTION;
  // The whole command runs here, not just UseItem, so the test covers how the turn reacts to a use
  // without an answer: the State changes, yet the move number stays and the screen is not
  // refreshed. The selection is still cleared.
  MainTurnActions();
  EXPECT_EQ(Objects[OBJ_AMULET_OF_PROTECTION].State, SWITCHED_OFF);
  EXPECT_EQ(MessageNum, 0);
  EXPECT_EQ(Counters[COUNTER_MOVES], move);
  EXPECT_EQ(screen_.refreshes, 0);
  EXPECT_EQ(screen_.listRebuilds, 1);  // the lists still show the change
  EXPECT_EQ(SelectedItem, 0);
}

TEST_F(UseItemTest, AmuletsAndBootsSwitchOnAndOff) {
  struct Case {
    int16_t item;
    int16_t on;
    int16_t off;
  };
  const Case cases[] = {
      {OBJ_AMULET_OF_CHARM, 103, 104}, {OBJ_AMULET_OF_LIGHT, 105, 106}, {OBJ_AMULET_OF_PROTECTION, 107, 108},
      {OBJ_LIZARD_BOOTS, 109, 110},    {OBJ_AMULET_OF_FIRE, 456, 457},  {OBJ_AMULET_OF_POISON, 458, 459},
      {OBJ_AMULET_OF_FROST, 460, 461},
  };
  for (const Case& c : cases) {
    UseAt(LOC_START, c.item, 0);
    EXPECT_EQ(MessageNum, c.on) << c.item;
    EXPECT_EQ(Objects[c.item].State, 1) << c.item;
    // Use rather than UseAt, because the State 1 left by the first call is what this step has to
    // switch off.
    Use(LOC_START, c.item);
    EXPECT_EQ(MessageNum, c.off) << c.item;
    EXPECT_EQ(Objects[c.item].State, 0) << c.item;
    // A State that is neither 0 nor 1 is not forced into either: no answer, and the 4 stays.
    UseAt(LOC_START, c.item, 4);
    EXPECT_EQ(MessageNum, 0) << c.item;
    EXPECT_EQ(Objects[c.item].State, 4) << c.item;
  }
}

TEST_F(UseItemTest, AmuletOfLightStaysOnInTheDark) {
  // In these dark places the amulet cannot be switched off: 114 takes the place of 106 and the
  // State stays on.
  for (int16_t loc : Nums{LOC_SMALL_CORRIDOR, LOC_CHASM_NEAR, LOC_OGRES_DEN, LOC_RIVER_LANDING}) {
    UseAt(loc, OBJ_AMULET_OF_LIGHT, SWITCHED_ON);
    EXPECT_EQ(MessageNum, 114) << loc;
    EXPECT_EQ(Objects[OBJ_AMULET_OF_LIGHT].State, SWITCHED_ON) << loc;
  }
  for (int16_t loc : Nums{LOC_START, LOC_BRANCHING_PASSAGES, 21, LOC_END_OF_TUNNEL, LOC_DOWNSTREAM}) {
    UseAt(loc, OBJ_AMULET_OF_LIGHT, SWITCHED_ON);
    EXPECT_EQ(MessageNum, 106) << loc;
    EXPECT_EQ(Objects[OBJ_AMULET_OF_LIGHT].State, SWITCHED_OFF) << loc;
  }
  // Only switching off is blocked in the dark. Switching on gives the usual 105, and an unknown
  // State still gets no answer, not the 114.
  UseAt(LOC_OGRES_DEN, OBJ_AMULET_OF_LIGHT, SWITCHED_OFF);
  EXPECT_EQ(MessageNum, 105);
  EXPECT_EQ(Objects[OBJ_AMULET_OF_LIGHT].State, SWITCHED_ON);
  UseAt(LOC_OGRES_DEN, OBJ_AMULET_OF_LIGHT, 4);
  EXPECT_EQ(MessageNum, 0);
  EXPECT_EQ(Objects[OBJ_AMULET_OF_LIGHT].State, 4);
}

TEST_F(UseItemTest, TowerAmuletsKillInTheirOwnRoom) {
  struct Case {
    int16_t item;
    int16_t loc;
    int16_t poisonRoom;
    int16_t message;  // 0: switches as anywhere else
  };
  // The Poison Room kills only while its state is 0 or 3; with 1, 2 or 4 the amulet switches
  // normally. The Wand of Cleansing turns exactly those two into harmless ones, 0 into 1 and 3
  // into 4. The Fire and Frost rooms have no such condition.
  const Case cases[] = {
      {OBJ_AMULET_OF_FIRE, LOC_HOT_ROOM, 0, 494},      {OBJ_AMULET_OF_FIRE, LOC_POISON_ROOM, 0, 0},
      {OBJ_AMULET_OF_POISON, LOC_POISON_ROOM, 0, 495}, {OBJ_AMULET_OF_POISON, LOC_POISON_ROOM, 3, 495},
      {OBJ_AMULET_OF_POISON, LOC_POISON_ROOM, 1, 0},   {OBJ_AMULET_OF_POISON, LOC_POISON_ROOM, 2, 0},
      {OBJ_AMULET_OF_POISON, LOC_POISON_ROOM, 4, 0},   {OBJ_AMULET_OF_POISON, LOC_HOT_ROOM, 0, 0},
      {OBJ_AMULET_OF_FROST, LOC_COLD_ROOM, 0, 545},    {OBJ_AMULET_OF_FROST, LOC_POISON_ROOM, 0, 0},
  };
  for (const Case& c : cases) {
    // The room is checked before the amulet's State. In its own room even State 6, which has no
    // answer elsewhere, is fatal, and the State is not switched on the way.
    for (int32_t state : {0, 1, 6}) {
      LocState[LOC_POISON_ROOM] = c.poisonRoom;
      UseAt(c.loc, c.item, state);
      if (c.message != 0) {
        EXPECT_EQ(MessageNum, c.message) << c.item << " at " << c.loc << " state " << state;
        EXPECT_EQ(CurLoc, LOC_DEATH) << c.item << " at " << c.loc;
        EXPECT_EQ(Objects[c.item].State, state) << c.item;
      } else {
        EXPECT_EQ(CurLoc, c.loc) << c.item << " at " << c.loc;
        // Elsewhere the usual switch applies: 0 becomes 1, 1 becomes 0, and 6 stays 6.
        EXPECT_EQ(Objects[c.item].State, state == 0 ? 1 : state == 1 ? 0 : state) << c.item;
      }
    }
  }
}

TEST_F(UseItemTest, MagicRingByItsState) {
  struct Case {
    int32_t state;
    int16_t chasm;
    int32_t stateAfter;
    int16_t chasmAfter;
    int16_t message;
  };
  // Besides its own State the ring shifts the chasm's state by two: putting it on turns 3 into 5
  // and 4 into 6, taking it off reverses that. Values outside the expected pair stay put, so
  // putting it on at 5 does not give 7 and taking it off at 3 does not give 1. A coated or melted
  // ring only answers, and State 7 does not even do that.
  const Case cases[] = {
      {RING_COATED, 3, RING_COATED, 3, 420}, {RING_MELTED, 3, RING_MELTED, 3, 422}, {7, 3, 7, 3, 0},
      {RING_KNOWN, 3, RING_WORN, 5, 423},    {RING_KNOWN, 4, RING_WORN, 6, 423},    {RING_KNOWN, 0, RING_WORN, 0, 423},
      {RING_KNOWN, 5, RING_WORN, 5, 423},    {RING_WORN, 5, RING_KNOWN, 3, 424},    {RING_WORN, 6, RING_KNOWN, 4, 424},
      {RING_WORN, 3, RING_KNOWN, 3, 424},    {RING_WORN, 0, RING_KNOWN, 0, 424},
  };
  for (const Case& c : cases) {
    LocState[LOC_CHASM_NEAR] = c.chasm;
    UseAt(LOC_CHASM_NEAR, OBJ_MAGIC_RING, c.state);
    EXPECT_EQ(MessageNum, c.message) << c.state << " " << c.chasm;
    EXPECT_EQ(Objects[OBJ_MAGIC_RING].State, c.stateAfter) << c.state << " " << c.chasm;
    EXPECT_EQ(LocState[LOC_CHASM_NEAR], c.chasmAfter) << c.state << " " << c.chasm;
    EXPECT_EQ(CurLoc, LOC_CHASM_NEAR);
  }
}

TEST_F(UseItemTest, TakingOffTheRingBeforeTheOgreIsDeath) {
  Objects[OBJ_OGRE].Location = LOC_OGRES_DEN;
  LocState[LOC_CHASM_NEAR] = 5;
  UseAt(LOC_OGRES_DEN, OBJ_MAGIC_RING, RING_WORN);
  EXPECT_EQ(MessageNum, 538);
  EXPECT_EQ(CurLoc, LOC_DEATH);
  EXPECT_EQ(Objects[OBJ_MAGIC_RING].State, RING_KNOWN);
  // The ring does come off, but the death ends the use before the chasm is shifted; an ordinary
  // removal would have turned this 5 into 3.
  EXPECT_EQ(LocState[LOC_CHASM_NEAR], 5);
}

TEST_F(UseItemTest, EatingMushroomsLeavesTheClumpCarried) {
  const Answer answers[] = {{OBJ_RED_MUSHROOMS, 252},    {OBJ_HIVE_MUSHROOMS, 253}, {OBJ_YELLOW_MUSHROOMS, 254},
                            {OBJ_PURPLE_MUSHROOMS, 255}, {OBJ_BLUE_MUSHROOMS, 256}, {OBJ_ORANGE_MUSHROOMS, 257}};
  for (const Answer& a : answers) {
    UseAt(LOC_START, a.item, 0);
    EXPECT_EQ(MessageNum, a.message) << a.item;
    EXPECT_EQ(Objects[a.item].Location, LOCATION_CARRIED) << a.item;
  }
  // The purple clump starts at 2 because TurnEndEvents counts its State down by one each time it
  // runs. The blue and hive clumps work through the poison counter, which the next test checks.
  EXPECT_EQ(Objects[OBJ_RED_MUSHROOMS].State, 1);
  EXPECT_EQ(Objects[OBJ_YELLOW_MUSHROOMS].State, 1);
  EXPECT_EQ(Objects[OBJ_PURPLE_MUSHROOMS].State, 2);
  EXPECT_EQ(Objects[OBJ_ORANGE_MUSHROOMS].State, 0);
}

TEST_F(UseItemTest, PoisonMushroomRestartsTheTimerAndTheHiveClumpCuresIt) {
  // Eating again sets the timer to 1 and does not add to it. From 4 an increment would reach 5,
  // the value at which TurnEndEvents kills.
  for (int16_t running : Nums{0, 1, 4}) {
    Counters[COUNTER_POISON] = running;
    UseAt(LOC_START, OBJ_BLUE_MUSHROOMS, 0);
    EXPECT_EQ(Counters[COUNTER_POISON], 1) << running;
  }
  Counters[COUNTER_POISON] = 3;
  UseAt(LOC_START, OBJ_HIVE_MUSHROOMS, 0);
  EXPECT_EQ(Counters[COUNTER_POISON], 0);
  EXPECT_EQ(Counters[COUNTER_MOVES], 1);  // the move number is no timer
}

TEST_F(UseItemTest, YellowMushroomsShowWhatIsHidden) {
  struct Case {
    int16_t loc;
    int16_t grove;
    int16_t cottage;
    int16_t message;
  };
  // The clump reveals something in two situations only: in the grove while its state is 0, and in
  // the cottage while its state is 1. Elsewhere, or once that has been seen, the answer is the
  // plain 254.
  const Case cases[] = {
      {LOC_DARK_GROVE, 0, 1, 351}, {LOC_DARK_GROVE, 1, 1, 254}, {LOC_DARK_GROVE, 3, 0, 254}, {LOC_COTTAGE, 0, 1, 556},
      {LOC_COTTAGE, 0, 2, 254},    {LOC_COTTAGE, 0, 0, 254},    {LOC_START, 0, 1, 254},
  };
  for (const Case& c : cases) {
    LocState[LOC_DARK_GROVE] = c.grove;
    LocState[LOC_COTTAGE] = c.cottage;
    // The first row swaps the lights for the fairies, so both are put back before every use.
    Objects[OBJ_DANCING_LIGHTS].Location = LOC_DARK_GROVE;
    Objects[OBJ_FAIRIES].Location = 0;
    UseAt(c.loc, OBJ_YELLOW_MUSHROOMS, 0);
    EXPECT_EQ(MessageNum, c.message) << c.loc << " " << c.grove << " " << c.cottage;
    EXPECT_EQ(Objects[OBJ_YELLOW_MUSHROOMS].State, 1);
    // Message 351 stands for the whole change in the grove: state 0 becomes 1, the lights leave
    // play and the fairies appear. In the cottage 556 goes with the step from 1 to 2, which
    // TurnEndEvents takes back once the player is at neither place.
    const bool fairies = c.message == 351;
    EXPECT_EQ(LocState[LOC_DARK_GROVE], fairies ? 1 : c.grove) << c.loc;
    EXPECT_EQ(Objects[OBJ_DANCING_LIGHTS].Location, fairies ? 0 : LOC_DARK_GROVE) << c.loc;
    EXPECT_EQ(Objects[OBJ_FAIRIES].Location, fairies ? LOC_DARK_GROVE : 0) << c.loc;
    EXPECT_EQ(LocState[LOC_COTTAGE], c.message == 556 ? 2 : c.cottage) << c.loc;
  }
}

TEST_F(UseItemTest, WandOfPortingRefusals) {
  struct Case {
    int16_t gem;
    int16_t message;
  };
  // The answer 492 means that the gem lies in the no-magic zone. The answer 228 covers a gem that
  // offers no journey: in hand, in the bag, out of play, or already at the player's feet.
  const Case cases[] = {
      {LOC_MINE_AREA_12, 492}, {LOC_GOBLIN_CAVE, 492}, {LOC_STRANGE_ROOM, 492},
      {LOCATION_CARRIED, 228}, {LOCATION_IN_BAG, 228}, {0, 228},
      {LOC_WATERFALL, 228},
  };
  for (const Case& c : cases) {
    Objects[OBJ_PORTING_GEM].Location = c.gem;
    UseAt(LOC_WATERFALL, OBJ_WAND_OF_PORTING, 0);
    EXPECT_EQ(MessageNum, c.message) << c.gem;
    EXPECT_EQ(CurLoc, LOC_WATERFALL) << c.gem;
  }
  Objects[OBJ_PORTING_GEM].Location = LOC_CRYSTAL_BRIDGE;  // the bridge gives way, even standing on it
  // Player and gem share this place, which at the waterfall gave 228. Getting 493 shows that the
  // bridge is checked before that rule.
  UseAt(LOC_CRYSTAL_BRIDGE, OBJ_WAND_OF_PORTING, 0);
  EXPECT_EQ(MessageNum, 493);
  EXPECT_EQ(CurLoc, LOC_DEATH);
}

TEST_F(UseItemTest, WandOfPortingTakesYouToTheGem) {
  Objects[OBJ_PORTING_GEM].Location = LOC_STUFFY_ROOM;
  UseAt(LOC_START, OBJ_WAND_OF_PORTING, 0);
  EXPECT_EQ(MessageNum, 227);
  EXPECT_EQ(CurLoc, LOC_STUFFY_ROOM);
  // The gem marks the goal and is not used up, so it stays where it was.
  EXPECT_EQ(Objects[OBJ_PORTING_GEM].Location, LOC_STUFFY_ROOM);
}

TEST_F(UseItemTest, WandOfPortingAndTheSlimeRooms) {
  // Leaving: the room is cleared and a lying mold goes out of play.
  for (int16_t mold : Nums{LOC_DAMP_ROOM, LOC_START, 0, LOCATION_CARRIED}) {
    Objects[OBJ_PORTING_GEM].Location = LOC_STUFFY_ROOM;
    Objects[OBJ_SLIMY_MOLD].Location = mold;
    LocState[LOC_DAMP_ROOM] = 0;
    UseAt(LOC_DAMP_ROOM, OBJ_WAND_OF_PORTING, 0);
    EXPECT_EQ(CurLoc, LOC_STUFFY_ROOM);
    EXPECT_EQ(LocState[LOC_DAMP_ROOM], 2);
    EXPECT_EQ(Objects[OBJ_SLIMY_MOLD].Location, mold > 0 ? 0 : mold) << mold;
  }
  // Arriving: the mold's State decides the room.
  for (int32_t moldState : {0, 1, 3}) {
    Objects[OBJ_PORTING_GEM].Location = LOC_MUSTY_ROOM;
    Objects[OBJ_SLIMY_MOLD].State = moldState;
    // The 7 is neither possible result, so both outcomes prove that arriving writes the state: 2
    // for a mold with State 0, otherwise 0.
    LocState[LOC_MUSTY_ROOM] = 7;
    UseAt(LOC_START, OBJ_WAND_OF_PORTING, 0);
    EXPECT_EQ(CurLoc, LOC_MUSTY_ROOM);
    EXPECT_EQ(LocState[LOC_MUSTY_ROOM], moldState != 0 ? 0 : 2) << moldState;
  }
  // From one slime room to another: the first is cleared before the move.
  Objects[OBJ_PORTING_GEM].Location = LOC_DIRTY_ROOM;
  Objects[OBJ_SLIMY_MOLD].Location = LOC_SMELLY_ROOM;
  Objects[OBJ_SLIMY_MOLD].State = 0;
  LocState[LOC_SMELLY_ROOM] = 0;
  // Both effects happen in one use. The mold leaves play with the first room, but its State 0
  // still decides that the second room gets 2.
  UseAt(LOC_SMELLY_ROOM, OBJ_WAND_OF_PORTING, 0);
  EXPECT_EQ(LocState[LOC_SMELLY_ROOM], 2);
  EXPECT_EQ(LocState[LOC_DIRTY_ROOM], 2);
  EXPECT_EQ(Objects[OBJ_SLIMY_MOLD].Location, 0);
}

TEST_F(UseItemTest, WandOfPortingIntoTheTowerDangers) {
  struct Case {
    int16_t gem;
    int16_t poisonRoom;
    int16_t lizardAt;
    int32_t lizardState;
    bool fire;    // Amulet of Fire active and carried
    bool poison;  // Amulet of Poison active and carried
    bool frost;   // Amulet of Frost active and carried
    int16_t message;
  };
  // Surviving gives 227. The lizard kills only with State 0 and without the Amulet of Fire, and
  // its 510 replaces the poison's 508; with that amulet the same room gives 508 again. Cold is
  // stronger: without the Amulet of Frost the answer is 545 even with the lizard present, and only
  // with it does the lizard's 510 show.
  const Case cases[] = {
      {LOC_POISON_ROOM, 0, LOC_ORANGE_ROOM, 0, false, false, false, 508},
      {LOC_POISON_ROOM, 3, LOC_ORANGE_ROOM, 0, false, false, false, 508},
      {LOC_POISON_ROOM, 0, LOC_ORANGE_ROOM, 0, false, true, false, 227},
      {LOC_POISON_ROOM, 1, LOC_ORANGE_ROOM, 0, false, false, false, 227},
      {LOC_POISON_ROOM, 4, LOC_ORANGE_ROOM, 0, false, false, false, 227},
      {LOC_POISON_ROOM, 0, LOC_POISON_ROOM, 0, false, false, false, 510},  // the later death gives the message
      {LOC_POISON_ROOM, 0, LOC_POISON_ROOM, 0, true, false, false, 508},
      {LOC_POISON_ROOM, 1, LOC_POISON_ROOM, 1, false, false, false, 227},
      {LOC_HOT_ROOM, 0, LOC_ORANGE_ROOM, 0, false, false, false, 509},
      {LOC_HOT_ROOM, 0, LOC_ORANGE_ROOM, 0, true, false, false, 227},
      {LOC_ORANGE_ROOM, 0, LOC_ORANGE_ROOM, 0, false, false, false, 510},
      {LOC_ORANGE_ROOM, 0, LOC_ORANGE_ROOM, 0, true, false, false, 227},
      {LOC_ORANGE_ROOM, 0, LOC_ORANGE_ROOM, 1, false, false, false, 227},
      {LOC_YELLOW_ROOM, 0, LOC_YELLOW_ROOM, 0, false, false, false, 510},
      {LOC_BLUE_ROOM, 0, LOC_BLUE_ROOM, 0, false, false, false, 227},  // the lizard is harmless past the Orange Room
      {LOC_COLD_ROOM, 0, LOC_ORANGE_ROOM, 0, false, false, false, 545},
      {LOC_COLD_ROOM, 0, LOC_COLD_ROOM, 0, false, false, false, 545},
      {LOC_COLD_ROOM, 0, LOC_COLD_ROOM, 0, true, false, false, 545},
      {LOC_COLD_ROOM, 0, LOC_COLD_ROOM, 0, false, false, true, 510},
      {LOC_COLD_ROOM, 0, LOC_ORANGE_ROOM, 0, false, false, true, 227},
  };
  for (const Case& c : cases) {
    LocState[LOC_POISON_ROOM] = c.poisonRoom;
    Objects[OBJ_PORTING_GEM].Location = c.gem;
    Objects[OBJ_FIRE_LIZARD].Location = c.lizardAt;
    Objects[OBJ_FIRE_LIZARD].State = c.lizardState;
    // All three amulets are in hand in every row, so the State set below is the only thing that
    // switches protection on or off.
    for (int16_t amulet : {OBJ_AMULET_OF_FIRE, OBJ_AMULET_OF_POISON, OBJ_AMULET_OF_FROST})
      Objects[amulet].Location = LOCATION_CARRIED;
    Objects[OBJ_AMULET_OF_FIRE].State = c.fire ? 1 : 0;
    Objects[OBJ_AMULET_OF_POISON].State = c.poison ? 1 : 0;
    Objects[OBJ_AMULET_OF_FROST].State = c.frost ? 1 : 0;
    UseAt(LOC_ENTRY_CHAMBER, OBJ_WAND_OF_PORTING, 0);
    EXPECT_EQ(MessageNum, c.message) << "gem at " << c.gem << " lizard " << c.lizardAt;
    // A survivor stands where the gem lies; whichever danger strikes, the player ends at LOC_DEATH
    // and not in the tower room.
    EXPECT_EQ(CurLoc, c.message == 227 ? c.gem : LOC_DEATH) << "gem at " << c.gem;
  }
}

TEST_F(UseItemTest, WandOfPortingProtectsOnlyWithAnAmuletActiveAndCarried) {
  struct Case {
    int16_t gem;
    int16_t amulet;
    int16_t death;
  };
  const Case cases[] = {{LOC_POISON_ROOM, OBJ_AMULET_OF_POISON, 508},
                        {LOC_HOT_ROOM, OBJ_AMULET_OF_FIRE, 509},
                        {LOC_COLD_ROOM, OBJ_AMULET_OF_FROST, 545}};
  for (const Case& c : cases) {
    // An amulet in the bag, lying at the starting place or out of play does not protect even with
    // State 1. Of the eight combinations for a room, only carried with State 1 survives.
    for (int16_t where : {LOCATION_CARRIED, LOCATION_IN_BAG, LOC_ENTRY_CHAMBER, int16_t{0}}) {
      for (int32_t state : {0, 1}) {
        LocState[LOC_POISON_ROOM] = 0;
        // The lizard is kept out of the three rooms under test, so that its 510 cannot hide the
        // answer of the room itself.
        Objects[OBJ_FIRE_LIZARD].Location = LOC_ORANGE_ROOM;
        Objects[OBJ_PORTING_GEM].Location = c.gem;
        Objects[c.amulet].Location = where;
        Objects[c.amulet].State = state;
        UseAt(LOC_ENTRY_CHAMBER, OBJ_WAND_OF_PORTING, 0);
        const bool safe = where == LOCATION_CARRIED && state == 1;
        EXPECT_EQ(MessageNum, safe ? 227 : c.death) << c.gem << " " << where << " " << state;
      }
    }
  }
}

TEST_F(UseItemTest, WandOfCleansingClearsThePoisonRoom) {
  struct Case {
    int16_t loc;
    int16_t before;
    int16_t after;
  };
  // The wand changes only the states that kill, 0 to 1 and 3 to 4, and only when used in the
  // Poison Room itself. The answer is 244 in every row, so it does not tell whether anything was
  // cleared.
  const Case cases[] = {{LOC_POISON_ROOM, 0, 1}, {LOC_POISON_ROOM, 3, 4}, {LOC_POISON_ROOM, 1, 1},
                        {LOC_POISON_ROOM, 2, 2}, {LOC_POISON_ROOM, 4, 4}, {LOC_START, 0, 0},
                        {LOC_COLD_ROOM, 3, 3}};
  for (const Case& c : cases) {
    LocState[LOC_POISON_ROOM] = c.before;
    UseAt(c.loc, OBJ_WAND_OF_CLEANSING, 0);
    EXPECT_EQ(MessageNum, 244) << c.loc << " " << c.before;
    EXPECT_EQ(LocState[LOC_POISON_ROOM], c.after) << c.loc << " " << c.before;
  }
}

TEST_F(UseItemTest, WizardHandGivesUpItsKey) {
  UseAt(LOC_START, OBJ_WIZARD_HAND, HAND_SKELETON_KEY);
  EXPECT_EQ(MessageNum, 101);
  EXPECT_EQ(Objects[OBJ_WIZARD_HAND].State, HAND_EMPTY);
  EXPECT_EQ(Objects[OBJ_SKELETON_KEY].Location, LOCATION_CARRIED);
  // The State decides which key comes out, so the other key must not come along.
  EXPECT_NE(Objects[OBJ_BRASS_KEY].Location, LOCATION_CARRIED);
  // The first use left the hand at HAND_EMPTY; Use keeps that State, and the empty hand gives the
  // general 19.
  Use(LOC_START, OBJ_WIZARD_HAND);
  EXPECT_EQ(MessageNum, 19);
  UseAt(LOC_START, OBJ_WIZARD_HAND, HAND_BRASS_KEY);
  EXPECT_EQ(MessageNum, 102);
  EXPECT_EQ(Objects[OBJ_WIZARD_HAND].State, HAND_EMPTY);
  EXPECT_EQ(Objects[OBJ_BRASS_KEY].Location, LOCATION_CARRIED);
}

TEST_F(UseItemTest, UnicornHorn) {
  struct Case {
    int16_t loc;
    int16_t snakeAt;
    int16_t dragonAt;
    int32_t ring;
    int16_t message;
    int16_t toLoc;
  };
  // The horn depends on the place first. At the Cliff Top a Snake present is dealt with (290)
  // before the way down (288) is open. The Dragon kills in its cave and in the valley, worn ring
  // or not. On the Hilltops the ring is what saves the player: without it 295 and death, with it
  // 296 while the Dragon is out of play. The answer 286 means no effect, also for a Snake at the
  // start or in the Cave Rear. The Goblin Cave gives its own death, 448, and not the zone's 374.
  const Case cases[] = {
      {LOC_CLIFF_BASE, LOC_CAVE_REAR, LOC_DRAGON_CAVE, RING_KNOWN, 287, LOC_CLIFF_TOP},
      {LOC_CLIFF_TOP, LOC_CLIFF_TOP, LOC_DRAGON_CAVE, RING_KNOWN, 290, LOC_CLIFF_TOP},
      {LOC_CLIFF_TOP, LOC_CAVE_REAR, LOC_DRAGON_CAVE, RING_KNOWN, 288, LOC_CLIFF_BASE},
      {LOC_BRIGHT_TUNNEL, LOC_CAVE_REAR, LOC_DRAGON_CAVE, RING_KNOWN, 289, LOC_BRIGHT_TUNNEL},
      {LOC_DRAGON_CAVE, LOC_CAVE_REAR, LOC_DRAGON_CAVE, RING_WORN, 292, LOC_DEATH},
      {LOC_DRAGON_CAVE, LOC_CAVE_REAR, LOC_DESERT_VALLEY, RING_KNOWN, 286, LOC_DRAGON_CAVE},
      {LOC_DESERT_VALLEY, LOC_CAVE_REAR, LOC_DRAGON_CAVE, RING_WORN, 293, LOC_DEATH},
      {LOC_DESERT_VALLEY, LOC_CAVE_REAR, LOC_DESERT_VALLEY, RING_KNOWN, 286, LOC_DESERT_VALLEY},
      {LOC_HILLTOPS, LOC_CAVE_REAR, LOC_DRAGON_CAVE, RING_KNOWN, 295, LOC_DEATH},
      {LOC_HILLTOPS, LOC_CAVE_REAR, 0, RING_MELTED, 295, LOC_DEATH},
      {LOC_HILLTOPS, LOC_CAVE_REAR, 0, RING_WORN, 296, LOC_HILLTOPS},
      // the Dragon already lies stoned in the valley
      {LOC_HILLTOPS, LOC_CAVE_REAR, LOC_DESERT_VALLEY, RING_WORN, 286, LOC_HILLTOPS},
      {LOC_GOBLIN_CAVE, LOC_CAVE_REAR, LOC_DRAGON_CAVE, RING_KNOWN, 448, LOC_DEATH},
      {LOC_LIVING_QUARTERS, LOC_CAVE_REAR, LOC_DRAGON_CAVE, RING_KNOWN, 488, LOC_DEATH},
      {LOC_START, LOC_START, LOC_DRAGON_CAVE, RING_KNOWN, 286, LOC_START},
      {LOC_CAVE_REAR, LOC_CAVE_REAR, LOC_DRAGON_CAVE, RING_KNOWN, 286, LOC_CAVE_REAR},
  };
  for (const Case& c : cases) {
    Objects[OBJ_SNAKE].Location = c.snakeAt;
    Objects[OBJ_DRAGON].Location = c.dragonAt;
    Objects[OBJ_DRAGON].State = 0;
    Objects[OBJ_MAGIC_RING].State = c.ring;
    // The window is closed again for every row, so a 1 afterwards can come only from that row's
    // use; 289 is the row that opens it.
    Objects[OBJ_NATURAL_WINDOW].State = 0;
    UseAt(c.loc, OBJ_UNICORN_HORN, 0);
    EXPECT_EQ(MessageNum, c.message) << c.loc << " snake " << c.snakeAt << " dragon " << c.dragonAt;
    EXPECT_EQ(CurLoc, c.toLoc) << c.loc;
    EXPECT_EQ(Objects[OBJ_SNAKE].Location, c.message == 290 ? 0 : c.snakeAt) << c.loc;
    EXPECT_EQ(Objects[OBJ_NATURAL_WINDOW].State, c.message == 289 ? 1 : 0) << c.loc;
    // None of these rows moves the Dragon; the one use that does has its own test below.
    EXPECT_EQ(Objects[OBJ_DRAGON].Location, c.dragonAt) << c.loc;
  }
}

TEST_F(UseItemTest, UnicornHornCallsTheGiantsOnTheDragon) {
  Objects[OBJ_MAGIC_RING].State = RING_WORN;
  // The Dragon's place is left as the game starts it. It must be neither 0 nor the valley, since
  // with the ring worn those give 296 and 286 and nothing happens.
  UseAt(LOC_HILLTOPS, OBJ_UNICORN_HORN, 0);
  EXPECT_EQ(MessageNum, 294);
  EXPECT_EQ(CurLoc, LOC_HILLTOPS);
  EXPECT_EQ(Objects[OBJ_DRAGON].Location, LOC_DESERT_VALLEY);
  EXPECT_EQ(Objects[OBJ_DRAGON].State, 1);
  // The Dragon now lies in the valley with State 1, while the treasure appears in the cave it
  // left; both places switch to state 1 along with it.
  EXPECT_EQ(Objects[OBJ_TREASURE_PILE].Location, LOC_DRAGON_CAVE);
  EXPECT_EQ(LocState[LOC_DESERT_VALLEY], 1);
  EXPECT_EQ(LocState[LOC_DRAGON_CAVE], 1);
}

TEST_F(UseItemTest, MapOfMineOpensOnlyInTheMine) {
  for (int16_t loc : Nums{LOC_MINE_AREA_18, LOC_MINE_AREA_27, LOC_MINE_AREA_51}) {
    screen_.mineMaps = 0;
    UseAt(loc, OBJ_MAP_OF_MINE, 0);
    EXPECT_EQ(MessageNum, 0) << loc;
    EXPECT_EQ(screen_.mineMaps, 1) << loc;
    EXPECT_EQ(Objects[OBJ_MAP_OF_MINE].State, 1) << loc;
  }
  // The Strange Room and the Goblin Cave belong to the no-magic zone but not to the mine, so the
  // map answers 552 there. Its State becomes 1 even when the map does not open.
  for (int16_t loc : Nums{LOC_CAMPSITE, LOC_STRANGE_ROOM, LOC_GOBLIN_CAVE, LOC_START}) {
    screen_.mineMaps = 0;
    UseAt(loc, OBJ_MAP_OF_MINE, 0);
    EXPECT_EQ(MessageNum, 552) << loc;
    EXPECT_EQ(screen_.mineMaps, 0) << loc;
    EXPECT_EQ(Objects[OBJ_MAP_OF_MINE].State, 1) << loc;
  }
}

TEST_F(UseItemTest, MapOfMineInTheMinePassesNoTurn) {
  Objects[OBJ_MAP_OF_MINE].Location = LOCATION_CARRIED;
  CurLoc = LOC_MINE_AREA_18;
  CommandCode = CMD_USE_ITEM;
  SelectedItem = OBJ_MAP_OF_MINE;
  // Opening the map counts as a look, not a move: the map is shown once, but the turn ends without
  // a refresh and without a message.
  MainTurnActions();
  EXPECT_EQ(screen_.mineMaps, 1);
  EXPECT_EQ(screen_.refreshes, 0);
  EXPECT_EQ(MessageNum, 0);
  EXPECT_EQ(CurLoc, LOC_MINE_AREA_18);
}

TEST_F(UseItemTest, StrangeRingAndTheLute) {
  struct Case {
    int16_t lute;
    int16_t loc;
    int16_t grove;
    int16_t message;
  };
  // The answer is 341 unless the Lute is in hand; lying at the player's feet or in the bag does
  // not count. With it, 342 needs the grove at exactly 1, the state that eating yellow mushrooms
  // there produces, and raises it to 2 with the Bold Fairy present. Otherwise the answer is 340.
  const Case cases[] = {
      {LOCATION_CARRIED, LOC_START, 1, 340},      {LOCATION_CARRIED, LOC_DARK_GROVE, 1, 342},
      {LOCATION_CARRIED, LOC_DARK_GROVE, 0, 340}, {LOCATION_CARRIED, LOC_DARK_GROVE, 2, 340},
      {LOC_DARK_GROVE, LOC_DARK_GROVE, 1, 341},   {LOCATION_IN_BAG, LOC_START, 1, 341},
  };
  for (const Case& c : cases) {
    LocState[LOC_DARK_GROVE] = c.grove;
    Objects[OBJ_LUTE].Location = c.lute;
    Objects[OBJ_BOLD_FAIRY].Location = 0;
    UseAt(c.loc, OBJ_STRANGE_RING, 0);
    EXPECT_EQ(MessageNum, c.message) << c.lute << " at " << c.loc << " grove " << c.grove;
    EXPECT_EQ(LocState[LOC_DARK_GROVE], c.message == 342 ? 2 : c.grove);
    EXPECT_EQ(Objects[OBJ_BOLD_FAIRY].Location, c.message == 342 ? LOC_DARK_GROVE : 0);
    EXPECT_EQ(Objects[OBJ_STRANGE_RING].Location, LOCATION_CARRIED);
  }
}

TEST_F(UseItemTest, MagicFluteCharmsTheSnakeWhereItIs) {
  Objects[OBJ_SNAKE].Location = LOC_CAVE_REAR;
  UseAt(LOC_CLIFF_TOP, OBJ_MAGIC_FLUTE, 0);
  EXPECT_EQ(MessageNum, 275);
  EXPECT_EQ(Objects[OBJ_SNAKE].State, 0);
  // The Snake's State becomes 1 only when the flute is played beside it. TurnEndEvents sets it
  // back to 0 once the player is somewhere else.
  UseAt(LOC_CAVE_REAR, OBJ_MAGIC_FLUTE, 0);
  EXPECT_EQ(MessageNum, 276);
  EXPECT_EQ(Objects[OBJ_SNAKE].State, 1);
}

TEST_F(UseItemTest, SmallBoneIsTooStrong) {
  struct Case {
    int32_t bone;
    int32_t strength;  // State of the red clump
    int16_t message;
  };
  // The strength from the red clump matters only while the bone has State 0: 386 without it, 387
  // with it. At bone State 1 the answer is 19 either way, and a 2 on either side of the tested
  // pairs gives no answer.
  const Case cases[] = {{0, 0, 386}, {0, 1, 387}, {0, 2, 0}, {1, 0, 19}, {1, 1, 19}, {2, 0, 0}};
  for (const Case& c : cases) {
    Objects[OBJ_RED_MUSHROOMS].State = c.strength;
    UseAt(LOC_START, OBJ_SMALL_BONE, c.bone);
    EXPECT_EQ(MessageNum, c.message) << c.bone << " " << c.strength;
    EXPECT_EQ(Objects[OBJ_SMALL_BONE].State, c.bone);
  }
}

TEST_F(UseItemTest, OpeningTheBirdCage) {
  struct Case {
    int32_t cage;
    int16_t loc;
    int16_t snakeAt;
    int32_t insects;
    int16_t message;
    int32_t cageAfter;
  };
  // What the freed Plover meets depends on the place. The Snake gets it (530) only in the Cave
  // Rear, not at the start, and the Hive gives a feather (531) only while the insects have State
  // 0. Otherwise it just leaves with 529. The cage ends empty in all these cases, while the
  // unknown State 3 is kept and gets no answer.
  const Case cases[] = {
      {BIRD_CAGE_EMPTY, LOC_START, LOC_CAVE_REAR, 0, 19, BIRD_CAGE_EMPTY},
      {BIRD_CAGE_EGG, LOC_START, LOC_CAVE_REAR, 0, 528, BIRD_CAGE_EMPTY},
      {BIRD_CAGE_PLOVER, LOC_CAVE_REAR, LOC_CAVE_REAR, 0, 530, BIRD_CAGE_EMPTY},
      {BIRD_CAGE_PLOVER, LOC_CAVE_REAR, LOC_CAVE_ENTRANCE, 0, 529, BIRD_CAGE_EMPTY},
      {BIRD_CAGE_PLOVER, LOC_HIVE, LOC_CAVE_REAR, 0, 531, BIRD_CAGE_EMPTY},
      {BIRD_CAGE_PLOVER, LOC_HIVE, LOC_CAVE_REAR, 1, 529, BIRD_CAGE_EMPTY},
      {BIRD_CAGE_PLOVER, LOC_START, LOC_START, 0, 529, BIRD_CAGE_EMPTY},
      {3, LOC_HIVE, LOC_CAVE_REAR, 0, 0, 3},
  };
  for (const Case& c : cases) {
    // Earlier rows leave the Egg or the feather in hand, so both are taken out of play first;
    // otherwise the later rows that expect 0 would fail.
    Objects[OBJ_STASIS_EGG].Location = 0;
    Objects[OBJ_FEATHER].Location = 0;
    Objects[OBJ_SNAKE].Location = c.snakeAt;
    Objects[OBJ_INSECTS].State = c.insects;
    UseAt(c.loc, OBJ_BIRD_CAGE, c.cage);
    EXPECT_EQ(MessageNum, c.message) << c.cage << " at " << c.loc;
    EXPECT_EQ(Objects[OBJ_BIRD_CAGE].State, c.cageAfter) << c.cage << " at " << c.loc;
    EXPECT_EQ(Objects[OBJ_STASIS_EGG].Location, c.message == 528 ? LOCATION_CARRIED : 0) << c.cage << " at " << c.loc;
    EXPECT_EQ(Objects[OBJ_FEATHER].Location, c.message == 531 ? LOCATION_CARRIED : 0) << c.cage << " at " << c.loc;
    // The insects go from 0 to 1 together with the feather, so the Hive gives it only once: with
    // State 1 the same use ends in 529.
    EXPECT_EQ(Objects[OBJ_INSECTS].State, c.message == 531 ? 1 : c.insects) << c.cage << " at " << c.loc;
    EXPECT_EQ(Objects[OBJ_SNAKE].Location, c.snakeAt);  // the Plover is eaten, not the Snake
  }
}
