// The location texts: every place's title and description, its situation
// sentences and the action lists of each situation. The rules count action
// rows, not numbers, so the gaps in a list are part of it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <initializer_list>
#include <string_view>

#include "world/rows.h"
#include "world/state.h"

namespace qv {

namespace {

// Holds one place's fixed texts. The compile-time checks and the start-up copy read the same rows:
// HasTitle looks places up in kLocations, SituationsInOrder walks it side by side with
// kSituations, and InitLocationText spreads it over LocInfo. It stays a plain aggregate of
// constants so that the whole table can be constexpr and a wrong row stops the build instead of
// showing up during play.
struct LocationRow {
  // Serves both as the index into LocInfo and as the key that situation and action rows refer to,
  // so renumbering a place means changing its rows in all three tables. The braces refuse a
  // constant that does not fit int16_t: a mistyped 50000 does not compile.
  int16_t Number;
  // Points into a string literal, which lives as long as the program, so a row owns no memory and
  // needs no cleanup. HasTitle and SituationsInOrder go by the number alone and do not look at
  // what the title says.
  std::string_view Title;
  // A place has one description whatever its situation, so anything that changes during play
  // belongs in kSituations. Paragraphs inside a text are separated by two CR LF pairs, as in
  // locations 12 and 30.
  std::string_view Description;
};

// Gives one situation of a place its sentences. The pair of Location and Situation names the slot
// in SitText that InitLocationText fills, and SituationsInOrder makes sure that no pair occurs
// twice and that no titled place is left out.
struct SituationRow {
  // Has to name a place of kLocations, and the rows that share it must stand together.
  // SituationsInOrder takes a change of location as the start of the next place, so a row for 12
  // put after those of 13 would be compared with location 14 and refused.
  int16_t Location;
  // Counts from 0 within the place and is the second index into SitText. The same number is the
  // bit that Situations tests in the action rows, so both tables must mean the same thing by it.
  // Location 30 goes highest with situations 0 to 6, so kMaxSit cannot drop below 6.
  int16_t Situation;
  // SituationsInOrder does not look at the text, so a slot that the rules fill during play still
  // has its row here and keeps the numbering complete. Action rows are stricter: ActionTexts
  // refuses one without text.
  std::string_view Text;
};

// The situations that offer one action under the same number.
class Situations {
 public:
  // Deliberately not explicit: the rows of kActions write the set as a bare brace list such as {0,
  // 1, 2}, and that conversion would not compile through an explicit constructor. An empty list is
  // accepted here and leaves no bit set; Within then returns false, which makes ActionTexts refuse
  // the row.
  constexpr Situations(std::initializer_list<int> situations) {
    // Situation s becomes bit s, so {1, 2, 4, 6} gives 2 + 4 + 16 + 64 = 86. Naming a situation
    // twice sets the same bit again and changes nothing. The shift is defined only for numbers
    // from 0 up to one less than the width of unsigned; because kActions is constexpr, a number
    // outside that range is a compile error.
    for (int s : situations) bits_ |= 1u << s;
  }
  // The shift binds tighter than the mask, so the wanted bit is moved to the lowest place first
  // and then isolated. For {1, 2, 4, 6}, stored as 86, Has(4) computes 86 >> 4 = 5, whose lowest
  // bit is 1, so true; Has(3) computes 86 >> 3 = 10, whose lowest bit is 0, so false. The argument
  // must be a valid shift count; the callers here pass 0 to kMaxSit.
  constexpr bool Has(int situation) const { return (bits_ >> situation & 1u) != 0; }
  // Some situation, and none above the last.
  constexpr bool Within(int last) const { return bits_ != 0 && bits_ >> (last + 1) == 0; }

 private:
  // Has to start at 0 because the constructor only adds bits to it; without the initializer the
  // first |= would read an indeterminate value, which a constant expression does not allow. Being
  // unsigned, it shifts zeros in from the left, and Within relies on that when it compares the
  // shifted value with 0.
  unsigned bits_ = 0;
};

// Stands for one action text in one or more situations of a place, so a choice that is offered
// throughout is written once. InitLocationText expands the row into one ActText slot for each
// situation in the set. Two rows may share a place and a number as long as their sets do not
// overlap, which is how location 43 words its action 1 in three ways.
struct ActionRow {
  // Must be a number that kLocations has, and may not be smaller than that of the row before. This
  // keeps the rows of a place together; inside the group their order is free, as location 43 shows
  // by listing its action 3 before the rows of situation 1.
  int16_t Location;
  // Refers to the Situation numbers of the same place, so renumbering sentences in kSituations
  // means going through these sets as well. Location 30 offers action 3, crossing the bridge, in
  // situations 1, 2, 4 and 6, which are exactly the ones whose sentences mention the Crystal
  // Bridge.
  Situations In;
  // Counts from 1, unlike the situations, so no row fills slot 0 of ActText. The highest number in
  // use is 9, in location 12, so kMaxAct cannot drop below 9. A number may be skipped, and
  // location 59 does so in situation 1.
  int16_t Number;
  // May not be empty: ActionTexts returns -1 for such a row. A slot without an action is made by
  // leaving the row out, not by a row with no text, so the count of rows times situations stays
  // the count of real choices.
  std::string_view Text;
};

// Texts that recur whole. The seven segments of the Long Tunnel differ only
// in the smell and the light, mirrored around the middle one.
constexpr std::string_view kTunnelDescription = "You are crawling on your hands and knees through a long, narrow, dark tunnel. The rock presses in on every side; there is no room to stand, and barely room to turn around.";
// Shared by situation 0 of location 22 and situation 1 of location 28. The situation of a tunnel
// segment is the direction you face: in situation 0 the light is behind you in 22 to 24 and ahead
// of you in 26 to 28, so you are looking from the 22 end toward the 28 end.
constexpr std::string_view kTunnelFaintBehind = "A faint, foul smell hangs in the air. Light trickles in from the opening behind you.";
// The other half of the outermost pair, used by location 22 in situation 1 and location 28 in
// situation 0. Exchanging it with its partner in just one of the two segments would make the light
// contradict the direction of travel.
constexpr std::string_view kTunnelFaintAhead = "A faint, foul smell hangs in the air. Light trickles in from the opening ahead of you.";
// One segment further in, so used by location 23 in situation 0 and location 27 in situation 1.
// The smell grows and the light fades with the distance from the nearer opening, and the wording
// is the player's hint of how far in they are.
constexpr std::string_view kTunnelStrongBehind = "A strong, foul smell fills the tunnel and catches in your throat. Dim light reaches you from the opening behind you.";
// Used by location 23 in situation 1 and location 27 in situation 0, the reverse of the text
// before it.
constexpr std::string_view kTunnelStrongAhead = "A strong, foul smell fills the tunnel and catches in your throat. Dim light reaches you from the opening ahead of you.";
// The last pair before the middle: location 24 in situation 0 and location 26 in situation 1. An
// edit here shows in both segments, so the text may not mention anything that is true on one side
// of the tunnel only.
constexpr std::string_view kTunnelStenchBehind = "A strong stench chokes the tunnel and gives you a pounding headache. A very faint light glimmers from the opening behind you.";
// Used by location 24 in situation 1 and location 26 in situation 0. With the middle segment at
// 25, the segments pair up as numbers that add to 50: 22 with 28, 23 with 27, and 24 with 26.
constexpr std::string_view kTunnelStenchAhead = "A strong stench chokes the tunnel and gives you a pounding headache. A very faint light glimmers from the opening ahead of you.";
// The middle segment, location 25, is equally far from both openings, so the text names no
// direction and serves both ways of facing. It still needs a row for each situation, because
// InitLocationText fills one SitText slot per row and situation 1 would otherwise get no sentence.
constexpr std::string_view kTunnelWorst = "The stench here is unbearable. It makes you so dizzy that the rock seems to sway around you, and almost no light reaches this part of the tunnel.";
// Every slime room begins the same way.
constexpr std::string_view kSlimeTrail = "As you enter, something slides hastily out of the room, leaving a glistening trail of slime behind it.";

// clang-format off
constexpr LocationRow kLocations[] = {
    // The balance-scale game, the plate and the two end locations.
    {5, "Playing the Game", "You are playing the balance-scale game with the Mad Dwarf. All four weights now sit on the scale, and the Dwarf leans over it, muttering and cackling to himself."},  // 5 Playing the Game
    {6, "Playing the Game", "You are playing the balance-scale game with the Mad Dwarf. It is your turn: the Dwarf drums his stubby fingers impatiently while you choose a weight."},  // 6 Playing the Game
    {7, "Playing the Game", "You are about to play the balance-scale game with the Mad Dwarf. He crouches beside the scale, rubbing his hands together and grinning wildly at you."},  // 7 Playing the Game
    {8, "Standing on the Metal Plate", "A glowing field of magic energy surrounds you, humming and crackling on every side. Beyond its shimmering wall you can see nothing at all."},  // 8 Standing on the Metal Plate
    {9, "END OF GAME", "The game is over. You won! You can't do anything else!"},  // 9 END OF GAME
    {11, "DEATH", "You can't look at anything!"},  // 11 DEATH
    // The castle.
    {12, "The Great Hall", "You are standing in the Great Hall of the King's castle, which is also the seat of the Wizard's Academy. For so grand a room it is sparsely furnished: a long oak table, a few benches and some faded banners hanging from the bare stone walls.\r\n\r\nFrom here you can enter the Throne Room, the War-Mage's Room, the Magic Shop, the Wizard's Laboratory and the Wizard's Lounge. The Gateway that leads out of the castle is watched by Guards. One staircase climbs to the floors above, and another descends into the depths below the castle.\r\n\r\nIn the middle of the floor a large Metal Plate rests on a low base of stone."},  // 12 The Great Hall
    {13, "Throne Room", "You are in the Throne Room. By royal standards it is a modest chamber: a carved wooden throne on a low dais, a worn red carpet and a few dusty tapestries of kings long dead."},  // 13 Throne Room
    {14, "War-Mage's Room", "Murals of magic battles cover the walls of the War-Mage's Room: bolts of lightning, sheets of fire and whole armies falling before them. Glass cases hold rows of striped combat wands, and a large desk fills the far end of the room."},  // 14 War-Mage's Room
    {15, "Magic Shop", "You are in a small shop cluttered from floor to ceiling with magic objects, every one of them for sale. Behind the counter the Shop-Keeper smiles at you."},  // 15 Magic Shop
    {16, "Wizard's Laboratory", "Benches and cabinets line the walls of the Wizard's Laboratory, cluttered with flasks, burners, scales and stranger equipment for experimental magic research. The air smells of smoke and sulfur."},  // 16 Wizard's Laboratory
    {17, "Wizard's Lounge", "The Wizard's Lounge is the most comfortable room in the castle. Deep armchairs stand by the hearth, food and drink are laid out on a sideboard, and the shelves of its library are crammed with books on magic."},  // 17 Wizard's Lounge
    // The dungeon, the Long Tunnel and the Chasm.
    {18, "Dungeon Entrance", "You are in a dim alcove at the foot of the stairs. Set into the stone wall before you is a Massive Door."},  // 18 Dungeon Entrance
    {19, "Dungeon: Branching Passages", "You are in a dark room deep below the castle. Three ways lead on from here: a wide passage, a narrow passage and a low crawlspace."},  // 19 Dungeon: Branching Passages
    {20, "Small Corridor", "This short corridor is hewn through the rock, running from the branching passages to a large Iron Gate. A small Rusty Door is set into one side, and the walls are riddled with holes."},  // 20 Small Corridor
    {22, "Long Tunnel", kTunnelDescription},  // 22 Long Tunnel
    {23, "Long Tunnel", kTunnelDescription},  // 23 Long Tunnel
    {24, "Long Tunnel", kTunnelDescription},  // 24 Long Tunnel
    {25, "Long Tunnel", kTunnelDescription},  // 25 Long Tunnel
    {26, "Long Tunnel", kTunnelDescription},  // 26 Long Tunnel
    {27, "Long Tunnel", kTunnelDescription},  // 27 Long Tunnel
    {28, "Long Tunnel", kTunnelDescription},  // 28 Long Tunnel
    {29, "End of Tunnel", "The tunnel ends in a small chamber where at last there is room to stand. The crawlspace you came through is its only opening."},  // 29 End of Tunnel
    {30, "Cavern with Chasm - Near Side", "You are in a huge cavern. A deep, wide Chasm cuts across it from wall to wall, and its bottom is lost in darkness.\r\n\r\nThe only exit on this side leads back to the branching passages. Near the edge of the Chasm stands a pedestal."},  // 30 Cavern with Chasm - Near Side
    {31, "Cavern with Chasm - Far Side", "You are on the far side of the huge cavern, looking back across the deep, wide Chasm. A doorway with a Wooden Door is set into the rock wall behind you."},  // 31 Cavern with Chasm - Far Side
    {32, "On the Crystal Bridge", "You are standing in the middle of the Crystal Bridge, high above the Chasm. From here you can cross to either side."},  // 32 On the Crystal Bridge
    {33, "Ogre's Den", "This is the Ogre's den. It is foul and reeking, and gnawed Bones lie scattered across the floor. A doorway leads back to the cavern."},  // 33 Ogre's Den
    {34, "Dungeon Cell", "This small, dirty room was once a dungeon cell. A small Rusty Door is set into one wall, a hole gapes in the ceiling above you, and a narrow Crevice splits the stone of another wall."},  // 34 Dungeon Cell
    // The river, the lake and the Black Tower.
    {35, "River Landing", "You are standing on a wooden platform on the shore of an underground river, whose black water slides silently past. A gateway leads back to the dungeon."},  // 35 River Landing
    {36, "Downstream (in the Boat)", "You are sitting in a small rowboat on a river that runs between two towering cliffs."},  // 36 Downstream (in the Boat)
    {37, "Small Lake (in the Boat)", "You are in the rowboat on a small lake ringed by cliffs. On the far shore you can see a landing platform."},  // 37 Small Lake (in the Boat)
    {38, "Woods near Lake", "You are in a small wood on the shore of the lake. A landing platform juts out into the water, a cottage nestles among the trees, and a Metal Plate glows softly on the ground."},  // 38 Woods near Lake
    {39, "Cottage", "This cozy cottage is cluttered with bundles of drying herbs, bottles of potions and all manner of magical artifacts."},  // 39 Cottage
    {40, "Waterfall near the Black Tower", "You are standing on the rocks at the foot of a roaring waterfall. Above you rises a tall Black Tower, and near the base of the tower a Metal Plate glows."},  // 40 Waterfall near the Black Tower
    // The rooms behind the cliff.
    {41, "Stuffy Room", "You are in a small, dark room of solid rock. The air is stale, and you can see no way out."},  // 41 Stuffy Room
    {42, "Bright Tunnel", "At one end of this long tunnel a Natural Window looks out from high in the cliff, large enough to climb through. At the other end the tunnel opens into a small chamber."},  // 42 Bright Tunnel
    {43, "Dirty Room", "Dust hangs thick in the air of this small square chamber, and loose soil lies heaped across its floor. Two small exits lead out of one corner, and a larger exit leads back to the bright tunnel."},  // 43 Dirty Room
    {44, "Damp Room", "The air of this small square chamber is heavy with moisture, water beads on the walls, and the soil underfoot is wet and clinging. Two small exits lead out of one corner."},  // 44 Damp Room
    {45, "Musty Room ", "This small square chamber smells musty, and pale fungi sprout from every crack in its walls. Two small exits open side by side in one corner, and a low crawlspace leads out of the room."},  // 45 Musty Room
    {46, "Smelly Room", "This small square chamber reeks of decay; heaps of rotting vegetation lie moldering on the floor. Two small exits open side by side in one corner."},  // 46 Smelly Room
    // The wilderness and its caves.
    {47, "Hive", "You are inside a great hive. Its walls are honeycombed with papery cells, and hundreds of wasp-like Insects crawl over them and whirl through the air. Light falls through a hole high in the ceiling, far out of reach, and the only way out is a low crawlspace."},  // 47 Hive
    {48, "Cave - Entrance Alcove", "You stand in the entrance alcove of a cave. Crude drawings of snakes and birds are daubed across the walls, and a stone Altar stands against the rock. An opening leads on to a rear chamber, and daylight shows the way outside."},  // 48 Cave - Entrance Alcove
    {49, "Cave - Rear Chamber", "This is a bare room of rock. An exit leads back to the entrance alcove, and a large hole in the floor drops into a tunnel that slopes steeply down into the dark."},  // 49 Cave - Rear Chamber
    {50, "Cliff Top", "You are standing on a grassy cliff top beside a lake, with the wind tugging at your robes. Higher up the cliff a Raptor has built its nest, and the entrance to a cave opens in the rock nearby. Close to the edge of the cliff a Metal Plate glows softly."},  // 50 Cliff Top
    {51, "Base of Cliff", "The forest ends abruptly at the foot of a tall cliff. High above you, far out of reach, an opening gapes in the sheer rock face. A Metal Plate glows on the ground nearby."},  // 51 Base of Cliff
    {52, "Forest Clearing", "You are in a grassy clearing, warm with sunlight after the shade of the trees. A path crosses it, leading one way deeper into the forest and the other way back to the base of the cliff."},  // 52 Forest Clearing
    {53, "Dark Woods", "The woods are dark and hushed here, for a thick canopy of branches shuts out the sky. One path leads back to the forest clearing; another winds into a dark grove."},  // 53 Dark Woods
    {54, "Treetop Village", "You are in an Elven village high in the treetops, where platforms and walkways are woven among the branches. A large Wooden Cage hangs from a sturdy bough, and rope ladders lie coiled at the edges of the platforms."},  // 54 Treetop Village
    {55, "Dark Grove", "You are in a grove of thin, pale trees, and the soft ground between them is dotted with Mushrooms. The way back leads to the dark woods, and a muddy path winds away between the trunks."},  // 55 Dark Grove
    {56, "Desert Valley", "You are in a hot, sandy valley ringed by hills. A large cave and a small cave open into the hillside, a rocky path climbs up toward the hilltops, a dusty road winds away, and a muddy path leads off between the hills. In the center of the valley a Metal Plate glows in the sand."},  // 56 Desert Valley
    {57, "Hilltops", "You stand on a flat, rocky hilltop above the two caves. A Natural Skylight opens in the rock at your feet, looking down into the small cave, and a rocky path leads back down into the valley."},  // 57 Hilltops
    {58, "Dragon Cave", "This is the lair of a huge Dragon. The floor is littered with charred bones and scattered debris, and the air is hot and sulfurous. The cave has only one exit."},  // 58 Dragon Cave
    {59, "Goblin Cave", "This is the small cave of the Goblins. Light falls through a Natural Skylight onto the Goblin King, who lounges on his throne. A prison cell is cut into one wall, many Goblin Guards stand about, and the cave has only one exit."},  // 59 Goblin Cave
    {60, "Mining Campsite", "This is the campsite of the Dwarf Miners. A Forge is still working here, glowing red with heat. The entrance to the mine has been blocked by a collapse, and a dusty road leads back to the valley."},  // 60 Mining Campsite
    // The mine areas.
    {61, "Area 18", "This is one of many similar rooms in the mine. Exits include two tunnels as well as a ladder leading to a trapdoor in the ceiling."},  // 61 Area 18
    {62, "Area 33", "This is one of many similar rooms in the mine. Exits include three tunnels."},  // 62 Area 33
    {63, "Area 45", "This is one of many similar rooms in the mine. Exits include two tunnels."},  // 63 Area 45
    {64, "Area 21", "This is one of many similar rooms in the mine. Exits include only one tunnel."},  // 64 Area 21
    {65, "Area 12", "This is one of many similar rooms in the mine. Exits include three tunnels"},  // 65 Area 12
    {66, "Area 54", "This is one of many similar rooms in the mine. Exits include three tunnels."},  // 66 Area 54
    {67, "Area 27", "This is one of many similar rooms in the mine. Exits include three tunnels."},  // 67 Area 27
    {68, "Area 36", "This is one of many similar rooms in the mine. Exits include four tunnels."},  // 68 Area 36
    {69, "Area 48", "This is one of many similar rooms in the mine. Exits include two tunnels."},  // 69 Area 48
    {70, "Area 30", "This is one of many similar rooms in the mine. Exits include three tunnels."},  // 70 Area 30
    {71, "Area 42", "This is one of many similar rooms in the mine. Exits include two tunnels."},  // 71 Area 42
    {72, "Area 24", "This is one of many similar rooms in the mine. Exits include two tunnels."},  // 72 Area 24
    {73, "Area 39", "This is one of many similar rooms in the mine. Exits include only one tunnel."},  // 73 Area 39
    {74, "Area 51", "This is one of many similar rooms in the mine. Exits include three tunnels."},  // 74 Area 51
    // The Strange Room and the Evil Wizard's tower.
    {75, "Strange Room", "You are in an alien room crowded with strange equipment that hums and flickers. Tall tanks line the walls, with pale creatures floating motionless inside them, and the corpse of some creature lies stretched out on a table. Every door is sealed; the only way out is the Strange Doorway, filled with its shimmering red light. You feel at once that this room is a no-magic zone."},  // 75 Strange Room
    {76, "Entry Chamber", "The walls of this chamber are covered with magical carvings that seem to shift when you look away. There are doors marked Hot Room and Red Room, and a large gaping hole has been torn through one wall."},  // 76 Entry Chamber
    {77, "Hot Room", "The floor of this room is a sea of hot lava, bubbling and hissing, and the heat scorches your face. There are doors marked Green Room and Entry Chamber."},  // 77 Hot Room
    {78, "Green Room", "Everything in this room is green: the walls, the floor and the ceiling. Its only door is marked Hot Room."},  // 78 Green Room
    {79, "Red Room", "Everything in this room is red: the walls, the floor and the ceiling. There is a door marked Entry Chamber, and a short staircase leads up, marked Poison Room."},  // 79 Red Room
    {80, "Poison Room", "This is a plain white room. There are doors marked Cold Room and Yellow Room, and a staircase leads down, marked Red Room."},  // 80 Poison Room
    {81, "Cold Room", "This room is bitterly cold; frost coats the walls and your breath hangs in the air. There is a door marked Poison Room, and a short staircase leads up, marked Purple Room."},  // 81 Cold Room
    {82, "Yellow Room", "Everything in this room is yellow: the walls, the floor and the ceiling. There are doors marked Orange Room and Poison Room."},  // 82 Yellow Room
    {83, "Orange Room", "Everything in this room is orange: the walls, the floor and the ceiling. There is a door marked Yellow Room, and a short staircase leads up, marked Blue Room."},  // 83 Orange Room
    {84, "Blue Room", "Everything in this room is blue: the walls, the floor and the ceiling. A staircase leads down, marked Orange Room."},  // 84 Blue Room
    {85, "Purple Room", "Everything in this room is purple, and the walls are covered with drawings of Black Dragons. A staircase leads down, marked Cold Room."},  // 85 Purple Room
    {86, "Antechamber", "This is the antechamber of the Evil Wizard's quarters, a foyer where visitors would wait to be received. A doorway leads to a larger chamber, a spiral staircase descends, and a Metal Plate glows in the center of the floor."},  // 86 Antechamber
    {87, "Living Quarters", "These are the Evil Wizard's living quarters, bare but for a bed and a small table. Exits lead to a Black Room and back to the Antechamber."},  // 87 Living Quarters
    {88, "Black Room", "The walls, floor and ceiling of this room are painted black, and the gloom seems to swallow what little light there is. Its only door leads back to the living quarters."},  // 88 Black Room
};

// The order is a rule, not a matter of taste: SituationsInOrder expects the places in the sequence
// of kLocations, each with situations 0, 1, 2 and so on. A new sentence goes at the end of its
// place's group, and the expected 163 below goes up by one. Inserting it in the middle would
// renumber the ones after it, and the sets in kActions that name the old numbers would then point
// at the wrong sentences.
constexpr SituationRow kSituations[] = {
    // 5 Playing the Game
    {5, 0, ""},  // the weights on the scale, written while the game runs
    // 6 Playing the Game
    {6, 0, ""},  // the weights on the scale, written while the game runs
    // 7 Playing the Game
    {7, 0, "You must choose who plays first."},
    // 8 Standing on the Metal Plate
    {8, 0, ""},  // the symbols that glow, written when the plate is used
    // 9 END OF GAME
    {9, 0, "\r\n************ THE END! ************\r\n\r\nCongratulations! You have finished the game!"},
    // 11 DEATH
    {11, 0, "\r\n************ YOU ARE DEAD! ************\r\n\r\nYou cannot perform any more actions. \r\n\r\nHowever you can use any of the Menu Bar selections."},
    // 12 The Great Hall
    {12, 0, "You are an apprentice at the Wizard's Academy, and you have been told to report to the Wizard-Master."},
    {12, 1, "You are an apprentice at the Wizard's Academy, and you have been told to report to the War-Mage."},
    {12, 2, "You are an apprentice at the Wizard's Academy, and you are on an official Quest."},
    // 13 Throne Room
    {13, 0, "The throne room is empty."},
    {13, 1, "The King sits on his throne, with the Wizard-Master and the War-Mage beside him. Guards line the walls, and two of them stand at your flanks. All eyes in the room are on you."},
    // 14 War-Mage's Room
    {14, 0, "The War-Mage is working at his desk. He looks up, clearly annoyed by your visit."},
    {14, 1, "The War-Mage is sitting at his desk, staring at you."},
    {14, 2, "The War-Mage is sitting at his desk, staring at you."},
    {14, 3, "The War-Mage is standing behind his desk, frowning at you."},
    {14, 4, "The War-Mage is not presently here."},
    // 15 Magic Shop
    {15, 0, "The Shop-Keeper seems eager to serve you."},
    {15, 1, "The Shop-Keeper is displaying his wares."},
    {15, 2, "The Shop-Keeper is displaying magic Wands."},
    {15, 3, "The Shop-Keeper is displaying various magic items."},
    // 16 Wizard's Laboratory
    {16, 0, "Three Wizards are here, so absorbed in their experiments that they hardly notice you."},
    // 17 Wizard's Lounge
    {17, 0, "The Wizard-Master is reading a heavy tome, snacking on Cheese and Crackers as he turns the pages."},
    {17, 1, "The Wizard-Master is waiting for you to leave."},
    {17, 2, "There is no one here."},
    // 18 Dungeon Entrance
    {18, 0, "The door is closed."},
    {18, 1, "The door is open."},
    // 19 Dungeon: Branching Passages
    {19, 0, "A faint light is emanating from the crawlspace."},
    {19, 1, "The crawlspace has suffered a cave-in."},
    // 20 Small Corridor
    {20, 0, "A large rat scurries down the corridor carrying a shiny metal object, and vanishes into a hole in the wall."},
    {20, 1, "The rat has not yet come out of his hole."},
    {20, 2, "You are alone in the corridor."},
    // 22 Long Tunnel
    {22, 0, kTunnelFaintBehind},
    {22, 1, kTunnelFaintAhead},
    // 23 Long Tunnel
    {23, 0, kTunnelStrongBehind},
    {23, 1, kTunnelStrongAhead},
    // 24 Long Tunnel
    {24, 0, kTunnelStenchBehind},
    {24, 1, kTunnelStenchAhead},
    // 25 Long Tunnel
    {25, 0, kTunnelWorst},
    {25, 1, kTunnelWorst},
    // 26 Long Tunnel
    {26, 0, kTunnelStenchAhead},
    {26, 1, kTunnelStenchBehind},
    // 27 Long Tunnel
    {27, 0, kTunnelStrongAhead},
    {27, 1, kTunnelStrongBehind},
    // 28 Long Tunnel
    {28, 0, kTunnelFaintAhead},
    {28, 1, kTunnelFaintBehind},
    // 29 End of Tunnel
    {29, 0, "Moss clinging to the walls gives off a dim light."},
    // 30 Cavern with Chasm - Near Side
    {30, 0, "You are standing at the near side of the wide Chasm."},
    {30, 1, "You are standing at the near side of the wide Chasm. A Crystal Bridge spans the Chasm, glittering faintly in the gloom."},
    {30, 2, "You are standing at the near side of the wide Chasm. A Crystal Bridge spans the Chasm, glittering faintly in the gloom. A rat sits in the middle of the bridge, staring at you, a small object in his mouth."},
    {30, 3, "You are standing at the near side of the wide Chasm. The Ogre is running straight at you!"},
    {30, 4, "You are standing at the near side of the wide Chasm. A Crystal Bridge spans the Chasm, glittering faintly in the gloom. A large ugly Ogre is running toward you!"},
    {30, 5, "You are standing at the near side of the wide Chasm. A large ugly Ogre is standing here too, but he has not noticed you."},
    {30, 6, "You are standing at the near side of the wide Chasm. A Crystal Bridge spans the Chasm, glittering faintly in the gloom. The Ogre is standing here too, but he has not noticed you."},
    // 31 Cavern with Chasm - Far Side
    {31, 0, "You are standing at the far side of the wide Chasm."},
    {31, 1, "You are standing at the far side of the wide Chasm. A Crystal Bridge spans the Chasm, glittering faintly in the gloom."},
    {31, 2, "You are standing at the far side of the wide Chasm. The Ogre is running straight at you!"},
    {31, 3, "You are standing at the far side of the wide Chasm. A Crystal Bridge spans the Chasm, glittering faintly in the gloom. A large ugly Ogre is running toward you!"},
    // 32 On the Crystal Bridge
    {32, 0, "There is a circular depression in the middle of the bridge."},
    // 33 Ogre's Den
    {33, 0, "There is a large Pile of Bones here."},
    {33, 1, "There is a Patch of Dirt here."},
    {33, 2, "There is a large hole in the floor leading to a room below."},
    // 34 Dungeon Cell
    {34, 0, "There is a loose Flat Rock in the floor."},
    // 35 River Landing
    {35, 0, "There is a small rowboat at the landing"},
    {35, 1, "There are no boats at the landing."},
    // 36 Downstream (in the Boat)
    {36, 0, "The Boat is drifting steadily downstream."},
    // 37 Small Lake (in the Boat)
    {37, 0, "The Boat lies still in the middle of the lake."},
    // 38 Woods near Lake
    {38, 0, "There are no boats at the landing."},
    {38, 1, "There is a small rowboat at the landing."},
    // 39 Cottage
    {39, 0, "A Seer sits here with a crystal ball. She looks up as you come in."},
    {39, 1, "There is a Seer here, peering into a crystal ball."},
    {39, 2, "There is a Seer here, peering into a crystal ball, while magical emanations coruscate through the room."},
    // 40 Waterfall near the Black Tower
    {40, 0, "In front of the tower a Hag tends a boiling Cauldron over a campfire."},
    {40, 1, "There is a large gaping hole in the base of the tower."},
    // 41 Stuffy Room
    {41, 0, "A faint draft and a little light come up through a Small Hole in the floor."},
    // 42 Bright Tunnel
    {42, 0, "A breeze blows in through the Natural Window, and sunlight floods the tunnel and the rooms beyond."},
    // 43 Dirty Room
    {43, 0, kSlimeTrail},
    {43, 1, "You see a Slimy Mold here, rapidly sliding toward the exit!"},
    {43, 2, "You see no movement in the room."},
    {43, 3, "There is a Slimy Mold here lying at your feet!"},
    // 44 Damp Room
    {44, 0, kSlimeTrail},
    {44, 1, "You see a Slimy Mold here, rapidly sliding toward the exit!"},
    {44, 2, "You see no movement in the room."},
    {44, 3, "There is a Slimy Mold here lying at your feet!"},
    // 45 Musty Room
    {45, 0, "As you enter, something slides hastily out of the room, leaving a glistening trail of slime behind it. You see a few Insects buzzing into the crawlspace."},
    {45, 1, "You see a Slimy Mold here, rapidly sliding toward the exit! A few Insects are buzzing into the crawlspace."},
    {45, 2, "You see a few Insects buzzing into the crawlspace."},
    {45, 3, "There is a Slimy Mold here lying at your feet! A few Insects are buzzing into the crawlspace."},
    // 46 Smelly Room
    {46, 0, kSlimeTrail},
    {46, 1, "You see a Slimy Mold here, rapidly sliding toward the exit!"},
    {46, 2, "You see no movement in the room."},
    {46, 3, "There is a Slimy Mold here lying at your feet!"},
    // 47 Hive
    {47, 0, "The droning rises to a furious pitch as the whole swarm turns its attention on you.\r\n\r\nThe Insects are guarding their hive. Through the seething cloud you can just make out some Green Mushrooms."},
    {47, 1, "Hardly any Insects are left in the hive; the few that remain crawl sluggishly over the cells."},
    // 48 Cave - Entrance Alcove
    {48, 0, "You are alone in the chamber."},
    {48, 1, "There is an enormous Snake here, filling the chamber!"},
    // 49 Cave - Rear Chamber
    {49, 0, "There is an enormous Snake here, filling the chamber!"},
    {49, 1, "The chamber is empty"},
    // 50 Cliff Top
    {50, 0, "A Flock of Plovers is feeding along the shore of the lake."},
    {50, 1, "A Flock of Plovers is feeding along the shore of the lake. An enormous Snake lies coiled near the entrance of the cave."},
    // 51 Base of Cliff
    {51, 0, "You are currently alone here."},
    {51, 1, "There is a wounded Raptor here!"},
    // 52 Forest Clearing
    {52, 0, "A hunting party of Elves is making camp in the clearing."},
    // 53 Dark Woods
    {53, 0, "There is a large Wooden Lift sitting on the ground."},
    {53, 1, "There is a Rope Ladder hanging down from the treetops."},
    // 54 Treetop Village
    {54, 0, "The Wooden Cage is occupied by a very large Raptor."},
    {54, 1, "The Wooden Cage is broken and empty."},
    // 55 Dark Grove
    {55, 0, "Faint lights are dancing among the Mushrooms."},
    {55, 1, "You see a group of Fairies dancing among the Mushrooms!"},
    {55, 2, "There is a bold female Fairy hovering in front of you!"},
    {55, 3, "There is nothing here but the Mushrooms."},
    // 56 Desert Valley
    {56, 0, "There is nothing remarkable in the valley."},
    {56, 1, "There is a dead Dragon in the valley!"},
    // 57 Hilltops
    {57, 0, "A group of Giants has set up camp here."},
    {57, 1, "The Giants have made camp here and are feasting noisily around their fire."},
    // 58 Dragon Cave
    {58, 0, "A huge Dragon lies asleep here, smoke curling from its nostrils. Behind it rises its Treasure Pile."},
    {58, 1, "The Dragon is gone, but its Treasure Pile remains."},
    // 59 Goblin Cave
    {59, 0, "You are currently locked in the prison cell."},
    {59, 1, "The prison cell is empty."},
    // 60 Mining Campsite
    {60, 0, "A Mad Dwarf sits on a Blanket, glaring about as if he were guarding the place."},
    {60, 1, "The Mad Dwarf has run away."},
    {60, 2, "There is a Trapdoor here, set into the ground."},
    {60, 3, "The Trapdoor entrance has collapsed. There is no way to enter the mine."},
    // 61 Area 18
    {61, 0, "The tunnels are marked White-54 and Orange-33.\r\nThere is a Black Lever here."},
    // 62 Area 33
    {62, 0, "The tunnels are marked Light-Blue-45, Yellow-12, and Orange-18.\r\nThere is a Red Lever here."},
    // 63 Area 45
    {63, 0, "The tunnels are marked Orange-21, and Light-Blue-33.\r\nThere is a Gray Lever here."},
    // 64 Area 21
    {64, 0, "The tunnel is marked Orange-45.\r\n There is a Tool Rack here."},
    // 65 Area 12
    {65, 0, "The tunnels are marked Orange-36, Gray-54, and Yellow-33.\r\nThere is a Yellow Lever here."},
    // 66 Area 54
    {66, 0, "The tunnels are marked Gray-12, Red-27, and White-18."},
    // 67 Area 27
    {67, 0, "The tunnels are marked Red-36, Gray-48, and Red-54."},
    // 68 Area 36
    {68, 0, "The tunnels are marked Orange-12, Dark-Blue-42, Orange-30, and Red-27."},
    // 69 Area 48
    {69, 0, "The tunnels are marked Yellow-30, and Gray-27.\r\nThere is a Light Blue Lever here."},
    // 70 Area 30
    {70, 0, "The tunnels are marked Orange-36, Purple-51, and Yellow-48.\r\nThere is a Purple Lever here."},
    // 71 Area 42
    {71, 0, "The tunnels are marked Dark-Blue-36, and Purple-51.\r\nThere is a Green Lever here."},
    // 72 Area 24
    {72, 0, "The tunnels are marked Green-39, and Light-Blue-51.\r\nThere is a Dark Blue Lever here."},
    // 73 Area 39
    {73, 0, "The tunnel is marked Green-24.\r\nThere is an Orange Lever here."},
    // 74 Area 51
    {74, 0, "The tunnels are marked Light-Blue-24, Purple-42, and Purple-30.\r\nThere is a Vein of Gold here."},
    {74, 1, "The tunnels are marked Light-Blue-24, Purple-42, and Purple-30.\r\nThere is a Strange Doorway here."},
    // 75 Strange Room
    {75, 0, "Something about this room makes you very uneasy."},
    // 76 Entry Chamber
    {76, 0, "The entry chamber contains an Ornate Wall."},
    {76, 1, "The Ornate Wall stands open, revealing a spiral staircase that winds upward."},
    // 77 Hot Room
    {77, 0, "Many flames are shooting into the air."},
    // 78 Green Room
    {78, 0, "There is a Green Chest in the center of the room."},
    // 79 Red Room
    {79, 0, "There is a Red Chest in the center of the room."},
    // 80 Poison Room
    {80, 0, "The air is thick with poisonous vapors. There is no one else here."},
    {80, 1, "The air is clean. There is no one else here."},
    {80, 2, "The air is clean. There is a Fire Lizard here."},
    {80, 3, "The air is thick with poisonous vapors. A dead Fire Lizard lies here."},
    {80, 4, "The air is clean. A dead Fire Lizard lies here."},
    // 81 Cold Room
    {81, 0, "There is a Frost Lizard here."},
    {81, 1, "There is a Fire Lizard here."},
    {81, 2, "You are alone in the room."},
    // 82 Yellow Room
    {82, 0, "You are alone in the room."},
    {82, 1, "There is a Fire Lizard here."},
    // 83 Orange Room
    {83, 0, "There is a Fire Lizard here."},
    {83, 1, "You are alone in the room."},
    // 84 Blue Room
    {84, 0, "There is a Blue Chest in the center of the room."},
    // 85 Purple Room
    {85, 0, "There is a Purple Pedestal in the center of the Room."},
    {85, 1, "There is a Purple Pedestal in the center of the Room, with the Statuette standing on it."},
    {85, 2, "There is a Purple Pedestal in the center of the Room. Nothing stands on it."},
    // 86 Antechamber
    {86, 0, "You are alone in the room."},
    // 87 Living Quarters
    {87, 0, "The Evil Wizard is asleep in his bed."},
    {87, 1, "The Evil Wizard is gone."},
    // 88 Black Room
    {88, 0, "There is a Black Chest in the center of the room."},
};

// Rows are grouped by place in rising order, and a set lists the situations in which the choice is
// offered. A place may have no row at all, as 9, 11, 41 and 54 do, since the check does not ask
// for one. When a situation is added to a place, its choices do not follow by themselves: the new
// number has to be added to each set that should offer it, and the expected total below adjusted.
constexpr ActionRow kActions[] = {
    // 5 Playing the Game
    {5, {0}, 1, "Check if the scale balances"},
    // 6 Playing the Game
    {6, {0}, 1, "Place a Red weight on the scale"},
    {6, {0}, 2, "Place a Yellow weight on the scale"},
    {6, {0}, 3, "Place a Blue weight on the scale"},
    {6, {0}, 4, "Place a Orange weight on the scale"},
    {6, {0}, 5, "Place a Purple weight on the scale"},
    {6, {0}, 6, "Place a Green weight on the scale"},
    // 7 Playing the Game
    {7, {0}, 1, "You play first"},
    {7, {0}, 2, "Let the Dwarf play first"},
    // 8 Standing on the Metal Plate
    {8, {0}, 1, "Travel to the Castle location"},
    {8, {0}, 2, "Travel to the Lake location"},
    {8, {0}, 3, "Travel to the Waterfall location"},
    {8, {0}, 4, "Travel to the Hills location"},
    {8, {0}, 5, "Travel to the Forest location"},
    {8, {0}, 6, "Travel to the Cliff location"},
    {8, {0}, 7, "Travel to the Tower location"},
    {8, {0}, 8, "Step off of the plate"},
    // 12 The Great Hall
    {12, {0, 1, 2}, 1, "Enter the Throne Room"},
    {12, {0, 1, 2}, 2, "Enter the War-Mage's Room"},
    {12, {0, 1, 2}, 3, "Enter the Magic Shop"},
    {12, {0, 1, 2}, 4, "Enter the Wizard's Laboratory"},
    {12, {0, 1, 2}, 5, "Enter the Wizard's Lounge"},
    {12, {0, 1, 2}, 6, "Enter the Gateway"},
    {12, {0, 1, 2}, 7, "Ascend the Stairs"},
    {12, {0, 1, 2}, 8, "Descend the Stairs"},
    {12, {0, 1, 2}, 9, "Attack the Guards!"},
    // 13 Throne Room
    {13, {0, 1}, 1, "Return to the Great Hall"},
    // 14 War-Mage's Room
    {14, {0, 1, 2, 3, 4}, 1, "Return to the Great Hall"},
    // 15 Magic Shop
    {15, {0, 1, 2, 3}, 1, "Return to the Great Hall"},
    // 16 Wizard's Laboratory
    {16, {0}, 1, "Return to the Great Hall"},
    // 17 Wizard's Lounge
    {17, {0, 1, 2}, 1, "Return to the Great Hall"},
    // 18 Dungeon Entrance
    {18, {0, 1}, 1, "Enter the Dungeon"},
    {18, {0, 1}, 2, "Ascend the Stairs"},
    // 19 Dungeon: Branching Passages
    {19, {0, 1}, 1, "Enter the wide passageway"},
    {19, {0, 1}, 2, "Enter the narrow passageway"},
    {19, {0, 1}, 3, "Enter the low crawlspace"},
    {19, {0, 1}, 4, "Exit the Dungeon"},
    // 20 Small Corridor
    {20, {0, 1, 2}, 1, "Exit through the small Rusty Door"},
    {20, {0, 1, 2}, 2, "Exit through the large Iron Gate"},
    {20, {0, 1, 2}, 3, "Return to the branching passageways area"},
    // 22 Long Tunnel
    {22, {0, 1}, 1, "Crawl in the direction you are facing."},
    {22, {0, 1}, 2, "Turn yourself around."},
    // 23 Long Tunnel
    {23, {0, 1}, 1, "Crawl in the direction you are facing."},
    {23, {0, 1}, 2, "Turn yourself around."},
    // 24 Long Tunnel
    {24, {0, 1}, 1, "Crawl in the direction you are facing."},
    {24, {0, 1}, 2, "Turn yourself around."},
    // 25 Long Tunnel
    {25, {0, 1}, 1, "Crawl in the direction you are facing."},
    {25, {0, 1}, 2, "Turn yourself around."},
    // 26 Long Tunnel
    {26, {0, 1}, 1, "Crawl in the direction you are facing."},
    {26, {0, 1}, 2, "Turn yourself around."},
    // 27 Long Tunnel
    {27, {0, 1}, 1, "Crawl in the direction you are facing."},
    {27, {0, 1}, 2, "Turn yourself around."},
    // 28 Long Tunnel
    {28, {0, 1}, 1, "Crawl in the direction you are facing."},
    {28, {0, 1}, 2, "Turn yourself around."},
    // 29 End of Tunnel
    {29, {0}, 1, "Enter the crawlspace."},
    // 30 Cavern with Chasm - Near Side
    {30, {0, 1, 2, 3, 4, 5, 6}, 1, "Return to the branching passageways area"},
    {30, {0, 1, 2, 3, 4, 5, 6}, 2, "Jump across the Chasm"},
    {30, {1, 2, 4, 6}, 3, "Cross the Crystal Bridge"},
    // 31 Cavern with Chasm - Far Side
    {31, {0, 1, 2, 3}, 1, "Enter the doorway"},
    {31, {0, 1, 2, 3}, 2, "Jump across the Chasm"},
    {31, {1, 3}, 3, "Cross the Crystal Bridge"},
    // 32 On the Crystal Bridge
    {32, {0}, 1, "Cross to the far side of the Chasm"},
    {32, {0}, 2, "Cross to the near side of the Chasm"},
    // 33 Ogre's Den
    {33, {0, 1, 2}, 1, "Return to the cavern"},
    {33, {2}, 2, "Lower yourself down through the hole in the floor"},
    // 34 Dungeon Cell
    {34, {0}, 1, "Exit through the hole in the ceiling"},
    {34, {0}, 2, "Exit through the small Rusty Door"},
    // 35 River Landing
    {35, {0, 1}, 1, "Return to the Dungeon"},
    // 36 Downstream (in the Boat)
    {36, {0}, 1, "Row against the current"},
    {36, {0}, 2, "Go with the flow"},
    // 37 Small Lake (in the Boat)
    {37, {0}, 1, "Row back into the river"},
    {37, {0}, 2, "Row to the lakeshore landing"},
    // 38 Woods near Lake
    {38, {0, 1}, 1, "Enter the cottage"},
    // 39 Cottage
    {39, {0, 1, 2}, 1, "Leave the cottage"},
    // 40 Waterfall near the Black Tower
    {40, {0, 1}, 1, "Enter the Black Tower"},
    // 42 Bright Tunnel
    {42, {0}, 1, "Jump out of the Window"},
    {42, {0}, 2, "Enter the Small Chamber"},
    // 43 Dirty Room
    {43, {0}, 1, "Follow the trail of slime"},
    {43, {0}, 2, "Use the un-slimy exit"},
    {43, {0, 1, 2, 3}, 3, "Return to the bright tunnel"},
    {43, {1}, 1, "Follow the Slimy Mold"},
    {43, {1}, 2, "Use the other exit"},
    {43, {2, 3}, 1, "Use the small exit on your left"},
    {43, {2, 3}, 2, "Use the small exit on your right"},
    {43, {3}, 4, "Grab the Slimy Mold"},
    // 44 Damp Room
    {44, {0}, 1, "Follow the trail of slime"},
    {44, {0}, 2, "Use the un-slimy exit"},
    {44, {1}, 1, "Follow the Slimy Mold"},
    {44, {1}, 2, "Use the other exit"},
    {44, {2, 3}, 1, "Use the small exit on your left"},
    {44, {2, 3}, 2, "Use the small exit on your right"},
    {44, {3}, 3, "Grab the Slimy Mold"},
    // 45 Musty Room
    {45, {0}, 1, "Follow the trail of slime"},
    {45, {0}, 2, "Use the un-slimy exit"},
    {45, {0, 1, 2, 3}, 3, "Follow the Insects"},
    {45, {1}, 1, "Follow the Slimy Mold"},
    {45, {1}, 2, "Use the other exit"},
    {45, {2, 3}, 1, "Use the small exit on your left"},
    {45, {2, 3}, 2, "Use the small exit on your right"},
    {45, {3}, 4, "Grab the Slimy Mold"},
    // 46 Smelly Room
    {46, {0}, 1, "Follow the trail of slime"},
    {46, {0}, 2, "Use the un-slimy exit"},
    {46, {1}, 1, "Follow the Slimy Mold"},
    {46, {1}, 2, "Use the other exit"},
    {46, {2, 3}, 1, "Use the small exit on your left"},
    {46, {2, 3}, 2, "Use the small exit on your right"},
    {46, {3}, 3, "Grab the Slimy Mold"},
    // 47 Hive
    {47, {0, 1}, 1, "Exit through the crawlspace."},
    // 48 Cave - Entrance Alcove
    {48, {0, 1, 2}, 1, "Leave the cave"},
    {48, {0, 1, 2}, 2, "Enter the rear chamber"},
    // 49 Cave - Rear Chamber
    {49, {0, 1}, 1, "Return to the entrance"},
    {49, {0, 1}, 2, "Enter the large hole"},
    // 50 Cliff Top
    {50, {0, 1}, 1, "Enter the cave"},
    {50, {0, 1}, 2, "Jump off of the cliff"},
    // 51 Base of Cliff
    {51, {0, 1}, 1, "Enter the forest"},
    // 52 Forest Clearing
    {52, {0}, 1, "Return to the cliff base"},
    {52, {0}, 2, "Go deeper into the forest"},
    // 53 Dark Woods
    {53, {0, 1}, 1, "Travel to the forest clearing"},
    {53, {0, 1}, 2, "Enter the dark grove"},
    // 55 Dark Grove
    {55, {0, 1, 2, 3}, 1, "Go to the Dark Woods"},
    {55, {0, 1, 2, 3}, 2, "Follow the muddy path"},
    {55, {2}, 3, "Kiss the Bold Fairy"},
    {55, {2}, 4, "Grab the Bold Fairy"},
    // 56 Desert Valley
    {56, {0, 1}, 1, "Climb the rocky path"},
    {56, {0, 1}, 2, "Follow the dusty road"},
    {56, {0, 1}, 3, "Take the muddy path"},
    {56, {0, 1}, 4, "Enter the large cave"},
    {56, {0, 1}, 5, "Enter the small cave"},
    // 57 Hilltops
    {57, {0, 1}, 1, "Descend the rocky path"},
    // 58 Dragon Cave
    {58, {0, 1}, 1, "Leave the cave"},
    // 59 Goblin Cave
    // In situation 1 only action 3 is filled; the rules see it as row 1.
    {59, {0}, 1, "Break out of the prison cell"},
    {59, {0}, 2, "Do time"},
    {59, {1}, 3, "Leave the cave"},
    // 60 Mining Campsite
    {60, {0, 1, 2, 3}, 1, "Return to the valley"},
    // 61 Area 18
    {61, {0}, 1, "Climb the ladder and exit through the trapdoor"},
    {61, {0}, 2, "Take the White tunnel to Area 54"},
    {61, {0}, 3, "Take the Orange tunnel to Area 33"},
    {61, {0}, 4, "Pull the Black Lever"},
    // 62 Area 33
    {62, {0}, 1, "Take the Light-Blue tunnel to Area 45"},
    {62, {0}, 2, "Take the Yellow tunnel to Area 12"},
    {62, {0}, 3, "Take the Orange tunnel to Area 18"},
    {62, {0}, 4, "Pull the Red Lever"},
    // 63 Area 45
    {63, {0}, 1, "Take the Orange tunnel to Area 21"},
    {63, {0}, 2, "Take the Light-Blue tunnel to Area 33"},
    {63, {0}, 3, "Pull the Gray Lever"},
    // 64 Area 21
    {64, {0}, 1, "Take the Orange tunnel to Area 45"},
    // 65 Area 12
    {65, {0}, 1, "Take the Orange tunnel to Area 36"},
    {65, {0}, 2, "Take the Gray tunnel to Area 54"},
    {65, {0}, 3, "Take the Yellow tunnel to Area 33"},
    {65, {0}, 4, "Pull the Yellow Lever"},
    // 66 Area 54
    {66, {0}, 1, "Take the Gray tunnel to Area 12"},
    {66, {0}, 2, "Take the Red tunnel to Area 27"},
    {66, {0}, 3, "Take the White tunnel to Area 18"},
    // 67 Area 27
    {67, {0}, 1, "Take the Red tunnel to Area 36"},
    {67, {0}, 2, "Take the Gray tunnel to Area 48"},
    {67, {0}, 3, "Take the Red tunnel to Area 54"},
    // 68 Area 36
    {68, {0}, 1, "Take the Orange tunnel to Area 12"},
    {68, {0}, 2, "Take the Dark-Blue tunnel to Area 42"},
    {68, {0}, 3, "Take the Orange tunnel to Area 30"},
    {68, {0}, 4, "Take the Red tunnel to Area 27"},
    // 69 Area 48
    {69, {0}, 1, "Take the Yellow tunnel to Area 30"},
    {69, {0}, 2, "Take the Gray tunnel to Area 27"},
    {69, {0}, 3, "Pull the Light Blue Lever"},
    // 70 Area 30
    {70, {0}, 1, "Take the Orange tunnel to Area 36"},
    {70, {0}, 2, "Take the Purple tunnel to Area 51"},
    {70, {0}, 3, "Take the Yellow tunnel to Area 48"},
    {70, {0}, 4, "Pull the Purple Lever"},
    // 71 Area 42
    {71, {0}, 1, "Take the Dark-Blue tunnel to Area 36"},
    {71, {0}, 2, "Take the Purple tunnel to Area 51"},
    {71, {0}, 3, "Pull the Green Lever"},
    // 72 Area 24
    {72, {0}, 1, "Take the Green tunnel to Area 39"},
    {72, {0}, 2, "Take the Light-Blue tunnel to Area 51"},
    {72, {0}, 3, "Pull the Dark Blue Lever"},
    // 73 Area 39
    {73, {0}, 1, "Take the Green tunnel to Area 24"},
    {73, {0}, 2, "Pull the Orange Lever"},
    // 74 Area 51
    {74, {0, 1}, 1, "Take the Light-Blue tunnel to Area 24"},
    {74, {0, 1}, 2, "Take the Purple tunnel to Area 42"},
    {74, {0, 1}, 3, "Take the Purple tunnel to Area 30"},
    {74, {1}, 4, "Enter the Strange Doorway"},
    // 75 Strange Room
    {75, {0}, 1, "Enter the Strange Doorway"},
    // 76 Entry Chamber
    {76, {0, 1}, 1, "Enter the Hot Room"},
    {76, {0, 1}, 2, "Enter the Red Room"},
    {76, {0, 1}, 3, "Exit through the large gaping hole"},
    {76, {1}, 4, "Climb the spiral staircase"},
    // 77 Hot Room
    {77, {0}, 1, "Enter the Green Room"},
    {77, {0}, 2, "Return to the Entry Chamber"},
    // 78 Green Room
    {78, {0}, 1, "Enter the Hot Room"},
    // 79 Red Room
    {79, {0}, 1, "Return to the Entry Chamber"},
    {79, {0}, 2, "Climb the stairs"},
    // 80 Poison Room
    {80, {0, 1, 2, 3, 4}, 1, "Enter the Cold Room"},
    {80, {0, 1, 2, 3, 4}, 2, "Enter the Yellow Room"},
    {80, {0, 1, 2, 3, 4}, 3, "Descend the stairs"},
    // 81 Cold Room
    {81, {0, 1, 2}, 1, "Enter the Poison Room"},
    {81, {0, 1, 2}, 2, "Climb the stairs"},
    // 82 Yellow Room
    {82, {0, 1}, 1, "Enter the Orange Room"},
    {82, {0, 1}, 2, "Enter the Poison Room"},
    // 83 Orange Room
    {83, {0, 1}, 1, "Enter the Yellow Room"},
    {83, {0, 1}, 2, "Climb the stairs"},
    // 84 Blue Room
    {84, {0}, 1, "Descend the stairs"},
    // 85 Purple Room
    {85, {0, 1, 2}, 1, "Descend the stairs"},
    // 86 Antechamber
    {86, {0}, 1, "Enter the doorway"},
    {86, {0}, 2, "Descend the staircase"},
    // 87 Living Quarters
    {87, {0, 1}, 1, "Enter the Black Room"},
    {87, {0, 1}, 2, "Return to the Antechamber"},
    // 88 Black Room
    {88, {0}, 1, "Return to the Living Quarters"},
};
// clang-format on

constexpr bool HasTitle(int location) {
  // Looks through the rows one by one, so the order of the table does not matter to it and an
  // unlisted number such as 10 simply gives false. ActionTexts calls it inside a static_assert,
  // which needs std::any_of to be constexpr, as it is from C++20 on.
  return std::any_of(std::begin(kLocations), std::end(kLocations),
                     [location](const LocationRow& row) { return row.Number == location; });
}

// Each location's situations, 0 first and without a gap, in the order of
// the locations; every titled location has at least situation 0.
constexpr bool SituationsInOrder() {
  // Moves forward only when a row opens a new place, so it is also the number of places finished
  // or begun so far. It starts at 0, location 5; when {12, 0} is reached it is 6, the index of
  // location 12, and becomes 7, the index of location 13.
  size_t next = 0;  // the location row whose situation 0 comes next
  // Each row either continues the place of the row before it or opens the next one, and no third
  // case is accepted. That single pass is enough to rule out gaps, repeats, strays and forgotten
  // places.
  for (size_t i = 0; i < std::size(kSituations); ++i) {
    const SituationRow& row = kSituations[i];
    // InitLocationText uses the number as an index without looking at it again, so the upper bound
    // is settled here. No test for negative numbers is needed: a place has to open with 0 and each
    // further row is one higher.
    if (row.Situation > kMaxSit) return false;
    // The test i > 0 has to come first, since the first row has no predecessor and reading element
    // -1 would not be a constant expression. The first row therefore takes the other branch and
    // must open the first place.
    if (i > 0 && row.Location == kSituations[i - 1].Location) {
      // Refuses gaps and repeats alike: after {12, 1} only {12, 2} passes, while a second {12, 1}
      // or a {12, 3} fails. The addition is done in int, so it cannot overflow int16_t.
      if (row.Situation != kSituations[i - 1].Situation + 1) return false;
    } else {
      // The comparison with the table's size must stand first. Once the last place has been
      // opened, next is one past the end, and a surplus row would otherwise read outside
      // kLocations, ending the build with an obscure error instead of a plain false. The other two
      // conditions demand the very next place, so a skipped one is noticed at once, and that it
      // begins with situation 0.
      if (next == std::size(kLocations) || row.Location != kLocations[next].Number || row.Situation != 0)
        return false;
      // Advances past the place just opened, so that its number is no longer accepted as a new
      // one. Its remaining situations are matched against the previous row and do not touch next.
      ++next;
    }
  }
  // The loop can run out of rows too early, for example when the sentences of location 88 are
  // missing; next is then still short of the end and the result is false. If all went well, each
  // titled place opened exactly once.
  return next == std::size(kLocations);
}

// The number of action texts the rows fill, or -1 when a row lies outside a
// titled location or the bounds, or fills a slot that another row fills.
constexpr int ActionTexts() {
  // Counts filled slots, not rows. The three rows of location 30 give 7 + 7 + 4 = 18 texts, and
  // the nine rows of location 12 give 9 times 3 = 27. Starting at 0 and only growing, the count
  // can never be mistaken for the -1 that reports a bad row.
  int texts = 0;
  // Validates each row before counting it and gives up at the first bad one. The function is
  // called only from a static_assert, so neither this loop nor the comparison of each row with its
  // predecessors costs anything when the program runs.
  for (size_t i = 0; i < std::size(kActions); ++i) {
    const ActionRow& row = kActions[i];
    // Turns away a place that kLocations does not have, such as 10 or 21, and a set that is empty
    // or reaches above kMaxSit. For {1, 2, 4, 6}, stored as 86, Within(6) computes 86 >> 7 = 0 and
    // passes, while Within(5) would compute 86 >> 6 = 1 and fail. The loop over situations stops
    // at kMaxSit, so without this test a number above it would be ignored silently.
    if (!HasTitle(row.Location) || !row.In.Within(kMaxSit)) return -1;
    // Keeps the number inside 1 to kMaxAct before InitLocationText uses it as the last index into
    // ActText. An empty text is refused because it would be counted as a choice although there is
    // nothing to show for it.
    if (row.Number < 1 || row.Number > kMaxAct || row.Text.empty()) return -1;
    // Equal numbers pass, since a place usually has several rows; a falling number means that a
    // row has strayed from its group. The test on i protects the first row, which has nothing
    // before it.
    if (i > 0 && row.Location < kActions[i - 1].Location) return -1;
    // Opens the set into its single situations, because two rows clash by slot and not by row. The
    // bounds are the same as in InitLocationText, so what is counted here is exactly what is
    // written there.
    for (int s = 0; s <= kMaxSit; ++s) {
      if (!row.In.Has(s)) continue;
      // Happens before the search for a clash, which does no harm: a clash leaves the function
      // with -1 and the running count is thrown away.
      ++texts;
      // Searches the earlier rows for one that already fills the same place, situation and number.
      // In location 43 action 1 occurs with {0}, {1} and {2, 3}, which share no situation and
      // pass; widening the last to {1, 2, 3} would clash at situation 1. Without this, the later
      // row would silently replace the earlier text when the slots are filled.
      for (size_t j = 0; j < i; ++j)
        if (kActions[j].Location == row.Location && kActions[j].Number == row.Number && kActions[j].In.Has(s))
          return -1;
    }
  }
  // Reached only when no row was refused, so any result of 0 or more vouches for the whole table,
  // and the caller needs just one comparison to test both the rules and the total.
  return texts;
}

// Locations 0 to 4, 10, 21, 89 and 90 are never entered and have no text.
static_assert(NumberedInOrder(kLocations, 5, 88, {10, 21}));
// 160 sentences, and the three that the rules write while playing.
static_assert(SituationsInOrder() && std::size(kSituations) == 163);
// Catches changes that break no rule but alter the choices, such as a lost row or a set with one
// situation too few. Update the number together with the table: offering action 2 of location 33
// in situation 1 as well, by changing {2} to {1, 2}, would make it 361. A refused row gives -1 and
// fails here too.
static_assert(ActionTexts() == 360);

}  // namespace

// Copies the three constant tables into LocInfo, SitText and ActText. It must run before anything
// reads a text from them. Only slots that have a row are written: nothing is cleared, so the gaps,
// such as actions 1 and 2 of location 59 in situation 1, keep what they held. Calling it again
// puts the table's text back into each of those slots, including the sentences that the rules
// write during play. The indexes are not checked here; the static_asserts above have done that.
void InitLocationText() {
  // Goes by the number in the row, not by the row's position: the first row is location 5 and
  // fills LocInfo[5]. Entries that have no row, such as 10 and 21, are not touched.
  for (const LocationRow& row : kLocations) {
    LocInfo[row.Number].Title = row.Title;
    LocInfo[row.Number].Description = row.Description;
  }
  // Each row fills exactly one slot, for example {12, 2} fills SitText[12][2]. As no pair occurs
  // twice, the order of the copying has no influence on the result.
  for (const SituationRow& row : kSituations) SitText[row.Location][row.Situation] = row.Text;
  // Undoes the shorthand of the sets: the bridge row of location 30, with {1, 2, 4, 6} and number
  // 3, is written to ActText[30][1][3], [30][2][3], [30][4][3] and [30][6][3], while situations 0,
  // 3 and 5 get no action 3. The loop has to include kMaxSit itself, or the choices of the highest
  // situation would be lost.
  for (const ActionRow& row : kActions)
    for (int s = 0; s <= kMaxSit; ++s)
      if (row.In.Has(s)) ActText[row.Location][s][row.Number] = row.Text;
}

}  // namespace qv
