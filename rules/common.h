// Small tests and effects that many rules share.
#pragma once

#include <cstdint>

#include "world/numbers.h"
#include "world/state.h"

namespace qv {

inline bool Carried(int16_t object) { return Objects[object].Location == LOCATION_CARRIED; }
inline void Carry(int16_t object) { Objects[object].Location = LOCATION_CARRIED; }

// Amulets and boots protect only while switched on and carried.
inline bool ActiveAndCarried(int16_t object) { return Carried(object) && Objects[object].State == 1; }

// The player is safe from spells while the Amulet of Protection is.
inline bool ProtectedByAmulet() { return ActiveAndCarried(OBJ_AMULET_OF_PROTECTION); }

inline bool IsWand(int16_t object) { return Between(object, 43, 52) || object == 129; }

// A death: its message, then the player is at DEATH in the same turn.
inline void Die(int16_t message) {
  MessageNum = message;
  CurLoc = LOC_DEATH;
}

}  // namespace qv
