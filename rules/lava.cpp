#include "rules/lava.h"

#include "rules/common.h"
#include "world/numbers.h"
#include "world/state.h"

namespace qv {

namespace {

// The situation a room falls back to when the lizard follows the player out.
void LizardLeft(int16_t room) {
  switch (room) {
    case 80: LocState[80] = 1; break;
    case 81: LocState[81] = 2; break;
    case 82: LocState[82] = 0; break;
    case 83: LocState[83] = 1; break;
    default: break;
  }
}

// What meets the player in the room the lizard followed him into.
void LizardArrives(int16_t room) {
  ObjectRec& lizard = Objects[OBJ_FIRE_LIZARD];
  switch (room) {
    case 80:
      if (LocState[80] == 0) {
        LocState[80] = 3;
        lizard.State = 1;
        MessageNum = 505;  // the vapours kill it
      } else if (LocState[80] == 1) {
        LocState[80] = 2;
        MessageNum = 504;
      }
      break;
    case 81:
      if (ActiveAndCarried(OBJ_AMULET_OF_FIRE)) {
        Objects[OBJ_FROST_LIZARD].Location = 0;
        LocState[81] = 1;
        MessageNum = 506;
      } else {
        MessageNum = 507;
        CurLoc = LOC_DEATH;
      }
      break;
    case 82:
      LocState[82] = 1;
      MessageNum = 504;
      break;
    case 83:
      LocState[83] = 0;
      MessageNum = 504;
      break;
    default: break;
  }
}

}  // namespace

int16_t LizardBlocks(int16_t destination) {
  const ObjectRec& lizard = Objects[OBJ_FIRE_LIZARD];
  const bool faces = (lizard.Location == CurLoc && lizard.Value == destination) ||
                     (lizard.Location == destination && lizard.Value == CurLoc);
  if (!faces) return 0;
  if (lizard.State == 0) return 501;
  if (lizard.State == 1) return 502;
  return 0;
}

void LavaMove(int16_t destination) {
  const int16_t blocked = LizardBlocks(destination);
  if (blocked > 0) {
    MessageNum = blocked;
    return;
  }
  const ObjectRec& lizard = Objects[OBJ_FIRE_LIZARD];
  if (lizard.Location == destination && lizard.State == 0) {
    if (ActiveAndCarried(OBJ_AMULET_OF_FIRE)) {
      MessageNum = 498;
      CurLoc = destination;
    } else {
      MessageNum = 497;
      CurLoc = LOC_DEATH;
    }
    return;
  }
  if (lizard.Location == destination && lizard.State == 1) {
    MessageNum = 500;
    CurLoc = destination;
    return;
  }
  LizardFollows(destination);
}

void LizardFollows(int16_t destination) {
  ObjectRec& lizard = Objects[OBJ_FIRE_LIZARD];
  const int16_t oldRoom = CurLoc;
  if (lizard.State == 1) {
    CurLoc = destination;
    return;
  }
  if (lizard.State != 0) return;
  if (lizard.Location != oldRoom) {
    CurLoc = destination;
    return;
  }
  lizard.Value = destination;  // it turns the way the player goes
  const bool follows = destination >= 80 && destination <= 83;
  if (follows) {
    lizard.Location = destination;
    lizard.Value = oldRoom;
    LizardLeft(oldRoom);
  }
  CurLoc = destination;
  if (follows) LizardArrives(destination);
}

}  // namespace qv
