#include "play/display_names.h"

#include "rules/common.h"
#include "world/state.h"

namespace qv {

namespace {

bool IsMushroom(int16_t n) { return n >= 71 && n <= 76; }
bool IsAmulet(int16_t n) { return n == 19 || n == 20 || n == 21 || n == 123 || n == 124 || n == 125; }

std::string CountPiece(int16_t n) { return " (" + std::to_string(Objects[n].State) + ")"; }
std::string GoldPiece(int16_t n) { return " (" + std::to_string(Objects[n].Value) + "g)"; }

// Shown with the price while the player stands in the shop; a State other
// than off (0) or on (1) shows nothing at all, price included.
std::string Worn(int16_t n, const char* word) {
  const bool inShop = CurLoc == LOC_MAGIC_SHOP;
  const int32_t state = Objects[n].State;
  if (state != 0 && state != 1) return "";
  std::string s = state == 1 ? word : "";
  if (inShop) s += GoldPiece(n);
  return s;
}

}  // namespace

std::string ColorName(int16_t object) {
  switch (Objects[object].Color) {
    case 1: return "Red ";
    case 2: return "Yellow ";
    case 3: return "Blue ";
    case 4: return "White ";
    case 5: return "Brown ";
    case 6: return "Gray ";
    case -1: return "Green ";
    case -2: return "Purple ";
    case -3: return "Orange ";
    case -4: return "Black ";
    case -5: return "Colorless ";
    case -6: return "Gray ";
    default: return "";
  }
}

std::string ColorPrefix(int16_t object) {
  return IsWand(object) || IsMushroom(object) ? ColorName(object) : "";
}

std::string WandKind(int16_t object) {
  switch (object) {
    case 43: return "Healing";
    case 44: return "Levitating";
    case 45: return "Detecting";
    case 46: return "Stasis";
    case 47: return "Motion";
    case 48: return "Emotion";
    case 49: return "Dispelling";
    case 50: return "Coloring";
    case 51: return "Porting";
    case 52: return "Death";
    case 129: return "Cleansing";
    default: return "";
  }
}

std::string ObjSuffix(int16_t object) {
  const bool inShop = CurLoc == LOC_MAGIC_SHOP;
  if (object == 4 || object == 25 || object == 108) return CountPiece(object);
  if (object == 5) return GoldPiece(object);
  if (IsAmulet(object)) return Worn(object, " (active)");
  if (object == 22) return inShop ? GoldPiece(object) : "";
  if (object == 23) return Worn(object, " (being worn)");
  if (IsWand(object)) return inShop ? " (" + WandKind(object) + ")" + GoldPiece(object) : "";
  if (object == 67) return Objects[object].State == 2 ? " (being worn)" : "";
  return "";
}

}  // namespace qv
