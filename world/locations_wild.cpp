// Location texts of the wilderness, the caves, the mine and the Evil
// Wizard's tower (locations 45 to 88).
#include <initializer_list>
#include <string>
#include <utility>

#include "world/state.h"

namespace qv {

namespace {

// One entry of an action list. It stays a plain aggregate so that nested braces such as {{1,
// "Climb the ladder"}, {2, "Pull the lever"}} can build a list in place. It carries only a slot
// and a label: where an action leads is not stored here, so changing a label does not change what
// the action does.
struct Action {
  // The lists below use numbers 1 to 5 and leave slot 0 unwritten. The number is a direct index,
  // so ActText needs room for slot 5, which the valley at location 56 uses, in each situation that
  // is filled.
  int Number;  // the slot in ActText; the rules count rows, so keep the gaps
  // Each list below passes a string literal. Literals live for the whole program, so the pointer
  // remains valid after the temporary list is gone. A pointer into a local string would not give
  // that guarantee.
  const char* Text;
};

// Writes just the title and the description, so any other field of LocInfo[l] keeps its value. The
// strings come in by value and are moved on, which spares a second copy of the long texts. The
// index goes in unchecked: l has to be a valid entry of LocInfo.
void Loc(int l, std::string title, std::string description) {
  LocInfo[l].Title = std::move(title);
  LocInfo[l].Description = std::move(description);
}

// Sets the sentence for situation s of location l. Calling it again with the same pair replaces
// the earlier text. The same s must be used in Acts, because sentence and action list are tied
// together only by that number.
void Sit(int l, int s, std::string text) { SitText[l][s] = std::move(text); }

// The same action list in every situation named.
void Acts(int l, std::initializer_list<int> sits, std::initializer_list<Action> actions) {
  // Writes every action into every named situation: the call for location 80 names five situations
  // and three actions and so fills 15 entries. Nothing is cleared first. A slot that is not listed
  // keeps what it held, and a situation that is not named gets nothing, so a list that differs by
  // one action has to be written out in full. If two calls name the same slot, the later one wins.
  for (int s : sits)
    for (const Action& a : actions) ActText[l][s][a.Number] = a.Text;
}

// A mine area: every description shares the same opening.
void Area(int l, std::string title, const std::string& exits, std::string sentence,
          std::initializer_list<Action> actions) {
  // The exits phrase is glued to the end of the opening, so it must finish that sentence: "three
  // tunnels." gives "Exits include three tunnels." It is only read for the concatenation, hence
  // the const reference, while title and sentence are moved on.
  Loc(l, std::move(title), "This is one of many similar rooms in the mine. Exits include " + exits);
  // Only situation 0 is filled. A mine area with a further state needs its own Sit and Acts calls
  // after this, as location 74 has.
  Sit(l, 0, std::move(sentence));
  Acts(l, {0}, actions);
}

}  // namespace

// Fills the shared tables LocInfo, SitText and ActText for locations 45 to 88. Each block writes
// only under its own location number, so the blocks do not depend on each other's order, and
// running the function again stores the same texts. Situation and slot numbers act as keys:
// reorder the lines freely, but renumbering one changes which text a given state shows.
void InitLocationTextWild() {
  // 45
  Loc(45, "Musty Room ",
      "This small square chamber smells musty, and pale fungi sprout from every crack in its walls. "
      "Two small exits open side by side in one corner, and a low crawlspace leads out of the room.");
  // Here situation 0 means the Slimy Mold has just slipped out, 1 that it is still escaping, 2
  // that there is no sign of it and 3 that it lies within reach. Location 46 uses the same four
  // numbers with the same meaning, so keep the two in step.
  Sit(45, 0,
      "As you enter, something slides hastily out of the room, leaving a glistening trail of slime behind it. "
      "You see a few Insects buzzing into the crawlspace.");
  Sit(45, 1,
      "You see a Slimy Mold here, rapidly sliding toward the exit! A few Insects are buzzing into the crawlspace.");
  Sit(45, 2, "You see a few Insects buzzing into the crawlspace.");
  Sit(45, 3, "There is a Slimy Mold here lying at your feet! A few Insects are buzzing into the crawlspace.");
  // Slots 1 and 2 stand for the two small exits and slot 3 for the crawlspace in all four
  // situations; only the wording changes. Slot 1 reads "Follow the trail of slime" in situation 0
  // but "Use the small exit on your left" in situation 2, so the slot alone does not tell which
  // label was shown.
  Acts(45, {0}, {{1, "Follow the trail of slime"}, {2, "Use the un-slimy exit"}, {3, "Follow the Insects"}});
  Acts(45, {1}, {{1, "Follow the Slimy Mold"}, {2, "Use the other exit"}, {3, "Follow the Insects"}});
  Acts(45, {2},
       {{1, "Use the small exit on your left"}, {2, "Use the small exit on your right"}, {3, "Follow the Insects"}});
  // Grabbing the mold is added behind the exits, at slot 4, so that the three ways out keep their
  // numbers.
  Acts(45, {3},
       {{1, "Use the small exit on your left"},
        {2, "Use the small exit on your right"},
        {3, "Follow the Insects"},
        {4, "Grab the Slimy Mold"}});

  // 46
  Loc(46, "Smelly Room",
      "This small square chamber reeks of decay; heaps of rotting vegetation lie moldering on the floor. "
      "Two small exits open side by side in one corner.");
  Sit(46, 0, "As you enter, something slides hastily out of the room, leaving a glistening trail of slime behind it.");
  Sit(46, 1, "You see a Slimy Mold here, rapidly sliding toward the exit!");
  Sit(46, 2, "You see no movement in the room.");
  Sit(46, 3, "There is a Slimy Mold here lying at your feet!");
  Acts(46, {0}, {{1, "Follow the trail of slime"}, {2, "Use the un-slimy exit"}});
  Acts(46, {1}, {{1, "Follow the Slimy Mold"}, {2, "Use the other exit"}});
  Acts(46, {2}, {{1, "Use the small exit on your left"}, {2, "Use the small exit on your right"}});
  // This room has no crawlspace, so "Grab the Slimy Mold" sits in slot 3 here and in slot 4 at
  // location 45. Code that handles the action by number has to look at the location too.
  Acts(46, {3},
       {{1, "Use the small exit on your left"}, {2, "Use the small exit on your right"}, {3, "Grab the Slimy Mold"}});

  // 47
  Loc(47, "Hive",
      "You have crawled into a hive. The walls are honeycombed with papery cells, and hundreds of wasp-like "
      "Insects crawl over them and whirl through the air. Daylight streams in through a hole in the ceiling; "
      "the only other way out is the low crawlspace behind you.");
  // The doubled \r\n puts a blank line between the two paragraphs of this sentence.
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
  // The numbers run the other way round from locations 48 and 50: here 0 means the Snake is
  // present, there it is 1. With all three at 0, the texts agree on a Snake in the rear chamber
  // and nowhere else, so moving it means changing more than one location's situation.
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
  // The Metal Plate is named in the description but has no entry in the list. The same holds for
  // the plates at locations 51, 56 and 86.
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
  // Situation 2 is left out because it gets its own list below, with two more actions. That list
  // repeats the two paths, since nothing is inherited from another situation.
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
  // The five ways out are the same whether or not the dead Dragon lies here, so one call covers
  // both situations.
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
  // The text lands in ActText[59][1][3]. Slots 1 and 2 of this situation are not written here, and
  // the two prison actions above do not show through, because they belong to situation 0.
  Acts(59, {1}, {{3, "Leave the cave"}});

  // 60
  Loc(60, "Mining Campsite",
      "This is the campsite of the Dwarf Miners. A Forge is still working here, glowing red with heat. The "
      "entrance to the mine has been blocked by a collapse, and a dusty road leads back to the valley.");
  Sit(60, 0, "A Mad Dwarf sits on a Blanket, glaring about as if he were guarding the place.");
  Sit(60, 1, "The Mad Dwarf has run away.");
  Sit(60, 2, "There is a Trapdoor here, set into the ground.");
  Sit(60, 3, "The Trapdoor entrance has caved in. There is no way into the mine now.");
  // All four states offer only the road back. Even in situation 2 the Trapdoor appears in the
  // sentence and not in the action list.
  Acts(60, {0, 1, 2, 3}, {{1, "Return to the valley"}});

  // 61 to 74: the mine areas.
  Area(61, "Area 18", "two tunnels as well as a ladder leading to a trapdoor in the ceiling.",
       "The tunnels are marked White-54 and Orange-33.\r\nThere is a Black Lever here.",
       {{1, "Climb the ladder and exit through the trapdoor"},
        {2, "Take the White tunnel to Area 54"},
        {3, "Take the Orange tunnel to Area 33"},
        {4, "Pull the Black Lever"}});
  // The area number in a title is not the location number. Locations 61 to 74 are, in order, Areas
  // 18, 33, 45, 21, 12, 54, 27, 36, 48, 30, 42, 24, 39 and 51. "Take the Orange tunnel to Area 18"
  // therefore names location 61, while location 18 is a different place.
  Area(62, "Area 33", "three tunnels.",
       "The tunnels are marked Light-Blue-45, Yellow-12, and Orange-18.\r\nThere is a Red Lever here.",
       {{1, "Take the Light-Blue tunnel to Area 45"},
        {2, "Take the Yellow tunnel to Area 12"},
        {3, "Take the Orange tunnel to Area 18"},
        {4, "Pull the Red Lever"}});
  // Each tunnel is named from both ends with the same color: Light-Blue-33 here matches
  // Light-Blue-45 in Area 33. Changing a color or a target means editing both areas, and in each
  // of them both the sentence and the action label.
  Area(63, "Area 45", "two tunnels.",
       "The tunnels are marked Orange-21, and Light-Blue-33.\r\nThere is a Gray Lever here.",
       {{1, "Take the Orange tunnel to Area 21"},
        {2, "Take the Light-Blue tunnel to Area 33"},
        {3, "Pull the Gray Lever"}});
  Area(64, "Area 21", "only one tunnel.", "The tunnel is marked Orange-45.\r\n There is a Tool Rack here.",
       {{1, "Take the Orange tunnel to Area 45"}});
  // A lever comes after the tunnels, so its slot depends on how many exits precede it: 4 here, 3
  // in Area 45 and 2 in Area 39. Lever colors are separate from tunnel colors; Area 33 has a Red
  // Lever but no red tunnel.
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
  // Two tunnels here are Red, so the color alone does not pick one; the area number in the label
  // does. Area 36 has two Orange tunnels and Area 51 two Purple ones.
  Area(67, "Area 27", "three tunnels.", "The tunnels are marked Red-36, Gray-48, and Red-54.",
       {{1, "Take the Red tunnel to Area 36"},
        {2, "Take the Gray tunnel to Area 48"},
        {3, "Take the Red tunnel to Area 54"}});
  // With four tunnels and no lever, slot 4 is a way out here, unlike in Areas 18, 33, 12 and 30,
  // where it pulls a lever.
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
  // A second state of the same area: the Strange Doorway takes the place of the Vein of Gold in
  // the sentence. Title and description come from the Area call above and serve both situations.
  Sit(74, 1, "The tunnels are marked Light-Blue-24, Purple-42, and Purple-30.\r\nThere is a Strange Doorway here.");
  // The tunnels are listed again because Area filled only situation 0. The doorway goes last, so
  // slots 1 to 3 mean the same tunnels in both states.
  Acts(74, {1},
       {{1, "Take the Light-Blue tunnel to Area 24"},
        {2, "Take the Purple tunnel to Area 42"},
        {3, "Take the Purple tunnel to Area 30"},
        {4, "Enter the Strange Doorway"}});

  // 75
  Loc(75, "Strange Room",
      "You are in an alien room crowded with strange equipment that hums and flickers. Tall tanks line the walls, "
      "with pale creatures floating motionless inside them, and the corpse of some creature lies stretched out on "
      "a table. Every door is sealed; the glowing doorway is the only way out. You feel at once that this room is "
      "a no-magic zone.");
  Sit(75, 0, "Something about this room makes you very uneasy.");
  // The same label has slot 1 on this side and slot 4 in Area 51.
  Acts(75, {0}, {{1, "Enter the Strange Doorway"}});

  // 76
  Loc(76, "Entry Chamber",
      "The walls of this chamber are covered with magical carvings that seem to shift when you look away. There "
      "are doors marked Hot Room and Red Room, and a large gaping hole has been torn through one wall.");
  Sit(76, 0, "The entry chamber contains an Ornate Wall.");
  Sit(76, 1, "The Ornate Wall stands open, revealing a spiral staircase that winds upward.");
  Acts(76, {0}, {{1, "Enter the Hot Room"}, {2, "Enter the Red Room"}, {3, "Exit through the large gaping hole"}});
  // Once the Ornate Wall is open, the staircase is added as slot 4 and the three older exits keep
  // their slots. In situation 0 that slot is not filled here, so the closed wall offers no way up.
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
  // The list holds only the door; the Green Chest is mentioned in the sentence alone. The Red,
  // Blue and Black Chests at locations 79, 84 and 88 are treated alike.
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
  // The five situations combine two facts, the air and the Fire Lizard. Poisoned air goes with no
  // lizard (0) or a dead one (3); clean air goes with none (1), a living one (2) or a dead one
  // (4). There is no text for a living lizard in poisoned air, so a change to either fact has to
  // pick the number that fits both.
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
  // Situation numbers are local to each room. The Fire Lizard is situation 1 here and in the
  // Yellow Room, 0 in the Orange Room and 2 in the Poison Room, so moving it from room to room
  // cannot reuse one number.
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
  // Situation 0 says nothing about the top of the pedestal, 1 shows the Statuette on it and 2
  // states that it is bare. Keep 0 and 2 apart, since the player reads a different sentence in
  // each.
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
  // Both exits stay listed while the Evil Wizard sleeps and after he is gone; only the sentence
  // tells the two states apart.
  Acts(87, {0, 1}, {{1, "Enter the Black Room"}, {2, "Return to the Antechamber"}});

  // 88
  Loc(88, "Black Room",
      "The walls, floor and ceiling of this room are painted black, and the gloom seems to swallow what little "
      "light there is. Its only door leads back to the living quarters.");
  Sit(88, 0, "There is a Black Chest in the center of the room.");
  Acts(88, {0}, {{1, "Return to the Living Quarters"}});
}

}  // namespace qv
