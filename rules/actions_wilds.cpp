// The wilds: the bright tunnel, the slime rooms, the Hive, the Snake's cave,
// the cliff, the forest and the Dark Grove, the valley, the Goblin cave and
// the campsite.
#include "rules/common.h"
#include "rules/location_actions.h"
#include "world/numbers.h"
#include "world/state.h"

namespace qv {

namespace {

// Slime-room situations.
constexpr int16_t SLIME_TRAIL = 0;
constexpr int16_t SLIME_MOLD_HERE = 1;
constexpr int16_t SLIME_QUIET = 2;
constexpr int16_t SLIME_AT_FEET = 3;

ObjectRec& Mold() { return Objects[OBJ_SLIMY_MOLD]; }

// Once the player turns away the mould is out of sight again.
void LoseSightOfMold() {
  if (Mold().Location > 0) Mold().Location = 0;
}

// The four slime rooms form a ring: Dirty, Damp, Musty, Smelly, Dirty.
int16_t NextRoom(int16_t room) { return static_cast<int16_t>((room - LOC_DIRTY_ROOM + 1) % 4 + LOC_DIRTY_ROOM); }
int16_t PreviousRoom(int16_t room) { return static_cast<int16_t>((room - LOC_DIRTY_ROOM + 3) % 4 + LOC_DIRTY_ROOM); }

// Into a slime room from outside the ring: a trail while the mould is loose,
// nothing once it has been caught.
void EnterSlimeRoom(int16_t room) {
  CurLoc = room;
  LoseSightOfMold();
  LocState[room] = Mold().State != 0 ? SLIME_TRAIL : SLIME_QUIET;
}

// Leaving a quiet room by one of its small exits; the exit taken decides
// which way the loose mould will be sliding.
void TakeSmallExit(int16_t here, int16_t to, int32_t direction) {
  if (LocState[here] == SLIME_AT_FEET) LocState[here] = SLIME_TRAIL;
  LoseSightOfMold();
  CurLoc = to;
  LocState[to] = SLIME_QUIET;
  if (Mold().State != 0) Mold().State = direction;
}

// Row 1: after the mould, or out by the small exit on the left.
void FollowSlime(int16_t here) {
  if (LocState[here] == SLIME_TRAIL || LocState[here] == SLIME_MOLD_HERE) {
    LocState[here] = SLIME_TRAIL;
    if (Mold().State == 1) {
      CurLoc = NextRoom(here);
    } else if (Mold().State == -1) {
      CurLoc = PreviousRoom(here);
    }
    // Only the purple mushrooms let the player see the mould itself.
    const int16_t now = CurLoc;
    if (Objects[OBJ_PURPLE_MUSHROOMS].State == 0) {
      LocState[now] = SLIME_TRAIL;
      LoseSightOfMold();
    } else if (Objects[OBJ_PURPLE_MUSHROOMS].State == 1) {
      LocState[now] = SLIME_MOLD_HERE;
      Mold().Location = now;
    }
  } else if (LocState[here] == SLIME_QUIET || LocState[here] == SLIME_AT_FEET) {
    TakeSmallExit(here, NextRoom(here), -1);
  }
}

// Row 2: away from the mould, or out by the small exit on the right.
void AvoidSlime(int16_t here) {
  if (LocState[here] == SLIME_TRAIL || LocState[here] == SLIME_MOLD_HERE) {
    LocState[here] = SLIME_TRAIL;
    LoseSightOfMold();
    if (Mold().State == 1) {
      CurLoc = PreviousRoom(here);
    } else if (Mold().State == -1) {
      CurLoc = NextRoom(here);
    }
    LocState[CurLoc] = SLIME_QUIET;
    Mold().State = Kept<int32_t>(-int64_t{Mold().State});
  } else if (LocState[here] == SLIME_QUIET || LocState[here] == SLIME_AT_FEET) {
    TakeSmallExit(here, PreviousRoom(here), 1);
  }
}

// It always slips away.
void GrabMold(int16_t here) {
  LoseSightOfMold();
  LocState[here] = SLIME_TRAIL;
  MessageNum = 247;
}

// Leaving a cave room: the Snake comes along if it is following.
void LeaveSnakeRoom(int16_t here, int16_t to) {
  ObjectRec& snake = Objects[OBJ_SNAKE];
  if (snake.Location == here && snake.State == 1) {
    snake.Location = to;
    snake.State = 0;
    MessageNum = 282;
  }
  CurLoc = to;
}

bool SnakeAt(int16_t loc) { return Objects[OBJ_SNAKE].Location == loc; }

// Any way on past the Snake is death; without it, the way is free.
void PastSnake(int16_t here, int16_t to, int16_t message = 0) {
  if (SnakeAt(here)) {
    Die(278);
  } else {
    CurLoc = to;
    if (message != 0) MessageNum = message;
  }
}

void KissBoldFairy() {
  if (ActiveAndCarried(OBJ_AMULET_OF_CHARM)) {
    Objects[OBJ_BOLD_FAIRY].State = 1;
    MessageNum = 344;
  } else {
    Objects[OBJ_BOLD_FAIRY].State = 0;
    MessageNum = 343;
  }
}

void BreakOut() {
  if (LocState[LOC_GOBLIN_CAVE] == 0 && Objects[OBJ_RED_MUSHROOMS].State == 0) {
    MessageNum = 356;
  } else if (LocState[LOC_GOBLIN_CAVE] == 0 && Objects[OBJ_RED_MUSHROOMS].State == 1) {
    Die(357);
  } else if (LocState[LOC_GOBLIN_CAVE] == 1) {
    CurLoc = LOC_DESERT_VALLEY;  // the cell is open: "Leave the cave"
  }
}

// Each wait in the cell the Goblin King eats another mushroom from his bowl.
void DoTime() {
  ObjectRec& king = Objects[OBJ_GOBLIN_KING];
  ObjectRec& bowl = Objects[OBJ_BOWL_OF_MUSHROOMS];
  AddKept(king.State, 1);
  switch (king.State) {
    case 1: MessageNum = 363; break;
    case 2: MessageNum = 364; break;
    case 3: MessageNum = 365; break;
    case 4:
      if (bowl.State == BOWL_FULL) {
        king.State = KING_BOWL_EMPTY;
        bowl.State = BOWL_EMPTY;
        MessageNum = 512;
      } else if (bowl.State == BOWL_POISONED) {
        Objects[OBJ_PUKE].Location = LOC_GOBLIN_CAVE;
        MessageNum = 366;
      }
      break;
    case 5:
      if (Objects[OBJ_GOBLIN_GUARDS].State == 0) {
        Die(369);
      } else if (Objects[OBJ_GOBLIN_GUARDS].State == 1) {
        king.State = 0;
        bowl.Location = 0;
        bowl.State = BOWL_FULL;
        LocState[LOC_GOBLIN_CAVE] = 1;
        MessageNum = 370;
      }
      break;
    case 7:
      king.State = 0;
      bowl.State = BOWL_FULL;
      MessageNum = 513;
      break;
    default: break;
  }
}

}  // namespace

void WildsAction(int16_t code) {
  const int16_t here = CurLoc;
  switch (code) {
    // Bright Tunnel.
    case 4201:
      if (Objects[OBJ_NATURAL_WINDOW].State == 0) {
        Die(230);
      } else if (Objects[OBJ_NATURAL_WINDOW].State == 1) {
        Objects[OBJ_NATURAL_WINDOW].State = 0;  // the Raptor catches you
        CurLoc = LOC_CLIFF_TOP;
        MessageNum = 231;
      }
      break;
    case 4202: EnterSlimeRoom(LOC_DIRTY_ROOM); break;

    // The slime rooms.
    case 4301: FollowSlime(here); break;
    case 4302: AvoidSlime(here); break;
    case 4303: CurLoc = LOC_BRIGHT_TUNNEL; break;
    case 4304: GrabMold(here); break;
    case 4401: FollowSlime(here); break;
    case 4402: AvoidSlime(here); break;
    case 4403: GrabMold(here); break;
    case 4501: FollowSlime(here); break;
    case 4502: AvoidSlime(here); break;
    case 4503: CurLoc = LOC_HIVE; break;
    case 4504: GrabMold(here); break;
    case 4601: FollowSlime(here); break;
    case 4602: AvoidSlime(here); break;
    case 4603: GrabMold(here); break;

    // Hive.
    case 4701:
      EnterSlimeRoom(LOC_MUSTY_ROOM);
      if (Objects[OBJ_INSECTS].State == 0) MessageNum = 263;
      break;

    // The Snake's cave and the cliff top.
    case 4801: LeaveSnakeRoom(LOC_CAVE_ENTRANCE, LOC_CLIFF_TOP); break;
    case 4802: PastSnake(LOC_CAVE_ENTRANCE, LOC_CAVE_REAR); break;
    case 4901: LeaveSnakeRoom(LOC_CAVE_REAR, LOC_CAVE_ENTRANCE); break;
    case 4902: PastSnake(LOC_CAVE_REAR, LOC_HIVE, 281); break;  // down the shaft
    case 5001: PastSnake(LOC_CLIFF_TOP, LOC_CAVE_ENTRANCE); break;
    case 5002: Die(285); break;

    // Forest, grove, valley, hills and the Dragon Cave.
    case 5101: CurLoc = LOC_FOREST_CLEARING; break;
    case 5201: CurLoc = LOC_CLIFF_BASE; break;
    case 5202: CurLoc = LOC_DARK_WOODS; break;
    case 5301: CurLoc = LOC_FOREST_CLEARING; break;
    case 5302: CurLoc = LOC_DARK_GROVE; break;
    case 5501: CurLoc = LOC_DARK_WOODS; break;
    case 5502: CurLoc = LOC_DESERT_VALLEY; break;
    case 5503: KissBoldFairy(); break;
    case 5504:
      Objects[OBJ_FAIRIES].Location = 0;
      Objects[OBJ_BOLD_FAIRY].Location = 0;
      Objects[OBJ_BOLD_FAIRY].State = 0;
      LocState[LOC_DARK_GROVE] = 3;  // the fairies have flown away
      MessageNum = 345;
      break;
    case 5601: CurLoc = LOC_HILLTOPS; break;
    case 5602: CurLoc = LOC_CAMPSITE; break;
    case 5603: CurLoc = LOC_DARK_GROVE; break;
    case 5604: CurLoc = LOC_DRAGON_CAVE; break;
    case 5605:
      // Until the King is cured the Guards throw every visitor into the cell.
      if (LocState[LOC_GOBLIN_CAVE] == 0) MessageNum = 352;
      CurLoc = LOC_GOBLIN_CAVE;
      break;
    case 5701: CurLoc = LOC_DESERT_VALLEY; break;
    case 5801: CurLoc = LOC_DESERT_VALLEY; break;

    // Goblin Cave and Mining Campsite.
    case 5901: BreakOut(); break;
    case 5902: DoTime(); break;
    case 6001: CurLoc = LOC_DESERT_VALLEY; break;

    default: break;
  }
}

}  // namespace qv
