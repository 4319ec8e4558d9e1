/*
 * Checks the objects' starting values and the predicates that sort them into kinds. The GameTest
 * cases read Objects as a new game leaves it: first the table as a whole (display order, spare
 * slots, restoring after changes), then chosen groups and single rows. The predicate test at the
 * end needs no game; it compares each predicate with a list written out by hand over the whole
 * range of object numbers.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "tests/unit/fixture.h"

using namespace qv;
using qvtest::GameTest;

namespace {

// Covers Order as well, so a spare slot must not take a place in the display order.
void ExpectBlank(int n) {
  SCOPED_TRACE(n);
  const ObjectRec& o = Objects[n];
  EXPECT_TRUE(o.Name.empty());
  EXPECT_EQ(o.Portability, 0);
  EXPECT_EQ(o.State, 0);
  EXPECT_EQ(o.Location, 0);
  EXPECT_EQ(o.Index, 0);
  EXPECT_EQ(o.Value, 0);
  EXPECT_EQ(o.Color, 0);
  EXPECT_EQ(o.Order, 0);
}

// Index is left out; the caller checks it against 0 on its own.
bool SameStart(const ObjectRec& a, const ObjectRec& b) {
  return a.Name == b.Name && a.Portability == b.Portability && a.State == b.State &&
         a.Location == b.Location && a.Value == b.Value && a.Color == b.Color && a.Order == b.Order;
}

}  // namespace

TEST_F(GameTest, DisplayOrderIsAPermutationAndSpareSlotsAreBlank) {
  // Indexed by Order itself, so it needs 149 entries, with entry 0 unused. A value of 0 means the
  // place is still free.
  std::array<int, 149> owner{};
  for (int n = 1; n <= 148; ++n) {
    const int order = Objects[n].Order;
    // These two have to stop the test, because the order is used as an index into owner right
    // after.
    ASSERT_GE(order, 1) << "object " << n;
    ASSERT_LE(order, 148) << "object " << n;
    // 148 objects with orders from 1 to 148 and no repeats leave no gaps, so this check is enough
    // for a permutation.
    EXPECT_EQ(owner[order], 0) << "order " << order << " used by " << owner[order] << " and " << n;
    owner[order] = n;
  }
  for (int n : {0, 149, 150}) ExpectBlank(n);
  // The nameless object is out of play yet holds the last place.
  EXPECT_TRUE(Objects[53].Name.empty());
  EXPECT_EQ(Objects[53].Location, 0);
  EXPECT_EQ(Objects[53].Order, 148);
}

TEST_F(GameTest, NewGameRestoresEveryObject) {
  // A copy, taken before the table is overwritten below.
  const ObjectTable start = Objects;
  // Makes sure the table is filled; comparing one blank table with another would prove little.
  ASSERT_EQ(start[1].Name, "Guards");
  // Overwrites the spare slots too. Name and Order stay as they are, so what is tested is the
  // restoring of the other fields.
  for (int n = 0; n <= MaxObj; ++n) {
    ObjectRec& o = Objects[n];
    o.Portability = 1;
    o.State = 99999;
    o.Location = LOCATION_IN_BAG;
    o.Index = static_cast<int16_t>(n + 1);
    o.Value = 7;
    o.Color = -6;
  }
  Main();
  for (int n = 0; n <= MaxObj; ++n) {
    EXPECT_TRUE(SameStart(Objects[n], start[n])) << "object " << n;
    EXPECT_EQ(Objects[n].Index, 0) << "object " << n;
  }
}

TEST_F(GameTest, GreatHallListsByRisingOrder) {
  std::vector<int> here;
  for (int n = 0; n <= MaxObj; ++n)
    if (Objects[n].Location == LOC_START) here.push_back(n);
  // By object number the list would read 1, 2, 54; sorting by Order turns that round, with the
  // plate at place 3.
  std::sort(here.begin(), here.end(), [](int a, int b) { return Objects[a].Order < Objects[b].Order; });
  EXPECT_EQ(here, (std::vector<int>{54, 2, 1}));  // Magic Mirror, Metal Plate, Guards
}

TEST_F(GameTest, WandsStartInTheShopExceptTheWizardsOwn) {
  for (int n : {43, 44, 45, 46, 47, 48, 49, 50, 51, 129}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Objects[n].Name, "Wand");
    EXPECT_EQ(Objects[n].Location, LOC_MAGIC_SHOP);
    EXPECT_EQ(Objects[n].Portability, 0);
    EXPECT_EQ(Objects[n].Value, 100);
    EXPECT_NE(Objects[n].Color, 0);
  }
  // Out of play until found, but already priced and coloured.
  EXPECT_EQ(Objects[OBJ_WAND_OF_DEATH].Name, "Wand");
  EXPECT_EQ(Objects[OBJ_WAND_OF_DEATH].Location, 0);
  EXPECT_EQ(Objects[OBJ_WAND_OF_DEATH].Portability, 1);
  EXPECT_EQ(Objects[OBJ_WAND_OF_DEATH].Value, 100);
  EXPECT_EQ(Objects[OBJ_WAND_OF_DEATH].Color, -2);
}

TEST_F(GameTest, SpotRowsHoldTheirStartValues) {
  struct Row {
    int n;
    const char* name;
    int16_t portability;
    int32_t state;
    int16_t location;
    int16_t value;
    int16_t color;
    int16_t order;
  };
  const Row rows[] = {
      {5, "Pouch of Gold", 2, 0, LOCATION_CARRIED, 5, 0, 90},
      {2, "Metal Plate", 0, 1, 12, 0, 0, 3},
      {45, "Wand", 0, 0, 15, 100, -3, 106},
      {74, "Mushrooms", 1, 0, 44, 0, -2, 137},
      {86, "Slimy Mold", 0, 1, 0, 0, 0, 77},
      {108, "Copper Coins", 1, 12, 0, 0, 0, 117},
      {126, "Fire Lizard", 0, 0, 83, 84, 0, 85},
      {139, "Purple Lever", 0, 1, 70, 0, 0, 76},
      {148, "Bird Cage", 1, 0, 0, 0, 0, 119},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.n);
    const ObjectRec& o = Objects[r.n];
    EXPECT_EQ(o.Name, r.name);
    EXPECT_EQ(o.Portability, r.portability);
    EXPECT_EQ(o.State, r.state);
    EXPECT_EQ(o.Location, r.location);
    EXPECT_EQ(o.Value, r.value);
    EXPECT_EQ(o.Color, r.color);
    EXPECT_EQ(o.Order, r.order);
  }
  // Only the pouch is carried at the start.
  for (int n = 0; n <= MaxObj; ++n) {
    if (n != 5) {
      // A Location of zero or more counts as not carried.
      EXPECT_GE(Objects[n].Location, 0) << "object " << n;
    }
  }
}

// The kinds the rules and the lists treat alike, each spelled out once more
// here so that a predicate that takes in a neighbour or drops one is caught.
TEST(ObjectKindsTest, EachKindHoldsItsObjectsAndNoOthers) {
  const std::vector<int16_t> wands = {OBJ_WAND_OF_HEALING,    OBJ_WAND_OF_LEVITATING, OBJ_WAND_OF_DETECTING,
                                      OBJ_WAND_OF_STASIS,     OBJ_WAND_OF_MOTION,     OBJ_WAND_OF_EMOTION,
                                      OBJ_WAND_OF_DISPELLING, OBJ_WAND_OF_COLORING,   OBJ_WAND_OF_PORTING,
                                      OBJ_WAND_OF_DEATH,      OBJ_WAND_OF_CLEANSING};
  const std::vector<int16_t> amulets = {OBJ_AMULET_OF_CHARM, OBJ_AMULET_OF_LIGHT,  OBJ_AMULET_OF_PROTECTION,
                                        OBJ_AMULET_OF_FIRE,  OBJ_AMULET_OF_POISON, OBJ_AMULET_OF_FROST};
  // The kinds nest: amulets are wearables, and wearables are shop goods, so the lists are built
  // from one another.
  std::vector<int16_t> wearables = amulets;
  wearables.push_back(OBJ_LIZARD_BOOTS);
  std::vector<int16_t> goods = wearables;
  goods.push_back(OBJ_CRYSTAL_SCEPTER);
  goods.insert(goods.end(), wands.begin(), wands.end());
  const std::vector<int16_t> mushrooms = {OBJ_RED_MUSHROOMS,    OBJ_HIVE_MUSHROOMS, OBJ_YELLOW_MUSHROOMS,
                                          OBJ_PURPLE_MUSHROOMS, OBJ_BLUE_MUSHROOMS, OBJ_ORANGE_MUSHROOMS};
  // The black lever is no member, so IsColoredLever must reject it.
  const std::vector<int16_t> levers = {OBJ_RED_LEVER,   OBJ_YELLOW_LEVER, OBJ_LIGHT_BLUE_LEVER, OBJ_DARK_BLUE_LEVER,
                                       OBJ_GREEN_LEVER, OBJ_GRAY_LEVER,   OBJ_ORANGE_LEVER,     OBJ_PURPLE_LEVER};
  struct Kind {
    const char* name;
    bool (*is)(int16_t);
    // A reference, so the vectors above must outlive the kinds array.
    const std::vector<int16_t>& members;
  };
  const Kind kinds[] = {{"wand", IsWand, wands},
                        {"amulet", IsAmulet, amulets},
                        {"wearable", IsWearable, wearables},
                        {"shop good", IsShopGood, goods},
                        {"mushroom", IsMushroom, mushrooms},
                        {"coloured lever", IsColoredLever, levers}};
  // 6 amulets, the boots, the scepter and 11 wands.
  EXPECT_EQ(goods.size(), 19u);
  for (const Kind& k : kinds) {
    // Runs past both ends of the table, so negative numbers and the one beyond the last object
    // must be rejected by each predicate.
    for (int16_t n = -2; n <= kMaxObj + 1; ++n) {
      const bool member = std::find(k.members.begin(), k.members.end(), n) != k.members.end();
      EXPECT_EQ(k.is(n), member) << k.name << " " << n;
    }
  }
}
