// ACTIONS in the Strange Room and the Evil Wizard's tower (75 to 88). The
// sealed doors are tested before these arms, in DoLocationAction.
#include "rules/common.h"
#include "rules/lava.h"
#include "rules/location_actions.h"
#include "world/numbers.h"
#include "world/state.h"

namespace qv {

namespace {

// The Hot Room's lava, from the Entry Chamber or the Green Room.
void EnterHotRoom() {
  if (ActiveAndCarried(OBJ_AMULET_OF_FIRE))
    CurLoc = 77;
  else
    Die(494);
}

// Into the Poison Room: its vapours kill whatever the move did, even when
// the lizard barred the way.
void IntoPoisonRoom() {
  LavaMove(80);
  if ((LocState[80] == 0 || LocState[80] == 3) && !ActiveAndCarried(OBJ_AMULET_OF_POISON)) Die(495);
}

// From the Poison Room, past the Frost Lizard if it is still there.
void IntoColdRoomPastTheFrostLizard() {
  const bool frostAmulet = ActiveAndCarried(OBJ_AMULET_OF_FROST);
  if (Objects[OBJ_FROST_LIZARD].Location == LOC_COLD_ROOM) {
    if (!frostAmulet) {
      Die(496);
      return;
    }
    MessageNum = 499;
    LavaMove(LOC_COLD_ROOM);
  } else if (frostAmulet) {
    LavaMove(LOC_COLD_ROOM);
  } else {
    Die(545);
  }
}

// The Cold Room's cold, with the Frost Lizard gone or not.
void IntoColdRoom() {
  if (ActiveAndCarried(OBJ_AMULET_OF_FROST))
    LavaMove(LOC_COLD_ROOM);
  else
    Die(545);
}

}  // namespace

void TowerAction(int16_t code) {
  switch (code) {
    case 7501: CurLoc = 74; break;
    case 7601: EnterHotRoom(); break;
    case 7602: CurLoc = 79; break;
    case 7603: CurLoc = 40; break;
    case 7604: CurLoc = 86; break;
    case 7701: CurLoc = 78; break;
    case 7702: CurLoc = 76; break;
    case 7801: EnterHotRoom(); break;
    case 7901: CurLoc = 76; break;
    case 7902: IntoPoisonRoom(); break;
    case 8001: IntoColdRoomPastTheFrostLizard(); break;
    case 8002: LavaMove(82); break;
    case 8003: LavaMove(79); break;
    case 8101: IntoPoisonRoom(); break;
    case 8102:
      if (Objects[OBJ_FROST_LIZARD].Location == LOC_COLD_ROOM)
        MessageNum = 503;
      else
        LavaMove(85);
      break;
    case 8201: LavaMove(83); break;
    case 8202: IntoPoisonRoom(); break;
    case 8301: LavaMove(82); break;
    case 8302: LavaMove(84); break;
    case 8401: LavaMove(83); break;
    case 8501: IntoColdRoom(); break;
    case 8601: CurLoc = 87; break;
    case 8602: CurLoc = 76; break;
    case 8701: CurLoc = 88; break;
    case 8702: CurLoc = 86; break;
    case 8801: CurLoc = 87; break;
    default: break;
  }
}

}  // namespace qv
