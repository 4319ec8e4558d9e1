/*
 * Moves the player between rooms while one lizard record decides whether he passes, dies or is
 * followed. LavaMove asks LizardBlocks first, settles a move into the lizard's own room itself,
 * and leaves the others to LizardFollows. The lizard's Location is its room, Value the room it
 * faces, and State is 0 alive or 1 dead. When it follows, LizardLeft resets the old room before
 * LizardArrives settles the new one.
 */
#include "rules/lava.h"

#include "rules/common.h"
#include "world/numbers.h"
#include "world/state.h"

namespace qv {

namespace {

// The situation a room falls back to when the lizard follows the player out.
void LizardLeft(int16_t room) {
  // Undoes what LizardArrives set: the Poison Room goes from 1 to 2 on arrival and back to 1 here.
  switch (room) {
    case LOC_POISON_ROOM: LocState[LOC_POISON_ROOM] = 1; break;
    case LOC_COLD_ROOM: LocState[LOC_COLD_ROOM] = 2; break;
    case LOC_YELLOW_ROOM: LocState[LOC_YELLOW_ROOM] = 0; break;
    case LOC_ORANGE_ROOM: LocState[LOC_ORANGE_ROOM] = 1; break;
    default: break;
  }
}

// What meets the player in the room the lizard followed him into.
void LizardArrives(int16_t room) {
  ObjectRec& lizard = Objects[OBJ_FIRE_LIZARD];
  switch (room) {
    case LOC_POISON_ROOM:
      if (LocState[LOC_POISON_ROOM] == 0) {
        LocState[LOC_POISON_ROOM] = 3;
        lizard.State = 1;
        MessageNum = 505;  // the vapours kill it
      } else if (LocState[LOC_POISON_ROOM] == 1) {
        LocState[LOC_POISON_ROOM] = 2;
        MessageNum = 504;
      }
      break;
    case LOC_COLD_ROOM:
      if (ActiveAndCarried(OBJ_AMULET_OF_FIRE)) {
        Objects[OBJ_FROST_LIZARD].Location = 0;
        LocState[LOC_COLD_ROOM] = 1;
        MessageNum = 506;
      } else {
        Die(507);
      }
      break;
    case LOC_YELLOW_ROOM:
      LocState[LOC_YELLOW_ROOM] = 1;
      MessageNum = 504;
      break;
    case LOC_ORANGE_ROOM:
      LocState[LOC_ORANGE_ROOM] = 0;
      MessageNum = 504;
      break;
    default: break;
  }
}

}  // namespace

int16_t LizardBlocks(int16_t destination) {
  const ObjectRec& lizard = Objects[OBJ_FIRE_LIZARD];
  // Tested from both ends: a lizard in room A facing B blocks A to B and B to A.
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
      Die(497);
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
  // It turns even where it cannot follow, so it then blocks the player's way back.
  lizard.Value = destination;  // it turns the way the player goes
  const bool follows = InLizardRooms(destination);
  if (follows) {
    lizard.Location = destination;
    // Having followed, it faces the room it came from and blocks the return.
    lizard.Value = oldRoom;
    LizardLeft(oldRoom);
  }
  CurLoc = destination;
  if (follows) LizardArrives(destination);
}

}  // namespace qv
