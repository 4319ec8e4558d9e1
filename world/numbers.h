// The numbers of the things and places that the rules name. An object is
// always meant by its number: several share a name.
#pragma once

#include <cstdint>

namespace qv {

inline constexpr int16_t OBJ_CRYSTAL_PEDESTAL = 6;
inline constexpr int16_t OBJ_RUSTY_DOOR = 8;
inline constexpr int16_t OBJ_CHEESE_AND_CRACKERS = 10;
inline constexpr int16_t OBJ_WIZARD_MASTER = 11;
inline constexpr int16_t OBJ_MAGIC_MAP = 24;
inline constexpr int16_t OBJ_CENTRAL_DEPRESSION = 26;
inline constexpr int16_t OBJ_OGRE = 32;
inline constexpr int16_t OBJ_PORTING_GEM = 36;
inline constexpr int16_t OBJ_BLACK_TOWER = 42;
inline constexpr int16_t OBJ_SHIMMERING_OBJECT = 55;
inline constexpr int16_t OBJ_CRYSTAL_BRIDGE = 63;
inline constexpr int16_t OBJ_BAG_OF_RINGS = 66;
inline constexpr int16_t OBJ_MAGIC_RING = 67;
inline constexpr int16_t OBJ_CHASM = 68;
inline constexpr int16_t OBJ_RED_MUSHROOMS = 71;
inline constexpr int16_t OBJ_HIVE_MUSHROOMS = 72;
inline constexpr int16_t OBJ_YELLOW_MUSHROOMS = 73;
inline constexpr int16_t OBJ_PURPLE_MUSHROOMS = 74;
inline constexpr int16_t OBJ_SET_OF_WEIGHTS = 77;
inline constexpr int16_t OBJ_STRANGE_RING = 80;
inline constexpr int16_t OBJ_FLOCK_OF_PLOVERS = 83;
inline constexpr int16_t OBJ_STASIS_EGG = 84;
inline constexpr int16_t OBJ_SNAKE = 87;
inline constexpr int16_t OBJ_INSECTS = 89;
inline constexpr int16_t OBJ_NATURAL_WINDOW = 90;
inline constexpr int16_t OBJ_RAPTOR = 91;
inline constexpr int16_t OBJ_ROPE_LADDER = 95;
inline constexpr int16_t OBJ_DANCING_LIGHTS = 97;
inline constexpr int16_t OBJ_FAIRIES = 98;
inline constexpr int16_t OBJ_BOLD_FAIRY = 99;
inline constexpr int16_t OBJ_ALTAR = 103;
inline constexpr int16_t OBJ_TRAP_DOOR = 107;
inline constexpr int16_t OBJ_COPPER_COINS = 108;
inline constexpr int16_t OBJ_MAD_DWARF = 112;
inline constexpr int16_t OBJ_STRANGE_DOORWAY = 113;
inline constexpr int16_t OBJ_STATUETTE = 117;
inline constexpr int16_t OBJ_PURPLE_PEDESTAL = 121;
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
inline constexpr int16_t OBJ_BLANKET = 143;
inline constexpr int16_t OBJ_BLACK_LEVER = 144;
inline constexpr int16_t OBJ_BIRD_CAGE = 148;

inline constexpr int16_t LOC_SCALE_WEIGH = 5;
inline constexpr int16_t LOC_SCALE_PLACE = 6;
inline constexpr int16_t LOC_CAMPSITE = 60;
inline constexpr int16_t LOC_STRANGE_ROOM = 75;

inline bool Between(int16_t value, int16_t low, int16_t high) { return value >= low && value <= high; }

// Wands, the Bag of Holding and other magic fail here: the Goblin Cave, the
// mine and the Strange Room.
inline bool InNoMagicZone(int16_t loc) { return loc == 59 || Between(loc, 61, 75); }

}  // namespace qv
