// Location texts of the scale game, the plate, the two end locations, the
// castle, the dungeon, the river and the first rooms behind the cliff.
#include <initializer_list>
#include <string>

#include "world/state.h"

namespace qv {

namespace {

// Overwrites both texts of one location. The number is used as an index with no check, so l must
// lie within LocInfo. Titles need not be unique: 5, 6 and 7 share one.
void Loc(int16_t l, const std::string& title, const std::string& description) {
  LocInfo[l].Title = title;
  LocInfo[l].Description = description;
}

// One text for each pair of location and situation. A new situation needs a call here and also its
// number in one of the location's Act lists, or this code gives it no actions.
void Sit(int16_t l, int16_t s, const std::string& text) { SitText[l][s] = text; }

// Actions 1, 2, 3, ... in list order, the same texts in every situation named.
void Act(int16_t l, std::initializer_list<int16_t> sits, std::initializer_list<const char*> texts) {
  // Each situation starts again at action 1, so slot 0 is not written. Act(18, {0, 1}, ...) with
  // two texts fills ActText[18][0][1] and [2], then ActText[18][1][1] and [2]. Slots past the end
  // of the list keep what they held.
  for (int16_t s : sits) {
    int16_t a = 1;
    // A text's place in the list is its action number, so a text put in the middle renumbers those
    // after it.
    for (const char* text : texts) ActText[l][s][a++] = text;
  }
}

// A std::string rather than a plain literal, because the two ending texts are joined with + and
// two literals cannot be added.
const std::string kStars = "************";

// The Long Tunnel: seven segments alike but for the smell and the light.
const char* const kTunnelTitle = "Long Tunnel";
// Neighbouring literals are joined with nothing between them, so the space between two words has
// to stand inside one of the pieces, here at the end of the first.
const char* const kTunnelDescription =
    "You are crawling on your hands and knees through a long, narrow, dark tunnel. The rock presses in "
    "on every side; there is no room to stand, and barely room to turn around.";
// Behind and Ahead are as the player sees them, so each strength of smell comes as a pair: turning
// around swaps one text for the other while the smell stays the same.
const char* const kTunnelFaintBehind =
    "A faint bad smell hangs in the air. Light trickles in from the opening behind you.";
const char* const kTunnelFaintAhead =
    "A faint bad smell hangs in the air. Light trickles in from the opening ahead of you.";
const char* const kTunnelStrongBehind =
    "A strong bad smell fills the tunnel. Dim light reaches you from the opening behind you.";
const char* const kTunnelStrongAhead =
    "A strong bad smell fills the tunnel. Dim light reaches you from the opening ahead of you.";
const char* const kTunnelStenchBehind =
    "A strong stench chokes the tunnel and gives you a pounding headache. A very faint light glimmers "
    "from the opening behind you.";
const char* const kTunnelStenchAhead =
    "A strong stench chokes the tunnel and gives you a pounding headache. A very faint light glimmers "
    "from the opening ahead of you.";
// It names no direction, so one text serves both ways of facing in location 25, the middle
// segment.
const char* const kTunnelWorst =
    "The stench here is unbearable and your head is spinning; you feel dizzy. Almost no light reaches "
    "this part of the tunnel.";

// The two sides of the Chasm, with and without the Crystal Bridge.
const std::string kNearSide = "You are standing at the near side of the wide Chasm.";
// Must stay below kNearSide: strings like these are built at program start in the order they are
// defined in the file, and this one copies the other. The same holds for kFarBridge and kFarSide.
const std::string kNearBridge = kNearSide + " A Crystal Bridge spans the Chasm, glittering faintly in the gloom.";
const std::string kFarSide = "You are standing at the far side of the wide Chasm.";
const std::string kFarBridge = kFarSide + " A Crystal Bridge spans the Chasm, glittering faintly in the gloom.";

// Every slime room begins the same way.
const char* const kSlimeTrail =
    "As you enter, something slides hastily out of the room, leaving a glistening trail of slime behind it.";

}  // namespace

// Fills the shared tables block by block: Loc for the title and description, Sit for each
// situation, Act for the choices. It only assigns, so a second call writes the same texts again.
// The blocks do not depend on each other's order, but the strings above must be built first, so it
// must not run from another file's start-up initialisation. Numbers 10 and 21 are not set here.
void InitLocationTextCastle() {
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
  // The colours get their action numbers from this order: Red 1, Yellow 2, Blue 3, Orange 4,
  // Purple 5, Green 6. Code that acts on the number has to agree with it.
  Act(6, {0},
      {"Place a Red weight on the scale", "Place a Yellow weight on the scale", "Place a Blue weight on the scale",
       "Place a Orange weight on the scale", "Place a Purple weight on the scale",
       "Place a Green weight on the scale"});

  // 7
  Loc(7, "Playing the Game",
      "You are about to play the balance-scale game with the Mad Dwarf. He crouches beside the scale, "
      "rubbing his hands together and grinning wildly at you.");
  Sit(7, 0, "You must choose who plays first.");
  // The player going first is action 1, the Dwarf going first action 2.
  Act(7, {0}, {"You play first", "Let the Dwarf play first"});

  // 8
  Loc(8, "Standing on the Metal Plate",
      "A glowing field of magic energy surrounds you, humming and crackling on every side. Beyond its "
      "shimmering wall you can see nothing at all.");
  Sit(8, 0, "");
  // Seven destinations take actions 1 to 7, from the Castle to the Tower, and stepping off is 8. A
  // destination added before the last entry would move stepping off to 9.
  Act(8, {0},
      {"Travel to the Castle location", "Travel to the Lake location", "Travel to the Waterfall location",
       "Travel to the Hills location", "Travel to the Forest location", "Travel to the Cliff location",
       "Travel to the Tower location", "Step off of the plate"});

  // 9
  Loc(9, "END OF GAME", "The game is over. You won! You can't do anything else!");
  // The + chain works because kStars is its second operand: the first sum is already a
  // std::string, and each literal after it is added to that. No action texts are set for this
  // location, as the game is over.
  Sit(9, 0, "\r\n" + kStars + " THE END! " + kStars + "\r\n\r\n" + "Congratulations! You have finished the game!");

  // 11
  Loc(11, "DEATH", "You can't look at anything!");
  // Joined in the same way as the winning text, with kStars early in the chain. Here too no action
  // texts are set; the player is pointed to the menus instead.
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
  // The situation follows the player's orders: 0 sends him to the Wizard-Master, 1 to the
  // War-Mage, and 2 has him on a Quest.
  Sit(12, 0, "You are an apprentice at the Wizard's Academy, and you have been told to report to the Wizard-Master.");
  Sit(12, 1, "You are an apprentice at the Wizard's Academy, and you have been told to report to the War-Mage.");
  Sit(12, 2, "You are an apprentice at the Wizard's Academy, and you are on an official Quest.");
  // One list for all three situations, so an action number means the same whatever the player's
  // orders are: 6 is the Gateway, 9 the attack on the Guards.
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
  // The way back is offered with the room empty and in front of the King alike; the list does not
  // tell the two apart.
  Act(13, {0, 1}, {"Return to the Great Hall"});

  // 14
  Loc(14, "War-Mage's Room",
      "Murals of magic battles cover the walls of the War-Mage's Room, full of lightning, fire and "
      "falling armies. Glass cases hold rows of striped combat wands, and a large desk fills the far end "
      "of the room.");
  Sit(14, 0, "The War-Mage is working at his desk. He looks up, clearly annoyed by your visit.");
  Sit(14, 1, "The War-Mage is sitting at his desk, staring at you.");
  // The same words as situation 1 in a slot of its own: a change to one of the two leaves the
  // other as it was, so edit both to keep them alike.
  Sit(14, 2, "The War-Mage is sitting at his desk, staring at you.");
  Sit(14, 3, "The War-Mage is standing behind his desk, frowning at you.");
  Sit(14, 4, "The War-Mage is not presently here.");
  // All five situations must be named, the one with the War-Mage away included, or the player
  // would have no text here for leaving.
  Act(14, {0, 1, 2, 3, 4}, {"Return to the Great Hall"});

  // 15
  Loc(15, "Magic Shop",
      "You are in a small shop cluttered from floor to ceiling with magic objects, every one of them for "
      "sale. Behind the counter the Shop-Keeper smiles at you.");
  Sit(15, 0, "The Shop-Keeper seems eager to serve you.");
  Sit(15, 1, "The Shop-Keeper is displaying his wares.");
  Sit(15, 2, "The Shop-Keeper is displaying magic Wands.");
  Sit(15, 3, "The Shop-Keeper is displaying various magic items.");
  // Leaving is the only action text set, even while wares are on display; what the Shop-Keeper
  // shows changes the situation text alone.
  Act(15, {0, 1, 2, 3}, {"Return to the Great Hall"});

  // 16
  Loc(16, "Wizard's Laboratory",
      "Benches and cabinets line the walls of the Wizard's Laboratory, cluttered with flasks, burners, "
      "scales and stranger equipment for experimental magic research. The air smells of smoke and sulphur.");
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
  // Situation 2, with nobody in the room, keeps the same way out as the two with the
  // Wizard-Master.
  Act(17, {0, 1, 2}, {"Return to the Great Hall"});

  // 18
  Loc(18, "Dungeon Entrance",
      "You are in a dim alcove at the foot of the stairs. Set into the stone wall before you is a Massive "
      "Door.");
  Sit(18, 0, "The door is closed.");
  Sit(18, 1, "The door is open.");
  // Entering the Dungeon is listed with the door closed as well as open. The list says nothing
  // about whether the step succeeds, so the state of the door has to be judged where the action is
  // carried out.
  Act(18, {0, 1}, {"Enter the Dungeon", "Ascend the Stairs"});

  // 19
  Loc(19, "Dungeon: Branching Passages",
      "You are in a dark room deep below the castle. Three ways lead on from here: a wide passage, a "
      "narrow passage and a low crawlspace.");
  Sit(19, 0, "A faint light is emanating from the crawlspace.");
  Sit(19, 1, "The crawlspace has suffered a cave-in.");
  // The crawlspace stays action 3 after the cave-in. Dropping it from situation 1 would turn
  // leaving the Dungeon from action 4 into 3 there, and the numbers would differ between the two
  // situations.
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
  // The Rusty Door is 1, the Iron Gate 2 and the way back 3, whether or not the rat is about.
  Act(20, {0, 1, 2},
      {"Exit through the small Rusty Door", "Exit through the large Iron Gate",
       "Return to the branching passageways area"});

  // 22
  Loc(22, kTunnelTitle, kTunnelDescription);
  // In 22 to 24 situation 0 has the light behind and 1 has it ahead; in 26 to 28 it is the other
  // way round. Read in order of number, situation 0 thus fits a player facing from 22 towards 28,
  // and 1 one facing back.
  Sit(22, 0, kTunnelFaintBehind);
  Sit(22, 1, kTunnelFaintAhead);
  // Action 1 goes the way the player faces, so its text needs no direction and the same pair
  // serves all seven segments.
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
  // Both situations are set although the words are equal: the player still faces one way or the
  // other, and each way has its own slot.
  Sit(25, 0, kTunnelWorst);
  Sit(25, 1, kTunnelWorst);
  Act(25, {0, 1}, {"Crawl in the direction you are facing.", "Turn yourself around."});

  // 26
  Loc(26, kTunnelTitle, kTunnelDescription);
  // From here the pair is swapped: situation 0, light behind in 24, now has it ahead, as the
  // nearer opening is the one the player is moving towards. Putting Behind first again would turn
  // him around in the text.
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
  // The crawlspace is the only opening, so going back into it is the single choice.
  Act(29, {0}, {"Enter the crawlspace."});

  // 30
  Loc(30, "Cavern with Chasm - Near Side",
      "You are in a huge cavern. A deep, wide Chasm cuts across it from wall to wall, and its bottom is "
      "lost in darkness.\r\n\r\n"
      "The only exit on this side leads back to the branching passages. Near the edge of the Chasm stands "
      "a pedestal.");
  Sit(30, 0, kNearSide);
  Sit(30, 1, kNearBridge);
  // The added sentence begins with a space because kNearBridge ends at its full stop; without it
  // the two would run together.
  Sit(30, 2, kNearBridge + " A rat sits in the middle of the bridge, staring at you, a small object in his mouth.");
  Sit(30, 3, kNearSide + " The Ogre is running straight at you!");
  Sit(30, 4, kNearBridge + " A large ugly Ogre is running toward you!");
  Sit(30, 5, kNearSide + " A large ugly Ogre is standing here too, but he has not noticed you.");
  Sit(30, 6, kNearBridge + " The Ogre is standing here too, but he has not noticed you.");
  // Situations 0, 3 and 5 are the ones built on kNearSide, with no bridge, so crossing it is not
  // offered. A new situation belongs in this list or the next according to the text it is built
  // on.
  Act(30, {0, 3, 5}, {"Return to the branching passageways area", "Jump across the Chasm"});
  // Crossing the bridge comes last, as action 3, so that 1 and 2 mean the same with and without
  // it.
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
  // The same split as on the near side, but with other numbers: here 0 and 2 have no bridge, 1 and
  // 3 have it. Situation 2 is a rat on the bridge there and a running Ogre without a bridge here,
  // so numbers cannot be carried from one side to the other.
  Act(31, {0, 2}, {"Enter the doorway", "Jump across the Chasm"});
  Act(31, {1, 3}, {"Enter the doorway", "Jump across the Chasm", "Cross the Crystal Bridge"});

  // 32
  Loc(32, "On the Crystal Bridge",
      "You are standing in the middle of the Crystal Bridge, high above the Chasm. From here you can cross "
      "to either side.");
  Sit(32, 0, "There is a circular depression in the middle of the bridge.");
  // The far side is action 1 and the near side action 2, so neither is named as the way back: the
  // player may have come from either end.
  Act(32, {0}, {"Cross to the far side of the Chasm", "Cross to the near side of the Chasm"});

  // 33
  Loc(33, "Ogre's Den",
      "This is the Ogre's den. It is foul and reeking, and gnawed Bones lie scattered across the floor. A "
      "doorway leads back to the cavern.");
  Sit(33, 0, "There is a large Pile of Bones here.");
  Sit(33, 1, "There is a Patch of Dirt here.");
  Sit(33, 2, "There is a large hole in the floor leading to a room below.");
  // The pile and the dirt give no way down, so these two situations get one action; the hole in
  // situation 2 adds the second.
  Act(33, {0, 1}, {"Return to the cavern"});
  Act(33, {2}, {"Return to the cavern", "Lower yourself down through the hole in the floor"});

  // 34
  Loc(34, "Dungeon Cell",
      "This small, dirty room was once a dungeon cell. There is a small Rusty Door, a hole in the ceiling "
      "and a Crevice in one wall.");
  Sit(34, 0, "There is a loose Flat Rock in the floor.");
  // Here the hole in the ceiling is action 1 and the Rusty Door action 2, while in the corridor of
  // location 20 the Rusty Door is 1.
  Act(34, {0}, {"Exit through the hole in the ceiling", "Exit through the small Rusty Door"});

  // 35
  Loc(35, "River Landing",
      "You are standing on a wooden platform on the shore of an underground river, whose black water slides "
      "silently past. A gateway leads back to the dungeon.");
  // Situation 0 has the boat here and 1 has none. The woods by the lake, location 38, number it
  // the other way round, so the two landings must not share a test on the number.
  Sit(35, 0, "There is a small rowboat at the landing");
  Sit(35, 1, "There are no boats at the landing.");
  // Only the way back is listed, even with the boat at the landing; boarding it has no action text
  // here.
  Act(35, {0, 1}, {"Return to the Dungeon"});

  // 36
  Loc(36, "Downstream (in the Boat)",
      "You are sitting in a small rowboat on a river that runs between two towering cliffs.");
  Sit(36, 0, "The Boat is drifting steadily downstream.");
  // Rowing against the current is action 1, drifting on is 2.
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
  // The reverse of location 35: 0 means no boat, 1 means the boat is here.
  Sit(38, 0, "There are no boats at the landing.");
  Sit(38, 1, "There is a small rowboat at the landing.");
  // The cottage is the one listed action; neither the boat nor the Metal Plate has a text of its
  // own here.
  Act(38, {0, 1}, {"Enter the cottage"});

  // 39
  Loc(39, "Cottage",
      "This cosy cottage is cluttered with bundles of drying herbs, bottles of potions and all manner of "
      "magical artifacts.");
  Sit(39, 0, "A Seer sits here with a crystal ball. She looks up as you come in.");
  Sit(39, 1, "There is a Seer here, peering into a crystal ball.");
  // Differs from situation 1 only by what follows the crystal ball, so a change to the shared
  // opening has to be made in both.
  Sit(39, 2, "There is a Seer here, peering into a crystal ball, while magical emanations coruscate through the room.");
  Act(39, {0, 1, 2}, {"Leave the cottage"});

  // 40
  Loc(40, "Waterfall near the Black Tower",
      "You are standing on the rocks at the foot of a roaring waterfall. Above you rises a tall Black "
      "Tower, and near the base of the tower a Metal Plate glows.");
  Sit(40, 0, "In front of the tower a Hag tends a boiling Cauldron over a campfire.");
  Sit(40, 1, "There is a large gaping hole in the base of the tower.");
  // The same text serves the tower with the Hag before it and the tower with a hole in its base.
  Act(40, {0, 1}, {"Enter the Black Tower"});

  // 41
  Loc(41, "Stuffy Room",
      "You are in a small, dark room of solid rock. The air is stale, and you can see no way out.");
  // No action texts are set for this location, which fits a room with no way out in sight.
  Sit(41, 0, "A draught and a little light come up through a Small Hole in the floor.");

  // 42
  Loc(42, "Bright Tunnel",
      "This long tunnel ends on one side in a Natural Window high in the cliff, large enough to climb "
      "through. At the other end the tunnel opens into a small chamber.");
  Sit(42, 0, "A breeze blows in through the Natural Window, and sunlight floods the tunnel and the rooms beyond.");
  Act(42, {0}, {"Jump out of the Window", "Enter the Small Chamber"});

  // 43
  Loc(43, "Dirty Room",
      "This small square chamber is full of dust and loose soil. Two small exits lead out of one corner, "
      "and a larger exit leads back to the bright tunnel.");
  Sit(43, 0, kSlimeTrail);
  Sit(43, 1, "You see a Slimy Mold here, rapidly sliding toward the exit!");
  Sit(43, 2, "You see no movement in the room.");
  Sit(43, 3, "There is a Slimy Mold here lying at your feet!");
  // Four lists rather than one, as the exits are named by what the player can see: by the slime in
  // 0, by the Mold in 1, by left and right in 2 and 3. In each, 1 and 2 are the small exits and 3
  // is the bright tunnel.
  Act(43, {0}, {"Follow the trail of slime", "Use the un-slimy exit", "Return to the bright tunnel"});
  Act(43, {1}, {"Follow the Slimy Mold", "Use the other exit", "Return to the bright tunnel"});
  Act(43, {2}, {"Use the small exit on your left", "Use the small exit on your right", "Return to the bright tunnel"});
  // Grabbing the Mold is added at the end, as action 4, so the three exits keep their numbers.
  Act(43, {3},
      {"Use the small exit on your left", "Use the small exit on your right", "Return to the bright tunnel",
       "Grab the Slimy Mold"});

  // 44
  Loc(44, "Damp Room",
      "This small square chamber is full of moisture and wet soil. Two small exits lead out of one corner.");
  Sit(44, 0, kSlimeTrail);
  Sit(44, 1, "You see a Slimy Mold here, rapidly sliding toward the exit!");
  Sit(44, 2, "You see no movement in the room.");
  Sit(44, 3, "There is a Slimy Mold here lying at your feet!");
  Act(44, {0}, {"Follow the trail of slime", "Use the un-slimy exit"});
  Act(44, {1}, {"Follow the Slimy Mold", "Use the other exit"});
  Act(44, {2}, {"Use the small exit on your left", "Use the small exit on your right"});
  // With no way back to the bright tunnel from this room, grabbing the Mold is action 3 here but 4
  // in location 43. Code shared by the two rooms has to allow for that.
  Act(44, {3}, {"Use the small exit on your left", "Use the small exit on your right", "Grab the Slimy Mold"});
}

}  // namespace qv
