#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "world/numbers.h"
#include "world/state.h"

namespace qv {

namespace {

struct StartRow {
  std::string_view Name;
  int16_t Portability;
  int32_t State;
  int16_t Location;
  int16_t Value;
  int16_t Color;
  int16_t Order;
};

// Start values by object number, one row for every slot so that the row
// number is the object number; slots 0, 149 and 150 stay blank.
// Object 53 is nameless and out of play but keeps the last display place.
// clang-format off
constexpr StartRow kStart[] = {
    // Name, Portability, State, Location, Value, Color, Order
    {"",                            0,  0, 0,                      0, 0,              0},  // 0 (unused)
    {"Guards",                      0,  0, LOC_START,              0, 0,             10},  // 1 Guards
    {"Metal Plate",                 0,  1, LOC_START,              0, 0,              3},  // 2 Metal Plate (Castle)
    {"Massive Door",                0,  0, LOC_DUNGEON_ENTRANCE,   0, 0,             11},  // 3 Massive Door
    {"Dungeon Keys",                1,  1, 0,                      0, 0,            147},  // 4 Dungeon Keys
    {"Pouch of Gold",               2,  0, LOCATION_CARRIED,       5, 0,             90},  // 5 Pouch of Gold
    {"Crystal Pedestal",            0,  0, LOC_CHASM_NEAR,         0, 0,             24},  // 6 Crystal Pedestal
    {"Rat Hole",                    0,  0, LOC_SMALL_CORRIDOR,     0, 0,             15},  // 7 Rat Hole
    {"Rusty Door",                  0,  0, LOC_SMALL_CORRIDOR,     0, 0,             14},  // 8 Rusty Door
    {"Iron Gate",                   0,  0, LOC_SMALL_CORRIDOR,     0, 0,             13},  // 9 Iron Gate
    {"Cheese and Crackers",         1,  0, 0,                      0, 0,            122},  // 10 Cheese and Crackers
    {"Wizard-Master",               0,  0, LOC_WIZARDS_LOUNGE,     0, 0,             18},  // 11 Wizard-Master
    {"War-Mage",                    0,  0, LOC_WAR_MAGE_ROOM,      0, 0,             17},  // 12 War-Mage
    {"First Research Wizard",       0,  0, LOC_LABORATORY,         0, 0,             19},  // 13 First Research Wizard
    {"Second Research Wizard",      0,  0, LOC_LABORATORY,         0, 0,             20},  // 14 Second Research Wizard
    {"Third Research Wizard",       0,  0, LOC_LABORATORY,         0, 0,             21},  // 15 Third Research Wizard
    {"The King",                    0,  0, LOC_THRONE_ROOM,        0, 0,             16},  // 16 The King
    {"Shop-Keeper",                 0,  0, LOC_MAGIC_SHOP,         0, 0,             22},  // 17 Shop-Keeper
    {"Magic Prism",                 1,  0, LOC_LABORATORY,         0, 0,            139},  // 18 Magic Prism
    {"Amulet of Charm",             0,  0, LOC_MAGIC_SHOP,        15, 0,             98},  // 19 Amulet of Charm
    {"Amulet of Light",             0,  0, LOC_MAGIC_SHOP,        25, 0,            100},  // 20 Amulet of Light
    {"Amulet of Protection",        0,  0, LOC_MAGIC_SHOP,        15, 0,             99},  // 21 Amulet of Protection
    {"Crystal Scepter",             0,  0, LOC_MAGIC_SHOP,        15, 0,             97},  // 22 Crystal Scepter
    {"Lizard Boots",                0,  0, LOC_MAGIC_SHOP,        15, 0,             96},  // 23 Lizard Boots
    {"Magic Map",                   2,  0, 0,                      0, 0,             91},  // 24 Magic Map
    {"Bag of Holding",              2,  0, 0,                      0, 0,             92},  // 25 Bag of Holding
    {"Central Depression",          0,  0, LOC_CRYSTAL_BRIDGE,     0, 0,             26},  // 26 Central Depression
    {"Wizard Hand",                 1,  0, 0,                      0, 0,            140},  // 27 Wizard Hand
    {"Chunk of Glowing Moss",       1,  0, LOC_END_OF_TUNNEL,      0, 0,            141},  // 28 Chunk of Glowing Moss
    {"Shovel",                      1,  0, LOC_CHASM_FAR,          0, 0,            145},  // 29 Shovel
    {"Brass Key",                   1,  0, 0,                      0, 0,            142},  // 30 Brass Key
    {"Skeleton Key",                1,  0, 0,                      0, 0,            144},  // 31 Skeleton Key
    {"Ogre",                        0,  0, LOC_OGRES_DEN,          0, 0,             31},  // 32 Ogre
    {"Pile of Bones",               0,  0, LOC_OGRES_DEN,          0, 0,             27},  // 33 Pile of Bones
    {"Patch of Dirt",               0,  0, 0,                      0, 0,             28},  // 34 Patch of Dirt
    {"Crevice",                     0,  0, LOC_DUNGEON_CELL,       0, 0,             29},  // 35 Crevice
    {"Porting Gem",                 1,  0, LOC_STUFFY_ROOM,        0, 0,             95},  // 36 Porting Gem
    {"Boat",                        0,  0, LOC_RIVER_LANDING,      0, 0,             36},  // 37 Boat
    {"Recipe",                      2,  0, 0,                      0, 0,             93},  // 38 Recipe
    {"Cauldron",                    0,  0, LOC_WATERFALL,          0, 0,             32},  // 39 Cauldron
    {"Hag",                         0,  0, LOC_WATERFALL,          0, 0,             33},  // 40 Hag
    {"Seer",                        0,  0, LOC_COTTAGE,            0, 0,             34},  // 41 Seer
    {"Black Tower",                 0,  0, LOC_WATERFALL,          0, 0,              1},  // 42 Black Tower
    {"Wand",                        0,  0, LOC_MAGIC_SHOP,       100, COLOR_RED,    104},  // 43 Wand of Healing
    {"Wand",                        0,  0, LOC_MAGIC_SHOP,       100, COLOR_BLUE,   105},  // 44 Wand of Levitating
    {"Wand",                        0,  0, LOC_MAGIC_SHOP,       100, COLOR_ORANGE, 106},  // 45 Wand of Detecting
    {"Wand",                        0,  0, LOC_MAGIC_SHOP,       100, COLOR_GREEN,  107},  // 46 Wand of Stasis
    {"Wand",                        0,  0, LOC_MAGIC_SHOP,       100, COLOR_WHITE,  108},  // 47 Wand of Motion
    {"Wand",                        0,  0, LOC_MAGIC_SHOP,       100, COLOR_BLACK,  109},  // 48 Wand of Emotion
    {"Wand",                        0,  0, LOC_MAGIC_SHOP,       100, COLOR_BROWN,  110},  // 49 Wand of Dispelling
    {"Wand",                        0,  0, LOC_MAGIC_SHOP,       100, COLOR_GRAY,   111},  // 50 Wand of Coloring
    {"Wand",                        0,  0, LOC_MAGIC_SHOP,       100, COLOR_YELLOW, 112},  // 51 Wand of Porting
    {"Wand",                        1,  0, 0,                    100, COLOR_PURPLE, 114},  // 52 Wand of Death
    {"",                            0,  0, 0,                      0, 0,            148},  // 53 (nameless, out of play)
    {"Magic Mirror",                0,  0, LOC_START,              0, 0,              2},  // 54 Magic Mirror
    {"Amorphous Shimmering Object", 1,  0, 0,                      0, 0,            118},  // 55 Amorphous Shimmering Object
    {"Royal Guards",                0,  0, LOC_THRONE_ROOM,        0, 0,             35},  // 56 Royal Guards
    {"Metal Plate",                 0,  0, LOC_WOODS_NEAR_LAKE,    0, 0,              4},  // 57 Metal Plate (Lake)
    {"Metal Plate",                 0,  0, LOC_WATERFALL,          0, 0,              5},  // 58 Metal Plate (Waterfall)
    {"Metal Plate",                 0,  0, LOC_DESERT_VALLEY,      0, 0,              6},  // 59 Metal Plate (Hills)
    {"Metal Plate",                 0,  0, LOC_CLIFF_BASE,         0, 0,              7},  // 60 Metal Plate (Forest)
    {"Metal Plate",                 0,  0, LOC_CLIFF_TOP,          0, 0,              8},  // 61 Metal Plate (Cliff)
    {"Metal Plate",                 0,  0, LOC_ANTECHAMBER,        0, 0,              9},  // 62 Metal Plate (Tower)
    {"Crystal Bridge",              0,  0, 0,                      0, 0,             25},  // 63 Crystal Bridge
    {"Flat Rock",                   0,  0, LOC_DUNGEON_CELL,       0, 0,             30},  // 64 Flat Rock
    {"Unicorn Horn",                2,  0, 0,                      0, 0,             94},  // 65 Unicorn Horn
    {"Bag of Rings",                1,  0, 0,                      0, 0,            125},  // 66 Bag of Rings
    {"Magic Ring",                  1,  0, 0,                      0, 0,            116},  // 67 Magic Ring
    {"Chasm",                       0,  0, LOC_CHASM_NEAR,         0, 0,             12},  // 68 Chasm
    {"Bone Key",                    1,  0, 0,                      0, 0,            143},  // 69 Bone Key
    {"Wooden Door",                 0,  0, LOC_CHASM_FAR,          0, 0,             23},  // 70 Wooden Door
    {"Mushrooms",                   1,  0, LOC_HILLTOPS,           0, COLOR_RED,    133},  // 71 Red Mushrooms
    {"Mushrooms",                   1,  0, LOC_HIVE,               0, COLOR_GREEN,  138},  // 72 Green Mushrooms
    {"Mushrooms",                   1,  0, LOC_WOODS_NEAR_LAKE,    0, COLOR_YELLOW, 134},  // 73 Yellow Mushrooms
    {"Mushrooms",                   1,  0, LOC_DAMP_ROOM,          0, COLOR_PURPLE, 137},  // 74 Purple Mushrooms
    {"Mushrooms",                   1,  0, LOC_SMELLY_ROOM,        0, COLOR_BLUE,   135},  // 75 Blue Mushrooms
    {"Mushrooms",                   1,  0, LOC_DARK_GROVE,         0, COLOR_ORANGE, 136},  // 76 Orange Mushrooms
    {"Set of Weights",              1,  0, 0,                      0, COLOR_RED,    124},  // 77 Set of Weights
    {"Map of Mine",                 1,  0, 0,                      0, 0,            115},  // 78 Map of Mine
    {"Pickaxe",                     1,  0, 0,                      0, 0,            132},  // 79 Pickaxe
    {"Strange Ring",                1,  0, 0,                      0, 0,            121},  // 80 Strange Ring
    {"Lute",                        1,  0, 0,                      0, 0,            146},  // 81 Lute
    {"Magic Flute",                 1,  0, 0,                      0, 0,            123},  // 82 Magic Flute
    {"Flock of Plovers",            0,  0, LOC_CLIFF_TOP,          0, 0,             39},  // 83 Flock of Plovers
    {"Stasis Egg",                  1,  0, 0,                      0, 0,            120},  // 84 Stasis Egg
    {"Small Hole",                  0,  0, LOC_STUFFY_ROOM,        0, 0,             38},  // 85 Small Hole
    {"Slimy Mold",                  0,  1, 0,                      0, 0,             77},  // 86 Slimy Mold
    {"Snake",                       0,  0, LOC_CAVE_REAR,          0, 0,             78},  // 87 Snake
    {"Feather",                     1,  0, 0,                      0, 0,            128},  // 88 Feather
    {"Insects",                     0,  0, LOC_HIVE,               0, 0,             44},  // 89 Insects
    {"Natural Window",              0,  0, LOC_BRIGHT_TUNNEL,      0, 0,             37},  // 90 Natural Window
    {"Raptor",                      0,  0, LOC_TREETOP_VILLAGE,    0, 0,             79},  // 91 Raptor
    {"Elves",                       0,  0, LOC_FOREST_CLEARING,    0, 0,             40},  // 92 Elves
    {"Arrow",                       0,  0, 0,                      0, 0,             87},  // 93 Arrow
    {"Wooden Lift",                 0,  0, LOC_DARK_WOODS,         0, 0,             41},  // 94 Wooden Lift
    {"Rope Ladder",                 0,  0, LOC_TREETOP_VILLAGE,    0, 0,             43},  // 95 Rope Ladder
    {"Wooden Cage",                 0,  0, LOC_TREETOP_VILLAGE,    0, 0,             42},  // 96 Wooden Cage
    {"Dancing Lights",              0,  0, LOC_DARK_GROVE,         0, 0,             45},  // 97 Dancing Lights
    {"Fairies",                     0,  0, 0,                      0, 0,             46},  // 98 Fairies
    {"Bold Fairy",                  0,  0, 0,                      0, 0,             47},  // 99 Bold Fairy
    {"Giants",                      0,  0, LOC_HILLTOPS,           0, 0,             49},  // 100 Giants
    {"Bucktooth",                   0,  0, 0,                      0, 0,             50},  // 101 Bucktooth
    {"Natural Skylight",            0,  0, LOC_HILLTOPS,           0, 0,             48},  // 102 Natural Skylight
    {"Altar",                       0,  0, LOC_CAVE_ENTRANCE,      0, 0,             51},  // 103 Altar
    {"Dragon",                      0,  0, LOC_DRAGON_CAVE,        0, 0,             80},  // 104 Dragon
    {"Treasure Pile",               0,  0, LOC_DRAGON_CAVE,        0, 0,             55},  // 105 Treasure Pile
    {"Forge",                       0,  0, LOC_CAMPSITE,           0, 0,             56},  // 106 Forge
    {"Trap Door",                   0,  0, 0,                      0, 0,             57},  // 107 Trap Door
    {"Copper Coins",                1, 12, 0,                      0, 0,            117},  // 108 Copper Coins
    {"Goblin Guards",               0,  0, LOC_GOBLIN_CAVE,        0, 0,             53},  // 109 Goblin Guards
    {"Goblin King",                 0,  0, LOC_GOBLIN_CAVE,        0, 0,             52},  // 110 Goblin King
    {"Bowl of Mushrooms",           0,  0, LOC_GOBLIN_CAVE,        0, 0,             54},  // 111 Bowl of Mushrooms
    {"Mad Dwarf",                   0,  0, LOC_CAMPSITE,           0, 0,             83},  // 112 Mad Dwarf
    {"Strange Doorway",             0,  0, 0,                      0, 0,             58},  // 113 Strange Doorway
    {"Strange Machine",             0,  0, LOC_STRANGE_ROOM,       0, 0,             59},  // 114 Strange Machine
    {"Strange Corpse",              0,  0, LOC_STRANGE_ROOM,       0, 0,             60},  // 115 Strange Corpse
    {"Ornate Wall",                 0,  0, LOC_ENTRY_CHAMBER,      0, 0,             61},  // 116 Ornate Wall
    {"Statuette",                   1,  0, 0,                      0, 0,            131},  // 117 Statuette
    {"Red Chest",                   0,  0, LOC_RED_ROOM,           0, 0,             63},  // 118 Red Chest
    {"Green Chest",                 0,  0, LOC_GREEN_ROOM,         0, 0,             64},  // 119 Green Chest
    {"Blue Chest",                  0,  1, LOC_BLUE_ROOM,          0, 0,             65},  // 120 Blue Chest
    {"Purple Pedestal",             0,  0, LOC_PURPLE_ROOM,        0, 0,             66},  // 121 Purple Pedestal
    {"Black Chest",                 0,  0, LOC_BLACK_ROOM,         0, 0,             67},  // 122 Black Chest
    {"Amulet of Fire",              0,  0, LOC_MAGIC_SHOP,        25, 0,            101},  // 123 Amulet of Fire
    {"Amulet of Poison",            0,  0, LOC_MAGIC_SHOP,        25, 0,            102},  // 124 Amulet of Poison
    {"Amulet of Frost",             0,  0, LOC_MAGIC_SHOP,        25, 0,            103},  // 125 Amulet of Frost
    {"Fire Lizard",                 0,  0, LOC_ORANGE_ROOM,       84, 0,             85},  // 126 Fire Lizard
    {"Frost Lizard",                0,  0, LOC_COLD_ROOM,          0, 0,             84},  // 127 Frost Lizard
    {"Evil Wizard",                 0,  0, LOC_LIVING_QUARTERS,    0, 0,             68},  // 128 Evil Wizard
    {"Wand",                        0,  0, LOC_MAGIC_SHOP,       100, COLOR_COLORLESS, 113},  // 129 Wand of Cleansing
    {"Vein of Gold",                0,  0, LOC_MINE_AREA_51,       0, 0,             89},  // 130 Vein of Gold
    {"Lump of Ore",                 1,  0, 0,                      0, 0,            127},  // 131 Lump of Ore
    {"Red Lever",                   0,  1, LOC_MINE_AREA_33,       0, 0,             69},  // 132 Red Lever
    {"Yellow Lever",                0,  1, LOC_MINE_AREA_12,       0, 0,             70},  // 133 Yellow Lever
    {"Light Blue Lever",            0,  1, LOC_MINE_AREA_48,       0, 0,             71},  // 134 Light Blue Lever
    {"Dark Blue Lever",             0,  1, LOC_MINE_AREA_24,       0, 0,             72},  // 135 Dark Blue Lever
    {"Green Lever",                 0,  1, LOC_MINE_AREA_42,       0, 0,             73},  // 136 Green Lever
    {"Gray Lever",                  0,  1, LOC_MINE_AREA_45,       0, 0,             74},  // 137 Gray Lever
    {"Orange Lever",                0,  1, LOC_MINE_AREA_39,       0, 0,             75},  // 138 Orange Lever
    {"Purple Lever",                0,  1, LOC_MINE_AREA_30,       0, 0,             76},  // 139 Purple Lever
    {"Puke",                        1,  0, 0,                      0, 0,            129},  // 140 Puke
    {"Dragon Bones",                0,  0, 0,                      0, 0,             81},  // 141 Dragon Bones
    {"Small Bone",                  1,  0, 0,                      0, 0,            126},  // 142 Small Bone
    {"Blanket",                     1,  0, 0,                      0, 0,            130},  // 143 Blanket
    {"Black Lever",                 0,  0, LOC_MINE_AREA_18,       0, 0,             82},  // 144 Black Lever
    {"Tool Rack",                   0,  0, LOC_MINE_AREA_21,       0, 0,             88},  // 145 Tool Rack
    {"Bedside Table",               0,  0, LOC_LIVING_QUARTERS,    0, 0,             62},  // 146 Bedside Table
    {"Old Elf",                     0,  0, LOC_TREETOP_VILLAGE,    0, 0,             86},  // 147 Old Elf
    {"Bird Cage",                   1,  0, 0,                      0, 0,            119},  // 148 Bird Cage
    {"",                            0,  0, 0,                      0, 0,              0},  // 149 (unused)
    {"",                            0,  0, 0,                      0, 0,              0},  // 150 (unused)
};
// clang-format on

// The display places run 1, 2, 3, ... with one object each, so a doubled
// row or a slipped order number shows.
constexpr bool EveryPlaceOnce() {
  const auto rowsAt = [](std::ptrdiff_t order) {
    return std::count_if(std::begin(kStart), std::end(kStart),
                         [order](const StartRow& row) { return row.Order == order; });
  };
  const std::ptrdiff_t placed = std::ssize(kStart) - rowsAt(0);
  for (std::ptrdiff_t order = 1; order <= placed; ++order)
    if (rowsAt(order) != 1) return false;
  return true;
}

static_assert(std::size(kStart) == kMaxObj + 1);
static_assert(EveryPlaceOnce());

}  // namespace

void InitObjects() {
  // Index keeps what the freshly cleared table holds.
  for (int16_t n = 1; n <= kMaxObj; ++n) {
    const StartRow& row = kStart[n];
    ObjectRec& o = Objects[n];
    o.Name = row.Name;
    o.Portability = row.Portability;
    o.State = row.State;
    o.Location = row.Location;
    o.Value = row.Value;
    o.Color = row.Color;
    o.Order = row.Order;
  }
}

}  // namespace qv
