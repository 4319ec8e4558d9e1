/*
 * Tests what GiveItem does for pairs of item and receiver. The helpers put a pair into the globals
 * SelectedItem and SelectedObject, call GiveItem, and leave the result to be read from MessageNum,
 * CurLoc, Objects and the gold in the pouch. Single tests cover the missing pair, the refusals,
 * the shop and the coin game, while a table of cases runs the remaining rules through one
 * parameterised test. The tests work on global game state, so each relies on the start values that
 * the fixture provides, such as 5 gold, and loops inside a test must set again whatever an earlier
 * pass changed.
 */
#include <cctype>
#include <functional>
#include <initializer_list>
#include <string>

#include "rules/handlers.h"
#include "tests/unit/fixture.h"
#include "world/numbers.h"

using namespace qv;

namespace {

using GiveTest = qvtest::RulesTest;

// Returns a reference into the pouch's record, so tests can both read the gold and set it, as in
// Gold() = 7. The gold is the pouch's Value, which Carry leaves alone.
int16_t& Gold() { return Objects[OBJ_POUCH_OF_GOLD].Value; }

// Overwrites State as well as Location: a bare Carry(item) resets the state to 0, so a case that
// needs another state must pass it here or set it afterwards. The parameter is 32 bits wide
// because states can exceed int16_t, as the 146150 used for the weights does.
void Carry(int16_t n, int32_t state = 0) {
  Objects[n].Location = LOCATION_CARRIED;
  Objects[n].State = state;
}

// Clears both message channels before the call. Without that, a rule that sets no message would
// seem to repeat the answer of the previous loop pass; with it, MessageNum 0 afterwards means that
// nothing was reported.
void Give(int16_t item, int16_t receiver) {
  MessageNum = 0;
  CustomMessage.clear();
  SelectedItem = item;
  SelectedObject = receiver;
  GiveItem();
}

// ---- the frame ----

TEST_F(GiveTest, NothingHappensWithoutBothReceiverAndGift) {
  // Standing in the shop with a switched-on amulet in hand makes the sale possible in every
  // respect but the missing half of the pair, so silence can only come from the zero item or
  // receiver.
  CurLoc = LOC_MAGIC_SHOP;
  Carry(OBJ_AMULET_OF_PROTECTION, SWITCHED_ON);
  for (auto [item, receiver] :
       {std::pair<int16_t, int16_t>{OBJ_AMULET_OF_PROTECTION, 0}, {0, OBJ_SHOP_KEEPER}, {0, 0}}) {
    Give(item, receiver);
    EXPECT_EQ(MessageNum, 0) << item << " to " << receiver;
  }
  EXPECT_EQ(Objects[OBJ_AMULET_OF_PROTECTION].Location, LOCATION_CARRIED);
  EXPECT_EQ(Gold(), 5);
}

// Pairs without a rule, among them neighbours of the shop's key ranges and
// pairs whose item has a rule with another receiver.
TEST_F(GiveTest, UnknownGiftsAreRefusedTheShopKeeperInHisOwnWords) {
  // The refusal depends on the receiver: 111 from the shop keeper, 12 from the others in this
  // table. The same item can appear under both, as the magic ring does with 111 here and 12 for
  // the king.
  struct Case {
    int16_t item, receiver, message;
  };
  const Case cases[] = {
      {OBJ_MAGIC_RING, OBJ_SHOP_KEEPER, 111},
      {OBJ_MAGIC_PRISM, OBJ_SHOP_KEEPER, 111},
      {OBJ_MAGIC_MAP, OBJ_SHOP_KEEPER, 111},
      {OBJ_BLACK_TOWER, OBJ_SHOP_KEEPER, 111},
      {53, OBJ_SHOP_KEEPER, 111},
      {OBJ_BLACK_CHEST, OBJ_SHOP_KEEPER, 111},
      {OBJ_FIRE_LIZARD, OBJ_SHOP_KEEPER, 111},
      {OBJ_EVIL_WIZARD, OBJ_SHOP_KEEPER, 111},
      {OBJ_VEIN_OF_GOLD, OBJ_SHOP_KEEPER, 111},
      {OBJ_CHEESE_AND_CRACKERS, OBJ_SHOP_KEEPER, 111},
      {OBJ_MAGIC_RING, OBJ_KING, 12},
      {OBJ_POUCH_OF_GOLD, OBJ_KING, 12},
      {OBJ_AMULET_OF_PROTECTION, OBJ_KING, 12},
      {OBJ_GLOWING_MOSS, OBJ_SECOND_RESEARCH_WIZARD, 12},
      {OBJ_WIZARD_HAND, OBJ_FIRST_RESEARCH_WIZARD, 12},
      {OBJ_CHEESE_AND_CRACKERS, OBJ_RAT_HOLE, 12},
      {OBJ_WOODEN_DOOR, OBJ_GOBLIN_GUARDS, 12},
      {OBJ_SET_OF_WEIGHTS, OBJ_GOBLIN_GUARDS, 12},
      {OBJ_BIRD_CAGE, OBJ_ELVES, 12},
      {OBJ_COPPER_COINS, OBJ_ELVES, 12},
      {OBJ_POUCH_OF_GOLD, OBJ_GIANTS, 12},
      {OBJ_MAGIC_RING, OBJ_GIANTS, 12},
      {OBJ_CHEESE_AND_CRACKERS, OBJ_OLD_ELF, 12},
  };
  for (Case c : cases) {
    // State 1 is forced on each item, whatever its start state, and objects are not reset between
    // rows. An item that comes up again, like the ring, is therefore set up afresh here.
    Carry(c.item, 1);
    Give(c.item, c.receiver);
    EXPECT_EQ(MessageNum, c.message) << c.item << " to " << c.receiver;
    EXPECT_EQ(Objects[c.item].Location, LOCATION_CARRIED) << c.item;
    EXPECT_EQ(CustomMessage, "");
  }
  // Checked once after the loop, so a payment made by any of the rows would still show. The pouch
  // itself is among the gifts, and its Value must survive being offered.
  EXPECT_EQ(Gold(), 5);
}

// ---- the shop ----

TEST_F(GiveTest, EveryGoodSellsForItsFullPrice) {
  CurLoc = LOC_MAGIC_SHOP;
  Gold() = 7;
  int expected = 7;
  // Walks the whole object table and lets IsShopGood choose, so a good added to the shop is tested
  // without a new row here but does change the total at the end.
  for (int16_t good = 0; good <= MaxObj; ++good) {
    if (!IsShopGood(good)) continue;
    SCOPED_TRACE(good);
    ObjectRec& o = Objects[good];
    // Portability, State and Color are set to values a sale must treat differently: the first two
    // have to drop from 1 to 0, while the colour has to stay.
    o.Portability = 1;
    // Spreads the colours over -3 to 3 so that a sale that resets or swaps them is noticed. Object
    // 10, for example, gets 10 % 7 - 3 = 0 and object 13 gets 6 - 3 = 3.
    o.Color = static_cast<int16_t>(good % 7 - 3);
    const int16_t color = o.Color;
    Carry(good, 1);  // switched on or worn
    // The price is added before the sale and the sum carried along, so each pass checks the
    // running balance and not just one payment.
    expected += o.Value;
    Give(good, OBJ_SHOP_KEEPER);
    EXPECT_EQ(MessageNum, 75);
    EXPECT_EQ(Gold(), expected);
    EXPECT_EQ(o.Location, LOC_MAGIC_SHOP);
    EXPECT_EQ(o.Portability, 0);
    EXPECT_EQ(o.State, 0);
    EXPECT_EQ(o.Color, color);
  }
  // Comes to 7 + 60 + 100 + 1100 = 1267 for 19 goods. The fixed total also guards the loop: had
  // IsShopGood accepted nothing, expected would still be 7 and the test would fail here.
  EXPECT_EQ(expected, 7 + 4 * 15 + 4 * 25 + 11 * 100);  // the prices of the start table
}

// The wand brings 100, so 5 gold become 105. The sold wand goes to the shop although the player
// stands by the lake, and the player is not moved along with it.
TEST_F(GiveTest, TheLastWandCanBeSoldAndSoldEvenOutsideTheShop) {
  CurLoc = LOC_WOODS_NEAR_LAKE;
  // every other wand lies in the shop, as at the start
  Objects[OBJ_WAND_OF_DEATH].Location = LOCATION_CARRIED;  // never in the shop before
  Give(OBJ_WAND_OF_DEATH, OBJ_SHOP_KEEPER);
  EXPECT_EQ(MessageNum, 75);
  EXPECT_EQ(Objects[OBJ_WAND_OF_DEATH].Location, LOC_MAGIC_SHOP);
  EXPECT_EQ(Gold(), 105);
  EXPECT_EQ(CurLoc, LOC_WOODS_NEAR_LAKE);
}

// Relies on the pouch being carried at the start, as nothing here puts it in the player's hands.
// The pouch gets its own answer, 71, and neither the general refusal 111 nor the sale message 75.
TEST_F(GiveTest, ThePouchIsNoGiftForTheShopKeeper) {
  Give(OBJ_POUCH_OF_GOLD, OBJ_SHOP_KEEPER);
  EXPECT_EQ(MessageNum, 71);
  EXPECT_EQ(Objects[OBJ_POUCH_OF_GOLD].Location, LOCATION_CARRIED);
  EXPECT_EQ(Gold(), 5);
}

// ---- rules with cases ----

struct GiveCase {
  // One row of the table. setUp prepares the objects after the player has been placed at kHere,
  // then the gift is made, and check looks at effects beyond the message and the location. Both
  // callables must be filled, because an empty std::function throws when called; rows with nothing
  // to do pass an empty lambda.
  const char* name;
  std::function<void()> setUp;
  int16_t item, receiver;
  int16_t message;
  int16_t endsAt;  // CurLoc afterwards
  std::function<void()> check;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GiveCase. Failures then show the readable name and not a dump of the struct's bytes.
void PrintTo(const GiveCase& c, std::ostream* os) { *os << c.name; }

// TEST_P needs a fixture that also carries the parameter type; deriving from GiveTest keeps the
// same game setup as the plain tests.
class GiveRuleTest : public GiveTest, public testing::WithParamInterface<GiveCase> {};

// No case ends here because of its rule, so a changed CurLoc always reveals a move, and endsAt ==
// kHere states that the rule must leave the player in place.
constexpr int16_t kHere = LOC_WATERFALL;  // where the tests stand unless the rule moves them

// The order matters: the location is set first so that setUp could still override it, and the
// checks come after the gift. The shimmering object shows the full path: given to the king in
// State 1 it yields message 69, moves CurLoc to LOC_END_OF_GAME, and check then finds its Location
// at 0.
TEST_P(GiveRuleTest, CasesInOrder) {
  const GiveCase& c = GetParam();
  CurLoc = kHere;
  c.setUp();
  Give(c.item, c.receiver);
  EXPECT_EQ(MessageNum, c.message);
  EXPECT_EQ(CurLoc, c.endsAt);
  // These rules must answer by message number alone; a text in CustomMessage would mean that a
  // rule has built its own wording.
  EXPECT_EQ(CustomMessage, "");
  c.check();
}

void GoldIs(int gold) { EXPECT_EQ(Gold(), gold); }
// Compares with the 5 gold of the start, so it fits only cases whose setUp leaves the pouch's
// Value alone.
void Unchanged() { GoldIs(5); }

// The lambdas capture nothing and run only inside the test body. Building the table at program
// start therefore touches no game state, and the objects are changed after the fixture has
// prepared them. Rows with the same pair differ in the state set beforehand, which is what selects
// the branch of the rule.
const GiveCase kGiveCases[] = {
    // The castle.
    {"pouch to the guards", [] {}, OBJ_POUCH_OF_GOLD, OBJ_GUARDS, 14, kHere, Unchanged},
    {"pouch to the royal guards", [] {}, OBJ_POUCH_OF_GOLD, OBJ_ROYAL_GUARDS, 14, kHere, Unchanged},
    {"moss to the first wizard", [] { Carry(OBJ_GLOWING_MOSS); }, OBJ_GLOWING_MOSS, OBJ_FIRST_RESEARCH_WIZARD, 50,
     kHere,
     [] {
       // The reward is 10, added to the starting 5. The moss leaves the game with Location 0 and
       // the wizard's State goes to 2, the pattern the other two wizards follow with a reward of
       // 25 and a total of 30.
       GoldIs(15);
       EXPECT_EQ(Objects[OBJ_GLOWING_MOSS].Location, 0);
       EXPECT_EQ(Objects[OBJ_FIRST_RESEARCH_WIZARD].State, 2);
     }},
    {"hand to the second wizard", [] { Carry(OBJ_WIZARD_HAND, HAND_BRASS_KEY); }, OBJ_WIZARD_HAND,
     OBJ_SECOND_RESEARCH_WIZARD, 51, kHere,
     [] {
       GoldIs(30);
       EXPECT_EQ(Objects[OBJ_WIZARD_HAND].Location, 0);
       EXPECT_EQ(Objects[OBJ_SECOND_RESEARCH_WIZARD].State, 2);
     }},
    {"charged prism to the third wizard", [] { Carry(OBJ_MAGIC_PRISM, 1); }, OBJ_MAGIC_PRISM, OBJ_THIRD_RESEARCH_WIZARD,
     52, kHere,
     [] {
       GoldIs(30);
       EXPECT_EQ(Objects[OBJ_MAGIC_PRISM].Location, 0);
       EXPECT_EQ(Objects[OBJ_THIRD_RESEARCH_WIZARD].State, 2);
     }},
    {"empty prism to the third wizard", [] { Carry(OBJ_MAGIC_PRISM, 0); }, OBJ_MAGIC_PRISM, OBJ_THIRD_RESEARCH_WIZARD,
     12, kHere,
     [] {
       // Same pair as the row before, with the prism's State 0 in place of 1. That alone turns the
       // reward into the plain refusal 12, and neither gold, prism nor wizard may change.
       Unchanged();
       EXPECT_EQ(Objects[OBJ_MAGIC_PRISM].Location, LOCATION_CARRIED);
       EXPECT_EQ(Objects[OBJ_THIRD_RESEARCH_WIZARD].State, 0);
     }},
    {"coated ring to the first wizard", [] { Carry(OBJ_MAGIC_RING, RING_COATED); }, OBJ_MAGIC_RING,
     OBJ_FIRST_RESEARCH_WIZARD, 417, kHere, [] { EXPECT_EQ(Objects[OBJ_MAGIC_RING].State, RING_COATED); }},
    {"coated ring to the second wizard", [] { Carry(OBJ_MAGIC_RING, RING_COATED); }, OBJ_MAGIC_RING,
     OBJ_SECOND_RESEARCH_WIZARD, 417, kHere, [] {}},
    {"coated ring to the third wizard", [] { Carry(OBJ_MAGIC_RING, RING_COATED); }, OBJ_MAGIC_RING,
     OBJ_THIRD_RESEARCH_WIZARD, 417, kHere, [] {}},
    {"clean ring to the first wizard", [] { Carry(OBJ_MAGIC_RING, RING_MELTED); }, OBJ_MAGIC_RING,
     OBJ_FIRST_RESEARCH_WIZARD, 416, kHere, [] { EXPECT_EQ(Objects[OBJ_MAGIC_RING].State, RING_MELTED); }},
    {"worn ring to the second wizard", [] { Carry(OBJ_MAGIC_RING, RING_WORN); }, OBJ_MAGIC_RING,
     OBJ_SECOND_RESEARCH_WIZARD, 416, kHere, [] { EXPECT_EQ(Objects[OBJ_MAGIC_RING].State, RING_WORN); }},
    {"known ring to the third wizard", [] { Carry(OBJ_MAGIC_RING, RING_KNOWN); }, OBJ_MAGIC_RING,
     OBJ_THIRD_RESEARCH_WIZARD, 416, kHere, [] {}},
    {"loathed object to the king", [] { Carry(OBJ_SHIMMERING_OBJECT, 1); }, OBJ_SHIMMERING_OBJECT, OBJ_KING, 69,
     LOC_END_OF_GAME, [] { EXPECT_EQ(Objects[OBJ_SHIMMERING_OBJECT].Location, 0); }},
    {"loved object to the king", [] { Carry(OBJ_SHIMMERING_OBJECT, 0); }, OBJ_SHIMMERING_OBJECT, OBJ_KING, 68,
     LOC_DEATH, [] { EXPECT_EQ(Objects[OBJ_SHIMMERING_OBJECT].Location, LOCATION_CARRIED); }},
    {"object in neither mood to the king", [] { Carry(OBJ_SHIMMERING_OBJECT, 2); }, OBJ_SHIMMERING_OBJECT, OBJ_KING, 0,
     kHere, [] { EXPECT_EQ(Objects[OBJ_SHIMMERING_OBJECT].Location, LOCATION_CARRIED); }},

    // The Plovers, the Elves and the Giants.
    {"cheese to the plovers", [] { Carry(OBJ_CHEESE_AND_CRACKERS); }, OBJ_CHEESE_AND_CRACKERS, OBJ_FLOCK_OF_PLOVERS,
     307, kHere,
     [] {
       // The gift is used up and recorded on the receiver: the cheese goes to Location 0 and the
       // flock to State 1.
       EXPECT_EQ(Objects[OBJ_FLOCK_OF_PLOVERS].State, 1);
       EXPECT_EQ(Objects[OBJ_CHEESE_AND_CRACKERS].Location, 0);
     }},
    {"worn ring to the elves", [] { Carry(OBJ_MAGIC_RING, RING_WORN); }, OBJ_MAGIC_RING, OBJ_ELVES, 321, kHere,
     [] { EXPECT_EQ(Objects[OBJ_MAGIC_RING].State, RING_KNOWN); }},
    {"clean ring to the elves", [] { Carry(OBJ_MAGIC_RING, RING_MELTED); }, OBJ_MAGIC_RING, OBJ_ELVES, 321, kHere,
     [] { EXPECT_EQ(Objects[OBJ_MAGIC_RING].State, RING_KNOWN); }},
    {"coated ring to the elves", [] { Carry(OBJ_MAGIC_RING, RING_COATED); }, OBJ_MAGIC_RING, OBJ_ELVES, 12, kHere,
     [] { EXPECT_EQ(Objects[OBJ_MAGIC_RING].State, RING_COATED); }},
    {"clean ring to the old elf", [] { Carry(OBJ_MAGIC_RING, RING_MELTED); }, OBJ_MAGIC_RING, OBJ_OLD_ELF, 540, kHere,
     [] { EXPECT_EQ(Objects[OBJ_MAGIC_RING].State, RING_MELTED); }},
    {"coated ring to the old elf", [] { Carry(OBJ_MAGIC_RING, RING_COATED); }, OBJ_MAGIC_RING, OBJ_OLD_ELF, 12, kHere,
     [] {}},
    {"caged plover to the old elf", [] { Carry(OBJ_BIRD_CAGE, BIRD_CAGE_PLOVER); }, OBJ_BIRD_CAGE, OBJ_OLD_ELF, 536,
     kHere,
     [] {
       // An exchange in three parts: the elf's State becomes 1, the cage disappears and the flute
       // arrives in the player's hands. The next row offers the same cage with the egg in it and
       // checks that none of the three happens.
       EXPECT_EQ(Objects[OBJ_OLD_ELF].State, 1);
       EXPECT_EQ(Objects[OBJ_BIRD_CAGE].Location, 0);
       EXPECT_EQ(Objects[OBJ_MAGIC_FLUTE].Location, LOCATION_CARRIED);
     }},
    {"caged egg to the old elf", [] { Carry(OBJ_BIRD_CAGE, BIRD_CAGE_EGG); }, OBJ_BIRD_CAGE, OBJ_OLD_ELF, 12, kHere,
     [] {
       EXPECT_EQ(Objects[OBJ_OLD_ELF].State, 0);
       EXPECT_EQ(Objects[OBJ_BIRD_CAGE].Location, LOCATION_CARRIED);
       EXPECT_EQ(Objects[OBJ_MAGIC_FLUTE].Location, 0);
     }},
    {"whole bone to the giants", [] { Carry(OBJ_SMALL_BONE, 0); }, OBJ_SMALL_BONE, OBJ_GIANTS, 389, kHere,
     [] {
       // The bone is not destroyed but moved to the desert valley with State 1, the same state
       // that the next row calls broken and the giants refuse with 12.
       EXPECT_EQ(Objects[OBJ_SMALL_BONE].Location, LOC_DESERT_VALLEY);
       EXPECT_EQ(Objects[OBJ_SMALL_BONE].State, 1);
     }},
    {"broken bone to the giants", [] { Carry(OBJ_SMALL_BONE, 1); }, OBJ_SMALL_BONE, OBJ_GIANTS, 12, kHere,
     [] { EXPECT_EQ(Objects[OBJ_SMALL_BONE].Location, LOCATION_CARRIED); }},
    {"whole bone to the giants unseen",
     [] {
       Carry(OBJ_SMALL_BONE, 0);
       // Sets the ring's State without carrying it, so being unseen hangs on RING_WORN and not on
       // the ring's Location. The answer changes from 389 to 450 and the bone stays whole and in
       // hand.
       Objects[OBJ_MAGIC_RING].State = RING_WORN;
     },
     OBJ_SMALL_BONE, OBJ_GIANTS, 450, kHere,
     [] {
       EXPECT_EQ(Objects[OBJ_SMALL_BONE].Location, LOCATION_CARRIED);
       EXPECT_EQ(Objects[OBJ_SMALL_BONE].State, 0);
     }},
    {"broken bone to the giants unseen",
     [] {
       // Pins down which condition comes first: a broken bone alone gives 12, but with the ring
       // worn it gives 450, so the ring is decided before the bone's state.
       Carry(OBJ_SMALL_BONE, 1);
       Objects[OBJ_MAGIC_RING].State = RING_WORN;
     },
     OBJ_SMALL_BONE, OBJ_GIANTS, 450, kHere, [] {}},
    {"bone to the giants with the ring not worn",
     [] {
       Carry(OBJ_SMALL_BONE, 0);
       // Counterpart to the worn ring: RING_KNOWN does not hide the player, and the answer is the
       // ordinary 389 again.
       Objects[OBJ_MAGIC_RING].State = RING_KNOWN;
     },
     OBJ_SMALL_BONE, OBJ_GIANTS, 389, kHere, [] {}},

    // The Goblin Cave.
    {"cure to the guards of the poisoned king",
     [] {
       // The cure and the wrong mushrooms of the next row both produce message 368. The difference
       // lies in the guards' State, 1 for the cure and 0 for the others, so the message alone
       // would not tell the two apart.
       Carry(OBJ_HIVE_MUSHROOMS);
       Objects[OBJ_GOBLIN_KING].State = KING_POISONED;
     },
     OBJ_HIVE_MUSHROOMS, OBJ_GOBLIN_GUARDS, 368, kHere, [] { EXPECT_EQ(Objects[OBJ_GOBLIN_GUARDS].State, 1); }},
    {"other mushrooms for the poisoned king",
     [] {
       Carry(OBJ_YELLOW_MUSHROOMS);
       Objects[OBJ_GOBLIN_KING].State = KING_POISONED;
     },
     OBJ_YELLOW_MUSHROOMS, OBJ_GOBLIN_GUARDS, 368, kHere, [] { EXPECT_EQ(Objects[OBJ_GOBLIN_GUARDS].State, 0); }},
    {"red mushrooms for the empty bowl",
     [] {
       Carry(OBJ_RED_MUSHROOMS);
       Objects[OBJ_GOBLIN_KING].State = KING_BOWL_EMPTY;
     },
     OBJ_RED_MUSHROOMS, OBJ_GOBLIN_GUARDS, 12, kHere,
     [] { EXPECT_EQ(Objects[OBJ_GOBLIN_KING].State, KING_BOWL_EMPTY); }},
    {"cure for the empty bowl",
     [] {
       // The cure works only at its own stage: with the bowl empty and no longer the king
       // poisoned, it is refused like any unsuitable gift and the guards' State stays 0.
       Carry(OBJ_HIVE_MUSHROOMS);
       Objects[OBJ_GOBLIN_KING].State = KING_BOWL_EMPTY;
     },
     OBJ_HIVE_MUSHROOMS, OBJ_GOBLIN_GUARDS, 12, kHere, [] { EXPECT_EQ(Objects[OBJ_GOBLIN_GUARDS].State, 0); }},
    {"orange mushrooms for the empty bowl",
     [] {
       Carry(OBJ_ORANGE_MUSHROOMS);
       Objects[OBJ_GOBLIN_KING].State = KING_BOWL_EMPTY;
       // The bowl is emptied explicitly so that BOWL_FULL afterwards must come from the rule.
       // Success also resets the king to 0, moves the player to the desert valley and puts the
       // mushrooms back in the dark grove.
       Objects[OBJ_BOWL_OF_MUSHROOMS].State = BOWL_EMPTY;
     },
     OBJ_ORANGE_MUSHROOMS, OBJ_GOBLIN_GUARDS, 514, LOC_DESERT_VALLEY,
     [] {
       EXPECT_EQ(Objects[OBJ_GOBLIN_KING].State, 0);
       EXPECT_EQ(Objects[OBJ_BOWL_OF_MUSHROOMS].State, BOWL_FULL);
       EXPECT_EQ(Objects[OBJ_ORANGE_MUSHROOMS].Location, LOC_DARK_GROVE);
     }},
    {"orange mushrooms recoloured for the empty bowl",
     [] {
       Carry(OBJ_ORANGE_MUSHROOMS);
       // Orange mushrooms with an altered colour no longer count: Color 2 turns the 514 of the row
       // before into the refusal 12.
       Objects[OBJ_ORANGE_MUSHROOMS].Color = 2;
       Objects[OBJ_GOBLIN_KING].State = KING_BOWL_EMPTY;
     },
     OBJ_ORANGE_MUSHROOMS, OBJ_GOBLIN_GUARDS, 12, kHere,
     [] { EXPECT_EQ(Objects[OBJ_ORANGE_MUSHROOMS].Location, LOCATION_CARRIED); }},
    {"blue mushrooms made orange for the empty bowl",
     [] {
       Carry(OBJ_BLUE_MUSHROOMS);
       // The reverse trick is deadly. Blue mushrooms with Color -3 get message 515 and LOC_DEATH,
       // while the next row shows that blue ones with their colour left alone are merely refused.
       // King and mushrooms stay as they were.
       Objects[OBJ_BLUE_MUSHROOMS].Color = -3;
       Objects[OBJ_GOBLIN_KING].State = KING_BOWL_EMPTY;
     },
     OBJ_BLUE_MUSHROOMS, OBJ_GOBLIN_GUARDS, 515, LOC_DEATH,
     [] {
       EXPECT_EQ(Objects[OBJ_GOBLIN_KING].State, KING_BOWL_EMPTY);
       EXPECT_EQ(Objects[OBJ_BLUE_MUSHROOMS].Location, LOCATION_CARRIED);
     }},
    {"blue mushrooms for the empty bowl",
     [] {
       Carry(OBJ_BLUE_MUSHROOMS);
       Objects[OBJ_GOBLIN_KING].State = KING_BOWL_EMPTY;
     },
     OBJ_BLUE_MUSHROOMS, OBJ_GOBLIN_GUARDS, 12, kHere, [] {}},
    {"orange mushrooms for the poisoned king",
     [] {
       // The poisoned stage outranks the kind of mushroom: orange ones get 368 here, not 514, and
       // are not taken.
       Carry(OBJ_ORANGE_MUSHROOMS);
       Objects[OBJ_GOBLIN_KING].State = KING_POISONED;
     },
     OBJ_ORANGE_MUSHROOMS, OBJ_GOBLIN_GUARDS, 368, kHere,
     [] { EXPECT_EQ(Objects[OBJ_ORANGE_MUSHROOMS].Location, LOCATION_CARRIED); }},
    {"cure at another stage",
     [] {
       Carry(OBJ_HIVE_MUSHROOMS);
       // Neither KING_POISONED nor KING_BOWL_EMPTY applies at this value, so even the right
       // mushrooms fall through to refusal 12. The next row does the same for the orange ones with
       // stage 3.
       Objects[OBJ_GOBLIN_KING].State = 5;
     },
     OBJ_HIVE_MUSHROOMS, OBJ_GOBLIN_GUARDS, 12, kHere, [] { EXPECT_EQ(Objects[OBJ_GOBLIN_GUARDS].State, 0); }},
    {"orange mushrooms at another stage",
     [] {
       Carry(OBJ_ORANGE_MUSHROOMS);
       Objects[OBJ_GOBLIN_KING].State = 3;
     },
     OBJ_ORANGE_MUSHROOMS, OBJ_GOBLIN_GUARDS, 12, kHere,
     [] { EXPECT_EQ(Objects[OBJ_ORANGE_MUSHROOMS].Location, LOCATION_CARRIED); }},

    // The Mad Dwarf's refusals.
    {"pouch to the hostile dwarf", [] {}, OBJ_POUCH_OF_GOLD, OBJ_MAD_DWARF, 408, kHere, Unchanged},
    {"pouch to the willing dwarf", [] { Objects[OBJ_MAD_DWARF].State = 1; }, OBJ_POUCH_OF_GOLD, OBJ_MAD_DWARF, 415,
     kHere, Unchanged},
    {"pouch to the dwarf in another mood", [] { Objects[OBJ_MAD_DWARF].State = 2; }, OBJ_POUCH_OF_GOLD, OBJ_MAD_DWARF,
     0, kHere, Unchanged},
    {"coins to the hostile dwarf", [] { Carry(OBJ_COPPER_COINS, 3); }, OBJ_COPPER_COINS, OBJ_MAD_DWARF, 408, kHere,
     [] {
       // A refusal must cost nothing: the 3 coins stay 3 and no weights are handed over. The
       // coins' State is their number.
       EXPECT_EQ(Objects[OBJ_COPPER_COINS].State, 3);
       EXPECT_EQ(Objects[OBJ_SET_OF_WEIGHTS].Location, 0);
     }},
    {"coins to the dwarf in another mood",
     [] {
       Carry(OBJ_COPPER_COINS, 3);
       // With the dwarf's State at neither 0 nor 1 there is no answer at all, so message 0 is
       // expected, not refusal 12, and no coin is spent.
       Objects[OBJ_MAD_DWARF].State = 2;
     },
     OBJ_COPPER_COINS, OBJ_MAD_DWARF, 0, kHere, [] { EXPECT_EQ(Objects[OBJ_COPPER_COINS].State, 3); }},
};

// GoogleTest accepts only letters, digits and underscores in these names, so "pouch to the guards"
// becomes "pouch_to_the_guards". Two case names must not become equal this way, since duplicate
// names are rejected. The cast is needed because std::isalnum is undefined for negative char
// values.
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
  // Two outcomes: weights at the camp or in hand give 412 and keep their colour, -1 staying -1.
  // Weights anywhere else, such as at 0, at 59 or in the bag, give 411 and end with colour 1.
  const Case cases[] = {
      {LOC_CAMPSITE, -1, 412, -1}, {LOC_CAMPSITE, 1, 412, 1}, {LOCATION_CARRIED, -1, 412, -1},
      {0, -1, 411, 1},             {59, -1, 411, 1},          {LOCATION_IN_BAG, 1, 411, 1},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.weightsAt);
    CurLoc = LOC_CAMPSITE;
    Objects[OBJ_MAD_DWARF].State = 1;
    // Four coins are dealt again for each row because the previous pass spent one; the check below
    // expects 4 - 1 = 3.
    Carry(OBJ_COPPER_COINS, 4);
    ObjectRec& weights = Objects[OBJ_SET_OF_WEIGHTS];
    weights.Location = c.weightsAt;
    weights.Color = c.color;
    weights.State = 146150;
    Give(OBJ_COPPER_COINS, OBJ_MAD_DWARF);
    EXPECT_EQ(MessageNum, c.message);
    EXPECT_EQ(CurLoc, LOC_SCALE_START);
    EXPECT_EQ(Objects[OBJ_COPPER_COINS].State, 3);
    EXPECT_EQ(Objects[OBJ_COPPER_COINS].Location, LOCATION_CARRIED);
    EXPECT_EQ(weights.Location, LOCATION_CARRIED);
    EXPECT_EQ(weights.Color, c.colorAfter);
    EXPECT_EQ(weights.State, 146150);
    // The dwarf stays willing, so starting a game does not use up his mood and another coin can
    // start the next one.
    EXPECT_EQ(Objects[OBJ_MAD_DWARF].State, 1);
  }
}

// The boundary of the count: 1 coin becomes 0, the game still starts with 412, and the gift itself
// leaves the empty coins object in the player's hands.
TEST_F(GiveTest, TheLastCoinIsSpentLikeAnyOther) {
  CurLoc = LOC_CAMPSITE;
  Objects[OBJ_MAD_DWARF].State = 1;
  Carry(OBJ_COPPER_COINS, 1);
  Objects[OBJ_SET_OF_WEIGHTS].Location = LOC_CAMPSITE;
  Give(OBJ_COPPER_COINS, OBJ_MAD_DWARF);
  EXPECT_EQ(MessageNum, 412);
  EXPECT_EQ(Objects[OBJ_COPPER_COINS].State, 0);
  EXPECT_EQ(Objects[OBJ_COPPER_COINS].Location, LOCATION_CARRIED);  // the end-of-turn update removes it
}

}  // namespace
