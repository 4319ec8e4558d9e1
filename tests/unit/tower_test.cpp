/*
 * Checks movement through the tower rooms, where heat, poison, cold and two lizards can kill, bar
 * or follow the player. The table sets amulets, lizards and the poison room, makes one move with
 * Act and compares the final place and message. The later tests follow the fire lizard's own
 * changes, which are kept in its Location, its Value (the room it faces) and its State (1 when
 * dead). Some call LavaMove or LizardBlocks directly. Those use CurLoc as the place the player
 * comes from, so it must be set first.
 */
#include "rules/lava.h"
#include "tests/unit/fixture.h"

using namespace qv;

namespace {

// One move and its expected end. A barred way expects wantLoc equal to from, and a fatal one
// expects LOC_DEATH.
struct TowerCase {
  const char* name;
  int16_t from;
  int16_t row;
  std::vector<int16_t> amulets;  // active and carried
  // With the lizard in the Orange Room facing the Blue Room, state 0 bars the player in the Orange
  // Room with 501, and state 1 bars the way in from the Blue Room with 502. Coming from the Yellow
  // Room, which it does not face, the player gets in and meets it: 497 is death, 498 survival with
  // the fire amulet, and 500 the dead lizard.
  int16_t lizardAt, lizardFaces, lizardState;
  // In these cases 0 and 3 kill without the poison amulet, while 1 is harmless.
  int16_t poisonRoom;  // its situation
  bool frostLizardHome;
  int16_t wantLoc;
  int16_t wantMsg;
};

class TowerTest : public qvtest::RulesTest, public ::testing::WithParamInterface<TowerCase> {};
using LizardTest = qvtest::RulesTest;

TEST_P(TowerTest, Move) {
  const TowerCase& c = GetParam();
  // Both fields are needed, since an amulet protects only when it is carried and switched on.
  for (int16_t a : c.amulets) {
    Objects[a].Location = LOCATION_CARRIED;
    Objects[a].State = SWITCHED_ON;
  }
  Objects[OBJ_FIRE_LIZARD].Location = c.lizardAt;
  Objects[OBJ_FIRE_LIZARD].Value = c.lizardFaces;
  Objects[OBJ_FIRE_LIZARD].State = c.lizardState;
  // Location 0 takes the frost lizard out of play; the cold then still kills, but with 545 in
  // place of 496.
  Objects[OBJ_FROST_LIZARD].Location = c.frostLizardHome ? LOC_COLD_ROOM : 0;
  LocState[LOC_POISON_ROOM] = c.poisonRoom;
  Act(c.from, c.row);
  EXPECT_EQ(CurLoc, c.wantLoc);
  EXPECT_EQ(MessageNum, c.wantMsg);
}

// Lizard in the Orange Room facing the Blue Room unless a case moves it.
INSTANTIATE_TEST_SUITE_P(
    Tower, TowerTest,
    ::testing::Values(
        TowerCase{"HotRoomWithoutAmulet", LOC_ENTRY_CHAMBER, 1, {},
                  LOC_ORANGE_ROOM, LOC_BLUE_ROOM, 0, 0, true, LOC_DEATH, 494},
        TowerCase{"HotRoomWithAmulet", LOC_ENTRY_CHAMBER, 1, {OBJ_AMULET_OF_FIRE},
                  LOC_ORANGE_ROOM, LOC_BLUE_ROOM, 0, 0, true, LOC_HOT_ROOM, 0},
        TowerCase{"HotRoomFromTheGreenRoom", LOC_GREEN_ROOM, 1, {},
                  LOC_ORANGE_ROOM, LOC_BLUE_ROOM, 0, 0, true, LOC_DEATH, 494},
        TowerCase{"OutThroughTheHole", LOC_ENTRY_CHAMBER, 3, {},
                  LOC_ORANGE_ROOM, LOC_BLUE_ROOM, 0, 0, true, LOC_WATERFALL, 0},
        TowerCase{"StairsBlockedAtTheStart", LOC_ORANGE_ROOM, 2, {},
                  LOC_ORANGE_ROOM, LOC_BLUE_ROOM, 0, 0, true, LOC_ORANGE_ROOM, 501},
        TowerCase{"DeadLizardBlocks", LOC_BLUE_ROOM, 1, {},
                  LOC_ORANGE_ROOM, LOC_BLUE_ROOM, 1, 0, true, LOC_BLUE_ROOM, 502},
        TowerCase{"IntoTheLivingLizard", LOC_YELLOW_ROOM, 1, {},
                  LOC_ORANGE_ROOM, LOC_BLUE_ROOM, 0, 0, true, LOC_DEATH, 497},
        TowerCase{"IntoTheLizardWithTheAmulet", LOC_YELLOW_ROOM, 1, {OBJ_AMULET_OF_FIRE},
                  LOC_ORANGE_ROOM, LOC_BLUE_ROOM, 0, 0, true, LOC_ORANGE_ROOM, 498},
        TowerCase{"IntoTheDeadLizard", LOC_YELLOW_ROOM, 1, {},
                  LOC_ORANGE_ROOM, LOC_BLUE_ROOM, 1, 0, true, LOC_ORANGE_ROOM, 500},
        TowerCase{"PoisonRoomKills", LOC_RED_ROOM, 2, {}, LOC_ORANGE_ROOM, LOC_BLUE_ROOM, 0, 0, true, LOC_DEATH, 495},
        TowerCase{"PoisonRoomWithTheAmulet", LOC_RED_ROOM, 2, {OBJ_AMULET_OF_POISON},
                  LOC_ORANGE_ROOM, LOC_BLUE_ROOM, 0, 0, true, LOC_POISON_ROOM, 0},
        TowerCase{"CleanPoisonRoom", LOC_RED_ROOM, 2, {},
                  LOC_ORANGE_ROOM, LOC_BLUE_ROOM, 0, 1, true, LOC_POISON_ROOM, 0},
        TowerCase{"PoisonKillsEvenWhenBarred", LOC_YELLOW_ROOM, 2, {},
                  LOC_YELLOW_ROOM, LOC_POISON_ROOM, 1, 3, true, LOC_DEATH, 495},
        TowerCase{"FrostLizardWithoutAmulet", LOC_POISON_ROOM, 1, {OBJ_AMULET_OF_POISON},
                  LOC_ORANGE_ROOM, LOC_BLUE_ROOM, 0, 1, true, LOC_DEATH, 496},
        TowerCase{"FrostLizardWithAmulet", LOC_POISON_ROOM, 1, {OBJ_AMULET_OF_FROST},
                  LOC_ORANGE_ROOM, LOC_BLUE_ROOM, 0, 1, true, LOC_COLD_ROOM, 499},
        TowerCase{"ColdWithoutTheFrostLizard", LOC_POISON_ROOM, 1, {},
                  LOC_ORANGE_ROOM, LOC_BLUE_ROOM, 0, 1, false, LOC_DEATH, 545},
        TowerCase{"ColdFromAbove", LOC_PURPLE_ROOM, 1, {}, LOC_ORANGE_ROOM, LOC_BLUE_ROOM, 0, 1, false, LOC_DEATH, 545},
        TowerCase{"ColdFromAboveWithAmulet", LOC_PURPLE_ROOM, 1, {OBJ_AMULET_OF_FROST},
                  LOC_ORANGE_ROOM, LOC_BLUE_ROOM, 0, 1, false, LOC_COLD_ROOM, 0},
        TowerCase{"FrostLizardBlocksTheStairs", LOC_COLD_ROOM, 2, {OBJ_AMULET_OF_FROST, OBJ_AMULET_OF_FIRE},
                  LOC_ORANGE_ROOM, LOC_BLUE_ROOM, 0, 1, true, LOC_COLD_ROOM, 503}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(LizardTest, LizardFollowsIntoThePoisonRoomAndDies) {
  Objects[OBJ_FIRE_LIZARD].Location = LOC_YELLOW_ROOM;
  // It faces away from the Poison Room, so the player's way there is free.
  Objects[OBJ_FIRE_LIZARD].Value = LOC_ORANGE_ROOM;
  LocState[LOC_YELLOW_ROOM] = 1;
  LocState[LOC_POISON_ROOM] = 0;
  Objects[OBJ_AMULET_OF_POISON].Location = LOCATION_CARRIED;
  Objects[OBJ_AMULET_OF_POISON].State = SWITCHED_ON;
  Act(LOC_YELLOW_ROOM, 2);  // Enter the Poison Room
  EXPECT_EQ(CurLoc, LOC_POISON_ROOM);
  EXPECT_EQ(MessageNum, 505);
  // Situation 3 is the Poison Room with the dead lizard in it. The Yellow Room drops from 1 to 0
  // as the lizard leaves.
  EXPECT_EQ(LocState[LOC_POISON_ROOM], 3);
  EXPECT_EQ(LocState[LOC_YELLOW_ROOM], 0);
  EXPECT_EQ(Objects[OBJ_FIRE_LIZARD].Location, LOC_POISON_ROOM);
  EXPECT_EQ(Objects[OBJ_FIRE_LIZARD].Value, LOC_YELLOW_ROOM);  // facing the way back, for good
  EXPECT_EQ(Objects[OBJ_FIRE_LIZARD].State, 1);
  // LizardBlocks takes the destination. Asked from the Yellow Room, which the dead lizard faces,
  // it answers 502 and so bars the way back in.
  CurLoc = LOC_YELLOW_ROOM;
  EXPECT_EQ(LizardBlocks(LOC_POISON_ROOM), 502);
}

// Only the facing is set; the lizard's place in the Orange Room comes from the fixture's start
// state. After the move it has turned from the Yellow Room to the Blue Room, the way the player
// went.
TEST_F(LizardTest, LizardStaysBehindFacingTheWayTaken) {
  CurLoc = LOC_ORANGE_ROOM;
  Objects[OBJ_FIRE_LIZARD].Value = LOC_YELLOW_ROOM;  // so the stairs are free
  LavaMove(LOC_BLUE_ROOM);
  EXPECT_EQ(CurLoc, LOC_BLUE_ROOM);
  EXPECT_EQ(MessageNum, 0);
  EXPECT_EQ(Objects[OBJ_FIRE_LIZARD].Location, LOC_ORANGE_ROOM);
  EXPECT_EQ(Objects[OBJ_FIRE_LIZARD].Value, LOC_BLUE_ROOM);
  EXPECT_EQ(LizardBlocks(LOC_ORANGE_ROOM), 501);  // the way back is barred now
}

// The fire lizard follows the player from the Poison Room into the Cold Room. Its arrival removes
// the frost lizard and sets the Cold Room to 1, and the Poison Room falls from 2 to 1 once it has
// left. The frost amulet stays on throughout, so only the fire amulet separates surviving with 506
// from dying with 507.
TEST_F(LizardTest, FireLizardBurnsTheFrostLizard) {
  for (int16_t a : {OBJ_AMULET_OF_FIRE, OBJ_AMULET_OF_FROST}) {
    Objects[a].Location = LOCATION_CARRIED;
    Objects[a].State = SWITCHED_ON;
  }
  Objects[OBJ_FIRE_LIZARD].Location = LOC_POISON_ROOM;
  Objects[OBJ_FIRE_LIZARD].Value = LOC_YELLOW_ROOM;
  LocState[LOC_POISON_ROOM] = 2;
  Act(LOC_POISON_ROOM, 1);  // Enter the Cold Room
  EXPECT_EQ(CurLoc, LOC_COLD_ROOM);
  EXPECT_EQ(MessageNum, 506);
  EXPECT_EQ(Objects[OBJ_FROST_LIZARD].Location, 0);
  EXPECT_EQ(LocState[LOC_COLD_ROOM], 1);
  EXPECT_EQ(LocState[LOC_POISON_ROOM], 1);

  Objects[OBJ_AMULET_OF_FIRE].State = SWITCHED_OFF;  // the same fight without fire protection
  // The first fight moved both lizards, so they are put back before the second; the room
  // situations stay as that fight left them.
  Objects[OBJ_FROST_LIZARD].Location = LOC_COLD_ROOM;
  Objects[OBJ_FIRE_LIZARD].Location = LOC_POISON_ROOM;
  Objects[OBJ_FIRE_LIZARD].Value = LOC_YELLOW_ROOM;
  Act(LOC_POISON_ROOM, 1);
  EXPECT_EQ(CurLoc, LOC_DEATH);
  EXPECT_EQ(MessageNum, 507);
}

// Each half breaks one condition of protection: first the amulet is carried but off, then it is on
// but lies in the chamber. Both end in the heat death 494.
TEST_F(LizardTest, CarriedButInactiveAmuletDoesNotProtect) {
  Objects[OBJ_AMULET_OF_FIRE].Location = LOCATION_CARRIED;
  Objects[OBJ_AMULET_OF_FIRE].State = SWITCHED_OFF;
  Act(LOC_ENTRY_CHAMBER, 1);
  EXPECT_EQ(MessageNum, 494);
  Objects[OBJ_AMULET_OF_FIRE].Location = LOC_ENTRY_CHAMBER;
  Objects[OBJ_AMULET_OF_FIRE].State = SWITCHED_ON;
  // The starting place is passed again because the first try does not leave the player in the
  // chamber.
  Act(LOC_ENTRY_CHAMBER, 1);
  EXPECT_EQ(MessageNum, 494);
}

}  // namespace
