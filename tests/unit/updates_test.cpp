/*
 * Checks the rule passes that run around a player's command: BeginTurnUpdates before it,
 * TurnEndEvents after it, and UpdateSafePosition, which records the place and counters in SafeLoc
 * and SafeCounters. A test writes straight into the shared game state (CurLoc, Objects, LocState,
 * Counters, MessageNum), calls one of these functions and reads the same globals back. Table rows
 * run in one loop, so what one row leaves behind is still there for the next, and a row has to
 * rewrite the values its result depends on. TurnEndEvents takes MessageNum as the turn's result so
 * far and may replace it, so it is set before that call.
 */
#include "rules/updates.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "tests/unit/fixture.h"

using namespace qv;

namespace {

using UpdatesTest = qvtest::RulesTest;

// ---- start of turn ----

TEST_F(UpdatesTest, SmallCorridorSituationFollowsThePlayerButNeverTwo) {
  struct Case {
    int16_t state, loc, expected;
  };
  // States 0 and 1 are recomputed from the player's place: 0 in the corridor becomes 1, and 1 in
  // the Branching Passages falls back to 0. State 2 is final and must come through unchanged at
  // both places.
  for (Case c :
       {Case{0, LOC_SMALL_CORRIDOR, 1}, Case{1, LOC_SMALL_CORRIDOR, 1}, Case{1, LOC_BRANCHING_PASSAGES, 0},
        Case{0, LOC_BRANCHING_PASSAGES, 0}, Case{2, LOC_SMALL_CORRIDOR, 2}, Case{2, LOC_BRANCHING_PASSAGES, 2}}) {
    SCOPED_TRACE(testing::Message() << c.state << " at " << c.loc);
    LocState[LOC_SMALL_CORRIDOR] = c.state;
    CurLoc = c.loc;
    BeginTurnUpdates();
    EXPECT_EQ(LocState[LOC_SMALL_CORRIDOR], c.expected);
  }
}

TEST_F(UpdatesTest, OgreNoticesAPlayerWhoStartsTheCommandBesideHimUnlessTheRingIsWorn) {
  struct Case {
    int16_t ogreLoc;
    int32_t ogreState, ring, expected;
  };
  // The Ogre's State is written both ways, not only raised. Rows three and four start at 1 and
  // must end at 0, one because the ring has State 2, the other because he stands in a different
  // tunnel. A ring that is merely carried, State 1, does not hide the player.
  for (Case c : {Case{LOC_TUNNEL_4, 0, 0, 1}, Case{LOC_TUNNEL_4, 0, 1, 1}, Case{LOC_TUNNEL_4, 1, 2, 0},
                 Case{LOC_TUNNEL_5, 1, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "ogre at " << c.ogreLoc << ", ring " << c.ring);
    CurLoc = LOC_TUNNEL_4;
    Put(OBJ_OGRE, "Ogre", 0, c.ogreLoc, c.ogreState);
    Put(OBJ_MAGIC_RING, "Magic Ring", 1, LOCATION_CARRIED, c.ring);
    BeginTurnUpdates();
    EXPECT_EQ(Objects[OBJ_OGRE].State, c.expected);
  }
}

TEST_F(UpdatesTest, CoinsLyingOutsideTheCaveLeavePlayWhenThePlayerIsThere) {
  struct Case {
    int16_t coinsLoc, loc;
    bool reset;
  };
  // Two conditions must hold together: the player is at one of the three places by the cave, and
  // the coins lie at a real location outside it. Coins at 0, in hand or in the bag lie nowhere, so
  // the last three rows leave them alone.
  for (Case c : {Case{LOC_CHASM_NEAR, LOC_CAVE_ENTRANCE, true}, Case{LOC_HIVE, LOC_CLIFF_TOP, true},
                 Case{LOC_CLIFF_BASE, LOC_CAVE_REAR, true}, Case{LOC_CAVE_REAR, LOC_CAVE_ENTRANCE, false},
                 Case{LOC_CHASM_NEAR, LOC_HIVE, false}, Case{LOC_CHASM_NEAR, LOC_CLIFF_BASE, false},
                 Case{0, LOC_CAVE_ENTRANCE, false}, Case{LOCATION_CARRIED, LOC_CAVE_ENTRANCE, false},
                 Case{LOCATION_IN_BAG, LOC_CAVE_ENTRANCE, false}}) {
    SCOPED_TRACE(testing::Message() << "coins at " << c.coinsLoc << ", player at " << c.loc);
    CurLoc = c.loc;
    Put(OBJ_COPPER_COINS, "Copper Coins", 1, c.coinsLoc, 3);
    Put(OBJ_ALTAR, "Altar", 0, LOC_CAVE_ENTRANCE, 1);
    BeginTurnUpdates();
    // A reset has three parts that belong together: coins to Location 0, their State to
    // COINS_ON_ALTAR, and the Altar from 1 back to 0. TurnEndEvents does the same three when the
    // coins are spent.
    EXPECT_EQ(Objects[OBJ_COPPER_COINS].Location, c.reset ? 0 : c.coinsLoc);
    EXPECT_EQ(Objects[OBJ_COPPER_COINS].State, c.reset ? COINS_ON_ALTAR : 3);
    EXPECT_EQ(Objects[OBJ_ALTAR].State, c.reset ? 0 : 1);
  }
}

TEST_F(UpdatesTest, SnakeNoticeLastsUntilTheNextCommand) {
  // Only entry 4 may change, from 1 to 0. The whole table is compared, so a start-of-turn pass
  // that also advanced or cleared one of the other entries would fail here.
  Counters = {5, 1, 2, 3, 1, 4};
  BeginTurnUpdates();
  EXPECT_EQ(Counters, (CounterTable{5, 1, 2, 3, 0, 4}));
}

// ---- end of turn ----

TEST_F(UpdatesTest, ObjectsInSeveralPlacesFollowThePlayer) {
  struct Case {
    int16_t loc;
    int32_t pedestal;
    int16_t door, bridge, chasm;
  };
  // The door follows the player to the Small Corridor and the Dungeon Cell and is at 1 otherwise.
  // The chasm follows to both edges and the bridge. The bridge does too, but only while the
  // pedestal's State is not 0: at the far edge with State 0 the chasm is present and the bridge
  // stays at 0.
  for (Case c :
       {Case{LOC_SMALL_CORRIDOR, 1, LOC_SMALL_CORRIDOR, 0, 0}, Case{LOC_DUNGEON_CELL, 1, LOC_DUNGEON_CELL, 0, 0},
        Case{LOC_CHASM_NEAR, 1, 1, LOC_CHASM_NEAR, LOC_CHASM_NEAR},
        Case{LOC_CHASM_FAR, 1, 1, LOC_CHASM_FAR, LOC_CHASM_FAR},
        Case{LOC_CRYSTAL_BRIDGE, 1, 1, LOC_CRYSTAL_BRIDGE, LOC_CRYSTAL_BRIDGE},
        Case{LOC_CHASM_FAR, 0, 1, 0, LOC_CHASM_FAR}, Case{LOC_OGRES_DEN, 1, 1, 0, 0}}) {
    SCOPED_TRACE(c.loc);
    CurLoc = c.loc;
    // The pedestal lies at the near edge in every row, even when the player is on the far side, so
    // the bridge depends on its State and not on the player being beside it.
    Put(OBJ_CRYSTAL_PEDESTAL, "Crystal Pedestal", 0, LOC_CHASM_NEAR, c.pedestal);
    Put(OBJ_RUSTY_DOOR, "Rusty Door", 0, 1);
    Put(OBJ_CRYSTAL_BRIDGE, "Crystal Bridge", 0, 0);
    Put(OBJ_CHASM, "Chasm", 0, 0);
    MessageNum = MSG_DESCRIBE;
    TurnEndEvents();
    EXPECT_EQ(Objects[OBJ_RUSTY_DOOR].Location, c.door);
    EXPECT_EQ(Objects[OBJ_CRYSTAL_BRIDGE].Location, c.bridge);
    EXPECT_EQ(Objects[OBJ_CHASM].Location, c.chasm);
  }
}

TEST_F(UpdatesTest, RopeLadderHangsInTheDarkWoodsOnlyWhileLoweredAndThePlayerIsThere) {
  struct Case {
    int16_t loc;
    int32_t state;
    int16_t expected;
  };
  // One object serves both ends of the ladder. It is in the Dark Woods only with State 1 and the
  // player there; in the other rows it belongs to the Treetop Village, even when the player is at
  // neither end.
  for (Case c : {Case{LOC_DARK_WOODS, 1, LOC_DARK_WOODS}, Case{LOC_DARK_WOODS, 0, LOC_TREETOP_VILLAGE},
                 Case{LOC_TREETOP_VILLAGE, 1, LOC_TREETOP_VILLAGE}, Case{LOC_START, 1, LOC_TREETOP_VILLAGE}}) {
    SCOPED_TRACE(c.loc);
    CurLoc = c.loc;
    // Starting in the woods makes the remaining rows prove that the ladder is actually moved back
    // up, not just left where it was.
    Put(OBJ_ROPE_LADDER, "Rope Ladder", 0, LOC_DARK_WOODS, c.state);
    MessageNum = MSG_DESCRIBE;
    TurnEndEvents();
    EXPECT_EQ(Objects[OBJ_ROPE_LADDER].Location, c.expected);
  }
}

TEST_F(UpdatesTest, MushroomsGrowBackAtHomeUnlessCarriedOrUnderfoot) {
  struct Home {
    int16_t object, loc, color;
  };
  const Home homes[] = {
      {OBJ_HIVE_MUSHROOMS, LOC_HIVE, COLOR_GREEN},       {OBJ_PURPLE_MUSHROOMS, LOC_DAMP_ROOM, COLOR_PURPLE},
      {OBJ_BLUE_MUSHROOMS, LOC_SMELLY_ROOM, COLOR_BLUE}, {OBJ_YELLOW_MUSHROOMS, LOC_WOODS_NEAR_LAKE, COLOR_YELLOW},
      {OBJ_RED_MUSHROOMS, LOC_HILLTOPS, COLOR_RED},      {OBJ_ORANGE_MUSHROOMS, LOC_DARK_GROVE, COLOR_ORANGE}};
  for (Home h : homes) {
    // Out of play, bagged and lying elsewhere all count as gone, so those clumps regrow; only the
    // carried one and the one at the player's feet stay. The int16_t{0} is needed because the
    // list's type can be deduced only when its elements share one type.
    for (int16_t where : {int16_t{0}, LOCATION_IN_BAG, LOC_WATERFALL, LOCATION_CARRIED, LOC_START}) {
      SCOPED_TRACE(testing::Message() << "clump " << h.object << " at " << where);
      CurLoc = LOC_START;
      // Color 6 is written beforehand so that both outcomes show: a clump that stays keeps the 6,
      // and one that goes home takes the color from its row in homes.
      Put(h.object, "Mushrooms", 1, where).Color = 6;
      MessageNum = MSG_DESCRIBE;
      TurnEndEvents();
      const bool stays = where == LOCATION_CARRIED || where == CurLoc;
      EXPECT_EQ(Objects[h.object].Location, stays ? where : h.loc);
      EXPECT_EQ(Objects[h.object].Color, stays ? 6 : h.color);
    }
  }
}

TEST_F(UpdatesTest, StrangeDoorwayStandsInArea51OnlyWhileOpenAndThePlayerIsThere) {
  struct Case {
    int16_t state, loc, expected;
  };
  // Open means State 1 exactly, since State 2 leaves the doorway in the Strange Room like State 0.
  // Row one brings it to Area 51, so row two also proves that it is taken away again once the
  // player is elsewhere.
  for (Case c : {Case{1, LOC_MINE_AREA_51, LOC_MINE_AREA_51}, Case{1, LOC_MINE_AREA_39, LOC_STRANGE_ROOM},
                 Case{0, LOC_MINE_AREA_51, LOC_STRANGE_ROOM}, Case{2, LOC_MINE_AREA_51, LOC_STRANGE_ROOM}}) {
    LocState[LOC_MINE_AREA_51] = c.state;
    CurLoc = c.loc;
    MessageNum = MSG_DESCRIBE;
    TurnEndEvents();
    EXPECT_EQ(Objects[OBJ_STRANGE_DOORWAY].Location, c.expected) << c.state << " at " << c.loc;
  }
}

TEST_F(UpdatesTest, AnAwareOgreKillsUnlessTheRingIsWorn) {
  struct Case {
    int16_t ogreLoc;
    int32_t aware, ring;
    bool dies;
  };
  // The aware column is the Ogre's State as BeginTurnUpdates leaves it. An Ogre met during the
  // command still has State 0 and does not kill in that turn; the next BeginTurnUpdates raises it
  // to 1, and being beside him at that turn's end is fatal unless the ring has State 2.
  for (Case c : {Case{LOC_TUNNEL_4, 1, 0, true}, Case{LOC_TUNNEL_4, 1, 1, true}, Case{LOC_TUNNEL_4, 1, 2, false},
                 Case{LOC_TUNNEL_4, 0, 0, false}, Case{LOC_TUNNEL_5, 1, 0, false}}) {
    SCOPED_TRACE(testing::Message() << "ogre at " << c.ogreLoc << ", aware " << c.aware << ", ring " << c.ring);
    CurLoc = LOC_TUNNEL_4;
    Put(OBJ_OGRE, "Ogre", 0, c.ogreLoc, c.aware);
    Put(OBJ_MAGIC_RING, "Magic Ring", 1, LOCATION_CARRIED, c.ring);
    // The 12 is the command's own answer, which has to survive when nobody dies; a death replaces
    // it with 165.
    MessageNum = 12;
    TurnEndEvents();
    EXPECT_EQ(CurLoc, c.dies ? LOC_DEATH : LOC_TUNNEL_4);
    EXPECT_EQ(MessageNum, c.dies ? 165 : 12);
  }
}

TEST_F(UpdatesTest, DampRoomMushroomEffectCountsDownToZero) {
  // The countdown stops at 0 and also lifts negative values to it: -4 gives 0, not -5. Eating the
  // clump sets State 2, so its effect lasts through 2, 1, 0. At least one element must name
  // std::pair, or the list's type cannot be deduced.
  for (auto [before, after] : {std::pair{2, 1}, {1, 0}, {0, 0}, {-4, 0}, {9, 8}}) {
    Put(OBJ_PURPLE_MUSHROOMS, "Mushrooms", 1, LOCATION_CARRIED, before);
    MessageNum = MSG_DESCRIBE;
    TurnEndEvents();
    EXPECT_EQ(Objects[OBJ_PURPLE_MUSHROOMS].State, after) << before;
  }
}

// Where the Snake ends up decides the three places by its cave; left
// outside without the player it goes home and the notice starts.
TEST_F(UpdatesTest, SnakeSetsItsPlacesAndGoesHomeWhenLeftOutside) {
  struct Case {
    int16_t snakeAt, loc;
    int32_t state;
    int16_t endsAt;
    int32_t endState;
    int16_t s48, s49, s50, notice;
  };
  // The entrance and cliff top values follow snakeAt, the rear value follows endsAt. A Snake left
  // on the Cliff Top gives 0, 0, 1: the cliff top is set before the trip home, the rear is 0
  // because the Snake is back. In row six the State is 0 although the player waits at the rear, so
  // company is judged before the trip too. A Snake at Location 0 is not brought back.
  for (Case c : {Case{LOC_CAVE_REAR, LOC_START, 1, LOC_CAVE_REAR, 0, 0, 0, 0, 0},
                 Case{LOC_CAVE_REAR, LOC_CAVE_REAR, 1, LOC_CAVE_REAR, 1, 0, 0, 0, 0},
                 Case{LOC_CAVE_ENTRANCE, LOC_CAVE_ENTRANCE, 1, LOC_CAVE_ENTRANCE, 1, 1, 1, 0, 0},
                 Case{LOC_CLIFF_TOP, LOC_CLIFF_TOP, 0, LOC_CLIFF_TOP, 0, 0, 1, 1, 0},
                 Case{LOC_CLIFF_TOP, LOC_START, 1, LOC_CAVE_REAR, 0, 0, 0, 1, 1},
                 Case{LOC_CAVE_ENTRANCE, LOC_CAVE_REAR, 1, LOC_CAVE_REAR, 0, 1, 0, 0, 1},
                 Case{0, LOC_START, 0, 0, 0, 0, 1, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "snake at " << c.snakeAt << ", player at " << c.loc);
    CurLoc = c.loc;
    // BeginTurnUpdates is what clears the notice, and this loop never calls it. Without this line
    // the 1 from row six could reach row seven, which expects 0.
    Counters[COUNTER_SNAKE_RETURNS] = 0;
    Put(OBJ_SNAKE, "Snake", 0, c.snakeAt, c.state);
    MessageNum = MSG_DESCRIBE;
    TurnEndEvents();
    EXPECT_EQ(Objects[OBJ_SNAKE].Location, c.endsAt);
    EXPECT_EQ(Objects[OBJ_SNAKE].State, c.endState);
    EXPECT_EQ(LocState[LOC_CAVE_ENTRANCE], c.s48);
    EXPECT_EQ(LocState[LOC_CAVE_REAR], c.s49);
    EXPECT_EQ(LocState[LOC_CLIFF_TOP], c.s50);
    EXPECT_EQ(Counters[COUNTER_SNAKE_RETURNS], c.notice);
  }
}

TEST_F(UpdatesTest, DarkGroveForgetsTheVisitOnceThePlayerLeaves) {
  struct Case {
    int16_t loc, grove;
    int16_t boldAt;
    int16_t grove2, lights, boldAt2;
    int32_t boldState;
  };
  // Away from the grove, 2 falls back to 0, and 0 brings the Dancing Lights back, while 3 and 4
  // are kept without lights. The Bold Fairy remains only if she is in the bag; carried in hand she
  // goes to 0 as well. Row two ends with grove 3 and the fairy at 0, the very state in which
  // UpdateSafePosition refuses to record.
  for (Case c :
       {Case{LOC_START, 2, LOC_DARK_GROVE, 0, LOC_DARK_GROVE, 0, 0}, Case{LOC_START, 3, LOC_DARK_GROVE, 3, 0, 0, 0},
        Case{LOC_START, 4, LOCATION_IN_BAG, 4, 0, LOCATION_IN_BAG, 0},
        Case{LOC_START, 0, LOCATION_CARRIED, 0, LOC_DARK_GROVE, 0, 0},
        Case{LOC_DARK_GROVE, 2, LOC_DARK_GROVE, 2, 0, LOC_DARK_GROVE, 1}}) {
    SCOPED_TRACE(testing::Message() << "player at " << c.loc << ", grove " << c.grove);
    CurLoc = c.loc;
    LocState[LOC_DARK_GROVE] = c.grove;
    Put(OBJ_DANCING_LIGHTS, "Dancing Lights", 0, 0);
    Put(OBJ_FAIRIES, "Fairies", 0, LOC_DARK_GROVE);
    Put(OBJ_BOLD_FAIRY, "Bold Fairy", 0, c.boldAt, 1);
    MessageNum = MSG_DESCRIBE;
    TurnEndEvents();
    EXPECT_EQ(LocState[LOC_DARK_GROVE], c.grove2);
    EXPECT_EQ(Objects[OBJ_FAIRIES].Location, c.loc == LOC_DARK_GROVE ? LOC_DARK_GROVE : 0);
    EXPECT_EQ(Objects[OBJ_DANCING_LIGHTS].Location, c.lights);
    EXPECT_EQ(Objects[OBJ_BOLD_FAIRY].Location, c.boldAt2);
    EXPECT_EQ(Objects[OBJ_BOLD_FAIRY].State, c.boldState);
  }
}

// Per-visit states fall back to 0 unless the player stands at one of the
// places that keep them.
TEST_F(UpdatesTest, PerVisitStatesFallBackAwayFromTheirPlaces) {
  struct Case {
    int16_t object;
    std::vector<int16_t> keptAt;
  };
  const Case cases[] = {{OBJ_YELLOW_MUSHROOMS, {LOC_COTTAGE, LOC_DARK_GROVE}},
                        {OBJ_RED_MUSHROOMS, {LOC_TREETOP_VILLAGE, LOC_HILLTOPS, LOC_GOBLIN_CAVE}},
                        {OBJ_NATURAL_WINDOW, {LOC_BRIGHT_TUNNEL}},
                        {OBJ_FLOCK_OF_PLOVERS, {LOC_CLIFF_TOP}}};
  for (const Case& c : cases) {
    // The sweep relies on location numbers running without a break from LOC_START to
    // LOC_BLACK_ROOM. It catches a state kept at a place that is missing from keptAt, which a few
    // hand-picked rows would not.
    for (int16_t loc = LOC_START; loc <= LOC_BLACK_ROOM; ++loc) {
      SCOPED_TRACE(testing::Message() << "object " << c.object << ", player at " << loc);
      CurLoc = loc;
      Put(c.object, "x", 0, LOC_START, 3);
      MessageNum = MSG_DESCRIBE;
      TurnEndEvents();
      const bool kept = std::find(c.keptAt.begin(), c.keptAt.end(), loc) != c.keptAt.end();
      // ASSERT stops the test at the first wrong place, so one broken rule does not report a
      // failure for dozens of locations.
      ASSERT_EQ(Objects[c.object].State, kept ? 3 : 0);
    }
  }
}

TEST_F(UpdatesTest, SeerFallsBackFromTwoToOneAwayFromCottageAndGrove) {
  struct Case {
    int16_t loc, before, after;
  };
  // Only 2 is stepped down; 1 and 3 pass through. The 2 comes from eating the yellow mushrooms in
  // the cottage, and it lasts at the same two places where that clump keeps its own State.
  for (Case c : {Case{LOC_START, 2, 1}, Case{LOC_START, 1, 1}, Case{LOC_START, 3, 3}, Case{LOC_COTTAGE, 2, 2},
                 Case{LOC_DARK_GROVE, 2, 2}}) {
    CurLoc = c.loc;
    LocState[LOC_COTTAGE] = c.before;
    MessageNum = MSG_DESCRIBE;
    TurnEndEvents();
    EXPECT_EQ(LocState[LOC_COTTAGE], c.after) << c.before << " at " << c.loc;
  }
}

TEST_F(UpdatesTest, SpentCoinsAreResetToSevenOutOfPlay) {
  struct Case {
    int32_t count;
    bool reset;
  };
  // Zero and below count as spent, so an overshoot such as -2 is caught as well. A count of 1 is
  // still money and stays in hand with the Altar untouched.
  for (Case c : {Case{0, true}, Case{-2, true}, Case{1, false}, Case{7, false}}) {
    CurLoc = LOC_START;
    Put(OBJ_COPPER_COINS, "Copper Coins", 1, LOCATION_CARRIED, c.count);
    Put(OBJ_ALTAR, "Altar", 0, LOC_CAVE_ENTRANCE, 1);
    MessageNum = MSG_DESCRIBE;
    TurnEndEvents();
    EXPECT_EQ(Objects[OBJ_COPPER_COINS].State, c.reset ? COINS_ON_ALTAR : c.count) << c.count;
    EXPECT_EQ(Objects[OBJ_COPPER_COINS].Location, c.reset ? 0 : LOCATION_CARRIED) << c.count;
    EXPECT_EQ(Objects[OBJ_ALTAR].State, c.reset ? 0 : 1) << c.count;
  }
}

TEST_F(UpdatesTest, BlackTowerStateFromOrangeRoomAndStatuette) {
  struct Case {
    int16_t loc, statuetteAt;
    int32_t expected;
  };
  // The Orange Room gives 1 wherever the Statuette is. Outside, in the Entry Chamber or at the
  // start, a carried Statuette gives 2. The two rows that expect 9 match neither rule: inside the
  // tower with the Statuette, or outside with it lying on the ground.
  for (Case c : {Case{LOC_ORANGE_ROOM, LOC_PURPLE_ROOM, 1}, Case{LOC_ORANGE_ROOM, LOCATION_CARRIED, 1},
                 Case{LOC_ENTRY_CHAMBER, LOCATION_CARRIED, 2}, Case{LOC_START, LOCATION_CARRIED, 2},
                 Case{LOC_HOT_ROOM, LOCATION_CARRIED, 9}, Case{LOC_ENTRY_CHAMBER, LOC_ENTRY_CHAMBER, 9}}) {
    CurLoc = c.loc;
    // The 9 shows whether the State was written at all. UpdateSafePosition refuses to record while
    // it is 1 and records again at 2.
    Put(OBJ_BLACK_TOWER, "Black Tower", 0, LOC_WATERFALL, 9);
    Put(OBJ_STATUETTE, "Statuette", 1, c.statuetteAt);
    MessageNum = MSG_DESCRIBE;
    TurnEndEvents();
    EXPECT_EQ(Objects[OBJ_BLACK_TOWER].State, c.expected) << "at " << c.loc;
  }
}

// ---- the no-magic zone and the Stasis Egg ----

TEST_F(UpdatesTest, TheZoneIsTheGoblinCaveAndTheMineToTheStrangeRoom) {
  for (int16_t loc = LOC_START; loc <= LOC_BLACK_ROOM; ++loc) {
    CurLoc = loc;
    // The Egg serves as the probe for the zone. It must be handed back on every pass, because the
    // zone takes it out of play.
    Put(OBJ_STASIS_EGG, "Stasis Egg", 1, LOCATION_CARRIED);
    MessageNum = MSG_DESCRIBE;
    TurnEndEvents();
    // The range check needs the mine's locations and the Strange Room to stay consecutive in
    // number; the Goblin Cave is named separately.
    const bool zone = loc == LOC_GOBLIN_CAVE || (loc >= LOC_MINE_AREA_18 && loc <= LOC_STRANGE_ROOM);
    EXPECT_EQ(Objects[OBJ_STASIS_EGG].Location, zone ? 0 : LOCATION_CARRIED) << loc;
    EXPECT_EQ(MessageNum, zone ? MSG_CUSTOM : MSG_DESCRIBE) << loc;
  }
}

TEST_F(UpdatesTest, EggSentenceFollowsTheTurnsResultAfterABlankLine) {
  const std::string egg = kEggVanishesText;
  Messages[406] = "Down the ladder.";
  struct Case {
    int16_t message;
    std::string custom, expected;
  };
  // Whatever the turn produced becomes text first: a number is looked up in Messages, MSG_CUSTOM
  // uses CustomMessage, and MSG_DESCRIBE adds nothing. The blank line is added even then, so the
  // third result begins with it.
  for (const Case& c : {Case{406, "", "Down the ladder.\r\n\r\n" + egg},
                        Case{MSG_CUSTOM, "You take the Egg.", "You take the Egg.\r\n\r\n" + egg},
                        Case{MSG_DESCRIBE, "", "\r\n\r\n" + egg}}) {
    SCOPED_TRACE(c.message);
    CurLoc = LOC_MINE_AREA_18;
    Put(OBJ_STASIS_EGG, "Stasis Egg", 1, LOCATION_CARRIED);
    MessageNum = c.message;
    // The previous row left its joined text here, and the MSG_CUSTOM row would otherwise append to
    // that.
    CustomMessage = c.custom;
    TurnEndEvents();
    EXPECT_EQ(MessageNum, MSG_CUSTOM);
    EXPECT_EQ(CustomMessage, c.expected);
  }
}

TEST_F(UpdatesTest, CagedEggBecomesAPloverAndBothSentencesAppendInOrder) {
  Messages[352] = "Jailed.";
  CurLoc = LOC_GOBLIN_CAVE;
  Put(OBJ_STASIS_EGG, "Stasis Egg", 1, LOCATION_CARRIED);
  Put(OBJ_BIRD_CAGE, "Bird Cage", 1, LOCATION_CARRIED, 1);
  // The first append turns 352 into MSG_CUSTOM with its text, and the second builds on that, so
  // the loose Egg's sentence comes before the caged one's. Swapping the two steps would swap the
  // sentences.
  MessageNum = 352;
  TurnEndEvents();
  EXPECT_EQ(Objects[OBJ_BIRD_CAGE].State, BIRD_CAGE_PLOVER);
  EXPECT_EQ(Objects[OBJ_STASIS_EGG].Location, 0);
  EXPECT_EQ(MessageNum, MSG_CUSTOM);
  EXPECT_EQ(CustomMessage,
            std::string("Jailed.\r\n\r\n") + kEggVanishesText + "\r\n\r\n" + kEggInCageVanishesText);
}

TEST_F(UpdatesTest, CageChangesOnlyWhenCarriedHoldingTheEggInTheZone) {
  struct Case {
    int16_t loc, cageAt;
    int32_t state, expected;
  };
  // Three things are needed at once: the zone, the cage in hand, and State 1. A cage standing on
  // the ground at the player's feet is not enough, and a cage already at 2 is left alone without a
  // message.
  for (Case c : {Case{LOC_MINE_AREA_33, LOCATION_CARRIED, 1, 2}, Case{LOC_CAMPSITE, LOCATION_CARRIED, 1, 1},
                 Case{LOC_MINE_AREA_33, LOC_MINE_AREA_33, 1, 1}, Case{LOC_MINE_AREA_33, LOCATION_CARRIED, 0, 0},
                 Case{LOC_MINE_AREA_33, LOCATION_CARRIED, 2, 2}}) {
    CurLoc = c.loc;
    Put(OBJ_BIRD_CAGE, "Bird Cage", 1, c.cageAt, c.state);
    MessageNum = 7;
    TurnEndEvents();
    EXPECT_EQ(Objects[OBJ_BIRD_CAGE].State, c.expected) << c.loc;
    EXPECT_EQ(MessageNum, c.expected != c.state ? MSG_CUSTOM : 7) << c.loc;
  }
}

// ---- timers ----

TEST_F(UpdatesTest, TimersKillThePlayerOrTheRaptorAtFive) {
  struct Case {
    int16_t poison, bleeding;
    int16_t loc, message, bleedingAfter;
    int32_t raptor;
  };
  // TurnEndEvents only tests the timers and does not advance them: 4 stays 4. From 5 on they act,
  // so a 6 or 7 that skipped past the limit still counts. When both are due the player dies but
  // reads 559, since the Raptor's message is written after the poison's. The bleeding timer is
  // cleared and the Raptor's State becomes 4.
  for (Case c : {Case{4, 4, LOC_START, 7, 4, 1}, Case{5, 0, LOC_DEATH, 258, 0, 1}, Case{6, 0, LOC_DEATH, 258, 0, 1},
                 Case{0, 5, LOC_START, 559, 0, 4}, Case{5, 7, LOC_DEATH, 559, 0, 4}}) {
    SCOPED_TRACE(testing::Message() << "poison " << c.poison << ", bleeding " << c.bleeding);
    CurLoc = LOC_START;
    Counters[COUNTER_POISON] = c.poison;
    Counters[COUNTER_RAPTOR_BLEEDING] = c.bleeding;
    Put(OBJ_RAPTOR, "Raptor", 0, LOC_FOREST_CLEARING, 1);
    MessageNum = 7;
    TurnEndEvents();
    EXPECT_EQ(CurLoc, c.loc);
    EXPECT_EQ(MessageNum, c.message);
    EXPECT_EQ(Counters[COUNTER_POISON], c.poison);  // death does not clear the poison
    EXPECT_EQ(Counters[COUNTER_RAPTOR_BLEEDING], c.bleedingAfter);
    EXPECT_EQ(Objects[OBJ_RAPTOR].State, c.raptor);
  }
}

TEST_F(UpdatesTest, PoisonRunningOutOutranksTheOgre) {
  CurLoc = LOC_TUNNEL_4;
  Put(OBJ_OGRE, "Ogre", 0, LOC_TUNNEL_4, 1);
  Counters[COUNTER_POISON] = 5;
  MessageNum = MSG_DESCRIBE;
  // Both deaths lead to LOC_DEATH, so the message alone tells which one won: 258 from the poison,
  // not the Ogre's 165.
  TurnEndEvents();
  EXPECT_EQ(CurLoc, LOC_DEATH);
  EXPECT_EQ(MessageNum, 258);
}

// ---- the safe position ----

TEST_F(UpdatesTest, AnyCounterActiveLooksOnlyAtTheTimers) {
  // Entry 0 is the move number and must not count, however large. The answer for a running timer
  // is -1, not 1, so callers should test against 0.
  Counters = {500, 0, 0, 0, 0, 0};
  EXPECT_EQ(AnyCounterActive(), 0);
  for (int i = 1; i <= 5; ++i) {
    Counters = {1, 0, 0, 0, 0, 0};
    Counters[i] = 1;
    EXPECT_EQ(AnyCounterActive(), -1) << i;
  }
  // Only values above 0 are active; negative entries are treated like stopped timers.
  Counters = {1, -1, 0, 0, 0, -5};
  EXPECT_EQ(AnyCounterActive(), 0);
}

TEST_F(UpdatesTest, SafePlacesAreRecordedAndDangerousOnesAreNot) {
  const int16_t unsafe[] = {
      0,        LOC_SCALE_WEIGH, LOC_ON_PLATE,     LOC_END_OF_GAME,  LOC_DEATH,       LOC_THRONE_ROOM,
      21,       LOC_TUNNEL_6,    LOC_DUNGEON_CELL, LOC_DOWNSTREAM,   LOC_SMALL_LAKE,  LOC_STUFFY_ROOM,
      LOC_HIVE, LOC_GOBLIN_CAVE, LOC_MINE_AREA_18, LOC_MINE_AREA_30, LOC_STRANGE_ROOM};
  const int16_t safe[] = {LOC_START,          LOC_WAR_MAGE_ROOM, LOC_DUNGEON_ENTRANCE, LOC_BRANCHING_PASSAGES,
                          LOC_SMALL_CORRIDOR, LOC_RIVER_LANDING, LOC_WOODS_NEAR_LAKE,  LOC_WATERFALL,
                          LOC_CAVE_ENTRANCE,  LOC_DRAGON_CAVE,   LOC_CAMPSITE,         LOC_ENTRY_CHAMBER,
                          LOC_BLACK_ROOM};
  for (bool expectSafe : {false, true}) {
    // The two arrays differ in length and therefore in type, so both are copied into vectors to
    // give the conditional one type. The loop keeps the temporary vector alive until it ends.
    for (int16_t loc : expectSafe ? std::vector<int16_t>(std::begin(safe), std::end(safe))
                                  : std::vector<int16_t>(std::begin(unsafe), std::end(unsafe))) {
      // The -7 appears in neither list, so finding it afterwards proves that nothing was recorded.
      SafeLoc = -7;
      CurLoc = loc;
      UpdateSafePosition();
      EXPECT_EQ(SafeLoc, expectSafe ? loc : -7) << loc;
    }
  }
}

TEST_F(UpdatesTest, DangersAndRunningTimersKeepTheEarlierSafePosition) {
  struct Case {
    const char* name;
    std::function<void()> setUp;
    bool recorded;
  };
  // Some dangers block wherever they are: the Raptor with State 4 counts although it lies in the
  // Forest Clearing, while the Snake counts only beside the player. A fairy out of the bag blocks
  // with the grove in 3 but not in 2.
  const Case cases[] = {
      {"nothing", [] {}, true},
      {"snake here", [] { Put(OBJ_SNAKE, "Snake", 0, LOC_WATERFALL); }, false},
      {"snake elsewhere", [] { Put(OBJ_SNAKE, "Snake", 0, LOC_CAVE_REAR); }, true},
      {"bold fairy loose",
       [] {
         LocState[LOC_DARK_GROVE] = 3;
         Put(OBJ_BOLD_FAIRY, "Bold Fairy", 0, 0);
       },
       false},
      {"bold fairy bagged",
       [] {
         LocState[LOC_DARK_GROVE] = 3;
         Put(OBJ_BOLD_FAIRY, "Bold Fairy", 0, LOCATION_IN_BAG);
       },
       true},
      {"grove in 2",
       [] {
         LocState[LOC_DARK_GROVE] = 2;
         Put(OBJ_BOLD_FAIRY, "Bold Fairy", 0, LOC_DARK_GROVE);
       },
       true},
      {"raptor dead", [] { Put(OBJ_RAPTOR, "Raptor", 0, LOC_FOREST_CLEARING, 4); }, false},
      {"raptor alive", [] { Put(OBJ_RAPTOR, "Raptor", 0, LOC_FOREST_CLEARING, 3); }, true},
      {"tower 1", [] { Put(OBJ_BLACK_TOWER, "Black Tower", 0, LOC_WATERFALL, 1); }, false},
      {"tower 2", [] { Put(OBJ_BLACK_TOWER, "Black Tower", 0, LOC_WATERFALL, 2); }, true},
      {"poison", [] { Counters[COUNTER_POISON] = 2; }, false},
      {"snake notice", [] { Counters[COUNTER_SNAKE_RETURNS] = 1; }, false},
      {"move number", [] { Counters[COUNTER_MOVES] = 3000; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Main must come before setUp and give a fresh game, because rows leave their changes behind.
    // The last row expects a recording, which the poison and the notice of the two rows before it
    // would prevent.
    Main();
    CurLoc = LOC_WATERFALL;
    SafeLoc = -7;
    c.setUp();
    UpdateSafePosition();
    EXPECT_EQ(SafeLoc, c.recorded ? LOC_WATERFALL : -7);
    // Place and counters are saved together, so the 3000 moves of the last row must show up in
    // SafeCounters as well.
    if (c.recorded) {
      EXPECT_EQ(SafeCounters, Counters);
    }
  }
}

}  // namespace
