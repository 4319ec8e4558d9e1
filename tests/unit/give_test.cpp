#include <cctype>
#include <functional>
#include <initializer_list>
#include <string>

#include "rules/handlers.h"
#include "tests/unit/rules_fixture.h"
#include "world/numbers.h"

using namespace qv;

namespace {

using GiveTest = qvtest::RulesTest;

int16_t& Gold() { return Objects[5].Value; }

void Carry(int16_t n, int32_t state = 0) {
  Objects[n].Location = LOCATION_CARRIED;
  Objects[n].State = state;
}

void Give(int16_t item, int16_t receiver) {
  MessageNum = 0;
  CustomMessage.clear();
  SelectedItem = item;
  SelectedObject = receiver;
  GiveItem();
}

// ---- the frame ----

TEST_F(GiveTest, NothingHappensWithoutBothReceiverAndGift) {
  CurLoc = LOC_MAGIC_SHOP;
  Carry(21, 1);
  for (auto [item, receiver] : {std::pair<int16_t, int16_t>{21, 0}, {0, 17}, {0, 0}}) {
    Give(item, receiver);
    EXPECT_EQ(MessageNum, 0) << item << " to " << receiver;
  }
  EXPECT_EQ(Objects[21].Location, LOCATION_CARRIED);
  EXPECT_EQ(Gold(), 5);
}

// Pairs without a rule, among them neighbours of the shop's key ranges and
// pairs whose item has a rule with another receiver.
TEST_F(GiveTest, UnknownGiftsAreRefusedTheShopKeeperInHisOwnWords) {
  struct Case {
    int16_t item, receiver, message;
  };
  const Case cases[] = {
      {67, 17, 111},  {18, 17, 111},  {24, 17, 111},  {42, 17, 111}, {53, 17, 111}, {122, 17, 111},
      {126, 17, 111}, {128, 17, 111}, {130, 17, 111}, {10, 17, 111}, {67, 16, 12},  {5, 16, 12},
      {21, 16, 12},   {28, 14, 12},   {27, 13, 12},   {10, 7, 12},   {70, 109, 12}, {77, 109, 12},
      {148, 92, 12},  {108, 92, 12},  {5, 100, 12},   {67, 100, 12}, {10, 147, 12},
  };
  for (Case c : cases) {
    Carry(c.item, 1);
    Give(c.item, c.receiver);
    EXPECT_EQ(MessageNum, c.message) << c.item << " to " << c.receiver;
    EXPECT_EQ(Objects[c.item].Location, LOCATION_CARRIED) << c.item;
    EXPECT_EQ(CustomMessage, "");
  }
  EXPECT_EQ(Gold(), 5);
}

// ---- the shop ----

constexpr int16_t kGoods[] = {19, 20, 21, 22, 23, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 123, 124, 125, 129};

TEST_F(GiveTest, EveryGoodSellsForItsFullPrice) {
  CurLoc = LOC_MAGIC_SHOP;
  Gold() = 7;
  int expected = 7;
  for (int16_t good : kGoods) {
    SCOPED_TRACE(good);
    ObjectRec& o = Objects[good];
    o.Portability = 1;
    o.Color = static_cast<int16_t>(good % 7 - 3);
    const int16_t color = o.Color;
    Carry(good, 1);  // switched on or worn
    expected += o.Value;
    Give(good, 17);
    EXPECT_EQ(MessageNum, 75);
    EXPECT_EQ(Gold(), expected);
    EXPECT_EQ(o.Location, LOC_MAGIC_SHOP);
    EXPECT_EQ(o.Portability, 0);
    EXPECT_EQ(o.State, 0);
    EXPECT_EQ(o.Color, color);
  }
  EXPECT_EQ(expected, 7 + 4 * 15 + 4 * 25 + 11 * 100);  // the prices of the start table
}

TEST_F(GiveTest, TheLastWandCanBeSoldAndSoldEvenOutsideTheShop) {
  CurLoc = 38;
  // every other wand lies in the shop, as at the start
  Objects[52].Location = LOCATION_CARRIED;  // the Wand of Death, never in the shop before
  Give(52, 17);
  EXPECT_EQ(MessageNum, 75);
  EXPECT_EQ(Objects[52].Location, LOC_MAGIC_SHOP);
  EXPECT_EQ(Gold(), 105);
  EXPECT_EQ(CurLoc, 38);
}

TEST_F(GiveTest, ThePouchIsNoGiftForTheShopKeeper) {
  Give(5, 17);
  EXPECT_EQ(MessageNum, 71);
  EXPECT_EQ(Objects[5].Location, LOCATION_CARRIED);
  EXPECT_EQ(Gold(), 5);
}

// ---- rules with cases ----

struct GiveCase {
  const char* name;
  std::function<void()> setUp;
  int16_t item, receiver;
  int16_t message;
  int16_t endsAt;  // CurLoc afterwards
  std::function<void()> check;
};

void PrintTo(const GiveCase& c, std::ostream* os) { *os << c.name; }

class GiveRuleTest : public GiveTest, public testing::WithParamInterface<GiveCase> {};

constexpr int16_t kHere = 40;  // where the tests stand unless the rule moves them

TEST_P(GiveRuleTest, CasesInOrder) {
  const GiveCase& c = GetParam();
  CurLoc = kHere;
  c.setUp();
  Give(c.item, c.receiver);
  EXPECT_EQ(MessageNum, c.message);
  EXPECT_EQ(CurLoc, c.endsAt);
  EXPECT_EQ(CustomMessage, "");
  c.check();
}

void GoldIs(int gold) { EXPECT_EQ(Gold(), gold); }
void Unchanged() { GoldIs(5); }

const GiveCase kGiveCases[] = {
    // The castle.
    {"pouch to the guards", [] {}, 5, 1, 14, kHere, Unchanged},
    {"pouch to the royal guards", [] {}, 5, 56, 14, kHere, Unchanged},
    {"moss to the first wizard", [] { Carry(28); }, 28, 13, 50, kHere,
     [] {
       GoldIs(15);
       EXPECT_EQ(Objects[28].Location, 0);
       EXPECT_EQ(Objects[13].State, 2);
     }},
    {"hand to the second wizard", [] { Carry(27, 2); }, 27, 14, 51, kHere,
     [] {
       GoldIs(30);
       EXPECT_EQ(Objects[27].Location, 0);
       EXPECT_EQ(Objects[14].State, 2);
     }},
    {"charged prism to the third wizard", [] { Carry(18, 1); }, 18, 15, 52, kHere,
     [] {
       GoldIs(30);
       EXPECT_EQ(Objects[18].Location, 0);
       EXPECT_EQ(Objects[15].State, 2);
     }},
    {"empty prism to the third wizard", [] { Carry(18, 0); }, 18, 15, 12, kHere,
     [] {
       Unchanged();
       EXPECT_EQ(Objects[18].Location, LOCATION_CARRIED);
       EXPECT_EQ(Objects[15].State, 0);
     }},
    {"coated ring to the first wizard", [] { Carry(67, 0); }, 67, 13, 417, kHere,
     [] { EXPECT_EQ(Objects[67].State, 0); }},
    {"coated ring to the second wizard", [] { Carry(67, 0); }, 67, 14, 417, kHere, [] {}},
    {"coated ring to the third wizard", [] { Carry(67, 0); }, 67, 15, 417, kHere, [] {}},
    {"clean ring to the first wizard", [] { Carry(67, 3); }, 67, 13, 416, kHere,
     [] { EXPECT_EQ(Objects[67].State, 3); }},
    {"worn ring to the second wizard", [] { Carry(67, 2); }, 67, 14, 416, kHere,
     [] { EXPECT_EQ(Objects[67].State, 2); }},
    {"known ring to the third wizard", [] { Carry(67, 1); }, 67, 15, 416, kHere, [] {}},
    {"loathed object to the king", [] { Carry(55, 1); }, 55, 16, 69, LOC_END_OF_GAME,
     [] { EXPECT_EQ(Objects[55].Location, 0); }},
    {"loved object to the king", [] { Carry(55, 0); }, 55, 16, 68, LOC_DEATH,
     [] { EXPECT_EQ(Objects[55].Location, LOCATION_CARRIED); }},
    {"object in neither mood to the king", [] { Carry(55, 2); }, 55, 16, 0, kHere,
     [] { EXPECT_EQ(Objects[55].Location, LOCATION_CARRIED); }},

    // The Plovers, the Elves and the Giants.
    {"cheese to the plovers", [] { Carry(10); }, 10, 83, 307, kHere,
     [] {
       EXPECT_EQ(Objects[83].State, 1);
       EXPECT_EQ(Objects[10].Location, 0);
     }},
    {"worn ring to the elves", [] { Carry(67, 2); }, 67, 92, 321, kHere, [] { EXPECT_EQ(Objects[67].State, 1); }},
    {"clean ring to the elves", [] { Carry(67, 3); }, 67, 92, 321, kHere, [] { EXPECT_EQ(Objects[67].State, 1); }},
    {"coated ring to the elves", [] { Carry(67, 0); }, 67, 92, 12, kHere, [] { EXPECT_EQ(Objects[67].State, 0); }},
    {"clean ring to the old elf", [] { Carry(67, 3); }, 67, 147, 540, kHere,
     [] { EXPECT_EQ(Objects[67].State, 3); }},
    {"coated ring to the old elf", [] { Carry(67, 0); }, 67, 147, 12, kHere, [] {}},
    {"caged plover to the old elf", [] { Carry(148, 2); }, 148, 147, 536, kHere,
     [] {
       EXPECT_EQ(Objects[147].State, 1);
       EXPECT_EQ(Objects[148].Location, 0);
       EXPECT_EQ(Objects[82].Location, LOCATION_CARRIED);
     }},
    {"caged egg to the old elf", [] { Carry(148, 1); }, 148, 147, 12, kHere,
     [] {
       EXPECT_EQ(Objects[147].State, 0);
       EXPECT_EQ(Objects[148].Location, LOCATION_CARRIED);
       EXPECT_EQ(Objects[82].Location, 0);
     }},
    {"whole bone to the giants", [] { Carry(142, 0); }, 142, 100, 389, kHere,
     [] {
       EXPECT_EQ(Objects[142].Location, 56);
       EXPECT_EQ(Objects[142].State, 1);
     }},
    {"broken bone to the giants", [] { Carry(142, 1); }, 142, 100, 12, kHere,
     [] { EXPECT_EQ(Objects[142].Location, LOCATION_CARRIED); }},
    {"whole bone to the giants unseen", [] { Carry(142, 0); Objects[67].State = 2; }, 142, 100, 450, kHere,
     [] {
       EXPECT_EQ(Objects[142].Location, LOCATION_CARRIED);
       EXPECT_EQ(Objects[142].State, 0);
     }},
    {"broken bone to the giants unseen", [] { Carry(142, 1); Objects[67].State = 2; }, 142, 100, 450, kHere, [] {}},
    {"bone to the giants with the ring not worn", [] { Carry(142, 0); Objects[67].State = 1; }, 142, 100, 389,
     kHere, [] {}},

    // The Goblin Cave.
    {"cure to the guards of the poisoned king", [] { Carry(72); Objects[110].State = 4; }, 72, 109, 368, kHere,
     [] { EXPECT_EQ(Objects[109].State, 1); }},
    {"other mushrooms for the poisoned king", [] { Carry(73); Objects[110].State = 4; }, 73, 109, 368, kHere,
     [] { EXPECT_EQ(Objects[109].State, 0); }},
    {"red mushrooms for the empty bowl", [] { Carry(71); Objects[110].State = 6; }, 71, 109, 12, kHere,
     [] { EXPECT_EQ(Objects[110].State, 6); }},
    {"cure for the empty bowl", [] { Carry(72); Objects[110].State = 6; }, 72, 109, 12, kHere,
     [] { EXPECT_EQ(Objects[109].State, 0); }},
    {"orange mushrooms for the empty bowl",
     [] { Carry(76); Objects[110].State = 6; Objects[111].State = 2; }, 76, 109, 514, 56,
     [] {
       EXPECT_EQ(Objects[110].State, 0);
       EXPECT_EQ(Objects[111].State, 0);
       EXPECT_EQ(Objects[76].Location, 55);
     }},
    {"orange mushrooms recoloured for the empty bowl",
     [] { Carry(76); Objects[76].Color = 2; Objects[110].State = 6; }, 76, 109, 12, kHere,
     [] { EXPECT_EQ(Objects[76].Location, LOCATION_CARRIED); }},
    {"blue mushrooms made orange for the empty bowl",
     [] { Carry(75); Objects[75].Color = -3; Objects[110].State = 6; }, 75, 109, 515, LOC_DEATH,
     [] {
       EXPECT_EQ(Objects[110].State, 6);
       EXPECT_EQ(Objects[75].Location, LOCATION_CARRIED);
     }},
    {"blue mushrooms for the empty bowl", [] { Carry(75); Objects[110].State = 6; }, 75, 109, 12, kHere, [] {}},
    {"orange mushrooms for the poisoned king", [] { Carry(76); Objects[110].State = 4; }, 76, 109, 368, kHere,
     [] { EXPECT_EQ(Objects[76].Location, LOCATION_CARRIED); }},
    {"cure at another stage", [] { Carry(72); Objects[110].State = 5; }, 72, 109, 12, kHere,
     [] { EXPECT_EQ(Objects[109].State, 0); }},
    {"orange mushrooms at another stage", [] { Carry(76); Objects[110].State = 3; }, 76, 109, 12, kHere,
     [] { EXPECT_EQ(Objects[76].Location, LOCATION_CARRIED); }},

    // The Mad Dwarf's refusals.
    {"pouch to the hostile dwarf", [] {}, 5, 112, 408, kHere, Unchanged},
    {"pouch to the willing dwarf", [] { Objects[112].State = 1; }, 5, 112, 415, kHere, Unchanged},
    {"pouch to the dwarf in another mood", [] { Objects[112].State = 2; }, 5, 112, 0, kHere, Unchanged},
    {"coins to the hostile dwarf", [] { Carry(108, 3); }, 108, 112, 408, kHere,
     [] {
       EXPECT_EQ(Objects[108].State, 3);
       EXPECT_EQ(Objects[77].Location, 0);
     }},
    {"coins to the dwarf in another mood", [] { Carry(108, 3); Objects[112].State = 2; }, 108, 112, 0, kHere,
     [] { EXPECT_EQ(Objects[108].State, 3); }},
};

std::string CaseName(const testing::TestParamInfo<GiveCase>& param) {
  std::string name;
  for (const char* c = param.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Give, GiveRuleTest, testing::ValuesIn(kGiveCases), CaseName);

// ---- a game on the balance scale ----

// Wherever the weights are, the willing Dwarf takes a coin and the game
// begins; he hands over a fresh set only when they are not at his camp or
// in the player's hands. The scale's own state is never touched.
TEST_F(GiveTest, ACoinStartsAGameWithTheWeightsWhereverTheyAre) {
  struct Case {
    int16_t weightsAt, color;
    int16_t message, colorAfter;
  };
  const Case cases[] = {
      {LOC_CAMPSITE, -1, 412, -1}, {LOC_CAMPSITE, 1, 412, 1}, {LOCATION_CARRIED, -1, 412, -1},
      {0, -1, 411, 1},             {59, -1, 411, 1},          {LOCATION_IN_BAG, 1, 411, 1},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.weightsAt);
    CurLoc = LOC_CAMPSITE;
    Objects[112].State = 1;
    Carry(108, 4);
    ObjectRec& weights = Objects[OBJ_SET_OF_WEIGHTS];
    weights.Location = c.weightsAt;
    weights.Color = c.color;
    weights.State = 146150;
    Give(108, 112);
    EXPECT_EQ(MessageNum, c.message);
    EXPECT_EQ(CurLoc, 7);
    EXPECT_EQ(Objects[108].State, 3);
    EXPECT_EQ(Objects[108].Location, LOCATION_CARRIED);
    EXPECT_EQ(weights.Location, LOCATION_CARRIED);
    EXPECT_EQ(weights.Color, c.colorAfter);
    EXPECT_EQ(weights.State, 146150);
    EXPECT_EQ(Objects[112].State, 1);
  }
}

TEST_F(GiveTest, TheLastCoinIsSpentLikeAnyOther) {
  CurLoc = LOC_CAMPSITE;
  Objects[112].State = 1;
  Carry(108, 1);
  Objects[OBJ_SET_OF_WEIGHTS].Location = LOC_CAMPSITE;
  Give(108, 112);
  EXPECT_EQ(MessageNum, 412);
  EXPECT_EQ(Objects[108].State, 0);
  EXPECT_EQ(Objects[108].Location, LOCATION_CARRIED);  // the end-of-turn update removes it
}

}  // namespace
