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

// Outcomes of the first stage besides an area or a lever number.
constexpr int16_t kRefused = 1;
constexpr int16_t kReset = -1;

// The far end of the tunnel the code takes, or kRefused; 0 if no tunnel row.
int16_t TunnelOutcome(int16_t code) {
  for (const Tunnel& t : TunnelTable) {
    if (code != t.CodeFromA && code != t.CodeFromB) continue;
    if (TunnelBlocked(t)) return kRefused;
    return code == t.CodeFromA ? t.AreaB : t.AreaA;
  }
  return 0;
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
  int16_t r = 0;
  switch (code) {
    case 6101: ClimbLadder(); break;
    case 6104:
      ResetLevers();
      r = kReset;
      break;
    case 6204: r = OBJ_RED_LEVER; break;
    case 6303: r = OBJ_GRAY_LEVER; break;
    case 6504: r = OBJ_YELLOW_LEVER; break;
    case 6903: r = OBJ_LIGHT_BLUE_LEVER; break;
    case 7004: r = OBJ_PURPLE_LEVER; break;
    case 7103: r = OBJ_GREEN_LEVER; break;
    case 7203: r = OBJ_DARK_BLUE_LEVER; break;
    case 7302: r = OBJ_ORANGE_LEVER; break;
    case 7404: CurLoc = LOC_STRANGE_ROOM; break;
    default: r = TunnelOutcome(code); break;
  }

  if (r == kRefused) {
    MessageNum = MSG_TUNNEL_BLOCKED;
  } else if (r >= 51 && r <= 99) {
    CurLoc = r;
    MessageNum = MSG_TUNNEL_TRAVEL;
  } else if (r >= 101) {
    PullLever(r);
  } else if (r == kReset) {
    MessageNum = MSG_LEVERS_RESET;
  }
}

void PullLever(int16_t lever) {
  Objects[lever].State = Kept<int32_t>(-int64_t{Objects[lever].State});
  MessageNum = MSG_LEVER_PULLED;
}

}  // namespace qv
