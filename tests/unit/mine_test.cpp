/*
 * Drives the mine's numbered actions through Act and compares the resulting location, message and
 * lever positions with expectations written out by hand. An action code is the area number times
 * 100 plus the row, so 6203 is row 3 in area 62. The fixture starts every test with the eight
 * coloured levers at 1 and the black one at 0, and tests that sweep positions set the levers again
 * before each move. One test also holds TunnelTable against the same rows.
 */
#include <array>
#include <initializer_list>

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

// Tunnels appear twice, once from each end, which gives 34 rows for 17 tunnels. Codes 6103 and
// 6203, for example, are the two ends of one tunnel, so they share the orange lever and the
// refusing position -1.
constexpr std::array<TunnelRow, 34> kTunnelRows{{
    {6102, LOC_MINE_AREA_54, 0, 0},
    {6103, LOC_MINE_AREA_33, OBJ_ORANGE_LEVER, -1},
    {6201, LOC_MINE_AREA_45, OBJ_LIGHT_BLUE_LEVER, -1},
    {6202, LOC_MINE_AREA_12, OBJ_YELLOW_LEVER, -1},
    {6203, LOC_MINE_AREA_18, OBJ_ORANGE_LEVER, -1},
    {6301, LOC_MINE_AREA_21, OBJ_ORANGE_LEVER, 1},
    {6302, LOC_MINE_AREA_33, OBJ_LIGHT_BLUE_LEVER, -1},
    {6401, LOC_MINE_AREA_45, OBJ_ORANGE_LEVER, 1},
    {6501, LOC_MINE_AREA_36, OBJ_ORANGE_LEVER, 1},
    {6502, LOC_MINE_AREA_54, OBJ_GRAY_LEVER, 1},
    {6503, LOC_MINE_AREA_33, OBJ_YELLOW_LEVER, -1},
    {6601, LOC_MINE_AREA_12, OBJ_GRAY_LEVER, 1},
    {6602, LOC_MINE_AREA_27, OBJ_RED_LEVER, 1},
    {6603, LOC_MINE_AREA_18, 0, 0},
    {6701, LOC_MINE_AREA_36, OBJ_RED_LEVER, -1},
    {6702, LOC_MINE_AREA_48, OBJ_GRAY_LEVER, -1},
    {6703, LOC_MINE_AREA_54, OBJ_RED_LEVER, 1},
    {6801, LOC_MINE_AREA_12, OBJ_ORANGE_LEVER, 1},
    {6802, LOC_MINE_AREA_42, OBJ_DARK_BLUE_LEVER, 1},
    {6803, LOC_MINE_AREA_30, OBJ_ORANGE_LEVER, -1},
    {6804, LOC_MINE_AREA_27, OBJ_RED_LEVER, -1},
    {6901, LOC_MINE_AREA_30, OBJ_YELLOW_LEVER, 1},
    {6902, LOC_MINE_AREA_27, OBJ_GRAY_LEVER, -1},
    {7001, LOC_MINE_AREA_36, OBJ_ORANGE_LEVER, -1},
    {7002, LOC_MINE_AREA_51, OBJ_PURPLE_LEVER, -1},
    {7003, LOC_MINE_AREA_48, OBJ_YELLOW_LEVER, 1},
    {7101, LOC_MINE_AREA_36, OBJ_DARK_BLUE_LEVER, 1},
    {7102, LOC_MINE_AREA_51, OBJ_PURPLE_LEVER, 1},
    {7201, LOC_MINE_AREA_39, OBJ_GREEN_LEVER, 1},
    {7202, LOC_MINE_AREA_51, OBJ_LIGHT_BLUE_LEVER, 1},
    {7301, LOC_MINE_AREA_24, OBJ_GREEN_LEVER, 1},
    {7401, LOC_MINE_AREA_24, OBJ_LIGHT_BLUE_LEVER, 1},
    {7402, LOC_MINE_AREA_42, OBJ_PURPLE_LEVER, 1},
    {7403, LOC_MINE_AREA_30, OBJ_PURPLE_LEVER, -1},
}};

class MineTest : public qvtest::RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    for (int16_t lever = OBJ_RED_LEVER; lever <= OBJ_PURPLE_LEVER; ++lever) Objects[lever].State = 1;
    Objects[OBJ_BLACK_LEVER].State = 0;
  }

  // The i-th coloured lever stands at -1 when bit i is set.
  static void SetLevers(int positions) {
    for (int i = 0; i < 8; ++i) Objects[OBJ_RED_LEVER + i].State = (positions >> i) & 1 ? -1 : 1;
  }

  static std::array<int32_t, 8> Levers() {
    std::array<int32_t, 8> s{};
    for (int i = 0; i < 8; ++i) s[i] = Objects[OBJ_RED_LEVER + i].State;
    return s;
  }

  // The row an action code names, at the area it names.
  static void ActCode(int16_t code) { Act(static_cast<int16_t>(code / 100), static_cast<int16_t>(code % 100)); }
};

}  // namespace

TEST_F(MineTest, EveryTunnelMoveFollowsTheLeversInAllPositions) {
  for (int positions = 0; positions < 256; ++positions) {
    for (const TunnelRow& row : kTunnelRows) {
      SetLevers(positions);
      const auto before = Levers();
      // Worked out before the move, from the position just set. The test for lever 0 matters for
      // 6102 and 6603: without it they would compare object 0, blank in a new game, with blockedAt
      // 0 and count as refused.
      const bool refused = row.lever != 0 && Objects[row.lever].State == row.blockedAt;
      ActCode(row.code);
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
      // A row matches only if its start, its destination and its code all agree with one direction
      // of the tunnel, so an entry with its two codes swapped would find nothing.
      if ((from == t.AreaA && row.to == t.AreaB && row.code == t.CodeFromA) ||
          (from == t.AreaB && row.to == t.AreaA && row.code == t.CodeFromB)) {
        ++found;
        EXPECT_EQ(t.Lever, row.lever) << row.code;
        if (t.Lever != 0) {
          // The table stores the position that lets the player through, the rows the one that
          // refuses, so they are opposite: refused at -1 means OpenAt 1.
          EXPECT_EQ(t.OpenAt, -row.blockedAt) << row.code;
        }
      }
    }
    EXPECT_EQ(found, 2) << t.AreaA << "-" << t.AreaB;
  }
}

TEST_F(MineTest, LeverAtAnOddValueBlocksNothing) {
  // 0 equals neither 1 nor -1, so this shows that a tunnel refuses on an exact match with its
  // blocked position, not at every position but the open one.
  for (int16_t lever = OBJ_RED_LEVER; lever <= OBJ_PURPLE_LEVER; ++lever) Objects[lever].State = 0;
  for (const TunnelRow& row : kTunnelRows) {
    ActCode(row.code);
    EXPECT_EQ(CurLoc, row.to) << row.code;
  }
}

TEST_F(MineTest, LeverRowsPullTheirLeverBothWays) {
  const std::array<std::array<int16_t, 2>, 8> rows{{
      {6204, OBJ_RED_LEVER},
      {6303, OBJ_GRAY_LEVER},
      {6504, OBJ_YELLOW_LEVER},
      {6903, OBJ_LIGHT_BLUE_LEVER},
      {7004, OBJ_PURPLE_LEVER},
      {7103, OBJ_GREEN_LEVER},
      {7203, OBJ_DARK_BLUE_LEVER},
      {7302, OBJ_ORANGE_LEVER},
  }};
  for (const auto& [code, lever] : rows) {
    SetLevers(0);
    ActCode(code);
    EXPECT_EQ(MessageNum, 432) << code;
    EXPECT_EQ(CurLoc, code / 100) << code;
    for (int16_t l = OBJ_RED_LEVER; l <= OBJ_PURPLE_LEVER; ++l)
      EXPECT_EQ(Objects[l].State, l == lever ? -1 : 1) << code;
    // No reset in between: the second pull starts from -1 and has to bring the lever back to 1.
    ActCode(code);
    EXPECT_EQ(Objects[lever].State, 1) << code;
  }
}

TEST_F(MineTest, BlackLeverResetsAllEightEvenWhenAlreadyReset) {
  // 0xA5 leaves four levers at each position, 0xFF has all at -1, and 0 is the case with nothing
  // to reset, which must still give message 436.
  for (int positions : {0xA5, 0xFF, 0}) {
    SetLevers(positions);
    ActCode(6104);
    EXPECT_EQ(MessageNum, 436);
    EXPECT_EQ(CurLoc, LOC_MINE_AREA_18);
    EXPECT_EQ(Levers(), (std::array<int32_t, 8>{1, 1, 1, 1, 1, 1, 1, 1})) << positions;
  }
}

TEST_F(MineTest, LeverUsedOnSiteDoesWhatItsRowDoes) {
  for (int16_t lever = OBJ_RED_LEVER; lever <= OBJ_PURPLE_LEVER; ++lever) {
    SetLevers(0);
    SelectedObject = lever;
    // Cleared so that the 432 left by the previous lever cannot satisfy the check.
    MessageNum = 0;
    UseObject();
    EXPECT_EQ(MessageNum, 432);
    EXPECT_EQ(Objects[lever].State, -1);
  }
  SetLevers(0x3C);
  SelectedObject = OBJ_BLACK_LEVER;
  MessageNum = 0;
  UseObject();
  EXPECT_EQ(MessageNum, 436);
  EXPECT_EQ(Levers(), (std::array<int32_t, 8>{1, 1, 1, 1, 1, 1, 1, 1}));

  for (int16_t other : std::initializer_list<int16_t>{0, OBJ_LUMP_OF_ORE, OBJ_PUKE, OBJ_BLANKET, OBJ_TOOL_RACK}) {
    // The first four levers stand at -1, so either a pull of the red one or a reset would turn it
    // to 1 and show up.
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
    Objects[OBJ_STRANGE_RING].Location = c.ring ? LOCATION_CARRIED : LOC_STRANGE_ROOM;
    // Ore in the bag is the negative case: it must be carried outside the bag to count.
    Objects[OBJ_LUMP_OF_ORE].Location = c.ore ? LOCATION_CARRIED : LOCATION_IN_BAG;
    Objects[OBJ_TRAP_DOOR].Location = LOC_CAMPSITE;
    LocState[LOC_CAMPSITE] = 1;
    ActCode(6101);
    EXPECT_EQ(CurLoc, LOC_CAMPSITE);
    const bool both = c.ring && c.ore;
    EXPECT_EQ(MessageNum, both ? 554 : 0) << c.ring << c.ore;
    EXPECT_EQ(Objects[OBJ_TRAP_DOOR].Location, both ? 0 : LOC_CAMPSITE) << c.ring << c.ore;
    EXPECT_EQ(LocState[LOC_CAMPSITE], both ? 3 : 1) << c.ring << c.ore;
  }
}

TEST_F(MineTest, StrangeDoorwayAndRowsWithoutAnArm) {
  ActCode(7404);
  EXPECT_EQ(CurLoc, LOC_STRANGE_ROOM);
  EXPECT_EQ(MessageNum, 0);

  SetLevers(0x55);
  const auto before = Levers();
  // The first eight codes lie one past the last row their area uses in these tests, and 6109 lies
  // further out. They must leave the player in the area with no message.
  for (int16_t code : std::initializer_list<int16_t>{6105, 6205, 6304, 6402, 6604, 6805, 7405, 7303, 6109}) {
    ActCode(code);
    EXPECT_EQ(CurLoc, code / 100) << code;
    EXPECT_EQ(MessageNum, 0) << code;
  }
  EXPECT_EQ(Levers(), before);
}
