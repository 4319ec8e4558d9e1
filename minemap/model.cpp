#include "minemap/model.h"

#include <cstdlib>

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

}  // namespace

int16_t GGN(int16_t col, int16_t row) { return static_cast<int16_t>((row - 1) * 7 + col); }

int16_t GetRow(int16_t index) { return static_cast<int16_t>((index - 1) / 7 + 1); }

int16_t GetCol(int16_t index) {
  const int r = index % 7;
  return static_cast<int16_t>(r == 0 ? 7 : r);
}

int16_t GRN(int16_t col, int16_t row) {
  switch (col * 10 + row) {
    case 11: return 64;
    case 13: return 63;
    case 15: return 62;
    case 17: return 61;
    case 35: return 65;
    case 37: return 66;
    case 51: return 73;
    case 53: return 71;
    case 55: return 68;
    case 57: return 67;
    case 71: return 72;
    case 73: return 74;
    case 75: return 70;
    case 77: return 69;
    default: return 0;
  }
}

int16_t GIN(int16_t room) {
  for (int16_t index = 1; index <= 49; ++index)
    if (GRN(GetCol(index), GetRow(index)) == room) return index;
  return 0;
}

int16_t GON(int16_t room) {
  switch (room) {
    case 61: return OBJ_BLACK_LEVER;
    case 62: return OBJ_RED_LEVER;
    case 63: return OBJ_GRAY_LEVER;
    case 65: return OBJ_YELLOW_LEVER;
    case 69: return OBJ_LIGHT_BLUE_LEVER;
    case 70: return OBJ_PURPLE_LEVER;
    case 71: return OBJ_GREEN_LEVER;
    case 72: return OBJ_DARK_BLUE_LEVER;
    case 73: return OBJ_ORANGE_LEVER;
    default: return 0;
  }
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
  SelectedAction = static_cast<int16_t>(code - 100 * (code / 100));
  CommandCode = CMD_ACTIONS;
  MainTurnActions();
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
