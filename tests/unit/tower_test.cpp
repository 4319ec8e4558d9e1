#include "rules/handlers.h"
#include "rules/lava.h"
#include "tests/unit/rules_fixture.h"

using namespace qv;

namespace {

constexpr int16_t kFire = 123, kPoison = 124, kFrost = 125, kFireLizard = 126, kFrostLizard = 127;

struct TowerCase {
  const char* name;
  int16_t from;
  int16_t row;
  std::vector<int16_t> amulets;  // active and carried
  int16_t lizardAt, lizardFaces, lizardState;
  int16_t poisonRoom;  // LocState(80)
  bool frostLizardHome;
  int16_t wantLoc;
  int16_t wantMsg;
};

class TowerTest : public qvtest::RulesTest, public ::testing::WithParamInterface<TowerCase> {};
using LizardTest = qvtest::RulesTest;

TEST_P(TowerTest, Move) {
  const TowerCase& c = GetParam();
  for (int16_t a : c.amulets) {
    Objects[a].Location = LOCATION_CARRIED;
    Objects[a].State = 1;
  }
  Objects[kFireLizard].Location = c.lizardAt;
  Objects[kFireLizard].Value = c.lizardFaces;
  Objects[kFireLizard].State = c.lizardState;
  Objects[kFrostLizard].Location = c.frostLizardHome ? 81 : 0;
  LocState[80] = c.poisonRoom;
  CurLoc = c.from;
  SelectedAction = c.row;
  DoLocationAction();
  EXPECT_EQ(CurLoc, c.wantLoc);
  EXPECT_EQ(MessageNum, c.wantMsg);
}

// Lizard in the Orange Room facing the Blue Room unless a case moves it.
INSTANTIATE_TEST_SUITE_P(
    Tower, TowerTest,
    ::testing::Values(
        TowerCase{"HotRoomWithoutAmulet", 76, 1, {}, 83, 84, 0, 0, true, LOC_DEATH, 494},
        TowerCase{"HotRoomWithAmulet", 76, 1, {kFire}, 83, 84, 0, 0, true, 77, 0},
        TowerCase{"HotRoomFromTheGreenRoom", 78, 1, {}, 83, 84, 0, 0, true, LOC_DEATH, 494},
        TowerCase{"OutThroughTheHole", 76, 3, {}, 83, 84, 0, 0, true, 40, 0},
        TowerCase{"StairsBlockedAtTheStart", 83, 2, {}, 83, 84, 0, 0, true, 83, 501},
        TowerCase{"DeadLizardBlocks", 84, 1, {}, 83, 84, 1, 0, true, 84, 502},
        TowerCase{"IntoTheLivingLizard", 83 - 1, 1, {}, 83, 84, 0, 0, true, LOC_DEATH, 497},
        TowerCase{"IntoTheLizardWithTheAmulet", 82, 1, {kFire}, 83, 84, 0, 0, true, 83, 498},
        TowerCase{"IntoTheDeadLizard", 82, 1, {}, 83, 84, 1, 0, true, 83, 500},
        TowerCase{"PoisonRoomKills", 79, 2, {}, 83, 84, 0, 0, true, LOC_DEATH, 495},
        TowerCase{"PoisonRoomWithTheAmulet", 79, 2, {kPoison}, 83, 84, 0, 0, true, 80, 0},
        TowerCase{"CleanPoisonRoom", 79, 2, {}, 83, 84, 0, 1, true, 80, 0},
        TowerCase{"PoisonKillsEvenWhenBarred", 82, 2, {}, 82, 80, 1, 3, true, LOC_DEATH, 495},
        TowerCase{"FrostLizardWithoutAmulet", 80, 1, {kPoison}, 83, 84, 0, 1, true, LOC_DEATH, 496},
        TowerCase{"FrostLizardWithAmulet", 80, 1, {kFrost}, 83, 84, 0, 1, true, 81, 499},
        TowerCase{"ColdWithoutTheFrostLizard", 80, 1, {}, 83, 84, 0, 1, false, LOC_DEATH, 545},
        TowerCase{"ColdFromAbove", 85, 1, {}, 83, 84, 0, 1, false, LOC_DEATH, 545},
        TowerCase{"ColdFromAboveWithAmulet", 85, 1, {kFrost}, 83, 84, 0, 1, false, 81, 0},
        TowerCase{"FrostLizardBlocksTheStairs", 81, 2, {kFrost, kFire}, 83, 84, 0, 1, true, 81, 503}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(LizardTest, LizardFollowsIntoThePoisonRoomAndDies) {
  Objects[kFireLizard].Location = 82;
  Objects[kFireLizard].Value = 83;
  LocState[82] = 1;
  LocState[80] = 0;
  Objects[kPoison].Location = LOCATION_CARRIED;
  Objects[kPoison].State = 1;
  CurLoc = 82;
  SelectedAction = 2;  // Enter the Poison Room
  DoLocationAction();
  EXPECT_EQ(CurLoc, 80);
  EXPECT_EQ(MessageNum, 505);
  EXPECT_EQ(LocState[80], 3);
  EXPECT_EQ(LocState[82], 0);
  EXPECT_EQ(Objects[kFireLizard].Location, 80);
  EXPECT_EQ(Objects[kFireLizard].Value, 82);  // facing the way back, for good
  EXPECT_EQ(Objects[kFireLizard].State, 1);
  CurLoc = 82;
  EXPECT_EQ(LizardBlocks(80), 502);
}

TEST_F(LizardTest, LizardStaysBehindFacingTheWayTaken) {
  CurLoc = 83;
  Objects[kFireLizard].Value = 82;  // facing the Yellow Room, so the stairs are free
  LavaMove(84);
  EXPECT_EQ(CurLoc, 84);
  EXPECT_EQ(MessageNum, 0);
  EXPECT_EQ(Objects[kFireLizard].Location, 83);
  EXPECT_EQ(Objects[kFireLizard].Value, 84);
  EXPECT_EQ(LizardBlocks(83), 501);  // the way back is barred now
}

TEST_F(LizardTest, FireLizardBurnsTheFrostLizard) {
  for (int16_t a : {kFire, kFrost}) {
    Objects[a].Location = LOCATION_CARRIED;
    Objects[a].State = 1;
  }
  Objects[kFireLizard].Location = 80;
  Objects[kFireLizard].Value = 82;
  LocState[80] = 2;
  CurLoc = 80;
  SelectedAction = 1;  // Enter the Cold Room
  DoLocationAction();
  EXPECT_EQ(CurLoc, 81);
  EXPECT_EQ(MessageNum, 506);
  EXPECT_EQ(Objects[kFrostLizard].Location, 0);
  EXPECT_EQ(LocState[81], 1);
  EXPECT_EQ(LocState[80], 1);

  Objects[kFire].State = 0;  // the same fight without fire protection
  Objects[kFrostLizard].Location = 81;
  Objects[kFireLizard].Location = 80;
  Objects[kFireLizard].Value = 82;
  CurLoc = 80;
  SelectedAction = 1;
  MessageNum = 0;
  DoLocationAction();
  EXPECT_EQ(CurLoc, LOC_DEATH);
  EXPECT_EQ(MessageNum, 507);
}

TEST_F(LizardTest, CarriedButInactiveAmuletDoesNotProtect) {
  Objects[kFire].Location = LOCATION_CARRIED;
  Objects[kFire].State = 0;
  CurLoc = 76;
  SelectedAction = 1;
  DoLocationAction();
  EXPECT_EQ(MessageNum, 494);
  Objects[kFire].Location = 76;
  Objects[kFire].State = 1;
  CurLoc = 76;
  MessageNum = 0;
  DoLocationAction();
  EXPECT_EQ(MessageNum, 494);
}

}  // namespace
