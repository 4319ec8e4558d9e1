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

constexpr int32_t kLow = std::numeric_limits<int32_t>::min();
constexpr int32_t kHigh = std::numeric_limits<int32_t>::max();
constexpr int16_t kPouch = 5, kBag = 25;

struct Extreme {
  const char* name;
  int16_t at;
  int16_t command;
  int16_t action;
  int16_t object;  // placed on site
  int16_t item;    // carried
  std::vector<Set> given;
  int16_t message;  // shows that the rule ran
  std::vector<Set> want;
};

std::ostream& operator<<(std::ostream& os, const Extreme& e) { return os << e.name; }

const Extreme kExtremes[] = {
    {"PurpleMushroomsFadeFromTheBottom", 12, CMD_LOCATION, 0, 0, 0, {St(74, kLow)}, MSG_DESCRIBE, {St(74, 0)}},
    {"FullBagTakesTheArrow", 12, CMD_COMBO, 0, 93, kBag, {St(kBag, kHigh)}, 315, {St(kBag, kHigh), Loc(93, -2)}},
    {"FullBagTakesTheFairy", 55, CMD_COMBO, 0, 99, kBag, {St(99, 1), St(kBag, kHigh)}, 349, {St(kBag, kHigh)}},
    {"RatHoleGoldIntoAFullPouch", 20, CMD_COMBO, 0, 7, 10, {St(7, 0), Val(kPouch, 32767)}, 136, {Val(kPouch, 32767)}},
    {"GoodBoughtAtANegativePrice", 15, CMD_COMBO, 0, 43, kPouch, {Val(kPouch, 0), Val(43, -32768)}, 72,
     {Val(kPouch, 32767), Loc(43, -1)}},
    {"RewardIntoAFullPouch", 16, CMD_GIVE, 0, 13, 28, {Val(kPouch, 32767)}, 50, {Val(kPouch, 32767)}},
    {"GoodSoldIntoAFullPouch", 15, CMD_GIVE, 0, 17, 43, {Val(kPouch, 32767), Val(43, 32767)}, 75, {Val(kPouch, 32767)}},
    {"GoodSoldFromAnEmptiedPouch", 15, CMD_GIVE, 0, 17, 43, {Val(kPouch, -32768), Val(43, -32768)}, 75,
     {Val(kPouch, -32768)}},
    {"BlueChestGoldIntoAFullPouch", 84, CMD_USE_OBJECT, 0, 120, 0, {Val(kPouch, 32767)}, 465, {Val(kPouch, 32767)}},
    {"CoinGivenFromTheBottomReturnsToTheAltar", 60, CMD_GIVE, 0, 112, 108, {St(112, 1), St(108, kLow)}, 411,
     {St(108, 7)}},
    {"KeyFromTheWizardOntoAFullBunch", 16, CMD_USE_OBJECT, 0, 13, 0, {St(19, 1), St(4, kHigh)}, 44, {St(4, kHigh)}},
    {"GoblinKingEatsAtTheTop", 59, CMD_ACTIONS, 2, 0, 0, {St(110, kHigh)}, MSG_DESCRIBE, {St(110, kHigh)}},
    {"MoldTurnsFromTheBottom", 43, CMD_ACTIONS, 2, 0, 0, {LS(43, 0), St(86, kLow)}, MSG_DESCRIBE, {St(86, kHigh)}},
    {"LeverFlipsFromTheBottom", 62, CMD_USE_OBJECT, 0, 132, 0, {St(132, kLow)}, 432, {St(132, kHigh)}},
    {"WeightPlacedOnAFullScale", 6, CMD_ACTIONS, 1, 0, 0, {St(77, kHigh)}, MSG_DESCRIBE,
     {St(77, kHigh), MoveTo(LOC_SCALE_WEIGH)}},
    {"PlateBackToAPlaceBeyondTheLast", 8, CMD_ACTIONS, 8, 0, 0, {St(24, kHigh)}, MSG_DESCRIBE, {MoveTo(kMaxLoc)}},
    {"PlateBackToAPlaceBeforeTheFirst", 8, CMD_ACTIONS, 8, 0, 0, {St(24, kLow)}, MSG_DESCRIBE, {MoveTo(0)}},
    {"TunnelTurnedFromAStrangeFacing", 22, CMD_ACTIONS, 2, 0, 0, {LS(22, 6)}, 116, {LS(22, 0)}},
};

class ExtremeValueTest : public qvtest::RulesTest, public ::testing::WithParamInterface<Extreme> {};

TEST_P(ExtremeValueTest, TurnKeepsTheFieldInRange) {
  const Extreme& e = GetParam();
  CurLoc = e.at;
  if (e.object != 0) Objects[e.object].Location = e.at;
  if (e.item != 0) Objects[e.item].Location = LOCATION_CARRIED;
  Snapshot given = Snapshot::Take();
  for (const Set& s : e.given) given.Apply(s);
  Objects = given.objects;
  LocState = given.locState;
  CurLoc = given.curLoc;
  // The reader takes every one of these values.
  const std::filesystem::path file = base_ / "crafted.sav";
  ASSERT_TRUE(WriteGameFile(file)) << LastFileError();
  ASSERT_TRUE(ReadGameFile(file)) << LastFileError();

  CommandCode = e.command;
  SelectedAction = e.action;
  SelectedObject = e.object;
  SelectedItem = e.item;
  MainTurnActions();

  EXPECT_EQ(MessageNum, e.message);
  const Snapshot got = Snapshot::Take();
  Snapshot want = got;
  for (const Set& s : e.want) want.Apply(s);
  EXPECT_EQ(want.Differences(got), "");
}

std::string ExtremeName(const ::testing::TestParamInfo<Extreme>& row) { return row.param.name; }

INSTANTIATE_TEST_SUITE_P(CraftedSave, ExtremeValueTest, ::testing::ValuesIn(kExtremes), ExtremeName);

}  // namespace
