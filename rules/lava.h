// The coloured rooms of the tower's middle floor (the Red to the Purple Room)
// and the Fire Lizard, which blocks the passage it faces and follows the
// player out of a room they share into the Poison, Cold, Yellow and Orange Rooms.
#pragma once

#include <cstdint>

namespace qv {

// 501 or 502 when the Fire Lizard (alive or dead) blocks the passage from
// CurLoc to the destination, else 0.
int16_t LizardBlocks(int16_t destination);

// Every move from one coloured room to another.
void LavaMove(int16_t destination);

// Called by LavaMove once the passage is free and the lizard is not in the
// destination.
void LizardFollows(int16_t destination);

}  // namespace qv
