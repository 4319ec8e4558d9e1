// EXAMINE of the Bag of Holding: its description with the list of what it holds.
#pragma once

namespace qv {

// Composes the bag's text into CustomMessage and sets MessageNum to MSG_CUSTOM.
void DescribeBag();

}  // namespace qv
