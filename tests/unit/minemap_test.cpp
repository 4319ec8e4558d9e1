/*
 * Tests the model behind the mine map, a grid of 7 by 7 cells holding areas, tunnels and rock. The
 * first tests check the numbering and what the cells hold, without a running game. The next
 * compare tunnel pictures with lever positions, then with real moves made through Act, so that a
 * map that disagrees with the rules is caught. The last ones click on cells through MakeMove and
 * check when a turn is run.
 */
#include <map>

#include "minemap/model.h"
#include "rules/handlers.h"
#include "tests/unit/fixture.h"

using namespace qv;

namespace {

using MapTest = qvtest::RulesTest;

// Cells count from 1 along each row, and the column comes first in the call: (row - 1) * 7 +
// column, so GGN(1, 2) is 8. Cells 7 and 49 matter because they end a row, where a plain division
// by 7 would land one row too far.
TEST(MineMapGrid, CellNumbersRowsAndColumns) {
  EXPECT_EQ(GGN(1, 1), 1);
  EXPECT_EQ(GGN(7, 1), 7);
  EXPECT_EQ(GGN(1, 2), 8);
  EXPECT_EQ(GGN(7, 7), 49);
  EXPECT_EQ(GetRow(7), 1);
  EXPECT_EQ(GetRow(8), 2);
  EXPECT_EQ(GetRow(49), 7);
  EXPECT_EQ(GetCol(7), 7);
  EXPECT_EQ(GetCol(8), 1);
  EXPECT_EQ(GetCol(49), 7);
  for (int16_t cell = 1; cell <= 49; ++cell) EXPECT_EQ(GGN(GetCol(cell), GetRow(cell)), cell);
}

TEST(MineMapGrid, AreasLeversAndKindsOfCell) {
  const std::map<int16_t, int16_t> areaCell = {{61, 43}, {62, 29}, {63, 15}, {64, 1},  {65, 31},
                                               {66, 45}, {67, 47}, {68, 33}, {69, 49}, {70, 35},
                                               {71, 19}, {72, 7},  {73, 5},  {74, 21}};
  for (auto [loc, cell] : areaCell) EXPECT_EQ(GIN(loc), cell) << loc;
  EXPECT_EQ(GIN(11), 0);
  EXPECT_EQ(GIN(60), 0);
  int rock = 0, tunnel = 0, area = 0;
  for (int16_t cell = 1; cell <= 49; ++cell) {
    const int16_t loc = GRN(GetCol(cell), GetRow(cell));
    if (loc) {
      ++area;
    } else if (TunnelAt(cell)) {
      ++tunnel;
    } else {
      ++rock;
      EXPECT_EQ(FixedPicture(cell), (Picture{PictureFamily::Areas, 0})) << cell;
    }
  }
  // The three kinds together must fill the grid: 14 + 17 + 18 = 49.
  EXPECT_EQ(area, 14);
  EXPECT_EQ(tunnel, 17);
  EXPECT_EQ(rock, 18);
  EXPECT_EQ(FixedPicture(43), (Picture{PictureFamily::Areas, 2}));   // Area 18
  EXPECT_EQ(FixedPicture(31), (Picture{PictureFamily::Areas, 1}));   // Area 12
  EXPECT_EQ(FixedPicture(45), (Picture{PictureFamily::Areas, 14}));  // Area 54
  const std::map<int16_t, int16_t> levers = {{61, 144}, {62, 132}, {63, 137}, {65, 133}, {69, 134},
                                             {70, 139}, {71, 136}, {72, 135}, {73, 138}};
  for (int16_t loc = 61; loc <= 74; ++loc) EXPECT_EQ(GON(loc), levers.count(loc) ? levers.at(loc) : 0) << loc;
}

// The tunnel cells as the map draws them, at lever State 1 and -1.
struct TunnelCell {
  int16_t cell;
  int16_t lever;  // 0: none
  Picture atOne;
  Picture atMinusOne;
};

const PictureFamily HTO = PictureFamily::HTO, HTC = PictureFamily::HTC, VTO = PictureFamily::VTO,
                    VTC = PictureFamily::VTC;

// A lever changes only the picture family, not the number: cell 46 goes from HTC 5 to HTO 5. Cell
// 44 has no lever and looks the same in both columns.
const TunnelCell kTunnelCells[] = {
    {44, 0, {HTO, 6}, {HTO, 6}},   {46, 132, {HTC, 5}, {HTO, 5}}, {40, 132, {VTO, 6}, {VTC, 6}},
    {48, 137, {HTO, 1}, {HTC, 1}}, {38, 137, {VTC, 2}, {VTO, 2}}, {30, 133, {HTO, 7}, {HTC, 7}},
    {42, 133, {VTC, 7}, {VTO, 7}}, {14, 134, {VTC, 3}, {VTO, 3}}, {22, 134, {VTO, 3}, {VTC, 3}},
    {20, 139, {HTC, 4}, {HTO, 4}}, {28, 139, {VTO, 5}, {VTC, 5}}, {6, 136, {HTC, 2}, {HTO, 2}},
    {26, 135, {VTC, 1}, {VTO, 1}}, {32, 138, {HTC, 3}, {HTO, 3}}, {34, 138, {HTO, 3}, {HTC, 3}},
    {8, 138, {VTC, 4}, {VTO, 4}},  {36, 138, {VTO, 4}, {VTC, 4}},
};

TEST_F(MapTest, TunnelPicturesFollowTheirLever) {
  for (const TunnelCell& c : kTunnelCells) {
    ASSERT_NE(TunnelAt(c.cell), nullptr) << c.cell;
    EXPECT_EQ(TunnelAt(c.cell)->Lever, c.lever) << c.cell;
    for (int16_t lever = 132; lever <= 139; ++lever) Objects[lever].State = 1;
    EXPECT_EQ(TunnelPicture(c.cell), c.atOne) << c.cell;
    for (int16_t lever = 132; lever <= 139; ++lever) Objects[lever].State = -1;
    EXPECT_EQ(TunnelPicture(c.cell), c.atMinusOne) << c.cell;
    if (c.lever) {
      // At a value other than 1 and -1 a tunnel with a lever has no picture at all.
      Objects[c.lever].State = 5;
      EXPECT_EQ(TunnelPicture(c.cell), std::nullopt) << c.cell;
    }
  }
}

// Drawn open exactly when the rules let the player through, both ways, for
// every setting of the eight levers.
TEST_F(MapTest, OpenPictureExactlyWhenTheMoveSucceeds) {
  for (int bits = 0; bits < 256; ++bits) {
    for (int16_t k = 0; k < 8; ++k) Objects[OBJ_RED_LEVER + k].State = (bits >> k) & 1 ? -1 : 1;
    for (const TunnelCell& c : kTunnelCells) {
      const Tunnel& t = *TunnelAt(c.cell);
      // Dereferencing without a check relies on the loop above setting every lever to 1 or -1; at
      // another value the result would be empty.
      const PictureFamily f = TunnelPicture(c.cell)->family;
      const bool drawnOpen = f == PictureFamily::HTO || f == PictureFamily::VTO;
      for (auto [from, to] : {std::pair{t.AreaA, t.AreaB}, std::pair{t.AreaB, t.AreaA}}) {
        Act(from, static_cast<int16_t>(MoveCode(from, to) % 100));
        // A refused move leaves the player at the starting area, so reaching the other end is the
        // sign that the tunnel let the player through.
        EXPECT_EQ(CurLoc == to, drawnOpen) << "levers " << bits << " cell " << c.cell << " from " << from;
      }
    }
  }
}

struct Click {
  int16_t at;
  int16_t cell;
  int16_t row;  // the action row the turn takes, 0: no turn
};

class MapClickTest : public qvtest::RulesTest, public ::testing::WithParamInterface<Click> {};

// Every Click runs as its own test with a new fixture, so the screen counters start at 0.
TEST_P(MapClickTest, NeighboursOnlyRunATurn) {
  const Click& c = GetParam();
  CurLoc = c.at;
  const int16_t moves = Counters[COUNTER_MOVES];
  MakeMove(c.cell);
  if (c.row == 0) {
    EXPECT_EQ(screen_.refreshes + screen_.listRebuilds, 0);
    EXPECT_EQ(CurLoc, c.at);
    EXPECT_EQ(CommandCode, 0);
    EXPECT_EQ(Counters[COUNTER_MOVES], moves);
  } else {
    const int16_t to = GRN(GetCol(c.cell), GetRow(c.cell));
    EXPECT_EQ(CommandCode, CMD_ACTIONS);
    EXPECT_EQ(screen_.refreshes, 1);
    EXPECT_EQ(MoveCode(c.at, to) % 100, c.row);
    // The row is the one whose label names the tunnel to that area.
    EXPECT_NE(ActText[c.at][0][c.row].find(LocInfo[to].Title), std::string::npos) << ActText[c.at][0][c.row];
  }
}

// The cases with row 0 cover the player's own cell (43), a tunnel (44), an area with no tunnel
// from here (31), rock (2) and starting points outside the mine.
INSTANTIATE_TEST_SUITE_P(MineMap, MapClickTest,
                         ::testing::Values(Click{61, 29, 3}, Click{61, 45, 2}, Click{61, 43, 0}, Click{61, 44, 0},
                                           Click{61, 31, 0}, Click{61, 2, 0}, Click{68, 31, 1}, Click{68, 47, 4},
                                           Click{68, 35, 3}, Click{68, 19, 2}, Click{12, 43, 0},
                                           Click{LOC_DEATH, 43, 0}));

// With the orange lever at its starting 1 the tunnel to cell 1 is closed. Unlike a click on a cell
// that is no neighbour, the attempt still counts as a move and refreshes the screen.
TEST_F(MapTest, BlockedNeighbourRunsARefusedTurn) {
  CurLoc = LOC_MINE_AREA_45;
  MakeMove(1);
  EXPECT_EQ(MessageNum, 433);
  EXPECT_EQ(CurLoc, LOC_MINE_AREA_45);
  EXPECT_EQ(screen_.refreshes, 1);
  EXPECT_EQ(Counters[COUNTER_MOVES], 1);
}

}  // namespace
