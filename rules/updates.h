// The world's own changes around each command: the start-of-turn update, the
// end-of-turn update with its timers, and the judgement of a safe position.
#pragma once

#include <cstdint>

namespace qv {

void BeginTurnUpdates();
void TurnEndEvents();
void UpdateSafePosition();
// -1 while any timer (counters 1 and up) runs, else 0.
int16_t AnyCounterActive();

// The sentences appended to a turn's result when the no-magic zone undoes
// the Stasis Egg, carried loose or held in the Bird Cage.
extern const char* const kEggVanishesText;
extern const char* const kEggInCageVanishesText;

}  // namespace qv
