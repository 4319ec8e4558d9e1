#include <array>
#include <initializer_list>
#include <ostream>
#include <string>

#include "rules/handlers.h"
#include "rules/use_object.h"
#include "tests/unit/rules_fixture.h"

using namespace qv;

namespace {

// The saved part of the world, to state exactly what a use changed.
struct World {
  struct Obj {
    int16_t Location;
    int16_t Portability;
    int32_t State;
    int16_t Value;
    int16_t Color;
  };
  std::array<Obj, kMaxObj + 1> objects{};
  LocStateTable locState{};
  int16_t curLoc = 0;

  static World Now() {
    World w;
    for (int n = 0; n <= kMaxObj; ++n) {
      const ObjectRec& o = Objects[n];
      w.objects[n] = {o.Location, o.Portability, o.State, o.Value, o.Color};
    }
    w.locState = LocState;
    w.curLoc = CurLoc;
    return w;
  }
  Obj& obj(int16_t n) { return objects[n]; }
};

// Every difference, one a line; empty when the two agree.
std::string Diff(const World& want, const World& got) {
  std::string d;
  auto field = [&d](const std::string& what, int64_t w, int64_t g) {
    if (w != g) d += what + ": want " + std::to_string(w) + ", got " + std::to_string(g) + "\n";
  };
  for (int n = 0; n <= kMaxObj; ++n) {
    const std::string o = "object " + std::to_string(n);
    field(o + " Location", want.objects[n].Location, got.objects[n].Location);
    field(o + " Portability", want.objects[n].Portability, got.objects[n].Portability);
    field(o + " State", want.objects[n].State, got.objects[n].State);
    field(o + " Value", want.objects[n].Value, got.objects[n].Value);
    field(o + " Color", want.objects[n].Color, got.objects[n].Color);
  }
  for (int l = 0; l <= kMaxLoc; ++l) field("LocState " + std::to_string(l), want.locState[l], got.locState[l]);
  field("CurLoc", want.curLoc, got.curLoc);
  return d;
}

constexpr int16_t kGold = 5;
constexpr int16_t kAmuletOfProtection = 21;

class UseObjectTest : public qvtest::RulesTest {
 protected:
  static void Use(int16_t object) {
    SelectedObject = object;
    MessageNum = 0;
    UseObject();
  }
};

}  // namespace

// ---- the frame ---------------------------------------------------------------

TEST_F(UseObjectTest, NothingSelectedIsNoTurn) {
  const World before = World::Now();
  Use(0);
  EXPECT_EQ(MessageNum, 0);
  EXPECT_EQ(Diff(before, World::Now()), "");
}

TEST_F(UseObjectTest, TakeableObjectIsRefusedBeforeAnyRule) {
  // A bought wand dropped again, a lever, the Boat, the Hag and the Strange
  // Machine: once takeable, none of their rules runs.
  for (int16_t obj : std::initializer_list<int16_t>{43, 132, 144, 37, 40, 114, 122, 107}) {
    Objects[obj].Portability = 1;
    CurLoc = 35;
    const World before = World::Now();
    Use(obj);
    EXPECT_EQ(MessageNum, 22) << obj;
    EXPECT_EQ(Diff(before, World::Now()), "") << obj;
  }
}

// ---- arms that only speak ----------------------------------------------------

struct SayCase {
  int16_t obj;
  int32_t state;  // of obj
  int16_t message;
  int16_t loc = 0;  // LocState(loc) := locState when loc is set
  int16_t locState = 0;
  int16_t other = 0;  // Objects[other].State := otherState when set
  int32_t otherState = 0;
};

void PrintTo(const SayCase& c, std::ostream* os) {
  *os << "object " << c.obj << " State " << c.state;
  if (c.loc != 0) *os << ", LocState(" << c.loc << ") " << c.locState;
  if (c.other != 0) *os << ", object " << c.other << " State " << c.otherState;
  *os << " -> message " << c.message;
}

class UseObjectSays : public UseObjectTest, public ::testing::WithParamInterface<SayCase> {};

TEST_P(UseObjectSays, MessageAndNoOtherChange) {
  const SayCase& c = GetParam();
  Objects[c.obj].Portability = 0;
  Objects[c.obj].State = c.state;
  if (c.loc != 0) LocState[c.loc] = c.locState;
  if (c.other != 0) Objects[c.other].State = c.otherState;
  const World before = World::Now();
  Use(c.obj);
  EXPECT_EQ(MessageNum, c.message);
  EXPECT_EQ(Diff(before, World::Now()), "");
}

INSTANTIATE_TEST_SUITE_P(
    ByState, UseObjectSays,
    ::testing::Values(
        SayCase{1, 0, 4}, SayCase{1, 1, 65}, SayCase{1, 2, 0}, SayCase{1, -1, 0},  // Guards
        SayCase{2, 0, 18}, SayCase{2, 1, 18},                                      // the castle's plate
        SayCase{3, 0, 7}, SayCase{3, 1, 9}, SayCase{3, 2, 0},                      // Massive Door
        SayCase{7, 0, 134}, SayCase{7, 1, 135}, SayCase{7, 2, 0},                  // Rat Hole
        SayCase{8, 0, 125}, SayCase{8, 1, 127}, SayCase{8, 2, 0},                  // Rusty Door
        SayCase{9, 0, 126}, SayCase{9, 1, 128}, SayCase{9, 5, 0},                  // Iron Gate
        SayCase{16, 0, 60}, SayCase{17, 0, 70}, SayCase{35, 0, 182}, SayCase{54, 0, 39}, SayCase{56, 0, 63},
        SayCase{70, 0, 170}, SayCase{70, 1, 172}, SayCase{70, 2, 184}, SayCase{70, 3, 0},  // Wooden Door
        SayCase{92, 0, 320}, SayCase{94, 0, 323}, SayCase{98, 0, 438}, SayCase{99, 0, 438},
        SayCase{110, 0, 358}, SayCase{110, 4, 358},
        SayCase{112, 0, 408}, SayCase{112, 1, 407}, SayCase{112, 2, 0},  // Mad Dwarf
        SayCase{128, 0, 472}, SayCase{128, 3, 472},                      // Evil Wizard
        SayCase{147, 0, 535}, SayCase{147, 1, 537}, SayCase{147, 2, 0},  // Old Elf
        SayCase{118, 0, 462}, SayCase{118, 2, 470}, SayCase{118, 3, 0},  // the chests
        SayCase{119, 0, 462}, SayCase{119, 2, 470}, SayCase{119, -1, 0},
        SayCase{120, 2, 470}, SayCase{120, 3, 0},
        SayCase{122, 0, 462}, SayCase{122, 2, 470}, SayCase{122, 3, 0}, SayCase{122, -1, 0},
        // The Giants, the Goblin Guards, the Seer and the bones by their place.
        SayCase{100, 0, 301, 57, 0}, SayCase{100, 0, 379, 57, 1}, SayCase{100, 0, 0, 57, 2},
        SayCase{109, 0, 359, 59, 0, 110, 0}, SayCase{109, 0, 359, 59, 0, 110, 3},
        SayCase{109, 0, 367, 59, 0, 110, 4}, SayCase{109, 0, 360, 59, 1, 110, 4},
        SayCase{109, 0, 360, 59, 1, 110, 0}, SayCase{109, 0, 0, 59, 2, 110, 4},
        SayCase{41, 0, 204, 39, 1}, SayCase{41, 0, 204, 39, 2}, SayCase{41, 0, 0, 39, -1},
        SayCase{33, 0, 0, 33, 1}, SayCase{33, 0, 0, 33, 2},
        SayCase{64, 1, 180}, SayCase{64, 2, 0},                                   // Flat Rock
        SayCase{96, 0, 330}, SayCase{96, 0, 330, 0, 0, 71, 1},                    // shielded cage
        SayCase{96, 1, 331, 0, 0, 71, 0}, SayCase{96, 1, 19, 0, 0, 71, 2},        // too weak; odd strength
        SayCase{96, 2, 19, 0, 0, 71, 1}, SayCase{96, -1, 19},                     // broken cage
        // Wizards asked without the charm, and after they were helped.
        SayCase{13, 0, 42}, SayCase{14, 0, 42}, SayCase{15, 0, 42},
        SayCase{13, 2, 53}, SayCase{14, 2, 53}, SayCase{15, 2, 53}, SayCase{14, 3, 0},
        SayCase{15, 0, 0, 0, 0, 19, 2}));

INSTANTIATE_TEST_SUITE_P(
    UnboughtGoods, UseObjectSays,
    ::testing::Values(SayCase{19, 0, 93}, SayCase{20, 0, 93}, SayCase{21, 1, 93}, SayCase{22, 0, 93},
                      SayCase{23, 0, 93}, SayCase{43, 0, 93}, SayCase{44, 0, 93}, SayCase{45, 0, 93},
                      SayCase{46, 0, 93}, SayCase{47, 0, 93}, SayCase{48, 0, 93}, SayCase{49, 0, 93},
                      SayCase{50, 0, 93}, SayCase{51, 0, 93}, SayCase{52, 0, 93}, SayCase{123, 0, 93},
                      SayCase{124, 0, 93}, SayCase{125, 0, 93}, SayCase{129, 0, 93}));

INSTANTIATE_TEST_SUITE_P(
    NoArm, UseObjectSays,
    ::testing::Values(SayCase{4, 1, 19}, SayCase{5, 0, 19}, SayCase{6, 1, 19}, SayCase{26, 0, 19},
                      SayCase{57, 1, 19}, SayCase{62, 1, 19}, SayCase{106, 0, 19}, SayCase{140, 0, 19},
                      SayCase{145, 0, 19}, SayCase{146, 0, 19}, SayCase{149, 0, 19}));

// ---- the quest's conversations -----------------------------------------------

TEST_F(UseObjectTest, WizardMasterAnswersByHisPlaceAndTheQuest) {
  struct Case {
    int16_t at;
    int16_t quest;   // LocState(14)
    int16_t lounge;  // LocState(17)
    int16_t message;
  };
  const Case cases[] = {
      {17, 1, 0, 30}, {17, 2, 1, 43}, {17, 3, 1, 43}, {17, 4, 1, 43},
      {17, 2, 2, 0},  {17, -1, 0, 0},             // no case holds, and he is not at 13
      {13, 0, 0, 62}, {13, 4, 2, 62}, {12, 4, 1, 0},
  };
  for (const Case& c : cases) {
    Objects[11].Location = c.at;
    LocState[14] = c.quest;
    LocState[17] = c.lounge;
    const World before = World::Now();
    Use(11);
    EXPECT_EQ(MessageNum, c.message) << c.at << " " << c.quest << " " << c.lounge;
    EXPECT_EQ(Diff(before, World::Now()), "") << c.at << " " << c.quest << " " << c.lounge;
  }
}

TEST_F(UseObjectTest, WizardMasterWelcomeSendsThePlayerToTheWarMage) {
  World want = World::Now();
  Use(11);
  EXPECT_EQ(MessageNum, 29);
  want.locState[12] = 1;
  want.locState[14] = 1;
  EXPECT_EQ(Diff(want, World::Now()), "");
}

TEST_F(UseObjectTest, WizardMasterGivesMapAndGoldOnceTheQuestIsAssigned) {
  for (int16_t quest : std::initializer_list<int16_t>{2, 3, 4}) {
    Objects[24].Location = 0;
    Objects[kGold].Value = 7;
    LocState[14] = quest;
    LocState[17] = 0;
    World want = World::Now();
    Use(11);
    EXPECT_EQ(MessageNum, 31) << quest;
    want.obj(24).Location = LOCATION_CARRIED;
    want.obj(kGold).Value = 17;
    want.locState[17] = 1;
    EXPECT_EQ(Diff(want, World::Now()), "") << quest;

    Use(11);
    EXPECT_EQ(MessageNum, 43) << quest;
    EXPECT_EQ(Objects[kGold].Value, 17) << "the gold comes only once";
  }
}

TEST_F(UseObjectTest, WarMageAnswersByHisPlaceAndTheQuest) {
  struct Case {
    int16_t at;
    int16_t quest;
    bool object;  // the Amorphous Shimmering Object carried
    int16_t message;
  };
  const Case cases[] = {
      {14, 0, false, 26}, {14, 2, false, 28}, {14, 2, true, 28}, {14, 3, false, 28},
      {14, 4, true, 0},   {14, -1, false, 0},
      {13, 3, true, 61},  {13, 4, false, 61}, {12, 3, true, 0},
  };
  for (const Case& c : cases) {
    Objects[12].Location = c.at;
    Objects[55].Location = c.object ? LOCATION_CARRIED : 0;
    LocState[14] = c.quest;
    const World before = World::Now();
    Use(12);
    EXPECT_EQ(MessageNum, c.message) << c.at << " " << c.quest << " " << c.object;
    EXPECT_EQ(Diff(before, World::Now()), "") << c.at << " " << c.quest << " " << c.object;
  }
}

TEST_F(UseObjectTest, WarMageAssignsTheQuestWithTheFirstKey) {
  LocState[14] = 1;
  LocState[12] = 1;
  World want = World::Now();
  Use(12);
  EXPECT_EQ(MessageNum, 27);
  want.obj(4).Location = LOCATION_CARRIED;
  want.locState[14] = 2;
  want.locState[12] = 2;
  EXPECT_EQ(Diff(want, World::Now()), "");
}

TEST_F(UseObjectTest, WarMageTakesEveryoneToTheThroneRoomWhenTheObjectIsBack) {
  LocState[14] = 3;
  Objects[55].Location = LOCATION_CARRIED;
  Objects[11].Location = 17;
  World want = World::Now();
  Use(12);
  EXPECT_EQ(MessageNum, 58);
  want.obj(12).Location = 13;
  want.obj(11).Location = 13;
  want.locState[14] = 4;
  want.locState[13] = 1;
  want.obj(1).State = 1;
  EXPECT_EQ(Diff(want, World::Now()), "");
}

TEST_F(UseObjectTest, ResearchWizardsGiveTheirKeysToTheCharmOnly) {
  struct Wizard {
    int16_t obj;
    int16_t keyMessage;
    int16_t hintMessage;
  };
  Objects[4].State = 1;
  int32_t keys = 1;
  for (const Wizard w : {Wizard{13, 44, 47}, Wizard{14, 45, 48}, Wizard{15, 46, 49}}) {
    Objects[19].State = 0;
    Use(w.obj);
    EXPECT_EQ(MessageNum, 42) << w.obj;

    // Only the amulet's State counts: it still lies in the shop.
    Objects[19].State = 1;
    World want = World::Now();
    Use(w.obj);
    EXPECT_EQ(MessageNum, w.keyMessage);
    want.obj(w.obj).State = 1;
    want.obj(4).State = ++keys;
    EXPECT_EQ(Diff(want, World::Now()), "") << w.obj;

    for (int32_t charm : {1, 0}) {
      Objects[19].State = charm;
      Use(w.obj);
      EXPECT_EQ(MessageNum, w.hintMessage) << w.obj;
      EXPECT_EQ(Objects[4].State, keys) << w.obj;
    }
  }
  EXPECT_EQ(keys, 4);
}

// ---- dungeon, river, cottage ---------------------------------------------------

TEST_F(UseObjectTest, PileOfBonesUncoversThePatchOfDirtOnce) {
  World want = World::Now();
  Use(33);
  EXPECT_EQ(MessageNum, 176);
  want.locState[33] = 1;
  want.obj(33).Location = 0;
  want.obj(34).Location = 33;
  EXPECT_EQ(Diff(want, World::Now()), "");
}

TEST_F(UseObjectTest, BoatSailsOnlyFromTheLandingAndTheWoods) {
  struct Case {
    int16_t at;
    int16_t message;
    int16_t to;
    int16_t situation;  // of the place left
  };
  for (const Case c : {Case{35, 191, 36, 1}, Case{38, 195, 37, 0}}) {
    CurLoc = c.at;
    LocState[35] = 0;
    LocState[38] = 1;
    World want = World::Now();
    Use(37);
    EXPECT_EQ(MessageNum, c.message) << c.at;
    want.locState[c.at] = c.situation;
    want.obj(37).Location = c.to;
    want.curLoc = c.to;
    EXPECT_EQ(Diff(want, World::Now()), "") << c.at;
  }
  for (int16_t at : std::initializer_list<int16_t>{36, 37, 34, 39}) {
    CurLoc = at;
    const World before = World::Now();
    Use(37);
    EXPECT_EQ(MessageNum, 19) << at;
    EXPECT_EQ(Diff(before, World::Now()), "") << at;
  }
}

TEST_F(UseObjectTest, HagSparesOnlyACarriedActiveAmulet) {
  struct Case {
    int16_t amuletAt;
    int32_t amuletState;
    bool protectedFromRay;
  };
  const Case cases[] = {
      {LOCATION_CARRIED, 1, true}, {LOCATION_CARRIED, 0, false}, {LOCATION_CARRIED, 2, false},
      {40, 1, false},              {LOCATION_IN_BAG, 1, false},  {15, 0, false},
  };
  for (const Case& c : cases) {
    CurLoc = 40;
    Objects[kAmuletOfProtection].Location = c.amuletAt;
    Objects[kAmuletOfProtection].State = c.amuletState;
    Use(40);
    EXPECT_EQ(MessageNum, c.protectedFromRay ? 208 : 207) << c.amuletAt << " " << c.amuletState;
    EXPECT_EQ(CurLoc, c.protectedFromRay ? 40 : LOC_DEATH) << c.amuletAt << " " << c.amuletState;
  }
}

TEST_F(UseObjectTest, SeerHandsOverTheRecipeAndTheBag) {
  World want = World::Now();
  Use(41);
  EXPECT_EQ(MessageNum, 205);
  want.locState[39] = 1;
  want.obj(38).Location = LOCATION_CARRIED;
  want.obj(25).Location = LOCATION_CARRIED;
  EXPECT_EQ(Diff(want, World::Now()), "");
  Use(41);
  EXPECT_EQ(MessageNum, 204);
}

TEST_F(UseObjectTest, FlatRockHidesTheWizardHand) {
  World want = World::Now();
  Use(64);
  EXPECT_EQ(MessageNum, 179);
  want.obj(64).State = 1;
  want.obj(27).Location = LOCATION_CARRIED;
  EXPECT_EQ(Diff(want, World::Now()), "");
  Use(64);
  EXPECT_EQ(MessageNum, 180);
}

// ---- forest, hills, cave, mine entrance ----------------------------------------

TEST_F(UseObjectTest, RopeLadderLowersThenCarriesThePlayer) {
  struct Case {
    int16_t at;
    int32_t state;
    int16_t message;
    int16_t to;
    int32_t newState;
    int16_t darkWoods;  // LocState(53) afterwards
  };
  const Case cases[] = {
      {54, 0, 327, 54, 1, 1}, {54, 1, 335, 53, 1, 0}, {53, 1, 336, 54, 1, 0},
      {53, 0, 0, 53, 0, 0},   {54, 2, 0, 54, 2, 0},   {52, 1, 0, 52, 1, 0},
  };
  for (const Case& c : cases) {
    CurLoc = c.at;
    Objects[95].State = c.state;
    LocState[53] = 0;
    World want = World::Now();
    Use(95);
    EXPECT_EQ(MessageNum, c.message) << c.at << " " << c.state;
    want.curLoc = c.to;
    want.obj(95).State = c.newState;
    want.locState[53] = c.darkWoods;
    EXPECT_EQ(Diff(want, World::Now()), "") << c.at << " " << c.state;
  }
}

TEST_F(UseObjectTest, GiantStrengthBreaksTheCageAndFreesTheRaptor) {
  Objects[96].State = 1;
  Objects[71].State = 1;
  World want = World::Now();
  Use(96);
  EXPECT_EQ(MessageNum, 332);
  want.obj(96).State = 2;
  want.obj(91).State = 1;
  want.obj(91).Location = 51;
  want.locState[51] = 1;
  want.locState[54] = 1;
  EXPECT_EQ(Diff(want, World::Now()), "");
  Use(96);
  EXPECT_EQ(MessageNum, 19);
}

TEST_F(UseObjectTest, TrapDoorAlwaysLeadsDown) {
  struct Case {
    int32_t map;
    int16_t message;
  };
  for (const Case c : {Case{0, 406}, Case{1, 558}, Case{2, 0}}) {
    CurLoc = 60;
    Objects[107].Location = 60;
    Objects[78].State = c.map;
    World want = World::Now();
    Use(107);
    EXPECT_EQ(MessageNum, c.message) << c.map;
    want.curLoc = 61;
    EXPECT_EQ(Diff(want, World::Now()), "") << c.map;
  }
}

TEST_F(UseObjectTest, StrangeMachineKills) {
  CurLoc = 75;
  World want = World::Now();
  Use(114);
  EXPECT_EQ(MessageNum, 397);
  want.curLoc = LOC_DEATH;
  EXPECT_EQ(Diff(want, World::Now()), "");
}

// ---- the tower's chests and the mine's levers ----------------------------------

TEST_F(UseObjectTest, ChestsPayTheirCoinOnce) {
  struct Case {
    int16_t chest;
    int32_t state;
    int16_t gold;
    int16_t message;
  };
  const Case cases[] = {
      {118, 1, 25, 463}, {119, 1, 15, 464},
      {120, 1, 10, 465}, {120, 0, 10, 465}, {120, -3, 10, 465},  // the Blue Chest has no shield
  };
  for (const Case& c : cases) {
    Objects[c.chest].State = c.state;
    Objects[kGold].Value = 40;
    World want = World::Now();
    Use(c.chest);
    EXPECT_EQ(MessageNum, c.message) << c.chest << " " << c.state;
    want.obj(c.chest).State = 2;
    want.obj(kGold).Value = static_cast<int16_t>(40 + c.gold);
    EXPECT_EQ(Diff(want, World::Now()), "") << c.chest << " " << c.state;
    Use(c.chest);
    EXPECT_EQ(MessageNum, 470) << c.chest;
    EXPECT_EQ(Objects[kGold].Value, 40 + c.gold) << c.chest;
  }
}

TEST_F(UseObjectTest, ColouredLeverFlipsAndFlipsBack) {
  for (int16_t lever = 132; lever <= 139; ++lever) {
    CurLoc = Objects[lever].Location;
    World want = World::Now();
    Use(lever);
    EXPECT_EQ(MessageNum, 432) << lever;
    want.obj(lever).State = -1;
    EXPECT_EQ(Diff(want, World::Now()), "") << lever;
    Use(lever);
    EXPECT_EQ(MessageNum, 432) << lever;
    EXPECT_EQ(Objects[lever].State, 1) << lever;
  }
}

TEST_F(UseObjectTest, BlackLeverSetsAllEightToOne) {
  CurLoc = 61;
  for (int positions : {0x00, 0x5A, 0xFF}) {
    for (int i = 0; i < 8; ++i) Objects[132 + i].State = (positions >> i) & 1 ? -1 : 1;
    World want = World::Now();
    Use(144);
    EXPECT_EQ(MessageNum, 436) << positions;
    for (int16_t lever = 132; lever <= 139; ++lever) want.obj(lever).State = 1;
    EXPECT_EQ(Diff(want, World::Now()), "") << positions;
  }
}

// ---- the Evil Wizard ---------------------------------------------------------------

namespace {

// The tables the Evil Wizard can find: what lies on his bedside table.
enum class Table {
  Untouched,        // his own wand out of play, nothing else
  Bare,             // his own wand carried off
  HarmlessPurple,   // his wand carried off, a recoloured Wand of Healing there
  PortingPurple,    // his wand carried off, the recoloured Wand of Porting there
};

void Lay(Table t) {
  Objects[52].Location = t == Table::Untouched ? 0 : LOCATION_CARRIED;
  if (t == Table::HarmlessPurple) {
    Objects[43].Location = 87;
    Objects[43].Color = -2;
  }
  if (t == Table::PortingPurple) {
    Objects[51].Location = 87;
    Objects[51].Color = -2;
  }
}

}  // namespace

TEST_F(UseObjectTest, EvilWizardWandDecidesByThePurpleWandsOnHisTable) {
  struct Case {
    const char* what;
    int16_t wand52At;
    int16_t wand52Color;
    int16_t wand51At;
    int16_t wand51Color;
    int16_t otherPurpleAt87;  // a wand recoloured purple and laid on the table
    int16_t gemAt;
    int32_t bridge;
    int16_t code;
    int16_t wand52After;
  };
  const Case cases[] = {
      {"his own wand, fetched from out of play", 0, -2, 15, 2, 0, 41, 0, 0, 87},
      {"his own wand already there", 87, -2, 15, 2, 0, 41, 0, 0, 87},
      {"a yellow Wand of Porting beside it does not count", 87, -2, 87, 2, 0, 41, 2, 0, 87},
      {"his own wand carried off", LOCATION_CARRIED, -2, 15, 2, 0, 41, 0, 1, LOCATION_CARRIED},
      {"his own wand in the bag", LOCATION_IN_BAG, -2, 15, 2, 0, 41, 0, 1, LOCATION_IN_BAG},
      {"his own wand elsewhere is not fetched", 88, -2, 87, -2, 0, -1, 0, 3, 88},
      {"two purple wands", 87, -2, 87, -2, 0, 32, 2, 1, 87},
      {"the Wand of Cleansing counts", 87, -2, 15, 2, 129, 41, 0, 1, 87},
      {"his own wand recoloured", 87, 2, 15, 2, 0, 41, 0, 1, 87},
      {"a harmless purple wand", LOCATION_CARRIED, -2, 15, 2, 43, 41, 0, 2, LOCATION_CARRIED},
      {"his own wand recoloured beside a purple one", 87, 3, 15, 2, 47, 41, 0, 2, 87},
      {"purple Wand of Porting carried", LOCATION_CARRIED, -2, LOCATION_CARRIED, -2, 0, 32, 2, 1,
       LOCATION_CARRIED},
      {"porting to the carried gem", LOCATION_CARRIED, -2, 87, -2, 0, LOCATION_CARRIED, 2, 3, LOCATION_CARRIED},
      {"porting to the gem in the bag", LOCATION_CARRIED, -2, 87, -2, 0, LOCATION_IN_BAG, 2, 3,
       LOCATION_CARRIED},
      {"porting to the gem out of play", LOCATION_CARRIED, -2, 87, -2, 0, 0, 2, 3, LOCATION_CARRIED},
      {"porting to the cracked bridge", LOCATION_CARRIED, -2, 87, -2, 0, 32, 2, 4, LOCATION_CARRIED},
      {"porting to a sound bridge", LOCATION_CARRIED, -2, 87, -2, 0, 32, 1, 3, LOCATION_CARRIED},
      {"porting to a bridge in another state", LOCATION_CARRIED, -2, 87, -2, 0, 32, 3, 3, LOCATION_CARRIED},
      {"the gem in the Goblin Cave", LOCATION_CARRIED, -2, 87, -2, 0, 59, 2, 2, LOCATION_CARRIED},
      {"the gem in the mine", LOCATION_CARRIED, -2, 87, -2, 0, 61, 2, 2, LOCATION_CARRIED},
      {"the gem in the Strange Room", LOCATION_CARRIED, -2, 87, -2, 0, 75, 2, 2, LOCATION_CARRIED},
      {"the gem at the campsite", LOCATION_CARRIED, -2, 87, -2, 0, 60, 2, 3, LOCATION_CARRIED},
      {"the gem in the tower", LOCATION_CARRIED, -2, 87, -2, 0, 76, 2, 3, LOCATION_CARRIED},
      {"the gem on the bridge's near side", LOCATION_CARRIED, -2, 87, -2, 0, 30, 2, 3, LOCATION_CARRIED},
  };
  for (const Case& c : cases) {
    qv::Main();
    Objects[52].Location = c.wand52At;
    Objects[52].Color = c.wand52Color;
    Objects[51].Location = c.wand51At;
    Objects[51].Color = c.wand51Color;
    if (c.otherPurpleAt87 != 0) {
      Objects[c.otherPurpleAt87].Location = 87;
      Objects[c.otherPurpleAt87].Color = -2;
    }
    Objects[36].Location = c.gemAt;
    Objects[63].State = c.bridge;
    World want = World::Now();
    EXPECT_EQ(EvilWizardWand(), c.code) << c.what;
    want.obj(52).Location = c.wand52After;
    EXPECT_EQ(Diff(want, World::Now()), "") << c.what;
  }
}

TEST_F(UseObjectTest, BlackChestWakesTheEvilWizardToKill) {
  struct Case {
    Table table;
    int16_t code;
    int16_t unprotected;
    int16_t warded;
  };
  const Case cases[] = {
      {Table::Untouched, 0, 477, 478},
      {Table::Bare, 1, 479, 480},
      {Table::HarmlessPurple, 2, 481, 482},
      {Table::PortingPurple, 3, 483, 483},  // the gem stays in the Small Hole
  };
  struct Amulet {
    int16_t at;
    int32_t state;
    bool wards;
  };
  const Amulet amulets[] = {
      {15, 0, false}, {LOCATION_CARRIED, 1, true}, {LOCATION_CARRIED, 0, false}, {88, 1, false},
  };
  for (const Case& c : cases) {
    for (const Amulet& a : amulets) {
      qv::Main();
      CurLoc = 88;
      Objects[122].State = 1;
      Lay(c.table);
      Objects[kAmuletOfProtection].Location = a.at;
      Objects[kAmuletOfProtection].State = a.state;
      World want = World::Now();
      Use(122);
      EXPECT_EQ(MessageNum, a.wards ? c.warded : c.unprotected) << c.code << " " << a.at;
      want.obj(128).State = c.code;
      want.curLoc = LOC_DEATH;
      if (c.table == Table::Untouched) want.obj(52).Location = 87;
      EXPECT_EQ(Diff(want, World::Now()), "") << c.code << " " << a.at;
    }
  }
}

TEST_F(UseObjectTest, EvilWizardPortsToHisFallAndTheChestThenOpens) {
  for (bool amulet : {false, true}) {
    qv::Main();
    CurLoc = 88;
    Objects[122].State = 1;
    Lay(Table::PortingPurple);
    Objects[36].Location = 32;
    Objects[63].Location = 30;
    Objects[63].State = 2;
    Objects[6].State = 1;
    Objects[3].State = 1;
    LocState[18] = 1;
    LocState[30] = 4;
    LocState[31] = 3;
    if (amulet) {
      Objects[kAmuletOfProtection].Location = LOCATION_CARRIED;
      Objects[kAmuletOfProtection].State = 1;
    }
    World want = World::Now();
    Use(122);
    EXPECT_EQ(MessageNum, 484) << amulet;
    want.obj(128).State = 5;
    want.obj(128).Location = 0;
    want.locState[87] = 1;
    want.obj(63).Location = 0;
    want.obj(63).State = 0;
    want.obj(6).State = 0;
    want.obj(26).State = 1;
    want.obj(36).Location = 0;
    want.obj(51).Location = 0;
    want.locState[30] = 0;
    want.locState[31] = 0;
    want.obj(3).State = 0;
    want.locState[18] = 0;
    EXPECT_EQ(Diff(want, World::Now()), "") << amulet;

    want = World::Now();
    Use(122);
    EXPECT_EQ(MessageNum, 491) << amulet;
    want.obj(122).State = 2;
    want.obj(55).Location = LOCATION_CARRIED;
    EXPECT_EQ(Diff(want, World::Now()), "") << amulet;

    Use(122);
    EXPECT_EQ(MessageNum, 470) << amulet;
  }
}
