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
inline bool ActiveAndCarried(int16_t object) { return Carried(object) && Objects[object].State == 1; }

// The player is safe from spells while the Amulet of Protection is.
inline bool ProtectedByAmulet() { return ActiveAndCarried(OBJ_AMULET_OF_PROTECTION); }

inline constexpr int16_t kWands[] = {43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 129};
inline bool IsWand(int16_t object) { return Between(object, 43, 52) || object == 129; }

// The goods of the Magic Shop: the amulets, the boots, the scepter and the
// wands. Bought with the Pouch of Gold, sold by giving to the Shop-Keeper.
inline constexpr int16_t kShopGoods[] = {19, 20, 21, 22, 23, 43, 44, 45, 46, 47,
                                         48, 49, 50, 51, 52, 123, 124, 125, 129};
inline bool IsShopGood(int16_t object) {
  for (int16_t good : kShopGoods)
    if (good == object) return true;
  return false;
}

// A death: its message, then the player is at DEATH in the same turn.
inline void Die(int16_t message) {
  MessageNum = message;
  CurLoc = LOC_DEATH;
}

}  // namespace qv
