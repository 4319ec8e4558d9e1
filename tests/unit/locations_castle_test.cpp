/*
 * Checks the text tables of the castle and tunnel locations and of the two end locations: SitText
 * holds a sentence per situation, ActText the action rows per situation, and LocInfo the title and
 * description. The tests read the tables as the fixture leaves them, and one calls Main to see
 * them rebuilt.
 */
#include <string>

#include "tests/unit/fixture.h"

using namespace qv;
using qvtest::GameTest;

namespace {

// Scans both ranges inclusively, slot 0 too, so a text in a slot outside the normal list would
// also count as an action.
bool NoActions(int16_t l) {
  for (int16_t s = 0; s <= kMaxSit; ++s)
    for (int16_t a = 0; a <= kMaxAct; ++a)
      if (!ActText[l][s][a].empty()) return false;
  return true;
}

}  // namespace

TEST_F(GameTest, EndLocationsShowTheirBannersAndOfferNoActions) {
  EXPECT_EQ(SitText[LOC_END_OF_GAME][0],
            "\r\n************ THE END! ************\r\n\r\nCongratulations! You have finished the game!");
  EXPECT_EQ(SitText[LOC_DEATH][0],
            "\r\n************ YOU ARE DEAD! ************\r\n\r\nYou cannot perform any more actions. \r\n\r\n"
            "However you can use any of the Menu Bar selections.");
  EXPECT_EQ(LocInfo[LOC_END_OF_GAME].Description, "The game is over. You won! You can't do anything else!");
  EXPECT_EQ(LocInfo[LOC_DEATH].Description, "You can't look at anything!");
  EXPECT_TRUE(NoActions(LOC_END_OF_GAME));
  EXPECT_TRUE(NoActions(LOC_DEATH));
  EXPECT_TRUE(NoActions(41));
  EXPECT_FALSE(SitText[41][0].empty());
}

TEST_F(GameTest, RuleWrittenSentencesStartEmptyAndANewGameClearsThem) {
  for (int l : {5, 6, 8}) {
    EXPECT_TRUE(SitText[l][0].empty()) << l;
    EXPECT_FALSE(ActText[l][0][1].empty()) << l;
  }
  // Plays the part of the rules by writing into the empty sentences; otherwise the check after
  // Main would pass even if nothing were cleared.
  SitText[5][0] = "Red, Blue";
  SitText[6][0] = "Red";
  SitText[8][0] = "The Castle symbol glows.";
  Main();
  for (int l : {5, 6, 8}) EXPECT_TRUE(SitText[l][0].empty()) << l;
  // Shows that the restart fills the table again and does not merely empty it.
  EXPECT_EQ(ActText[LOC_ON_PLATE][0][8], "Step off of the plate");
}

// Lists of one location that differ by situation, and the blocks of rows
// shared by several situations.
TEST_F(GameTest, ActionListsFollowTheSituation) {
  EXPECT_EQ(ActText[30][0][3], "");
  EXPECT_EQ(ActText[30][5][3], "");
  // These situations share one block of rows, whereas 0 and 5 above must lack the bridge.
  for (int s : {1, 2, 4, 6}) EXPECT_EQ(ActText[30][s][3], "Cross the Crystal Bridge") << s;
  EXPECT_EQ(ActText[31][2][3], "");
  EXPECT_EQ(ActText[31][3][3], "Cross the Crystal Bridge");
  EXPECT_EQ(ActText[33][1][2], "");
  EXPECT_EQ(ActText[33][2][2], "Lower yourself down through the hole in the floor");
  EXPECT_EQ(ActText[43][3][4], "Grab the Slimy Mold");
  EXPECT_EQ(ActText[44][3][3], "Grab the Slimy Mold");
  EXPECT_EQ(ActText[44][2][3], "");
  for (int16_t s = 0; s <= 2; ++s) EXPECT_EQ(ActText[12][s][9], "Attack the Guards!") << s;
  for (int16_t l = 22; l <= 28; ++l) {
    EXPECT_EQ(LocInfo[l].Title, "Long Tunnel") << l;
    EXPECT_EQ(LocInfo[l].Description, LocInfo[22].Description) << l;
    EXPECT_EQ(ActText[l][1][1], "Crawl in the direction you are facing.") << l;
    EXPECT_EQ(ActText[l][1][2], "Turn yourself around.") << l;
  }
}

// The far half of the tunnel mirrors the near half: what lies behind you on
// the way in lies ahead of you on the way out.
TEST_F(GameTest, LongTunnelSentencesMirrorAroundTheMiddle) {
  // Pairs 22 with 28, 23 with 27 and 24 with 26, with the two directions swapped. The inequality
  // keeps identical sentences from passing as a mirror, and 25, the middle, must read the same
  // both ways.
  for (int16_t i = 0; i < 3; ++i) {
    EXPECT_EQ(SitText[28 - i][0], SitText[22 + i][1]) << i;
    EXPECT_EQ(SitText[28 - i][1], SitText[22 + i][0]) << i;
    EXPECT_NE(SitText[22 + i][0], SitText[22 + i][1]) << i;
  }
  EXPECT_EQ(SitText[25][0], SitText[25][1]);
  EXPECT_FALSE(SitText[25][0].empty());
}
