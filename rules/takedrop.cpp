// TAKE and DROP: a few objects and places have rules of their own, tested
// first; the object's portability decides the ordinary case.
#include "rules/common.h"
#include "rules/handlers.h"
#include "world/numbers.h"
#include "world/state.h"

namespace qv {

namespace {

// Amulets and the Lizard Boots: dropping one switches it off.
constexpr int16_t kWearables[] = {19, 20, 21, 23, 123, 124, 125};

template <size_t N>
bool OneOf(int16_t object, const int16_t (&list)[N]) {
  for (int16_t n : list)
    if (n == object) return true;
  return false;
}

int CarriedWands() {
  int count = 0;
  for (int16_t n : kWands)
    if (Objects[n].Location == LOCATION_CARRIED) ++count;
  return count;
}

}  // namespace

void TakeObject() {
  const int16_t obj = SelectedObject;
  if (obj == 0) return;

  if (obj == OBJ_HIVE_MUSHROOMS && CurLoc == 47 && Objects[OBJ_INSECTS].State == 0) {
    CurLoc = LOC_DEATH;
    MessageNum = 269;
    return;
  }
  if (obj == OBJ_BLANKET && Objects[OBJ_BLANKET].State == 0) {
    Objects[OBJ_BLANKET].State = 1;
    Objects[OBJ_BLANKET].Location = LOCATION_CARRIED;
    Objects[OBJ_TRAP_DOOR].Location = 60;
    LocState[60] = 2;
    MessageNum = 430;
    return;
  }
  if (LocState[59] == 0 && CurLoc == 59) {
    MessageNum = 447;
    return;
  }
  if (LocState[59] == 1 && CurLoc == 59 && obj == OBJ_PUKE) {
    Objects[OBJ_PUKE].Location = LOCATION_CARRIED;
    MessageNum = 373;
    return;
  }
  if (obj == OBJ_SHIMMERING_OBJECT) {
    Objects[OBJ_SHIMMERING_OBJECT].Location = LOCATION_CARRIED;
    Objects[OBJ_SHIMMERING_OBJECT].State = 0;
    MessageNum = 551;
    return;
  }
  if (obj == OBJ_COPPER_COINS && CurLoc == 48) Objects[OBJ_ALTAR].State = 1;
  if (obj == OBJ_STATUETTE && CurLoc == 85) {
    Objects[OBJ_STATUETTE].Location = LOCATION_CARRIED;
    Objects[OBJ_PURPLE_PEDESTAL].State = 1;
    LocState[85] = 2;
    MessageNum = 543;
    return;
  }
  if (obj == OBJ_PORTING_GEM && CurLoc == 32) Objects[OBJ_CENTRAL_DEPRESSION].State = 1;

  ObjectRec& taken = Objects[obj];
  if (taken.Portability == 0) {
    MessageNum = 23;
  } else if (taken.Portability == 1) {
    taken.Location = LOCATION_CARRIED;
    CustomMessage = "You take the " + taken.Name + ".";
    MessageNum = MSG_CUSTOM;
  }
}

void DropItem() {
  const int16_t item = SelectedItem;
  if (item == 0) return;

  // Places where nothing may be dropped; an earlier range wins where two meet.
  const int16_t loc = CurLoc;
  int16_t refusal = 0;
  if (loc == LOC_MAGIC_SHOP) {
    refusal = 76;
  } else if (Between(loc, 22, 29)) {
    refusal = 221;
  } else if (Between(loc, 19, 31) || Between(loc, 33, 35)) {
    refusal = 519;
  } else if (loc == 32) {
    refusal = 152;
  } else if (loc == 36 || loc == 37) {
    refusal = 517;
  } else if (loc == 41) {
    refusal = 520;
  } else if (loc == 59 && LocState[59] == 0) {
    refusal = 444;
  } else if (Between(loc, 61, 74)) {
    refusal = 442;
  } else if (loc == 75) {
    refusal = 443;
  } else if (loc == 77) {
    refusal = 518;
  } else if (Between(loc, 78, 85) && item != OBJ_PORTING_GEM) {
    refusal = 522;
  }
  if (refusal != 0) {
    MessageNum = refusal;
    return;
  }

  if (item == OBJ_SHIMMERING_OBJECT && Objects[item].State == 0) {
    MessageNum = 67;
    return;
  }
  if (item == OBJ_SHIMMERING_OBJECT && Objects[item].State == 1) {
    Objects[item].Location = CurLoc;
    Objects[item].State = 0;
    MessageNum = 550;
    return;
  }
  if (IsWand(item) && CarriedWands() < 2) {
    MessageNum = 521;
    return;
  }
  if (OneOf(item, kWearables)) Objects[item].State = 0;
  if (item == OBJ_MAGIC_RING && Objects[item].State == 2) Objects[item].State = 1;

  ObjectRec& dropped = Objects[item];
  if (dropped.Portability == 2) {
    MessageNum = 24;
  } else if (dropped.Portability == 1) {
    dropped.Location = CurLoc;
    CustomMessage = "You drop the " + dropped.Name + ".";
    MessageNum = MSG_CUSTOM;
  }
}

}  // namespace qv
