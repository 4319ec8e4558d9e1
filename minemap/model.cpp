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
    case 65: return 1;   // Area 12
    case 61: return 2;   // Area 18
    case 64: return 3;   // Area 21
    case 72: return 4;   // Area 24
    case 67: return 5;   // Area 27
    case 70: return 6;   // Area 30
    case 62: return 7;   // Area 33
    case 68: return 8;   // Area 36
    case 73: return 9;   // Area 39
    case 71: return 10;  // Area 42
    case 63: return 11;  // Area 45
    case 69: return 12;  // Area 48
    case 74: return 13;  // Area 51
    case 66: return 14;  // Area 54
    default: return 0;
  }
}

// The area shown at each grid position, row by row as the map is drawn;
// 0 is rock or a tunnel.
// clang-format off
constexpr int16_t kAreaAtRowCol[7][7] = {
    {64, 0,  0, 0, 73, 0, 72},  // Areas 21, 39 and 24
    { 0, 0,  0, 0,  0, 0,  0},
    {63, 0,  0, 0, 71, 0, 74},  // Areas 45, 42 and 51
    { 0, 0,  0, 0,  0, 0,  0},
    {62, 0, 65, 0, 68, 0, 70},  // Areas 33, 12, 36 and 30
    { 0, 0,  0, 0,  0, 0,  0},
    {61, 0, 66, 0, 67, 0, 69},  // Areas 18, 54, 27 and 48
};
// clang-format on

// The fourteen areas 61 to 74 each once, and only where a row and a column
// of areas cross: odd rows and odd columns.
constexpr bool EveryAreaOnceOnACrossing() {
  bool seen[14] = {};
  int areas = 0;
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 7; ++col) {
      const int16_t area = kAreaAtRowCol[row][col];
      if (area == 0) continue;
      if (row % 2 != 0 || col % 2 != 0 || area < 61 || area > 74 || seen[area - 61]) return false;
      seen[area - 61] = true;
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
    {61, OBJ_BLACK_LEVER},       // Area 18
    {62, OBJ_RED_LEVER},         // Area 33
    {63, OBJ_GRAY_LEVER},        // Area 45
    {65, OBJ_YELLOW_LEVER},      // Area 12
    {69, OBJ_LIGHT_BLUE_LEVER},  // Area 48
    {70, OBJ_PURPLE_LEVER},      // Area 30
    {71, OBJ_GREEN_LEVER},       // Area 42
    {72, OBJ_DARK_BLUE_LEVER},   // Area 24
    {73, OBJ_ORANGE_LEVER},      // Area 39
};
constexpr bool AreasRising() {
  for (size_t i = 1; i < std::size(kLeverOfArea); ++i)
    if (kLeverOfArea[i].Area <= kLeverOfArea[i - 1].Area) return false;
  return true;
}
// The Black Lever and the eight coloured ones, each area once.
static_assert(std::size(kLeverOfArea) == 9 && AreasRising());

}  // namespace

int16_t GGN(int16_t col, int16_t row) { return static_cast<int16_t>((row - 1) * 7 + col); }

int16_t GetRow(int16_t index) { return static_cast<int16_t>((index - 1) / 7 + 1); }

int16_t GetCol(int16_t index) {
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

bool TunnelIsHorizontal(const Tunnel& tunnel) { return std::abs(GIN(tunnel.AreaA) - GIN(tunnel.AreaB)) == 2; }

std::optional<Picture> FixedPicture(int16_t cell) {
  if (TunnelAt(cell)) return std::nullopt;
  return Picture{PictureFamily::Areas, AreaPictureIndex(GRN(GetCol(cell), GetRow(cell)))};
}

std::optional<Picture> TunnelPicture(int16_t cell) {
  const Tunnel* t = TunnelAt(cell);
  if (!t) return std::nullopt;
  bool open = true;
  if (t->Lever != 0) {
    const int32_t state = Objects[t->Lever].State;
    if (state != 1 && state != -1) return std::nullopt;
    open = state == t->OpenAt;
  }
  if (TunnelIsHorizontal(*t))
    return Picture{open ? PictureFamily::HTO : PictureFamily::HTC, HorizontalIndex(t->Color)};
  return Picture{open ? PictureFamily::VTO : PictureFamily::VTC, VerticalIndex(t->Color)};
}

}  // namespace qv
