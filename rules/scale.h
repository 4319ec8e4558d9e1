// The Mad Dwarf's balance-scale game. Its whole state is one six-digit number
// kept in the State of the Set of Weights: who began, the number of the next
// placement, then the colours of the four weights in the order placed.
#pragma once

#include <cstdint>
#include <string>

#include "world/numbers.h"

namespace qv {

// The word for a weight colour 1 (Red) to 6 (Green); empty for anything else.
std::string WeightColor(int16_t color);

// These read a scale state and never change it; callers store the result.
int16_t ScaleMoveNumber(int32_t state);
bool WeightsDistinct(int32_t state);
int32_t PlaceWeight(int32_t state, int16_t color);
int16_t DwarfChooseWeight(int32_t state);
int16_t WeighScale(int32_t state);  // 0 balanced, 1 player's pan heavier, 2 Dwarf's
void ShowScale(int32_t state);      // rewrites SitText(CurLoc, 0)

// The game's location actions.
void ScalePlayFirst();              // 701
void ScaleLetDwarfPlayFirst();      // 702
void ScalePlayerPlaces(int16_t color);  // 601 to 606
void ScaleCheckBalance();           // 501

}  // namespace qv
