// The mine below the campsite: fourteen areas (LOC_MINE_AREA_18 to
// LOC_MINE_AREA_51) joined by seventeen coloured tunnels, and the levers that
// open and close them.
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
    {TunnelColor::White, LOC_MINE_AREA_18, LOC_MINE_AREA_54, 0, 1, 6102, 6603},
    {TunnelColor::Orange, LOC_MINE_AREA_18, LOC_MINE_AREA_33, OBJ_ORANGE_LEVER, 1, 6103, 6203},
    {TunnelColor::LightBlue, LOC_MINE_AREA_33, LOC_MINE_AREA_45, OBJ_LIGHT_BLUE_LEVER, 1, 6201, 6302},
    {TunnelColor::Yellow, LOC_MINE_AREA_33, LOC_MINE_AREA_12, OBJ_YELLOW_LEVER, 1, 6202, 6503},
    {TunnelColor::Orange, LOC_MINE_AREA_45, LOC_MINE_AREA_21, OBJ_ORANGE_LEVER, -1, 6301, 6401},
    {TunnelColor::Gray, LOC_MINE_AREA_12, LOC_MINE_AREA_54, OBJ_GRAY_LEVER, -1, 6502, 6601},
    {TunnelColor::Orange, LOC_MINE_AREA_12, LOC_MINE_AREA_36, OBJ_ORANGE_LEVER, -1, 6501, 6801},
    {TunnelColor::Red, LOC_MINE_AREA_54, LOC_MINE_AREA_27, OBJ_RED_LEVER, -1, 6602, 6703},
    {TunnelColor::Red, LOC_MINE_AREA_27, LOC_MINE_AREA_36, OBJ_RED_LEVER, 1, 6701, 6804},
    {TunnelColor::Gray, LOC_MINE_AREA_27, LOC_MINE_AREA_48, OBJ_GRAY_LEVER, 1, 6702, 6902},
    {TunnelColor::Orange, LOC_MINE_AREA_36, LOC_MINE_AREA_30, OBJ_ORANGE_LEVER, 1, 6803, 7001},
    {TunnelColor::DarkBlue, LOC_MINE_AREA_36, LOC_MINE_AREA_42, OBJ_DARK_BLUE_LEVER, -1, 6802, 7101},
    {TunnelColor::Yellow, LOC_MINE_AREA_48, LOC_MINE_AREA_30, OBJ_YELLOW_LEVER, -1, 6901, 7003},
    {TunnelColor::Purple, LOC_MINE_AREA_30, LOC_MINE_AREA_51, OBJ_PURPLE_LEVER, 1, 7002, 7403},
    {TunnelColor::Purple, LOC_MINE_AREA_42, LOC_MINE_AREA_51, OBJ_PURPLE_LEVER, -1, 7102, 7402},
    {TunnelColor::Green, LOC_MINE_AREA_24, LOC_MINE_AREA_39, OBJ_GREEN_LEVER, -1, 7201, 7301},
    {TunnelColor::LightBlue, LOC_MINE_AREA_24, LOC_MINE_AREA_51, OBJ_LIGHT_BLUE_LEVER, -1, 7202, 7401},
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
