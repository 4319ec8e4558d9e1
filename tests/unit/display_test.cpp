/*
 * Exercises PlayDisplay, which turns the global game state into the story text, the action rows,
 * the two object lists and the layout of their boxes. StoryTest prepares one location with known
 * texts and sends outcomes through DisplayText, comparing the whole story string. The remaining
 * tests fill the tables directly, call one display method and read back its rows, the Index values
 * and the cleared selections.
 */
#include "play/display.h"
#include "tests/unit/fixture.h"

using namespace qv;
using qvtest::GameTest;

namespace {

const std::string kBlank = "\r\n\r\n";

class StoryTest : public GameTest {
 protected:
  void SetUp() override {
    // The base set-up has to come first, so that the texts below are written over the state it
    // leaves.
    GameTest::SetUp();
    LocInfo[30].Title = "Cave";
    LocInfo[30].Description = "A cave.";
    SitText[30][1] = "A bat hangs here.";
    Messages[7] = "Done.";
    // Equal locations mean that no move took place; a test that wants a move changes PrevLoc. The
    // expected texts need LOC_CHASM_NEAR to be location 30, and state 1 picks SitText[30][1].
    CurLoc = PrevLoc = LOC_CHASM_NEAR;
    LocState[LOC_CHASM_NEAR] = 1;
  }
  // Displaying consumes the outcome: both the number and the composed text must be gone
  // afterwards, or the next call would show them again. The same display_ serves every call within
  // a test, so an earlier story can persist.
  std::string Shown(int16_t message) {
    MessageNum = message;
    display_.DisplayText();
    EXPECT_EQ(MessageNum, 0);
    EXPECT_TRUE(CustomMessage.empty());
    return display_.Story();
  }
  const std::string d_ = "DESCRIPTION:  \r\nA cave.";
  const std::string s_ = kBlank + "CURRENT SITUATION:  \r\nA bat hangs here.";
  PlayDisplay display_;
};

TEST_F(StoryTest, TitleBarAndHeading) {
  Counters[COUNTER_MOVES] = 1;
  Shown(0);
  EXPECT_EQ(display_.TitleBar(), " QUORVANTIS          Move  1");
  EXPECT_EQ(display_.LocationHeading(), " LOCATION:  Cave");
}

TEST_F(StoryTest, ComposedByOutcome) {
  EXPECT_EQ(Shown(MSG_DESCRIBE), d_ + s_);
  EXPECT_EQ(Shown(0), d_ + s_);
  EXPECT_EQ(Shown(7), "RESULT:  \r\nDone." + s_);  // no move: no description
  // From here on the locations differ, so the description follows the result. The later MSG_CUSTOM
  // call still shows it, which means DisplayText does not bring PrevLoc up to date itself.
  PrevLoc = LOC_START;
  EXPECT_EQ(Shown(7), "RESULT:  \r\nDone." + kBlank + d_ + s_);
  CustomMessage = "Composed.";
  EXPECT_EQ(Shown(MSG_CUSTOM), "RESULT:  \r\nComposed." + kBlank + d_ + s_);
}

TEST_F(StoryTest, OutOfRangeOutcomeKeepsTheStory) {
  const std::string before = Shown(MSG_DESCRIBE);
  EXPECT_EQ(Shown(-3), before);
}

TEST_F(StoryTest, TimersInCounterOrderOnlyWhileRunning) {
  Counters[COUNTER_RAPTOR_BLEEDING] = 3;
  // A counter at 1 still counts as running, one at 0 does not. Poison prints again in the second
  // call, so displaying does not count the timers down.
  Counters[COUNTER_POISON] = 1;
  Counters[COUNTER_SNAKE_RETURNS] = 0;
  EXPECT_EQ(Shown(MSG_DESCRIBE), d_ + s_ + kBlank + CounterMsg[1] + kBlank + CounterMsg[2]);
  CounterMsg[3].clear();
  Counters[COUNTER_KING_DYING] = 5;  // a running counter without a sentence shows nothing
  EXPECT_EQ(Shown(MSG_DESCRIBE), d_ + s_ + kBlank + CounterMsg[1] + kBlank + CounterMsg[2]);
}

TEST_F(StoryTest, EndLocationsShowNoDescriptionNorTimers) {
  Counters[COUNTER_POISON] = 2;
  for (int16_t end : {LOC_DEATH, LOC_END_OF_GAME}) {
    CurLoc = end;
    // A move and a running timer would normally add a description and a sentence; at the end
    // locations both are left out, and the story of a plain look starts with the blank lines.
    PrevLoc = LOC_CHASM_NEAR;
    const std::string s = kBlank + "CURRENT SITUATION:  \r\n" + SitText[end][0];
    EXPECT_EQ(Shown(7), "RESULT:  \r\nDone." + s);
    EXPECT_EQ(Shown(MSG_DESCRIBE), s);
  }
}

TEST_F(GameTest, ActionRowsSkipEmptySlots) {
  CurLoc = 3;  // a location without texts of its own
  LocState[3] = 2;
  // The indexes are location, location state and slot. Slots 2 and 5 become rows one and two, so a
  // row's position is not its slot number.
  ActText[3][2][2] = "First";
  ActText[3][2][5] = "Second";
  SelectedAction = 2;
  PlayDisplay display;
  display.DisplayActions();
  EXPECT_EQ(display.ActionRows(), (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(SelectedAction, 0);
}

TEST_F(GameTest, ObjectRowsInFourPassesWithIndexes) {
  PlayDisplay display;
  // Index is the 1-based row within a box, counted separately for objects and items: the keys are
  // 3 in one box, the cheese 2 in the other. Things not listed end up with 0.
  CurLoc = LOC_START;
  Objects[OBJ_DUNGEON_KEYS].Location = LOC_START;  // takeable, on site
  Objects[OBJ_CHEESE_AND_CRACKERS].Location = LOCATION_CARRIED;  // droppable, carried
  Objects[OBJ_BAG_OF_HOLDING].Location = LOCATION_IN_BAG;  // never listed
  Objects[OBJ_CASTLE_PLATE].Portability = 2;  // kept, but not carried: not listed
  Objects[OBJ_FEATHER].Index = 9;  // stale
  // A higher number sharing a display order is never the one listed.
  Objects[OBJ_AMULET_OF_LIGHT].Location = LOC_START;
  Objects[OBJ_AMULET_OF_LIGHT].Portability = 1;
  Objects[OBJ_AMULET_OF_LIGHT].Order = Objects[OBJ_DUNGEON_KEYS].Order;
  SelectedObject = OBJ_DUNGEON_KEYS;
  display.DisplayObjects();
  EXPECT_EQ(display.ObjectRows(), (std::vector<std::string>{"Magic Mirror", "Guards", "+ Dungeon Keys (1)"}));
  EXPECT_EQ(display.ObjectNumbers(), (std::vector<int16_t>{OBJ_MAGIC_MIRROR, OBJ_GUARDS, OBJ_DUNGEON_KEYS}));
  EXPECT_EQ(display.ItemRows(), (std::vector<std::string>{"Pouch of Gold (5g)", "- Cheese and Crackers"}));
  EXPECT_EQ(Objects[OBJ_MAGIC_MIRROR].Index, 1);
  EXPECT_EQ(Objects[OBJ_GUARDS].Index, 2);
  EXPECT_EQ(Objects[OBJ_DUNGEON_KEYS].Index, 3);
  EXPECT_EQ(Objects[OBJ_POUCH_OF_GOLD].Index, 1);
  EXPECT_EQ(Objects[OBJ_CHEESE_AND_CRACKERS].Index, 2);
  EXPECT_EQ(Objects[OBJ_CASTLE_PLATE].Index, 0);
  EXPECT_EQ(Objects[OBJ_FEATHER].Index, 0);
  EXPECT_EQ(Objects[OBJ_AMULET_OF_LIGHT].Index, 0);
  EXPECT_EQ(SelectedObject, 0);
}

TEST_F(GameTest, NoListsOnTheScaleOrThePlate) {
  PlayDisplay display;
  for (int n = 0; n < 8; ++n) Objects[60 + n].Location = LOC_SMALL_CORRIDOR;
  CurLoc = LOC_SMALL_CORRIDOR;
  display.DisplayObjects();
  const ListLayout grown = display.Layout();
  // The growth must be real, otherwise the comparison in the loop would also pass if the layout
  // were reset to the design.
  ASSERT_NE(grown, kDesignListLayout);
  for (int16_t loc = 5; loc <= 8; ++loc) {
    CurLoc = loc;
    display.DisplayObjects();
    EXPECT_TRUE(display.ObjectRows().empty());
    EXPECT_TRUE(display.ItemRows().empty());
    EXPECT_EQ(Objects[OBJ_POUCH_OF_GOLD].Index, 0);
    EXPECT_EQ(display.Layout(), grown);
  }
}

TEST(ListLayout, GrowsTwentyPixelsARowBetweenSixAndSeventeen) {
  struct Case {
    int16_t rows;
    int growth;
  };
  // Growth is 20 * (min(rows, 17) - 5), never below 0: 6 rows give 20, 16 give 220, and 17 or 40
  // give 240. The items box gives up what the objects box gains, so its bottom edge stays put.
  for (Case c : {Case{0, 0}, Case{5, 0}, Case{6, 20}, Case{16, 220}, Case{17, 240}, Case{40, 240}}) {
    PlayDisplay display;
    display.ResizeBoxes(c.rows);
    const ListLayout& l = display.Layout();
    const ListLayout& d = kDesignListLayout;
    EXPECT_EQ(l.objectsHeight, d.objectsHeight + c.growth) << c.rows;
    EXPECT_EQ(l.itemsHeight, d.itemsHeight - c.growth) << c.rows;
    EXPECT_EQ(l.itemsTop, d.itemsTop + c.growth) << c.rows;
    EXPECT_EQ(l.itemsTop + l.itemsHeight, d.itemsTop + d.itemsHeight) << c.rows;
    EXPECT_EQ(l.itemsLabelTop, d.itemsLabelTop + c.growth) << c.rows;
    EXPECT_EQ(l.dropLabelTop, d.dropLabelTop + c.growth) << c.rows;
    EXPECT_EQ(l.examItemLabelTop, d.examItemLabelTop + c.growth) << c.rows;
    EXPECT_EQ(l.useItemLabelTop, d.useItemLabelTop + c.growth) << c.rows;
  }
}

TEST(ObjNum, FirstObjectWithTheOrderOrNone) {
  // There is no fixture here, so the test blanks the global table itself and sets MaxObj for the
  // search.
  for (auto& o : Objects) o = ObjectRec{};
  MaxObj = kMaxObj;
  Objects[OBJ_RAT_HOLE].Order = 3;
  Objects[OBJ_IRON_GATE].Order = 3;
  EXPECT_EQ(ObjNum(3), 7);
  EXPECT_EQ(ObjNum(149), 0);
}

}  // namespace
