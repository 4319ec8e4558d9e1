#include <array>
#include <initializer_list>

#include "rules/handlers.h"
#include "rules/mine.h"
#include "tests/unit/fixture.h"

using namespace qv;

namespace {

// Each tunnel row as the players see it: the area it leads to, and the lever
// position that refuses it (0: never refused).
struct TunnelRow {
  int16_t code;
  int16_t to;
  int16_t lever;
  int16_t blockedAt;
};

constexpr int16_t kRed = 132, kYellow = 133, kLightBlue = 134, kDarkBlue = 135, kGreen = 136,
                  kGray = 137, kOrange = 138, kPurple = 139;

constexpr std::array<TunnelRow, 34> kTunnelRows{{
    {6102, 66, 0, 0},           {6103, 62, kOrange, -1},    {6201, 63, kLightBlue, -1},
    {6202, 65, kYellow, -1},    {6203, 61, kOrange, -1},    {6301, 64, kOrange, 1},
    {6302, 62, kLightBlue, -1}, {6401, 63, kOrange, 1},     {6501, 68, kOrange, 1},
    {6502, 66, kGray, 1},       {6503, 62, kYellow, -1},    {6601, 65, kGray, 1},
    {6602, 67, kRed, 1},        {6603, 61, 0, 0},           {6701, 68, kRed, -1},
    {6702, 69, kGray, -1},      {6703, 66, kRed, 1},        {6801, 65, kOrange, 1},
    {6802, 71, kDarkBlue, 1},   {6803, 70, kOrange, -1},    {6804, 67, kRed, -1},
    {6901, 70, kYellow, 1},     {6902, 67, kGray, -1},      {7001, 68, kOrange, -1},
    {7002, 74, kPurple, -1},    {7003, 69, kYellow, 1},     {7101, 68, kDarkBlue, 1},
    {7102, 74, kPurple, 1},     {7201, 73, kGreen, 1},      {7202, 74, kLightBlue, 1},
    {7301, 72, kGreen, 1},      {7401, 72, kLightBlue, 1},  {7402, 71, kPurple, 1},
    {7403, 70, kPurple, -1},
}};

class MineTest : public qvtest::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    for (int16_t lever = kRed; lever <= kPurple; ++lever) Objects[lever].State = 1;
    Objects[144].State = 0;
  }

  // Lever 132 + i stands at -1 when bit i is set.
  static void SetLevers(int positions) {
    for (int i = 0; i < 8; ++i) Objects[kRed + i].State = (positions >> i) & 1 ? -1 : 1;
  }

  static std::array<int32_t, 8> Levers() {
    std::array<int32_t, 8> s{};
    for (int i = 0; i < 8; ++i) s[i] = Objects[kRed + i].State;
    return s;
  }

  static void Act(int16_t code) {
    CurLoc = static_cast<int16_t>(code / 100);
    SelectedAction = static_cast<int16_t>(code % 100);
    MessageNum = 0;
    DoLocationAction();
  }
};

}  // namespace

TEST_F(MineTest, EveryTunnelMoveFollowsTheLeversInAllPositions) {
  for (int positions = 0; positions < 256; ++positions) {
    for (const TunnelRow& row : kTunnelRows) {
      SetLevers(positions);
      const auto before = Levers();
      const bool refused = row.lever != 0 && Objects[row.lever].State == row.blockedAt;
      Act(row.code);
      if (refused) {
        EXPECT_EQ(CurLoc, row.code / 100) << row.code << " at " << positions;
        EXPECT_EQ(MessageNum, 433) << row.code << " at " << positions;
      } else {
        EXPECT_EQ(CurLoc, row.to) << row.code << " at " << positions;
        EXPECT_EQ(MessageNum, 434) << row.code << " at " << positions;
      }
      EXPECT_EQ(Levers(), before) << "a move never pulls a lever: " << row.code;
    }
  }
}

TEST_F(MineTest, TunnelTableJoinsEachAreaPairOnceAndNamesBothRows) {
  for (const Tunnel& t : TunnelTable) {
    int found = 0;
    for (const TunnelRow& row : kTunnelRows) {
      const int16_t from = static_cast<int16_t>(row.code / 100);
      if ((from == t.AreaA && row.to == t.AreaB && row.code == t.CodeFromA) ||
          (from == t.AreaB && row.to == t.AreaA && row.code == t.CodeFromB)) {
        ++found;
        EXPECT_EQ(t.Lever, row.lever) << row.code;
        if (t.Lever != 0) {
          EXPECT_EQ(t.OpenAt, -row.blockedAt) << row.code;
        }
      }
    }
    EXPECT_EQ(found, 2) << t.AreaA << "-" << t.AreaB;
  }
}

TEST_F(MineTest, LeverAtAnOddValueBlocksNothing) {
  for (int16_t lever = kRed; lever <= kPurple; ++lever) Objects[lever].State = 0;
  for (const TunnelRow& row : kTunnelRows) {
    Act(row.code);
    EXPECT_EQ(CurLoc, row.to) << row.code;
  }
}

TEST_F(MineTest, LeverRowsPullTheirLeverBothWays) {
  const std::array<std::array<int16_t, 2>, 8> rows{{
      {6204, kRed}, {6303, kGray}, {6504, kYellow}, {6903, kLightBlue},
      {7004, kPurple}, {7103, kGreen}, {7203, kDarkBlue}, {7302, kOrange},
  }};
  for (const auto& [code, lever] : rows) {
    SetLevers(0);
    Act(code);
    EXPECT_EQ(MessageNum, 432) << code;
    EXPECT_EQ(CurLoc, code / 100) << code;
    for (int16_t l = kRed; l <= kPurple; ++l) EXPECT_EQ(Objects[l].State, l == lever ? -1 : 1) << code;
    Act(code);
    EXPECT_EQ(Objects[lever].State, 1) << code;
  }
}

TEST_F(MineTest, BlackLeverResetsAllEightEvenWhenAlreadyReset) {
  for (int positions : {0xA5, 0xFF, 0}) {
    SetLevers(positions);
    Act(6104);
    EXPECT_EQ(MessageNum, 436);
    EXPECT_EQ(CurLoc, 61);
    EXPECT_EQ(Levers(), (std::array<int32_t, 8>{1, 1, 1, 1, 1, 1, 1, 1})) << positions;
  }
}

TEST_F(MineTest, LeverUsedOnSiteDoesWhatItsRowDoes) {
  for (int16_t lever = kRed; lever <= kPurple; ++lever) {
    SetLevers(0);
    SelectedObject = lever;
    MessageNum = 0;
    UseObject();
    EXPECT_EQ(MessageNum, 432);
    EXPECT_EQ(Objects[lever].State, -1);
  }
  SetLevers(0x3C);
  SelectedObject = 144;
  MessageNum = 0;
  UseObject();
  EXPECT_EQ(MessageNum, 436);
  EXPECT_EQ(Levers(), (std::array<int32_t, 8>{1, 1, 1, 1, 1, 1, 1, 1}));

  for (int16_t other : std::initializer_list<int16_t>{0, 131, 140, 143, 145}) {
    SetLevers(0x0F);
    SelectedObject = other;
    MessageNum = 0;
    UseObject();
    EXPECT_EQ(Levers()[0], -1) << other;
  }
  SelectedObject = 0;
}

TEST_F(MineTest, LadderCollapsesTheEntranceOnlyWithRingAndOre) {
  struct Case {
    bool ring;
    bool ore;
  };
  for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    Objects[80].Location = c.ring ? LOCATION_CARRIED : 75;
    Objects[131].Location = c.ore ? LOCATION_CARRIED : LOCATION_IN_BAG;
    Objects[107].Location = 60;
    LocState[60] = 1;
    Act(6101);
    EXPECT_EQ(CurLoc, 60);
    const bool both = c.ring && c.ore;
    EXPECT_EQ(MessageNum, both ? 554 : 0) << c.ring << c.ore;
    EXPECT_EQ(Objects[107].Location, both ? 0 : 60) << c.ring << c.ore;
    EXPECT_EQ(LocState[60], both ? 3 : 1) << c.ring << c.ore;
  }
}

TEST_F(MineTest, StrangeDoorwayAndRowsWithoutAnArm) {
  Act(7404);
  EXPECT_EQ(CurLoc, 75);
  EXPECT_EQ(MessageNum, 0);

  SetLevers(0x55);
  const auto before = Levers();
  for (int16_t code : std::initializer_list<int16_t>{6105, 6205, 6304, 6402, 6604, 6805, 7405, 7303, 6109}) {
    Act(code);
    EXPECT_EQ(CurLoc, code / 100) << code;
    EXPECT_EQ(MessageNum, 0) << code;
  }
  EXPECT_EQ(Levers(), before);
}
