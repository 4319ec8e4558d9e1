// ACTIONS below the castle: the dungeon, the Long Tunnel, the chasm with the
// Ogre and the Crystal Bridge, the river, the lake, the cottage and the
// waterfall before the Black Tower. A code names a row of the action list.
#include "rules/common.h"
#include "rules/location_actions.h"
#include "world/numbers.h"
#include "world/state.h"

namespace qv {

namespace {

void MoveTo(int16_t loc, int16_t message = 0) {
  CurLoc = loc;
  if (message != 0) MessageNum = message;
}

// Every move at the chasm is quicker than the Ogre: he must notice the
// player anew, or the end of the turn would count him as caught.
void OgreLosesSight() { Objects[OBJ_OGRE].State = 0; }

// Only boots on the feet of the player carry him over; boots that are
// switched on but lying somewhere make the jump come to nothing.
bool BootsOnFeet() {
  return ActiveAndCarried(OBJ_LIZARD_BOOTS);
}

void FaceAllSegments(int16_t facing) {
  for (int16_t n = LOC_TUNNEL_1; n <= LOC_TUNNEL_7; ++n) LocState[n] = facing;
}

// The facing is kept per segment, so turning round flips every one of them.
void TurnAll() {
  for (int16_t n = LOC_TUNNEL_1; n <= LOC_TUNNEL_7; ++n) LocState[n] = Kept<int16_t>(1 - LocState[n], 0, kMaxSit);
}

void TurnAround() {
  TurnAll();
  MessageNum = 116;
}

// Row 1 of a segment: forward is towards the tunnel's end in situation 0.
// A crawl into the fourth segment ends facing the other way.
void Crawl(int16_t segment, int16_t ahead, int16_t behind) {
  if (LocState[segment] == 0) {
    if (ahead == LOC_TUNNEL_4) TurnAll();
    CurLoc = ahead;
  } else if (LocState[segment] == 1) {
    if (behind == LOC_TUNNEL_4) TurnAll();
    CurLoc = behind;
  }
}

// The Ogre's den door: while he is at home, opening it only brings him out.
void EnterDoorway() {
  const int32_t door = Objects[OBJ_WOODEN_DOOR].State;
  const int16_t ogre = Objects[OBJ_OGRE].Location;
  if (door == DOOR_LOCKED) {
    MessageNum = 170;
  } else if (door == DOOR_OPEN && ogre == LOC_OGRES_DEN) {
    if (Objects[OBJ_CRYSTAL_PEDESTAL].State == 0) {
      Objects[OBJ_OGRE].Location = LOC_CHASM_FAR;
      LocState[LOC_CHASM_FAR] = 2;
      MessageNum = 163;
    } else if (Objects[OBJ_CRYSTAL_PEDESTAL].State == 1) {
      Objects[OBJ_OGRE].Location = LOC_CHASM_FAR;
      LocState[LOC_CHASM_FAR] = 3;
      MessageNum = 163;
    }
  } else if (door == DOOR_OPEN && ogre == LOC_CHASM_FAR) {
    Die(164);
  } else if (door == DOOR_OPEN) {
    CurLoc = LOC_OGRES_DEN;
  } else if (door == DOOR_BARRICADED) {
    MessageNum = 184;
  }
}

// The Ogre cannot jump; with the bridge standing he runs over it after the
// player, and a cracked bridge he stomps into the chasm instead.
void JumpFromNearSide() {
  if (Objects[OBJ_LIZARD_BOOTS].State == SWITCHED_OFF) {
    Die(148);
    return;
  }
  if (!BootsOnFeet()) return;
  if (LocState[LOC_CHASM_NEAR] == 4 && Objects[OBJ_CRYSTAL_BRIDGE].State == BRIDGE_WHOLE) {
    Objects[OBJ_CRYSTAL_BRIDGE].State = BRIDGE_CRACKED;
    LocState[LOC_CHASM_NEAR] = 1;
    LocState[LOC_CHASM_FAR] = 3;
    Objects[OBJ_OGRE].Location = LOC_CHASM_FAR;
    MoveTo(LOC_CHASM_FAR, 161);
  } else if (LocState[LOC_CHASM_NEAR] == 4 && Objects[OBJ_CRYSTAL_BRIDGE].State == BRIDGE_CRACKED) {
    LocState[LOC_CHASM_FAR] = 0;
    LocState[LOC_CHASM_NEAR] = 3;
    Objects[OBJ_CRYSTAL_PEDESTAL].State = 0;
    Objects[OBJ_CRYSTAL_BRIDGE].Location = 0;
    MoveTo(LOC_CHASM_FAR, 167);
  } else {
    MoveTo(LOC_CHASM_FAR, 149);
  }
}

void JumpFromFarSide() {
  if (Objects[OBJ_LIZARD_BOOTS].State == SWITCHED_OFF) {
    Die(148);
    return;
  }
  if (!BootsOnFeet()) return;
  const int16_t side = LocState[LOC_CHASM_FAR];
  if (side == 0 || side == 1) {
    MoveTo(LOC_CHASM_NEAR, 149);
  } else if (side == 2) {
    LocState[LOC_CHASM_FAR] = 0;
    LocState[LOC_CHASM_NEAR] = 0;
    Objects[OBJ_OGRE].Location = LOC_OGRES_DEN;
    MoveTo(LOC_CHASM_NEAR, 160);
  } else if (side == 3 && Objects[OBJ_CRYSTAL_BRIDGE].State == BRIDGE_WHOLE) {
    Objects[OBJ_CRYSTAL_BRIDGE].State = BRIDGE_CRACKED;
    LocState[LOC_CHASM_FAR] = 0;
    LocState[LOC_CHASM_NEAR] = 4;
    Objects[OBJ_OGRE].Location = LOC_CHASM_NEAR;
    MoveTo(LOC_CHASM_NEAR, 161);
  } else if (side == 3 && Objects[OBJ_CRYSTAL_BRIDGE].State == BRIDGE_CRACKED) {
    LocState[LOC_CHASM_FAR] = 0;
    LocState[LOC_CHASM_NEAR] = 0;
    Objects[OBJ_OGRE].Location = LOC_OGRES_DEN;
    Objects[OBJ_CRYSTAL_PEDESTAL].State = 0;
    Objects[OBJ_CRYSTAL_BRIDGE].Location = 0;
    MoveTo(LOC_CHASM_NEAR, 162);
  }
}

// Stepping onto the bridge: a sound one holds as far as the middle, a
// cracked one gives way, and with the Ogre on the player's heels it breaks.
void CrossFromNearSide() {
  const int16_t side = LocState[LOC_CHASM_NEAR];
  const int32_t bridge = Objects[OBJ_CRYSTAL_BRIDGE].State;
  if ((side == 1 || side == 2) && bridge == BRIDGE_WHOLE) {
    Objects[OBJ_CRYSTAL_BRIDGE].State = BRIDGE_SMALL_CRACKS;
    MoveTo(LOC_CRYSTAL_BRIDGE, side == 1 ? int16_t{142} : int16_t{143});
  } else if ((side == 1 || side == 2) && bridge == BRIDGE_CRACKED) {
    Die(141);
  } else if (side == 4) {
    Die(140);
  } else if (side == 6) {
    Objects[OBJ_CRYSTAL_BRIDGE].State = BRIDGE_SMALL_CRACKS;
    MoveTo(LOC_CRYSTAL_BRIDGE, 142);
  }
}

void CrossFromFarSide() {
  const int16_t side = LocState[LOC_CHASM_FAR];
  const int32_t bridge = Objects[OBJ_CRYSTAL_BRIDGE].State;
  if (side == 1 && bridge == BRIDGE_WHOLE) {
    Objects[OBJ_CRYSTAL_BRIDGE].State = BRIDGE_SMALL_CRACKS;
    MoveTo(LOC_CRYSTAL_BRIDGE, 142);
  } else if (side == 1 && bridge == BRIDGE_CRACKED) {
    Die(141);
  } else if (side == 3) {
    Die(140);
  }
}

// Leaving the bridge at either end cracks it for good.
void StepOffBridge(int16_t to, int16_t message) {
  Objects[OBJ_CRYSTAL_BRIDGE].State = BRIDGE_CRACKED;
  LocState[LOC_CHASM_FAR] = 1;
  LocState[LOC_CHASM_NEAR] = 1;
  MoveTo(to, message);
}

// Through the wide passage into the cavern, where the Ogre may be waiting.
void EnterWidePassage() {
  const int32_t light = Objects[OBJ_AMULET_OF_LIGHT].State;
  if (light == SWITCHED_OFF) {
    MessageNum = 113;
    return;
  }
  if (light != SWITCHED_ON) return;
  if (Objects[OBJ_OGRE].Location != LOC_CHASM_NEAR) {
    CurLoc = LOC_CHASM_NEAR;
  } else if (!RingWorn()) {
    Die(166);
  } else {
    if (Objects[OBJ_CRYSTAL_PEDESTAL].State == 0) LocState[LOC_CHASM_NEAR] = 5;
    if (Objects[OBJ_CRYSTAL_PEDESTAL].State == 1) LocState[LOC_CHASM_NEAR] = 6;
    CurLoc = LOC_CHASM_NEAR;
  }
}

// A door or gate that lets the player through only while it is open.
void ThroughLockable(int16_t door, int16_t to, int16_t lockedMessage) {
  if (Objects[door].State == DOOR_LOCKED) {
    MessageNum = lockedMessage;
  } else if (Objects[door].State == DOOR_OPEN) {
    CurLoc = to;
  }
}

}  // namespace

void DungeonAction(int16_t code) {
  switch (code) {
    // Dungeon: Branching Passages.
    case 1901: EnterWidePassage(); break;
    case 1902:
      if (Objects[OBJ_AMULET_OF_LIGHT].State == SWITCHED_OFF) {
        MessageNum = 113;
      } else if (Objects[OBJ_AMULET_OF_LIGHT].State == SWITCHED_ON) {
        CurLoc = LOC_SMALL_CORRIDOR;
      }
      break;
    case 1903:
      if (LocState[LOC_BRANCHING_PASSAGES] == 0) {
        FaceAllSegments(0);
        CurLoc = LOC_TUNNEL_1;
      } else if (LocState[LOC_BRANCHING_PASSAGES] == 1) {
        MessageNum = 117;
      }
      break;
    case 1904: CurLoc = LOC_DUNGEON_ENTRANCE; break;

    // Small Corridor.
    case 2001: ThroughLockable(OBJ_RUSTY_DOOR, LOC_DUNGEON_CELL, 125); break;
    case 2002: ThroughLockable(OBJ_IRON_GATE, LOC_RIVER_LANDING, 126); break;
    case 2003: CurLoc = LOC_BRANCHING_PASSAGES; break;

    // The Long Tunnel.
    case 2201:
      if (LocState[LOC_TUNNEL_1] == 0) {
        CurLoc = LOC_TUNNEL_2;
      } else if (LocState[LOC_TUNNEL_1] == 1) {
        CurLoc = LOC_BRANCHING_PASSAGES;
        // The moss held up the crawlspace; carried out, it brings it down.
        if (Objects[OBJ_GLOWING_MOSS].Location == LOCATION_CARRIED) {
          LocState[LOC_BRANCHING_PASSAGES] = 1;
          MessageNum = 118;
        }
      }
      break;
    case 2202: TurnAround(); break;
    case 2301: Crawl(LOC_TUNNEL_2, LOC_TUNNEL_3, LOC_TUNNEL_1); break;
    case 2302: TurnAround(); break;
    case 2401: Crawl(LOC_TUNNEL_3, LOC_TUNNEL_4, LOC_TUNNEL_2); break;
    case 2402: TurnAround(); break;
    case 2501: Crawl(LOC_TUNNEL_4, LOC_TUNNEL_5, LOC_TUNNEL_3); break;
    case 2502: TurnAround(); break;
    case 2601: Crawl(LOC_TUNNEL_5, LOC_TUNNEL_6, LOC_TUNNEL_4); break;
    case 2602: TurnAround(); break;
    case 2701: Crawl(LOC_TUNNEL_6, LOC_TUNNEL_7, LOC_TUNNEL_5); break;
    case 2702: TurnAround(); break;
    case 2801: Crawl(LOC_TUNNEL_7, LOC_END_OF_TUNNEL, LOC_TUNNEL_6); break;
    case 2802: TurnAround(); break;

    // End of Tunnel.
    case 2901:
      FaceAllSegments(1);
      CurLoc = LOC_TUNNEL_7;
      break;

    // Cavern with Chasm - Near Side.
    case 3001:
      OgreLosesSight();
      if (LocState[LOC_CHASM_NEAR] != 3 && LocState[LOC_CHASM_NEAR] != 4) {
        CurLoc = LOC_BRANCHING_PASSAGES;
      } else {
        Die(164);
      }
      break;
    case 3002: OgreLosesSight(); JumpFromNearSide(); break;
    case 3003: OgreLosesSight(); CrossFromNearSide(); break;

    // Cavern with Chasm - Far Side.
    case 3101: OgreLosesSight(); EnterDoorway(); break;
    case 3102: OgreLosesSight(); JumpFromFarSide(); break;
    case 3103: OgreLosesSight(); CrossFromFarSide(); break;

    // On the Crystal Bridge.
    case 3201: OgreLosesSight(); StepOffBridge(LOC_CHASM_FAR, 147); break;
    case 3202: OgreLosesSight(); StepOffBridge(LOC_CHASM_NEAR, 146); break;

    // Ogre's Den and Dungeon Cell.
    case 3301: CurLoc = LOC_CHASM_FAR; break;
    case 3302: CurLoc = LOC_DUNGEON_CELL; break;
    case 3401: MessageNum = 185; break;
    case 3402: ThroughLockable(OBJ_RUSTY_DOOR, LOC_SMALL_CORRIDOR, 125); break;

    // The river and the lake: the Boat goes where the player goes.
    case 3501: CurLoc = LOC_SMALL_CORRIDOR; break;
    case 3601: MessageNum = 192; break;
    case 3602:
      Objects[OBJ_BOAT].Location = LOC_SMALL_LAKE;
      CurLoc = LOC_SMALL_LAKE;
      break;
    case 3701:
      Objects[OBJ_BOAT].Location = LOC_DOWNSTREAM;
      MoveTo(LOC_DOWNSTREAM, 193);
      break;
    case 3702:
      Objects[OBJ_BOAT].Location = LOC_WOODS_NEAR_LAKE;
      LocState[LOC_WOODS_NEAR_LAKE] = 1;
      MoveTo(LOC_WOODS_NEAR_LAKE, 194);
      break;

    // Woods near Lake, Cottage, Waterfall near the Black Tower.
    case 3801: CurLoc = LOC_COTTAGE; break;
    case 3901: CurLoc = LOC_WOODS_NEAR_LAKE; break;
    case 4001: ThroughWhenOpen(LOC_WATERFALL, LOC_ENTRY_CHAMBER, 198); break;

    default: break;
  }
}

}  // namespace qv
