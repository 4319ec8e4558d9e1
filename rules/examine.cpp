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

// The trailing space matters: ExamineItem appends the number of keys and " of them." straight
// after it, so three keys read "You are currently carrying 3 of them."
constexpr const char* kKeysText =
    "They are large keys made of iron, each with a handle shaped like a grinning skull. "
    "You are currently carrying ";
// Ends in a space because ExamineItem adds one of two closing sentences, one for a single coin and
// one for several.
constexpr const char* kCoinsText =
    "They are small, worn coins of dull copper, stamped with the face of some long-forgotten king. ";
constexpr const char* kBagText =
    "The Bag of Holding is made of dried lizard skin and feels strangely light and soft in your hands. "
    "You can find no opening in it, nor any other feature at all. ";
constexpr const char* kBagHint = "[To put something in the bag touch the intended object with the bag (use combo).]";

// The Recipe's ingredients in its own order, each under the name it has there.
struct Ingredient {
  // Index into Objects; DescribeBag looks up this object's Location to decide whether the name is
  // listed.
  int16_t object;
  const char* bagName;
};
// DescribeBag walks this table from front to back, so the order here is the order on screen,
// whatever order the things went into the bag. Something in the bag that has no entry here would
// not be named in the list.
constexpr Ingredient kIngredients[] = {
    {OBJ_ARROW, "Elven Arrow"},      {OBJ_SMALL_BONE, "Dragon Marrow"},  {OBJ_BUCKTOOTH, "Giant Tooth"},
    {OBJ_SLIMY_MOLD, "Mobile Mold"}, {OBJ_FEATHER, "Feather of Plover"}, {OBJ_BOLD_FAIRY, "Spark of Lover"},
    {OBJ_PUKE, "Goblin Puke"},       {OBJ_LUMP_OF_ORE, "Dwarven Gold"},
};

// The message in the position of the state; a state past the list gives none.
void ByState(int32_t state, std::initializer_list<int16_t> messages) {
  // The state is a zero-based position: state 1 with {6, 20} gives 20. A negative state is turned
  // away too, and MessageNum then keeps its value. The cast keeps the comparison signed.
  if (state >= 0 && state < static_cast<int32_t>(messages.size())) MessageNum = messages.begin()[state];
}

// A shop good is described only while it lies in the shop.
void InShop(int16_t object, int16_t message) {
  // Anywhere else MessageNum is left as it was. ExamineItem has its own arms for the same goods
  // once they are carried, mostly with the same numbers.
  if (Objects[object].Location == LOC_MAGIC_SHOP) MessageNum = message;
}

// Used for texts that contain a number and so cannot be a fixed message. Both assignments belong
// together: MSG_CUSTOM is what marks CustomMessage as the text to show.
void Compose(const std::string& text) {
  CustomMessage = text;
  MessageNum = MSG_CUSTOM;
}

// The first look finds something hidden on or by the object; later looks
// only describe it.
void FirstLookFinds(int16_t object, int16_t found, int16_t where, int16_t first, int16_t later) {
  // States other than 0 and 1 change nothing and give no message.
  const int32_t state = Objects[object].State;
  if (state == 0) {
    // Moving on to state 1 makes the find happen once. Without it, a later look would pull the
    // found thing back to this place even after the player had carried it off.
    Objects[object].State = 1;
    Objects[found].Location = where;
    MessageNum = first;
  } else if (state == 1) {
    MessageNum = later;
  }
}

// A chest is shielded by a spell until it has been opened.
void ExamineChest(int32_t state) {
  // A state below CHEST_SHIELDED matches neither test and gives no message.
  if (state == CHEST_SHIELDED) {
    MessageNum = 474;
  } else if (state > CHEST_SHIELDED) {
    MessageNum = 473;
  }
}

// Each state has its own text, and two of them also change the world. The shot raptor puts the
// arrow at the cliff base, while its own state stays as it is.
void ExamineRaptor() {
  switch (Objects[OBJ_RAPTOR].State) {
    case RAPTOR_CAGED: MessageNum = 311; break;
    case RAPTOR_SHOT:
      Objects[OBJ_ARROW].Location = LOC_CLIFF_BASE;
      MessageNum = 312;
      break;
    case RAPTOR_BLEEDING: MessageNum = 313; break;
    case RAPTOR_DEAD:
      // Location 0 takes the body off the scene. The situation of the cliff base goes back to 0 in
      // the same step, so that the place and the object agree.
      Objects[OBJ_RAPTOR].Location = 0;
      LocState[LOC_CLIFF_BASE] = 0;
      MessageNum = 318;
      break;
    default: break;
  }
}

// The Giants at their feast: they show the Bucktooth while it is still in a
// mouth, and the Dragon Bones once the Dragon has been carried in.
void ExamineGiants() {
  // Two flags give four cases. The feast flag becomes 1 in the Dragon arm of ExamineObject, and
  // the tooth's state is only read here. With feast 1 and tooth 0, for example, both the tooth and
  // the bones are laid out and 383 is shown. Other values give no message.
  const int16_t feast = LocState[LOC_HILLTOPS];
  const int32_t tooth = Objects[OBJ_BUCKTOOTH].State;
  if (feast == 0 && tooth == 0) {
    Objects[OBJ_BUCKTOOTH].Location = LOC_HILLTOPS;
    MessageNum = 299;
  } else if (feast == 1 && tooth == 0) {
    Objects[OBJ_BUCKTOOTH].Location = LOC_HILLTOPS;
    Objects[OBJ_DRAGON_BONES].Location = LOC_HILLTOPS;
    MessageNum = 383;
  } else if (feast == 0 && tooth == 1) {
    MessageNum = 304;
  } else if (feast == 1 && tooth == 1) {
    Objects[OBJ_DRAGON_BONES].Location = LOC_HILLTOPS;
    MessageNum = 384;
  }
}

void ExamineTreasurePile() {
  // While the cave's situation is 0 the pile's own state plays no part. In situation 1 the first
  // look sets the pile to 1, so the Lute and the Bird Cage are placed only once and later looks
  // give 391.
  ObjectRec& pile = Objects[OBJ_TREASURE_PILE];
  if (LocState[LOC_DRAGON_CAVE] == 0) {
    MessageNum = 452;
  } else if (LocState[LOC_DRAGON_CAVE] == 1 && pile.State == 0) {
    pile.State = 1;
    Objects[OBJ_LUTE].Location = LOC_DRAGON_CAVE;
    Objects[OBJ_BIRD_CAGE].Location = LOC_DRAGON_CAVE;
    MessageNum = 392;
  } else if (LocState[LOC_DRAGON_CAVE] == 1 && pile.State == 1) {
    MessageNum = 391;
  }
}

// The rack hands out a Pickaxe until one is worn out on the Vein of Gold.
void ExamineToolRack() {
  ObjectRec& pickaxe = Objects[OBJ_PICKAXE];
  // The order of the tests decides the answer. A pickaxe in state 0 that is not carried comes to
  // the player's hands from wherever it is. State 1 is tested before the carried case, so a
  // worn-out pickaxe gives 440 even while it is still carried.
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

// Answers for the selected object in three steps: things that can be taken are turned away,
// coloured levers share one text, and the rest go to the switch. Fixed texts sit in the arms, and
// longer state logic in the helpers above.
void ExamineObject() {
  const int16_t obj = SelectedObject;
  if (obj == 0) return;
  // This test comes before the switch, so an arm for something portable is reached only while its
  // Portability is not 1. SellGood sets a returned good to 0, which lets it through to its InShop
  // arm.
  if (Objects[obj].Portability == 1) {
    MessageNum = 22;  // take it first
    return;
  }
  if (IsColoredLever(obj)) {
    MessageNum = 435;
    return;
  }
  // The state before the look. Helpers that change a state read Objects for themselves.
  const int32_t state = Objects[obj].State;

  switch (obj) {
    case OBJ_GUARDS: MessageNum = 3; break;
    case OBJ_CASTLE_PLATE: MessageNum = 17; break;
    case OBJ_MASSIVE_DOOR: ByState(state, {6, 20}); break;
    case OBJ_CRYSTAL_PEDESTAL: MessageNum = 150; break;
    case OBJ_RAT_HOLE: MessageNum = 133; break;
    case OBJ_RUSTY_DOOR: MessageNum = 123; break;
    case OBJ_IRON_GATE: MessageNum = 124; break;
    case OBJ_WIZARD_MASTER: MessageNum = 32; break;
    case OBJ_WAR_MAGE: MessageNum = 25; break;
    case OBJ_FIRST_RESEARCH_WIZARD: MessageNum = 35; break;
    case OBJ_SECOND_RESEARCH_WIZARD: MessageNum = 36; break;
    case OBJ_THIRD_RESEARCH_WIZARD: MessageNum = 37; break;
    case OBJ_KING: MessageNum = 56; break;
    case OBJ_SHOP_KEEPER: MessageNum = 34; break;

    // Amulets, Scepter and Boots on the shop's shelves.
    case OBJ_AMULET_OF_CHARM: InShop(obj, 77); break;
    case OBJ_AMULET_OF_LIGHT: InShop(obj, 78); break;
    case OBJ_AMULET_OF_PROTECTION: InShop(obj, 79); break;
    case OBJ_CRYSTAL_SCEPTER: InShop(obj, 80); break;
    case OBJ_LIZARD_BOOTS: InShop(obj, 81); break;

    // States 0 and 1 look alike. The repeated 153 is needed to keep 154 in the position of state
    // 2.
    case OBJ_CENTRAL_DEPRESSION: ByState(state, {153, 153, 154}); break;
    case OBJ_OGRE:  // only the ring keeps you unseen
      if (RingWorn()) {
        MessageNum = 539;
      } else {
        Die(138);
      }
      break;
    case OBJ_PILE_OF_BONES: MessageNum = 174; break;
    case OBJ_PATCH_OF_DIRT: MessageNum = 175; break;
    case OBJ_CREVICE: ByState(state, {181, 186}); break;
    case OBJ_BOAT: MessageNum = 190; break;
    case OBJ_CAULDRON: MessageNum = 201; break;
    case OBJ_HAG: MessageNum = 202; break;
    case OBJ_SEER: MessageNum = 203; break;
    // Chosen by the situation at the waterfall, not by the tower's own state.
    case OBJ_BLACK_TOWER: ByState(LocState[LOC_WATERFALL], {199, 200}); break;  // whole or holed

    // The wands in the shop; the Wand of Porting's own text says its gem is missing.
    case OBJ_WAND_OF_HEALING: InShop(obj, 82); break;
    case OBJ_WAND_OF_LEVITATING: InShop(obj, 83); break;
    case OBJ_WAND_OF_DETECTING: InShop(obj, 84); break;
    case OBJ_WAND_OF_STASIS: InShop(obj, 85); break;
    case OBJ_WAND_OF_MOTION: InShop(obj, 86); break;
    case OBJ_WAND_OF_EMOTION: InShop(obj, 87); break;
    case OBJ_WAND_OF_DISPELLING: InShop(obj, 88); break;
    case OBJ_WAND_OF_COLORING: InShop(obj, 89); break;
    case OBJ_WAND_OF_PORTING: InShop(obj, 90); break;
    case OBJ_WAND_OF_DEATH: InShop(obj, 92); break;

    case OBJ_MAGIC_MIRROR: MessageNum = 38; break;
    case OBJ_ROYAL_GUARDS: MessageNum = 64; break;
    case OBJ_LAKE_PLATE: MessageNum = 215; break;
    case OBJ_WATERFALL_PLATE: MessageNum = 216; break;
    case OBJ_HILLS_PLATE: MessageNum = 217; break;
    case OBJ_FOREST_PLATE: MessageNum = 218; break;
    case OBJ_CLIFF_PLATE: MessageNum = 219; break;
    case OBJ_TOWER_PLATE: MessageNum = 220; break;
    case OBJ_CRYSTAL_BRIDGE: ByState(state, {157, 158, 159}); break;
    case OBJ_FLAT_ROCK: MessageNum = 178; break;
    case OBJ_CHASM: MessageNum = 224; break;
    case OBJ_WOODEN_DOOR: ByState(state, {169, 172, 184}); break;
    case OBJ_FLOCK_OF_PLOVERS: MessageNum = 305; break;
    case OBJ_SMALL_HOLE: MessageNum = 222; break;
    case OBJ_SLIMY_MOLD: MessageNum = 246; break;
    case OBJ_SNAKE: ByState(state, {272, 273}); break;
    case OBJ_INSECTS: ByState(state, {262, 264}); break;
    case OBJ_NATURAL_WINDOW: ByState(state, {229, 291}); break;
    case OBJ_RAPTOR: ExamineRaptor(); break;
    case OBJ_ELVES: MessageNum = 319; break;
    case OBJ_ARROW: MessageNum = 317; break;
    case OBJ_WOODEN_LIFT: MessageNum = 322; break;
    // Position counts, not the size of the number: state 0 gives 326 and state 1 gives 325.
    case OBJ_ROPE_LADDER: ByState(state, {326, 325}); break;
    case OBJ_WOODEN_CAGE: ByState(state, {328, 329, 334}); break;
    case OBJ_DANCING_LIGHTS: MessageNum = 350; break;
    case OBJ_FAIRIES: MessageNum = 346; break;
    case OBJ_BOLD_FAIRY: ByState(state, {347, 348}); break;
    case OBJ_GIANTS: ExamineGiants(); break;
    case OBJ_BUCKTOOTH: MessageNum = 300; break;
    case OBJ_NATURAL_SKYLIGHT:  // a look down from the Giants' cave
      // Tested before the ring, so in this situation the look costs nothing even without it. In
      // any other situation the player dies unless the ring is worn.
      if (LocState[LOC_GOBLIN_CAVE] == 1) {
        MessageNum = 371;
      } else if (RingWorn()) {
        MessageNum = 298;
      } else {
        Die(297);
      }
      break;
    case OBJ_ALTAR:
      // The altar's state is only read here. State 0 also brings the coins to the cave entrance,
      // while state 1 has a text and places nothing.
      if (state == 0) {
        Objects[OBJ_COPPER_COINS].Location = LOC_CAVE_ENTRANCE;
        MessageNum = 283;
      } else if (state == 1) {
        MessageNum = 284;
      }
      break;
    case OBJ_DRAGON:  // once dead, the Giants haul it off to their feast
      if (state == 0) {
        MessageNum = 377;
      } else if (state == 1) {
        Objects[OBJ_DRAGON].Location = 0;
        LocState[LOC_DESERT_VALLEY] = 0;
        // ExamineGiants reads this value as its feast flag. Only after this step does a look at
        // the Giants bring out the Dragon Bones.
        LocState[LOC_HILLTOPS] = 1;
        MessageNum = 378;
      }
      break;
    case OBJ_TREASURE_PILE: ExamineTreasurePile(); break;
    case OBJ_FORGE: MessageNum = 404; break;
    case OBJ_TRAP_DOOR: MessageNum = 405; break;
    case OBJ_GOBLIN_GUARDS: MessageNum = 353; break;
    case OBJ_GOBLIN_KING: MessageNum = 354; break;
    // Only BOWL_EMPTY is singled out; any other state counts as a bowl with mushrooms in it.
    case OBJ_BOWL_OF_MUSHROOMS: MessageNum = state == BOWL_EMPTY ? 511 : 355; break;
    case OBJ_MAD_DWARF: MessageNum = 403; break;
    case OBJ_STRANGE_DOORWAY: MessageNum = 393; break;
    case OBJ_STRANGE_MACHINE: MessageNum = 394; break;
    // The first look lays the Strange Ring in the room and gives 395; from then on the corpse
    // gives 396.
    case OBJ_STRANGE_CORPSE: FirstLookFinds(OBJ_STRANGE_CORPSE, OBJ_STRANGE_RING, LOC_STRANGE_ROOM, 395, 396); break;
    case OBJ_ORNATE_WALL: MessageNum = 468; break;
    case OBJ_RED_CHEST: ExamineChest(state); break;
    case OBJ_GREEN_CHEST: ExamineChest(state); break;
    // Has no shielded case, so it gives at once the text the other chests have when they are past
    // CHEST_SHIELDED.
    case OBJ_BLUE_CHEST: MessageNum = 473; break;
    case OBJ_PURPLE_PEDESTAL:
      // Both looks move the room's situation on, to 1 or to 2, but leave the pedestal's state
      // alone. That state matters elsewhere: TowerDoorSealed keeps the tower doors shut while it
      // is 1.
      if (state == 0) {
        Objects[OBJ_STATUETTE].Location = LOC_PURPLE_ROOM;
        LocState[LOC_PURPLE_ROOM] = 1;
        MessageNum = 541;
      } else if (state == 1) {
        LocState[LOC_PURPLE_ROOM] = 2;
        MessageNum = 542;
      }
      break;
    case OBJ_BLACK_CHEST: ExamineChest(state); break;

    // The elemental amulets and the Wand of Cleansing in the shop.
    case OBJ_AMULET_OF_FIRE: InShop(obj, 453); break;
    case OBJ_AMULET_OF_POISON: InShop(obj, 454); break;
    case OBJ_AMULET_OF_FROST: InShop(obj, 455); break;

    case OBJ_FIRE_LIZARD: MessageNum = 475; break;
    case OBJ_FROST_LIZARD: MessageNum = 476; break;
    case OBJ_EVIL_WIZARD: MessageNum = 471; break;
    case OBJ_WAND_OF_CLEANSING: InShop(obj, 225); break;
    case OBJ_VEIN_OF_GOLD: MessageNum = 399; break;
    // The bones themselves are put on the hilltops by ExamineGiants; the first look at them then
    // adds the Small Bone in the same place.
    case OBJ_DRAGON_BONES: FirstLookFinds(OBJ_DRAGON_BONES, OBJ_SMALL_BONE, LOC_HILLTOPS, 385, 449); break;
    case OBJ_BLACK_LEVER: MessageNum = 437; break;
    case OBJ_TOOL_RACK: ExamineToolRack(); break;
    case OBJ_BEDSIDE_TABLE:  // the Evil Wizard's wand lies on it
      FirstLookFinds(OBJ_BEDSIDE_TABLE, OBJ_WAND_OF_DEATH, LOC_LIVING_QUARTERS, 486, 487);
      break;
    case OBJ_OLD_ELF: MessageNum = 534; break;

    // An object without an arm leaves MessageNum untouched, unlike ExamineItem, whose default
    // gives a general answer.
    default: break;
  }
}

// The counterpart for carried things. Shop goods need no check of place here, so their arms set
// the message directly.
void ExamineItem() {
  const int16_t item = SelectedItem;
  if (item == 0) return;
  const int32_t state = Objects[item].State;

  switch (item) {
    case OBJ_DUNGEON_KEYS:
      // The state is the number of keys. One key has a fixed message, more are counted in a
      // composed text, and 0 gives no message.
      if (state == 1) {
        MessageNum = 10;
      } else if (state > 1) {
        Compose(kKeysText + std::to_string(state) + " of them.");
      }
      break;
    case OBJ_POUCH_OF_GOLD: {
      // The pouch keeps its gold in Value, not in State as the keys and coins keep their number.
      // An empty pouch has a message of its own.
      const int16_t gold = Objects[OBJ_POUCH_OF_GOLD].Value;
      if (gold == 0) {
        MessageNum = 13;
      } else if (gold > 0) {
        Compose("You are carrying coins worth a total of " + std::to_string(gold) + " gold.");
      }
      break;
    }
    case OBJ_CHEESE_AND_CRACKERS: MessageNum = 33; break;
    // GiveItem lets the Third Research Wizard accept the prism only in state 1, the one described
    // by 41.
    case OBJ_MAGIC_PRISM: ByState(state, {40, 41}); break;
    case OBJ_AMULET_OF_CHARM: MessageNum = 77; break;
    case OBJ_AMULET_OF_LIGHT: MessageNum = 78; break;
    case OBJ_AMULET_OF_PROTECTION: MessageNum = 79; break;
    case OBJ_CRYSTAL_SCEPTER: MessageNum = 80; break;
    case OBJ_LIZARD_BOOTS: MessageNum = 81; break;
    case OBJ_MAGIC_MAP: MessageNum = 120; break;
    case OBJ_BAG_OF_HOLDING: DescribeBag(); break;
    // States 0 and 2 share a text; only state 1 differs.
    case OBJ_WIZARD_HAND: ByState(state, {100, 99, 100}); break;
    case OBJ_GLOWING_MOSS: MessageNum = 98; break;
    case OBJ_SHOVEL: MessageNum = 173; break;
    case OBJ_BRASS_KEY: MessageNum = 54; break;
    case OBJ_SKELETON_KEY: MessageNum = 55; break;
    case OBJ_PORTING_GEM: MessageNum = 223; break;
    case OBJ_RECIPE: MessageNum = 211; break;
    case OBJ_WAND_OF_HEALING: MessageNum = 82; break;
    case OBJ_WAND_OF_LEVITATING: MessageNum = 83; break;
    case OBJ_WAND_OF_DETECTING: MessageNum = 84; break;
    case OBJ_WAND_OF_STASIS: MessageNum = 85; break;
    case OBJ_WAND_OF_MOTION: MessageNum = 86; break;
    case OBJ_WAND_OF_EMOTION: MessageNum = 87; break;
    case OBJ_WAND_OF_DISPELLING: MessageNum = 88; break;
    case OBJ_WAND_OF_COLORING: MessageNum = 89; break;
    case OBJ_WAND_OF_PORTING: MessageNum = 91; break;  // without the shop's note of the missing gem
    case OBJ_WAND_OF_DEATH: MessageNum = 92; break;
    case OBJ_SHIMMERING_OBJECT: ByState(state, {57, 549}); break;
    case OBJ_UNICORN_HORN: MessageNum = 277; break;
    case OBJ_BAG_OF_RINGS: MessageNum = 418; break;
    case OBJ_MAGIC_RING:  // before and after cleaning
      // Any state above RING_COATED counts as clean, the same test GiveItem uses for the Elves and
      // the Old Elf.
      if (state == RING_COATED) {
        MessageNum = 420;
      } else if (state > RING_COATED) {
        MessageNum = 421;
      }
      break;
    case OBJ_BONE_KEY: MessageNum = 168; break;
    // All six kinds fall through to one text, so a look does not tell them apart.
    case OBJ_RED_MUSHROOMS:
    case OBJ_HIVE_MUSHROOMS:
    case OBJ_YELLOW_MUSHROOMS:
    case OBJ_PURPLE_MUSHROOMS:
    case OBJ_BLUE_MUSHROOMS:
    case OBJ_ORANGE_MUSHROOMS: MessageNum = 251; break;
    case OBJ_SET_OF_WEIGHTS:  // its order, reversed once recoloured
      // The weights keep their condition in Color, not in State. CoinToDwarf sets it back to
      // WEIGHTS_NORMAL when the Dwarf hands them over again.
      if (Objects[OBJ_SET_OF_WEIGHTS].Color == WEIGHTS_NORMAL) {
        MessageNum = 413;
      } else if (Objects[OBJ_SET_OF_WEIGHTS].Color == WEIGHTS_RECOLORED) {
        MessageNum = 414;
      }
      break;
    case OBJ_MAP_OF_MINE:  // now studied
      // Set on every look, which does no harm because the value stays 1.
      Objects[OBJ_MAP_OF_MINE].State = 1;
      MessageNum = 553;
      break;
    case OBJ_PICKAXE: MessageNum = 398; break;
    case OBJ_STRANGE_RING: MessageNum = 339; break;
    case OBJ_LUTE: MessageNum = 337; break;
    case OBJ_MAGIC_FLUTE: MessageNum = 274; break;
    case OBJ_STASIS_EGG: MessageNum = 268; break;
    case OBJ_FEATHER: MessageNum = 271; break;
    case OBJ_COPPER_COINS:
      // The state is the number of coins left, and CoinToDwarf takes one off for each game. With
      // none left there is no message.
      if (state > 1) {
        // The std::string is needed because two plain character pointers cannot be joined with +.
        Compose(kCoinsText + std::string("You have ") + std::to_string(state) + " of them.");
      } else if (state == 1) {
        Compose(kCoinsText + std::string("You have only one left."));
      }
      break;
    case OBJ_STATUETTE: MessageNum = 467; break;
    case OBJ_AMULET_OF_FIRE: MessageNum = 453; break;
    case OBJ_AMULET_OF_POISON: MessageNum = 454; break;
    case OBJ_AMULET_OF_FROST: MessageNum = 455; break;
    case OBJ_WAND_OF_CLEANSING: MessageNum = 225; break;
    case OBJ_LUMP_OF_ORE: MessageNum = 400; break;
    case OBJ_PUKE: MessageNum = 372; break;
    case OBJ_SMALL_BONE: ByState(state, {380, 381}); break;  // whole or broken
    case OBJ_BLANKET:                                        // the map sewn inside it
      // The blanket is used up and the map takes its place in the player's hands, so this can
      // happen only while the blanket is still carried.
      Objects[OBJ_BLANKET].Location = 0;
      Objects[OBJ_MAP_OF_MINE].Location = LOCATION_CARRIED;
      MessageNum = 429;
      break;
    case OBJ_BIRD_CAGE: ByState(state, {524, 525, 526}); break;

    // Any item without an arm gets this general answer.
    default: MessageNum = 19; break;
  }
}

// Draws on two sources: the names come from the Location of each ingredient, the number from the
// bag's own State. Code that puts something in or takes it out must keep both in step, or the
// number will not match the list.
void DescribeBag() {
  std::string list;
  // Each name brings its own line break in front, so the list needs no separator and stays empty
  // when nothing matches.
  for (const Ingredient& i : kIngredients)
    if (Objects[i.object].Location == LOCATION_IN_BAG) list += std::string("\r\n") + i.bagName;

  // With a count of 2 and the arrow and the feather inside, the text says "following 2 items:",
  // then a blank line, then Elven Arrow and Feather of Plover on lines of their own.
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
