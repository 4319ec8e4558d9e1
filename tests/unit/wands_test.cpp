/*
 * Drives a single parameterized test from four tables of wand-on-target cases. A row gives a case
 * name, the room number, the target, the wand, the starting state to set up, the expected message
 * number and the expected changes. GetParam hands one row at a time to RunRow, so covering a new
 * case means adding a row, not writing a test. The tables are split by mirror as target, by
 * Coloring and Death as wand, and by everything else. An empty change list is itself an
 * expectation: the wand must leave the world as it was.
 */
#include "rules/handlers.h"
#include "tests/unit/combo_rows.h"

using namespace qv;
using namespace combotest;

namespace {

// Wand ids run without a gap from 43 to 52, while Cleansing sits apart at 129, so a range check
// over the first ten would miss it. The same ids serve in the target column when one wand is used
// on another, as the Coloring table does.
constexpr int16_t kHealing = 43, kLevitating = 44, kDetecting = 45, kStasis = 46, kMotion = 47, kEmotion = 48,
                  kDispelling = 49, kColoring = 50, kPorting = 51, kDeath = 52, kCleansing = 129;
// Object ids and room numbers are separate series that overlap: 54 is the mirror in the target
// column but the raptor's room in the room column. In Loc, -1 means carried and 0 means out of
// play. Targets without a constant here are written as plain numbers in the rows.
constexpr int16_t kAmulet = 21, kOgre = 32, kBoat = 37, kMirror = 54, kShimmer = 55, kHorn = 65, kBagOfRings = 66,
                  kRing = 67, kWeights = 77, kPlovers = 83, kEgg = 84, kMold = 86, kSnake = 87, kFeather = 88,
                  kInsects = 89, kRaptor = 91, kLift = 94, kWoodenCage = 96, kGiants = 100, kDwarf = 112,
                  kShopKeeper = 17, kBirdCage = 148;

// The amulet carried and switched on.
const std::vector<Set> kShielded{Loc(kAmulet, -1), St(kAmulet, 1)};

// From Healing to Porting the unshielded message is the wand id plus 190, for example 43 gives 233
// and 51 gives 241. Death and Cleansing break the pattern with 243 and 242. The shield replaces
// the message with 245 and suppresses the effect, except for Porting and Cleansing, which ignore
// it. It needs both Loc(kAmulet, -1) and St(kAmulet, 1); two Death rows each break one half and
// must still kill. Emotion changes kShimmer only when it is carried: 0 and 1 swap, and 2 is left
// alone with the plain 238.
const Row kMirrorRows[] = {
    {"Healing", 12, kMirror, kHealing, {}, 233, {}},
    {"HealingShielded", 12, kMirror, kHealing, kShielded, 245, {}},
    {"Levitating", 12, kMirror, kLevitating, {}, 234, {}},
    {"LevitatingShielded", 12, kMirror, kLevitating, kShielded, 245, {}},
    {"Detecting", 12, kMirror, kDetecting, {}, 235, {}},
    {"DetectingShielded", 12, kMirror, kDetecting, kShielded, 245, {}},
    {"Stasis", 12, kMirror, kStasis, {}, 236, {}},
    {"StasisShielded", 12, kMirror, kStasis, kShielded, 245, {}},
    {"Motion", 12, kMirror, kMotion, {}, 237, {}},
    {"MotionShielded", 12, kMirror, kMotion, kShielded, 245, {}},
    {"EmotionWithoutTheObject", 12, kMirror, kEmotion, {}, 238, {}},
    {"EmotionObjectLyingHere", 12, kMirror, kEmotion, {Loc(kShimmer, 12)}, 238, {}},
    {"EmotionLovedTurnsLoathed", 12, kMirror, kEmotion, {Loc(kShimmer, -1)}, 547, {St(kShimmer, 1)}},
    {"EmotionLoathedTurnsLoved", 12, kMirror, kEmotion, {Loc(kShimmer, -1), St(kShimmer, 1)}, 548,
     {St(kShimmer, 0)}},
    {"EmotionOddState", 12, kMirror, kEmotion, {Loc(kShimmer, -1), St(kShimmer, 2)}, 238, {}},
    {"EmotionShielded", 12, kMirror, kEmotion, {Loc(kShimmer, -1), Loc(kAmulet, -1), St(kAmulet, 1)}, 245, {}},
    {"Dispelling", 12, kMirror, kDispelling, {}, 239, {}},
    {"DispellingShielded", 12, kMirror, kDispelling, kShielded, 245, {}},
    {"Coloring", 12, kMirror, kColoring, {}, 240, {}},
    {"ColoringShielded", 12, kMirror, kColoring, kShielded, 245, {}},
    {"PortingEvenShielded", 12, kMirror, kPorting, kShielded, 241, {}},
    {"Porting", 12, kMirror, kPorting, {}, 241, {}},
    {"CleansingEvenShielded", 12, kMirror, kCleansing, kShielded, 242, {}},
    {"Cleansing", 12, kMirror, kCleansing, {}, 242, {}},
    {"DeathKills", 12, kMirror, kDeath, {}, 243, {Dies()}},
    {"DeathAmuletSwitchedOff", 12, kMirror, kDeath, {Loc(kAmulet, -1), St(kAmulet, 0)}, 243, {Dies()}},
    {"DeathAmuletNotCarried", 12, kMirror, kDeath, {Loc(kAmulet, 12), St(kAmulet, 1)}, 243, {Dies()}},
    {"DeathShielded", 12, kMirror, kDeath, kShielded, 245, {}},
};

// Colors are signed numbers whose complement is the negated value: red 1 and green -1, yellow 2
// and purple -2, blue 3 and orange -3. The red wand therefore ends at -1 and the orange one,
// starting from -3, at 3. White, black, brown and colorless wands have no complement here, so they
// give 19 and no change. WeightsBack starts from -1 and expects 1, which proves that a second use
// undoes the first.
const Row kColoringRows[] = {
    {"RedWandTurnsGreen", 12, kHealing, kColoring, {}, 249, {Col(kHealing, -1)}},
    {"BlueWandTurnsOrange", 12, kLevitating, kColoring, {}, 249, {Col(kLevitating, -3)}},
    {"OrangeWandTurnsBlue", 12, kDetecting, kColoring, {}, 249, {Col(kDetecting, 3)}},
    {"GreenWandTurnsRed", 12, kStasis, kColoring, {}, 249, {Col(kStasis, 1)}},
    {"YellowWandTurnsPurple", 12, kPorting, kColoring, {}, 249, {Col(kPorting, -2)}},
    {"PurpleWandTurnsYellow", 12, kDeath, kColoring, {}, 249, {Col(kDeath, 2)}},
    {"WhiteWandStaysWhite", 12, kMotion, kColoring, {}, 19, {}},
    {"BlackWandStaysBlack", 12, kEmotion, kColoring, {}, 19, {}},
    {"BrownWandStaysBrown", 12, kDispelling, kColoring, {}, 19, {}},
    {"ColorlessWandStaysColorless", 12, kCleansing, kColoring, {}, 19, {}},
    {"RedMushrooms", 57, 71, kColoring, {}, 259, {Col(71, -1)}},
    {"GreenMushrooms", 47, 72, kColoring, {}, 259, {Col(72, 1)}},
    {"YellowMushrooms", 38, 73, kColoring, {}, 259, {Col(73, -2)}},
    {"PurpleMushrooms", 44, 74, kColoring, {}, 259, {Col(74, 2)}},
    {"BlueMushrooms", 46, 75, kColoring, {}, 259, {Col(75, -3)}},
    {"OrangeMushrooms", 55, 76, kColoring, {}, 259, {Col(76, 3)}},
    {"Weights", 60, kWeights, kColoring, {}, 250, {Col(kWeights, -1)}},
    {"WeightsBack", 60, kWeights, kColoring, {Col(kWeights, -1)}, 250, {Col(kWeights, 1)}},
};

// Most people refuse to be harmed, with 95 or 94 and no change. The ogre is removed from either
// room, but LS(30, ...) is rewritten only in room 30, where 5 becomes 0 and 6 becomes 1; in room
// 33 the value 2 must survive. Killing the insects or the giants also kills the player. The
// giants' message is 546 only when the ring has both Loc -1 and St 2; with either one missing it
// is 96.
const Row kDeathRows[] = {
    {"Guards", 12, 1, kDeath, {}, 95, {}},
    {"WizardMaster", 17, 11, kDeath, {}, 95, {}},
    {"WarMage", 14, 12, kDeath, {}, 95, {}},
    {"FirstResearchWizard", 16, 13, kDeath, {}, 95, {}},
    {"SecondResearchWizard", 16, 14, kDeath, {}, 95, {}},
    {"ThirdResearchWizard", 16, 15, kDeath, {}, 95, {}},
    {"TheKing", 13, 16, kDeath, {}, 95, {}},
    {"Hag", 40, 40, kDeath, {}, 95, {}},
    {"Seer", 39, 41, kDeath, {}, 95, {}},
    {"RoyalGuards", 13, 56, kDeath, {}, 95, {}},
    {"Elves", 52, 92, kDeath, {}, 94, {}},
    {"OldElf", 54, 147, kDeath, {}, 94, {}},
    {"OgreOnTheNearSide", 30, kOgre, kDeath, {LS(30, 5)}, 523, {Loc(kOgre, 0), LS(30, 0)}},
    {"OgreAfterTheNewBridge", 30, kOgre, kDeath, {LS(30, 6)}, 523, {Loc(kOgre, 0), LS(30, 1)}},
    {"OgreInHisDen", 33, kOgre, kDeath, {LS(30, 2)}, 523, {Loc(kOgre, 0)}},
    {"Plovers", 50, kPlovers, kDeath, {}, 97, {Loc(kPlovers, 0)}},
    {"Insects", 47, kInsects, kDeath, {}, 533, {Dies()}},
    {"GiantsUnseen", 57, kGiants, kDeath, {Loc(kRing, -1), St(kRing, 2)}, 546, {Dies()}},
    {"GiantsSeen", 57, kGiants, kDeath, {}, 96, {Dies()}},
    {"GiantsRingCarriedNotWorn", 57, kGiants, kDeath, {Loc(kRing, -1), St(kRing, 3)}, 96, {Dies()}},
    {"GiantsRingWornButNotCarried", 57, kGiants, kDeath, {Loc(kRing, 57), St(kRing, 2)}, 96, {Dies()}},
};

// Rows expecting message 0 and no changes pin down states that no branch handles, such as
// St(kDwarf, 2). Dispelling the egg depends on the snake being in the player's room: at 49 the
// answer is 266, at 48 or 50 it is 270, and in room 12 nothing happens, egg included. With the
// snake elsewhere or out of play it is 267. The last row shows the mine overriding normal results:
// Motion on the mold with LS value 1 works in room 45 but gives 374 and no change in room 66.
const Row kOtherRows[] = {
    {"HealingPinnedRaptor", 54, kRaptor, kHealing, {St(kRaptor, 1)}, 314, {}},
    {"HealingBleedingRaptor", 54, kRaptor, kHealing, {St(kRaptor, 2), Ctr(2, 3), LS(51, 2)}, 316,
     {St(kRaptor, 3), Ctr(2, 0), Loc(kRaptor, 0), Loc(kHorn, -1), LS(51, 0)}},
    {"HealingHealthyRaptor", 54, kRaptor, kHealing, {}, 19, {}},
    {"LevitatingLift", 53, kLift, kLevitating, {}, 324, {Loc(kLift, 0), MoveTo(54)}},
    {"DetectingBagOfRings", 58, kBagOfRings, kDetecting, {}, 419, {Loc(kBagOfRings, 0), Loc(kRing, -1)}},
    {"StasisWhileEggCarried", 50, kPlovers, kStasis, {St(kPlovers, 1), Loc(kEgg, -1)}, 446, {}},
    {"StasisWhileEggDropped", 50, kPlovers, kStasis, {St(kPlovers, 1), Loc(kEgg, 12)}, 446, {}},
    {"StasisWhileEggInCage", 50, kPlovers, kStasis, {St(kPlovers, 1), St(kBirdCage, 1)}, 446, {}},
    {"StasisPloversOutOfReach", 50, kPlovers, kStasis, {}, 306, {}},
    {"StasisMakesAnEgg", 50, kPlovers, kStasis, {St(kPlovers, 1), St(kBirdCage, 2)}, 309,
     {St(kPlovers, 0), Loc(kEgg, 50)}},
    {"StasisPloversState2", 50, kPlovers, kStasis, {St(kPlovers, 2)}, 0, {}},
    {"StasisMoldAtTheFeet", 44, kMold, kStasis, {LS(44, 3)}, 19, {}},
    {"StasisMoldAcrossTheRoom", 44, kMold, kStasis, {LS(44, 1)}, 261, {Loc(kMold, 0), LS(44, 0)}},
    {"StasisSnake", 49, kSnake, kStasis, {}, 279, {}},
    {"StasisRaptor", 54, kRaptor, kStasis, {}, 280, {}},
    {"MotionBoatAtTheLanding", 35, kBoat, kMotion, {}, 196, {}},
    {"MotionBoatDownstream", 36, kBoat, kMotion, {}, 197, {Loc(kBoat, 0), MoveTo(40)}},
    {"MotionMoldAcrossTheRoom", 45, kMold, kMotion, {LS(45, 1)}, 248, {LS(45, 3)}},
    {"MotionMoldNotThere", 45, kMold, kMotion, {LS(45, 0)}, 19, {}},
    {"EmotionHostileDwarf", 60, kDwarf, kEmotion, {}, 409, {St(kDwarf, 1)}},
    {"EmotionWillingDwarf", 60, kDwarf, kEmotion, {St(kDwarf, 1)}, 410, {St(kDwarf, 0)}},
    {"EmotionDwarfState2", 60, kDwarf, kEmotion, {St(kDwarf, 2)}, 0, {}},
    {"DispelEggAtTheHive", 47, kEgg, kDispelling, {}, 265,
     {Loc(kEgg, 0), St(kInsects, 1), Loc(kFeather, 47), LS(47, 1)}},
    {"DispelEggAtTheHiveInsectsGone", 47, kEgg, kDispelling, {St(kInsects, 1)}, 267, {Loc(kEgg, 0)}},
    {"DispelEggAwayFromTheSnake", 50, kEgg, kDispelling, {}, 267, {Loc(kEgg, 0)}},
    {"DispelEggSnakeOutOfPlay", 49, kEgg, kDispelling, {Loc(kSnake, 0)}, 267, {Loc(kEgg, 0)}},
    {"DispelEggInTheSnakesCave", 49, kEgg, kDispelling, {}, 266, {Loc(kEgg, 0)}},
    {"DispelEggSnakeAt48", 48, kEgg, kDispelling, {Loc(kSnake, 48)}, 270, {Loc(kEgg, 0)}},
    {"DispelEggSnakeAt50", 50, kEgg, kDispelling, {Loc(kSnake, 50)}, 270, {Loc(kEgg, 0)}},
    {"DispelEggSnakeElsewhereWithHim", 12, kEgg, kDispelling, {Loc(kSnake, 12)}, 0, {}},
    {"DispelWoodenCage", 54, kWoodenCage, kDispelling, {}, 333, {St(kWoodenCage, 1)}},
    {"DispelWoodenCageAgain", 54, kWoodenCage, kDispelling, {St(kWoodenCage, 1)}, 121, {}},
    {"DispelRedChest", 79, 118, kDispelling, {}, 333, {St(118, 1)}},
    {"DispelGreenChest", 78, 119, kDispelling, {}, 333, {St(119, 1)}},
    {"DispelBlueChestAtStart", 84, 120, kDispelling, {}, 489, {}},
    {"DispelBlueChestShielded", 84, 120, kDispelling, {St(120, 0)}, 333, {St(120, 1)}},
    {"DispelBlackChest", 88, 122, kDispelling, {}, 333, {St(122, 1)}},
    {"DispelBlackChestAgain", 88, 122, kDispelling, {St(122, 2)}, 489, {}},
    {"DispelChestOddState", 88, 122, kDispelling, {St(122, -1)}, 0, {}},
    {"DispelBirdCageWithEgg", 50, kBirdCage, kDispelling, {St(kBirdCage, 1)}, 532, {St(kBirdCage, 2)}},
    {"DispelEmptyBirdCage", 50, kBirdCage, kDispelling, {}, 19, {}},
    {"WandOnTheShopKeeper", 15, kShopKeeper, kDeath, {}, 74, {}},
    {"CleansingOnTheShopKeeper", 15, kShopKeeper, kCleansing, {}, 74, {}},
    {"WandWithoutATarget", 12, 1, kStasis, {}, 19, {}},
    {"PortingOnTheOgre", 33, kOgre, kPorting, {}, 19, {}},
    {"WandInTheMine", 66, kMold, kMotion, {LS(66, 1)}, 374, {}},
};

// GoogleTest takes the suite name from the fixture class, so this empty subclass keeps the wand
// rows apart from other tests built on ComboRowTest.
class WandTableTest : public ComboRowTest {};

// Any further TEST_P on this fixture would also run once for every row of all four tables.
TEST_P(WandTableTest, MessageAndExactlyTheseChanges) { RunRow(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Mirror, WandTableTest, ::testing::ValuesIn(kMirrorRows), RowName);
INSTANTIATE_TEST_SUITE_P(Coloring, WandTableTest, ::testing::ValuesIn(kColoringRows), RowName);
INSTANTIATE_TEST_SUITE_P(Death, WandTableTest, ::testing::ValuesIn(kDeathRows), RowName);
// A table is run only through a line like this one, so a new array needs its own instantiation
// with a prefix not yet used for this fixture.
INSTANTIATE_TEST_SUITE_P(Others, WandTableTest, ::testing::ValuesIn(kOtherRows), RowName);

}  // namespace
