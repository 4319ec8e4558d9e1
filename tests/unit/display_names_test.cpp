/*
 * Checks the label shown for an object, joined from ColorPrefix, the stored Name and ObjSuffix.
 * Each row of the parameter list becomes one test: the place and, where given, the state and color
 * are written to the global tables, then the joined text is compared. Whatever a row leaves alone
 * comes from the object data already in those tables.
 */
#include "play/display_names.h"
#include "tests/unit/fixture.h"

using namespace qv;
using qvtest::GameTest;

namespace {

struct Shown {
  const char* name;
  int16_t object;
  int16_t where;   // CurLoc
  // Because -1 is the marker, no row can ask for a state of -1, while 0 is a real value and is
  // written.
  int32_t state;   // -1: keep the start value
  // The marker is 99 rather than -1 because negative colors are real input: -6 yields the prefix
  // in Gray Wand.
  int16_t color;   // 99: keep the start value
  const char* text;
};

class DisplayNameTest : public GameTest, public ::testing::WithParamInterface<Shown> {};

TEST_P(DisplayNameTest, ColourNameAndSuffix) {
  const Shown& c = GetParam();
  CurLoc = c.where;
  if (c.state != -1) Objects[c.object].State = c.state;
  if (c.color != 99) Objects[c.object].Color = c.color;
  EXPECT_EQ(ColorPrefix(c.object) + Objects[c.object].Name + ObjSuffix(c.object), c.text);
}

// The state that means worn depends on the object: 1 for the boots (23) but 2 for the ring (67),
// whose state 1 adds no suffix. The first field becomes part of the test name, so it must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Names, DisplayNameTest,
    ::testing::Values(Shown{"PouchAtStart", 5, 12, -1, 99, "Pouch of Gold (5g)"},
                      Shown{"WandInShop", 43, 15, -1, 99, "Red Wand (Healing) (100g)"},
                      Shown{"AmuletOnDisplay", 20, 15, -1, 99, "Amulet of Light (25g)"},
                      Shown{"ActiveAmuletInShop", 19, 15, 1, 99, "Amulet of Charm (active) (15g)"},
                      Shown{"ActiveAmuletElsewhere", 19, 12, 1, 99, "Amulet of Charm (active)"},
                      Shown{"InactiveAmuletElsewhere", 21, 12, 0, 99, "Amulet of Protection"},
                      Shown{"WornBoots", 23, 30, 1, 99, "Lizard Boots (being worn)"},
                      Shown{"BootsInShop", 23, 15, 0, 99, "Lizard Boots (15g)"},
                      // Neither off nor on: no suffix, not even the price.
                      Shown{"OddAmuletStateInShop", 124, 15, 2, 99, "Amulet of Poison"},
                      Shown{"OddBootsStateInShop", 23, 15, 3, 99, "Lizard Boots"},
                      Shown{"ScepterElsewhere", 22, 12, -1, 99, "Crystal Scepter"},
                      Shown{"ScepterInShop", 22, 15, -1, 99, "Crystal Scepter (15g)"},
                      Shown{"WornRing", 67, 30, 2, 99, "Magic Ring (being worn)"},
                      Shown{"RingNotWorn", 67, 30, 1, 99, "Magic Ring"},
                      Shown{"PurpleMushrooms", 74, 30, -1, 99, "Purple Mushrooms"},
                      Shown{"ColorlessWandOutside", 129, 30, -1, 99, "Colorless Wand"},
                      Shown{"GrayRecoloured", 50, 30, -1, -6, "Gray Wand"},
                      Shown{"WandWithoutColour", 44, 30, -1, 0, "Wand"},
                      Shown{"EmptyBagCount", 25, 30, 0, 99, "Bag of Holding (0)"},
                      Shown{"CopperCoins", 108, 30, -1, 99, "Copper Coins (12)"},
                      Shown{"WeightsHaveNoPrefix", 77, 30, -1, 3, "Set of Weights"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
