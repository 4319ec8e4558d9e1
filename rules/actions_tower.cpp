// ACTIONS in the Strange Room and the Evil Wizard's tower. The sealed doors
// are tested before these arms, in DoLocationAction.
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
    CurLoc = LOC_HOT_ROOM;
  else
    Die(494);
}

// Into the Poison Room: its vapours kill whatever the move did, even when
// the lizard barred the way.
void IntoPoisonRoom() {
  LavaMove(LOC_POISON_ROOM);
  if ((LocState[LOC_POISON_ROOM] == 0 || LocState[LOC_POISON_ROOM] == 3) && !ActiveAndCarried(OBJ_AMULET_OF_POISON))
    Die(495);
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
    case 7501: CurLoc = LOC_MINE_AREA_51; break;
    case 7601: EnterHotRoom(); break;
    case 7602: CurLoc = LOC_RED_ROOM; break;
    case 7603: CurLoc = LOC_WATERFALL; break;
    case 7604: CurLoc = LOC_ANTECHAMBER; break;
    case 7701: CurLoc = LOC_GREEN_ROOM; break;
    case 7702: CurLoc = LOC_ENTRY_CHAMBER; break;
    case 7801: EnterHotRoom(); break;
    case 7901: CurLoc = LOC_ENTRY_CHAMBER; break;
    case 7902: IntoPoisonRoom(); break;
    case 8001: IntoColdRoomPastTheFrostLizard(); break;
    case 8002: LavaMove(LOC_YELLOW_ROOM); break;
    case 8003: LavaMove(LOC_RED_ROOM); break;
    case 8101: IntoPoisonRoom(); break;
    case 8102:
      if (Objects[OBJ_FROST_LIZARD].Location == LOC_COLD_ROOM)
        MessageNum = 503;
      else
        LavaMove(LOC_PURPLE_ROOM);
      break;
    case 8201: LavaMove(LOC_ORANGE_ROOM); break;
    case 8202: IntoPoisonRoom(); break;
    case 8301: LavaMove(LOC_YELLOW_ROOM); break;
    case 8302: LavaMove(LOC_BLUE_ROOM); break;
    case 8401: LavaMove(LOC_ORANGE_ROOM); break;
    case 8501: IntoColdRoom(); break;
    case 8601: CurLoc = LOC_LIVING_QUARTERS; break;
    case 8602: CurLoc = LOC_ENTRY_CHAMBER; break;
    case 8701: CurLoc = LOC_BLACK_ROOM; break;
    case 8702: CurLoc = LOC_ANTECHAMBER; break;
    case 8801: CurLoc = LOC_LIVING_QUARTERS; break;
    default: break;
  }
}

}  // namespace qv
