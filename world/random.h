// Random colours for the balance-scale game. Every draw reseeds from the time
// of day; tests and the scenario runner may put their own source in front.
#pragma once

#include <cstdint>
#include <functional>

namespace qv {

// A colour 1 to 6, each with equal chance.
int16_t RandomColor();

// nullptr restores the clock-seeded draw.
void SetColorSource(std::function<int16_t()> source);

}  // namespace qv
