#include <initializer_list>

#include "rules/handlers.h"
#include "tests/unit/fixture.h"

using namespace qv;

namespace {

class CastleTest : public qvtest::GameTest {
 protected:
  static void Act(int16_t loc, int16_t row) {
    CurLoc = loc;
    SelectedAction = row;
    MessageNum = 0;
    DoLocationAction();
  }
};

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
      {12, 1, 0, 13, 12, 1},   // the Guards keep you out of the throne room
      {12, 1, 1, 13, 13, 0},
      {12, 1, 2, 13, 12, 0},   // no row for other situations
      {12, 2, 0, 12, 14, 0},
      {12, 3, 1, 12, 15, 0},
      {12, 4, 2, 12, 16, 0},
      {12, 5, 0, 17, 17, 0},
      {12, 6, 0, 12, 12, 15},
      {12, 7, 0, 12, 12, 16},
      {12, 8, 0, 12, 18, 0},
      {13, 1, 1, 13, 13, 66},  // the Guards won't let you leave
      {13, 1, 0, 13, 13, 66},
      {14, 1, 0, 14, 12, 0},
      {14, 1, 4, 14, 12, 0},
      {15, 1, 2, 15, 12, 0},
      {16, 1, 0, 16, 12, 0},
      {17, 1, 0, 17, 12, 0},
      {18, 1, 0, 18, 18, 2},   // the door is closed
      {18, 1, 1, 18, 19, 0},
      {18, 2, 0, 18, 12, 0},
      {18, 2, 1, 18, 12, 0},
  };
  for (const ActionCase& c : cases) {
    LocState = {};
    LocState[c.situationOf] = c.situation;
    const LocStateTable before = LocState;
    Act(c.loc, c.row);
    EXPECT_EQ(CurLoc, c.toLoc) << c.loc << " row " << c.row << " situation " << c.situation;
    EXPECT_EQ(MessageNum, c.message) << c.loc << " row " << c.row << " situation " << c.situation;
    EXPECT_EQ(LocState, before) << c.loc << " row " << c.row;
  }
}

TEST_F(CastleTest, AttackingTheGuardsIsDeath) {
  for (int16_t situation = 0; situation <= 2; ++situation) {
    LocState[12] = situation;
    Act(12, 9);
    EXPECT_EQ(MessageNum, 5);
    EXPECT_EQ(CurLoc, LOC_DEATH);
    EXPECT_EQ(LocState[12], situation);
  }
}

TEST_F(CastleTest, LeavingTheWarMageAfterTheQuestBriefing) {
  LocState[14] = 2;
  Act(14, 1);
  EXPECT_EQ(CurLoc, 12);
  EXPECT_EQ(LocState[14], 3);
  Act(14, 1);
  EXPECT_EQ(LocState[14], 3);
}

TEST_F(CastleTest, WizardMasterLeavesTheLoungeAfterHandingOverTheMap) {
  Objects[11].Location = 17;
  Objects[10].Location = LOCATION_CARRIED;
  LocState[17] = 1;
  Act(17, 1);
  EXPECT_EQ(CurLoc, 12);
  EXPECT_EQ(MessageNum, 0);
  EXPECT_EQ(Objects[11].Location, 13);
  EXPECT_EQ(Objects[10].Location, 17);
  EXPECT_EQ(LocState[17], 2);

  // Only once: later visits leave him and the snack alone.
  Objects[10].Location = 30;
  Objects[11].Location = 13;
  Act(17, 1);
  EXPECT_EQ(Objects[10].Location, 30);
  EXPECT_EQ(LocState[17], 2);
}

TEST_F(CastleTest, CheeseAndCrackersReturnToTheEmptyLounge) {
  struct Case {
    int16_t lounge;
    int16_t cheeseAt;
    int16_t cheeseAfter;
  };
  const Case cases[] = {
      {2, 30, 17}, {2, 0, 17}, {2, LOCATION_IN_BAG, 17}, {2, LOCATION_CARRIED, LOCATION_CARRIED},
      {0, 30, 30}, {1, 30, 30},
  };
  for (const Case& c : cases) {
    LocState[17] = c.lounge;
    Objects[10].Location = c.cheeseAt;
    Act(12, 5);
    EXPECT_EQ(CurLoc, 17);
    EXPECT_EQ(Objects[10].Location, c.cheeseAfter) << c.lounge << " " << c.cheeseAt;
  }
}

TEST_F(CastleTest, MetalPlateChoosesOnlyWokenPlatesThenStepsOff) {
  const int16_t plates[] = {2, 57, 58, 59, 60, 61, 62};
  const int16_t homes[] = {12, 38, 40, 56, 51, 50, 86};
  for (int i = 0; i < 7; ++i) {
    Objects[plates[i]].Location = homes[i];
    Objects[plates[i]].State = 0;
  }
  Objects[24].State = 40;  // came from the Waterfall

  for (int16_t row = 1; row <= 7; ++row) {
    Act(LOC_ON_PLATE, row);
    EXPECT_EQ(MessageNum, 121) << row;
    EXPECT_EQ(Objects[24].State, 40) << row;
    EXPECT_EQ(CurLoc, LOC_ON_PLATE);
  }

  for (int i = 0; i < 7; ++i) {
    Objects[plates[i]].State = 1;
    Act(LOC_ON_PLATE, static_cast<int16_t>(i + 1));
    EXPECT_EQ(MessageNum, 122) << i + 1;
    EXPECT_EQ(Objects[24].State, homes[i]) << i + 1;
    EXPECT_EQ(CurLoc, LOC_ON_PLATE);
  }

  Act(LOC_ON_PLATE, 5);  // choosing again overwrites the destination
  Act(LOC_ON_PLATE, 8);
  EXPECT_EQ(CurLoc, 51);
  EXPECT_EQ(MessageNum, 0);
  EXPECT_EQ(Objects[24].State, 0);
}

TEST_F(CastleTest, SteppingOffWithoutChoosingReturnsToTheDeparture) {
  Objects[24].State = 38;
  Act(LOC_ON_PLATE, 8);
  EXPECT_EQ(CurLoc, 38);
  EXPECT_EQ(Objects[24].State, 0);
}

TEST_F(CastleTest, SealedTowerDoorsBarEveryRowButTheEntryChamberExits) {
  struct Case {
    int16_t loc;
    int16_t row;
    bool barred;
  };
  const Case cases[] = {
      {76, 1, true},  {76, 2, true},  {76, 3, false}, {76, 4, false}, {77, 1, true}, {77, 2, true},
      {79, 2, true},  {80, 1, true},  {80, 2, true},  {80, 3, true},  {81, 2, true}, {85, 1, true},
      {84, 1, true},  {85, 3, false}, {75, 1, false}, {86, 1, false}, {88, 1, false},
  };
  for (const Case& c : cases) {
    Objects[121].State = 1;
    Act(c.loc, c.row);
    EXPECT_EQ(MessageNum, c.barred ? 466 : 0) << c.loc << " row " << c.row;
    if (c.barred) {
      EXPECT_EQ(CurLoc, c.loc) << c.loc << " row " << c.row;
    }
  }
  for (const Case& c : cases) {
    Objects[121].State = 0;
    Act(c.loc, c.row);
    EXPECT_NE(MessageNum, 466) << c.loc << " row " << c.row;
  }
}

TEST_F(CastleTest, RowsWithoutAnArmChangeNothing) {
  for (int16_t code : std::initializer_list<int16_t>{502, 607, 703, 809, 1302, 1402, 1803, 4101, 5401}) {
    LocState[code / 100] = 0;
    Act(static_cast<int16_t>(code / 100), static_cast<int16_t>(code % 100));
    EXPECT_EQ(MessageNum, 0) << code;
    EXPECT_EQ(CurLoc, code / 100) << code;
  }
}
