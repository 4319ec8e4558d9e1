// The mine map as a 7 x 7 grid of picture cells: which cell shows which area,
// rock or tunnel, which picture each shows under the current levers, and how
// a click becomes an ACTIONS turn. The tunnels themselves come from the mine's
// one tunnel table; the map only mirrors it.
#pragma once

#include <cstdint>
#include <optional>

#include "rules/mine.h"

namespace qv {

// Cells are numbered (Row - 1) x 7 + Col, 1 to 49, from the top-left corner.
int16_t GGN(int16_t col, int16_t row);
int16_t GetRow(int16_t index);
int16_t GetCol(int16_t index);
// The area location at a grid position, 0 for rock or tunnel.
int16_t GRN(int16_t col, int16_t row);
// The cell that shows a location, 0 if none.
int16_t GIN(int16_t room);
// The lever object in an area, 0 if it has none.
int16_t GON(int16_t room);

// A click on a cell: the ACTIONS turn through the tunnel to that neighbour,
// or nothing for any other cell.
void MakeMove(int16_t index);

// The action code that takes the tunnel from one area to the other, 0 if no
// tunnel joins them.
int16_t MoveCode(int16_t from, int16_t to);

enum class PictureFamily { Areas, HTO, HTC, VTO, VTC };

struct Picture {
  PictureFamily family;
  int16_t index;
  bool operator==(const Picture&) const = default;
};

// The tunnel between two neighbouring area cells, or nullptr.
const Tunnel* TunnelAt(int16_t cell);
bool TunnelIsHorizontal(const Tunnel& tunnel);

// The picture of an area or rock cell; nullopt for a tunnel cell.
std::optional<Picture> FixedPicture(int16_t cell);
// The picture of a tunnel cell under the levers; nullopt when its lever
// holds neither 1 nor -1 (the cell then keeps what it showed).
std::optional<Picture> TunnelPicture(int16_t cell);

}  // namespace qv
