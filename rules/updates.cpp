#include "rules/updates.h"

#include <string>

#include "world/restore.h"
#include "world/state.h"

namespace qv {

const char* const kEggVanishesText =
    "You have just stepped into a no-magic zone, and with a faint pop the Stasis Egg winks out "
    "of existence, freeing the Plover sealed inside, which shakes out its feathers and flies off "
    "out of sight!";
const char* const kEggInCageVanishesText =
    "You have just stepped into a no-magic zone, and with a faint pop the Stasis Egg in the Bird "
    "Cage winks out of existence, leaving a startled Plover perched inside the cage!";

namespace {

constexpr int16_t kCrystalPedestal = 6;
constexpr int16_t kRustyDoor = 8;
constexpr int16_t kOgre = 32;
constexpr int16_t kBlackTower = 42;
constexpr int16_t kCrystalBridge = 63;
constexpr int16_t kMagicRing = 67;
constexpr int16_t kChasm = 68;
constexpr int16_t kRedMushrooms = 71;
constexpr int16_t kYellowMushrooms = 73;
constexpr int16_t kPurpleMushrooms = 74;
constexpr int16_t kFlockOfPlovers = 83;
constexpr int16_t kStasisEgg = 84;
constexpr int16_t kSnake = 87;
constexpr int16_t kNaturalWindow = 90;
constexpr int16_t kRaptor = 91;
constexpr int16_t kRopeLadder = 95;
constexpr int16_t kDancingLights = 97;
constexpr int16_t kFairies = 98;
constexpr int16_t kBoldFairy = 99;
constexpr int16_t kAltar = 103;
constexpr int16_t kCopperCoins = 108;
constexpr int16_t kStrangeDoorway = 113;
constexpr int16_t kStatuette = 117;
constexpr int16_t kBirdCage = 148;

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

bool Between(int16_t value, int16_t low, int16_t high) { return value >= low && value <= high; }

bool InNoMagicZone(int16_t loc) { return loc == 59 || Between(loc, 61, 75); }

bool Carried(int16_t object) { return Objects[object].Location == LOCATION_CARRIED; }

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

void Die(int16_t message) {
  MessageNum = message;
  CurLoc = LOC_DEATH;
}

}  // namespace

void BeginTurnUpdates() {
  if (LocState[20] == 0 && CurLoc == 20) LocState[20] = 1;
  if (LocState[20] == 1 && CurLoc != 20) LocState[20] = 0;

  if (CurLoc == Objects[kOgre].Location) Objects[kOgre].State = 1;
  if (CurLoc != Objects[kOgre].Location) Objects[kOgre].State = 0;
  if (Objects[kMagicRing].State == kRingWorn) Objects[kOgre].State = 0;

  // Coins left lying outside the cave find their way back to the Altar.
  const int16_t coins = Objects[kCopperCoins].Location;
  if (coins > 0 && !Between(coins, 48, 50) && Between(CurLoc, 48, 50)) {
    Objects[kCopperCoins].State = kFullPurse;
    Objects[kCopperCoins].Location = 0;
    Objects[kAltar].State = 0;
  }

  if (Counters[4] > 0) Counters[4] = 0;
}

void TurnEndEvents() {
  // Objects that stand in several places follow the player.
  if (CurLoc == 20) Objects[kRustyDoor].Location = 20;
  if (CurLoc == 34) Objects[kRustyDoor].Location = 34;
  for (int16_t loc : {int16_t{30}, int16_t{31}, int16_t{32}})
    if (CurLoc == loc && Objects[kCrystalPedestal].State == 1) Objects[kCrystalBridge].Location = CurLoc;
  for (int16_t loc : {int16_t{30}, int16_t{31}, int16_t{32}})
    if (CurLoc == loc) Objects[kChasm].Location = CurLoc;
  if (CurLoc == 54 && Objects[kRopeLadder].State == 1) Objects[kRopeLadder].Location = 54;
  if (CurLoc == 53 && Objects[kRopeLadder].State == 1) Objects[kRopeLadder].Location = 53;

  // Mushrooms grow again at home unless carried or underfoot.
  for (const MushroomHome& home : kMushroomHomes) {
    ObjectRec& clump = Objects[home.object];
    if (clump.Location != LOCATION_CARRIED && clump.Location != CurLoc) {
      clump.Location = home.location;
      clump.Color = home.color;
    }
  }

  Objects[kStrangeDoorway].Location = (LocState[74] == 1 && CurLoc == 74) ? int16_t{74} : int16_t{75};

  // The Ogre was already aware when the command began.
  if (CurLoc == Objects[kOgre].Location && Objects[kOgre].State == 1 &&
      Objects[kMagicRing].State != kRingWorn)
    Die(165);

  // The purple clump's effect fades one turn at a time.
  Objects[kPurpleMushrooms].State -= 1;
  if (Objects[kPurpleMushrooms].State < 1) Objects[kPurpleMushrooms].State = 0;

  // Where the Snake is sets the three places around its cave.
  const int16_t snake = Objects[kSnake].Location;
  LocState[49] = snake == 49 ? int16_t{0} : int16_t{1};
  LocState[48] = snake == 48 ? int16_t{1} : int16_t{0};
  LocState[50] = snake == 50 ? int16_t{1} : int16_t{0};

  Objects[kRopeLadder].Location =
      (CurLoc == 53 && Objects[kRopeLadder].State == 1) ? int16_t{53} : int16_t{54};

  // The grove forgets the visit once the player has gone.
  if (CurLoc != 55) {
    if (LocState[55] < 3) LocState[55] = 0;
    Objects[kFairies].Location = 0;
    if (LocState[55] == 0) Objects[kDancingLights].Location = 55;
    if (Objects[kBoldFairy].Location != LOCATION_IN_BAG) Objects[kBoldFairy].Location = 0;
    Objects[kBoldFairy].State = 0;
  }

  // Per-visit states fall back while the player is away.
  if (CurLoc != 39 && CurLoc != 55) {
    Objects[kYellowMushrooms].State = 0;
    if (LocState[39] == 2) LocState[39] = 1;
  }
  if (CurLoc != 54 && CurLoc != 57 && CurLoc != 59) Objects[kRedMushrooms].State = 0;
  if (CurLoc != 42) Objects[kNaturalWindow].State = 0;
  if (CurLoc != 50) Objects[kFlockOfPlovers].State = 0;

  // Spent coins are back on the Altar, a full seven.
  if (Objects[kCopperCoins].State < 1) {
    Objects[kCopperCoins].State = kFullPurse;
    Objects[kCopperCoins].Location = 0;
    Objects[kAltar].State = 0;
  }

  // Magic cannot hold the egg together in the zone.
  if (Carried(kStasisEgg) && InNoMagicZone(CurLoc)) {
    Objects[kStasisEgg].Location = 0;
    AppendToResult(kEggVanishesText);
  }

  if (CurLoc == 83) Objects[kBlackTower].State = 1;
  if (CurLoc <= 76 && Carried(kStatuette)) Objects[kBlackTower].State = 2;

  if (Carried(kBirdCage) && Objects[kBirdCage].State == 1 && InNoMagicZone(CurLoc)) {
    Objects[kBirdCage].State = 2;
    AppendToResult(kEggInCageVanishesText);
  }

  // Left alone outside, the Snake goes home.
  if (Objects[kSnake].State == 1 && Objects[kSnake].Location != CurLoc) Objects[kSnake].State = 0;
  if (Objects[kSnake].Location != CurLoc &&
      (Objects[kSnake].Location == 50 || Objects[kSnake].Location == 48)) {
    Objects[kSnake].State = 0;
    Objects[kSnake].Location = 49;
    LocState[49] = 0;
    Counters[4] = 1;
  }

  // Timers that have run out.
  if (Counters[1] >= 5) Die(258);
  if (Counters[2] >= 5) {
    Counters[2] = 0;
    Objects[kRaptor].State = kRaptorDead;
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
  if (Objects[kSnake].Location == CurLoc) safe = false;
  if (LocState[55] == 3 && Objects[kBoldFairy].Location != LOCATION_IN_BAG) safe = false;
  if (Objects[kRaptor].State == kRaptorDead) safe = false;
  if (Objects[kBlackTower].State == 1) safe = false;
  if (!AnyCounterActive() && safe) SetSafePosition();
}

}  // namespace qv
