// The mine below the campsite: fourteen areas (locations 61 to 74) joined by
// seventeen coloured tunnels, and the levers that open and close them.
#pragma once

#include <array>
#include <cstdint>

#include "world/numbers.h"

namespace qv {

enum class TunnelColor : int16_t { White, Orange, LightBlue, Yellow, Gray, Red, DarkBlue, Purple, Green };

// One tunnel, passable both ways. Its governing lever opens it at OpenAt and
// blocks it at -OpenAt; the White tunnel has no lever and is always open.
// The action codes are area x 100 + row of the tunnel's row in each end's list.
struct Tunnel {
  TunnelColor Color;
  int16_t AreaA;
  int16_t AreaB;
  int16_t Lever;  // 0: none
  int16_t OpenAt;
  int16_t CodeFromA;
  int16_t CodeFromB;
};

// The one record of which tunnel is open at which lever position; the moves
// and the mine map both read it.
inline constexpr std::array<Tunnel, 17> TunnelTable{{
    {TunnelColor::White, 61, 66, 0, 1, 6102, 6603},
    {TunnelColor::Orange, 61, 62, OBJ_ORANGE_LEVER, 1, 6103, 6203},
    {TunnelColor::LightBlue, 62, 63, OBJ_LIGHT_BLUE_LEVER, 1, 6201, 6302},
    {TunnelColor::Yellow, 62, 65, OBJ_YELLOW_LEVER, 1, 6202, 6503},
    {TunnelColor::Orange, 63, 64, OBJ_ORANGE_LEVER, -1, 6301, 6401},
    {TunnelColor::Gray, 65, 66, OBJ_GRAY_LEVER, -1, 6502, 6601},
    {TunnelColor::Orange, 65, 68, OBJ_ORANGE_LEVER, -1, 6501, 6801},
    {TunnelColor::Red, 66, 67, OBJ_RED_LEVER, -1, 6602, 6703},
    {TunnelColor::Red, 67, 68, OBJ_RED_LEVER, 1, 6701, 6804},
    {TunnelColor::Gray, 67, 69, OBJ_GRAY_LEVER, 1, 6702, 6902},
    {TunnelColor::Orange, 68, 70, OBJ_ORANGE_LEVER, 1, 6803, 7001},
    {TunnelColor::DarkBlue, 68, 71, OBJ_DARK_BLUE_LEVER, -1, 6802, 7101},
    {TunnelColor::Yellow, 69, 70, OBJ_YELLOW_LEVER, -1, 6901, 7003},
    {TunnelColor::Purple, 70, 74, OBJ_PURPLE_LEVER, 1, 7002, 7403},
    {TunnelColor::Purple, 71, 74, OBJ_PURPLE_LEVER, -1, 7102, 7402},
    {TunnelColor::Green, 72, 73, OBJ_GREEN_LEVER, -1, 7201, 7301},
    {TunnelColor::LightBlue, 72, 74, OBJ_LIGHT_BLUE_LEVER, -1, 7202, 7401},
}};

// True while the governing lever stands at the blocking position. A lever at
// any value but 1 or -1 blocks nothing.
bool TunnelBlocked(const Tunnel& tunnel);

// The location action of every code 6100 to 7499: tunnels, lever rows, the
// Black Lever, the ladder and the Strange Doorway.
void MineAction(int16_t code);

// The eight coloured levers back to position 1.
void ResetLevers();

// A coloured lever to its other position, with its message; the lever rows
// of the mine and USE / TALK of a lever both pull this way.
void PullLever(int16_t lever);

}  // namespace qv
