/*
 * Runs single room actions through Act and checks where the player ends up (CurLoc), which message
 * is set (MessageNum) and what changed in the shared Objects and LocState tables. A test first
 * puts the tables into the state that a rule reads, then calls Act with a location and a row
 * number. Some tests call Act again on the state it left, to show that a change happens once or
 * that a later row uses what an earlier one stored. On the metal plate the magic map's State
 * carries the destination between calls, and in the tower the purple pedestal's State decides
 * whether doors are sealed.
 */
#include <initializer_list>

#include "tests/unit/fixture.h"

using namespace qv;

namespace {

using CastleTest = qvtest::RulesTest;

// The situation is set on its own location because a rule may read a place other than the one the
// player stands in. Row 1 of LOC_START, for example, reads LOC_THRONE_ROOM: 0 keeps the player out
// with message 1, and 1 lets him in with message 0.
struct ActionCase {
  int16_t loc;
  int16_t row;
  int16_t situation;  // LocState of the location named by situationOf
  int16_t situationOf;
  int16_t toLoc;
  int16_t message;
};

}  // namespace

TEST_F(CastleTest, RoomsOfTheCastle) {
  const ActionCase cases[] = {
      {LOC_START, 1, 0, LOC_THRONE_ROOM, LOC_START, 1},  // the Guards keep you out of the throne room
      {LOC_START, 1, 1, LOC_THRONE_ROOM, LOC_THRONE_ROOM, 0},
      {LOC_START, 1, 2, LOC_THRONE_ROOM, LOC_START, 0},  // no row for other situations
      {LOC_START, 2, 0, LOC_START, LOC_WAR_MAGE_ROOM, 0},
      {LOC_START, 3, 1, LOC_START, LOC_MAGIC_SHOP, 0},
      {LOC_START, 4, 2, LOC_START, LOC_LABORATORY, 0},
      {LOC_START, 5, 0, LOC_WIZARDS_LOUNGE, LOC_WIZARDS_LOUNGE, 0},
      {LOC_START, 6, 0, LOC_START, LOC_START, 15},
      {LOC_START, 7, 0, LOC_START, LOC_START, 16},
      {LOC_START, 8, 0, LOC_START, LOC_DUNGEON_ENTRANCE, 0},
      {LOC_THRONE_ROOM, 1, 1, LOC_THRONE_ROOM, LOC_THRONE_ROOM, 66},  // the Guards won't let you leave
      {LOC_THRONE_ROOM, 1, 0, LOC_THRONE_ROOM, LOC_THRONE_ROOM, 66},
      {LOC_WAR_MAGE_ROOM, 1, 0, LOC_WAR_MAGE_ROOM, LOC_START, 0},
      {LOC_WAR_MAGE_ROOM, 1, 4, LOC_WAR_MAGE_ROOM, LOC_START, 0},
      {LOC_MAGIC_SHOP, 1, 2, LOC_MAGIC_SHOP, LOC_START, 0},
      {LOC_LABORATORY, 1, 0, LOC_LABORATORY, LOC_START, 0},
      {LOC_WIZARDS_LOUNGE, 1, 0, LOC_WIZARDS_LOUNGE, LOC_START, 0},
      {LOC_DUNGEON_ENTRANCE, 1, 0, LOC_DUNGEON_ENTRANCE, LOC_DUNGEON_ENTRANCE, 2},  // the door is closed
      {LOC_DUNGEON_ENTRANCE, 1, 1, LOC_DUNGEON_ENTRANCE, LOC_BRANCHING_PASSAGES, 0},
      {LOC_DUNGEON_ENTRANCE, 2, 0, LOC_DUNGEON_ENTRANCE, LOC_START, 0},
      {LOC_DUNGEON_ENTRANCE, 2, 1, LOC_DUNGEON_ENTRANCE, LOC_START, 0},
  };
  for (const ActionCase& c : cases) {
    // Each case starts from a cleared table, so a situation set for one case cannot decide the
    // next.
    LocState = {};
    LocState[c.situationOf] = c.situation;
    // Copied after the situation is set, so the comparison below fails if the action writes any
    // LocState entry. An action that advances a situation therefore needs a test of its own, as
    // leaving the war mage in situation 2 does.
    const LocStateTable before = LocState;
    Act(c.loc, c.row);
    EXPECT_EQ(CurLoc, c.toLoc) << c.loc << " row " << c.row << " situation " << c.situation;
    EXPECT_EQ(MessageNum, c.message) << c.loc << " row " << c.row << " situation " << c.situation;
    EXPECT_EQ(LocState, before) << c.loc << " row " << c.row;
  }
}

TEST_F(CastleTest, AttackingTheGuardsIsDeath) {
  // The result must not depend on the situation, and the situation itself must survive the death.
  for (int16_t situation = 0; situation <= 2; ++situation) {
    LocState[LOC_START] = situation;
    Act(LOC_START, 9);
    EXPECT_EQ(MessageNum, 5);
    EXPECT_EQ(CurLoc, LOC_DEATH);
    EXPECT_EQ(LocState[LOC_START], situation);
  }
}

TEST_F(CastleTest, LeavingTheWarMageAfterTheQuestBriefing) {
  LocState[LOC_WAR_MAGE_ROOM] = 2;
  Act(LOC_WAR_MAGE_ROOM, 1);
  EXPECT_EQ(CurLoc, LOC_START);
  EXPECT_EQ(LocState[LOC_WAR_MAGE_ROOM], 3);
  // A rule that simply added one would now reach 4; only situation 2 may move on to 3.
  Act(LOC_WAR_MAGE_ROOM, 1);
  EXPECT_EQ(LocState[LOC_WAR_MAGE_ROOM], 3);
}

TEST_F(CastleTest, WizardMasterLeavesTheLoungeAfterHandingOverTheMap) {
  Objects[OBJ_WIZARD_MASTER].Location = LOC_WIZARDS_LOUNGE;
  Objects[OBJ_CHEESE_AND_CRACKERS].Location = LOCATION_CARRIED;
  LocState[LOC_WIZARDS_LOUNGE] = 1;
  // Leaving in situation 1 moves the master to the throne room, takes the snack out of the
  // player's hands and sets situation 2, which is what stops a repeat.
  Act(LOC_WIZARDS_LOUNGE, 1);
  EXPECT_EQ(CurLoc, LOC_START);
  EXPECT_EQ(MessageNum, 0);
  EXPECT_EQ(Objects[OBJ_WIZARD_MASTER].Location, LOC_THRONE_ROOM);
  EXPECT_EQ(Objects[OBJ_CHEESE_AND_CRACKERS].Location, LOC_WIZARDS_LOUNGE);
  EXPECT_EQ(LocState[LOC_WIZARDS_LOUNGE], 2);

  // Only once: later visits leave him and the snack alone.
  Objects[OBJ_CHEESE_AND_CRACKERS].Location = LOC_CHASM_NEAR;
  Objects[OBJ_WIZARD_MASTER].Location = LOC_THRONE_ROOM;
  Act(LOC_WIZARDS_LOUNGE, 1);
  EXPECT_EQ(Objects[OBJ_CHEESE_AND_CRACKERS].Location, LOC_CHASM_NEAR);
  EXPECT_EQ(LocState[LOC_WIZARDS_LOUNGE], 2);
}

// Entering the lounge brings the snack back only in situation 2 and only when it is not carried.
// Location 0 and the bag both count as not carried.
TEST_F(CastleTest, CheeseAndCrackersReturnToTheEmptyLounge) {
  struct Case {
    int16_t lounge;
    int16_t cheeseAt;
    int16_t cheeseAfter;
  };
  const Case cases[] = {
      {2, LOC_CHASM_NEAR, LOC_WIZARDS_LOUNGE},  {2, 0, LOC_WIZARDS_LOUNGE},
      {2, LOCATION_IN_BAG, LOC_WIZARDS_LOUNGE}, {2, LOCATION_CARRIED, LOCATION_CARRIED},
      {0, LOC_CHASM_NEAR, LOC_CHASM_NEAR},      {1, LOC_CHASM_NEAR, LOC_CHASM_NEAR},
  };
  for (const Case& c : cases) {
    LocState[LOC_WIZARDS_LOUNGE] = c.lounge;
    Objects[OBJ_CHEESE_AND_CRACKERS].Location = c.cheeseAt;
    Act(LOC_START, 5);
    EXPECT_EQ(CurLoc, LOC_WIZARDS_LOUNGE);
    EXPECT_EQ(Objects[OBJ_CHEESE_AND_CRACKERS].Location, c.cheeseAfter) << c.lounge << " " << c.cheeseAt;
  }
}

TEST_F(CastleTest, MetalPlateChoosesOnlyWokenPlatesThenStepsOff) {
  // Index i of plates and homes belongs to row i + 1, so the two arrays must keep the same order
  // as the rows.
  const int16_t plates[] = {OBJ_CASTLE_PLATE, OBJ_LAKE_PLATE,  OBJ_WATERFALL_PLATE, OBJ_HILLS_PLATE,
                            OBJ_FOREST_PLATE, OBJ_CLIFF_PLATE, OBJ_TOWER_PLATE};
  const int16_t homes[] = {LOC_START,      LOC_WOODS_NEAR_LAKE, LOC_WATERFALL,  LOC_DESERT_VALLEY,
                           LOC_CLIFF_BASE, LOC_CLIFF_TOP,       LOC_ANTECHAMBER};
  for (int i = 0; i < 7; ++i) {
    Objects[plates[i]].Location = homes[i];
    Objects[plates[i]].State = 0;
  }
  Objects[OBJ_MAGIC_MAP].State = LOC_WATERFALL;  // where the player set out

  // Choosing a sleeping plate gives 121 and must leave the departure in the map's State, or
  // stepping off would lead somewhere else.
  for (int16_t row = 1; row <= 7; ++row) {
    Act(LOC_ON_PLATE, row);
    EXPECT_EQ(MessageNum, 121) << row;
    EXPECT_EQ(Objects[OBJ_MAGIC_MAP].State, LOC_WATERFALL) << row;
    EXPECT_EQ(CurLoc, LOC_ON_PLATE);
  }

  for (int i = 0; i < 7; ++i) {
    Objects[plates[i]].State = 1;
    Act(LOC_ON_PLATE, static_cast<int16_t>(i + 1));
    EXPECT_EQ(MessageNum, 122) << i + 1;
    EXPECT_EQ(Objects[OBJ_MAGIC_MAP].State, homes[i]) << i + 1;
    EXPECT_EQ(CurLoc, LOC_ON_PLATE);
  }

  // Row 5 is index 4, LOC_CLIFF_BASE, and replaces LOC_ANTECHAMBER, the loop's last choice. Row 8
  // then moves the player there and clears the State to 0.
  Act(LOC_ON_PLATE, 5);  // choosing again overwrites the destination
  Act(LOC_ON_PLATE, 8);
  EXPECT_EQ(CurLoc, LOC_CLIFF_BASE);
  EXPECT_EQ(MessageNum, 0);
  EXPECT_EQ(Objects[OBJ_MAGIC_MAP].State, 0);
}

TEST_F(CastleTest, SteppingOffWithoutChoosingReturnsToTheDeparture) {
  Objects[OBJ_MAGIC_MAP].State = LOC_WOODS_NEAR_LAKE;
  Act(LOC_ON_PLATE, 8);
  EXPECT_EQ(CurLoc, LOC_WOODS_NEAR_LAKE);
  EXPECT_EQ(Objects[OBJ_MAGIC_MAP].State, 0);
}

TEST_F(CastleTest, SealedTowerDoorsBarEveryRowButTheEntryChamberExits) {
  struct Case {
    int16_t loc;
    int16_t row;
    bool barred;
  };
  const Case cases[] = {
      {LOC_ENTRY_CHAMBER, 1, true},  {LOC_ENTRY_CHAMBER, 2, true}, {LOC_ENTRY_CHAMBER, 3, false},
      {LOC_ENTRY_CHAMBER, 4, false}, {LOC_HOT_ROOM, 1, true},      {LOC_HOT_ROOM, 2, true},
      {LOC_RED_ROOM, 2, true},       {LOC_POISON_ROOM, 1, true},   {LOC_POISON_ROOM, 2, true},
      {LOC_POISON_ROOM, 3, true},    {LOC_COLD_ROOM, 2, true},     {LOC_PURPLE_ROOM, 1, true},
      {LOC_BLUE_ROOM, 1, true},      {LOC_PURPLE_ROOM, 3, false},  {LOC_STRANGE_ROOM, 1, false},
      {LOC_ANTECHAMBER, 1, false},   {LOC_BLACK_ROOM, 1, false},
  };
  for (const Case& c : cases) {
    Objects[OBJ_PURPLE_PEDESTAL].State = 1;
    Act(c.loc, c.row);
    EXPECT_EQ(MessageNum, c.barred ? 466 : 0) << c.loc << " row " << c.row;
    // For rows that are not barred only the absence of a message is checked, since they may move
    // the player.
    if (c.barred) {
      EXPECT_EQ(CurLoc, c.loc) << c.loc << " row " << c.row;
    }
  }
  for (const Case& c : cases) {
    Objects[OBJ_PURPLE_PEDESTAL].State = 0;
    Act(c.loc, c.row);
    // With the doors open a row may still give some other message, so only 466 is ruled out.
    EXPECT_NE(MessageNum, 466) << c.loc << " row " << c.row;
  }
}

TEST_F(CastleTest, RowsWithoutAnArmChangeNothing) {
  // A code is location times 100 plus row: 502 is row 2 of location 5, and 4101 is row 1 of
  // location 41.
  for (int16_t code : std::initializer_list<int16_t>{502, 607, 703, 809, 1302, 1402, 1803, 4101, 5401}) {
    LocState[code / 100] = 0;
    Act(static_cast<int16_t>(code / 100), static_cast<int16_t>(code % 100));
    EXPECT_EQ(MessageNum, 0) << code;
    EXPECT_EQ(CurLoc, code / 100) << code;
  }
}
