/*
 * Plays four weights against the Dwarf by reading and adding to the decimal digits of one number.
 * The two opening actions write a fresh state and move the player to the placing location. Each
 * accepted weight is answered by the Dwarf's, until he has none to add or four are down and the
 * location changes for weighing. The check compares the pans, clears the state and returns to the
 * campsite; balanced pans are the player's win.
 */
#include "rules/scale.h"

#include "rules/common.h"
#include "world/numbers.h"
#include "world/random.h"
#include "world/state.h"

namespace qv {

namespace {

constexpr int16_t MSG_PLAYER_HEAVIER = 426;
constexpr int16_t MSG_DWARF_HEAVIER = 427;
constexpr int16_t MSG_BALANCED = 428;
constexpr int16_t MSG_SAME_COLOR = 431;

// The decimal digit at a place counted from the right, 1 to 6.
int16_t Digit(int32_t state, int place) {
  int32_t v = state;
  // For 143510 and place 5, four divisions leave 14, whose last digit is 4.
  for (int i = 1; i < place; ++i) v /= 10;
  return static_cast<int16_t>(v % 10);
}

int16_t Starter(int32_t state) { return Digit(state, 6); }
int16_t Weight(int32_t state, int n) { return Digit(state, 5 - n); }  // n 1 to 4

int32_t& ScaleState() { return Objects[OBJ_SET_OF_WEIGHTS].State; }

}  // namespace

std::string WeightColor(int16_t color) {
  switch (color) {
    case 1: return "Red";
    case 2: return "Yellow";
    case 3: return "Blue";
    case 4: return "Orange";
    case 5: return "Purple";
    case 6: return "Green";
    default: return "";
  }
}

int16_t ScaleMoveNumber(int32_t state) { return Digit(state, 5); }

bool WeightsDistinct(int32_t state) {
  for (int a = 1; a <= 4; ++a) {
    for (int b = a + 1; b <= 4; ++b) {
      const int16_t w = Weight(state, a);
      // An empty slot reads as 0 and must not count as a repeat, or no state with two slots still
      // open would pass.
      if (w != 0 && w == Weight(state, b)) return false;
    }
  }
  return true;
}

// Fills the first empty slot and moves the placement number on: 110000 with colour 3 gives 110000
// + 3000 + 10000 = 123000. With four slots filled the colour is ignored, but the number still
// rises.
int32_t PlaceWeight(int32_t state, int16_t color) {
  static constexpr int64_t kPlace[] = {1000, 100, 10, 1};
  int32_t placed = state;
  for (int n = 1; n <= 4; ++n) {
    if (Weight(state, n) == 0) {
      placed = Kept<int32_t>(state + kPlace[n - 1] * color);
      break;
    }
  }
  return Kept<int32_t>(placed + int64_t{10000});
}

int16_t DwarfChooseWeight(int32_t state) {
  // Drawn at every call, whether or not the Dwarf uses it.
  const int16_t r = RandomColor();
  const int16_t w1 = Weight(state, 1);
  const int16_t w2 = Weight(state, 2);
  const int16_t w3 = Weight(state, 3);
  // The key joins who began to the placement now due, so 123000 gives 12. A key without an arm
  // yields 0, nothing to place: 25 after the player's last weight when the Dwarf began.
  switch (Starter(state) * 10 + ScaleMoveNumber(state)) {
    case 12:
      // His first weight is never the player's colour.
      if (r != w1) return r;
      return w1 + 1 > 6 ? int16_t{1} : static_cast<int16_t>(w1 + 1);
    case 14:
      // Any free colour that leaves the pans unequal.
      for (int16_t i = 1; i <= 6; ++i) {
        // Three colours are free and at most one evens the pans, so three distinct weights leave a
        // choice. For 143510, colour 2 gives 5 + 2 against 3 + 1.
        if (i != w1 && i != w2 && i != w3 && w2 + i != w1 + w3) return i;
      }
      return 0;
    case 21:
      return r;
    case 23:
      // A colour that no fourth weight of the player can balance.
      for (int16_t c = 1; c <= 6; ++c) {
        // With 4 and then 3 placed, colour 1 fails because 4 + 1 = 3 + 2; colour 2 would need a
        // second 3, so it is chosen.
        if (c == w1 || c == w2) continue;
        bool balanceable = false;
        for (int16_t j = 1; j <= 6; ++j) {
          if (j != w1 && j != w2 && j != c && w1 + c == w2 + j) balanceable = true;
        }
        if (!balanceable) return c;
      }
      return 0;
    default:
      return 0;
  }
}

int16_t WeighScale(int32_t state) {
  const int16_t s = Starter(state);
  int w[5] = {0, Weight(state, 1), Weight(state, 2), Weight(state, 3), Weight(state, 4)};
  // Recoloured weights turn the player's pan upside down; the Dwarf's keep their colours.
  if (Objects[OBJ_SET_OF_WEIGHTS].Color == WEIGHTS_RECOLORED) {
    // Here 1 weighs as 6 and 6 as 1, in this sum only: the stored digits keep the old colours, and
    // ShowScale names those. An empty slot would weigh 7, so the player's two must be filled.
    if (s == 1) {
      w[1] = 7 - w[1];
      w[3] = 7 - w[3];
    } else if (s == 2) {
      w[2] = 7 - w[2];
      w[4] = 7 - w[4];
    }
  }
  const int a = w[1] + w[3];
  const int b = w[2] + w[4];
  if (a == b) return 0;
  // The first and third weights belong to whoever began, so the result swaps with the starter.
  if (a > b) return s == 2 ? 2 : 1;
  return s == 2 ? 1 : 2;
}

void ShowScale(int32_t state) {
  const std::string odd = WeightColor(Weight(state, 1)) + "  " + WeightColor(Weight(state, 3));
  const std::string even = WeightColor(Weight(state, 2)) + "  " + WeightColor(Weight(state, 4));
  std::string yours;
  std::string dwarf;
  if (Starter(state) == 1) {
    yours = odd;
    dwarf = even;
  } else if (Starter(state) == 2) {
    yours = even;
    dwarf = odd;
  }
  // The text goes to the place in CurLoc, so callers change location before they call.
  SitText[CurLoc][0] = "The weights currently on the scale are: \r\n\r\nDwarf side: " + dwarf +
                       "\r\nYour Side:  " + yours;
  MessageNum = MSG_DESCRIBE;
}

void ScalePlayFirst() {
  ScaleState() = 110000;
  CurLoc = LOC_SCALE_PLACE;
  ShowScale(ScaleState());
}

void ScaleLetDwarfPlayFirst() {
  ScaleState() = 210000;
  const int16_t c = DwarfChooseWeight(ScaleState());
  ScaleState() = PlaceWeight(ScaleState(), c);
  CurLoc = LOC_SCALE_PLACE;
  ShowScale(ScaleState());
}

void ScalePlayerPlaces(int16_t color) {
  // Tried on a copy, so a refused colour leaves the state unchanged and gives the Dwarf no move.
  if (!WeightsDistinct(PlaceWeight(ScaleState(), color))) {
    MessageNum = MSG_SAME_COLOR;
    return;
  }
  ScaleState() = PlaceWeight(ScaleState(), color);
  const int16_t d = DwarfChooseWeight(ScaleState());
  if (d == 0) {
    CurLoc = LOC_SCALE_WEIGH;
  } else if (d > 0) {
    ScaleState() = PlaceWeight(ScaleState(), d);
    if (ScaleMoveNumber(ScaleState()) > 4) CurLoc = LOC_SCALE_WEIGH;
  }
  ShowScale(ScaleState());
}

void ScaleCheckBalance() {
  switch (WeighScale(ScaleState())) {
    case 0:
      ScaleState() = 0;
      Objects[OBJ_SET_OF_WEIGHTS].Location = 0;
      Objects[OBJ_BAG_OF_RINGS].Location = LOCATION_CARRIED;
      Objects[OBJ_MAD_DWARF].Location = 0;
      // Taking this blanket for the first time is what brings out the trap door, in TakeObject.
      Objects[OBJ_BLANKET].Location = LOC_CAMPSITE;
      LocState[LOC_CAMPSITE] = 1;
      CurLoc = LOC_CAMPSITE;
      MessageNum = MSG_BALANCED;
      break;
    case 1:
      ScaleState() = 0;
      CurLoc = LOC_CAMPSITE;
      MessageNum = MSG_PLAYER_HEAVIER;
      break;
    default:
      ScaleState() = 0;
      CurLoc = LOC_CAMPSITE;
      MessageNum = MSG_DWARF_HEAVIER;
      break;
  }
}

}  // namespace qv
