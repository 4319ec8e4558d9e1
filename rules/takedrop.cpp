// TAKE and DROP: a few objects and places have rules of their own, tested
// first; the object's portability decides the ordinary case.
#include <string>

#include "rules/common.h"
#include "rules/handlers.h"
#include "world/numbers.h"
#include "world/state.h"

namespace qv {

namespace {

int CarriedWands() {
  int count = 0;
  for (int16_t n = 0; n <= MaxObj; ++n)
    if (IsWand(n) && Carried(n)) ++count;
  return count;
}

// The ordinary case: a thing of portability 1 moves to `to` with a sentence
// naming it; one of portability `fixed` stays and says `refusal`.
void Move(int16_t object, int16_t to, const char* verb, int16_t fixed, int16_t refusal) {
  // A portability that is neither `fixed` nor 1 changes nothing and sets no message. PlayTurn
  // clears MessageNum before TAKE and DROP, so it then stays 0 and the command passes no turn.
  ObjectRec& moved = Objects[object];
  if (moved.Portability == fixed) {
    MessageNum = refusal;
  } else if (moved.Portability == 1) {
    moved.Location = to;
    CustomMessage = std::string("You ") + verb + " the " + moved.Name + ".";
    MessageNum = MSG_CUSTOM;
  }
}

}  // namespace

void TakeObject() {
  const int16_t obj = SelectedObject;
  if (obj == 0) return;

  if (obj == OBJ_HIVE_MUSHROOMS && CurLoc == LOC_HIVE && Objects[OBJ_INSECTS].State == 0) {
    // Returns before Move, so the mushrooms are not picked up.
    Die(269);
    return;
  }
  // Runs for the first taking only: State 1 sends later ones to the ordinary case. The campsite
  // goes on to state 2 here; winning the scale game had set it to 1.
  if (obj == OBJ_BLANKET && Objects[OBJ_BLANKET].State == 0) {
    Objects[OBJ_BLANKET].State = 1;
    Objects[OBJ_BLANKET].Location = LOCATION_CARRIED;
    Objects[OBJ_TRAP_DOOR].Location = LOC_CAMPSITE;
    LocState[LOC_CAMPSITE] = 2;
    MessageNum = 430;
    return;
  }
  // In state 0 the cave refuses whatever gets this far. In state 1 OBJ_PUKE has its own arm below,
  // and other objects go on to the ordinary case.
  if (LocState[LOC_GOBLIN_CAVE] == 0 && CurLoc == LOC_GOBLIN_CAVE) {
    MessageNum = 447;
    return;
  }
  if (LocState[LOC_GOBLIN_CAVE] == 1 && CurLoc == LOC_GOBLIN_CAVE && obj == OBJ_PUKE) {
    Objects[OBJ_PUKE].Location = LOCATION_CARRIED;
    MessageNum = 373;
    return;
  }
  // Taking it sets State 0, which DropItem refuses with message 67. It can be put down by its own
  // rule only once State has become 1, and that drop sets 0 again.
  if (obj == OBJ_SHIMMERING_OBJECT) {
    Objects[OBJ_SHIMMERING_OBJECT].Location = LOCATION_CARRIED;
    Objects[OBJ_SHIMMERING_OBJECT].State = 0;
    MessageNum = 551;
    return;
  }
  // No return here: this only marks the Altar, and Move at the end does the taking.
  // CoinsBackToAltar later sets the mark back to 0.
  if (obj == OBJ_COPPER_COINS && CurLoc == LOC_CAVE_ENTRANCE) Objects[OBJ_ALTAR].State = 1;
  if (obj == OBJ_STATUETTE && CurLoc == LOC_PURPLE_ROOM) {
    Objects[OBJ_STATUETTE].Location = LOCATION_CARRIED;
    Objects[OBJ_PURPLE_PEDESTAL].State = 1;
    LocState[LOC_PURPLE_ROOM] = 2;
    MessageNum = 543;
    return;
  }
  // As with the coins, only the side effect happens here and the gem still goes through Move.
  if (obj == OBJ_PORTING_GEM && CurLoc == LOC_CRYSTAL_BRIDGE) Objects[OBJ_CENTRAL_DEPRESSION].State = DEPRESSION_USED;

  Move(obj, LOCATION_CARRIED, "take", 0, 23);
}

void DropItem() {
  const int16_t item = SelectedItem;
  if (item == 0) return;

  // Places where nothing may be dropped; an earlier range wins where two meet.
  const int16_t loc = CurLoc;
  // Stays 0 where the place allows dropping. Places are judged before items, so a refusal here
  // leaves the item's State and Location untouched.
  int16_t refusal = 0;
  if (loc == LOC_MAGIC_SHOP) {
    refusal = 76;
  } else if (Between(loc, LOC_TUNNEL_1, LOC_END_OF_TUNNEL)) {
    refusal = 221;
  } else if (Between(loc, LOC_BRANCHING_PASSAGES, LOC_CHASM_FAR) || Between(loc, LOC_OGRES_DEN, LOC_RIVER_LANDING)) {
    refusal = 519;
  } else if (loc == LOC_CRYSTAL_BRIDGE) {
    refusal = 152;
  } else if (loc == LOC_DOWNSTREAM || loc == LOC_SMALL_LAKE) {
    refusal = 517;
  } else if (loc == LOC_STUFFY_ROOM) {
    refusal = 520;
  } else if (loc == LOC_GOBLIN_CAVE && LocState[LOC_GOBLIN_CAVE] == 0) {
    refusal = 444;
  } else if (InMine(loc)) {
    refusal = 442;
  } else if (loc == LOC_STRANGE_ROOM) {
    refusal = 443;
  } else if (loc == LOC_HOT_ROOM) {
    refusal = 518;
  } else if (Between(loc, LOC_GREEN_ROOM, LOC_PURPLE_ROOM) && item != OBJ_PORTING_GEM) {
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
  // The count includes the wand being dropped, so the last one cannot be put down: with two
  // carried the first drop passes, then the count is 1 and the second is refused.
  if (IsWand(item) && CarriedWands() < 2) {
    MessageNum = 521;
    return;
  }
  // State changes before Move, so a dropped thing does not lie there still switched on or worn.
  if (IsWearable(item)) Objects[item].State = SWITCHED_OFF;
  if (item == OBJ_MAGIC_RING && Objects[item].State == RING_WORN) Objects[item].State = RING_KNOWN;

  Move(item, CurLoc, "drop", 2, 24);
}

}  // namespace qv
