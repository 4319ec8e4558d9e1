#include <deque>
#include <string>
#include <vector>

#include "rules/handlers.h"
#include "rules/scale.h"
#include "tests/unit/fixture.h"
#include "world/random.h"

using namespace qv;

namespace {

// A game with dice: the colour draws come from a list, and every draw is counted.
class ScaleTest : public qvtest::RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    SetColorSource([this]() -> int16_t {
      ++draws_;
      if (dice_.empty()) return 1;
      const int16_t c = dice_.front();
      dice_.pop_front();
      return c;
    });
    Objects[OBJ_SET_OF_WEIGHTS].Location = LOCATION_CARRIED;
    Objects[OBJ_SET_OF_WEIGHTS].Color = WEIGHTS_NORMAL;
    Objects[OBJ_BAG_OF_RINGS].Location = 0;
    Objects[OBJ_MAD_DWARF].Location = LOC_CAMPSITE;
    Objects[OBJ_MAD_DWARF].State = 1;
    Objects[OBJ_BLANKET].Location = LOC_CAMPSITE;
  }
  void TearDown() override {
    SetColorSource(nullptr);
    RulesTest::TearDown();
  }

  void Dice(std::vector<int16_t> colours) { dice_.assign(colours.begin(), colours.end()); }

  std::deque<int16_t> dice_;
  int draws_ = 0;
};

std::string Scale(const std::string& dwarf, const std::string& yours) {
  return "The weights currently on the scale are: \r\n\r\nDwarf side: " + dwarf + "\r\nYour Side:  " + yours;
}

}  // namespace

TEST(WeightColorTest, WordsForTheSixColoursOnly) {
  const char* words[] = {"", "Red", "Yellow", "Blue", "Orange", "Purple", "Green", ""};
  for (int16_t c = 0; c <= 7; ++c) EXPECT_EQ(WeightColor(c), words[c]) << c;
  EXPECT_EQ(WeightColor(-1), "");
}

TEST(ScaleStateTest, PlaceWeightFillsTheFirstFreePlaceAndAlwaysCountsTheMove) {
  struct Case {
    int32_t state;
    int16_t color;
    int32_t placed;
  };
  const Case cases[] = {
      {110000, 6, 126000}, {126000, 1, 136100}, {136100, 5, 146150},
      {146150, 2, 156152}, {156152, 3, 166152},  // full: only the move number grows
      {210000, 4, 224000}, {0, 3, 13000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceWeight(c.state, c.color), c.placed) << c.state << " + " << c.color;
    EXPECT_EQ(ScaleMoveNumber(c.placed), ScaleMoveNumber(c.state) + 1) << c.state;
  }
}

TEST(ScaleStateTest, WeightsDistinctIgnoresEmptyPlaces) {
  struct Case {
    int32_t state;
    bool distinct;
  };
  const Case cases[] = {
      {110000, true}, {126000, true}, {156152, true}, {143210, true},
      {136600, false}, {156156, false}, {146106, false}, {154024, false}, {150404, false},
  };
  for (const Case& c : cases) EXPECT_EQ(WeightsDistinct(c.state), c.distinct) << c.state;
}

TEST_F(ScaleTest, DwarfChooseWeightByCase) {
  struct Case {
    int32_t state;
    int16_t die;
    int16_t chosen;
  };
  const Case cases[] = {
      // He answers the player's first weight with the die, but never with the same colour.
      {126000, 3, 3}, {126000, 6, 1}, {123000, 3, 4}, {121000, 2, 2},
      // His second weight: the lowest free colour that does not balance.
      {146150, 1, 2}, {143120, 1, 5}, {141230, 1, 4},
      // He begins with the die.
      {210000, 4, 4}, {210000, 6, 6},
      // His second weight when he began: no answer of the player may balance.
      {234500, 2, 1}, {231200, 2, 3}, {235100, 2, 3}, {232100, 2, 6}, {233600, 1, 1},
      // No weight of his to place.
      {110000, 2, 0}, {136100, 2, 0}, {156152, 2, 0}, {220000 + 4000, 2, 0}, {253156, 2, 0}, {0, 2, 0},
  };
  for (const Case& c : cases) {
    for (int16_t color : {int16_t{1}, int16_t{-1}}) {
      Objects[OBJ_SET_OF_WEIGHTS].Color = color;  // he reckons with the colours either way
      Dice({c.die});
      draws_ = 0;
      EXPECT_EQ(DwarfChooseWeight(c.state), c.chosen) << c.state << " die " << c.die << " colour " << color;
      EXPECT_EQ(draws_, 1) << "one draw at every call, used or not: " << c.state;
    }
  }
}

TEST_F(ScaleTest, DwarfNeverLetsAnHonestScaleBalance) {
  // Every die and every choice of the player, in both orders of play.
  for (int16_t die = 1; die <= 6; ++die) {
    for (int16_t p1 = 1; p1 <= 6; ++p1) {
      for (int16_t p2 = 1; p2 <= 6; ++p2) {
        Dice({die});
        int32_t s = PlaceWeight(110000, p1);
        s = PlaceWeight(s, DwarfChooseWeight(s));
        if (WeightsDistinct(PlaceWeight(s, p2))) {
          s = PlaceWeight(s, p2);
          const int16_t d = DwarfChooseWeight(s);
          ASSERT_NE(d, 0) << s;
          s = PlaceWeight(s, d);
          EXPECT_TRUE(WeightsDistinct(s)) << s;
          EXPECT_NE(WeighScale(s), 0) << s;
        }

        Dice({die});
        s = PlaceWeight(210000, DwarfChooseWeight(210000));
        if (!WeightsDistinct(PlaceWeight(s, p1))) continue;
        s = PlaceWeight(s, p1);
        const int16_t d = DwarfChooseWeight(s);
        ASSERT_NE(d, 0) << s;
        s = PlaceWeight(s, d);
        if (!WeightsDistinct(PlaceWeight(s, p2))) continue;
        s = PlaceWeight(s, p2);
        EXPECT_TRUE(WeightsDistinct(s)) << s;
        EXPECT_NE(WeighScale(s), 0) << s;
      }
    }
  }
}

TEST_F(ScaleTest, WeighScaleCountsThePlayersRecolouredWeightsReversed) {
  struct Case {
    int32_t state;
    int16_t plain;       // Color 1
    int16_t recoloured;  // Color -1
  };
  const Case cases[] = {
      // You began: your pan holds the first and third weights.
      {156152, 1, 0},  // your 6+5 against 1+2; recoloured 1+2
      {153456, 2, 2},  // your 3+5 against 4+6; recoloured 4+2
      {151625, 2, 0},  // your 1+2 against 6+5; recoloured 6+5
      {151234, 2, 1},  // your 1+3 against 2+4; recoloured 6+4
      // The Dwarf began: your pan holds the second and fourth weights.
      {256152, 2, 0},  // his 6+5 against your 1+2; recoloured 6+5
      {251234, 1, 1},  // his 1+3 against your 2+4; recoloured 5+3
      {251645, 1, 2},  // his 1+4 against your 6+5; recoloured 1+2
      {253156, 2, 2},  // his 3+5 against your 1+6; recoloured 6+1
      {0, 0, 0},
  };
  for (const Case& c : cases) {
    Objects[OBJ_SET_OF_WEIGHTS].Color = WEIGHTS_NORMAL;
    EXPECT_EQ(WeighScale(c.state), c.plain) << c.state;
    Objects[OBJ_SET_OF_WEIGHTS].Color = WEIGHTS_RECOLORED;
    EXPECT_EQ(WeighScale(c.state), c.recoloured) << c.state << " recoloured";
  }
}

TEST_F(ScaleTest, ShowScaleWritesBothPansIntoTheCurrentLocation) {
  struct Case {
    int16_t loc;
    int32_t state;
    std::string text;
  };
  const Case cases[] = {
      {LOC_SCALE_PLACE, 110000, Scale("  ", "  ")},
      {LOC_SCALE_PLACE, 126000, Scale("  ", "Green  ")},
      {LOC_SCALE_PLACE, 136100, Scale("Red  ", "Green  ")},
      {LOC_SCALE_WEIGH, 156152, Scale("Red  Yellow", "Green  Purple")},
      {LOC_SCALE_PLACE, 223000, Scale("Blue  ", "  ")},
      {LOC_SCALE_WEIGH, 253156, Scale("Blue  Purple", "Red  Green")},
      {LOC_SCALE_WEIGH, 0, Scale("", "")},
  };
  for (const Case& c : cases) {
    CurLoc = c.loc;
    SitText[LOC_SCALE_WEIGH][0].clear();
    SitText[LOC_SCALE_PLACE][0].clear();
    MessageNum = 0;
    ShowScale(c.state);
    EXPECT_EQ(SitText[c.loc][0], c.text) << c.state;
    EXPECT_TRUE(SitText[c.loc == LOC_SCALE_WEIGH ? LOC_SCALE_PLACE : LOC_SCALE_WEIGH][0].empty()) << c.state;
    EXPECT_EQ(MessageNum, MSG_DESCRIBE);
  }
}

TEST_F(ScaleTest, RecolouredGameWonByPlayingGreenFirst) {
  Objects[OBJ_SET_OF_WEIGHTS].Color = WEIGHTS_RECOLORED;
  Dice({6, 4});  // the Dwarf's die hits Green, so he answers Red
  CurLoc = LOC_SCALE_START;

  Act(1);  // You play first
  EXPECT_EQ(CurLoc, LOC_SCALE_PLACE);
  EXPECT_EQ(Objects[OBJ_SET_OF_WEIGHTS].State, 110000);
  EXPECT_EQ(SitText[6][0], Scale("  ", "  "));
  EXPECT_EQ(MessageNum, MSG_DESCRIBE);

  Act(6);  // Green
  EXPECT_EQ(CurLoc, LOC_SCALE_PLACE);
  EXPECT_EQ(Objects[OBJ_SET_OF_WEIGHTS].State, 136100);
  EXPECT_EQ(SitText[6][0], Scale("Red  ", "Green  "));

  Act(1);  // Red again is refused and the Dwarf does not move
  EXPECT_EQ(MessageNum, 431);
  EXPECT_EQ(CurLoc, LOC_SCALE_PLACE);
  EXPECT_EQ(Objects[OBJ_SET_OF_WEIGHTS].State, 136100);
  EXPECT_EQ(draws_, 1);

  Act(5);  // Purple; the Dwarf answers Yellow and the scale is full
  EXPECT_EQ(CurLoc, LOC_SCALE_WEIGH);
  EXPECT_EQ(Objects[OBJ_SET_OF_WEIGHTS].State, 156152);
  EXPECT_EQ(SitText[5][0], Scale("Red  Yellow", "Green  Purple"));
  EXPECT_EQ(MessageNum, MSG_DESCRIBE);
  EXPECT_EQ(draws_, 2);

  Act(1);  // Check if the scale balances
  EXPECT_EQ(MessageNum, 428);
  EXPECT_EQ(CurLoc, LOC_CAMPSITE);
  EXPECT_EQ(Objects[OBJ_SET_OF_WEIGHTS].State, 0);
  EXPECT_EQ(Objects[OBJ_SET_OF_WEIGHTS].Location, 0);
  EXPECT_EQ(Objects[OBJ_BAG_OF_RINGS].Location, LOCATION_CARRIED);
  EXPECT_EQ(Objects[OBJ_MAD_DWARF].Location, 0);
  EXPECT_EQ(Objects[OBJ_BLANKET].Location, LOC_CAMPSITE);
  EXPECT_EQ(LocState[LOC_CAMPSITE], 1);
}

TEST_F(ScaleTest, HonestGameLostWhenTheDwarfBegins) {
  Dice({3, 5, 5});
  CurLoc = LOC_SCALE_START;

  Act(2);  // Let the Dwarf play first: he places Blue
  EXPECT_EQ(CurLoc, LOC_SCALE_PLACE);
  EXPECT_EQ(Objects[OBJ_SET_OF_WEIGHTS].State, 223000);
  EXPECT_EQ(SitText[6][0], Scale("Blue  ", "  "));

  Act(1);  // Red; he answers Purple, which no fourth weight can balance
  EXPECT_EQ(CurLoc, LOC_SCALE_PLACE);
  EXPECT_EQ(Objects[OBJ_SET_OF_WEIGHTS].State, 243150);
  EXPECT_EQ(SitText[6][0], Scale("Blue  Purple", "Red  "));

  Act(6);  // Green; he has nothing more to place
  EXPECT_EQ(CurLoc, LOC_SCALE_WEIGH);
  EXPECT_EQ(Objects[OBJ_SET_OF_WEIGHTS].State, 253156);
  EXPECT_EQ(SitText[5][0], Scale("Blue  Purple", "Red  Green"));
  EXPECT_EQ(draws_, 3);

  Act(1);  // his 8 against your 7
  EXPECT_EQ(MessageNum, 427);
  EXPECT_EQ(CurLoc, LOC_CAMPSITE);
  EXPECT_EQ(Objects[OBJ_SET_OF_WEIGHTS].State, 0);
  EXPECT_EQ(Objects[OBJ_SET_OF_WEIGHTS].Location, LOCATION_CARRIED);
  EXPECT_EQ(Objects[OBJ_BAG_OF_RINGS].Location, 0);
  EXPECT_EQ(Objects[OBJ_MAD_DWARF].Location, LOC_CAMPSITE);
  EXPECT_EQ(LocState[LOC_CAMPSITE], 0);
}

TEST_F(ScaleTest, HonestGameLostWithThePlayersPanHeavier) {
  Dice({2, 1});
  CurLoc = LOC_SCALE_START;
  Act(1);
  Act(6);  // Green; he answers Yellow
  Act(5);  // Purple; he answers Red
  EXPECT_EQ(Objects[OBJ_SET_OF_WEIGHTS].State, 156251);
  EXPECT_EQ(CurLoc, LOC_SCALE_WEIGH);
  Act(1);
  EXPECT_EQ(MessageNum, 426);
  EXPECT_EQ(CurLoc, LOC_CAMPSITE);
  EXPECT_EQ(Objects[OBJ_SET_OF_WEIGHTS].State, 0);
  EXPECT_EQ(Objects[OBJ_SET_OF_WEIGHTS].Location, LOCATION_CARRIED);
}

TEST_F(ScaleTest, RecolouredWeightsLetGreenFirstAlwaysWin) {
  Objects[OBJ_SET_OF_WEIGHTS].Color = WEIGHTS_RECOLORED;
  for (int16_t die = 1; die <= 6; ++die) {
    Dice({die});
    int32_t s = PlaceWeight(110000, 6);
    s = PlaceWeight(s, DwarfChooseWeight(s));
    bool won = false;
    for (int16_t p2 = 1; p2 <= 5 && !won; ++p2) {
      if (!WeightsDistinct(PlaceWeight(s, p2))) continue;
      const int32_t full = PlaceWeight(PlaceWeight(s, p2), DwarfChooseWeight(PlaceWeight(s, p2)));
      won = WeighScale(full) == 0;
    }
    EXPECT_TRUE(won) << "die " << die;
  }
}
