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

constexpr int32_t kRingWorn = 2;
constexpr int32_t kRaptorDead = 4;
constexpr int32_t kFullPurse = 7;  // the coins' count when they go back to the Altar

struct MushroomHome {
  int16_t object;
  int16_t location;
  int16_t color;
};
constexpr MushroomHome kMushroomHomes[] = {
    {72, 47, -1}, {74, 44, -2}, {75, 46, 3}, {73, 38, 2}, {71, 57, 1}, {76, 55, -3},
};

// The turn's result as the story text would show it right now.
std::string TurnResultText() {
  if (MessageNum >= 1) return Messages[MessageNum];
  if (MessageNum == MSG_CUSTOM) return CustomMessage;
  return {};
}

void AppendToResult(const char* sentence) {
  CustomMessage = TurnResultText() + "\r\n\r\n" + sentence;
  MessageNum = MSG_CUSTOM;
}

}  // namespace

void BeginTurnUpdates() {
  if (LocState[20] == 0 && CurLoc == 20) LocState[20] = 1;
  if (LocState[20] == 1 && CurLoc != 20) LocState[20] = 0;

  if (CurLoc == Objects[OBJ_OGRE].Location) Objects[OBJ_OGRE].State = 1;
  if (CurLoc != Objects[OBJ_OGRE].Location) Objects[OBJ_OGRE].State = 0;
  if (Objects[OBJ_MAGIC_RING].State == kRingWorn) Objects[OBJ_OGRE].State = 0;

  // Coins left lying outside the cave find their way back to the Altar.
  const int16_t coins = Objects[OBJ_COPPER_COINS].Location;
  if (coins > 0 && !Between(coins, 48, 50) && Between(CurLoc, 48, 50)) {
    Objects[OBJ_COPPER_COINS].State = kFullPurse;
    Objects[OBJ_COPPER_COINS].Location = 0;
    Objects[OBJ_ALTAR].State = 0;
  }

  if (Counters[4] > 0) Counters[4] = 0;
}

void TurnEndEvents() {
  // Objects that stand in several places follow the player.
  if (CurLoc == 20) Objects[OBJ_RUSTY_DOOR].Location = 20;
  if (CurLoc == 34) Objects[OBJ_RUSTY_DOOR].Location = 34;
  for (int16_t loc : {int16_t{30}, int16_t{31}, int16_t{32}})
    if (CurLoc == loc && Objects[OBJ_CRYSTAL_PEDESTAL].State == 1) Objects[OBJ_CRYSTAL_BRIDGE].Location = CurLoc;
  for (int16_t loc : {int16_t{30}, int16_t{31}, int16_t{32}})
    if (CurLoc == loc) Objects[OBJ_CHASM].Location = CurLoc;
  if (CurLoc == 54 && Objects[OBJ_ROPE_LADDER].State == 1) Objects[OBJ_ROPE_LADDER].Location = 54;
  if (CurLoc == 53 && Objects[OBJ_ROPE_LADDER].State == 1) Objects[OBJ_ROPE_LADDER].Location = 53;

  // Mushrooms grow again at home unless carried or underfoot.
  for (const MushroomHome& home : kMushroomHomes) {
    ObjectRec& clump = Objects[home.object];
    if (clump.Location != LOCATION_CARRIED && clump.Location != CurLoc) {
      clump.Location = home.location;
      clump.Color = home.color;
    }
  }

  Objects[OBJ_STRANGE_DOORWAY].Location = (LocState[74] == 1 && CurLoc == 74) ? int16_t{74} : int16_t{75};

  // The Ogre was already aware when the command began.
  if (CurLoc == Objects[OBJ_OGRE].Location && Objects[OBJ_OGRE].State == 1 &&
      Objects[OBJ_MAGIC_RING].State != kRingWorn)
    Die(165);

  // The purple clump's effect fades one turn at a time.
  AddKept(Objects[OBJ_PURPLE_MUSHROOMS].State, -1);
  if (Objects[OBJ_PURPLE_MUSHROOMS].State < 1) Objects[OBJ_PURPLE_MUSHROOMS].State = 0;

  // Where the Snake is sets the three places around its cave.
  const int16_t snake = Objects[OBJ_SNAKE].Location;
  LocState[49] = snake == 49 ? int16_t{0} : int16_t{1};
  LocState[48] = snake == 48 ? int16_t{1} : int16_t{0};
  LocState[50] = snake == 50 ? int16_t{1} : int16_t{0};

  Objects[OBJ_ROPE_LADDER].Location =
      (CurLoc == 53 && Objects[OBJ_ROPE_LADDER].State == 1) ? int16_t{53} : int16_t{54};

  // The grove forgets the visit once the player has gone.
  if (CurLoc != 55) {
    if (LocState[55] < 3) LocState[55] = 0;
    Objects[OBJ_FAIRIES].Location = 0;
    if (LocState[55] == 0) Objects[OBJ_DANCING_LIGHTS].Location = 55;
    if (Objects[OBJ_BOLD_FAIRY].Location != LOCATION_IN_BAG) Objects[OBJ_BOLD_FAIRY].Location = 0;
    Objects[OBJ_BOLD_FAIRY].State = 0;
  }

  // Per-visit states fall back while the player is away.
  if (CurLoc != 39 && CurLoc != 55) {
    Objects[OBJ_YELLOW_MUSHROOMS].State = 0;
    if (LocState[39] == 2) LocState[39] = 1;
  }
  if (CurLoc != 54 && CurLoc != 57 && CurLoc != 59) Objects[OBJ_RED_MUSHROOMS].State = 0;
  if (CurLoc != 42) Objects[OBJ_NATURAL_WINDOW].State = 0;
  if (CurLoc != 50) Objects[OBJ_FLOCK_OF_PLOVERS].State = 0;

  // Spent coins are back on the Altar, a full seven.
  if (Objects[OBJ_COPPER_COINS].State < 1) {
    Objects[OBJ_COPPER_COINS].State = kFullPurse;
    Objects[OBJ_COPPER_COINS].Location = 0;
    Objects[OBJ_ALTAR].State = 0;
  }

  // Magic cannot hold the egg together in the zone.
  if (Carried(OBJ_STASIS_EGG) && InNoMagicZone(CurLoc)) {
    Objects[OBJ_STASIS_EGG].Location = 0;
    AppendToResult(kEggVanishesText);
  }

  if (CurLoc == 83) Objects[OBJ_BLACK_TOWER].State = 1;
  if (CurLoc <= 76 && Carried(OBJ_STATUETTE)) Objects[OBJ_BLACK_TOWER].State = 2;

  if (Carried(OBJ_BIRD_CAGE) && Objects[OBJ_BIRD_CAGE].State == 1 && InNoMagicZone(CurLoc)) {
    Objects[OBJ_BIRD_CAGE].State = 2;
    AppendToResult(kEggInCageVanishesText);
  }

  // Left alone outside, the Snake goes home.
  if (Objects[OBJ_SNAKE].State == 1 && Objects[OBJ_SNAKE].Location != CurLoc) Objects[OBJ_SNAKE].State = 0;
  if (Objects[OBJ_SNAKE].Location != CurLoc &&
      (Objects[OBJ_SNAKE].Location == 50 || Objects[OBJ_SNAKE].Location == 48)) {
    Objects[OBJ_SNAKE].State = 0;
    Objects[OBJ_SNAKE].Location = 49;
    LocState[49] = 0;
    Counters[4] = 1;
  }

  // Timers that have run out.
  if (Counters[1] >= 5) Die(258);
  if (Counters[2] >= 5) {
    Counters[2] = 0;
    Objects[OBJ_RAPTOR].State = kRaptorDead;
    MessageNum = 559;
  }
}

int16_t AnyCounterActive() {
  for (int16_t i = 1; i <= MaxCounter; ++i)
    if (Counters[i] > 0) return -1;
  return 0;
}

void UpdateSafePosition() {
  const int16_t loc = CurLoc;
  bool safe = !(loc <= 11 || loc == 13 || Between(loc, 21, 34) || Between(loc, 36, 37) ||
                Between(loc, 41, 47) || loc == 59 || Between(loc, 61, 75));
  if (Objects[OBJ_SNAKE].Location == CurLoc) safe = false;
  if (LocState[55] == 3 && Objects[OBJ_BOLD_FAIRY].Location != LOCATION_IN_BAG) safe = false;
  if (Objects[OBJ_RAPTOR].State == kRaptorDead) safe = false;
  if (Objects[OBJ_BLACK_TOWER].State == 1) safe = false;
  if (!AnyCounterActive() && safe) SetSafePosition();
}

}  // namespace qv
