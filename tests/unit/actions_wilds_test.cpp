#include <cstdint>
#include <string>
#include <vector>

#include "rules/handlers.h"
#include "tests/unit/rules_fixture.h"

using namespace qv;

namespace {

constexpr int16_t kAmuletOfCharm = 19, kRedMushrooms = 71, kPurpleMushrooms = 74, kMold = 86,
                  kSnake = 87, kInsects = 89, kWindow = 90, kFairies = 98, kBoldFairy = 99,
                  kGuards = 109, kKing = 110, kBowl = 111, kPuke = 140;

class WildsTest : public qvtest::RulesTest {
 protected:
  static void Act(int16_t loc, int16_t row) {
    CurLoc = loc;
    SelectedAction = row;
    MessageNum = 0;
    DoLocationAction();
  }
  // Every slime room quiet, then the one the player stands in at `situation`.
  static void SlimeRooms(int16_t here, int16_t situation) {
    for (int16_t room = 43; room <= 46; ++room) LocState[room] = 2;
    LocState[here] = situation;
  }
};

}  // namespace

TEST_F(WildsTest, PlainMovesAndTheCliffJump) {
  struct Case {
    int16_t loc, row, to, message;
  };
  const Case cases[] = {
      {43, 3, 42, 0}, {45, 3, 47, 0}, {50, 2, LOC_DEATH, 285}, {51, 1, 52, 0}, {52, 1, 51, 0},
      {52, 2, 53, 0}, {53, 1, 52, 0}, {53, 2, 55, 0},          {55, 1, 53, 0}, {55, 2, 56, 0},
      {56, 1, 57, 0}, {56, 2, 60, 0}, {56, 3, 55, 0},          {56, 4, 58, 0}, {57, 1, 56, 0},
      {58, 1, 56, 0}, {60, 1, 56, 0},
  };
  for (int16_t situation = 0; situation <= 3; ++situation) {
    for (const Case& c : cases) {
      LocState = {};
      LocState[c.loc] = situation;
      const LocStateTable before = LocState;
      const int32_t moldState = Objects[kMold].State;
      Act(c.loc, c.row);
      EXPECT_EQ(CurLoc, c.to) << c.loc << " row " << c.row;
      EXPECT_EQ(MessageNum, c.message) << c.loc << " row " << c.row;
      EXPECT_EQ(LocState, before) << c.loc << " row " << c.row;
      EXPECT_EQ(Objects[kMold].State, moldState) << c.loc << " row " << c.row;
    }
  }
}

// Every row the play screen lists in the wilds has an arm: an action code names a
// row, so a code taken from the action number would do nothing here.
TEST_F(WildsTest, EveryListedRowDoesSomething) {
  for (int16_t loc = 42; loc <= 60; ++loc) {
    for (int16_t situation = 0; situation <= MaxSit; ++situation) {
      int16_t row = 0;
      for (int16_t a = 1; a <= MaxAct; ++a) {
        if (ActText[loc][situation][a].empty()) continue;
        ++row;
        Main();
        LocState[loc] = situation;
        const LocStateTable before = LocState;
        Act(loc, row);
        const bool acted = MessageNum != 0 || CurLoc != loc || LocState != before;
        EXPECT_TRUE(acted) << loc << " situation " << situation << " row " << row << " \""
                           << ActText[loc][situation][a] << "\"";
      }
    }
  }
}

TEST_F(WildsTest, JumpingOutOfTheWindow) {
  struct Case {
    int32_t window;
    int16_t to, message;
    int32_t windowAfter;
  };
  const Case cases[] = {
      {0, LOC_DEATH, 230, 0},
      {1, 50, 231, 0},  // the Raptor catches you, once
      {2, 42, 0, 2},
  };
  for (const Case& c : cases) {
    Objects[kWindow].State = c.window;
    Act(42, 1);
    EXPECT_EQ(CurLoc, c.to) << c.window;
    EXPECT_EQ(MessageNum, c.message) << c.window;
    EXPECT_EQ(Objects[kWindow].State, c.windowAfter) << c.window;
  }
}

// Into the ring from the bright tunnel or back from the Hive: a trail while the
// mould is loose, a quiet room once it is caught; it is never in sight on arrival.
TEST_F(WildsTest, EnteringTheSlimeRing) {
  struct Case {
    int16_t loc, row;
    int32_t mold;
    int16_t moldAt;
    int32_t insects;
    int16_t to, situation, message;
  };
  const Case cases[] = {
      {42, 2, 1, 44, 0, 43, 0, 0},   {42, 2, -1, 0, 0, 43, 0, 0},  {42, 2, 0, 45, 0, 43, 2, 0},
      {47, 1, 1, 46, 0, 45, 0, 263}, {47, 1, -1, 0, 1, 45, 0, 0},  {47, 1, 0, 43, 0, 45, 2, 263},
      {47, 1, 0, 0, 2, 45, 2, 0},
  };
  for (const Case& c : cases) {
    LocState = {};
    LocState[c.to] = 3;
    Objects[kMold].State = c.mold;
    Objects[kMold].Location = c.moldAt;
    Objects[kInsects].State = c.insects;
    Act(c.loc, c.row);
    EXPECT_EQ(CurLoc, c.to) << c.loc << " mould " << c.mold;
    EXPECT_EQ(LocState[c.to], c.situation) << c.loc << " mould " << c.mold;
    EXPECT_EQ(MessageNum, c.message) << c.loc << " insects " << c.insects;
    EXPECT_EQ(Objects[kMold].Location, 0) << c.loc;
    EXPECT_EQ(Objects[kMold].State, c.mold) << c.loc;
  }
}

// Rows 1 and 2 while the trail or the mould is in the room (situations 0 and 1).
TEST_F(WildsTest, FollowingOrAvoidingTheMold) {
  struct Case {
    int16_t here, situation, row;
    int32_t mold, purple;
    int16_t to;
    int16_t hereAfter, toAfter;  // situations of both rooms afterwards
    int16_t moldAt;
    int32_t moldAfter;
  };
  const Case cases[] = {
      // Follow: along the mould's way; seen only under the purple mushrooms.
      {43, 0, 1, 1, 0, 44, 0, 0, 0, 1},
      {46, 1, 1, 1, 1, 43, 0, 1, 43, 1},   // 46 wraps round to 43
      {43, 1, 1, -1, 1, 46, 0, 1, 46, -1}, // and 43 back to 46
      {45, 0, 1, -1, 0, 44, 0, 0, 0, -1},
      {44, 1, 1, 0, 1, 44, 1, 1, 44, 0},   // a caught mould goes nowhere, the room is rewritten
      {44, 1, 1, 0, 0, 44, 0, 0, 0, 0},
      {45, 1, 1, 1, 2, 46, 0, 2, 45, 1},   // other mushroom states change nothing more
      // Avoid: against the mould's way, which then turns round.
      {43, 0, 2, 1, 1, 46, 0, 2, 0, -1},
      {46, 1, 2, -1, 0, 43, 0, 2, 0, 1},
      {44, 1, 2, 1, 1, 43, 0, 2, 0, -1},
      {45, 1, 2, 0, 1, 45, 2, 2, 0, 0},
      {45, 0, 2, 2, 0, 45, 2, 2, 0, -2},
  };
  for (const Case& c : cases) {
    SlimeRooms(c.here, c.situation);
    Objects[kMold].State = c.mold;
    Objects[kMold].Location = c.situation == 1 ? c.here : 0;
    Objects[kPurpleMushrooms].State = c.purple;
    Act(c.here, c.row);
    const std::string what = std::to_string(c.here) + " situation " + std::to_string(c.situation) +
                             " row " + std::to_string(c.row) + " mould " + std::to_string(c.mold);
    EXPECT_EQ(CurLoc, c.to) << what;
    EXPECT_EQ(MessageNum, 0) << what;
    if (c.to != c.here) {
      EXPECT_EQ(LocState[c.here], c.hereAfter) << what;
    }
    EXPECT_EQ(LocState[c.to], c.toAfter) << what;
    EXPECT_EQ(Objects[kMold].Location, c.moldAt) << what;
    EXPECT_EQ(Objects[kMold].State, c.moldAfter) << what;
  }
}

// Rows 1 and 2 in a quiet room or with the mould at the player's feet: the
// small exits lead round the ring and set which way a loose mould slides.
TEST_F(WildsTest, SmallExitsOfTheSlimeRooms) {
  struct Case {
    int16_t here, situation, row;
    int32_t mold;
    int16_t to, hereAfter;
    int32_t moldAfter;
  };
  const Case cases[] = {
      {43, 2, 1, 1, 44, 2, -1},  {46, 3, 1, 1, 43, 0, -1}, {44, 3, 1, 0, 45, 0, 0},
      {43, 2, 2, -1, 46, 2, 1},  {43, 3, 2, -1, 46, 0, 1}, {45, 2, 2, 0, 44, 2, 0},
      {46, 2, 2, 1, 45, 2, 1},
  };
  for (const Case& c : cases) {
    SlimeRooms(c.here, c.situation);
    LocState[c.to] = 1;
    Objects[kMold].State = c.mold;
    Objects[kMold].Location = c.situation == 3 ? c.here : 0;
    Objects[kPurpleMushrooms].State = 1;
    Act(c.here, c.row);
    EXPECT_EQ(CurLoc, c.to) << c.here << " row " << c.row;
    EXPECT_EQ(LocState[c.here], c.hereAfter) << c.here << " situation " << c.situation;
    EXPECT_EQ(LocState[c.to], 2) << c.here << " row " << c.row;
    EXPECT_EQ(Objects[kMold].Location, 0) << c.here;
    EXPECT_EQ(Objects[kMold].State, c.moldAfter) << c.here << " row " << c.row;
    EXPECT_EQ(MessageNum, 0);
  }
}

TEST_F(WildsTest, GrabbingTheMoldNeverCatchesIt) {
  struct Case {
    int16_t here, row;
  };
  for (const Case& c : {Case{43, 4}, Case{44, 3}, Case{45, 4}, Case{46, 3}}) {
    SlimeRooms(c.here, 3);
    Objects[kMold].State = -1;
    Objects[kMold].Location = c.here;
    Act(c.here, c.row);
    EXPECT_EQ(MessageNum, 247) << c.here;
    EXPECT_EQ(CurLoc, c.here);
    EXPECT_EQ(LocState[c.here], 0) << c.here;
    EXPECT_EQ(Objects[kMold].Location, 0) << c.here;
    EXPECT_EQ(Objects[kMold].State, -1) << c.here;
  }
}

TEST_F(WildsTest, TheSnakesCave) {
  struct Case {
    int16_t loc, row, snakeAt;
    int32_t snake;
    int16_t to, message, snakeAtAfter;
    int32_t snakeAfter;
  };
  const Case cases[] = {
      {48, 1, 48, 1, 50, 282, 50, 0},  // it follows you out
      {48, 1, 48, 0, 50, 0, 48, 0},
      {48, 1, 49, 1, 50, 0, 49, 1},
      {48, 2, 48, 0, LOC_DEATH, 278, 48, 0},
      {48, 2, 49, 1, 49, 0, 49, 1},
      {49, 1, 49, 1, 48, 282, 48, 0},
      {49, 1, 49, 2, 48, 0, 49, 2},
      {49, 1, 48, 1, 48, 0, 48, 1},
      {49, 2, 49, 1, LOC_DEATH, 278, 49, 1},
      {49, 2, 48, 0, 47, 281, 48, 0},  // down the shaft into the Hive
      {50, 1, 50, 0, LOC_DEATH, 278, 50, 0},
      {50, 1, 48, 1, 48, 0, 48, 1},
  };
  for (const Case& c : cases) {
    Objects[kSnake].Location = c.snakeAt;
    Objects[kSnake].State = c.snake;
    Act(c.loc, c.row);
    const std::string what = std::to_string(c.loc) + " row " + std::to_string(c.row) + " snake at " +
                             std::to_string(c.snakeAt) + " state " + std::to_string(c.snake);
    EXPECT_EQ(CurLoc, c.to) << what;
    EXPECT_EQ(MessageNum, c.message) << what;
    EXPECT_EQ(Objects[kSnake].Location, c.snakeAtAfter) << what;
    EXPECT_EQ(Objects[kSnake].State, c.snakeAfter) << what;
  }
}

TEST_F(WildsTest, KissingTheBoldFairyTakesTheActiveCarriedAmulet) {
  struct Case {
    int16_t amuletAt;
    int32_t amulet, fairyBefore;
    int16_t message;
    int32_t fairyAfter;
  };
  const Case cases[] = {
      {LOCATION_CARRIED, 1, 0, 344, 1}, {LOCATION_CARRIED, 0, 1, 343, 0},
      {LOCATION_IN_BAG, 1, 1, 343, 0},  {55, 1, 0, 343, 0},
      {LOCATION_CARRIED, 2, 1, 343, 0},
  };
  for (const Case& c : cases) {
    LocState[55] = 2;
    Objects[kAmuletOfCharm].Location = c.amuletAt;
    Objects[kAmuletOfCharm].State = c.amulet;
    Objects[kBoldFairy].Location = 55;
    Objects[kBoldFairy].State = c.fairyBefore;
    Act(55, 3);
    EXPECT_EQ(MessageNum, c.message) << c.amuletAt << " " << c.amulet;
    EXPECT_EQ(Objects[kBoldFairy].State, c.fairyAfter) << c.amuletAt << " " << c.amulet;
    EXPECT_EQ(CurLoc, 55);
    EXPECT_EQ(LocState[55], 2);
  }
}

TEST_F(WildsTest, GrabbingTheBoldFairyDrivesTheFairiesAway) {
  LocState[55] = 2;
  Objects[kFairies].Location = 55;
  Objects[kBoldFairy].Location = 55;
  Objects[kBoldFairy].State = 1;
  Act(55, 4);
  EXPECT_EQ(MessageNum, 345);
  EXPECT_EQ(CurLoc, 55);
  EXPECT_EQ(Objects[kFairies].Location, 0);
  EXPECT_EQ(Objects[kBoldFairy].Location, 0);
  EXPECT_EQ(Objects[kBoldFairy].State, 0);
  EXPECT_EQ(LocState[55], 3);
}

TEST_F(WildsTest, TheGoblinCaveDoorAndCell) {
  struct Case {
    int16_t loc, row, cave;
    int32_t redMushrooms;
    int16_t to, message;
  };
  const Case cases[] = {
      {56, 5, 0, 0, 59, 352},        // arrested and thrown into the cell
      {56, 5, 1, 1, 59, 0},          // welcome once the King is cured
      {59, 1, 0, 0, 59, 356},        // the bars are too strong
      {59, 1, 0, 1, LOC_DEATH, 357}, // a giant's strength, then the spears
      {59, 1, 0, 2, 59, 0},
      {59, 1, 1, 0, 56, 0},          // situation 1: row 1 is "Leave the cave"
      {59, 1, 1, 1, 56, 0},
      {59, 1, 2, 1, 59, 0},
  };
  for (const Case& c : cases) {
    LocState[59] = c.cave;
    Objects[kRedMushrooms].State = c.redMushrooms;
    Act(c.loc, c.row);
    EXPECT_EQ(CurLoc, c.to) << c.loc << " cave " << c.cave << " mushrooms " << c.redMushrooms;
    EXPECT_EQ(MessageNum, c.message) << c.loc << " cave " << c.cave << " mushrooms " << c.redMushrooms;
    EXPECT_EQ(LocState[59], c.cave);
  }
}

// "Do time", wait after wait: the King's count, the bowl and the outcome.
TEST_F(WildsTest, DoingTimeInTheCell) {
  struct Step {
    int16_t message;
    int32_t king, bowl;
    int16_t loc;
  };
  struct Case {
    const char* name;
    int32_t bowl, guards;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"plain bowl", 0, 0,
       {{363, 1, 0, 59}, {364, 2, 0, 59}, {365, 3, 0, 59}, {512, 6, 2, 59}, {513, 0, 0, 59},
        {363, 1, 0, 59}}},
      {"poisoned, Guards cannot cure", 1, 0,
       {{363, 1, 1, 59}, {364, 2, 1, 59}, {365, 3, 1, 59}, {366, 4, 1, 59}, {369, 5, 1, LOC_DEATH}}},
      {"poisoned, undecided Guards", 1, 2,
       {{363, 1, 1, 59}, {364, 2, 1, 59}, {365, 3, 1, 59}, {366, 4, 1, 59}, {0, 5, 1, 59},
        {0, 6, 1, 59}, {513, 0, 0, 59}}},
      {"emptied bowl", 2, 1, {{363, 1, 2, 59}, {364, 2, 2, 59}, {365, 3, 2, 59}, {0, 4, 2, 59}}},
  };
  for (const Case& c : cases) {
    Main();
    LocState[59] = 0;
    Objects[kKing].State = 0;
    Objects[kBowl].State = c.bowl;
    Objects[kBowl].Location = 59;
    Objects[kGuards].State = c.guards;
    Objects[kPuke].Location = 0;
    for (size_t i = 0; i < c.steps.size(); ++i) {
      const Step& s = c.steps[i];
      Act(59, 2);
      EXPECT_EQ(MessageNum, s.message) << c.name << ", wait " << i + 1;
      EXPECT_EQ(Objects[kKing].State, s.king) << c.name << ", wait " << i + 1;
      EXPECT_EQ(Objects[kBowl].State, s.bowl) << c.name << ", wait " << i + 1;
      EXPECT_EQ(CurLoc, s.loc) << c.name << ", wait " << i + 1;
      EXPECT_EQ(LocState[59], 0) << c.name << ", wait " << i + 1;
      EXPECT_EQ(Objects[kPuke].Location, c.bowl == 1 && i >= 3 ? 59 : 0) << c.name << ", wait " << i + 1;
      if (CurLoc != 59) break;
    }
  }
}

TEST_F(WildsTest, TheGuardsCureTheKingAndFreeThePlayer) {
  LocState[59] = 0;
  Objects[kKing].State = 4;
  Objects[kBowl].State = 1;
  Objects[kBowl].Location = 59;
  Objects[kGuards].State = 1;
  Act(59, 2);
  EXPECT_EQ(MessageNum, 370);
  EXPECT_EQ(CurLoc, 59);
  EXPECT_EQ(Objects[kKing].State, 0);
  EXPECT_EQ(Objects[kBowl].State, 0);
  EXPECT_EQ(Objects[kBowl].Location, 0);
  EXPECT_EQ(LocState[59], 1);

  Act(59, 1);  // the cell stands open now
  EXPECT_EQ(CurLoc, 56);
  EXPECT_EQ(MessageNum, 0);
}
