#include "rules/mine.h"

#include "rules/common.h"
#include "world/numbers.h"
#include "world/state.h"

namespace qv {

namespace {

constexpr int16_t MSG_LEVER_PULLED = 432;
constexpr int16_t MSG_TUNNEL_BLOCKED = 433;
constexpr int16_t MSG_TUNNEL_TRAVEL = 434;
constexpr int16_t MSG_LEVERS_RESET = 436;
constexpr int16_t MSG_ENTRANCE_COLLAPSES = 554;

// Every tunnel row filled, each code leaving from its own end: area x 100
// + the row.
constexpr bool TunnelRowsFilled() {
  for (const Tunnel& t : TunnelTable)
    if (t.AreaA == 0 || t.CodeFromA / 100 != t.AreaA || t.CodeFromB / 100 != t.AreaB) return false;
  return true;
}
static_assert(TunnelRowsFilled());

// What an action's arm decided; at most one part is set, and MineAction
// then acts on it.
struct Outcome {
  bool Refused = false;  // a lever blocks the tunnel: the player turns back
  int16_t Area = 0;      // the far end of an open tunnel, where the player arrives
  int16_t Lever = 0;     // the coloured lever to pull
  bool Reset = false;    // the Black Lever has put the levers back
};

// The tunnel the code takes, open or refused; nothing if no tunnel row.
Outcome TunnelOutcome(int16_t code) {
  for (const Tunnel& t : TunnelTable) {
    if (code != t.CodeFromA && code != t.CodeFromB) continue;
    if (TunnelBlocked(t)) return {.Refused = true};
    return {.Area = code == t.CodeFromA ? t.AreaB : t.AreaA};
  }
  return {};
}

void ClimbLadder() {
  CurLoc = LOC_CAMPSITE;
  if (Objects[OBJ_STRANGE_RING].Location == LOCATION_CARRIED &&
      Objects[OBJ_LUMP_OF_ORE].Location == LOCATION_CARRIED) {
    Objects[OBJ_TRAP_DOOR].Location = 0;
    LocState[LOC_CAMPSITE] = 3;
    MessageNum = MSG_ENTRANCE_COLLAPSES;
  }
}

}  // namespace

bool TunnelBlocked(const Tunnel& tunnel) {
  return tunnel.Lever != 0 && Objects[tunnel.Lever].State == -tunnel.OpenAt;
}

void ResetLevers() {
  for (int16_t lever = OBJ_RED_LEVER; lever <= OBJ_PURPLE_LEVER; ++lever) Objects[lever].State = 1;
}

void MineAction(int16_t code) {
  Outcome outcome;
  switch (code) {
    case 6101: ClimbLadder(); break;
    case 6104:
      ResetLevers();
      outcome.Reset = true;
      break;
    case 6204: outcome.Lever = OBJ_RED_LEVER; break;
    case 6303: outcome.Lever = OBJ_GRAY_LEVER; break;
    case 6504: outcome.Lever = OBJ_YELLOW_LEVER; break;
    case 6903: outcome.Lever = OBJ_LIGHT_BLUE_LEVER; break;
    case 7004: outcome.Lever = OBJ_PURPLE_LEVER; break;
    case 7103: outcome.Lever = OBJ_GREEN_LEVER; break;
    case 7203: outcome.Lever = OBJ_DARK_BLUE_LEVER; break;
    case 7302: outcome.Lever = OBJ_ORANGE_LEVER; break;
    case 7404: CurLoc = LOC_STRANGE_ROOM; break;
    default: outcome = TunnelOutcome(code); break;
  }

  if (outcome.Refused) {
    MessageNum = MSG_TUNNEL_BLOCKED;
  } else if (outcome.Area != 0) {
    CurLoc = outcome.Area;
    MessageNum = MSG_TUNNEL_TRAVEL;
  } else if (outcome.Lever != 0) {
    PullLever(outcome.Lever);
  } else if (outcome.Reset) {
    MessageNum = MSG_LEVERS_RESET;
  }
}

void PullLever(int16_t lever) {
  Objects[lever].State = Kept<int32_t>(-int64_t{Objects[lever].State});
  MessageNum = MSG_LEVER_PULLED;
}

}  // namespace qv
