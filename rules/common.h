// Small tests and effects that many rules share.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>

#include "world/numbers.h"
#include "world/state.h"

namespace qv {

// A saved game may hold any value its fields can take, so a step on a field
// is taken wide and the result kept within the field: it neither overflows
// nor wraps round to the far end.
template <std::integral Field>
constexpr Field Kept(int64_t v, Field lo = std::numeric_limits<Field>::min(),
                     Field hi = std::numeric_limits<Field>::max()) {
  return static_cast<Field>(std::clamp<int64_t>(v, lo, hi));
}
template <std::integral Field>
constexpr void AddKept(Field& field, int64_t amount) {
  field = Kept<Field>(int64_t{field} + amount);
}

inline bool Carried(int16_t object) { return Objects[object].Location == LOCATION_CARRIED; }
inline void Carry(int16_t object) { Objects[object].Location = LOCATION_CARRIED; }

// Amulets and boots protect only while switched on and carried.
inline bool ActiveAndCarried(int16_t object) { return Carried(object) && Objects[object].State == SWITCHED_ON; }

// Spells glance off the player only while the Amulet of Protection is both
// carried and switched on.
inline bool ProtectedByAmulet() { return ActiveAndCarried(OBJ_AMULET_OF_PROTECTION); }

inline bool RingWorn() { return Objects[OBJ_MAGIC_RING].State == RING_WORN; }

inline void AddGold(int32_t amount) { AddKept(Objects[OBJ_POUCH_OF_GOLD].Value, amount); }

// A death: its message, then the player is at DEATH in the same turn.
inline void Die(int16_t message) {
  MessageNum = message;
  CurLoc = LOC_DEATH;
}

// A way kept shut while the situation at `gate` is 0, saying `shut`, and
// open once it is 1.
inline void ThroughWhenOpen(int16_t gate, int16_t to, int16_t shut) {
  if (LocState[gate] == 0) {
    MessageNum = shut;
  } else if (LocState[gate] == 1) {
    CurLoc = to;
  }
}

// A change an object goes through once: from `from` to `to`, with `done`; an
// object already past `from` gives `already`.
inline void ChangeOnce(int16_t object, int32_t from, int32_t to, int16_t done, int16_t already) {
  if (Objects[object].State == from) {
    Objects[object].State = to;
    MessageNum = done;
  } else if (Objects[object].State > from) {
    MessageNum = already;
  }
}

// The Cheese and Crackers, given or held out to the Plovers, lure them close.
inline void LurePlovers() {
  Objects[OBJ_FLOCK_OF_PLOVERS].State = 1;
  Objects[OBJ_CHEESE_AND_CRACKERS].Location = 0;
  MessageNum = 307;
}

}  // namespace qv
