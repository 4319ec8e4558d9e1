/*
 * Builds the words shown around an object's name from the Objects table and the player's location,
 * read afresh at each call. EntryText in the display joins ColorPrefix, name and ObjSuffix without
 * adding spaces, so the pieces carry their own: colour words end in one and suffixes begin with
 * one. An empty string means nothing is shown.
 */
#include "play/display_names.h"

#include "world/numbers.h"
#include "world/state.h"

namespace qv {

namespace {

std::string CountPiece(int16_t n) { return " (" + std::to_string(Objects[n].State) + ")"; }
std::string GoldPiece(int16_t n) { return " (" + std::to_string(Objects[n].Value) + "g)"; }

// Shown with the price while the player stands in the shop; a State other
// than off or on shows nothing at all, price included.
std::string Worn(int16_t n, const char* word) {
  const bool inShop = CurLoc == LOC_MAGIC_SHOP;
  const int32_t state = Objects[n].State;
  if (state != SWITCHED_OFF && state != SWITCHED_ON) return "";
  // With Value 50 in the shop, an amulet switched on gives " (active) (50g)" and one switched off
  // " (50g)"; elsewhere the second gives "".
  std::string s = state == SWITCHED_ON ? word : "";
  if (inShop) s += GoldPiece(n);
  return s;
}

}  // namespace

std::string ColorName(int16_t object) {
  // Gray stands for both 6 and -6; 0 and other numbers give no word.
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
    case OBJ_WAND_OF_HEALING: return "Healing";
    case OBJ_WAND_OF_LEVITATING: return "Levitating";
    case OBJ_WAND_OF_DETECTING: return "Detecting";
    case OBJ_WAND_OF_STASIS: return "Stasis";
    case OBJ_WAND_OF_MOTION: return "Motion";
    case OBJ_WAND_OF_EMOTION: return "Emotion";
    case OBJ_WAND_OF_DISPELLING: return "Dispelling";
    case OBJ_WAND_OF_COLORING: return "Coloring";
    case OBJ_WAND_OF_PORTING: return "Porting";
    case OBJ_WAND_OF_DEATH: return "Death";
    case OBJ_WAND_OF_CLEANSING: return "Cleansing";
    default: return "";
  }
}

std::string ObjSuffix(int16_t object) {
  const bool inShop = CurLoc == LOC_MAGIC_SHOP;
  if (object == OBJ_DUNGEON_KEYS || object == OBJ_BAG_OF_HOLDING || object == OBJ_COPPER_COINS)
    return CountPiece(object);
  if (object == OBJ_POUCH_OF_GOLD) return GoldPiece(object);
  if (IsAmulet(object)) return Worn(object, " (active)");
  if (object == OBJ_CRYSTAL_SCEPTER) return inShop ? GoldPiece(object) : "";
  if (object == OBJ_LIZARD_BOOTS) return Worn(object, " (being worn)");
  // The kind of a wand is told just in the shop: with Value 50, the wand of healing reads "
  // (Healing) (50g)" there and has no suffix elsewhere.
  if (IsWand(object)) return inShop ? " (" + WandKind(object) + ")" + GoldPiece(object) : "";
  // The ring tests State alone, so it shows no price even in the shop.
  if (object == OBJ_MAGIC_RING) return Objects[object].State == RING_WORN ? " (being worn)" : "";
  return "";
}

}  // namespace qv
