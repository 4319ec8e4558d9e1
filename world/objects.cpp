#include <array>
#include <cstdint>

#include "world/state.h"

namespace qv {

namespace {

struct StartRow {
  const char* Name;
  int16_t Portability;
  int32_t State;
  int16_t Location;
  int16_t Value;
  int16_t Color;
  int16_t Order;
};

// Start values by object number. Row 0 is a placeholder so that the row
// number is the object number; slots 0, 149 and 150 stay blank.
// Object 53 is nameless and out of play but keeps the last display place.
// clang-format off
constexpr std::array<StartRow, 149> kStart{{
    // Name, Portability, State, Location, Value, Color, Order
    {"",                              0,   0,   0,   0,   0,   0},  // 0 (unused)
    {"Guards",                        0,   0,  12,   0,   0,  10},  // 1
    {"Metal Plate",                   0,   1,  12,   0,   0,   3},  // 2
    {"Massive Door",                  0,   0,  18,   0,   0,  11},  // 3
    {"Dungeon Keys",                  1,   1,   0,   0,   0, 147},  // 4
    {"Pouch of Gold",                 2,   0,  -1,   5,   0,  90},  // 5
    {"Crystal Pedestal",              0,   0,  30,   0,   0,  24},  // 6
    {"Rat Hole",                      0,   0,  20,   0,   0,  15},  // 7
    {"Rusty Door",                    0,   0,  20,   0,   0,  14},  // 8
    {"Iron Gate",                     0,   0,  20,   0,   0,  13},  // 9
    {"Cheese and Crackers",           1,   0,   0,   0,   0, 122},  // 10
    {"Wizard-Master",                 0,   0,  17,   0,   0,  18},  // 11
    {"War-Mage",                      0,   0,  14,   0,   0,  17},  // 12
    {"First Research Wizard",         0,   0,  16,   0,   0,  19},  // 13
    {"Second Research Wizard",        0,   0,  16,   0,   0,  20},  // 14
    {"Third Research Wizard",         0,   0,  16,   0,   0,  21},  // 15
    {"The King",                      0,   0,  13,   0,   0,  16},  // 16
    {"Shop-Keeper",                   0,   0,  15,   0,   0,  22},  // 17
    {"Magic Prism",                   1,   0,  16,   0,   0, 139},  // 18
    {"Amulet of Charm",               0,   0,  15,  15,   0,  98},  // 19
    {"Amulet of Light",               0,   0,  15,  25,   0, 100},  // 20
    {"Amulet of Protection",          0,   0,  15,  15,   0,  99},  // 21
    {"Crystal Scepter",               0,   0,  15,  15,   0,  97},  // 22
    {"Lizard Boots",                  0,   0,  15,  15,   0,  96},  // 23
    {"Magic Map",                     2,   0,   0,   0,   0,  91},  // 24
    {"Bag of Holding",                2,   0,   0,   0,   0,  92},  // 25
    {"Central Depression",            0,   0,  32,   0,   0,  26},  // 26
    {"Wizard Hand",                   1,   0,   0,   0,   0, 140},  // 27
    {"Chunk of Glowing Moss",         1,   0,  29,   0,   0, 141},  // 28
    {"Shovel",                        1,   0,  31,   0,   0, 145},  // 29
    {"Brass Key",                     1,   0,   0,   0,   0, 142},  // 30
    {"Skeleton Key",                  1,   0,   0,   0,   0, 144},  // 31
    {"Ogre",                          0,   0,  33,   0,   0,  31},  // 32
    {"Pile of Bones",                 0,   0,  33,   0,   0,  27},  // 33
    {"Patch of Dirt",                 0,   0,   0,   0,   0,  28},  // 34
    {"Crevice",                       0,   0,  34,   0,   0,  29},  // 35
    {"Porting Gem",                   1,   0,  41,   0,   0,  95},  // 36
    {"Boat",                          0,   0,  35,   0,   0,  36},  // 37
    {"Recipe",                        2,   0,   0,   0,   0,  93},  // 38
    {"Cauldron",                      0,   0,  40,   0,   0,  32},  // 39
    {"Hag",                           0,   0,  40,   0,   0,  33},  // 40
    {"Seer",                          0,   0,  39,   0,   0,  34},  // 41
    {"Black Tower",                   0,   0,  40,   0,   0,   1},  // 42
    {"Wand",                          0,   0,  15, 100,   1, 104},  // 43
    {"Wand",                          0,   0,  15, 100,   3, 105},  // 44
    {"Wand",                          0,   0,  15, 100,  -3, 106},  // 45
    {"Wand",                          0,   0,  15, 100,  -1, 107},  // 46
    {"Wand",                          0,   0,  15, 100,   4, 108},  // 47
    {"Wand",                          0,   0,  15, 100,  -4, 109},  // 48
    {"Wand",                          0,   0,  15, 100,   5, 110},  // 49
    {"Wand",                          0,   0,  15, 100,   6, 111},  // 50
    {"Wand",                          0,   0,  15, 100,   2, 112},  // 51
    {"Wand",                          1,   0,   0, 100,  -2, 114},  // 52
    {"",                              0,   0,   0,   0,   0, 148},  // 53
    {"Magic Mirror",                  0,   0,  12,   0,   0,   2},  // 54
    {"Amorphous Shimmering Object",   1,   0,   0,   0,   0, 118},  // 55
    {"Royal Guards",                  0,   0,  13,   0,   0,  35},  // 56
    {"Metal Plate",                   0,   0,  38,   0,   0,   4},  // 57
    {"Metal Plate",                   0,   0,  40,   0,   0,   5},  // 58
    {"Metal Plate",                   0,   0,  56,   0,   0,   6},  // 59
    {"Metal Plate",                   0,   0,  51,   0,   0,   7},  // 60
    {"Metal Plate",                   0,   0,  50,   0,   0,   8},  // 61
    {"Metal Plate",                   0,   0,  86,   0,   0,   9},  // 62
    {"Crystal Bridge",                0,   0,   0,   0,   0,  25},  // 63
    {"Flat Rock",                     0,   0,  34,   0,   0,  30},  // 64
    {"Unicorn Horn",                  2,   0,   0,   0,   0,  94},  // 65
    {"Bag of Rings",                  1,   0,   0,   0,   0, 125},  // 66
    {"Magic Ring",                    1,   0,   0,   0,   0, 116},  // 67
    {"Chasm",                         0,   0,  30,   0,   0,  12},  // 68
    {"Bone Key",                      1,   0,   0,   0,   0, 143},  // 69
    {"Wooden Door",                   0,   0,  31,   0,   0,  23},  // 70
    {"Mushrooms",                     1,   0,  57,   0,   1, 133},  // 71
    {"Mushrooms",                     1,   0,  47,   0,  -1, 138},  // 72
    {"Mushrooms",                     1,   0,  38,   0,   2, 134},  // 73
    {"Mushrooms",                     1,   0,  44,   0,  -2, 137},  // 74
    {"Mushrooms",                     1,   0,  46,   0,   3, 135},  // 75
    {"Mushrooms",                     1,   0,  55,   0,  -3, 136},  // 76
    {"Set of Weights",                1,   0,   0,   0,   1, 124},  // 77
    {"Map of Mine",                   1,   0,   0,   0,   0, 115},  // 78
    {"Pickaxe",                       1,   0,   0,   0,   0, 132},  // 79
    {"Strange Ring",                  1,   0,   0,   0,   0, 121},  // 80
    {"Lute",                          1,   0,   0,   0,   0, 146},  // 81
    {"Magic Flute",                   1,   0,   0,   0,   0, 123},  // 82
    {"Flock of Plovers",              0,   0,  50,   0,   0,  39},  // 83
    {"Stasis Egg",                    1,   0,   0,   0,   0, 120},  // 84
    {"Small Hole",                    0,   0,  41,   0,   0,  38},  // 85
    {"Slimy Mold",                    0,   1,   0,   0,   0,  77},  // 86
    {"Snake",                         0,   0,  49,   0,   0,  78},  // 87
    {"Feather",                       1,   0,   0,   0,   0, 128},  // 88
    {"Insects",                       0,   0,  47,   0,   0,  44},  // 89
    {"Natural Window",                0,   0,  42,   0,   0,  37},  // 90
    {"Raptor",                        0,   0,  54,   0,   0,  79},  // 91
    {"Elves",                         0,   0,  52,   0,   0,  40},  // 92
    {"Arrow",                         0,   0,   0,   0,   0,  87},  // 93
    {"Wooden Lift",                   0,   0,  53,   0,   0,  41},  // 94
    {"Rope Ladder",                   0,   0,  54,   0,   0,  43},  // 95
    {"Wooden Cage",                   0,   0,  54,   0,   0,  42},  // 96
    {"Dancing Lights",                0,   0,  55,   0,   0,  45},  // 97
    {"Fairies",                       0,   0,   0,   0,   0,  46},  // 98
    {"Bold Fairy",                    0,   0,   0,   0,   0,  47},  // 99
    {"Giants",                        0,   0,  57,   0,   0,  49},  // 100
    {"Bucktooth",                     0,   0,   0,   0,   0,  50},  // 101
    {"Natural Skylight",              0,   0,  57,   0,   0,  48},  // 102
    {"Altar",                         0,   0,  48,   0,   0,  51},  // 103
    {"Dragon",                        0,   0,  58,   0,   0,  80},  // 104
    {"Treasure Pile",                 0,   0,  58,   0,   0,  55},  // 105
    {"Forge",                         0,   0,  60,   0,   0,  56},  // 106
    {"Trap Door",                     0,   0,   0,   0,   0,  57},  // 107
    {"Copper Coins",                  1,  12,   0,   0,   0, 117},  // 108
    {"Goblin Guards",                 0,   0,  59,   0,   0,  53},  // 109
    {"Goblin King",                   0,   0,  59,   0,   0,  52},  // 110
    {"Bowl of Mushrooms",             0,   0,  59,   0,   0,  54},  // 111
    {"Mad Dwarf",                     0,   0,  60,   0,   0,  83},  // 112
    {"Strange Doorway",               0,   0,   0,   0,   0,  58},  // 113
    {"Strange Machine",               0,   0,  75,   0,   0,  59},  // 114
    {"Strange Corpse",                0,   0,  75,   0,   0,  60},  // 115
    {"Ornate Wall",                   0,   0,  76,   0,   0,  61},  // 116
    {"Statuette",                     1,   0,   0,   0,   0, 131},  // 117
    {"Red Chest",                     0,   0,  79,   0,   0,  63},  // 118
    {"Green Chest",                   0,   0,  78,   0,   0,  64},  // 119
    {"Blue Chest",                    0,   1,  84,   0,   0,  65},  // 120
    {"Purple Pedestal",               0,   0,  85,   0,   0,  66},  // 121
    {"Black Chest",                   0,   0,  88,   0,   0,  67},  // 122
    {"Amulet of Fire",                0,   0,  15,  25,   0, 101},  // 123
    {"Amulet of Poison",              0,   0,  15,  25,   0, 102},  // 124
    {"Amulet of Frost",               0,   0,  15,  25,   0, 103},  // 125
    {"Fire Lizard",                   0,   0,  83,  84,   0,  85},  // 126
    {"Frost Lizard",                  0,   0,  81,   0,   0,  84},  // 127
    {"Evil Wizard",                   0,   0,  87,   0,   0,  68},  // 128
    {"Wand",                          0,   0,  15, 100,  -5, 113},  // 129
    {"Vein of Gold",                  0,   0,  74,   0,   0,  89},  // 130
    {"Lump of Ore",                   1,   0,   0,   0,   0, 127},  // 131
    {"Red Lever",                     0,   1,  62,   0,   0,  69},  // 132
    {"Yellow Lever",                  0,   1,  65,   0,   0,  70},  // 133
    {"Light Blue Lever",              0,   1,  69,   0,   0,  71},  // 134
    {"Dark Blue Lever",               0,   1,  72,   0,   0,  72},  // 135
    {"Green Lever",                   0,   1,  71,   0,   0,  73},  // 136
    {"Gray Lever",                    0,   1,  63,   0,   0,  74},  // 137
    {"Orange Lever",                  0,   1,  73,   0,   0,  75},  // 138
    {"Purple Lever",                  0,   1,  70,   0,   0,  76},  // 139
    {"Puke",                          1,   0,   0,   0,   0, 129},  // 140
    {"Dragon Bones",                  0,   0,   0,   0,   0,  81},  // 141
    {"Small Bone",                    1,   0,   0,   0,   0, 126},  // 142
    {"Blanket",                       1,   0,   0,   0,   0, 130},  // 143
    {"Black Lever",                   0,   0,  61,   0,   0,  82},  // 144
    {"Tool Rack",                     0,   0,  64,   0,   0,  88},  // 145
    {"Bedside Table",                 0,   0,  87,   0,   0,  62},  // 146
    {"Old Elf",                       0,   0,  54,   0,   0,  86},  // 147
    {"Bird Cage",                     1,   0,   0,   0,   0, 119},  // 148
}};
// clang-format on

}  // namespace

void InitObjects() {
  // Index and the blank slots keep what the freshly cleared table holds.
  for (int16_t n = 1; n <= 148; ++n) {
    const StartRow& row = kStart[static_cast<size_t>(n)];
    ObjectRec& o = Objects[static_cast<size_t>(n)];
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
