#include "rules/turn.h"

#include "tests/unit/fixture.h"
#include "world/gamefile.h"
#include "world/restore.h"

using namespace qv;

namespace {

class TurnTest : public qvtest::RulesTest {
 protected:
  bool AutoSaved() const { return std::filesystem::exists(AutoSaveFile()); }
};

// At the end of the game and at death no command does anything at all.
TEST_F(TurnTest, NoCommandWorksAtTheEndOrAtDeath) {
  for (int16_t loc : {LOC_END_OF_GAME, LOC_DEATH}) {
    for (int16_t code = 1; code <= 12; ++code) {
      SCOPED_TRACE(testing::Message() << "location " << loc << ", command " << code);
      CurLoc = loc;
      PrevLoc = LOC_WATERFALL;
      Counters[COUNTER_SNAKE_RETURNS] = 1;  // the start-of-turn update would clear it
      Put(OBJ_BLANKET, "Blanket", 1, loc);
      CommandCode = code;
      SelectedAction = 1;
      SelectedObject = OBJ_BLANKET;
      SelectedItem = OBJ_BLANKET;
      const std::string before = GameFileText();
      MainTurnActions();
      EXPECT_EQ(GameFileText(), before);
      EXPECT_EQ(PrevLoc, LOC_WATERFALL);
      EXPECT_EQ(MessageNum, 0);
      EXPECT_EQ(SelectedAction, 1);
      EXPECT_EQ(SelectedObject, OBJ_BLANKET);
      EXPECT_EQ(screen_.refreshes + screen_.listRebuilds, 0);
      EXPECT_FALSE(AutoSaved());
    }
  }
}

TEST_F(TurnTest, ActionsWithoutARowStopsAfterTheStartOfTurn) {
  CurLoc = LOC_SMALL_CORRIDOR;
  PrevLoc = LOC_WATERFALL;
  Counters[COUNTER_SNAKE_RETURNS] = 1;
  CommandCode = CMD_ACTIONS;
  CustomMessage = "kept";
  MainTurnActions();
  EXPECT_EQ(Counters[COUNTER_SNAKE_RETURNS], 0);
  EXPECT_EQ(LocState[LOC_SMALL_CORRIDOR], 1);
  EXPECT_EQ(PrevLoc, LOC_SMALL_CORRIDOR);
  EXPECT_EQ(MessageNum, 0);
  EXPECT_EQ(CustomMessage, "kept");
  EXPECT_EQ(screen_.refreshes + screen_.listRebuilds, 0);
  EXPECT_FALSE(AutoSaved());
}

// What each command code does around its handler, with nothing selected
// but a row, at a place where no rule applies: whether it clears the outcome
// first, clears the selections after, and completes a turn.
struct DispatchCase {
  int16_t code;
  bool clearsMessages;
  bool clearsSelections;
};

void PrintTo(const DispatchCase& c, std::ostream* os) { *os << "command " << c.code; }

class DispatchTest : public TurnTest, public testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchTest, ClearsAroundTheHandler) {
  const DispatchCase c = GetParam();
  CurLoc = 3;
  PrevLoc = 3;
  CommandCode = c.code;
  SelectedAction = 2;
  CustomMessage = "stale";
  MainTurnActions();
  EXPECT_EQ(CustomMessage.empty(), c.clearsMessages);
  EXPECT_EQ(SelectedAction == 0, c.clearsSelections);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, DispatchTest,
    testing::Values(DispatchCase{CMD_LOCATION, false, true}, DispatchCase{CMD_ACTIONS, true, true},
                    DispatchCase{CMD_TAKE, true, true}, DispatchCase{CMD_EXAMINE_OBJECT, true, false},
                    DispatchCase{CMD_USE_OBJECT, true, true}, DispatchCase{CMD_DROP, true, true},
                    DispatchCase{CMD_EXAMINE_ITEM, true, false}, DispatchCase{CMD_USE_ITEM, true, true},
                    DispatchCase{CMD_COMBO, true, false}, DispatchCase{CMD_GIVE, true, false},
                    DispatchCase{CMD_OBJECTS_HEADER, false, false}, DispatchCase{CMD_ITEMS_HEADER, false, false},
                    DispatchCase{0, false, false}, DispatchCase{13, false, false}));

// Without an outcome the start-of-turn update runs and the lists are
// rebuilt; no counter moves, no end-of-turn update runs, nothing is saved.
TEST_F(TurnTest, ACommandWithoutOutcomeOnlyRebuildsTheLists) {
  for (int16_t code : {CMD_TAKE, CMD_DROP, CMD_OBJECTS_HEADER, CMD_ITEMS_HEADER}) {
    SCOPED_TRACE(code);
    screen_.refreshes = screen_.listRebuilds = 0;
    CurLoc = LOC_WATERFALL;
    PrevLoc = LOC_START;
    Counters = {9, 2, 0, 0, 1, 0};
    Put(OBJ_HIVE_MUSHROOMS, "Mushrooms", 1, LOC_START);  // the end-of-turn update would send it home
    const LocStateTable states = LocState;
    CommandCode = code;
    MainTurnActions();
    EXPECT_EQ(MessageNum, 0);
    EXPECT_EQ(PrevLoc, LOC_WATERFALL);
    EXPECT_EQ(Counters, (CounterTable{9, 2, 0, 0, 0, 0}));  // only the snake's notice is gone
    EXPECT_EQ(Objects[OBJ_HIVE_MUSHROOMS].Location, LOC_START);
    EXPECT_EQ(LocState, states);
    EXPECT_EQ(EntryLoc, LOC_START);
    EXPECT_EQ(screen_.listRebuilds, 1);
    EXPECT_EQ(screen_.refreshes, 0);
    EXPECT_FALSE(AutoSaved());
  }
}

TEST_F(TurnTest, LocationHeadingCompletesATurnWithoutMoving) {
  CurLoc = LOC_WATERFALL;
  PrevLoc = LOC_START;
  Counters = {9, 2, 0, 0, 0, 0};
  SelectedObject = OBJ_POUCH_OF_GOLD;
  CommandCode = CMD_LOCATION;
  MainTurnActions();
  EXPECT_EQ(MessageNum, MSG_DESCRIBE);
  EXPECT_EQ(SelectedObject, 0);
  EXPECT_EQ(Counters, (CounterTable{9, 2, 0, 0, 0, 0}));
  EXPECT_EQ(Objects[OBJ_DANCING_LIGHTS].Location, LOC_DARK_GROVE);  // the end-of-turn update ran
  EXPECT_EQ(EntryLoc, LOC_START);
  EXPECT_EQ(LastLoc, LOC_START);
  EXPECT_EQ(screen_.refreshes, 1);
  EXPECT_EQ(screen_.listRebuilds, 0);
  ASSERT_TRUE(AutoSaved());
  EXPECT_EQ(qvtest::ReadFile(AutoSaveFile()), GameFileText());
}

TEST_F(TurnTest, ActionsWithARowAlwaysCompletesATurn) {
  CurLoc = 3;
  CommandCode = CMD_ACTIONS;
  SelectedAction = 1;
  MainTurnActions();
  EXPECT_EQ(MessageNum, MSG_DESCRIBE);
  EXPECT_EQ(screen_.refreshes, 1);
  EXPECT_TRUE(AutoSaved());
}

// A handler that moves the player (here to death) advances every running
// counter before the end-of-turn update, which then sees the poison run out.
TEST_F(TurnTest, AMoveAdvancesCountersBeforeTheEndOfTurnAndMovesThePoints) {
  CurLoc = LOC_HIVE;
  Put(OBJ_HIVE_MUSHROOMS, "Mushrooms", 1, LOC_HIVE);
  Put(OBJ_INSECTS, "Insects", 0, LOC_HIVE, 0);
  Counters = {31, 4, 0, 32000, 0, 0};
  SetLocationEntry();  // as on arriving at the Hive
  const int16_t safeBefore = SafeLoc;
  CommandCode = CMD_TAKE;
  SelectedObject = OBJ_HIVE_MUSHROOMS;
  MainTurnActions();
  EXPECT_EQ(CurLoc, LOC_DEATH);
  EXPECT_EQ(MessageNum, 258);
  EXPECT_EQ(Counters, (CounterTable{32, 5, 0, 1, 0, 0}));
  EXPECT_EQ(LastLoc, LOC_HIVE);
  EXPECT_EQ(LastCounters, (CounterTable{31, 4, 0, 32000, 0, 0}));
  EXPECT_EQ(EntryLoc, LOC_DEATH);
  EXPECT_EQ(EntryCounters, Counters);
  EXPECT_EQ(SafeLoc, safeBefore);
  EXPECT_EQ(qvtest::ReadFile(AutoSaveFile()), GameFileText());
}

// The heading at the Ogre's place: the start of the turn makes him aware,
// the end of it kills; no counter moves, yet the points do.
TEST_F(TurnTest, DeathAtTheEndOfTheTurnMovesThePointsButNoCounter) {
  CurLoc = LOC_TUNNEL_4;
  Put(OBJ_OGRE, "Ogre", 0, LOC_TUNNEL_4);
  Counters = {14, 0, 0, 0, 0, 0};
  SetLocationEntry();
  CommandCode = CMD_LOCATION;
  MainTurnActions();
  EXPECT_EQ(CurLoc, LOC_DEATH);
  EXPECT_EQ(MessageNum, 165);
  EXPECT_EQ(PrevLoc, LOC_TUNNEL_4);
  EXPECT_EQ(Counters[COUNTER_MOVES], 14);
  EXPECT_EQ(LastLoc, LOC_TUNNEL_4);
  EXPECT_EQ(LastObjects[OBJ_OGRE].State, 0);
  EXPECT_EQ(EntryLoc, LOC_DEATH);
  EXPECT_EQ(EntryObjects[OBJ_OGRE].State, 1);
  EXPECT_EQ(SafeLoc, LOC_START);
  EXPECT_EQ(screen_.refreshes, 1);
  EXPECT_EQ(qvtest::ReadFile(AutoSaveFile()), GameFileText());
}

// The play screen's redraw consumes the outcome; the record keeps it until
// the next command ends, and says 0 for a command that had none.
TEST_F(TurnTest, TheOutcomeSurvivesTheRedrawThatClearsIt) {
  struct ClearingScreen : qvtest::RecordingScreen {
    void RefreshDisplay() override { ClearMessages(); }
  } clearing;
  SetScreenLayer(&clearing);
  CurLoc = 40;
  Put(29, "Shovel", 1, 40);
  RunCommand(CMD_TAKE, 0, 29, 0);
  EXPECT_EQ(MessageNum, 0);
  EXPECT_EQ(LastOutcome().MessageNum, MSG_CUSTOM);
  EXPECT_EQ(LastOutcome().CustomMessage, "You take the Shovel.");
  RunCommand(CMD_LOCATION, 0, 0, 0);
  EXPECT_EQ(LastOutcome().MessageNum, MSG_DESCRIBE);
  EXPECT_EQ(LastOutcome().CustomMessage, "");
  RunCommand(CMD_TAKE, 0, 0, 0);
  EXPECT_EQ(LastOutcome().MessageNum, 0);
}

// Where the cycle stops early the record is what MessageNum then holds.
TEST_F(TurnTest, AnEarlyStopRecordsTheMessageItLeaves) {
  struct Case {
    int16_t loc, code, action;
  };
  for (Case c : {Case{LOC_DEATH, CMD_LOCATION, 0}, Case{LOC_END_OF_GAME, CMD_ACTIONS, 1}, Case{20, CMD_ACTIONS, 0},
                 Case{20, CMD_OBJECTS_HEADER, 0}}) {
    SCOPED_TRACE(testing::Message() << "location " << c.loc << ", command " << c.code);
    CurLoc = 20;
    RunCommand(CMD_LOCATION, 0, 0, 0);  // leaves -2, as no play screen clears it
    CurLoc = c.loc;
    MessageNum = c.code == CMD_OBJECTS_HEADER ? int16_t{0} : int16_t{7};
    RunCommand(c.code, c.action, 0, 0);
    EXPECT_EQ(LastOutcome().MessageNum, MessageNum);
  }
}

// The entry point hands every choice to the turn cycle as given.
TEST_F(TurnTest, RunCommandRecordsTheCommandAndItsChoices) {
  CurLoc = 3;
  RunCommand(CMD_GIVE, 2, 143, 144);  // nothing to give: the choices stay
  EXPECT_EQ(CommandCode, CMD_GIVE);
  EXPECT_EQ(SelectedAction, 2);
  EXPECT_EQ(SelectedObject, 143);
  EXPECT_EQ(SelectedItem, 144);
}

TEST_F(TurnTest, IncrementCountersAdvancesOnlyRunningOnesAndWrapsAbove32000) {
  Counters = {32000, 0, 31999, 32767, 1, -3};
  IncrementCounters();
  EXPECT_EQ(Counters, (CounterTable{1, 0, 32000, 1, 2, -3}));
}

}  // namespace
