#include "rules/updates.h"

#include <string>

#include "rules/common.h"
#include "world/numbers.h"
#include "world/restore.h"
#include "world/state.h"

namespace qv {

const char* const kEggVanishesText =
    "You have just stepped into a no-magic zone, and with a faint pop the Stasis Egg winks out "
    "of existence, freeing the Plover sealed inside, which shakes out its feathers and flies away!";
const char* const kEggInCageVanishesText =
    "You have just stepped into a no-magic zone, and with a faint pop the Stasis Egg in the Bird "
    "Cage winks out of existence, leaving a startled Plover perched inside the cage!";

namespace {

struct MushroomHome {
  int16_t object;
  int16_t location;
  int16_t color;
};
constexpr MushroomHome kMushroomHomes[] = {
    {OBJ_HIVE_MUSHROOMS, LOC_HIVE, COLOR_GREEN},       {OBJ_PURPLE_MUSHROOMS, LOC_DAMP_ROOM, COLOR_PURPLE},
    {OBJ_BLUE_MUSHROOMS, LOC_SMELLY_ROOM, COLOR_BLUE}, {OBJ_YELLOW_MUSHROOMS, LOC_WOODS_NEAR_LAKE, COLOR_YELLOW},
    {OBJ_RED_MUSHROOMS, LOC_HILLTOPS, COLOR_RED},      {OBJ_ORANGE_MUSHROOMS, LOC_DARK_GROVE, COLOR_ORANGE},
};

// The turn's result as the story text would show it right now.
std::string TurnResultText() {
  if (MessageNum >= 1) return Messages[MessageNum];
  if (MessageNum == MSG_CUSTOM) return CustomMessage;
  return {};
}

// Seven coins, shown again the next time the Altar is examined.
void CoinsBackToAltar() {
  Objects[OBJ_COPPER_COINS].State = COINS_ON_ALTAR;
  Objects[OBJ_COPPER_COINS].Location = 0;
  Objects[OBJ_ALTAR].State = 0;
}

void AppendToResult(const char* sentence) {
  CustomMessage = TurnResultText() + "\r\n\r\n" + sentence;
  MessageNum = MSG_CUSTOM;
}

}  // namespace

void BeginTurnUpdates() {
  if (LocState[LOC_SMALL_CORRIDOR] == 0 && CurLoc == LOC_SMALL_CORRIDOR) LocState[LOC_SMALL_CORRIDOR] = 1;
  if (LocState[LOC_SMALL_CORRIDOR] == 1 && CurLoc != LOC_SMALL_CORRIDOR) LocState[LOC_SMALL_CORRIDOR] = 0;

  if (CurLoc == Objects[OBJ_OGRE].Location) Objects[OBJ_OGRE].State = 1;
  if (CurLoc != Objects[OBJ_OGRE].Location) Objects[OBJ_OGRE].State = 0;
  if (RingWorn()) Objects[OBJ_OGRE].State = 0;

  // Coins left lying outside the cave find their way back to the Altar.
  const int16_t coins = Objects[OBJ_COPPER_COINS].Location;
  const auto nearCave = [](int16_t loc) { return Between(loc, LOC_CAVE_ENTRANCE, LOC_CLIFF_TOP); };
  if (coins > 0 && !nearCave(coins) && nearCave(CurLoc)) CoinsBackToAltar();

  if (Counters[COUNTER_SNAKE_RETURNS] > 0) Counters[COUNTER_SNAKE_RETURNS] = 0;
}

void TurnEndEvents() {
  // Objects that stand in several places follow the player.
  if (CurLoc == LOC_SMALL_CORRIDOR) Objects[OBJ_RUSTY_DOOR].Location = LOC_SMALL_CORRIDOR;
  if (CurLoc == LOC_DUNGEON_CELL) Objects[OBJ_RUSTY_DOOR].Location = LOC_DUNGEON_CELL;
  for (int16_t loc : {LOC_CHASM_NEAR, LOC_CHASM_FAR, LOC_CRYSTAL_BRIDGE})
    if (CurLoc == loc && Objects[OBJ_CRYSTAL_PEDESTAL].State == 1) Objects[OBJ_CRYSTAL_BRIDGE].Location = CurLoc;
  for (int16_t loc : {LOC_CHASM_NEAR, LOC_CHASM_FAR, LOC_CRYSTAL_BRIDGE})
    if (CurLoc == loc) Objects[OBJ_CHASM].Location = CurLoc;
  if (CurLoc == LOC_TREETOP_VILLAGE && Objects[OBJ_ROPE_LADDER].State == 1)
    Objects[OBJ_ROPE_LADDER].Location = LOC_TREETOP_VILLAGE;
  if (CurLoc == LOC_DARK_WOODS && Objects[OBJ_ROPE_LADDER].State == 1)
    Objects[OBJ_ROPE_LADDER].Location = LOC_DARK_WOODS;

  // Mushrooms grow again at home unless carried or underfoot.
  for (const MushroomHome& home : kMushroomHomes) {
    ObjectRec& clump = Objects[home.object];
    if (clump.Location != LOCATION_CARRIED && clump.Location != CurLoc) {
      clump.Location = home.location;
      clump.Color = home.color;
    }
  }

  Objects[OBJ_STRANGE_DOORWAY].Location =
      (LocState[LOC_MINE_AREA_51] == 1 && CurLoc == LOC_MINE_AREA_51) ? LOC_MINE_AREA_51 : LOC_STRANGE_ROOM;

  // The Ogre was already aware when the command began.
  if (CurLoc == Objects[OBJ_OGRE].Location && Objects[OBJ_OGRE].State == 1 && !RingWorn()) Die(165);

  // The purple clump's effect fades one turn at a time.
  AddKept(Objects[OBJ_PURPLE_MUSHROOMS].State, -1);
  if (Objects[OBJ_PURPLE_MUSHROOMS].State < 1) Objects[OBJ_PURPLE_MUSHROOMS].State = 0;

  // Where the Snake is sets the three places around its cave.
  const int16_t snake = Objects[OBJ_SNAKE].Location;
  LocState[LOC_CAVE_REAR] = snake == LOC_CAVE_REAR ? int16_t{0} : int16_t{1};
  LocState[LOC_CAVE_ENTRANCE] = snake == LOC_CAVE_ENTRANCE ? int16_t{1} : int16_t{0};
  LocState[LOC_CLIFF_TOP] = snake == LOC_CLIFF_TOP ? int16_t{1} : int16_t{0};

  Objects[OBJ_ROPE_LADDER].Location =
      (CurLoc == LOC_DARK_WOODS && Objects[OBJ_ROPE_LADDER].State == 1) ? LOC_DARK_WOODS : LOC_TREETOP_VILLAGE;

  // The grove forgets the visit once the player has gone.
  if (CurLoc != LOC_DARK_GROVE) {
    if (LocState[LOC_DARK_GROVE] < 3) LocState[LOC_DARK_GROVE] = 0;
    Objects[OBJ_FAIRIES].Location = 0;
    if (LocState[LOC_DARK_GROVE] == 0) Objects[OBJ_DANCING_LIGHTS].Location = LOC_DARK_GROVE;
    if (Objects[OBJ_BOLD_FAIRY].Location != LOCATION_IN_BAG) Objects[OBJ_BOLD_FAIRY].Location = 0;
    Objects[OBJ_BOLD_FAIRY].State = 0;
  }

  // Per-visit states fall back while the player is away.
  if (CurLoc != LOC_COTTAGE && CurLoc != LOC_DARK_GROVE) {
    Objects[OBJ_YELLOW_MUSHROOMS].State = 0;
    if (LocState[LOC_COTTAGE] == 2) LocState[LOC_COTTAGE] = 1;
  }
  if (CurLoc != LOC_TREETOP_VILLAGE && CurLoc != LOC_HILLTOPS && CurLoc != LOC_GOBLIN_CAVE)
    Objects[OBJ_RED_MUSHROOMS].State = 0;
  if (CurLoc != LOC_BRIGHT_TUNNEL) Objects[OBJ_NATURAL_WINDOW].State = 0;
  if (CurLoc != LOC_CLIFF_TOP) Objects[OBJ_FLOCK_OF_PLOVERS].State = 0;

  // Spent coins are back on the Altar, a full seven.
  if (Objects[OBJ_COPPER_COINS].State < 1) CoinsBackToAltar();

  // Magic cannot hold the egg together in the zone.
  if (Carried(OBJ_STASIS_EGG) && InNoMagicZone(CurLoc)) {
    Objects[OBJ_STASIS_EGG].Location = 0;
    AppendToResult(kEggVanishesText);
  }

  if (CurLoc == LOC_ORANGE_ROOM) Objects[OBJ_BLACK_TOWER].State = 1;
  if (CurLoc <= LOC_ENTRY_CHAMBER && Carried(OBJ_STATUETTE)) Objects[OBJ_BLACK_TOWER].State = 2;

  if (Carried(OBJ_BIRD_CAGE) && Objects[OBJ_BIRD_CAGE].State == BIRD_CAGE_EGG && InNoMagicZone(CurLoc)) {
    Objects[OBJ_BIRD_CAGE].State = BIRD_CAGE_PLOVER;
    AppendToResult(kEggInCageVanishesText);
  }

  // Left alone outside, the Snake goes home.
  if (Objects[OBJ_SNAKE].State == 1 && Objects[OBJ_SNAKE].Location != CurLoc) Objects[OBJ_SNAKE].State = 0;
  if (Objects[OBJ_SNAKE].Location != CurLoc &&
      (Objects[OBJ_SNAKE].Location == LOC_CLIFF_TOP || Objects[OBJ_SNAKE].Location == LOC_CAVE_ENTRANCE)) {
    Objects[OBJ_SNAKE].State = 0;
    Objects[OBJ_SNAKE].Location = LOC_CAVE_REAR;
    LocState[LOC_CAVE_REAR] = 0;
    Counters[COUNTER_SNAKE_RETURNS] = 1;
  }

  // Timers that have run out.
  if (Counters[COUNTER_POISON] >= 5) Die(258);
  if (Counters[COUNTER_RAPTOR_BLEEDING] >= 5) {
    Counters[COUNTER_RAPTOR_BLEEDING] = 0;
    Objects[OBJ_RAPTOR].State = RAPTOR_DEAD;
    MessageNum = 559;
  }
}

int16_t AnyCounterActive() {
  for (int16_t i = COUNTER_MOVES + 1; i <= MaxCounter; ++i)
    if (Counters[i] > 0) return -1;
  return 0;
}

void UpdateSafePosition() {
  const int16_t loc = CurLoc;
  // 10 and 21 are no places, but lie inside the ranges.
  bool safe = !(loc <= LOC_DEATH || loc == LOC_THRONE_ROOM || Between(loc, 21, LOC_DUNGEON_CELL) ||
                Between(loc, LOC_DOWNSTREAM, LOC_SMALL_LAKE) || Between(loc, LOC_STUFFY_ROOM, LOC_HIVE) ||
                loc == LOC_GOBLIN_CAVE || Between(loc, LOC_MINE_AREA_18, LOC_STRANGE_ROOM));
  if (Objects[OBJ_SNAKE].Location == CurLoc) safe = false;
  if (LocState[LOC_DARK_GROVE] == 3 && Objects[OBJ_BOLD_FAIRY].Location != LOCATION_IN_BAG) safe = false;
  if (Objects[OBJ_RAPTOR].State == RAPTOR_DEAD) safe = false;
  if (Objects[OBJ_BLACK_TOWER].State == 1) safe = false;
  if (!AnyCounterActive() && safe) SetSafePosition();
}

}  // namespace qv
