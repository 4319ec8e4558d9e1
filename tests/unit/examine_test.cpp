#include <cctype>
#include <functional>
#include <initializer_list>
#include <string>

#include "rules/handlers.h"
#include "tests/unit/rules_fixture.h"

using namespace qv;

namespace {

using ExamineTest = qvtest::RulesTest;

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

struct RuleCase {
  const char* name;
  int16_t object;
  std::function<void()> setUp;
  int16_t message;
  std::function<void()> check;
};

void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

std::string CaseName(const testing::TestParamInfo<RuleCase>& param) {
  std::string name;
  for (const char* c = param.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

const auto kNothing = [] {};

// ---- the frame of both handlers ----

TEST_F(ExamineTest, NothingSelectedHasNoOutcome) {
  ExamineObject();
  EXPECT_EQ(MessageNum, 0);
  ExamineItem();
  EXPECT_EQ(MessageNum, 0);
}

// A takeable object is refused before its rule can reveal anything or kill.
TEST_F(ExamineTest, TakeableObjectOnSiteMustBeTakenFirst) {
  for (int16_t obj : std::initializer_list<int16_t>{32, 103, 146, 18}) {
    SCOPED_TRACE(obj);
    ClearCommandState();
    CurLoc = 33;
    Objects[obj].Portability = 1;
    Objects[obj].Location = 33;
    SelectedObject = obj;
    ExamineObject();
    EXPECT_EQ(MessageNum, 22);
    EXPECT_EQ(CurLoc, 33);
  }
  EXPECT_EQ(Objects[108].Location, 0);
  EXPECT_EQ(Objects[52].Location, 0);
}

TEST_F(ExamineTest, CarriedItemIsNeverRefusedForItsPortability) {
  for (int16_t portability : std::initializer_list<int16_t>{0, 1, 2}) {
    ClearCommandState();
    Put(18, "Magic Prism", portability, LOCATION_CARRIED, 1);
    SelectedItem = 18;
    ExamineItem();
    EXPECT_EQ(MessageNum, 41) << portability;
  }
}

TEST_F(ExamineTest, ThingsWithoutARule) {
  Put(10, "Cheese and Crackers", 0, CurLoc);  // no rule on site, only as an item
  SelectedObject = 10;
  ExamineObject();
  EXPECT_EQ(MessageNum, 0);

  for (int16_t item : std::initializer_list<int16_t>{1, 32, 100, 53, 149}) {
    ClearCommandState();
    SelectedItem = item;
    ExamineItem();
    EXPECT_EQ(MessageNum, 19) << item;
  }
}

// ---- goods in the shop ----

TEST_F(ExamineTest, ShopGoodsAreDescribedOnlyInTheShop) {
  struct Good {
    int16_t object, message;
  };
  const Good goods[] = {{19, 77}, {20, 78},   {21, 79},   {22, 80},   {23, 81},  {43, 82}, {44, 83},
                        {45, 84}, {46, 85},   {47, 86},   {48, 87},   {49, 88},  {50, 89}, {51, 90},
                        {52, 92}, {129, 225}, {123, 453}, {124, 454}, {125, 455}};
  for (Good g : goods) {
    SCOPED_TRACE(g.object);
    Objects[g.object].Portability = 0;
    Objects[g.object].Location = LOC_MAGIC_SHOP;
    ClearCommandState();
    SelectedObject = g.object;
    ExamineObject();
    EXPECT_EQ(MessageNum, g.message);

    Objects[g.object].Location = 87;
    ClearCommandState();
    ExamineObject();
    EXPECT_EQ(MessageNum, 0);
  }
}

TEST_F(ExamineTest, WandOfPortingLosesTheMissingGemNoteOnceCarried) {
  Objects[51].Location = LOCATION_CARRIED;
  SelectedItem = 51;
  ExamineItem();
  EXPECT_EQ(MessageNum, 91);
}

// ---- objects on site whose description depends on the world ----

class ExamineObjectRule : public ExamineTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(ExamineObjectRule, DescribesAndChanges) {
  const RuleCase& c = GetParam();
  CurLoc = 40;
  Objects[c.object].Portability = 0;
  c.setUp();
  SelectedObject = c.object;
  ExamineObject();
  EXPECT_EQ(MessageNum, c.message);
  EXPECT_EQ(CustomMessage, "");
  c.check();
}

void State(int16_t obj, int32_t s) { Objects[obj].State = s; }
void Alive() { EXPECT_EQ(CurLoc, 40); }
void Dead() { EXPECT_EQ(CurLoc, LOC_DEATH); }
void WearRing() { Objects[67] = {"Magic Ring", 1, 2, LOCATION_CARRIED}; }

const RuleCase kObjectCases[] = {
    {"massive door shut", 3, [] { State(3, 0); }, 6, kNothing},
    {"massive door open", 3, [] { State(3, 1); }, 20, kNothing},
    {"massive door in an unnamed state", 3, [] { State(3, 2); }, 0, kNothing},
    {"depression empty", 26, [] { State(26, 1); }, 153, kNothing},
    {"depression holding the gem", 26, [] { State(26, 2); }, 154, kNothing},
    {"depression in an unnamed state", 26, [] { State(26, 3); }, 0, kNothing},
    {"ogre seen wearing the ring", 32, WearRing, 539, Alive},
    {"ogre seen with the ring only carried", 32,
     [] {
       Objects[67] = {"Magic Ring", 1, 1, LOCATION_CARRIED};
     },
     138, Dead},
    {"ogre seen without the ring", 32, kNothing, 138, Dead},
    {"black tower whole", 42, [] { LocState[40] = 0; }, 199, kNothing},
    {"black tower holed", 42, [] { LocState[40] = 1; }, 200, kNothing},
    {"black tower in an unnamed situation", 42, [] { LocState[40] = 2; }, 0, kNothing},
    {"crystal bridge badly cracked", 63, [] { State(63, 2); }, 159, kNothing},
    {"wooden door barricaded", 70, [] { State(70, 2); }, 184, kNothing},
    {"rope ladder down", 95, [] { State(95, 1); }, 325, kNothing},
    {"wooden cage broken", 96, [] { State(96, 2); }, 334, kNothing},
    {"raptor caged", 91, [] { State(91, 0); }, 311, [] { EXPECT_EQ(Objects[93].Location, 0); }},
    {"raptor shot down shows the arrow again", 91,
     [] {
       State(91, 1);
       Objects[93].Location = LOCATION_IN_BAG;
     },
     312, [] { EXPECT_EQ(Objects[93].Location, 51); }},
    {"raptor bleeding", 91, [] { State(91, 2); }, 313, [] { EXPECT_EQ(Objects[93].Location, 0); }},
    {"raptor in an unnamed state", 91,
     [] {
       State(91, 3);
       Objects[91].Location = 51;
     },
     0, [] { EXPECT_EQ(Objects[91].Location, 51); }},
    {"raptor dead is carried off", 91,
     [] {
       State(91, 4);
       Objects[91].Location = 51;
       LocState[51] = 2;
     },
     318,
     [] {
       EXPECT_EQ(Objects[91].Location, 0);
       EXPECT_EQ(LocState[51], 0);
     }},
    {"giants before the feast", 100, kNothing, 299,
     [] {
       EXPECT_EQ(Objects[101].Location, 57);
       EXPECT_EQ(Objects[141].Location, 0);
     }},
    {"giants feasting", 100, [] { LocState[57] = 1; }, 383,
     [] {
       EXPECT_EQ(Objects[101].Location, 57);
       EXPECT_EQ(Objects[141].Location, 57);
     }},
    {"giants with one knocked out", 100, [] { State(101, 1); }, 304,
     [] {
       EXPECT_EQ(Objects[101].Location, 0);
       EXPECT_EQ(Objects[141].Location, 0);
     }},
    {"giants feasting with one knocked out", 100,
     [] {
       LocState[57] = 1;
       State(101, 1);
     },
     384,
     [] {
       EXPECT_EQ(Objects[101].Location, 0);
       EXPECT_EQ(Objects[141].Location, 57);
     }},
    {"giants in an unnamed situation", 100, [] { LocState[57] = 2; }, 0, [] { EXPECT_EQ(Objects[101].Location, 0); }},
    {"skylight after the escape", 102, [] { LocState[59] = 1; }, 371, Alive},
    {"skylight after the escape even without the ring", 102,
     [] {
       LocState[59] = 1;
       State(67, 0);
     },
     371, Alive},
    {"skylight wearing the ring", 102, WearRing, 298, Alive},
    {"skylight without the ring", 102, kNothing, 297, Dead},
    {"skylight with the goblins in an unnamed situation", 102, [] { LocState[59] = 2; }, 297, Dead},
    {"altar with coins", 103, kNothing, 283, [] { EXPECT_EQ(Objects[108].Location, 48); }},
    {"altar bare", 103, [] { State(103, 1); }, 284, [] { EXPECT_EQ(Objects[108].Location, 0); }},
    {"dragon asleep", 104, kNothing, 377, [] { EXPECT_EQ(Objects[104].Location, 58); }},
    {"dragon dead is hauled off", 104,
     [] {
       State(104, 1);
       LocState[56] = 1;
     },
     378,
     [] {
       EXPECT_EQ(Objects[104].Location, 0);
       EXPECT_EQ(LocState[56], 0);
       EXPECT_EQ(LocState[57], 1);
     }},
    {"treasure with the dragon there", 105, [] { State(105, 0); }, 452,
     [] {
       EXPECT_EQ(Objects[105].State, 0);
       EXPECT_EQ(Objects[81].Location, 0);
     }},
    {"treasure searched first", 105, [] { LocState[58] = 1; }, 392,
     [] {
       EXPECT_EQ(Objects[105].State, 1);
       EXPECT_EQ(Objects[81].Location, 58);
       EXPECT_EQ(Objects[148].Location, 58);
     }},
    {"treasure searched again", 105,
     [] {
       LocState[58] = 1;
       State(105, 1);
     },
     391,
     [] {
       EXPECT_EQ(Objects[81].Location, 0);
       EXPECT_EQ(Objects[148].Location, 0);
     }},
    {"bowl empty", 111, [] { State(111, 2); }, 511, kNothing},
    {"bowl in any other state", 111, [] { State(111, 3); }, 355, kNothing},
    {"corpse first look drops the ring", 115, kNothing, 395,
     [] {
       EXPECT_EQ(Objects[115].State, 1);
       EXPECT_EQ(Objects[80].Location, 75);
     }},
    {"corpse later", 115, [] { State(115, 1); }, 396, [] { EXPECT_EQ(Objects[80].Location, 0); }},
    {"red chest shielded", 118, kNothing, 474, kNothing},
    {"green chest opened", 119, [] { State(119, 3); }, 473, kNothing},
    {"black chest in a negative state", 122, [] { State(122, -1); }, 0, kNothing},
    {"blue chest always plain", 120, [] { State(120, 0); }, 473, kNothing},
    {"pedestal with the statuette", 121, kNothing, 541,
     [] {
       EXPECT_EQ(Objects[117].Location, 85);
       EXPECT_EQ(LocState[85], 1);
     }},
    {"pedestal bare", 121,
     [] {
       State(121, 1);
       Objects[117].Location = LOCATION_CARRIED;
     },
     542,
     [] {
       EXPECT_EQ(Objects[117].Location, LOCATION_CARRIED);
       EXPECT_EQ(LocState[85], 2);
     }},
    {"dragon bones first look", 141, kNothing, 385,
     [] {
       EXPECT_EQ(Objects[141].State, 1);
       EXPECT_EQ(Objects[142].Location, 57);
     }},
    {"dragon bones later", 141,
     [] {
       State(141, 1);
       Objects[142].Location = LOCATION_CARRIED;
     },
     449, [] { EXPECT_EQ(Objects[142].Location, LOCATION_CARRIED); }},
    {"tool rack hands over a pickaxe", 145, kNothing, 439, [] { EXPECT_EQ(Objects[79].Location, LOCATION_CARRIED); }},
    {"tool rack takes back a pickaxe dropped elsewhere", 145, [] { Objects[79].Location = 60; }, 439,
     [] { EXPECT_EQ(Objects[79].Location, LOCATION_CARRIED); }},
    {"tool rack after the pickaxe wore out", 145, [] { State(79, 1); }, 440,
     [] { EXPECT_EQ(Objects[79].Location, 0); }},
    {"tool rack while a worn-out pickaxe is carried", 145,
     [] {
       State(79, 1);
       Objects[79].Location = LOCATION_CARRIED;
     },
     440, kNothing},
    {"tool rack while the pickaxe is carried", 145, [] { Objects[79].Location = LOCATION_CARRIED; }, 441, kNothing},
    {"tool rack with the pickaxe in an unnamed state elsewhere", 145, [] { State(79, 2); }, 0,
     [] { EXPECT_EQ(Objects[79].Location, 0); }},
    {"bedside table first look finds the wand wherever it was", 146, [] { Objects[52].Location = 15; }, 486,
     [] {
       EXPECT_EQ(Objects[146].State, 1);
       EXPECT_EQ(Objects[52].Location, 87);
     }},
    {"bedside table later", 146,
     [] {
       State(146, 1);
       Objects[52].Location = LOCATION_CARRIED;
     },
     487, [] { EXPECT_EQ(Objects[52].Location, LOCATION_CARRIED); }},
    {"levers all alike", 137, kNothing, 435, kNothing},
    {"research wizards one by one", 15, kNothing, 37, kNothing},
};

INSTANTIATE_TEST_SUITE_P(Examine, ExamineObjectRule, testing::ValuesIn(kObjectCases), CaseName);

// The revealing arms run at every look, not only the first.
TEST_F(ExamineTest, RevealingLooksPutThingsBackEveryTime) {
  CurLoc = 57;
  LocState[57] = 1;
  SelectedObject = 100;
  ExamineObject();
  Objects[101].Location = 0;
  Objects[141].Location = 0;
  ClearCommandState();
  SelectedObject = 100;
  ExamineObject();
  EXPECT_EQ(MessageNum, 383);
  EXPECT_EQ(Objects[101].Location, 57);
  EXPECT_EQ(Objects[141].Location, 57);
}

// ---- carried items ----

class ExamineItemRule : public ExamineTest, public testing::WithParamInterface<RuleCase> {};

TEST_P(ExamineItemRule, Describes) {
  const RuleCase& c = GetParam();
  Objects[c.object].Location = LOCATION_CARRIED;
  c.setUp();
  SelectedItem = c.object;
  ExamineItem();
  EXPECT_EQ(MessageNum, c.message);
  c.check();
}

const RuleCase kItemCases[] = {
    {"one key", 4, [] { State(4, 1); }, 10, kNothing},
    {"no keys at all", 4, [] { State(4, 0); }, 0, kNothing},
    {"no gold", 5, [] { Objects[5].Value = 0; }, 13, kNothing},
    {"gold below zero", 5, [] { Objects[5].Value = -3; }, 0, kNothing},
    {"prism dark", 18, [] { State(18, 0); }, 40, kNothing},
    {"prism in an unnamed state", 18, [] { State(18, 2); }, 0, kNothing},
    {"amulet of light", 20, [] { State(20, 1); }, 78, kNothing},
    {"wizard hand wriggling", 27, [] { State(27, 1); }, 99, kNothing},
    {"wizard hand closed again", 27, [] { State(27, 2); }, 100, kNothing},
    {"recipe", 38, kNothing, 211, kNothing},
    {"wand of dispelling", 49, kNothing, 88, kNothing},
    {"wand of death", 52, kNothing, 92, kNothing},
    {"wand of cleansing", 129, kNothing, 225, kNothing},
    {"shimmering object turned repugnant", 55, [] { State(55, 1); }, 549, kNothing},
    {"ring still coated", 67, [] { State(67, 0); }, 420, kNothing},
    {"ring cleaned and worn", 67, [] { State(67, 2); }, 421, kNothing},
    {"mushrooms of any kind", 74, kNothing, 251, kNothing},
    {"weights in their own order", 77, [] { Objects[77].Color = 1; }, 413, kNothing},
    {"weights recoloured", 77, [] { Objects[77].Color = -1; }, 414, kNothing},
    {"weights of no colour", 77, [] { Objects[77].Color = 0; }, 0, kNothing},
    {"map of mine is studied at every look", 78, [] { State(78, 5); }, 553, [] { EXPECT_EQ(Objects[78].State, 1); }},
    {"blanket gives up the map", 143, kNothing, 429,
     [] {
       EXPECT_EQ(Objects[143].Location, 0);
       EXPECT_EQ(Objects[78].Location, LOCATION_CARRIED);
       EXPECT_EQ(Objects[78].State, 0);
     }},
    {"small bone broken", 142, [] { State(142, 1); }, 381, kNothing},
    {"bird cage with a plover", 148, [] { State(148, 2); }, 526, kNothing},
    {"bird cage in an unnamed state", 148, [] { State(148, 3); }, 0, kNothing},
    {"no copper coins", 108, [] { State(108, 0); }, 0, kNothing},
    {"lump of ore", 131, kNothing, 400, kNothing},
};

INSTANTIATE_TEST_SUITE_P(Examine, ExamineItemRule, testing::ValuesIn(kItemCases), CaseName);

// ---- composed texts ----

std::string InspectText(int16_t item) {
  MessageNum = 0;
  CustomMessage.clear();
  SelectedItem = item;
  ExamineItem();
  EXPECT_EQ(MessageNum, MSG_CUSTOM);
  return CustomMessage;
}

TEST_F(ExamineTest, KeysAreCountedInTheirDescription) {
  Put(4, "Dungeon Keys", 1, LOCATION_CARRIED, 4);
  const std::string four = InspectText(4);
  EXPECT_TRUE(EndsWith(four, ". You are currently carrying 4 of them.")) << four;
  const std::string lead = four.substr(0, four.size() - std::string("4 of them.").size());
  EXPECT_EQ(lead.find("\r\n"), std::string::npos);
  EXPECT_NE(lead.find("key"), std::string::npos);

  Objects[4].State = 2;
  EXPECT_EQ(InspectText(4), lead + "2 of them.");
}

TEST_F(ExamineTest, GoldIsCountedFromThePouchValue) {
  Objects[5].Value = 25;
  Objects[5].State = 7;
  EXPECT_EQ(InspectText(5), "You are carrying coins worth a total of 25 gold.");
  Objects[5].Value = 1;
  EXPECT_EQ(InspectText(5), "You are carrying coins worth a total of 1 gold.");
}

TEST_F(ExamineTest, CopperCoinsShareOneDescription) {
  Put(108, "Copper Coins", 1, LOCATION_CARRIED, 12);
  const std::string many = InspectText(108);
  ASSERT_TRUE(EndsWith(many, ". You have 12 of them.")) << many;
  const std::string description = many.substr(0, many.size() - std::string("You have 12 of them.").size());
  EXPECT_EQ(description.find("\r\n"), std::string::npos);

  Objects[108].State = 2;
  EXPECT_EQ(InspectText(108), description + "You have 2 of them.");
  Objects[108].State = 1;
  EXPECT_EQ(InspectText(108), description + "You have only one left.");
}

// ---- the Bag of Holding ----

class BagTest : public ExamineTest {
 protected:
  void SetUp() override {
    ExamineTest::SetUp();
    Objects[25].Location = LOCATION_CARRIED;
  }
  static constexpr const char* kHint =
      "[To put something in the bag touch the intended object with the bag (use combo).]";

  // The bag's two-sentence description, which stands before the first line break.
  static std::string Description(const std::string& text) { return text.substr(0, text.find("\r\n")); }
};

TEST_F(BagTest, EmptyBag) {
  Objects[25].State = 0;
  const std::string text = InspectText(25);
  const std::string d = Description(text);
  EXPECT_EQ(text, d + "\r\n\r\nThe bag is currently empty.\r\n\r\n" + kHint);
  EXPECT_TRUE(EndsWith(d, ". ")) << d;
  EXPECT_NE(d.find("lizard skin"), std::string::npos) << d;
}

TEST_F(BagTest, OneThingKeepsThePluralAndAnEmptyLine) {
  Objects[25].State = 1;
  Objects[88].Location = LOCATION_IN_BAG;
  const std::string text = InspectText(25);
  EXPECT_EQ(text, Description(text) +
                      "\r\n\r\nThe bag currently holds the following 1 items: \r\n\r\nFeather of Plover\r\n\r\n" +
                      kHint);
}

// The list follows the Recipe, not the object numbers, and only what lies in
// the bag; the count is the bag's own tally.
TEST_F(BagTest, ListFollowsTheRecipeAndCountFollowsTheTally) {
  for (int16_t n : std::initializer_list<int16_t>{131, 140, 99, 88, 86, 101, 142, 93})
    Objects[n].Location = LOCATION_IN_BAG;
  Objects[86].Location = LOCATION_CARRIED;  // touched but not absorbed
  Objects[25].State = 9;
  const std::string text = InspectText(25);
  EXPECT_EQ(text, Description(text) +
                      "\r\n\r\nThe bag currently holds the following 9 items: \r\n"
                      "\r\nElven Arrow\r\nDragon Marrow\r\nGiant Tooth\r\nFeather of Plover\r\nSpark of Lover"
                      "\r\nGoblin Puke\r\nDwarven Gold\r\n\r\n" +
                      kHint);
}

TEST_F(BagTest, OtherThingsInTheBagAreNotListed) {
  Objects[25].State = 1;
  Objects[29].Location = LOCATION_IN_BAG;
  const std::string text = InspectText(25);
  EXPECT_EQ(text, Description(text) + "\r\n\r\nThe bag currently holds the following 1 items: \r\n\r\n\r\n" + kHint);
}

}  // namespace
