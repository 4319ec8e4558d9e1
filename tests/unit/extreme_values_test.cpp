// A saved game may hold any value its fields can take. Every step the rules
// take on such a value must stay defined (the sanitizer build aborts on an
// overflow) and keep the field within its range instead of wrapping round.
#include <cstdint>
#include <limits>
#include <vector>

#include "rules/turn.h"
#include "tests/unit/combo_rows.h"
#include "world/gamefile.h"
#include "world/numbers.h"

using namespace qv;
using namespace combotest;

namespace {

// These two serve the State field, which Snapshot::Apply stores at full 32-bit width. The 16-bit
// fields need 32767 and -32768 written out: Apply casts their values to int16_t, which would turn
// kHigh into -1 and kLow into 0.
constexpr int32_t kLow = std::numeric_limits<int32_t>::min();
constexpr int32_t kHigh = std::numeric_limits<int32_t>::max();

// One turn to play: the inputs the player's choice would set, the state before it, and what must
// hold after it. A zero object or item means none, and no record is moved for it.
struct Extreme {
  const char* name;
  int16_t at;
  int16_t command;
  int16_t action;
  int16_t object;  // placed on site
  int16_t item;    // carried
  // Applied after the object and item are placed, so an entry here can override that placement.
  std::vector<Set> given;
  int16_t message;  // shows that the rule ran
  // Only the fields listed here are checked. Unlike Row::changes, a field left out may change
  // without failing the row.
  std::vector<Set> want;
};

// GoogleTest prints a failing parameter through this, so the row shows by name instead of as raw
// bytes.
std::ostream& operator<<(std::ostream& os, const Extreme& e) { return os << e.name; }

// The expected values are the nearest end of the range. A price of -32768 taken from a pouch of 0
// gives 32768, one past the 16-bit maximum, so the pouch must hold 32767. The opposite of kLow is
// likewise one more than kHigh, so the lever and the mold must end at kHigh.
const Extreme kExtremes[] = {
    {"PurpleMushroomsFadeFromTheBottom", LOC_START, CMD_LOCATION, 0, 0, 0, {St(OBJ_PURPLE_MUSHROOMS, kLow)},
     MSG_DESCRIBE, {St(OBJ_PURPLE_MUSHROOMS, 0)}},
    {"FullBagTakesTheArrow", LOC_START, CMD_COMBO, 0, OBJ_ARROW, OBJ_BAG_OF_HOLDING, {St(OBJ_BAG_OF_HOLDING, kHigh)},
     315, {St(OBJ_BAG_OF_HOLDING, kHigh), Loc(OBJ_ARROW, LOCATION_IN_BAG)}},
    {"FullBagTakesTheFairy", LOC_DARK_GROVE, CMD_COMBO, 0, OBJ_BOLD_FAIRY, OBJ_BAG_OF_HOLDING,
     {St(OBJ_BOLD_FAIRY, 1), St(OBJ_BAG_OF_HOLDING, kHigh)}, 349, {St(OBJ_BAG_OF_HOLDING, kHigh)}},
    {"RatHoleGoldIntoAFullPouch", LOC_SMALL_CORRIDOR, CMD_COMBO, 0, OBJ_RAT_HOLE, OBJ_CHEESE_AND_CRACKERS,
     {St(OBJ_RAT_HOLE, 0), Val(OBJ_POUCH_OF_GOLD, 32767)}, 136, {Val(OBJ_POUCH_OF_GOLD, 32767)}},
    {"GoodBoughtAtANegativePrice", LOC_MAGIC_SHOP, CMD_COMBO, 0, OBJ_WAND_OF_HEALING, OBJ_POUCH_OF_GOLD,
     {Val(OBJ_POUCH_OF_GOLD, 0), Val(OBJ_WAND_OF_HEALING, -32768)}, 72,
     {Val(OBJ_POUCH_OF_GOLD, 32767), Loc(OBJ_WAND_OF_HEALING, LOCATION_CARRIED)}},
    {"RewardIntoAFullPouch", LOC_LABORATORY, CMD_GIVE, 0, OBJ_FIRST_RESEARCH_WIZARD, OBJ_GLOWING_MOSS,
     {Val(OBJ_POUCH_OF_GOLD, 32767)}, 50, {Val(OBJ_POUCH_OF_GOLD, 32767)}},
    {"GoodSoldIntoAFullPouch", LOC_MAGIC_SHOP, CMD_GIVE, 0, OBJ_SHOP_KEEPER, OBJ_WAND_OF_HEALING,
     {Val(OBJ_POUCH_OF_GOLD, 32767), Val(OBJ_WAND_OF_HEALING, 32767)}, 75, {Val(OBJ_POUCH_OF_GOLD, 32767)}},
    {"GoodSoldFromAnEmptiedPouch", LOC_MAGIC_SHOP, CMD_GIVE, 0, OBJ_SHOP_KEEPER, OBJ_WAND_OF_HEALING,
     {Val(OBJ_POUCH_OF_GOLD, -32768), Val(OBJ_WAND_OF_HEALING, -32768)}, 75, {Val(OBJ_POUCH_OF_GOLD, -32768)}},
    {"BlueChestGoldIntoAFullPouch", LOC_BLUE_ROOM, CMD_USE_OBJECT, 0, OBJ_BLUE_CHEST, 0,
     {Val(OBJ_POUCH_OF_GOLD, 32767)}, 465, {Val(OBJ_POUCH_OF_GOLD, 32767)}},
    {"CoinGivenFromTheBottomReturnsToTheAltar", LOC_CAMPSITE, CMD_GIVE, 0, OBJ_MAD_DWARF, OBJ_COPPER_COINS,
     {St(OBJ_MAD_DWARF, 1), St(OBJ_COPPER_COINS, kLow)}, 411, {St(OBJ_COPPER_COINS, COINS_ON_ALTAR)}},
    {"KeyFromTheWizardOntoAFullBunch", LOC_LABORATORY, CMD_USE_OBJECT, 0, OBJ_FIRST_RESEARCH_WIZARD, 0,
     {St(OBJ_AMULET_OF_CHARM, SWITCHED_ON), St(OBJ_DUNGEON_KEYS, kHigh)}, 44, {St(OBJ_DUNGEON_KEYS, kHigh)}},
    {"GoblinKingEatsAtTheTop", LOC_GOBLIN_CAVE, CMD_ACTIONS, 2, 0, 0, {St(OBJ_GOBLIN_KING, kHigh)}, MSG_DESCRIBE,
     {St(OBJ_GOBLIN_KING, kHigh)}},
    {"MoldTurnsFromTheBottom", LOC_DIRTY_ROOM, CMD_ACTIONS, 2, 0, 0, {LS(LOC_DIRTY_ROOM, 0), St(OBJ_SLIMY_MOLD, kLow)},
     MSG_DESCRIBE, {St(OBJ_SLIMY_MOLD, kHigh)}},
    {"LeverFlipsFromTheBottom", LOC_MINE_AREA_33, CMD_USE_OBJECT, 0, OBJ_RED_LEVER, 0, {St(OBJ_RED_LEVER, kLow)}, 432,
     {St(OBJ_RED_LEVER, kHigh)}},
    {"WeightPlacedOnAFullScale", LOC_SCALE_PLACE, CMD_ACTIONS, 1, 0, 0, {St(OBJ_SET_OF_WEIGHTS, kHigh)}, MSG_DESCRIBE,
     {St(OBJ_SET_OF_WEIGHTS, kHigh), MoveTo(LOC_SCALE_WEIGH)}},
    {"PlateBackToAPlaceBeyondTheLast", LOC_ON_PLATE, CMD_ACTIONS, 8, 0, 0, {St(OBJ_MAGIC_MAP, kHigh)}, MSG_DESCRIBE,
     {MoveTo(kMaxLoc)}},
    {"PlateBackToAPlaceBeforeTheFirst", LOC_ON_PLATE, CMD_ACTIONS, 8, 0, 0, {St(OBJ_MAGIC_MAP, kLow)}, MSG_DESCRIBE,
     {MoveTo(0)}},
    {"TunnelTurnedFromAStrangeFacing", LOC_TUNNEL_1, CMD_ACTIONS, 2, 0, 0, {LS(LOC_TUNNEL_1, 6)}, 116,
     {LS(LOC_TUNNEL_1, 0)}},
};

class ExtremeValueTest : public qvtest::RulesTest, public ::testing::WithParamInterface<Extreme> {};

TEST_P(ExtremeValueTest, TurnKeepsTheFieldInRange) {
  const Extreme& e = GetParam();
  CurLoc = e.at;
  if (e.object != 0) Objects[e.object].Location = e.at;
  if (e.item != 0) Objects[e.item].Location = LOCATION_CARRIED;
  Snapshot given = Snapshot::Take();
  for (const Set& s : e.given) given.Apply(s);
  // Counters are not copied back, so a Ctr entry in given would have no effect on the turn; no row
  // has one.
  Objects = given.objects;
  LocState = given.locState;
  CurLoc = given.curLoc;
  // The reader takes every one of these values.
  const std::filesystem::path file = base_ / "crafted.sav";
  // Both steps are asserted, so a value that cannot be written or read back ends the row before
  // the turn is played.
  ASSERT_TRUE(qvtest::Done(WriteGameFile(file)));
  ASSERT_TRUE(qvtest::Done(ReadGameFile(file)));

  // Set after the file is read, so nothing the load does can disturb the turn's inputs.
  CommandCode = e.command;
  SelectedAction = e.action;
  SelectedObject = e.object;
  SelectedItem = e.item;
  MainTurnActions();

  EXPECT_EQ(MessageNum, e.message);
  const Snapshot got = Snapshot::Take();
  // Starting from the result rather than from given leaves differences only in the fields the row
  // lists, since a whole turn may change others too. If a State expected at kHigh wrapped to kLow,
  // the text would read "want 2147483647, got -2147483648".
  Snapshot want = got;
  for (const Set& s : e.want) want.Apply(s);
  EXPECT_EQ(want.Differences(got), "");
}

// The row's name becomes the last part of the test's name, so it must be unique in the table and
// hold only letters, digits and underscores.
std::string ExtremeName(const ::testing::TestParamInfo<Extreme>& row) { return row.param.name; }

INSTANTIATE_TEST_SUITE_P(CraftedSave, ExtremeValueTest, ::testing::ValuesIn(kExtremes), ExtremeName);

}  // namespace
