// The location texts: every place's title and description, its situation
// sentences and the action lists of each situation. The rules count action
// rows, not numbers, so the gaps in a list are part of it.
#include <initializer_list>
#include <string>
#include <utility>

#include "world/state.h"

namespace qv {

namespace {

struct Action {
  int Number;  // the slot in ActText
  const char* Text;
};

void Loc(int l, std::string title, std::string description) {
  LocInfo[l].Title = std::move(title);
  LocInfo[l].Description = std::move(description);
}

void Sit(int l, int s, std::string text) { SitText[l][s] = std::move(text); }

// Actions 1, 2, 3, ... in list order, the same texts in every situation named.
void Act(int l, std::initializer_list<int> sits, std::initializer_list<const char*> texts) {
  for (int s : sits) {
    int a = 1;
    for (const char* text : texts) ActText[l][s][a++] = text;
  }
}

// Actions by their numbers, gaps kept, the same in every situation named.
void Acts(int l, std::initializer_list<int> sits, std::initializer_list<Action> actions) {
  for (int s : sits)
    for (const Action& a : actions) ActText[l][s][a.Number] = a.Text;
}

// A mine area: every description shares the same opening.
void Area(int l, std::string title, const std::string& exits, std::string sentence,
          std::initializer_list<Action> actions) {
  Loc(l, std::move(title), "This is one of many similar rooms in the mine. Exits include " + exits);
  Sit(l, 0, std::move(sentence));
  Acts(l, {0}, actions);
}

const std::string kStars = "************";

// The Long Tunnel: seven segments alike but for the smell and the light.
const char* const kTunnelTitle = "Long Tunnel";
const char* const kTunnelDescription =
    "You are crawling on your hands and knees through a long, narrow, dark tunnel. The rock presses in "
    "on every side; there is no room to stand, and barely room to turn around.";
const char* const kTunnelFaintBehind =
    "A faint, foul smell hangs in the air. Light trickles in from the opening behind you.";
const char* const kTunnelFaintAhead =
    "A faint, foul smell hangs in the air. Light trickles in from the opening ahead of you.";
const char* const kTunnelStrongBehind =
    "A strong, foul smell fills the tunnel and catches in your throat. Dim light reaches you from the opening "
    "behind you.";
const char* const kTunnelStrongAhead =
    "A strong, foul smell fills the tunnel and catches in your throat. Dim light reaches you from the opening "
    "ahead of you.";
const char* const kTunnelStenchBehind =
    "A strong stench chokes the tunnel and gives you a pounding headache. A very faint light glimmers "
    "from the opening behind you.";
const char* const kTunnelStenchAhead =
    "A strong stench chokes the tunnel and gives you a pounding headache. A very faint light glimmers "
    "from the opening ahead of you.";
const char* const kTunnelWorst =
    "The stench here is unbearable. It makes you so dizzy that the rock seems to sway around you, and almost "
    "no light reaches this part of the tunnel.";

// The two sides of the Chasm, with and without the Crystal Bridge.
const std::string kNearSide = "You are standing at the near side of the wide Chasm.";
const std::string kNearBridge = kNearSide + " A Crystal Bridge spans the Chasm, glittering faintly in the gloom.";
const std::string kFarSide = "You are standing at the far side of the wide Chasm.";
const std::string kFarBridge = kFarSide + " A Crystal Bridge spans the Chasm, glittering faintly in the gloom.";

// Every slime room begins the same way.
const char* const kSlimeTrail =
    "As you enter, something slides hastily out of the room, leaving a glistening trail of slime behind it.";

// The scale game, the plate, the two end locations, the castle, the dungeon,
// the river and the first rooms behind the cliff (5 to 44).
void InitCastleAndDungeon() {
  // 5
  Loc(5, "Playing the Game",
      "You are playing the balance-scale game with the Mad Dwarf. All four weights now sit on the scale, "
      "and the Dwarf leans over it, muttering and cackling to himself.");
  Sit(5, 0, "");
  Act(5, {0}, {"Check if the scale balances"});

  // 6
  Loc(6, "Playing the Game",
      "You are playing the balance-scale game with the Mad Dwarf. It is your turn: the Dwarf drums his "
      "stubby fingers impatiently while you choose a weight.");
  Sit(6, 0, "");
  Act(6, {0},
      {"Place a Red weight on the scale", "Place a Yellow weight on the scale", "Place a Blue weight on the scale",
       "Place a Orange weight on the scale", "Place a Purple weight on the scale",
       "Place a Green weight on the scale"});

  // 7
  Loc(7, "Playing the Game",
      "You are about to play the balance-scale game with the Mad Dwarf. He crouches beside the scale, "
      "rubbing his hands together and grinning wildly at you.");
  Sit(7, 0, "You must choose who plays first.");
  Act(7, {0}, {"You play first", "Let the Dwarf play first"});

  // 8
  Loc(8, "Standing on the Metal Plate",
      "A glowing field of magic energy surrounds you, humming and crackling on every side. Beyond its "
      "shimmering wall you can see nothing at all.");
  Sit(8, 0, "");
  Act(8, {0},
      {"Travel to the Castle location", "Travel to the Lake location", "Travel to the Waterfall location",
       "Travel to the Hills location", "Travel to the Forest location", "Travel to the Cliff location",
       "Travel to the Tower location", "Step off of the plate"});

  // 9
  Loc(9, "END OF GAME", "The game is over. You won! You can't do anything else!");
  Sit(9, 0, "\r\n" + kStars + " THE END! " + kStars + "\r\n\r\n" + "Congratulations! You have finished the game!");

  // 11
  Loc(11, "DEATH", "You can't look at anything!");
  Sit(11, 0,
      "\r\n" + kStars + " YOU ARE DEAD! " + kStars + "\r\n\r\n" + "You cannot perform any more actions. " +
          "\r\n\r\n" + "However you can use any of the Menu Bar selections.");

  // 12
  Loc(12, "The Great Hall",
      "You are standing in the Great Hall of the King's castle, which is also the seat of the Wizard's "
      "Academy. For so grand a room it is sparsely furnished: a long oak table, a few benches and some "
      "faded banners hanging from the bare stone walls.\r\n\r\n"
      "From here you can enter the Throne Room, the War-Mage's Room, the Magic Shop, the Wizard's "
      "Laboratory and the Wizard's Lounge. The Gateway that leads out of the castle is watched by Guards. "
      "One staircase climbs to the floors above, and another descends into the depths below the castle."
      "\r\n\r\n"
      "In the middle of the floor a large Metal Plate rests on a low base of stone.");
  Sit(12, 0, "You are an apprentice at the Wizard's Academy, and you have been told to report to the Wizard-Master.");
  Sit(12, 1, "You are an apprentice at the Wizard's Academy, and you have been told to report to the War-Mage.");
  Sit(12, 2, "You are an apprentice at the Wizard's Academy, and you are on an official Quest.");
  Act(12, {0, 1, 2},
      {"Enter the Throne Room", "Enter the War-Mage's Room", "Enter the Magic Shop", "Enter the Wizard's Laboratory",
       "Enter the Wizard's Lounge", "Enter the Gateway", "Ascend the Stairs", "Descend the Stairs",
       "Attack the Guards!"});

  // 13
  Loc(13, "Throne Room",
      "You are in the Throne Room. By royal standards it is a modest chamber: a carved wooden throne on a "
      "low dais, a worn red carpet and a few dusty tapestries of kings long dead.");
  Sit(13, 0, "The throne room is empty.");
  Sit(13, 1,
      "The King sits on his throne, with the Wizard-Master and the War-Mage beside him. Guards line the "
      "walls, and two of them stand at your flanks. All eyes in the room are on you.");
  Act(13, {0, 1}, {"Return to the Great Hall"});

  // 14
  Loc(14, "War-Mage's Room",
      "Murals of magic battles cover the walls of the War-Mage's Room: bolts of lightning, sheets of fire "
      "and whole armies falling before them. Glass cases hold rows of striped combat wands, and a large "
      "desk fills the far end of the room.");
  Sit(14, 0, "The War-Mage is working at his desk. He looks up, clearly annoyed by your visit.");
  Sit(14, 1, "The War-Mage is sitting at his desk, staring at you.");
  Sit(14, 2, "The War-Mage is sitting at his desk, staring at you.");
  Sit(14, 3, "The War-Mage is standing behind his desk, frowning at you.");
  Sit(14, 4, "The War-Mage is not presently here.");
  Act(14, {0, 1, 2, 3, 4}, {"Return to the Great Hall"});

  // 15
  Loc(15, "Magic Shop",
      "You are in a small shop cluttered from floor to ceiling with magic objects, every one of them for "
      "sale. Behind the counter the Shop-Keeper smiles at you.");
  Sit(15, 0, "The Shop-Keeper seems eager to serve you.");
  Sit(15, 1, "The Shop-Keeper is displaying his wares.");
  Sit(15, 2, "The Shop-Keeper is displaying magic Wands.");
  Sit(15, 3, "The Shop-Keeper is displaying various magic items.");
  Act(15, {0, 1, 2, 3}, {"Return to the Great Hall"});

  // 16
  Loc(16, "Wizard's Laboratory",
      "Benches and cabinets line the walls of the Wizard's Laboratory, cluttered with flasks, burners, "
      "scales and stranger equipment for experimental magic research. The air smells of smoke and sulfur.");
  Sit(16, 0, "Three Wizards are here, so absorbed in their experiments that they hardly notice you.");
  Act(16, {0}, {"Return to the Great Hall"});

  // 17
  Loc(17, "Wizard's Lounge",
      "The Wizard's Lounge is the most comfortable room in the castle. Deep armchairs stand by the hearth, "
      "food and drink are laid out on a sideboard, and the shelves of its library are crammed with books "
      "on magic.");
  Sit(17, 0, "The Wizard-Master is reading a heavy tome, snacking on Cheese and Crackers as he turns the pages.");
  Sit(17, 1, "The Wizard-Master is waiting for you to leave.");
  Sit(17, 2, "There is no one here.");
  Act(17, {0, 1, 2}, {"Return to the Great Hall"});

  // 18
  Loc(18, "Dungeon Entrance",
      "You are in a dim alcove at the foot of the stairs. Set into the stone wall before you is a Massive "
      "Door.");
  Sit(18, 0, "The door is closed.");
  Sit(18, 1, "The door is open.");
  Act(18, {0, 1}, {"Enter the Dungeon", "Ascend the Stairs"});

  // 19
  Loc(19, "Dungeon: Branching Passages",
      "You are in a dark room deep below the castle. Three ways lead on from here: a wide passage, a "
      "narrow passage and a low crawlspace.");
  Sit(19, 0, "A faint light is emanating from the crawlspace.");
  Sit(19, 1, "The crawlspace has suffered a cave-in.");
  Act(19, {0, 1},
      {"Enter the wide passageway", "Enter the narrow passageway", "Enter the low crawlspace", "Exit the Dungeon"});

  // 20
  Loc(20, "Small Corridor",
      "This short corridor is hewn through the rock, running from the branching passages to a large Iron "
      "Gate. A small Rusty Door is set into one side, and the walls are riddled with holes.");
  Sit(20, 0,
      "A large rat scurries down the corridor carrying a shiny metal object, and vanishes into a hole in "
      "the wall.");
  Sit(20, 1, "The rat has not yet come out of his hole.");
  Sit(20, 2, "You are alone in the corridor.");
  Act(20, {0, 1, 2},
      {"Exit through the small Rusty Door", "Exit through the large Iron Gate",
       "Return to the branching passageways area"});

  // 22
  Loc(22, kTunnelTitle, kTunnelDescription);
  Sit(22, 0, kTunnelFaintBehind);
  Sit(22, 1, kTunnelFaintAhead);
  Act(22, {0, 1}, {"Crawl in the direction you are facing.", "Turn yourself around."});

  // 23
  Loc(23, kTunnelTitle, kTunnelDescription);
  Sit(23, 0, kTunnelStrongBehind);
  Sit(23, 1, kTunnelStrongAhead);
  Act(23, {0, 1}, {"Crawl in the direction you are facing.", "Turn yourself around."});

  // 24
  Loc(24, kTunnelTitle, kTunnelDescription);
  Sit(24, 0, kTunnelStenchBehind);
  Sit(24, 1, kTunnelStenchAhead);
  Act(24, {0, 1}, {"Crawl in the direction you are facing.", "Turn yourself around."});

  // 25
  Loc(25, kTunnelTitle, kTunnelDescription);
  Sit(25, 0, kTunnelWorst);
  Sit(25, 1, kTunnelWorst);
  Act(25, {0, 1}, {"Crawl in the direction you are facing.", "Turn yourself around."});

  // 26
  Loc(26, kTunnelTitle, kTunnelDescription);
  Sit(26, 0, kTunnelStenchAhead);
  Sit(26, 1, kTunnelStenchBehind);
  Act(26, {0, 1}, {"Crawl in the direction you are facing.", "Turn yourself around."});

  // 27
  Loc(27, kTunnelTitle, kTunnelDescription);
  Sit(27, 0, kTunnelStrongAhead);
  Sit(27, 1, kTunnelStrongBehind);
  Act(27, {0, 1}, {"Crawl in the direction you are facing.", "Turn yourself around."});

  // 28
  Loc(28, kTunnelTitle, kTunnelDescription);
  Sit(28, 0, kTunnelFaintAhead);
  Sit(28, 1, kTunnelFaintBehind);
  Act(28, {0, 1}, {"Crawl in the direction you are facing.", "Turn yourself around."});

  // 29
  Loc(29, "End of Tunnel",
      "The tunnel ends in a small chamber where at last there is room to stand. The crawlspace you came "
      "through is its only opening.");
  Sit(29, 0, "Moss clinging to the walls gives off a dim light.");
  Act(29, {0}, {"Enter the crawlspace."});

  // 30
  Loc(30, "Cavern with Chasm - Near Side",
      "You are in a huge cavern. A deep, wide Chasm cuts across it from wall to wall, and its bottom is "
      "lost in darkness.\r\n\r\n"
      "The only exit on this side leads back to the branching passages. Near the edge of the Chasm stands "
      "a pedestal.");
  Sit(30, 0, kNearSide);
  Sit(30, 1, kNearBridge);
  Sit(30, 2, kNearBridge + " A rat sits in the middle of the bridge, staring at you, a small object in his mouth.");
  Sit(30, 3, kNearSide + " The Ogre is running straight at you!");
  Sit(30, 4, kNearBridge + " A large ugly Ogre is running toward you!");
  Sit(30, 5, kNearSide + " A large ugly Ogre is standing here too, but he has not noticed you.");
  Sit(30, 6, kNearBridge + " The Ogre is standing here too, but he has not noticed you.");
  Act(30, {0, 3, 5}, {"Return to the branching passageways area", "Jump across the Chasm"});
  Act(30, {1, 2, 4, 6},
      {"Return to the branching passageways area", "Jump across the Chasm", "Cross the Crystal Bridge"});

  // 31
  Loc(31, "Cavern with Chasm - Far Side",
      "You are on the far side of the huge cavern, looking back across the deep, wide Chasm. A doorway "
      "with a Wooden Door is set into the rock wall behind you.");
  Sit(31, 0, kFarSide);
  Sit(31, 1, kFarBridge);
  Sit(31, 2, kFarSide + " The Ogre is running straight at you!");
  Sit(31, 3, kFarBridge + " A large ugly Ogre is running toward you!");
  Act(31, {0, 2}, {"Enter the doorway", "Jump across the Chasm"});
  Act(31, {1, 3}, {"Enter the doorway", "Jump across the Chasm", "Cross the Crystal Bridge"});

  // 32
  Loc(32, "On the Crystal Bridge",
      "You are standing in the middle of the Crystal Bridge, high above the Chasm. From here you can cross "
      "to either side.");
  Sit(32, 0, "There is a circular depression in the middle of the bridge.");
  Act(32, {0}, {"Cross to the far side of the Chasm", "Cross to the near side of the Chasm"});

  // 33
  Loc(33, "Ogre's Den",
      "This is the Ogre's den. It is foul and reeking, and gnawed Bones lie scattered across the floor. A "
      "doorway leads back to the cavern.");
  Sit(33, 0, "There is a large Pile of Bones here.");
  Sit(33, 1, "There is a Patch of Dirt here.");
  Sit(33, 2, "There is a large hole in the floor leading to a room below.");
  Act(33, {0, 1}, {"Return to the cavern"});
  Act(33, {2}, {"Return to the cavern", "Lower yourself down through the hole in the floor"});

  // 34
  Loc(34, "Dungeon Cell",
      "This small, dirty room was once a dungeon cell. A small Rusty Door is set into one wall, a hole gapes in "
      "the ceiling above you, and a narrow Crevice splits the stone of another wall.");
  Sit(34, 0, "There is a loose Flat Rock in the floor.");
  Act(34, {0}, {"Exit through the hole in the ceiling", "Exit through the small Rusty Door"});

  // 35
  Loc(35, "River Landing",
      "You are standing on a wooden platform on the shore of an underground river, whose black water slides "
      "silently past. A gateway leads back to the dungeon.");
  Sit(35, 0, "There is a small rowboat at the landing");
  Sit(35, 1, "There are no boats at the landing.");
  Act(35, {0, 1}, {"Return to the Dungeon"});

  // 36
  Loc(36, "Downstream (in the Boat)",
      "You are sitting in a small rowboat on a river that runs between two towering cliffs.");
  Sit(36, 0, "The Boat is drifting steadily downstream.");
  Act(36, {0}, {"Row against the current", "Go with the flow"});

  // 37
  Loc(37, "Small Lake (in the Boat)",
      "You are in the rowboat on a small lake ringed by cliffs. On the far shore you can see a landing "
      "platform.");
  Sit(37, 0, "The Boat lies still in the middle of the lake.");
  Act(37, {0}, {"Row back into the river", "Row to the lakeshore landing"});

  // 38
  Loc(38, "Woods near Lake",
      "You are in a small wood on the shore of the lake. A landing platform juts out into the water, a "
      "cottage nestles among the trees, and a Metal Plate glows softly on the ground.");
  Sit(38, 0, "There are no boats at the landing.");
  Sit(38, 1, "There is a small rowboat at the landing.");
  Act(38, {0, 1}, {"Enter the cottage"});

  // 39
  Loc(39, "Cottage",
      "This cozy cottage is cluttered with bundles of drying herbs, bottles of potions and all manner of "
      "magical artifacts.");
  Sit(39, 0, "A Seer sits here with a crystal ball. She looks up as you come in.");
  Sit(39, 1, "There is a Seer here, peering into a crystal ball.");
  Sit(39, 2, "There is a Seer here, peering into a crystal ball, while magical emanations coruscate through the room.");
  Act(39, {0, 1, 2}, {"Leave the cottage"});

  // 40
  Loc(40, "Waterfall near the Black Tower",
      "You are standing on the rocks at the foot of a roaring waterfall. Above you rises a tall Black "
      "Tower, and near the base of the tower a Metal Plate glows.");
  Sit(40, 0, "In front of the tower a Hag tends a boiling Cauldron over a campfire.");
  Sit(40, 1, "There is a large gaping hole in the base of the tower.");
  Act(40, {0, 1}, {"Enter the Black Tower"});

  // 41
  Loc(41, "Stuffy Room",
      "You are in a small, dark room of solid rock. The air is stale, and you can see no way out.");
  Sit(41, 0, "A faint draft and a little light come up through a Small Hole in the floor.");

  // 42
  Loc(42, "Bright Tunnel",
      "At one end of this long tunnel a Natural Window looks out from high in the cliff, large enough to "
      "climb through. At the other end the tunnel opens into a small chamber.");
  Sit(42, 0, "A breeze blows in through the Natural Window, and sunlight floods the tunnel and the rooms beyond.");
  Act(42, {0}, {"Jump out of the Window", "Enter the Small Chamber"});

  // 43
  Loc(43, "Dirty Room",
      "Dust hangs thick in the air of this small square chamber, and loose soil lies heaped across its floor. "
      "Two small exits lead out of one corner, and a larger exit leads back to the bright tunnel.");
  Sit(43, 0, kSlimeTrail);
  Sit(43, 1, "You see a Slimy Mold here, rapidly sliding toward the exit!");
  Sit(43, 2, "You see no movement in the room.");
  Sit(43, 3, "There is a Slimy Mold here lying at your feet!");
  Act(43, {0}, {"Follow the trail of slime", "Use the un-slimy exit", "Return to the bright tunnel"});
  Act(43, {1}, {"Follow the Slimy Mold", "Use the other exit", "Return to the bright tunnel"});
  Act(43, {2}, {"Use the small exit on your left", "Use the small exit on your right", "Return to the bright tunnel"});
  Act(43, {3},
      {"Use the small exit on your left", "Use the small exit on your right", "Return to the bright tunnel",
       "Grab the Slimy Mold"});

  // 44
  Loc(44, "Damp Room",
      "The air of this small square chamber is heavy with moisture, water beads on the walls, and the soil "
      "underfoot is wet and clinging. Two small exits lead out of one corner.");
  Sit(44, 0, kSlimeTrail);
  Sit(44, 1, "You see a Slimy Mold here, rapidly sliding toward the exit!");
  Sit(44, 2, "You see no movement in the room.");
  Sit(44, 3, "There is a Slimy Mold here lying at your feet!");
  Act(44, {0}, {"Follow the trail of slime", "Use the un-slimy exit"});
  Act(44, {1}, {"Follow the Slimy Mold", "Use the other exit"});
  Act(44, {2}, {"Use the small exit on your left", "Use the small exit on your right"});
  Act(44, {3}, {"Use the small exit on your left", "Use the small exit on your right", "Grab the Slimy Mold"});
}

// The wilderness, the caves, the mine and the Evil Wizard's tower (45 to 88).
void InitWildsMineAndTower() {
  // 45
  Loc(45, "Musty Room ",
      "This small square chamber smells musty, and pale fungi sprout from every crack in its walls. "
      "Two small exits open side by side in one corner, and a low crawlspace leads out of the room.");
  Sit(45, 0, std::string(kSlimeTrail) + " You see a few Insects buzzing into the crawlspace.");
  Sit(45, 1,
      "You see a Slimy Mold here, rapidly sliding toward the exit! A few Insects are buzzing into the crawlspace.");
  Sit(45, 2, "You see a few Insects buzzing into the crawlspace.");
  Sit(45, 3, "There is a Slimy Mold here lying at your feet! A few Insects are buzzing into the crawlspace.");
  Acts(45, {0}, {{1, "Follow the trail of slime"}, {2, "Use the un-slimy exit"}, {3, "Follow the Insects"}});
  Acts(45, {1}, {{1, "Follow the Slimy Mold"}, {2, "Use the other exit"}, {3, "Follow the Insects"}});
  Acts(45, {2},
       {{1, "Use the small exit on your left"}, {2, "Use the small exit on your right"}, {3, "Follow the Insects"}});
  Acts(45, {3},
       {{1, "Use the small exit on your left"},
        {2, "Use the small exit on your right"},
        {3, "Follow the Insects"},
        {4, "Grab the Slimy Mold"}});

  // 46
  Loc(46, "Smelly Room",
      "This small square chamber reeks of decay; heaps of rotting vegetation lie moldering on the floor. "
      "Two small exits open side by side in one corner.");
  Sit(46, 0, kSlimeTrail);
  Sit(46, 1, "You see a Slimy Mold here, rapidly sliding toward the exit!");
  Sit(46, 2, "You see no movement in the room.");
  Sit(46, 3, "There is a Slimy Mold here lying at your feet!");
  Acts(46, {0}, {{1, "Follow the trail of slime"}, {2, "Use the un-slimy exit"}});
  Acts(46, {1}, {{1, "Follow the Slimy Mold"}, {2, "Use the other exit"}});
  Acts(46, {2}, {{1, "Use the small exit on your left"}, {2, "Use the small exit on your right"}});
  Acts(46, {3},
       {{1, "Use the small exit on your left"}, {2, "Use the small exit on your right"}, {3, "Grab the Slimy Mold"}});

  // 47
  Loc(47, "Hive",
      "You are inside a great hive. Its walls are honeycombed with papery cells, and hundreds of wasp-like "
      "Insects crawl over them and whirl through the air. Light falls through a hole high in the ceiling, "
      "far out of reach, and the only way out is a low crawlspace.");
  Sit(47, 0,
      "The droning rises to a furious pitch as the whole swarm turns its attention on you.\r\n\r\n"
      "The Insects are guarding their hive. Through the seething cloud you can just make out some Green Mushrooms.");
  Sit(47, 1, "Hardly any Insects are left in the hive; the few that remain crawl sluggishly over the cells.");
  Acts(47, {0, 1}, {{1, "Exit through the crawlspace."}});

  // 48
  Loc(48, "Cave - Entrance Alcove",
      "You stand in the entrance alcove of a cave. Crude drawings of snakes and birds are daubed across the walls, "
      "and a stone Altar stands against the rock. An opening leads on to a rear chamber, and daylight shows the "
      "way outside.");
  Sit(48, 0, "You are alone in the chamber.");
  Sit(48, 1, "There is an enormous Snake here, filling the chamber!");
  Acts(48, {0, 1, 2}, {{1, "Leave the cave"}, {2, "Enter the rear chamber"}});

  // 49
  Loc(49, "Cave - Rear Chamber",
      "This is a bare room of rock. An exit leads back to the entrance alcove, and a large hole in the floor "
      "drops into a tunnel that slopes steeply down into the dark.");
  Sit(49, 0, "There is an enormous Snake here, filling the chamber!");
  Sit(49, 1, "The chamber is empty");
  Acts(49, {0, 1}, {{1, "Return to the entrance"}, {2, "Enter the large hole"}});

  // 50
  Loc(50, "Cliff Top",
      "You are standing on a grassy cliff top beside a lake, with the wind tugging at your robes. Higher up the "
      "cliff a Raptor has built its nest, and the entrance to a cave opens in the rock nearby. Close to the edge "
      "of the cliff a Metal Plate glows softly.");
  Sit(50, 0, "A Flock of Plovers is feeding along the shore of the lake.");
  Sit(50, 1,
      "A Flock of Plovers is feeding along the shore of the lake. An enormous Snake lies coiled near the "
      "entrance of the cave.");
  Acts(50, {0, 1}, {{1, "Enter the cave"}, {2, "Jump off of the cliff"}});

  // 51
  Loc(51, "Base of Cliff",
      "The forest ends abruptly at the foot of a tall cliff. High above you, far out of reach, an opening gapes "
      "in the sheer rock face. A Metal Plate glows on the ground nearby.");
  Sit(51, 0, "You are currently alone here.");
  Sit(51, 1, "There is a wounded Raptor here!");
  Acts(51, {0, 1}, {{1, "Enter the forest"}});

  // 52
  Loc(52, "Forest Clearing",
      "You are in a grassy clearing, warm with sunlight after the shade of the trees. A path crosses it, leading "
      "one way deeper into the forest and the other way back to the base of the cliff.");
  Sit(52, 0, "A hunting party of Elves is making camp in the clearing.");
  Acts(52, {0}, {{1, "Return to the cliff base"}, {2, "Go deeper into the forest"}});

  // 53
  Loc(53, "Dark Woods",
      "The woods are dark and hushed here, for a thick canopy of branches shuts out the sky. One path leads back "
      "to the forest clearing; another winds into a dark grove.");
  Sit(53, 0, "There is a large Wooden Lift sitting on the ground.");
  Sit(53, 1, "There is a Rope Ladder hanging down from the treetops.");
  Acts(53, {0, 1}, {{1, "Travel to the forest clearing"}, {2, "Enter the dark grove"}});

  // 54
  Loc(54, "Treetop Village",
      "You are in an Elven village high in the treetops, where platforms and walkways are woven among the "
      "branches. A large Wooden Cage hangs from a sturdy bough, and rope ladders lie coiled at the edges of the "
      "platforms.");
  Sit(54, 0, "The Wooden Cage is occupied by a very large Raptor.");
  Sit(54, 1, "The Wooden Cage is broken and empty.");

  // 55
  Loc(55, "Dark Grove",
      "You are in a grove of thin, pale trees, and the soft ground between them is dotted with Mushrooms. The way "
      "back leads to the dark woods, and a muddy path winds away between the trunks.");
  Sit(55, 0, "Faint lights are dancing among the Mushrooms.");
  Sit(55, 1, "You see a group of Fairies dancing among the Mushrooms!");
  Sit(55, 2, "There is a bold female Fairy hovering in front of you!");
  Sit(55, 3, "There is nothing here but the Mushrooms.");
  Acts(55, {0, 1, 3}, {{1, "Go to the Dark Woods"}, {2, "Follow the muddy path"}});
  Acts(55, {2},
       {{1, "Go to the Dark Woods"},
        {2, "Follow the muddy path"},
        {3, "Kiss the Bold Fairy"},
        {4, "Grab the Bold Fairy"}});

  // 56
  Loc(56, "Desert Valley",
      "You are in a hot, sandy valley ringed by hills. A large cave and a small cave open into the hillside, a "
      "rocky path climbs up toward the hilltops, a dusty road winds away, and a muddy path leads off between the "
      "hills. In the center of the valley a Metal Plate glows in the sand.");
  Sit(56, 0, "There is nothing remarkable in the valley.");
  Sit(56, 1, "There is a dead Dragon in the valley!");
  Acts(56, {0, 1},
       {{1, "Climb the rocky path"},
        {2, "Follow the dusty road"},
        {3, "Take the muddy path"},
        {4, "Enter the large cave"},
        {5, "Enter the small cave"}});

  // 57
  Loc(57, "Hilltops",
      "You stand on a flat, rocky hilltop above the two caves. A Natural Skylight opens in the rock at your feet, "
      "looking down into the small cave, and a rocky path leads back down into the valley.");
  Sit(57, 0, "A group of Giants has set up camp here.");
  Sit(57, 1, "The Giants have made camp here and are feasting noisily around their fire.");
  Acts(57, {0, 1}, {{1, "Descend the rocky path"}});

  // 58
  Loc(58, "Dragon Cave",
      "This is the lair of a huge Dragon. The floor is littered with charred bones and scattered debris, "
      "and the air is hot and sulfurous. The cave has only one exit.");
  Sit(58, 0, "A huge Dragon lies asleep here, smoke curling from its nostrils. Behind it rises its Treasure Pile.");
  Sit(58, 1, "The Dragon is gone, but its Treasure Pile remains.");
  Acts(58, {0, 1}, {{1, "Leave the cave"}});

  // 59: in situation 1 only action 3 is filled; the rules see it as row 1.
  Loc(59, "Goblin Cave",
      "This is the small cave of the Goblins. Light falls through a Natural Skylight onto the Goblin King, who "
      "lounges on his throne. A prison cell is cut into one wall, many Goblin Guards stand about, and the cave "
      "has only one exit.");
  Sit(59, 0, "You are currently locked in the prison cell.");
  Sit(59, 1, "The prison cell is empty.");
  Acts(59, {0}, {{1, "Break out of the prison cell"}, {2, "Do time"}});
  Acts(59, {1}, {{3, "Leave the cave"}});

  // 60
  Loc(60, "Mining Campsite",
      "This is the campsite of the Dwarf Miners. A Forge is still working here, glowing red with heat. The "
      "entrance to the mine has been blocked by a collapse, and a dusty road leads back to the valley.");
  Sit(60, 0, "A Mad Dwarf sits on a Blanket, glaring about as if he were guarding the place.");
  Sit(60, 1, "The Mad Dwarf has run away.");
  Sit(60, 2, "There is a Trapdoor here, set into the ground.");
  Sit(60, 3, "The Trapdoor entrance has collapsed. There is no way to enter the mine.");
  Acts(60, {0, 1, 2, 3}, {{1, "Return to the valley"}});

  // 61 to 74: the mine areas.
  Area(61, "Area 18", "two tunnels as well as a ladder leading to a trapdoor in the ceiling.",
       "The tunnels are marked White-54 and Orange-33.\r\nThere is a Black Lever here.",
       {{1, "Climb the ladder and exit through the trapdoor"},
        {2, "Take the White tunnel to Area 54"},
        {3, "Take the Orange tunnel to Area 33"},
        {4, "Pull the Black Lever"}});
  Area(62, "Area 33", "three tunnels.",
       "The tunnels are marked Light-Blue-45, Yellow-12, and Orange-18.\r\nThere is a Red Lever here.",
       {{1, "Take the Light-Blue tunnel to Area 45"},
        {2, "Take the Yellow tunnel to Area 12"},
        {3, "Take the Orange tunnel to Area 18"},
        {4, "Pull the Red Lever"}});
  Area(63, "Area 45", "two tunnels.",
       "The tunnels are marked Orange-21, and Light-Blue-33.\r\nThere is a Gray Lever here.",
       {{1, "Take the Orange tunnel to Area 21"},
        {2, "Take the Light-Blue tunnel to Area 33"},
        {3, "Pull the Gray Lever"}});
  Area(64, "Area 21", "only one tunnel.", "The tunnel is marked Orange-45.\r\n There is a Tool Rack here.",
       {{1, "Take the Orange tunnel to Area 45"}});
  Area(65, "Area 12", "three tunnels",
       "The tunnels are marked Orange-36, Gray-54, and Yellow-33.\r\nThere is a Yellow Lever here.",
       {{1, "Take the Orange tunnel to Area 36"},
        {2, "Take the Gray tunnel to Area 54"},
        {3, "Take the Yellow tunnel to Area 33"},
        {4, "Pull the Yellow Lever"}});
  Area(66, "Area 54", "three tunnels.", "The tunnels are marked Gray-12, Red-27, and White-18.",
       {{1, "Take the Gray tunnel to Area 12"},
        {2, "Take the Red tunnel to Area 27"},
        {3, "Take the White tunnel to Area 18"}});
  Area(67, "Area 27", "three tunnels.", "The tunnels are marked Red-36, Gray-48, and Red-54.",
       {{1, "Take the Red tunnel to Area 36"},
        {2, "Take the Gray tunnel to Area 48"},
        {3, "Take the Red tunnel to Area 54"}});
  Area(68, "Area 36", "four tunnels.", "The tunnels are marked Orange-12, Dark-Blue-42, Orange-30, and Red-27.",
       {{1, "Take the Orange tunnel to Area 12"},
        {2, "Take the Dark-Blue tunnel to Area 42"},
        {3, "Take the Orange tunnel to Area 30"},
        {4, "Take the Red tunnel to Area 27"}});
  Area(69, "Area 48", "two tunnels.",
       "The tunnels are marked Yellow-30, and Gray-27.\r\nThere is a Light Blue Lever here.",
       {{1, "Take the Yellow tunnel to Area 30"},
        {2, "Take the Gray tunnel to Area 27"},
        {3, "Pull the Light Blue Lever"}});
  Area(70, "Area 30", "three tunnels.",
       "The tunnels are marked Orange-36, Purple-51, and Yellow-48.\r\nThere is a Purple Lever here.",
       {{1, "Take the Orange tunnel to Area 36"},
        {2, "Take the Purple tunnel to Area 51"},
        {3, "Take the Yellow tunnel to Area 48"},
        {4, "Pull the Purple Lever"}});
  Area(71, "Area 42", "two tunnels.",
       "The tunnels are marked Dark-Blue-36, and Purple-51.\r\nThere is a Green Lever here.",
       {{1, "Take the Dark-Blue tunnel to Area 36"},
        {2, "Take the Purple tunnel to Area 51"},
        {3, "Pull the Green Lever"}});
  Area(72, "Area 24", "two tunnels.",
       "The tunnels are marked Green-39, and Light-Blue-51.\r\nThere is a Dark Blue Lever here.",
       {{1, "Take the Green tunnel to Area 39"},
        {2, "Take the Light-Blue tunnel to Area 51"},
        {3, "Pull the Dark Blue Lever"}});
  Area(73, "Area 39", "only one tunnel.", "The tunnel is marked Green-24.\r\nThere is an Orange Lever here.",
       {{1, "Take the Green tunnel to Area 24"}, {2, "Pull the Orange Lever"}});
  Area(74, "Area 51", "three tunnels.",
       "The tunnels are marked Light-Blue-24, Purple-42, and Purple-30.\r\nThere is a Vein of Gold here.",
       {{1, "Take the Light-Blue tunnel to Area 24"},
        {2, "Take the Purple tunnel to Area 42"},
        {3, "Take the Purple tunnel to Area 30"}});
  Sit(74, 1, "The tunnels are marked Light-Blue-24, Purple-42, and Purple-30.\r\nThere is a Strange Doorway here.");
  Acts(74, {1},
       {{1, "Take the Light-Blue tunnel to Area 24"},
        {2, "Take the Purple tunnel to Area 42"},
        {3, "Take the Purple tunnel to Area 30"},
        {4, "Enter the Strange Doorway"}});

  // 75
  Loc(75, "Strange Room",
      "You are in an alien room crowded with strange equipment that hums and flickers. Tall tanks line the walls, "
      "with pale creatures floating motionless inside them, and the corpse of some creature lies stretched out on "
      "a table. Every door is sealed; the only way out is the Strange Doorway, filled with its shimmering red "
      "light. You feel at once that this room is a no-magic zone.");
  Sit(75, 0, "Something about this room makes you very uneasy.");
  Acts(75, {0}, {{1, "Enter the Strange Doorway"}});

  // 76
  Loc(76, "Entry Chamber",
      "The walls of this chamber are covered with magical carvings that seem to shift when you look away. There "
      "are doors marked Hot Room and Red Room, and a large gaping hole has been torn through one wall.");
  Sit(76, 0, "The entry chamber contains an Ornate Wall.");
  Sit(76, 1, "The Ornate Wall stands open, revealing a spiral staircase that winds upward.");
  Acts(76, {0}, {{1, "Enter the Hot Room"}, {2, "Enter the Red Room"}, {3, "Exit through the large gaping hole"}});
  Acts(76, {1},
       {{1, "Enter the Hot Room"},
        {2, "Enter the Red Room"},
        {3, "Exit through the large gaping hole"},
        {4, "Climb the spiral staircase"}});

  // 77
  Loc(77, "Hot Room",
      "The floor of this room is a sea of hot lava, bubbling and hissing, and the heat scorches your face. There "
      "are doors marked Green Room and Entry Chamber.");
  Sit(77, 0, "Many flames are shooting into the air.");
  Acts(77, {0}, {{1, "Enter the Green Room"}, {2, "Return to the Entry Chamber"}});

  // 78
  Loc(78, "Green Room",
      "Everything in this room is green: the walls, the floor and the ceiling. Its only door is marked Hot Room.");
  Sit(78, 0, "There is a Green Chest in the center of the room.");
  Acts(78, {0}, {{1, "Enter the Hot Room"}});

  // 79
  Loc(79, "Red Room",
      "Everything in this room is red: the walls, the floor and the ceiling. There is a door marked Entry Chamber, "
      "and a short staircase leads up, marked Poison Room.");
  Sit(79, 0, "There is a Red Chest in the center of the room.");
  Acts(79, {0}, {{1, "Return to the Entry Chamber"}, {2, "Climb the stairs"}});

  // 80
  Loc(80, "Poison Room",
      "This is a plain white room. There are doors marked Cold Room and Yellow Room, and a staircase leads down, "
      "marked Red Room.");
  Sit(80, 0, "The air is thick with poisonous vapors. There is no one else here.");
  Sit(80, 1, "The air is clean. There is no one else here.");
  Sit(80, 2, "The air is clean. There is a Fire Lizard here.");
  Sit(80, 3, "The air is thick with poisonous vapors. A dead Fire Lizard lies here.");
  Sit(80, 4, "The air is clean. A dead Fire Lizard lies here.");
  Acts(80, {0, 1, 2, 3, 4}, {{1, "Enter the Cold Room"}, {2, "Enter the Yellow Room"}, {3, "Descend the stairs"}});

  // 81
  Loc(81, "Cold Room",
      "This room is bitterly cold; frost coats the walls and your breath hangs in the air. There is a door marked "
      "Poison Room, and a short staircase leads up, marked Purple Room.");
  Sit(81, 0, "There is a Frost Lizard here.");
  Sit(81, 1, "There is a Fire Lizard here.");
  Sit(81, 2, "You are alone in the room.");
  Acts(81, {0, 1, 2}, {{1, "Enter the Poison Room"}, {2, "Climb the stairs"}});

  // 82
  Loc(82, "Yellow Room",
      "Everything in this room is yellow: the walls, the floor and the ceiling. There are doors marked Orange Room "
      "and Poison Room.");
  Sit(82, 0, "You are alone in the room.");
  Sit(82, 1, "There is a Fire Lizard here.");
  Acts(82, {0, 1}, {{1, "Enter the Orange Room"}, {2, "Enter the Poison Room"}});

  // 83
  Loc(83, "Orange Room",
      "Everything in this room is orange: the walls, the floor and the ceiling. There is a door marked Yellow "
      "Room, and a short staircase leads up, marked Blue Room.");
  Sit(83, 0, "There is a Fire Lizard here.");
  Sit(83, 1, "You are alone in the room.");
  Acts(83, {0, 1}, {{1, "Enter the Yellow Room"}, {2, "Climb the stairs"}});

  // 84
  Loc(84, "Blue Room",
      "Everything in this room is blue: the walls, the floor and the ceiling. A staircase leads down, marked "
      "Orange Room.");
  Sit(84, 0, "There is a Blue Chest in the center of the room.");
  Acts(84, {0}, {{1, "Descend the stairs"}});

  // 85
  Loc(85, "Purple Room",
      "Everything in this room is purple, and the walls are covered with drawings of Black Dragons. A staircase "
      "leads down, marked Cold Room.");
  Sit(85, 0, "There is a Purple Pedestal in the center of the Room.");
  Sit(85, 1, "There is a Purple Pedestal in the center of the Room, with the Statuette standing on it.");
  Sit(85, 2, "There is a Purple Pedestal in the center of the Room. Nothing stands on it.");
  Acts(85, {0, 1, 2}, {{1, "Descend the stairs"}});

  // 86
  Loc(86, "Antechamber",
      "This is the antechamber of the Evil Wizard's quarters, a foyer where visitors would wait to be received. A "
      "doorway leads to a larger chamber, a spiral staircase descends, and a Metal Plate glows in the center of "
      "the floor.");
  Sit(86, 0, "You are alone in the room.");
  Acts(86, {0}, {{1, "Enter the doorway"}, {2, "Descend the staircase"}});

  // 87
  Loc(87, "Living Quarters",
      "These are the Evil Wizard's living quarters, bare but for a bed and a small table. Exits lead to a Black "
      "Room and back to the Antechamber.");
  Sit(87, 0, "The Evil Wizard is asleep in his bed.");
  Sit(87, 1, "The Evil Wizard is gone.");
  Acts(87, {0, 1}, {{1, "Enter the Black Room"}, {2, "Return to the Antechamber"}});

  // 88
  Loc(88, "Black Room",
      "The walls, floor and ceiling of this room are painted black, and the gloom seems to swallow what little "
      "light there is. Its only door leads back to the living quarters.");
  Sit(88, 0, "There is a Black Chest in the center of the room.");
  Acts(88, {0}, {{1, "Return to the Living Quarters"}});
}

}  // namespace

void InitLocationText() {
  InitCastleAndDungeon();
  InitWildsMineAndTower();
}

}  // namespace qv
