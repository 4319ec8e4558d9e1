// The location actions of each region, by action code (CurLoc x 100 + row).
// Each leaves MessageNum at 0 for a code without an arm.
#pragma once

#include <cstdint>

namespace qv {

void DungeonAction(int16_t code);  // 19 to 40: dungeon, Long Tunnel, chasm, river, lake, cottage, waterfall
void WildsAction(int16_t code);    // 42 to 60: bright tunnel, slime rooms, hive, caves, forest, Goblin cave
void TowerAction(int16_t code);    // 75 to 88: Strange Room and the Evil Wizard's tower

}  // namespace qv
