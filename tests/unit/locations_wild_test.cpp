/*
 * Checks the text tables of the wilderness, cave and mine locations. Some tests compare exact
 * wording, while others sweep the whole table for structure: no gaps in action lists, CR LF line
 * breaks, empty unused locations and fixed totals. Rows condenses the action slots of one
 * situation into a list, which most comparisons of actions are built on.
 */
#include <string>
#include <vector>

#include "tests/unit/fixture.h"

using namespace qv;
using qvtest::GameTest;

namespace {

// The action list as the play screen builds it: the filled slots in order.
std::vector<std::string> Rows(int l, int s) {
  // Starts at slot 1 and drops empty slots, so a position in the result can differ from the slot
  // number: at location 59, situation 1, slot 3 becomes the first row.
  std::vector<std::string> rows;
  for (int a = 1; a <= kMaxAct; ++a)
    if (!ActText[l][s][a].empty()) rows.push_back(ActText[l][s][a]);
  return rows;
}

// Looks at title, description, sentences and action slots, slot 0 included, and stops at the first
// text found.
bool HasText(int l) {
  if (!LocInfo[l].Title.empty() || !LocInfo[l].Description.empty()) return true;
  for (int s = 0; s <= kMaxSit; ++s) {
    if (!SitText[l][s].empty()) return true;
    for (int a = 0; a <= kMaxAct; ++a)
      if (!ActText[l][s][a].empty()) return true;
  }
  return false;
}

}  // namespace

TEST_F(GameTest, GoblinCaveLeaveIsRowOneBehindTwoEmptySlots) {
  EXPECT_TRUE(ActText[59][1][1].empty());
  EXPECT_TRUE(ActText[59][1][2].empty());
  EXPECT_EQ(ActText[59][1][3], "Leave the cave");
  EXPECT_EQ(Rows(59, 1), std::vector<std::string>{"Leave the cave"});
  EXPECT_EQ(Rows(59, 0), (std::vector<std::string>{"Break out of the prison cell", "Do time"}));
}

// Rows are what the rules key on, so apart from the Goblin Cave no empty slot
// may come before a filled one.
TEST_F(GameTest, ActionListsHaveNoGapsOutsideTheGoblinCave) {
  for (int l = 0; l <= kMaxLoc; ++l)
    for (int s = 0; s <= kMaxSit; ++s) {
      // The one permitted gap, whose exact shape the test before this one fixes.
      if (l == 59 && s == 1) continue;
      // Slot 0 must stay empty because Rows begins at 1 and would never list a text stored there.
      EXPECT_TRUE(ActText[l][s][0].empty()) << l << '/' << s;
      // Once an empty slot is met the flag stays set, so filled, empty, filled fails at the third
      // slot, while empty slots at the end are fine.
      bool gap = false;
      for (int a = 1; a <= kMaxAct; ++a) {
        if (ActText[l][s][a].empty())
          gap = true;
        else
          EXPECT_FALSE(gap) << "location " << l << " situation " << s << " action " << a;
      }
    }
}

TEST_F(GameTest, MustyRoomTitleKeepsItsTrailingBlank) {
  EXPECT_EQ(LocInfo[45].Title, "Musty Room ");
  EXPECT_EQ(LocInfo[46].Title, "Smelly Room");
}

TEST_F(GameTest, SomeLocationsOfferNoActionsAtAll) {
  for (int l : {9, 11, 41, 54})
    for (int s = 0; s <= kMaxSit; ++s) EXPECT_TRUE(Rows(l, s).empty()) << l << '/' << s;
  EXPECT_EQ(SitText[54][0], "The Wooden Cage is occupied by a very large Raptor.");
  EXPECT_EQ(SitText[54][1], "The Wooden Cage is broken and empty.");
}

TEST_F(GameTest, CaveEntranceWithoutSentenceStillOffersItsExits) {
  EXPECT_TRUE(SitText[48][2].empty());
  EXPECT_EQ(Rows(48, 2), (std::vector<std::string>{"Leave the cave", "Enter the rear chamber"}));
}

TEST_F(GameTest, UnusedLocationsHoldNoText) {
  for (int l : {0, 1, 2, 3, 4, 10, 21, 89, 90}) EXPECT_FALSE(HasText(l)) << l;
  for (int l = 45; l <= 88; ++l) {
    EXPECT_FALSE(LocInfo[l].Title.empty()) << l;
    EXPECT_FALSE(LocInfo[l].Description.empty()) << l;
  }
}

// Situations that share one line of actions must each hold the whole list.
TEST_F(GameTest, SharedActionListsAreStoredInEverySituation) {
  struct Shared {
    int l;
    std::vector<int> sits;
  };
  // The listed situations need not be consecutive: location 55 shares its list among 0, 1 and 3,
  // and 2 is left out of the comparison.
  const Shared table[] = {{47, {0, 1}},          {48, {0, 1, 2}}, {55, {0, 1, 3}}, {60, {0, 1, 2, 3}},
                          {80, {0, 1, 2, 3, 4}}, {81, {0, 1, 2}}, {85, {0, 1, 2}}, {87, {0, 1}}};
  for (const Shared& c : table) {
    // Without this, situations that are all empty would compare equal and pass.
    ASSERT_FALSE(Rows(c.l, c.sits[0]).empty()) << c.l;
    for (int s : c.sits) EXPECT_EQ(Rows(c.l, s), Rows(c.l, c.sits[0])) << c.l << '/' << s;
  }
  // Situation 1 must be the list of situation 0 plus one last row, so the earlier rows keep their
  // positions when the doorway appears.
  std::vector<std::string> doorway = Rows(74, 0);
  doorway.push_back("Enter the Strange Doorway");
  EXPECT_EQ(Rows(74, 1), doorway);
}

TEST_F(GameTest, LineBreaksAreAlwaysCrLf) {
  // Tests both directions: a CR must be followed by LF and an LF preceded by CR. The bounds are
  // checked first, so a CR at the very end or an LF at the very start fails without reading
  // outside the text.
  auto clean = [](const std::string& t) {
    for (size_t i = 0; i < t.size(); ++i) {
      if (t[i] == '\r' && (i + 1 == t.size() || t[i + 1] != '\n')) return false;
      if (t[i] == '\n' && (i == 0 || t[i - 1] != '\r')) return false;
    }
    return true;
  };
  for (int l = 0; l <= kMaxLoc; ++l) {
    EXPECT_TRUE(clean(LocInfo[l].Title)) << l;
    EXPECT_TRUE(clean(LocInfo[l].Description)) << l;
    for (int s = 0; s <= kMaxSit; ++s) {
      EXPECT_TRUE(clean(SitText[l][s])) << l << '/' << s;
      for (int a = 0; a <= kMaxAct; ++a) EXPECT_TRUE(clean(ActText[l][s][a])) << l << '/' << s << '/' << a;
    }
  }
}

TEST_F(GameTest, MineAreasShowTunnelsAndFixturesOnTwoLines) {
  const std::string opening = "This is one of many similar rooms in the mine. Exits include ";
  // rfind with position 0 can match only at the start, which makes it a prefix test; a result of 0
  // means the description begins with the opening.
  for (int l = 61; l <= 74; ++l) EXPECT_EQ(LocInfo[l].Description.rfind(opening, 0), 0u) << l;
  EXPECT_EQ(LocInfo[65].Description, opening + "three tunnels");
  EXPECT_EQ(SitText[64][0], "The tunnel is marked Orange-45.\r\n There is a Tool Rack here.");
  EXPECT_EQ(SitText[66][0], "The tunnels are marked Gray-12, Red-27, and White-18.");
  EXPECT_EQ(SitText[74][1],
            "The tunnels are marked Light-Blue-24, Purple-42, and Purple-30.\r\nThere is a Strange Doorway here.");
}

TEST_F(GameTest, HiveSwarmSentenceHasTwoParagraphs) {
  const std::string& t = SitText[47][0];
  const size_t brk = t.find("\r\n\r\n");
  ASSERT_NE(brk, std::string::npos);
  // The search resumes after the four characters of the blank line, so the second paragraph must
  // be a single line. The two checks below make sure neither paragraph is empty.
  EXPECT_EQ(t.find("\r\n", brk + 4), std::string::npos);
  EXPECT_GT(brk, 0u);
  EXPECT_LT(brk + 4, t.size());
}

// The Musty Room opens with the Dirty Room's sentence.
TEST_F(GameTest, MustyRoomRepeatsTheDirtyRoomSlimeSentence) {
  // An empty sentence would be a prefix of any text, so the comparison below would prove nothing.
  ASSERT_FALSE(SitText[43][0].empty());
  EXPECT_EQ(SitText[45][0].rfind(SitText[43][0], 0), 0u);
  EXPECT_GT(SitText[45][0].size(), SitText[43][0].size());
}

// Totals over the whole table catch a text lost or added in a place no other test names. A list
// counts once per location and situation with at least one row, and actions counts the rows in
// them.
TEST_F(GameTest, WholeTableIsFilled) {
  int titles = 0, sentences = 0, actions = 0, lists = 0;
  for (int l = 0; l <= kMaxLoc; ++l) {
    if (!LocInfo[l].Title.empty()) ++titles;
    for (int s = 0; s <= kMaxSit; ++s) {
      if (!SitText[l][s].empty()) ++sentences;
      const size_t rows = Rows(l, s).size();
      actions += static_cast<int>(rows);
      if (rows > 0) ++lists;
    }
  }
  EXPECT_EQ(titles, 82);
  EXPECT_EQ(sentences, 160);
  EXPECT_EQ(actions, 360);
  EXPECT_EQ(lists, 159);
}
