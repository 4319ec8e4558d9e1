// GIVE ITEM: one arm per receiver-and-gift pair, chosen by
// SelectedObject x 1000 + SelectedItem. A pair without an arm is refused,
// by the Shop-Keeper in his own words.
#include "rules/common.h"
#include "rules/handlers.h"
#include "world/numbers.h"
#include "world/state.h"

namespace qv {

namespace {

// A quest item handed to the Research Wizard who asked for it.
void Reward(int16_t wizard, int16_t gift, int16_t gold, int16_t message) {
  Objects[gift].Location = 0;
  AddGold(gold);
  Objects[wizard].State = 2;
  MessageNum = message;
}

void ShowRingToWizard() {
  const int32_t ring = Objects[OBJ_MAGIC_RING].State;
  if (ring == RING_COATED) {
    MessageNum = 417;
  } else if (ring > RING_COATED) {
    MessageNum = 416;
  }
}

// The full price back; the good is on sale again, switched off.
void SellGood(int16_t good) {
  ObjectRec& sold = Objects[good];
  AddGold(sold.Value);
  sold.Portability = 0;
  sold.State = SWITCHED_OFF;
  sold.Location = LOC_MAGIC_SHOP;
  MessageNum = 75;
}

void MushroomsToGuards(int16_t gift) {
  const int32_t king = Objects[OBJ_GOBLIN_KING].State;
  if (king == KING_POISONED && gift == OBJ_HIVE_MUSHROOMS) {
    Objects[OBJ_GOBLIN_GUARDS].State = 1;
    MessageNum = 368;
  } else if (king == KING_POISONED) {
    MessageNum = 368;
  } else if (king == KING_BOWL_EMPTY && Objects[gift].Color != COLOR_ORANGE) {
    MessageNum = 12;
  } else if (king == KING_BOWL_EMPTY && gift == OBJ_ORANGE_MUSHROOMS) {
    Objects[OBJ_GOBLIN_KING].State = 0;
    Objects[OBJ_BOWL_OF_MUSHROOMS].State = BOWL_FULL;
    Objects[OBJ_ORANGE_MUSHROOMS].Location = LOC_DARK_GROVE;
    CurLoc = LOC_DESERT_VALLEY;
    MessageNum = 514;
  } else if (king == KING_BOWL_EMPTY && gift == OBJ_BLUE_MUSHROOMS) {
    Die(515);
  } else {
    MessageNum = 12;
  }
}

// A coin buys a game on the balance scale; the Dwarf hands over his
// weights unless the player has them already.
void CoinToDwarf() {
  if (Objects[OBJ_MAD_DWARF].State == 0) {
    MessageNum = 408;
    return;
  }
  if (Objects[OBJ_MAD_DWARF].State != 1) return;

  ObjectRec& weights = Objects[OBJ_SET_OF_WEIGHTS];
  AddKept(Objects[OBJ_COPPER_COINS].State, -1);
  if (weights.Location == LOC_CAMPSITE) weights.Location = LOCATION_CARRIED;
  if (weights.Location == LOCATION_CARRIED) {
    MessageNum = 412;
  } else {
    weights.Location = LOCATION_CARRIED;
    weights.Color = WEIGHTS_NORMAL;
    MessageNum = 411;
  }
  CurLoc = LOC_SCALE_START;
}

}  // namespace

void GiveItem() {
  if (SelectedItem == 0 || SelectedObject == 0) return;

  const int16_t item = SelectedItem;
  // Every good of the shop sells back for its price.
  if (SelectedObject == OBJ_SHOP_KEEPER && IsShopGood(item)) {
    SellGood(item);
    return;
  }

  const int32_t key = int32_t{SelectedObject} * 1000 + item;
  switch (key) {
    // The castle.
    case 1005: MessageNum = 14; break;
    case 13028: Reward(OBJ_FIRST_RESEARCH_WIZARD, OBJ_GLOWING_MOSS, 10, 50); break;
    case 13067: ShowRingToWizard(); break;
    case 14027: Reward(OBJ_SECOND_RESEARCH_WIZARD, OBJ_WIZARD_HAND, 25, 51); break;
    case 14067: ShowRingToWizard(); break;
    case 15018:
      if (Objects[OBJ_MAGIC_PRISM].State == 1) {
        Reward(OBJ_THIRD_RESEARCH_WIZARD, OBJ_MAGIC_PRISM, 25, 52);
      } else {
        MessageNum = 12;
      }
      break;
    case 15067: ShowRingToWizard(); break;
    case 16055:
      if (Objects[OBJ_SHIMMERING_OBJECT].State == 1) {
        Objects[OBJ_SHIMMERING_OBJECT].Location = 0;
        MessageNum = 69;
        CurLoc = LOC_END_OF_GAME;
      } else if (Objects[OBJ_SHIMMERING_OBJECT].State == 0) {
        Die(68);
      }
      break;

    // The Magic Shop: the Pouch; the goods are sold before this selection.
    case 17005: MessageNum = 71; break;

    // The Royal Guards are no more open to bribes than those of the hall.
    case 56005: MessageNum = 14; break;

    // The Plovers, the Elves and the Giants.
    case 83010: LurePlovers(); break;
    case 92067:
      if (Objects[OBJ_MAGIC_RING].State > RING_COATED) {
        Objects[OBJ_MAGIC_RING].State = RING_KNOWN;
        MessageNum = 321;
      } else {
        MessageNum = 12;
      }
      break;
    case 100142:
      if (RingWorn()) {
        MessageNum = 450;
      } else if (Objects[OBJ_SMALL_BONE].State == 0) {
        Objects[OBJ_SMALL_BONE].Location = LOC_DESERT_VALLEY;
        Objects[OBJ_SMALL_BONE].State = 1;
        MessageNum = 389;
      } else if (Objects[OBJ_SMALL_BONE].State == 1) {
        MessageNum = 12;
      }
      break;

    // The Goblin Cave: a cure for the King, or mushrooms for his bowl.
    case 109071:
    case 109072:
    case 109073:
    case 109074:
    case 109075:
    case 109076: MushroomsToGuards(item); break;

    // The Mad Dwarf.
    case 112005:
      if (Objects[OBJ_MAD_DWARF].State == 0) {
        MessageNum = 408;
      } else if (Objects[OBJ_MAD_DWARF].State == 1) {
        MessageNum = 415;
      }
      break;
    case 112108: CoinToDwarf(); break;

    // The Old Elf.
    case 147067: MessageNum = Objects[OBJ_MAGIC_RING].State > RING_COATED ? 540 : 12; break;
    case 147148:
      if (Objects[OBJ_BIRD_CAGE].State == BIRD_CAGE_PLOVER) {
        Objects[OBJ_OLD_ELF].State = 1;
        Objects[OBJ_BIRD_CAGE].Location = 0;
        Objects[OBJ_MAGIC_FLUTE].Location = LOCATION_CARRIED;
        MessageNum = 536;
      } else {
        MessageNum = 12;
      }
      break;

    default: MessageNum = SelectedObject == OBJ_SHOP_KEEPER ? 111 : 12; break;
  }
}

}  // namespace qv
