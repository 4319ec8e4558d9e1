#include <array>
#include <string>

#include "rules/handlers.h"
#include "tests/unit/combo_rows.h"
#include "tests/unit/rules_fixture.h"

using namespace qv;
using namespace combotest;

namespace {

// Objects named by the rows.
constexpr int16_t kPlate = 2, kMassiveDoor = 3, kKeys = 4, kPouch = 5, kPedestal = 6, kRatHole = 7,
                  kRustyDoor = 8, kIronGate = 9, kCheese = 10, kShopKeeper = 17, kPrism = 18, kAmulet = 21,
                  kScepter = 22, kMap = 24, kBag = 25, kDepression = 26, kHand = 27, kShovel = 29, kBrassKey = 30,
                  kSkeletonKey = 31, kOgre = 32, kDirt = 34, kCrevice = 35, kGem = 36, kCauldron = 39, kHag = 40,
                  kSeer = 41, kBridge = 63, kRing = 67, kChasm = 68, kBoneKey = 69, kWoodenDoor = 70, kPickaxe = 79,
                  kPlovers = 83, kEgg = 84, kSmallHole = 85, kMold = 86, kFeather = 88, kWindow = 90, kRaptor = 91,
                  kArrow = 93, kFairies = 98, kBoldFairy = 99, kGiants = 100, kTooth = 101, kSkylight = 102,
                  kForge = 106, kDoorway = 113, kBowl = 111, kWall = 116, kStatuette = 117, kPurplePedestal = 121,
                  kEvilWizard = 128, kVein = 130, kOre = 131, kPuke = 140, kBone = 142, kCage = 148;

const Row kFrameRows[] = {
    {"NoItemChosen", 12, kPlate, 0, {}, 0, {}},
    {"NoObjectChosen", 12, 0, kMap, {}, 0, {}},
    {"ChasmTakesNoBag", 30, kChasm, kBag, {}, 445, {}},
    {"ChasmTakesNoWand", 30, kChasm, 52, {}, 445, {}},
    {"ChasmTakesNoGold", 30, kChasm, kPouch, {}, 445, {}},
    {"ChasmAnsweredBeforeTheZone", 61, kChasm, kBag, {}, 445, {}},
    {"EvilWizardDispelledKills", 87, kEvilWizard, 49, {}, 490, {Dies()}},
    {"EvilWizardShrugsOffDeath", 87, kEvilWizard, 52, {}, 485, {}},
    {"EvilWizardShrugsOffGold", 87, kEvilWizard, kPouch, {}, 485, {}},
    {"EvilWizardAnsweredBeforeTheZone", 70, kEvilWizard, 49, {}, 490, {Dies()}},
    {"ZoneStopsBagOnOre", 74, kOre, kBag, {}, 374, {}},
    {"ZoneStopsWandAtGoblinCave", 59, kPlovers, 52, {}, 374, {}},
    {"ZoneStopsWandOfCleansing", 75, 54, 129, {}, 374, {}},
    {"ZoneStopsWandAtFirstArea", 61, kMold, 47, {LS(61, 1)}, 374, {}},
    {"ZoneLetsTheShovelWork", 74, kVein, kShovel, {}, 401, {Loc(kShovel, 0)}},
    {"ZoneLetsTheGoldWork", 74, 43, kPouch, {Val(kPouch, 100)}, 72, {Val(kPouch, 0), Port(43, 1), Loc(43, -1)}},
    {"BagOnOreJustOutsideTheZone", 60, kOre, kBag, {}, 212, {St(kBag, 1), Loc(kOre, -2)}},
    {"BagOnOreBeyondTheZone", 76, kOre, kBag, {}, 212, {St(kBag, 1), Loc(kOre, -2)}},
    {"NoRuleForBrassKeyOnMassiveDoor", 18, kMassiveDoor, kBrassKey, {}, 19, {}},
    {"NoRuleForSkeletonKeyOnWoodenDoor", 31, kWoodenDoor, kSkeletonKey, {}, 19, {}},
    {"NoRuleForGoldOnShopKeeper", 15, kShopKeeper, kPouch, {}, 19, {}},
    {"NoRuleForTheMapOnTheMirror", 12, 54, kMap, {}, 19, {}},
};

const Row kDoorRows[] = {
    {"MassiveDoorThreeKeys", 18, kMassiveDoor, kKeys, {St(kKeys, 3)}, 21, {}},
    {"MassiveDoorFourKeys", 18, kMassiveDoor, kKeys, {St(kKeys, 4)}, 8,
     {St(kMassiveDoor, 1), Loc(kKeys, 0), LS(18, 1)}},
    {"MassiveDoorAlreadyOpen", 18, kMassiveDoor, kKeys, {St(kKeys, 4), St(kMassiveDoor, 1)}, 9, {}},
    {"MassiveDoorFiveKeysDoesNothing", 18, kMassiveDoor, kKeys, {St(kKeys, 5)}, 0, {}},
    {"RustyDoorBrassKey", 20, kRustyDoor, kBrassKey, {}, 129, {St(kRustyDoor, 1)}},
    {"RustyDoorUnlocked", 20, kRustyDoor, kBrassKey, {St(kRustyDoor, 1)}, 132, {}},
    {"IronGateSkeletonKey", 20, kIronGate, kSkeletonKey, {}, 130, {St(kIronGate, 1)}},
    {"IronGateUnlocked", 20, kIronGate, kSkeletonKey, {St(kIronGate, 1)}, 132, {}},
    {"RustyDoorSkeletonKey", 20, kRustyDoor, kSkeletonKey, {}, 131, {}},
    {"RustyDoorBoneKey", 20, kRustyDoor, kBoneKey, {}, 131, {}},
    {"IronGateBrassKey", 20, kIronGate, kBrassKey, {}, 131, {}},
    {"IronGateBoneKey", 20, kIronGate, kBoneKey, {}, 131, {}},
    {"WoodenDoorLocked", 31, kWoodenDoor, kBoneKey, {}, 171, {St(kWoodenDoor, 1)}},
    {"WoodenDoorOpen", 31, kWoodenDoor, kBoneKey, {St(kWoodenDoor, 1)}, 172, {}},
    {"WoodenDoorBarricaded", 31, kWoodenDoor, kBoneKey, {St(kWoodenDoor, 2)}, 184, {}},
};

const Row kChasmRows[] = {
    {"ScepterWhileRatWaits", 30, kPedestal, kScepter, {LS(30, 3)}, 19, {}},
    {"ScepterWhileLocState4", 30, kPedestal, kScepter, {LS(30, 4), St(kPedestal, 1)}, 19, {}},
    {"FirstBridgeBringsTheRat", 30, kPedestal, kScepter, {St(kBridge, 1)}, 145,
     {St(kPedestal, 1), Loc(kBridge, 30), St(kBridge, 0), LS(30, 2)}},
    {"FirstBridgeAfterTheRat", 30, kPedestal, kScepter, {St(kDepression, 1)}, 144,
     {St(kPedestal, 1), Loc(kBridge, 30), LS(30, 1)}},
    {"FirstBridgeWithGemInDepression", 30, kPedestal, kScepter, {St(kDepression, 2)}, 0, {}},
    {"NewBridgeChasesTheOgre", 30, kPedestal, kScepter, {LS(30, 5), Loc(kOgre, 30)}, 183,
     {St(kPedestal, 1), Loc(kBridge, 30), St(kBridge, 2), Loc(kOgre, 33), St(kWoodenDoor, 2), LS(30, 1)}},
    {"RebuiltBridgeChasesTheOgre", 30, kPedestal, kScepter, {LS(30, 6), St(kPedestal, 1), Loc(kOgre, 30)}, 183,
     {Loc(kBridge, 30), St(kBridge, 2), Loc(kOgre, 33), St(kWoodenDoor, 2), LS(30, 1)}},
    {"BridgeBuiltAnew", 30, kPedestal, kScepter, {LS(30, 1), St(kPedestal, 1), Loc(kBridge, 30), St(kBridge, 1)},
     151, {St(kBridge, 0)}},
    {"NoBridgeWithoutPedestalAtLocState2", 30, kPedestal, kScepter, {LS(30, 2)}, 0, {}},
    {"CheeseInDepression", 32, kDepression, kCheese, {}, 155,
     {St(kDepression, 1), Loc(kCheese, 0), Loc(kBoneKey, -1)}},
    {"CheeseInUsedDepression", 32, kDepression, kCheese, {St(kDepression, 1)}, 19, {}},
    {"GemInDepression", 32, kDepression, kGem, {St(kDepression, 1)}, 156, {Loc(kGem, 32), St(kDepression, 2)}},
    {"CheeseAtRatHole", 20, kRatHole, kCheese, {}, 136,
     {St(kRatHole, 1), Loc(kCheese, 0), LS(20, 2), Val(kPouch, 30)}},
    {"CheeseAtRatHoleAgain", 20, kRatHole, kCheese, {St(kRatHole, 1)}, 137, {}},
    {"CheeseAtRatHoleState2", 20, kRatHole, kCheese, {St(kRatHole, 2)}, 0, {}},
    {"EmptyHandInRatHole", 20, kRatHole, kHand, {St(kHand, 1)}, 557, {}},
    {"FullHandInRatHole", 20, kRatHole, kHand, {St(kHand, 2)}, 189, {}},
    {"ClaspingHandInRatHole", 20, kRatHole, kHand, {St(kHand, 0)}, 189, {}},
    {"FullHandInCrevice", 34, kCrevice, kHand, {St(kHand, 0)}, 189, {}},
    {"EmptyHandInCrevice", 34, kCrevice, kHand, {St(kHand, 1)}, 187, {St(kCrevice, 1), St(kHand, 2)}},
    {"EmptyHandInEmptiedCrevice", 34, kCrevice, kHand, {St(kHand, 1), St(kCrevice, 1)}, 188, {}},
    {"EmptyHandInCreviceState2", 34, kCrevice, kHand, {St(kHand, 1), St(kCrevice, 2)}, 0, {}},
};

const Row kPlateRows[] = {
    {"CastlePlate", 12, 2, kMap, {}, -2, {St(kMap, 12), MoveTo(8)}},
    {"LakePlate", 38, 57, kMap, {}, -2, {St(57, 1), St(kMap, 38), MoveTo(8)}},
    {"WaterfallPlate", 40, 58, kMap, {}, -2, {St(58, 1), St(kMap, 40), MoveTo(8)}},
    {"HillsPlate", 56, 59, kMap, {}, -2, {St(59, 1), St(kMap, 56), MoveTo(8)}},
    {"ForestPlate", 51, 60, kMap, {}, -2, {St(60, 1), St(kMap, 51), MoveTo(8)}},
    {"CliffPlate", 50, 61, kMap, {}, -2, {St(61, 1), St(kMap, 50), MoveTo(8)}},
    {"TowerPlate", 86, 62, kMap, {St(kMap, 38)}, -2, {St(62, 1), St(kMap, 86), MoveTo(8)}},
    // A plate that does not lie where the player stands is not woken.
    {"PlateElsewhereStaysAsleep", 12, 60, kMap, {Loc(60, 51)}, -2, {St(kMap, 12), MoveTo(8)}},
};

const Row kBagRows[] = {
    {"MoldAtTheFeet", 44, kMold, kBag, {LS(44, 3), St(kBag, 2)}, 260,
     {St(kBag, 3), Loc(kMold, -2), St(kMold, 0), LS(43, 2), LS(44, 2), LS(45, 2), LS(46, 2)}},
    {"MoldAcrossTheRoom", 45, kMold, kBag, {LS(45, 1)}, 261, {Loc(kMold, 0), LS(45, 0)}},
    {"MoldGone", 45, kMold, kBag, {LS(45, 2)}, 0, {}},
    {"Feather", 47, kFeather, kBag, {St(kBag, 3)}, 310, {St(kBag, 4), Loc(kFeather, -2)}},
    {"ArrowStartsTheBleeding", 54, kArrow, kBag, {St(kRaptor, 1)}, 315,
     {St(kBag, 1), Loc(kArrow, -2), St(kRaptor, 2), Ctr(2, 1)}},
    {"BoldFairyInReach", 55, kBoldFairy, kBag, {St(kBoldFairy, 1), Loc(kFairies, 55)}, 349,
     {St(kBag, 1), Loc(kFairies, 0), Loc(kBoldFairy, -2), St(kBoldFairy, 0), LS(55, 3)}},
    {"BoldFairyOutOfReach", 55, kBoldFairy, kBag, {Loc(kFairies, 55)}, 121, {}},
    {"BucktoothUnseen", 57, kTooth, kBag, {St(kRing, 2), Loc(kRing, -1)}, 303,
     {St(kBag, 1), Loc(kTooth, -2), St(kTooth, 1)}},
    {"BucktoothSeen", 57, kTooth, kBag, {St(kRing, 3), Loc(kRing, -1)}, 302, {Dies()}},
    {"Ore", 60, kOre, kBag, {St(kBag, 7)}, 212, {St(kBag, 8), Loc(kOre, -2)}},
    {"Puke", 58, kPuke, kBag, {}, 375, {St(kBag, 1), Loc(kPuke, -2)}},
    {"BrokenBone", 56, kBone, kBag, {St(kBone, 1)}, 382, {St(kBag, 1), Loc(kBone, -2)}},
    {"WholeBone", 56, kBone, kBag, {}, 390, {}},
    {"BoneState2", 56, kBone, kBag, {St(kBone, 2)}, 0, {}},
    {"PloversOutOfReach", 50, kPlovers, kBag, {}, 306, {}},
    {"PloversLuredClose", 50, kPlovers, kBag, {St(kPlovers, 1)}, 308, {St(kPlovers, 0)}},
    {"PloversState2", 50, kPlovers, kBag, {St(kPlovers, 2)}, 0, {}},
    {"FullBagBlowsUpCauldron", 40, kCauldron, kBag, {St(kBag, 8), Loc(kAmulet, -1), St(kAmulet, 1)}, 210,
     {LS(40, 1), Loc(kBag, 0), Loc(kCauldron, 0), Loc(kHag, 0)}},
    {"SevenThingsAreNotEnough", 40, kCauldron, kBag, {St(kBag, 7), Loc(kAmulet, -1), St(kAmulet, 1)}, 214,
     {Dies()}},
    {"AmuletSwitchedOff", 40, kCauldron, kBag, {St(kBag, 8), Loc(kAmulet, -1), St(kAmulet, 0)}, 209, {Dies()}},
    {"AmuletLeftBehind", 40, kCauldron, kBag, {St(kBag, 8), Loc(kAmulet, 39), St(kAmulet, 1)}, 209, {Dies()}},
};

const Row kPuzzleRows[] = {
    {"StatuetteInTheNiche", 76, kWall, kStatuette, {}, 469, {Loc(kStatuette, 0), Loc(kWall, 0), LS(76, 1)}},
    {"StatuetteBackOnPedestal", 85, kPurplePedestal, kStatuette, {St(kPurplePedestal, 1), LS(85, 2)}, 544,
     {Loc(kStatuette, 85), St(kPurplePedestal, 0), LS(85, 1)}},
    {"DigThroughTheDirt", 33, kDirt, kShovel, {}, 177, {Loc(kDirt, 0), LS(33, 2)}},
    {"PrismCatchesTheRays", 39, kSeer, kPrism, {LS(39, 2)}, 206, {St(kPrism, 1)}},
    {"PrismWithoutRays", 39, kSeer, kPrism, {LS(39, 1)}, 121, {}},
    {"PrismAlreadyFull", 39, kSeer, kPrism, {LS(39, 2), St(kPrism, 1)}, 121, {}},
    {"GemDownTheSmallHole", 41, kSmallHole, kGem, {}, 226, {Loc(kGem, 42)}},
    {"GemOutOfTheWindow", 42, kWindow, kGem, {}, 232, {Loc(kGem, 51)}},
    {"PickaxeBreaksTheVein", 74, kVein, kPickaxe, {}, 402,
     {Loc(kPickaxe, 0), St(kPickaxe, 1), Loc(kVein, 0), Loc(kOre, 74), Loc(kDoorway, 74), LS(74, 1)}},
    {"ForgeMeltsTheCoating", 60, kForge, kRing, {}, 425, {St(kRing, 3)}},
    {"ForgeOnWornRing", 60, kForge, kRing, {St(kRing, 2)}, 19, {}},
    {"ForgeOnOddRing", 60, kForge, kRing, {St(kRing, -1)}, 0, {}},
    {"SkylightAfterTheKing", 57, kSkylight, 76, {LS(59, 1)}, 371, {}},
    {"SkylightSeen", 57, kSkylight, 76, {}, 297, {Dies()}},
    {"SkylightRingCarriedNotWorn", 57, kSkylight, 76, {Loc(kRing, -1), St(kRing, 3)}, 297, {Dies()}},
    {"SkylightRedMushrooms", 57, kSkylight, 71, {St(kRing, 2)}, 361, {}},
    {"SkylightBlueMushrooms", 57, kSkylight, 75, {St(kRing, 2)}, 361, {}},
    {"SkylightOrangeMushroomsHarmless", 57, kSkylight, 76, {St(kRing, 2)}, 362, {}},
    {"SkylightRecolouredMushroomsPoison", 57, kSkylight, 75, {St(kRing, 2), Col(75, -3)}, 362, {St(kBowl, 1)}},
    {"SkylightYellowTurnedOrange", 57, kSkylight, 73, {St(kRing, 2), Col(73, -3)}, 362, {}},
    {"BoneOnGiantSeen", 57, kGiants, kBone, {}, 388, {Dies()}},
    {"BoneOnGiantUnseen", 57, kGiants, kBone, {St(kRing, 2)}, 451, {Loc(kBone, 56), St(kBone, 1)}},
    {"BrokenBoneOnGiant", 57, kGiants, kBone, {St(kBone, 1), St(kRing, 2)}, 19, {}},
    {"BoneState2OnGiant", 57, kGiants, kBone, {St(kBone, 2)}, 0, {}},
    {"CheeseLuresPlovers", 50, kPlovers, kCheese, {}, 307, {St(kPlovers, 1), Loc(kCheese, 0)}},
    {"CageCannotCatchPlover", 50, kPlovers, kCage, {}, 555, {}},
    {"EggIntoCage", 50, kCage, kEgg, {}, 527, {St(kCage, 1), Loc(kEgg, 0)}},
    {"EggIntoFullCage", 50, kCage, kEgg, {St(kCage, 2)}, 19, {}},
};

class ComboTableTest : public ComboRowTest {};

TEST_P(ComboTableTest, MessageAndExactlyTheseChanges) { RunRow(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Frame, ComboTableTest, ::testing::ValuesIn(kFrameRows), RowName);
INSTANTIATE_TEST_SUITE_P(Doors, ComboTableTest, ::testing::ValuesIn(kDoorRows), RowName);
INSTANTIATE_TEST_SUITE_P(ChasmRatAndCrevice, ComboTableTest, ::testing::ValuesIn(kChasmRows), RowName);
INSTANTIATE_TEST_SUITE_P(Plates, ComboTableTest, ::testing::ValuesIn(kPlateRows), RowName);
INSTANTIATE_TEST_SUITE_P(Bag, ComboTableTest, ::testing::ValuesIn(kBagRows), RowName);
INSTANTIATE_TEST_SUITE_P(Puzzles, ComboTableTest, ::testing::ValuesIn(kPuzzleRows), RowName);

using ComboTest = qvtest::RulesTest;

constexpr const char* kMapLine = "You are looking at the Magic Map while standing on the metal plate.\r\n";

void UseMap(int16_t plate) {
  CurLoc = Objects[plate].Location;
  Objects[kMap].Location = LOCATION_CARRIED;
  SelectedObject = plate;
  SelectedItem = kMap;
  MessageNum = 0;
  UseCombo();
}

TEST_F(ComboTest, MapOnPlateListsTheGlowingSymbols) {
  UseMap(57);
  EXPECT_EQ(SitText[8][0], std::string(kMapLine) +
                               "\r\nThe Castle symbol is currently glowing."
                               "\r\nThe Lake symbol is currently glowing.");
}

TEST_F(ComboTest, MapListsEveryWokenPlateInMapOrderWhateverTheOrderOfWaking) {
  for (int16_t plate : std::array<int16_t, 6>{62, 59, 57, 61, 58, 60}) UseMap(plate);
  EXPECT_EQ(SitText[8][0], std::string(kMapLine) +
                               "\r\nThe Castle symbol is currently glowing."
                               "\r\nThe Lake symbol is currently glowing."
                               "\r\nThe Waterfall symbol is currently glowing."
                               "\r\nThe Hills symbol is currently glowing."
                               "\r\nThe Forest symbol is currently glowing."
                               "\r\nThe Cliff symbol is currently glowing."
                               "\r\nThe Tower symbol is currently glowing.");
}

TEST_F(ComboTest, MapTextIsWrittenAnewAndLeavesOutSleepingPlates) {
  SitText[8][0] = "left over";
  Objects[2].State = 0;  // even the castle plate can be asleep in a game file
  Objects[58].State = 1;
  UseMap(61);
  EXPECT_EQ(SitText[8][0], std::string(kMapLine) +
                               "\r\nThe Waterfall symbol is currently glowing."
                               "\r\nThe Cliff symbol is currently glowing.");
}

// Travel ends at location 8; its actions take the player on from there.
TEST_F(ComboTest, StepOffWithoutChoosingReturnsToThePlaceOfDeparture) {
  UseMap(60);
  ASSERT_EQ(CurLoc, LOC_ON_PLATE);
  SelectedAction = 8;
  DoLocationAction();
  EXPECT_EQ(CurLoc, 51);
  EXPECT_EQ(Objects[kMap].State, 0);
}

TEST_F(ComboTest, TravelToAWokenPlateArrivesThere) {
  UseMap(57);
  UseMap(2);
  SelectedAction = 2;  // the Lake
  MessageNum = 0;
  DoLocationAction();
  EXPECT_EQ(MessageNum, 122);
  SelectedAction = 8;
  DoLocationAction();
  EXPECT_EQ(CurLoc, 38);
}

constexpr std::array<int16_t, 19> kGoods{19, 20, 21, 22, 23, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 123, 124, 125, 129};

TEST_F(ComboTest, EveryGoodCanBeBoughtWithExactlyItsPrice) {
  for (int16_t good : kGoods) {
    SCOPED_TRACE(good);
    Objects[good].Location = LOC_MAGIC_SHOP;
    Objects[good].Portability = 0;
    Objects[good].Value = static_cast<int16_t>(good);  // a price of its own
    Objects[kPouch].Value = static_cast<int16_t>(good - 1);
    CurLoc = LOC_MAGIC_SHOP;
    SelectedObject = good;
    SelectedItem = kPouch;
    MessageNum = 0;
    UseCombo();
    EXPECT_EQ(MessageNum, 73);
    EXPECT_EQ(Objects[good].Location, LOC_MAGIC_SHOP);
    EXPECT_EQ(Objects[kPouch].Value, good - 1);

    Objects[kPouch].Value = static_cast<int16_t>(good);
    MessageNum = 0;
    UseCombo();
    EXPECT_EQ(MessageNum, 72);
    EXPECT_EQ(Objects[kPouch].Value, 0);
    EXPECT_EQ(Objects[good].Location, LOCATION_CARRIED);
    EXPECT_EQ(Objects[good].Portability, 1);
  }
}

TEST_F(ComboTest, GoodDroppedElsewhereIsPaidForAgain) {
  Objects[21].Location = 38;
  Objects[21].Portability = 1;
  Objects[kPouch].Value = 40;
  CurLoc = 38;
  SelectedObject = 21;
  SelectedItem = kPouch;
  UseCombo();
  EXPECT_EQ(MessageNum, 72);
  EXPECT_EQ(Objects[kPouch].Value, 25);
  EXPECT_EQ(Objects[21].Location, LOCATION_CARRIED);
}

TEST_F(ComboTest, EveryGoodShownToTheShopKeeperIsRefusedWithTheHint) {
  CurLoc = LOC_MAGIC_SHOP;
  for (int16_t good : kGoods) {
    SCOPED_TRACE(good);
    Objects[good].Location = LOCATION_CARRIED;
    SelectedObject = kShopKeeper;
    SelectedItem = good;
    MessageNum = 0;
    UseCombo();
    EXPECT_EQ(MessageNum, 74);
    EXPECT_EQ(Objects[good].Location, LOCATION_CARRIED);
  }
}

TEST_F(ComboTest, EachOfTheEightAbsorbedThingsFillsTheBagForTheCauldron) {
  struct Absorbable {
    int16_t object;
    int16_t at;
  };
  const std::array<Absorbable, 8> things{{{kMold, 44}, {kFeather, 47}, {kArrow, 54}, {kBoldFairy, 55},
                                          {kTooth, 57}, {kOre, 60}, {kPuke, 58}, {kBone, 56}}};
  Objects[kBag].Location = LOCATION_CARRIED;
  Objects[kRing].State = 2;
  Objects[kBoldFairy].State = 1;
  Objects[kBone].State = 1;
  LocState[44] = 3;
  for (const Absorbable& t : things) {
    SCOPED_TRACE(t.object);
    CurLoc = t.at;
    Objects[t.object].Location = t.at;
    SelectedObject = t.object;
    SelectedItem = kBag;
    UseCombo();
    EXPECT_EQ(Objects[t.object].Location, LOCATION_IN_BAG);
  }
  EXPECT_EQ(Objects[kBag].State, 8);

  Objects[kAmulet].Location = LOCATION_CARRIED;
  Objects[kAmulet].State = 1;
  CurLoc = 40;
  SelectedObject = kCauldron;
  UseCombo();
  EXPECT_EQ(MessageNum, 210);
  EXPECT_EQ(CurLoc, 40);
  EXPECT_EQ(LocState[40], 1);
}

}  // namespace
