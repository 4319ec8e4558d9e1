// EXAMINE, of an object on site and of a carried item. Mostly a description
// chosen by the object's state; a few looks reveal a hidden thing, change a
// situation, or are the last thing the player does.
#include "rules/examine.h"

#include <initializer_list>
#include <string>

#include "rules/common.h"
#include "rules/handlers.h"
#include "world/numbers.h"
#include "world/state.h"

namespace qv {

namespace {

constexpr const char* kKeysText =
    "They are large keys made of iron, each with a handle shaped like a grinning skull. "
    "You are currently carrying ";
constexpr const char* kCoinsText =
    "They are small, worn coins of dull copper, stamped with the face of some long-forgotten king. ";
constexpr const char* kBagText =
    "The Bag of Holding is made of dried lizard skin and feels strangely light and soft in your hands. "
    "You can find no opening in it, nor any other feature at all. ";
constexpr const char* kBagHint = "[To put something in the bag touch the intended object with the bag (use combo).]";

// The Recipe's ingredients in its own order, each under the name it has there.
struct Ingredient {
  int16_t object;
  const char* bagName;
};
constexpr Ingredient kIngredients[] = {
    {OBJ_ARROW, "Elven Arrow"},      {OBJ_SMALL_BONE, "Dragon Marrow"},  {OBJ_BUCKTOOTH, "Giant Tooth"},
    {OBJ_SLIMY_MOLD, "Mobile Mold"}, {OBJ_FEATHER, "Feather of Plover"}, {OBJ_BOLD_FAIRY, "Spark of Lover"},
    {OBJ_PUKE, "Goblin Puke"},       {OBJ_LUMP_OF_ORE, "Dwarven Gold"},
};

// The message in the position of the state; a state past the list gives none.
void ByState(int32_t state, std::initializer_list<int16_t> messages) {
  if (state >= 0 && state < static_cast<int32_t>(messages.size())) MessageNum = messages.begin()[state];
}

// A shop good is described only while it lies in the shop.
void InShop(int16_t object, int16_t message) {
  if (Objects[object].Location == LOC_MAGIC_SHOP) MessageNum = message;
}

void Compose(const std::string& text) {
  CustomMessage = text;
  MessageNum = MSG_CUSTOM;
}

// A chest is shielded by a spell until it has been opened.
void ExamineChest(int32_t state) {
  if (state == 0) {
    MessageNum = 474;
  } else if (state > 0) {
    MessageNum = 473;
  }
}

bool RingWorn() { return Objects[OBJ_MAGIC_RING].State == 2; }

void ExamineRaptor() {
  switch (Objects[OBJ_RAPTOR].State) {
    case 0: MessageNum = 311; break;
    case 1:
      Objects[OBJ_ARROW].Location = 51;
      MessageNum = 312;
      break;
    case 2: MessageNum = 313; break;
    case 4:
      Objects[OBJ_RAPTOR].Location = 0;
      LocState[51] = 0;
      MessageNum = 318;
      break;
    default: break;
  }
}

// The Giants at their feast: they show the Bucktooth while it is still in a
// mouth, and the Dragon Bones once the Dragon has been carried in.
void ExamineGiants() {
  const int16_t feast = LocState[57];
  const int32_t tooth = Objects[OBJ_BUCKTOOTH].State;
  if (feast == 0 && tooth == 0) {
    Objects[OBJ_BUCKTOOTH].Location = 57;
    MessageNum = 299;
  } else if (feast == 1 && tooth == 0) {
    Objects[OBJ_BUCKTOOTH].Location = 57;
    Objects[OBJ_DRAGON_BONES].Location = 57;
    MessageNum = 383;
  } else if (feast == 0 && tooth == 1) {
    MessageNum = 304;
  } else if (feast == 1 && tooth == 1) {
    Objects[OBJ_DRAGON_BONES].Location = 57;
    MessageNum = 384;
  }
}

void ExamineTreasurePile() {
  ObjectRec& pile = Objects[OBJ_TREASURE_PILE];
  if (LocState[58] == 0) {
    MessageNum = 452;
  } else if (LocState[58] == 1 && pile.State == 0) {
    pile.State = 1;
    Objects[OBJ_LUTE].Location = 58;
    Objects[OBJ_BIRD_CAGE].Location = 58;
    MessageNum = 392;
  } else if (LocState[58] == 1 && pile.State == 1) {
    MessageNum = 391;
  }
}

// The rack hands out a Pickaxe until one is worn out on the Vein of Gold.
void ExamineToolRack() {
  ObjectRec& pickaxe = Objects[OBJ_PICKAXE];
  if (pickaxe.Location != LOCATION_CARRIED && pickaxe.State == 0) {
    pickaxe.Location = LOCATION_CARRIED;
    MessageNum = 439;
  } else if (pickaxe.State == 1) {
    MessageNum = 440;
  } else if (pickaxe.Location == LOCATION_CARRIED) {
    MessageNum = 441;
  }
}

}  // namespace

void ExamineObject() {
  const int16_t obj = SelectedObject;
  if (obj == 0) return;
  if (Objects[obj].Portability == 1) {
    MessageNum = 22;  // take it first
    return;
  }
  const int32_t state = Objects[obj].State;

  switch (obj) {
    case 1: MessageNum = 3; break;           // Guards
    case 2: MessageNum = 17; break;          // Metal Plate in the Great Hall
    case 3: ByState(state, {6, 20}); break;  // Massive Door
    case 6: MessageNum = 150; break;         // Crystal Pedestal
    case 7: MessageNum = 133; break;         // Rat Hole
    case 8: MessageNum = 123; break;         // Rusty Door
    case 9: MessageNum = 124; break;         // Iron Gate
    case 11: MessageNum = 32; break;         // Wizard-Master
    case 12: MessageNum = 25; break;         // War-Mage
    case 13: MessageNum = 35; break;         // the three Research Wizards
    case 14: MessageNum = 36; break;
    case 15: MessageNum = 37; break;
    case 16: MessageNum = 56; break;  // The King
    case 17: MessageNum = 34; break;  // Shop-Keeper

    // Amulets, Scepter and Boots on the shop's shelves.
    case 19: InShop(obj, 77); break;
    case 20: InShop(obj, 78); break;
    case 21: InShop(obj, 79); break;
    case 22: InShop(obj, 80); break;
    case 23: InShop(obj, 81); break;

    case 26: ByState(state, {153, 153, 154}); break;  // Central Depression
    case 32:                                          // Ogre: only the ring keeps you unseen
      if (RingWorn()) {
        MessageNum = 539;
      } else {
        Die(138);
      }
      break;
    case 33: MessageNum = 174; break;            // Pile of Bones
    case 34: MessageNum = 175; break;            // Patch of Dirt
    case 35: ByState(state, {181, 186}); break;  // Crevice
    case 37: MessageNum = 190; break;            // Boat
    case 39: MessageNum = 201; break;            // Cauldron
    case 40: MessageNum = 202; break;            // Hag
    case 41: MessageNum = 203; break;            // Seer
    case 42: ByState(LocState[40], {199, 200}); break;  // Black Tower, whole or holed

    // The wands in the shop; the Wand of Porting's own text says its gem is missing.
    case 43: InShop(obj, 82); break;
    case 44: InShop(obj, 83); break;
    case 45: InShop(obj, 84); break;
    case 46: InShop(obj, 85); break;
    case 47: InShop(obj, 86); break;
    case 48: InShop(obj, 87); break;
    case 49: InShop(obj, 88); break;
    case 50: InShop(obj, 89); break;
    case 51: InShop(obj, 90); break;
    case 52: InShop(obj, 92); break;

    case 54: MessageNum = 38; break;   // Magic Mirror
    case 56: MessageNum = 64; break;   // Royal Guards
    case 57: MessageNum = 215; break;  // the coloured Metal Plates
    case 58: MessageNum = 216; break;
    case 59: MessageNum = 217; break;
    case 60: MessageNum = 218; break;
    case 61: MessageNum = 219; break;
    case 62: MessageNum = 220; break;
    case 63: ByState(state, {157, 158, 159}); break;  // Crystal Bridge
    case 64: MessageNum = 178; break;                 // Flat Rock
    case 68: MessageNum = 224; break;                 // Chasm
    case 70: ByState(state, {169, 172, 184}); break;  // Wooden Door
    case 83: MessageNum = 305; break;                 // Flock of Plovers
    case 85: MessageNum = 222; break;                 // Small Hole
    case 86: MessageNum = 246; break;                 // Slimy Mold
    case 87: ByState(state, {272, 273}); break;       // Snake
    case 89: ByState(state, {262, 264}); break;       // Insects
    case 90: ByState(state, {229, 291}); break;       // Natural Window
    case 91: ExamineRaptor(); break;
    case 92: MessageNum = 319; break;                 // Elves
    case 93: MessageNum = 317; break;                 // Arrow
    case 94: MessageNum = 322; break;                 // Wooden Lift
    case 95: ByState(state, {326, 325}); break;       // Rope Ladder
    case 96: ByState(state, {328, 329, 334}); break;  // Wooden Cage
    case 97: MessageNum = 350; break;                 // Dancing Lights
    case 98: MessageNum = 346; break;                 // Fairies
    case 99: ByState(state, {347, 348}); break;       // Bold Fairy
    case 100: ExamineGiants(); break;
    case 101: MessageNum = 300; break;  // Bucktooth
    case 102:                           // Natural Skylight: a look down from the Giants' cave
      if (LocState[59] == 1) {
        MessageNum = 371;
      } else if (RingWorn()) {
        MessageNum = 298;
      } else {
        Die(297);
      }
      break;
    case 103:  // Altar
      if (state == 0) {
        Objects[OBJ_COPPER_COINS].Location = 48;
        MessageNum = 283;
      } else if (state == 1) {
        MessageNum = 284;
      }
      break;
    case 104:  // Dragon: once dead, the Giants haul it off to their feast
      if (state == 0) {
        MessageNum = 377;
      } else if (state == 1) {
        Objects[OBJ_DRAGON].Location = 0;
        LocState[56] = 0;
        LocState[57] = 1;
        MessageNum = 378;
      }
      break;
    case 105: ExamineTreasurePile(); break;
    case 106: MessageNum = 404; break;                     // Forge
    case 107: MessageNum = 405; break;                     // Trap Door
    case 109: MessageNum = 353; break;                     // Goblin Guards
    case 110: MessageNum = 354; break;                     // Goblin King
    case 111: MessageNum = state == 2 ? 511 : 355; break;  // Bowl of Mushrooms
    case 112: MessageNum = 403; break;                     // Mad Dwarf
    case 113: MessageNum = 393; break;                     // Strange Doorway
    case 114: MessageNum = 394; break;                     // Strange Machine
    case 115:                                              // Strange Corpse
      if (state == 0) {
        Objects[OBJ_STRANGE_CORPSE].State = 1;
        Objects[OBJ_STRANGE_RING].Location = 75;
        MessageNum = 395;
      } else if (state == 1) {
        MessageNum = 396;
      }
      break;
    case 116: MessageNum = 468; break;     // Ornate Wall
    case 118: ExamineChest(state); break;  // Red Chest
    case 119: ExamineChest(state); break;  // Green Chest
    case 120: MessageNum = 473; break;     // Blue Chest
    case 121:                              // Purple Pedestal
      if (state == 0) {
        Objects[OBJ_STATUETTE].Location = 85;
        LocState[85] = 1;
        MessageNum = 541;
      } else if (state == 1) {
        LocState[85] = 2;
        MessageNum = 542;
      }
      break;
    case 122: ExamineChest(state); break;  // Black Chest

    // The elemental amulets and the Wand of Cleansing in the shop.
    case 123: InShop(obj, 453); break;
    case 124: InShop(obj, 454); break;
    case 125: InShop(obj, 455); break;

    case 126: MessageNum = 475; break;  // Fire Lizard
    case 127: MessageNum = 476; break;  // Frost Lizard
    case 128: MessageNum = 471; break;  // Evil Wizard
    case 129: InShop(obj, 225); break;
    case 130: MessageNum = 399; break;  // Vein of Gold
    case 132:                           // the eight coloured levers
    case 133:
    case 134:
    case 135:
    case 136:
    case 137:
    case 138:
    case 139: MessageNum = 435; break;
    case 141:  // Dragon Bones
      if (state == 0) {
        Objects[OBJ_DRAGON_BONES].State = 1;
        Objects[OBJ_SMALL_BONE].Location = 57;
        MessageNum = 385;
      } else if (state == 1) {
        MessageNum = 449;
      }
      break;
    case 144: MessageNum = 437; break;  // Black Lever
    case 145: ExamineToolRack(); break;
    case 146:  // Bedside Table: the first look finds the Evil Wizard's wand on it
      if (state == 0) {
        Objects[OBJ_BEDSIDE_TABLE].State = 1;
        Objects[OBJ_WAND_OF_DEATH].Location = 87;
        MessageNum = 486;
      } else if (state == 1) {
        MessageNum = 487;
      }
      break;
    case 147: MessageNum = 534; break;  // Old Elf

    default: break;
  }
}

void ExamineItem() {
  const int16_t item = SelectedItem;
  if (item == 0) return;
  const int32_t state = Objects[item].State;

  switch (item) {
    case 4:  // Dungeon Keys
      if (state == 1) {
        MessageNum = 10;
      } else if (state > 1) {
        Compose(kKeysText + std::to_string(state) + " of them.");
      }
      break;
    case 5: {  // Pouch of Gold
      const int16_t gold = Objects[OBJ_POUCH_OF_GOLD].Value;
      if (gold == 0) {
        MessageNum = 13;
      } else if (gold > 0) {
        Compose("You are carrying coins worth a total of " + std::to_string(gold) + " gold.");
      }
      break;
    }
    case 10: MessageNum = 33; break;           // Cheese and Crackers
    case 18: ByState(state, {40, 41}); break;  // Magic Prism
    case 19: MessageNum = 77; break;           // the shop's amulets, Scepter and Boots
    case 20: MessageNum = 78; break;
    case 21: MessageNum = 79; break;
    case 22: MessageNum = 80; break;
    case 23: MessageNum = 81; break;
    case 24: MessageNum = 120; break;  // Magic Map
    case 25: DescribeBag(); break;
    case 27: ByState(state, {100, 99, 100}); break;  // Wizard Hand
    case 28: MessageNum = 98; break;                 // Chunk of Glowing Moss
    case 29: MessageNum = 173; break;                // Shovel
    case 30: MessageNum = 54; break;                 // Brass Key
    case 31: MessageNum = 55; break;                 // Skeleton Key
    case 36: MessageNum = 223; break;                // Porting Gem
    case 38: MessageNum = 211; break;                // Recipe
    case 43: MessageNum = 82; break;                 // the wands
    case 44: MessageNum = 83; break;
    case 45: MessageNum = 84; break;
    case 46: MessageNum = 85; break;
    case 47: MessageNum = 86; break;
    case 48: MessageNum = 87; break;
    case 49: MessageNum = 88; break;
    case 50: MessageNum = 89; break;
    case 51: MessageNum = 91; break;  // Porting, without the shop's note of the missing gem
    case 52: MessageNum = 92; break;
    case 55: ByState(state, {57, 549}); break;  // Amorphous Shimmering Object
    case 65: MessageNum = 277; break;           // Unicorn Horn
    case 66: MessageNum = 418; break;           // Bag of Rings
    case 67:                                    // Magic Ring, before and after cleaning
      if (state == 0) {
        MessageNum = 420;
      } else if (state > 0) {
        MessageNum = 421;
      }
      break;
    case 69: MessageNum = 168; break;  // Bone Key
    case 71:                           // the six kinds of Mushrooms
    case 72:
    case 73:
    case 74:
    case 75:
    case 76: MessageNum = 251; break;
    case 77:  // Set of Weights: its order, reversed once recoloured
      if (Objects[OBJ_SET_OF_WEIGHTS].Color == 1) {
        MessageNum = 413;
      } else if (Objects[OBJ_SET_OF_WEIGHTS].Color == -1) {
        MessageNum = 414;
      }
      break;
    case 78:  // Map of Mine: now studied
      Objects[OBJ_MAP_OF_MINE].State = 1;
      MessageNum = 553;
      break;
    case 79: MessageNum = 398; break;  // Pickaxe
    case 80: MessageNum = 339; break;  // Strange Ring
    case 81: MessageNum = 337; break;  // Lute
    case 82: MessageNum = 274; break;  // Magic Flute
    case 84: MessageNum = 268; break;  // Stasis Egg
    case 88: MessageNum = 271; break;  // Feather
    case 108:                          // Copper Coins
      if (state > 1) {
        Compose(kCoinsText + std::string("You have ") + std::to_string(state) + " of them.");
      } else if (state == 1) {
        Compose(kCoinsText + std::string("You have only one left."));
      }
      break;
    case 117: MessageNum = 467; break;  // Statuette
    case 123: MessageNum = 453; break;  // the elemental amulets
    case 124: MessageNum = 454; break;
    case 125: MessageNum = 455; break;
    case 129: MessageNum = 225; break;            // Wand of Cleansing
    case 131: MessageNum = 400; break;            // Lump of Ore
    case 140: MessageNum = 372; break;            // Puke
    case 142: ByState(state, {380, 381}); break;  // Small Bone, whole or broken
    case 143:                                     // Blanket: the map sewn inside it
      Objects[OBJ_BLANKET].Location = 0;
      Objects[OBJ_MAP_OF_MINE].Location = LOCATION_CARRIED;
      MessageNum = 429;
      break;
    case 148: ByState(state, {524, 525, 526}); break;  // Bird Cage

    default: MessageNum = 19; break;
  }
}

void DescribeBag() {
  std::string list;
  for (const Ingredient& i : kIngredients)
    if (Objects[i.object].Location == LOCATION_IN_BAG) list += std::string("\r\n") + i.bagName;

  const int32_t count = Objects[OBJ_BAG_OF_HOLDING].State;
  if (count == 0) {
    CustomMessage = std::string(kBagText) + "\r\n\r\nThe bag is currently empty.\r\n\r\n" + kBagHint;
  } else if (count > 0) {
    CustomMessage = std::string(kBagText) + "\r\n\r\nThe bag currently holds the following " + std::to_string(count) +
                    " items: \r\n" + list + "\r\n\r\n" + kBagHint;
  }
  MessageNum = MSG_CUSTOM;
}

}  // namespace qv
