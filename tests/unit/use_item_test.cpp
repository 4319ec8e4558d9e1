#include <initializer_list>

#include "rules/handlers.h"
#include "rules/turn.h"
#include "tests/unit/rules_fixture.h"

using namespace qv;

namespace {

using Nums = std::initializer_list<int16_t>;

constexpr int16_t kCharm = 19, kLight = 20, kProtection = 21, kBoots = 23, kBag = 25, kHand = 27, kPorting = 51,
                  kHorn = 65, kRing = 67, kMapOfMine = 78, kStrangeRing = 80, kLute = 81, kFlute = 82,
                  kFireAmulet = 123, kPoisonAmulet = 124, kFrostAmulet = 125, kCleansing = 129, kBone = 142,
                  kCage = 148;
constexpr int16_t kGem = 36, kSlimyMold = 86, kSnake = 87, kInsects = 89, kFeather = 88, kDragon = 104,
                  kTreasure = 105, kFireLizard = 126, kOgre = 32;

class UseItemTest : public qvtest::RulesTest {
 protected:
  // Carries the item with the given State and uses it at the location.
  static void UseAt(int16_t loc, int16_t item, int32_t state) {
    Objects[item].Location = LOCATION_CARRIED;
    Objects[item].State = state;
    Use(loc, item);
  }
  static void Use(int16_t loc, int16_t item) {
    CurLoc = loc;
    SelectedItem = item;
    MessageNum = 0;
    UseItem();
  }
  static void Carry(std::initializer_list<int16_t> objects) {
    for (int16_t o : objects) Objects[o].Location = LOCATION_CARRIED;
  }
};

struct Answer {
  int16_t item;
  int16_t message;
};

}  // namespace

TEST_F(UseItemTest, NoSelectionDoesNothing) {
  const ObjectTable before = Objects;
  Use(12, 0);
  EXPECT_EQ(MessageNum, 0);
  EXPECT_EQ(CurLoc, 12);
  EXPECT_EQ(Objects[kLight].State, before[kLight].State);
}

TEST_F(UseItemTest, ItemsWithOneAnswer) {
  const Answer answers[] = {
      {5, 11}, {24, 119}, {kBag, 213}, {55, 59}, {kLute, 338},
      // Without an arm, among them every wand but Porting and Cleansing.
      {43, 19}, {44, 19}, {45, 19}, {46, 19}, {47, 19}, {48, 19}, {49, 19}, {50, 19}, {52, 19},
      {4, 19}, {30, 19}, {36, 19}, {77, 19}, {84, 19}, {88, 19}, {140, 19}, {143, 19},
  };
  for (const Answer& a : answers) {
    const ObjectTable before = Objects;
    UseAt(12, a.item, before[a.item].State);
    EXPECT_EQ(MessageNum, a.message) << a.item;
    EXPECT_EQ(CurLoc, 12) << a.item;
  }
}

TEST_F(UseItemTest, CheeseAndCrackersAreEaten) {
  UseAt(17, 10, 0);
  EXPECT_EQ(MessageNum, 112);
  EXPECT_EQ(Objects[10].Location, 0);
}

TEST_F(UseItemTest, NoMagicZoneRefusesMagicAndSwitchesAmuletsOffWithoutATurn) {
  for (int16_t loc : Nums{59, 61, 68, 74, 75}) {
    for (int16_t item : {kBag, int16_t{43}, int16_t{46}, kPorting, int16_t{52}, kFlute, kCleansing}) {
      const int32_t state = Objects[item].State;
      UseAt(loc, item, state);
      EXPECT_EQ(MessageNum, 374) << item << " at " << loc;
      EXPECT_EQ(Objects[item].State, state) << item << " at " << loc;
    }
    for (int16_t item : {kCharm, kLight, kProtection, kBoots, kFireAmulet, kPoisonAmulet, kFrostAmulet}) {
      UseAt(loc, item, 0);
      EXPECT_EQ(MessageNum, 374) << item << " at " << loc;
      EXPECT_EQ(Objects[item].State, 0) << item << " at " << loc;
      UseAt(loc, item, 1);
      EXPECT_EQ(MessageNum, 0) << item << " at " << loc;
      EXPECT_EQ(Objects[item].State, 0) << item << " at " << loc;
      UseAt(loc, item, 5);  // neither off nor on: its arm has no answer either
      EXPECT_EQ(MessageNum, 0) << item << " at " << loc;
      EXPECT_EQ(Objects[item].State, 5) << item << " at " << loc;
    }
    UseAt(loc, kRing, 2);
    EXPECT_EQ(MessageNum, 0) << loc;
    EXPECT_EQ(Objects[kRing].State, 1) << loc;
    for (int32_t state : {0, 1, 3}) {
      UseAt(loc, kRing, state);
      EXPECT_EQ(MessageNum, 374) << "ring " << state << " at " << loc;
      EXPECT_EQ(Objects[kRing].State, state) << loc;
    }
    // What is not magic keeps its own arm.
    UseAt(loc, 72, 0);
    EXPECT_EQ(MessageNum, 253) << loc;
    UseAt(loc, 5, 0);
    EXPECT_EQ(MessageNum, 11) << loc;
  }
}

TEST_F(UseItemTest, NoMagicZoneEndsAtItsBorders) {
  for (int16_t loc : Nums{58, 60, 76}) {
    UseAt(loc, 43, 0);
    EXPECT_EQ(MessageNum, 19) << loc;
    UseAt(loc, kBag, 0);
    EXPECT_EQ(MessageNum, 213) << loc;
    UseAt(loc, kCharm, 1);
    EXPECT_EQ(MessageNum, 104) << loc;
    UseAt(loc, kRing, 2);
    EXPECT_EQ(MessageNum, 424) << loc;
  }
}

TEST_F(UseItemTest, SwitchingOffInTheZonePassesNoTurn) {
  Objects[kProtection].Location = LOCATION_CARRIED;
  Objects[kProtection].State = 1;
  CurLoc = 59;
  const int16_t move = Counters[0];
  CommandCode = CMD_USE_ITEM;
  SelectedItem = kProtection;
  MainTurnActions();
  EXPECT_EQ(Objects[kProtection].State, 0);
  EXPECT_EQ(MessageNum, 0);
  EXPECT_EQ(Counters[0], move);
  EXPECT_EQ(screen_.refreshes, 0);
  EXPECT_EQ(screen_.listRebuilds, 1);  // the lists still show the change
  EXPECT_EQ(SelectedItem, 0);
}

TEST_F(UseItemTest, AmuletsAndBootsSwitchOnAndOff) {
  struct Case {
    int16_t item;
    int16_t on;
    int16_t off;
  };
  const Case cases[] = {
      {kCharm, 103, 104}, {kLight, 105, 106}, {kProtection, 107, 108}, {kBoots, 109, 110},
      {kFireAmulet, 456, 457}, {kPoisonAmulet, 458, 459}, {kFrostAmulet, 460, 461},
  };
  for (const Case& c : cases) {
    UseAt(12, c.item, 0);
    EXPECT_EQ(MessageNum, c.on) << c.item;
    EXPECT_EQ(Objects[c.item].State, 1) << c.item;
    Use(12, c.item);
    EXPECT_EQ(MessageNum, c.off) << c.item;
    EXPECT_EQ(Objects[c.item].State, 0) << c.item;
    UseAt(12, c.item, 4);
    EXPECT_EQ(MessageNum, 0) << c.item;
    EXPECT_EQ(Objects[c.item].State, 4) << c.item;
  }
}

TEST_F(UseItemTest, AmuletOfLightStaysOnInTheDark) {
  for (int16_t loc : Nums{20, 30, 33, 35}) {
    UseAt(loc, kLight, 1);
    EXPECT_EQ(MessageNum, 114) << loc;
    EXPECT_EQ(Objects[kLight].State, 1) << loc;
  }
  for (int16_t loc : Nums{12, 19, 21, 29, 36}) {
    UseAt(loc, kLight, 1);
    EXPECT_EQ(MessageNum, 106) << loc;
    EXPECT_EQ(Objects[kLight].State, 0) << loc;
  }
  UseAt(33, kLight, 0);
  EXPECT_EQ(MessageNum, 105);
  EXPECT_EQ(Objects[kLight].State, 1);
  UseAt(33, kLight, 4);
  EXPECT_EQ(MessageNum, 0);
  EXPECT_EQ(Objects[kLight].State, 4);
}

TEST_F(UseItemTest, TowerAmuletsKillInTheirOwnRoom) {
  struct Case {
    int16_t item;
    int16_t loc;
    int16_t poisonRoom;
    int16_t message;  // 0: switches as anywhere else
  };
  const Case cases[] = {
      {kFireAmulet, 77, 0, 494},   {kFireAmulet, 80, 0, 0},
      {kPoisonAmulet, 80, 0, 495}, {kPoisonAmulet, 80, 3, 495}, {kPoisonAmulet, 80, 1, 0},
      {kPoisonAmulet, 80, 2, 0},   {kPoisonAmulet, 80, 4, 0},   {kPoisonAmulet, 77, 0, 0},
      {kFrostAmulet, 81, 0, 545},  {kFrostAmulet, 80, 0, 0},
  };
  for (const Case& c : cases) {
    for (int32_t state : {0, 1, 6}) {
      LocState[80] = c.poisonRoom;
      UseAt(c.loc, c.item, state);
      if (c.message != 0) {
        EXPECT_EQ(MessageNum, c.message) << c.item << " at " << c.loc << " state " << state;
        EXPECT_EQ(CurLoc, LOC_DEATH) << c.item << " at " << c.loc;
        EXPECT_EQ(Objects[c.item].State, state) << c.item;
      } else {
        EXPECT_EQ(CurLoc, c.loc) << c.item << " at " << c.loc;
        EXPECT_EQ(Objects[c.item].State, state == 0 ? 1 : state == 1 ? 0 : state) << c.item;
      }
    }
  }
}

TEST_F(UseItemTest, MagicRingByItsState) {
  struct Case {
    int32_t state;
    int16_t chasm;
    int32_t stateAfter;
    int16_t chasmAfter;
    int16_t message;
  };
  const Case cases[] = {
      {0, 3, 0, 3, 420}, {3, 3, 3, 3, 422}, {7, 3, 7, 3, 0},
      {1, 3, 2, 5, 423}, {1, 4, 2, 6, 423}, {1, 0, 2, 0, 423}, {1, 5, 2, 5, 423},
      {2, 5, 1, 3, 424}, {2, 6, 1, 4, 424}, {2, 3, 1, 3, 424}, {2, 0, 1, 0, 424},
  };
  for (const Case& c : cases) {
    LocState[30] = c.chasm;
    UseAt(30, kRing, c.state);
    EXPECT_EQ(MessageNum, c.message) << c.state << " " << c.chasm;
    EXPECT_EQ(Objects[kRing].State, c.stateAfter) << c.state << " " << c.chasm;
    EXPECT_EQ(LocState[30], c.chasmAfter) << c.state << " " << c.chasm;
    EXPECT_EQ(CurLoc, 30);
  }
}

TEST_F(UseItemTest, TakingOffTheRingBeforeTheOgreIsDeath) {
  Objects[kOgre].Location = 33;
  LocState[30] = 5;
  UseAt(33, kRing, 2);
  EXPECT_EQ(MessageNum, 538);
  EXPECT_EQ(CurLoc, LOC_DEATH);
  EXPECT_EQ(Objects[kRing].State, 1);
  EXPECT_EQ(LocState[30], 5);
}

TEST_F(UseItemTest, EatingMushroomsLeavesTheClumpCarried) {
  const Answer answers[] = {{71, 252}, {72, 253}, {73, 254}, {74, 255}, {75, 256}, {76, 257}};
  for (const Answer& a : answers) {
    UseAt(12, a.item, 0);
    EXPECT_EQ(MessageNum, a.message) << a.item;
    EXPECT_EQ(Objects[a.item].Location, LOCATION_CARRIED) << a.item;
  }
  EXPECT_EQ(Objects[71].State, 1);
  EXPECT_EQ(Objects[73].State, 1);
  EXPECT_EQ(Objects[74].State, 2);
  EXPECT_EQ(Objects[76].State, 0);
}

TEST_F(UseItemTest, PoisonMushroomRestartsTheTimerAndTheHiveClumpCuresIt) {
  for (int16_t running : Nums{0, 1, 4}) {
    Counters[1] = running;
    UseAt(12, 75, 0);
    EXPECT_EQ(Counters[1], 1) << running;
  }
  Counters[1] = 3;
  UseAt(12, 72, 0);
  EXPECT_EQ(Counters[1], 0);
  EXPECT_EQ(Counters[0], 1);  // the move number is no timer
}

TEST_F(UseItemTest, YellowMushroomsShowWhatIsHidden) {
  struct Case {
    int16_t loc;
    int16_t grove;
    int16_t cottage;
    int16_t message;
  };
  const Case cases[] = {
      {55, 0, 1, 351}, {55, 1, 1, 254}, {55, 3, 0, 254}, {39, 0, 1, 556},
      {39, 0, 2, 254}, {39, 0, 0, 254}, {12, 0, 1, 254},
  };
  for (const Case& c : cases) {
    LocState[55] = c.grove;
    LocState[39] = c.cottage;
    Objects[97].Location = 55;
    Objects[98].Location = 0;
    UseAt(c.loc, 73, 0);
    EXPECT_EQ(MessageNum, c.message) << c.loc << " " << c.grove << " " << c.cottage;
    EXPECT_EQ(Objects[73].State, 1);
    const bool fairies = c.message == 351;
    EXPECT_EQ(LocState[55], fairies ? 1 : c.grove) << c.loc;
    EXPECT_EQ(Objects[97].Location, fairies ? 0 : 55) << c.loc;
    EXPECT_EQ(Objects[98].Location, fairies ? 55 : 0) << c.loc;
    EXPECT_EQ(LocState[39], c.message == 556 ? 2 : c.cottage) << c.loc;
  }
}

TEST_F(UseItemTest, WandOfPortingRefusals) {
  struct Case {
    int16_t gem;
    int16_t message;
  };
  const Case cases[] = {
      {65, 492}, {59, 492}, {75, 492}, {LOCATION_CARRIED, 228}, {LOCATION_IN_BAG, 228}, {0, 228}, {40, 228},
  };
  for (const Case& c : cases) {
    Objects[kGem].Location = c.gem;
    UseAt(40, kPorting, 0);
    EXPECT_EQ(MessageNum, c.message) << c.gem;
    EXPECT_EQ(CurLoc, 40) << c.gem;
  }
  Objects[kGem].Location = 32;  // the bridge gives way, even standing on it
  UseAt(32, kPorting, 0);
  EXPECT_EQ(MessageNum, 493);
  EXPECT_EQ(CurLoc, LOC_DEATH);
}

TEST_F(UseItemTest, WandOfPortingTakesYouToTheGem) {
  Objects[kGem].Location = 41;
  UseAt(12, kPorting, 0);
  EXPECT_EQ(MessageNum, 227);
  EXPECT_EQ(CurLoc, 41);
  EXPECT_EQ(Objects[kGem].Location, 41);
}

TEST_F(UseItemTest, WandOfPortingAndTheSlimeRooms) {
  // Leaving: the room is cleared and a lying mold goes out of play.
  for (int16_t mold : Nums{44, 12, 0, LOCATION_CARRIED}) {
    Objects[kGem].Location = 41;
    Objects[kSlimyMold].Location = mold;
    LocState[44] = 0;
    UseAt(44, kPorting, 0);
    EXPECT_EQ(CurLoc, 41);
    EXPECT_EQ(LocState[44], 2);
    EXPECT_EQ(Objects[kSlimyMold].Location, mold > 0 ? 0 : mold) << mold;
  }
  // Arriving: the mold's State decides the room.
  for (int32_t moldState : {0, 1, 3}) {
    Objects[kGem].Location = 45;
    Objects[kSlimyMold].State = moldState;
    LocState[45] = 7;
    UseAt(12, kPorting, 0);
    EXPECT_EQ(CurLoc, 45);
    EXPECT_EQ(LocState[45], moldState != 0 ? 0 : 2) << moldState;
  }
  // From one slime room to another: the first is cleared before the move.
  Objects[kGem].Location = 43;
  Objects[kSlimyMold].Location = 46;
  Objects[kSlimyMold].State = 0;
  LocState[46] = 0;
  UseAt(46, kPorting, 0);
  EXPECT_EQ(LocState[46], 2);
  EXPECT_EQ(LocState[43], 2);
  EXPECT_EQ(Objects[kSlimyMold].Location, 0);
}

TEST_F(UseItemTest, WandOfPortingIntoTheTowerDangers) {
  struct Case {
    int16_t gem;
    int16_t poisonRoom;
    int16_t lizardAt;
    int32_t lizardState;
    bool fire;    // Amulet of Fire active and carried
    bool poison;  // Amulet of Poison active and carried
    bool frost;   // Amulet of Frost active and carried
    int16_t message;
  };
  const Case cases[] = {
      {80, 0, 83, 0, false, false, false, 508},
      {80, 3, 83, 0, false, false, false, 508},
      {80, 0, 83, 0, false, true, false, 227},
      {80, 1, 83, 0, false, false, false, 227},
      {80, 4, 83, 0, false, false, false, 227},
      {80, 0, 80, 0, false, false, false, 510},  // the later death gives the message
      {80, 0, 80, 0, true, false, false, 508},
      {80, 1, 80, 1, false, false, false, 227},
      {77, 0, 83, 0, false, false, false, 509},
      {77, 0, 83, 0, true, false, false, 227},
      {83, 0, 83, 0, false, false, false, 510},
      {83, 0, 83, 0, true, false, false, 227},
      {83, 0, 83, 1, false, false, false, 227},
      {82, 0, 82, 0, false, false, false, 510},
      {84, 0, 84, 0, false, false, false, 227},  // the lizard is harmless past the Orange Room
      {81, 0, 83, 0, false, false, false, 545},
      {81, 0, 81, 0, false, false, false, 545},
      {81, 0, 81, 0, true, false, false, 545},
      {81, 0, 81, 0, false, false, true, 510},
      {81, 0, 83, 0, false, false, true, 227},
  };
  for (const Case& c : cases) {
    LocState[80] = c.poisonRoom;
    Objects[kGem].Location = c.gem;
    Objects[kFireLizard].Location = c.lizardAt;
    Objects[kFireLizard].State = c.lizardState;
    for (int16_t amulet : {kFireAmulet, kPoisonAmulet, kFrostAmulet}) Objects[amulet].Location = LOCATION_CARRIED;
    Objects[kFireAmulet].State = c.fire ? 1 : 0;
    Objects[kPoisonAmulet].State = c.poison ? 1 : 0;
    Objects[kFrostAmulet].State = c.frost ? 1 : 0;
    UseAt(76, kPorting, 0);
    EXPECT_EQ(MessageNum, c.message) << "gem at " << c.gem << " lizard " << c.lizardAt;
    EXPECT_EQ(CurLoc, c.message == 227 ? c.gem : LOC_DEATH) << "gem at " << c.gem;
  }
}

TEST_F(UseItemTest, WandOfPortingProtectsOnlyWithAnAmuletActiveAndCarried) {
  struct Case {
    int16_t gem;
    int16_t amulet;
    int16_t death;
  };
  const Case cases[] = {{80, kPoisonAmulet, 508}, {77, kFireAmulet, 509}, {81, kFrostAmulet, 545}};
  for (const Case& c : cases) {
    for (int16_t where : {LOCATION_CARRIED, LOCATION_IN_BAG, int16_t{76}, int16_t{0}}) {
      for (int32_t state : {0, 1}) {
        LocState[80] = 0;
        Objects[kFireLizard].Location = 83;
        Objects[kGem].Location = c.gem;
        Objects[c.amulet].Location = where;
        Objects[c.amulet].State = state;
        UseAt(76, kPorting, 0);
        const bool safe = where == LOCATION_CARRIED && state == 1;
        EXPECT_EQ(MessageNum, safe ? 227 : c.death) << c.gem << " " << where << " " << state;
      }
    }
  }
}

TEST_F(UseItemTest, WandOfCleansingClearsThePoisonRoom) {
  struct Case {
    int16_t loc;
    int16_t before;
    int16_t after;
  };
  const Case cases[] = {{80, 0, 1}, {80, 3, 4}, {80, 1, 1}, {80, 2, 2}, {80, 4, 4}, {12, 0, 0}, {81, 3, 3}};
  for (const Case& c : cases) {
    LocState[80] = c.before;
    UseAt(c.loc, kCleansing, 0);
    EXPECT_EQ(MessageNum, 244) << c.loc << " " << c.before;
    EXPECT_EQ(LocState[80], c.after) << c.loc << " " << c.before;
  }
}

TEST_F(UseItemTest, WizardHandGivesUpItsKey) {
  UseAt(12, kHand, 0);
  EXPECT_EQ(MessageNum, 101);
  EXPECT_EQ(Objects[kHand].State, 1);
  EXPECT_EQ(Objects[31].Location, LOCATION_CARRIED);
  EXPECT_NE(Objects[30].Location, LOCATION_CARRIED);
  Use(12, kHand);
  EXPECT_EQ(MessageNum, 19);
  UseAt(12, kHand, 2);
  EXPECT_EQ(MessageNum, 102);
  EXPECT_EQ(Objects[kHand].State, 1);
  EXPECT_EQ(Objects[30].Location, LOCATION_CARRIED);
}

TEST_F(UseItemTest, UnicornHorn) {
  struct Case {
    int16_t loc;
    int16_t snakeAt;
    int16_t dragonAt;
    int32_t ring;
    int16_t message;
    int16_t toLoc;
  };
  const Case cases[] = {
      {51, 49, 58, 1, 287, 50},
      {50, 50, 58, 1, 290, 50},
      {50, 49, 58, 1, 288, 51},
      {42, 49, 58, 1, 289, 42},
      {58, 49, 58, 2, 292, LOC_DEATH},
      {58, 49, 56, 1, 286, 58},
      {56, 49, 58, 2, 293, LOC_DEATH},
      {56, 49, 56, 1, 286, 56},
      {57, 49, 58, 1, 295, LOC_DEATH},
      {57, 49, 0, 3, 295, LOC_DEATH},
      {57, 49, 0, 2, 296, 57},
      {57, 49, 56, 2, 286, 57},  // the Dragon already lies stoned in the valley
      {59, 49, 58, 1, 448, LOC_DEATH},
      {87, 49, 58, 1, 488, LOC_DEATH},
      {12, 12, 58, 1, 286, 12},
      {49, 49, 58, 1, 286, 49},
  };
  for (const Case& c : cases) {
    Objects[kSnake].Location = c.snakeAt;
    Objects[kDragon].Location = c.dragonAt;
    Objects[kDragon].State = 0;
    Objects[kRing].State = c.ring;
    Objects[90].State = 0;
    UseAt(c.loc, kHorn, 0);
    EXPECT_EQ(MessageNum, c.message) << c.loc << " snake " << c.snakeAt << " dragon " << c.dragonAt;
    EXPECT_EQ(CurLoc, c.toLoc) << c.loc;
    EXPECT_EQ(Objects[kSnake].Location, c.message == 290 ? 0 : c.snakeAt) << c.loc;
    EXPECT_EQ(Objects[90].State, c.message == 289 ? 1 : 0) << c.loc;
    EXPECT_EQ(Objects[kDragon].Location, c.dragonAt) << c.loc;
  }
}

TEST_F(UseItemTest, UnicornHornCallsTheGiantsOnTheDragon) {
  Objects[kRing].State = 2;
  UseAt(57, kHorn, 0);
  EXPECT_EQ(MessageNum, 294);
  EXPECT_EQ(CurLoc, 57);
  EXPECT_EQ(Objects[kDragon].Location, 56);
  EXPECT_EQ(Objects[kDragon].State, 1);
  EXPECT_EQ(Objects[kTreasure].Location, 58);
  EXPECT_EQ(LocState[56], 1);
  EXPECT_EQ(LocState[58], 1);
}

TEST_F(UseItemTest, MapOfMineOpensOnlyInTheMine) {
  for (int16_t loc : Nums{61, 67, 74}) {
    screen_.mineMaps = 0;
    UseAt(loc, kMapOfMine, 0);
    EXPECT_EQ(MessageNum, 0) << loc;
    EXPECT_EQ(screen_.mineMaps, 1) << loc;
    EXPECT_EQ(Objects[kMapOfMine].State, 1) << loc;
  }
  for (int16_t loc : Nums{60, 75, 59, 12}) {
    screen_.mineMaps = 0;
    UseAt(loc, kMapOfMine, 0);
    EXPECT_EQ(MessageNum, 552) << loc;
    EXPECT_EQ(screen_.mineMaps, 0) << loc;
    EXPECT_EQ(Objects[kMapOfMine].State, 1) << loc;
  }
}

TEST_F(UseItemTest, MapOfMineInTheMinePassesNoTurn) {
  Objects[kMapOfMine].Location = LOCATION_CARRIED;
  CurLoc = 61;
  CommandCode = CMD_USE_ITEM;
  SelectedItem = kMapOfMine;
  MainTurnActions();
  EXPECT_EQ(screen_.mineMaps, 1);
  EXPECT_EQ(screen_.refreshes, 0);
  EXPECT_EQ(MessageNum, 0);
  EXPECT_EQ(CurLoc, 61);
}

TEST_F(UseItemTest, StrangeRingAndTheLute) {
  struct Case {
    int16_t lute;
    int16_t loc;
    int16_t grove;
    int16_t message;
  };
  const Case cases[] = {
      {LOCATION_CARRIED, 12, 1, 340}, {LOCATION_CARRIED, 55, 1, 342}, {LOCATION_CARRIED, 55, 0, 340},
      {LOCATION_CARRIED, 55, 2, 340}, {55, 55, 1, 341},              {LOCATION_IN_BAG, 12, 1, 341},
  };
  for (const Case& c : cases) {
    LocState[55] = c.grove;
    Objects[kLute].Location = c.lute;
    Objects[99].Location = 0;
    UseAt(c.loc, kStrangeRing, 0);
    EXPECT_EQ(MessageNum, c.message) << c.lute << " at " << c.loc << " grove " << c.grove;
    EXPECT_EQ(LocState[55], c.message == 342 ? 2 : c.grove);
    EXPECT_EQ(Objects[99].Location, c.message == 342 ? 55 : 0);
    EXPECT_EQ(Objects[kStrangeRing].Location, LOCATION_CARRIED);
  }
}

TEST_F(UseItemTest, MagicFluteCharmsTheSnakeWhereItIs) {
  Objects[kSnake].Location = 49;
  UseAt(50, kFlute, 0);
  EXPECT_EQ(MessageNum, 275);
  EXPECT_EQ(Objects[kSnake].State, 0);
  UseAt(49, kFlute, 0);
  EXPECT_EQ(MessageNum, 276);
  EXPECT_EQ(Objects[kSnake].State, 1);
}

TEST_F(UseItemTest, SmallBoneIsTooStrong) {
  struct Case {
    int32_t bone;
    int32_t strength;  // State of the red clump
    int16_t message;
  };
  const Case cases[] = {{0, 0, 386}, {0, 1, 387}, {0, 2, 0}, {1, 0, 19}, {1, 1, 19}, {2, 0, 0}};
  for (const Case& c : cases) {
    Objects[71].State = c.strength;
    UseAt(12, kBone, c.bone);
    EXPECT_EQ(MessageNum, c.message) << c.bone << " " << c.strength;
    EXPECT_EQ(Objects[kBone].State, c.bone);
  }
}

TEST_F(UseItemTest, OpeningTheBirdCage) {
  struct Case {
    int32_t cage;
    int16_t loc;
    int16_t snakeAt;
    int32_t insects;
    int16_t message;
    int32_t cageAfter;
  };
  const Case cases[] = {
      {0, 12, 49, 0, 19, 0},  {1, 12, 49, 0, 528, 0}, {2, 49, 49, 0, 530, 0}, {2, 49, 48, 0, 529, 0},
      {2, 47, 49, 0, 531, 0}, {2, 47, 49, 1, 529, 0}, {2, 12, 12, 0, 529, 0}, {3, 47, 49, 0, 0, 3},
  };
  for (const Case& c : cases) {
    Objects[84].Location = 0;
    Objects[kFeather].Location = 0;
    Objects[kSnake].Location = c.snakeAt;
    Objects[kInsects].State = c.insects;
    UseAt(c.loc, kCage, c.cage);
    EXPECT_EQ(MessageNum, c.message) << c.cage << " at " << c.loc;
    EXPECT_EQ(Objects[kCage].State, c.cageAfter) << c.cage << " at " << c.loc;
    EXPECT_EQ(Objects[84].Location, c.message == 528 ? LOCATION_CARRIED : 0) << c.cage << " at " << c.loc;
    EXPECT_EQ(Objects[kFeather].Location, c.message == 531 ? LOCATION_CARRIED : 0) << c.cage << " at " << c.loc;
    EXPECT_EQ(Objects[kInsects].State, c.message == 531 ? 1 : c.insects) << c.cage << " at " << c.loc;
    EXPECT_EQ(Objects[kSnake].Location, c.snakeAt);  // the Plover is eaten, not the Snake
  }
}
