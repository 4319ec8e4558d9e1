// The numbers the rules name: objects, places, the states of objects that
// several rules test, the counter slots, the commands and the outcomes. An
// object is always meant by its number: several share a name.
#pragma once

#include <cstdint>

namespace qv {

// Objects.
inline constexpr int16_t OBJ_GUARDS = 1;
inline constexpr int16_t OBJ_CASTLE_PLATE = 2;
inline constexpr int16_t OBJ_MASSIVE_DOOR = 3;
inline constexpr int16_t OBJ_DUNGEON_KEYS = 4;
inline constexpr int16_t OBJ_POUCH_OF_GOLD = 5;
inline constexpr int16_t OBJ_CRYSTAL_PEDESTAL = 6;
inline constexpr int16_t OBJ_RAT_HOLE = 7;
inline constexpr int16_t OBJ_RUSTY_DOOR = 8;
inline constexpr int16_t OBJ_IRON_GATE = 9;
inline constexpr int16_t OBJ_CHEESE_AND_CRACKERS = 10;
inline constexpr int16_t OBJ_WIZARD_MASTER = 11;
inline constexpr int16_t OBJ_WAR_MAGE = 12;
inline constexpr int16_t OBJ_FIRST_RESEARCH_WIZARD = 13;
inline constexpr int16_t OBJ_SECOND_RESEARCH_WIZARD = 14;
inline constexpr int16_t OBJ_THIRD_RESEARCH_WIZARD = 15;
inline constexpr int16_t OBJ_KING = 16;
inline constexpr int16_t OBJ_SHOP_KEEPER = 17;
inline constexpr int16_t OBJ_MAGIC_PRISM = 18;
inline constexpr int16_t OBJ_AMULET_OF_CHARM = 19;
inline constexpr int16_t OBJ_AMULET_OF_LIGHT = 20;
inline constexpr int16_t OBJ_AMULET_OF_PROTECTION = 21;
inline constexpr int16_t OBJ_CRYSTAL_SCEPTER = 22;
inline constexpr int16_t OBJ_LIZARD_BOOTS = 23;
inline constexpr int16_t OBJ_MAGIC_MAP = 24;
inline constexpr int16_t OBJ_BAG_OF_HOLDING = 25;
inline constexpr int16_t OBJ_CENTRAL_DEPRESSION = 26;
inline constexpr int16_t OBJ_WIZARD_HAND = 27;
inline constexpr int16_t OBJ_GLOWING_MOSS = 28;
inline constexpr int16_t OBJ_SHOVEL = 29;
inline constexpr int16_t OBJ_BRASS_KEY = 30;
inline constexpr int16_t OBJ_SKELETON_KEY = 31;
inline constexpr int16_t OBJ_OGRE = 32;
inline constexpr int16_t OBJ_PILE_OF_BONES = 33;
inline constexpr int16_t OBJ_PATCH_OF_DIRT = 34;
inline constexpr int16_t OBJ_CREVICE = 35;
inline constexpr int16_t OBJ_PORTING_GEM = 36;
inline constexpr int16_t OBJ_BOAT = 37;
inline constexpr int16_t OBJ_RECIPE = 38;
inline constexpr int16_t OBJ_CAULDRON = 39;
inline constexpr int16_t OBJ_HAG = 40;
inline constexpr int16_t OBJ_SEER = 41;
inline constexpr int16_t OBJ_BLACK_TOWER = 42;
inline constexpr int16_t OBJ_WAND_OF_HEALING = 43;
inline constexpr int16_t OBJ_WAND_OF_LEVITATING = 44;
inline constexpr int16_t OBJ_WAND_OF_DETECTING = 45;
inline constexpr int16_t OBJ_WAND_OF_STASIS = 46;
inline constexpr int16_t OBJ_WAND_OF_MOTION = 47;
inline constexpr int16_t OBJ_WAND_OF_EMOTION = 48;
inline constexpr int16_t OBJ_WAND_OF_DISPELLING = 49;
inline constexpr int16_t OBJ_WAND_OF_COLORING = 50;
inline constexpr int16_t OBJ_WAND_OF_PORTING = 51;
inline constexpr int16_t OBJ_WAND_OF_DEATH = 52;
inline constexpr int16_t OBJ_MAGIC_MIRROR = 54;
inline constexpr int16_t OBJ_SHIMMERING_OBJECT = 55;
inline constexpr int16_t OBJ_ROYAL_GUARDS = 56;
inline constexpr int16_t OBJ_LAKE_PLATE = 57;
inline constexpr int16_t OBJ_WATERFALL_PLATE = 58;
inline constexpr int16_t OBJ_HILLS_PLATE = 59;
inline constexpr int16_t OBJ_FOREST_PLATE = 60;
inline constexpr int16_t OBJ_CLIFF_PLATE = 61;
inline constexpr int16_t OBJ_TOWER_PLATE = 62;
inline constexpr int16_t OBJ_CRYSTAL_BRIDGE = 63;
inline constexpr int16_t OBJ_FLAT_ROCK = 64;
inline constexpr int16_t OBJ_UNICORN_HORN = 65;
inline constexpr int16_t OBJ_BAG_OF_RINGS = 66;
inline constexpr int16_t OBJ_MAGIC_RING = 67;
inline constexpr int16_t OBJ_CHASM = 68;
inline constexpr int16_t OBJ_BONE_KEY = 69;
inline constexpr int16_t OBJ_WOODEN_DOOR = 70;
inline constexpr int16_t OBJ_RED_MUSHROOMS = 71;
inline constexpr int16_t OBJ_HIVE_MUSHROOMS = 72;
inline constexpr int16_t OBJ_YELLOW_MUSHROOMS = 73;
inline constexpr int16_t OBJ_PURPLE_MUSHROOMS = 74;
inline constexpr int16_t OBJ_BLUE_MUSHROOMS = 75;
inline constexpr int16_t OBJ_ORANGE_MUSHROOMS = 76;
inline constexpr int16_t OBJ_SET_OF_WEIGHTS = 77;
inline constexpr int16_t OBJ_MAP_OF_MINE = 78;
inline constexpr int16_t OBJ_PICKAXE = 79;
inline constexpr int16_t OBJ_STRANGE_RING = 80;
inline constexpr int16_t OBJ_LUTE = 81;
inline constexpr int16_t OBJ_MAGIC_FLUTE = 82;
inline constexpr int16_t OBJ_FLOCK_OF_PLOVERS = 83;
inline constexpr int16_t OBJ_STASIS_EGG = 84;
inline constexpr int16_t OBJ_SMALL_HOLE = 85;
inline constexpr int16_t OBJ_SLIMY_MOLD = 86;
inline constexpr int16_t OBJ_SNAKE = 87;
inline constexpr int16_t OBJ_FEATHER = 88;
inline constexpr int16_t OBJ_INSECTS = 89;
inline constexpr int16_t OBJ_NATURAL_WINDOW = 90;
inline constexpr int16_t OBJ_RAPTOR = 91;
inline constexpr int16_t OBJ_ELVES = 92;
inline constexpr int16_t OBJ_ARROW = 93;
inline constexpr int16_t OBJ_WOODEN_LIFT = 94;
inline constexpr int16_t OBJ_ROPE_LADDER = 95;
inline constexpr int16_t OBJ_WOODEN_CAGE = 96;
inline constexpr int16_t OBJ_DANCING_LIGHTS = 97;
inline constexpr int16_t OBJ_FAIRIES = 98;
inline constexpr int16_t OBJ_BOLD_FAIRY = 99;
inline constexpr int16_t OBJ_GIANTS = 100;
inline constexpr int16_t OBJ_BUCKTOOTH = 101;
inline constexpr int16_t OBJ_NATURAL_SKYLIGHT = 102;
inline constexpr int16_t OBJ_ALTAR = 103;
inline constexpr int16_t OBJ_DRAGON = 104;
inline constexpr int16_t OBJ_TREASURE_PILE = 105;
inline constexpr int16_t OBJ_FORGE = 106;
inline constexpr int16_t OBJ_TRAP_DOOR = 107;
inline constexpr int16_t OBJ_COPPER_COINS = 108;
inline constexpr int16_t OBJ_GOBLIN_GUARDS = 109;
inline constexpr int16_t OBJ_GOBLIN_KING = 110;
inline constexpr int16_t OBJ_BOWL_OF_MUSHROOMS = 111;
inline constexpr int16_t OBJ_MAD_DWARF = 112;
inline constexpr int16_t OBJ_STRANGE_DOORWAY = 113;
inline constexpr int16_t OBJ_STRANGE_MACHINE = 114;
inline constexpr int16_t OBJ_STRANGE_CORPSE = 115;
inline constexpr int16_t OBJ_ORNATE_WALL = 116;
inline constexpr int16_t OBJ_STATUETTE = 117;
inline constexpr int16_t OBJ_RED_CHEST = 118;
inline constexpr int16_t OBJ_GREEN_CHEST = 119;
inline constexpr int16_t OBJ_BLUE_CHEST = 120;
inline constexpr int16_t OBJ_PURPLE_PEDESTAL = 121;
inline constexpr int16_t OBJ_BLACK_CHEST = 122;
inline constexpr int16_t OBJ_AMULET_OF_FIRE = 123;
inline constexpr int16_t OBJ_AMULET_OF_POISON = 124;
inline constexpr int16_t OBJ_AMULET_OF_FROST = 125;
inline constexpr int16_t OBJ_FIRE_LIZARD = 126;
inline constexpr int16_t OBJ_FROST_LIZARD = 127;
inline constexpr int16_t OBJ_EVIL_WIZARD = 128;
inline constexpr int16_t OBJ_WAND_OF_CLEANSING = 129;
inline constexpr int16_t OBJ_VEIN_OF_GOLD = 130;
inline constexpr int16_t OBJ_LUMP_OF_ORE = 131;
inline constexpr int16_t OBJ_RED_LEVER = 132;
inline constexpr int16_t OBJ_YELLOW_LEVER = 133;
inline constexpr int16_t OBJ_LIGHT_BLUE_LEVER = 134;
inline constexpr int16_t OBJ_DARK_BLUE_LEVER = 135;
inline constexpr int16_t OBJ_GREEN_LEVER = 136;
inline constexpr int16_t OBJ_GRAY_LEVER = 137;
inline constexpr int16_t OBJ_ORANGE_LEVER = 138;
inline constexpr int16_t OBJ_PURPLE_LEVER = 139;
inline constexpr int16_t OBJ_PUKE = 140;
inline constexpr int16_t OBJ_DRAGON_BONES = 141;
inline constexpr int16_t OBJ_SMALL_BONE = 142;
inline constexpr int16_t OBJ_BLANKET = 143;
inline constexpr int16_t OBJ_BLACK_LEVER = 144;
inline constexpr int16_t OBJ_TOOL_RACK = 145;
inline constexpr int16_t OBJ_BEDSIDE_TABLE = 146;
inline constexpr int16_t OBJ_OLD_ELF = 147;
inline constexpr int16_t OBJ_BIRD_CAGE = 148;

// Locations, each named by its title.
inline constexpr int16_t LOC_SCALE_WEIGH = 5;  // the balance-scale game
inline constexpr int16_t LOC_SCALE_PLACE = 6;
inline constexpr int16_t LOC_SCALE_START = 7;
inline constexpr int16_t LOC_ON_PLATE = 8;
inline constexpr int16_t LOC_END_OF_GAME = 9;
inline constexpr int16_t LOC_DEATH = 11;
inline constexpr int16_t LOC_START = 12;  // The Great Hall
inline constexpr int16_t LOC_THRONE_ROOM = 13;
inline constexpr int16_t LOC_WAR_MAGE_ROOM = 14;
inline constexpr int16_t LOC_MAGIC_SHOP = 15;
inline constexpr int16_t LOC_LABORATORY = 16;
inline constexpr int16_t LOC_WIZARDS_LOUNGE = 17;
inline constexpr int16_t LOC_DUNGEON_ENTRANCE = 18;
inline constexpr int16_t LOC_BRANCHING_PASSAGES = 19;
inline constexpr int16_t LOC_SMALL_CORRIDOR = 20;
inline constexpr int16_t LOC_TUNNEL_1 = 22;  // the Long Tunnel, from its mouth to its end
inline constexpr int16_t LOC_TUNNEL_2 = 23;
inline constexpr int16_t LOC_TUNNEL_3 = 24;
inline constexpr int16_t LOC_TUNNEL_4 = 25;
inline constexpr int16_t LOC_TUNNEL_5 = 26;
inline constexpr int16_t LOC_TUNNEL_6 = 27;
inline constexpr int16_t LOC_TUNNEL_7 = 28;
inline constexpr int16_t LOC_END_OF_TUNNEL = 29;
inline constexpr int16_t LOC_CHASM_NEAR = 30;
inline constexpr int16_t LOC_CHASM_FAR = 31;
inline constexpr int16_t LOC_CRYSTAL_BRIDGE = 32;
inline constexpr int16_t LOC_OGRES_DEN = 33;
inline constexpr int16_t LOC_DUNGEON_CELL = 34;
inline constexpr int16_t LOC_RIVER_LANDING = 35;
inline constexpr int16_t LOC_DOWNSTREAM = 36;
inline constexpr int16_t LOC_SMALL_LAKE = 37;
inline constexpr int16_t LOC_WOODS_NEAR_LAKE = 38;
inline constexpr int16_t LOC_COTTAGE = 39;
inline constexpr int16_t LOC_WATERFALL = 40;  // near the Black Tower
inline constexpr int16_t LOC_STUFFY_ROOM = 41;
inline constexpr int16_t LOC_BRIGHT_TUNNEL = 42;
inline constexpr int16_t LOC_DIRTY_ROOM = 43;  // the four slime rooms
inline constexpr int16_t LOC_DAMP_ROOM = 44;
inline constexpr int16_t LOC_MUSTY_ROOM = 45;
inline constexpr int16_t LOC_SMELLY_ROOM = 46;
inline constexpr int16_t LOC_HIVE = 47;
inline constexpr int16_t LOC_CAVE_ENTRANCE = 48;
inline constexpr int16_t LOC_CAVE_REAR = 49;
inline constexpr int16_t LOC_CLIFF_TOP = 50;
inline constexpr int16_t LOC_CLIFF_BASE = 51;
inline constexpr int16_t LOC_FOREST_CLEARING = 52;
inline constexpr int16_t LOC_DARK_WOODS = 53;
inline constexpr int16_t LOC_TREETOP_VILLAGE = 54;
inline constexpr int16_t LOC_DARK_GROVE = 55;
inline constexpr int16_t LOC_DESERT_VALLEY = 56;
inline constexpr int16_t LOC_HILLTOPS = 57;
inline constexpr int16_t LOC_DRAGON_CAVE = 58;
inline constexpr int16_t LOC_GOBLIN_CAVE = 59;
inline constexpr int16_t LOC_CAMPSITE = 60;
inline constexpr int16_t LOC_MINE_AREA_18 = 61;  // the mine, by the numbers in the areas' titles
inline constexpr int16_t LOC_MINE_AREA_33 = 62;
inline constexpr int16_t LOC_MINE_AREA_45 = 63;
inline constexpr int16_t LOC_MINE_AREA_21 = 64;
inline constexpr int16_t LOC_MINE_AREA_12 = 65;
inline constexpr int16_t LOC_MINE_AREA_54 = 66;
inline constexpr int16_t LOC_MINE_AREA_27 = 67;
inline constexpr int16_t LOC_MINE_AREA_36 = 68;
inline constexpr int16_t LOC_MINE_AREA_48 = 69;
inline constexpr int16_t LOC_MINE_AREA_30 = 70;
inline constexpr int16_t LOC_MINE_AREA_42 = 71;
inline constexpr int16_t LOC_MINE_AREA_24 = 72;
inline constexpr int16_t LOC_MINE_AREA_39 = 73;
inline constexpr int16_t LOC_MINE_AREA_51 = 74;
inline constexpr int16_t LOC_STRANGE_ROOM = 75;
inline constexpr int16_t LOC_ENTRY_CHAMBER = 76;  // the Evil Wizard's tower
inline constexpr int16_t LOC_HOT_ROOM = 77;
inline constexpr int16_t LOC_GREEN_ROOM = 78;
inline constexpr int16_t LOC_RED_ROOM = 79;
inline constexpr int16_t LOC_POISON_ROOM = 80;
inline constexpr int16_t LOC_COLD_ROOM = 81;
inline constexpr int16_t LOC_YELLOW_ROOM = 82;
inline constexpr int16_t LOC_ORANGE_ROOM = 83;
inline constexpr int16_t LOC_BLUE_ROOM = 84;
inline constexpr int16_t LOC_PURPLE_ROOM = 85;
inline constexpr int16_t LOC_ANTECHAMBER = 86;
inline constexpr int16_t LOC_LIVING_QUARTERS = 87;
inline constexpr int16_t LOC_BLACK_ROOM = 88;

// An object's Location below 1.
inline constexpr int16_t LOCATION_CARRIED = -1;
inline constexpr int16_t LOCATION_IN_BAG = -2;

// The counter slots. The move number runs from the first turn; the others are
// timers, running while above 0. No rule starts the King's, nor slot 5.
inline constexpr int16_t COUNTER_MOVES = 0;
inline constexpr int16_t COUNTER_POISON = 1;
inline constexpr int16_t COUNTER_RAPTOR_BLEEDING = 2;
inline constexpr int16_t COUNTER_KING_DYING = 3;
inline constexpr int16_t COUNTER_SNAKE_RETURNS = 4;

// Object states that several rules test, by object.
// Amulets and the Lizard Boots, switched on (active, worn) and off.
inline constexpr int32_t SWITCHED_OFF = 0;
inline constexpr int32_t SWITCHED_ON = 1;
// Dungeon Keys: one from the War-Mage and one from each Research Wizard.
inline constexpr int32_t KEYS_ALL = 4;
// The Bag of Holding counts what it has absorbed; the Cauldron wants all.
inline constexpr int32_t BAG_FULL = 8;
// Central Depression.
inline constexpr int32_t DEPRESSION_UNUSED = 0;
inline constexpr int32_t DEPRESSION_USED = 1;
inline constexpr int32_t DEPRESSION_HOLDS_GEM = 2;
// Wizard Hand: what its fingers clasp.
inline constexpr int32_t HAND_SKELETON_KEY = 0;
inline constexpr int32_t HAND_EMPTY = 1;
inline constexpr int32_t HAND_BRASS_KEY = 2;
// Doors and the Iron Gate; only the Wooden Door is ever barricaded.
inline constexpr int32_t DOOR_LOCKED = 0;
inline constexpr int32_t DOOR_OPEN = 1;
inline constexpr int32_t DOOR_BARRICADED = 2;  // by the Ogre
// Crystal Bridge: the next crossing of a cracked one breaks it.
inline constexpr int32_t BRIDGE_WHOLE = 0;
inline constexpr int32_t BRIDGE_SMALL_CRACKS = 1;
inline constexpr int32_t BRIDGE_CRACKED = 2;
// Magic Ring: coated at first, melted clean at the Forge, known once the
// Elves have seen it, and worn.
inline constexpr int32_t RING_COATED = 0;
inline constexpr int32_t RING_KNOWN = 1;
inline constexpr int32_t RING_WORN = 2;
inline constexpr int32_t RING_MELTED = 3;
// Raptor.
inline constexpr int32_t RAPTOR_CAGED = 0;
inline constexpr int32_t RAPTOR_SHOT = 1;
inline constexpr int32_t RAPTOR_BLEEDING = 2;
inline constexpr int32_t RAPTOR_HEALED = 3;
inline constexpr int32_t RAPTOR_DEAD = 4;
// Wooden Cage, and the tower's chests.
inline constexpr int32_t CAGE_SHIELDED = 0;
inline constexpr int32_t CAGE_UNSHIELDED = 1;
inline constexpr int32_t CAGE_BROKEN = 2;
inline constexpr int32_t CHEST_SHIELDED = 0;
inline constexpr int32_t CHEST_CLOSED = 1;
inline constexpr int32_t CHEST_EMPTY = 2;
// Copper Coins: the count they come back with when spent or left behind.
inline constexpr int32_t COINS_ON_ALTAR = 7;
// Goblin King: the stages of the player's stay in his cell, 0 to 7.
inline constexpr int32_t KING_POISONED = 4;
inline constexpr int32_t KING_BOWL_EMPTY = 6;  // his Guards are out for more
// Bowl of Mushrooms.
inline constexpr int32_t BOWL_FULL = 0;
inline constexpr int32_t BOWL_POISONED = 1;
inline constexpr int32_t BOWL_EMPTY = 2;
// Evil Wizard: 0 to 4 tell which wand he finds on the table; then he is gone.
inline constexpr int32_t EVIL_WIZARD_GONE = 5;
// Set of Weights: its Color, which the Wand of Coloring turns.
inline constexpr int16_t WEIGHTS_NORMAL = 1;
inline constexpr int16_t WEIGHTS_RECOLORED = -1;
// Bird Cage.
inline constexpr int32_t BIRD_CAGE_EMPTY = 0;
inline constexpr int32_t BIRD_CAGE_EGG = 1;
inline constexpr int32_t BIRD_CAGE_PLOVER = 2;

// Colour codes; a code and its negative are complements, and -6 is Gray
// again.
inline constexpr int16_t COLOR_RED = 1;
inline constexpr int16_t COLOR_YELLOW = 2;
inline constexpr int16_t COLOR_BLUE = 3;
inline constexpr int16_t COLOR_WHITE = 4;
inline constexpr int16_t COLOR_BROWN = 5;
inline constexpr int16_t COLOR_GRAY = 6;
inline constexpr int16_t COLOR_GREEN = -1;
inline constexpr int16_t COLOR_PURPLE = -2;
inline constexpr int16_t COLOR_ORANGE = -3;
inline constexpr int16_t COLOR_BLACK = -4;
inline constexpr int16_t COLOR_COLORLESS = -5;

// Command codes.
inline constexpr int16_t CMD_LOCATION = 1;
inline constexpr int16_t CMD_ACTIONS = 2;
inline constexpr int16_t CMD_TAKE = 3;
inline constexpr int16_t CMD_EXAMINE_OBJECT = 4;
inline constexpr int16_t CMD_USE_OBJECT = 5;
inline constexpr int16_t CMD_DROP = 6;
inline constexpr int16_t CMD_EXAMINE_ITEM = 7;
inline constexpr int16_t CMD_USE_ITEM = 8;
inline constexpr int16_t CMD_COMBO = 9;
inline constexpr int16_t CMD_GIVE = 10;
inline constexpr int16_t CMD_OBJECTS_HEADER = 11;
inline constexpr int16_t CMD_ITEMS_HEADER = 12;

// Special MessageNum values.
inline constexpr int16_t MSG_CUSTOM = -1;
inline constexpr int16_t MSG_DESCRIBE = -2;

inline constexpr bool Between(int16_t value, int16_t low, int16_t high) { return value >= low && value <= high; }

// The kinds of object that rules and lists treat alike.
inline constexpr bool IsWand(int16_t object) {
  return Between(object, OBJ_WAND_OF_HEALING, OBJ_WAND_OF_DEATH) || object == OBJ_WAND_OF_CLEANSING;
}
inline constexpr bool IsAmulet(int16_t object) {
  return Between(object, OBJ_AMULET_OF_CHARM, OBJ_AMULET_OF_PROTECTION) ||
         Between(object, OBJ_AMULET_OF_FIRE, OBJ_AMULET_OF_FROST);
}
// Worn things: switched off when dropped, and in the no-magic zone.
inline constexpr bool IsWearable(int16_t object) { return IsAmulet(object) || object == OBJ_LIZARD_BOOTS; }
// The goods of the Magic Shop: bought with the Pouch of Gold, sold by giving
// them to the Shop-Keeper.
inline constexpr bool IsShopGood(int16_t object) {
  return IsWearable(object) || object == OBJ_CRYSTAL_SCEPTER || IsWand(object);
}
inline constexpr bool IsMushroom(int16_t object) { return Between(object, OBJ_RED_MUSHROOMS, OBJ_ORANGE_MUSHROOMS); }
// The mine's eight coloured levers; the Black Lever resets them.
inline constexpr bool IsColoredLever(int16_t object) { return Between(object, OBJ_RED_LEVER, OBJ_PURPLE_LEVER); }

// The slime rooms, the mine's areas, and the coloured rooms the Fire Lizard
// follows the player into.
inline constexpr bool InSlimeRooms(int16_t loc) { return Between(loc, LOC_DIRTY_ROOM, LOC_SMELLY_ROOM); }
inline constexpr bool InMine(int16_t loc) { return Between(loc, LOC_MINE_AREA_18, LOC_MINE_AREA_51); }
inline constexpr bool InLizardRooms(int16_t loc) { return Between(loc, LOC_POISON_ROOM, LOC_ORANGE_ROOM); }

// Wands, the Bag of Holding and other magic fail here: the Goblin Cave, the
// mine and the Strange Room.
inline constexpr bool InNoMagicZone(int16_t loc) {
  return loc == LOC_GOBLIN_CAVE || Between(loc, LOC_MINE_AREA_18, LOC_STRANGE_ROOM);
}

}  // namespace qv
