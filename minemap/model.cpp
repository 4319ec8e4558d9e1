/*
 * Turns clicks on a 7 x 7 grid into moves and lever positions into pictures. A fixed table places
 * the areas, and the cell functions convert between a cell number, its row and column, and the
 * location there. Tunnel cells are not in that table: they are found as the midpoint between the
 * two areas a tunnel joins. For drawing, a cell gets either a fixed picture or one chosen by its
 * tunnel's lever; for a click, the tunnel's action code goes to RunCommand. No state is kept here;
 * the current location, selections and levers are read afresh on each call.
 */
#include "minemap/model.h"

#include <cstddef>
#include <cstdlib>
#include <iterator>

#include "rules/turn.h"
#include "world/state.h"

namespace qv {

namespace {

// Each family numbers its colours alphabetically among those it draws.
int16_t HorizontalIndex(TunnelColor c) {
  // The numbers are positions in the form's picture holders, so they must keep the order of its
  // colour lists. A colour this family does not draw gives 0, the holder left empty.
  switch (c) {
    case TunnelColor::Gray: return 1;
    case TunnelColor::Green: return 2;
    case TunnelColor::Orange: return 3;
    case TunnelColor::Purple: return 4;
    case TunnelColor::Red: return 5;
    case TunnelColor::White: return 6;
    case TunnelColor::Yellow: return 7;
    default: return 0;
  }
}

// The same colour can have another number here: Gray is 2, but 1 in the horizontal family.
int16_t VerticalIndex(TunnelColor c) {
  switch (c) {
    case TunnelColor::DarkBlue: return 1;
    case TunnelColor::Gray: return 2;
    case TunnelColor::LightBlue: return 3;
    case TunnelColor::Orange: return 4;
    case TunnelColor::Purple: return 5;
    case TunnelColor::Red: return 6;
    case TunnelColor::Yellow: return 7;
    default: return 0;
  }
}

// The area pictures follow the number in the area's title: Area 12 first.
int16_t AreaPictureIndex(int16_t location) {
  switch (location) {
    case LOC_MINE_AREA_12: return 1;
    case LOC_MINE_AREA_18: return 2;
    case LOC_MINE_AREA_21: return 3;
    case LOC_MINE_AREA_24: return 4;
    case LOC_MINE_AREA_27: return 5;
    case LOC_MINE_AREA_30: return 6;
    case LOC_MINE_AREA_33: return 7;
    case LOC_MINE_AREA_36: return 8;
    case LOC_MINE_AREA_39: return 9;
    case LOC_MINE_AREA_42: return 10;
    case LOC_MINE_AREA_45: return 11;
    case LOC_MINE_AREA_48: return 12;
    case LOC_MINE_AREA_51: return 13;
    case LOC_MINE_AREA_54: return 14;
    // 0 is also the rock picture's index, so a cell without an area is drawn as rock.
    default: return 0;
  }
}

// The area shown at each grid position, row by row as the map is drawn;
// 0 is rock or a tunnel.
// clang-format off
constexpr int16_t kAreaAtRowCol[7][7] = {
    {LOC_MINE_AREA_21, 0, 0, 0, LOC_MINE_AREA_39, 0, LOC_MINE_AREA_24},
    {0, 0, 0, 0, 0, 0, 0},
    {LOC_MINE_AREA_45, 0, 0, 0, LOC_MINE_AREA_42, 0, LOC_MINE_AREA_51},
    {0, 0, 0, 0, 0, 0, 0},
    {LOC_MINE_AREA_33, 0, LOC_MINE_AREA_12, 0, LOC_MINE_AREA_36, 0, LOC_MINE_AREA_30},
    {0, 0, 0, 0, 0, 0, 0},
    {LOC_MINE_AREA_18, 0, LOC_MINE_AREA_54, 0, LOC_MINE_AREA_27, 0, LOC_MINE_AREA_48},
};
// clang-format on

// The fourteen areas each once, and only where a row and a column
// of areas cross: odd rows and odd columns.
constexpr bool EveryAreaOnceOnACrossing() {
  bool seen[14] = {};
  int areas = 0;
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 7; ++col) {
      const int16_t area = kAreaAtRowCol[row][col];
      if (area == 0) continue;
      // Row and col count from 0 here, so even values are the odd rows and columns of the map.
      // InMine is tested before the subtraction that indexes seen.
      if (row % 2 != 0 || col % 2 != 0 || !InMine(area) || seen[area - LOC_MINE_AREA_18]) return false;
      seen[area - LOC_MINE_AREA_18] = true;
      ++areas;
    }
  return areas == 14;
}
static_assert(EveryAreaOnceOnACrossing());

struct AreaLever {
  int16_t Area;
  int16_t Lever;
};

// The areas that hold a lever; the others have none.
constexpr AreaLever kLeverOfArea[] = {
    {LOC_MINE_AREA_18, OBJ_BLACK_LEVER},
    {LOC_MINE_AREA_33, OBJ_RED_LEVER},
    {LOC_MINE_AREA_45, OBJ_GRAY_LEVER},
    {LOC_MINE_AREA_12, OBJ_YELLOW_LEVER},
    {LOC_MINE_AREA_48, OBJ_LIGHT_BLUE_LEVER},
    {LOC_MINE_AREA_30, OBJ_PURPLE_LEVER},
    {LOC_MINE_AREA_42, OBJ_GREEN_LEVER},
    {LOC_MINE_AREA_24, OBJ_DARK_BLUE_LEVER},
    {LOC_MINE_AREA_39, OBJ_ORANGE_LEVER},
};
// Strictly rising locations rule out duplicates. The order is that of the location constants, not
// of the title numbers.
constexpr bool AreasRising() {
  for (size_t i = 1; i < std::size(kLeverOfArea); ++i)
    if (kLeverOfArea[i].Area <= kLeverOfArea[i - 1].Area) return false;
  return true;
}
// The Black Lever and the eight coloured ones, each area once.
static_assert(std::size(kLeverOfArea) == 9 && AreasRising());

}  // namespace

int16_t GGN(int16_t col, int16_t row) { return static_cast<int16_t>((row - 1) * 7 + col); }

// Taking 1 off first keeps column 7 in its own row: cell 14 gives 13 / 7 + 1 = 2.
int16_t GetRow(int16_t index) { return static_cast<int16_t>((index - 1) / 7 + 1); }

int16_t GetCol(int16_t index) {
  // Column 7 leaves remainder 0, as in 14 % 7.
  const int r = index % 7;
  return static_cast<int16_t>(r == 0 ? 7 : r);
}

int16_t GRN(int16_t col, int16_t row) {
  if (!Between(col, 1, 7) || !Between(row, 1, 7)) return 0;
  return kAreaAtRowCol[row - 1][col - 1];
}

int16_t GIN(int16_t room) {
  for (int16_t index = 1; index <= 49; ++index)
    if (GRN(GetCol(index), GetRow(index)) == room) return index;
  return 0;
}

int16_t GON(int16_t room) {
  for (const AreaLever& entry : kLeverOfArea)
    if (entry.Area == room) return entry.Lever;
  return 0;
}

int16_t MoveCode(int16_t from, int16_t to) {
  for (const Tunnel& t : TunnelTable) {
    if (t.AreaA == from && t.AreaB == to) return t.CodeFromA;
    if (t.AreaB == from && t.AreaA == to) return t.CodeFromB;
  }
  return 0;
}

void MakeMove(int16_t index) {
  const int16_t to = GRN(GetCol(index), GetRow(index));
  if (to == 0) return;
  // Only a location sharing a tunnel with the current one has a code. Whether the tunnel is open
  // is not tested here; the turn is run either way.
  const int16_t code = MoveCode(CurLoc, to);
  if (code == 0) return;
  // The action row is the code's last two digits; the other choices stay.
  RunCommand(CMD_ACTIONS, static_cast<int16_t>(code - 100 * (code / 100)), SelectedObject, SelectedItem);
}

const Tunnel* TunnelAt(int16_t cell) {
  for (const Tunnel& t : TunnelTable)
    if ((GIN(t.AreaA) + GIN(t.AreaB)) / 2 == cell) return &t;
  return nullptr;
}

// Along a row the two areas' cells differ by 2, down a column by 14; abs lets either end come
// first.
bool TunnelIsHorizontal(const Tunnel& tunnel) { return std::abs(GIN(tunnel.AreaA) - GIN(tunnel.AreaB)) == 2; }

std::optional<Picture> FixedPicture(int16_t cell) {
  if (TunnelAt(cell)) return std::nullopt;
  return Picture{PictureFamily::Areas, AreaPictureIndex(GRN(GetCol(cell), GetRow(cell)))};
}

std::optional<Picture> TunnelPicture(int16_t cell) {
  const Tunnel* t = TunnelAt(cell);
  if (!t) return std::nullopt;
  bool open = true;
  // Lever 0 marks a tunnel without a lever, which is always drawn open.
  if (t->Lever != 0) {
    const int32_t state = Objects[t->Lever].State;
    if (state != 1 && state != -1) return std::nullopt;
    // Each tunnel names its own open position, so one lever setting can open one tunnel and close
    // another.
    open = state == t->OpenAt;
  }
  if (TunnelIsHorizontal(*t))
    return Picture{open ? PictureFamily::HTO : PictureFamily::HTC, HorizontalIndex(t->Color)};
  return Picture{open ? PictureFamily::VTO : PictureFamily::VTC, VerticalIndex(t->Color)};
}

}  // namespace qv
