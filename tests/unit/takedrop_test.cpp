#include <cctype>
#include <functional>
#include <initializer_list>

#include "rules/handlers.h"
#include "tests/unit/rules_fixture.h"

using namespace qv;

namespace {

using TakeDropTest = qvtest::RulesTest;

// ---- TAKE ----

TEST_F(TakeDropTest, OrdinaryTakeByPortability) {
  struct Case {
    int16_t portability, message;
    int16_t endsAt;
  };
  for (Case c : {Case{1, MSG_CUSTOM, LOCATION_CARRIED}, Case{0, 23, 40}, Case{2, 0, 40}, Case{3, 0, 40}}) {
    SCOPED_TRACE(c.portability);
    CurLoc = 40;
    Put(29, "Shovel", c.portability, 40, 5);
    MessageNum = 0;
    CustomMessage.clear();
    SelectedObject = 29;
    TakeObject();
    EXPECT_EQ(MessageNum, c.message);
    EXPECT_EQ(CustomMessage, c.message == MSG_CUSTOM ? "You take the Shovel." : "");
    EXPECT_EQ(Objects[29].Location, c.endsAt);
    EXPECT_EQ(Objects[29].State, 5);
  }
}

TEST_F(TakeDropTest, TakeWithNothingChosenHasNoOutcome) {
  CurLoc = 59;  // even the prison cell does not refuse an empty choice
  TakeObject();
  EXPECT_EQ(MessageNum, 0);
}

struct TakeCase {
  const char* name;
  std::function<void()> setUp;
  int16_t object;
  int16_t message;  // MSG_CUSTOM: the ordinary take sentence
  std::function<void()> check;
};

void PrintTo(const TakeCase& c, std::ostream* os) { *os << c.name; }

class TakeRuleTest : public TakeDropTest, public testing::WithParamInterface<TakeCase> {};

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

const TakeCase kTakeCases[] = {
    {"hive mushrooms with angry insects",
     [] { Place(47); Objects[72] = {"Mushrooms", 1, 0, 47}; },
     72, 269, [] { EXPECT_EQ(CurLoc, LOC_DEATH); EXPECT_EQ(Objects[72].Location, 47); }},
    {"hive mushrooms with calmed insects",
     [] { Place(47); Objects[72] = {"Mushrooms", 1, 0, 47}; Objects[89].State = 1; },
     72, MSG_CUSTOM, [] { EXPECT_EQ(CurLoc, 47); }},
    {"those mushrooms elsewhere", [] { Place(44); Objects[72] = {"Mushrooms", 1, 0, 44}; }, 72, MSG_CUSTOM,
     [] {}},
    {"first take of the blanket",
     [] { Place(60); Objects[143] = {"Blanket", 1, 0, 60}; },
     143, 430,
     [] {
       EXPECT_EQ(Objects[143].State, 1);
       EXPECT_EQ(Objects[143].Location, LOCATION_CARRIED);
       EXPECT_EQ(Objects[107].Location, 60);
       EXPECT_EQ(LocState[60], 2);
     }},
    {"first take of the blanket beats the prison cell",
     [] { Place(59); Objects[143] = {"Blanket", 1, 0, 59}; }, 143, 430, [] {}},
    {"later take of the blanket",
     [] { Place(60); Objects[143] = {"Blanket", 1, 1, 60}; }, 143, MSG_CUSTOM,
     [] { EXPECT_EQ(LocState[60], 0); EXPECT_EQ(Objects[107].Location, 0); }},
    {"anything in the prison cell", [] { Place(59); Objects[140] = {"Puke", 1, 0, 59}; }, 140, 447,
     [] { EXPECT_EQ(Objects[140].Location, 59); }},
    {"puke once free", [] { Place(59); LocState[59] = 1; Objects[140] = {"Puke", 0, 0, 59}; }, 140, 373,
     [] { EXPECT_EQ(Objects[140].Location, LOCATION_CARRIED); }},
    {"other objects once free", [] { Place(59); LocState[59] = 1; Objects[29] = {"Shovel", 1, 0, 59}; }, 29,
     MSG_CUSTOM, [] {}},
    {"shimmering object, even fixed",
     [] { Place(40); Objects[55] = {"Amorphous Shimmering Object", 0, 1, 40}; }, 55, 551,
     [] { EXPECT_EQ(Objects[55].Location, LOCATION_CARRIED); EXPECT_EQ(Objects[55].State, 0); }},
    {"coins at the cave entrance",
     [] { Place(48); Objects[108] = {"Copper Coins", 1, 7, 48}; Objects[103].State = 0; }, 108, MSG_CUSTOM,
     [] { EXPECT_EQ(Objects[103].State, 1); EXPECT_EQ(Objects[108].State, 7); }},
    {"coins elsewhere", [] { Place(50); Objects[108] = {"Copper Coins", 1, 7, 50}; }, 108, MSG_CUSTOM,
     [] { EXPECT_EQ(Objects[103].State, 0); }},
    {"fixed coins still wake the altar",
     [] { Place(48); Objects[108] = {"Copper Coins", 0, 7, 48}; }, 108, 23,
     [] { EXPECT_EQ(Objects[103].State, 1); }},
    {"statuette from the purple room",
     [] { Place(85); Objects[117] = {"Statuette", 0, 0, 85}; }, 117, 543,
     [] {
       EXPECT_EQ(Objects[117].Location, LOCATION_CARRIED);
       EXPECT_EQ(Objects[121].State, 1);
       EXPECT_EQ(LocState[85], 2);
     }},
    {"statuette elsewhere", [] { Place(76); Objects[117] = {"Statuette", 1, 0, 76}; }, 117, MSG_CUSTOM,
     [] { EXPECT_EQ(Objects[121].State, 0); EXPECT_EQ(LocState[85], 0); }},
    {"porting gem on the bridge", [] { Place(32); Objects[36] = {"Porting Gem", 1, 0, 32}; }, 36, MSG_CUSTOM,
     [] { EXPECT_EQ(Objects[26].State, 1); }},
    {"porting gem elsewhere", [] { Place(31); Objects[36] = {"Porting Gem", 1, 0, 31}; }, 36, MSG_CUSTOM,
     [] { EXPECT_EQ(Objects[26].State, 0); }},
};

std::string CaseName(const testing::TestParamInfo<TakeCase>& param) {
  std::string name;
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
  const Case cases[] = {{15, 76},  {19, 519}, {21, 519}, {22, 221}, {24, 221}, {29, 221}, {30, 519},
                        {31, 519}, {32, 152}, {33, 519}, {35, 519}, {36, 517}, {37, 517}, {41, 520},
                        {59, 444}, {61, 442}, {74, 442}, {75, 443}, {77, 518}, {78, 522}, {85, 522}};
  for (Case c : cases) {
    SCOPED_TRACE(c.loc);
    ClearCommandState();
    CurLoc = c.loc;
    Put(20, "Amulet of Light", 1, LOCATION_CARRIED, 1);
    SelectedItem = 20;
    DropItem();
    EXPECT_EQ(MessageNum, c.message);
    EXPECT_EQ(Objects[20].Location, LOCATION_CARRIED);
    EXPECT_EQ(Objects[20].State, 1);  // refused before it is switched off
  }
}

TEST_F(TakeDropTest, DropAllowedElsewhere) {
  for (int16_t loc : std::initializer_list<int16_t>{12, 14, 16, 17, 18, 38, 40, 42, 58, 60, 76, 86, 88}) {
    SCOPED_TRACE(loc);
    ClearCommandState();
    CurLoc = loc;
    Put(29, "Shovel", 1, LOCATION_CARRIED);
    SelectedItem = 29;
    DropItem();
    EXPECT_EQ(MessageNum, MSG_CUSTOM);
    EXPECT_EQ(CustomMessage, "You drop the Shovel.");
    EXPECT_EQ(Objects[29].Location, loc);
  }
}

TEST_F(TakeDropTest, GoblinCaveAllowsDropsOnceOutOfTheCell) {
  CurLoc = 59;
  LocState[59] = 1;
  Put(29, "Shovel", 1, LOCATION_CARRIED);
  SelectedItem = 29;
  DropItem();
  EXPECT_EQ(MessageNum, MSG_CUSTOM);
  EXPECT_EQ(Objects[29].Location, 59);
}

TEST_F(TakeDropTest, OnlyThePortingGemMayBeDroppedInTheColouredRooms) {
  for (int16_t loc = 78; loc <= 85; ++loc) {
    ClearCommandState();
    CurLoc = loc;
    Put(36, "Porting Gem", 1, LOCATION_CARRIED);
    SelectedItem = 36;
    DropItem();
    EXPECT_EQ(CustomMessage, "You drop the Porting Gem.") << loc;
    EXPECT_EQ(Objects[36].Location, loc);
  }
}

TEST_F(TakeDropTest, DropWithNothingChosenHasNoOutcome) {
  CurLoc = 15;
  DropItem();
  EXPECT_EQ(MessageNum, 0);
}

TEST_F(TakeDropTest, OrdinaryDropByPortability) {
  struct Case {
    int16_t portability, message, endsAt;
  };
  for (Case c : {Case{1, MSG_CUSTOM, 40}, Case{2, 24, LOCATION_CARRIED}, Case{0, 0, LOCATION_CARRIED}}) {
    SCOPED_TRACE(c.portability);
    ClearCommandState();
    CurLoc = 40;
    Put(5, "Pouch of Gold", c.portability, LOCATION_CARRIED);
    SelectedItem = 5;
    DropItem();
    EXPECT_EQ(MessageNum, c.message);
    EXPECT_EQ(Objects[5].Location, c.endsAt);
  }
}

TEST_F(TakeDropTest, ShimmeringObjectIsDroppedOnlyWhenLoathed) {
  CurLoc = 40;
  Put(55, "Amorphous Shimmering Object", 2, LOCATION_CARRIED, 0);
  SelectedItem = 55;
  DropItem();
  EXPECT_EQ(MessageNum, 67);
  EXPECT_EQ(Objects[55].Location, LOCATION_CARRIED);

  ClearCommandState();
  Objects[55].State = 1;
  SelectedItem = 55;
  DropItem();
  EXPECT_EQ(MessageNum, 550);
  EXPECT_EQ(Objects[55].Location, 40);
  EXPECT_EQ(Objects[55].State, 0);

  ClearCommandState();
  SelectedObject = 55;
  TakeObject();
  EXPECT_EQ(MessageNum, 551);
  EXPECT_EQ(Objects[55].Location, LOCATION_CARRIED);
}

// A wizard keeps one wand: of the wands, only those carried (not bagged)
// count.
TEST_F(TakeDropTest, LastCarriedWandIsNeverDropped) {
  CurLoc = 40;
  for (int16_t wand : std::initializer_list<int16_t>{43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 129}) {
    SCOPED_TRACE(wand);
    Main();
    ClearCommandState();
    Put(wand, "Wand", 1, LOCATION_CARRIED);
    const int16_t other = wand == 129 ? 43 : 129;
    Put(other, "Wand", 1, LOCATION_IN_BAG);
    CurLoc = 40;
    SelectedItem = wand;
    DropItem();
    EXPECT_EQ(MessageNum, 521);

    Objects[other].Location = LOCATION_CARRIED;
    ClearCommandState();
    SelectedItem = wand;
    DropItem();
    EXPECT_EQ(MessageNum, MSG_CUSTOM);
    EXPECT_EQ(Objects[wand].Location, 40);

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
  const Case cases[] = {{19, "Amulet of Charm", 1, 0},      {20, "Amulet of Light", 1, 0},
                        {21, "Amulet of Protection", 1, 0}, {23, "Lizard Boots", 1, 0},
                        {123, "Amulet of Fire", 1, 0},      {124, "Amulet of Poison", 1, 0},
                        {125, "Amulet of Frost", 1, 0},     {67, "Magic Ring", 2, 1},
                        {67, "Magic Ring", 1, 1},           {67, "Magic Ring", 0, 0},
                        {22, "Amulet", 1, 1}};
  for (Case c : cases) {
    SCOPED_TRACE(c.item);
    ClearCommandState();
    CurLoc = 40;
    Put(c.item, c.name, 1, LOCATION_CARRIED, c.before);
    SelectedItem = c.item;
    DropItem();
    EXPECT_EQ(CustomMessage, std::string("You drop the ") + c.name + ".");
    EXPECT_EQ(Objects[c.item].Location, 40);
    EXPECT_EQ(Objects[c.item].State, c.after);
  }
}

TEST_F(TakeDropTest, KeptAmuletIsSwitchedOffThoughTheDropIsRefused) {
  CurLoc = 40;
  Put(21, "Amulet of Protection", 2, LOCATION_CARRIED, 1);
  SelectedItem = 21;
  DropItem();
  EXPECT_EQ(MessageNum, 24);
  EXPECT_EQ(Objects[21].State, 0);
  EXPECT_EQ(Objects[21].Location, LOCATION_CARRIED);
}

}  // namespace
