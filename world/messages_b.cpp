// Result messages 190 to 375: the river, the Black Tower, the Hag and the
// Seer, the far plates, the forest and cliff, the Giants, the Elves, the
// Fairies and the Goblin Cave.
#include "world/state.h"

namespace qv {

namespace {

// Stores only the pointer it is given, with no range check and no test for an earlier entry. A
// number used twice silently keeps the later text, and n must be a valid index into Messages. The
// callers below pass string literals, which live for the whole run, so the stored text does not
// expire. The unnamed namespace keeps this one-letter name local to the file, so another file can
// define its own M without a clash at link time.
void M(int n, const char* text) { Messages[n] = text; }

}  // namespace

// Fills slots 190 to 375 in ascending order, one call per slot and no gaps: 375 - 190 + 1 = 186
// texts. No call depends on another, so the number alone ties a text to its use, and renumbering
// breaks any lookup by the old number. Long texts are split into adjacent literals, which the
// compiler joins with nothing between them. The space before a closing quote is therefore what
// keeps two words apart, and dropping it would print them run together.
void InitMessagesB() {
  // The Boat and the river.
  M(190, "It is a small wooden rowboat with a pair of oars. It looks old, but it is in good condition and "
         "should carry you safely.");
  M(191, "You push the Boat away from the landing and jump in. The current seizes it at once and carries you "
         "swiftly downstream, through the dark tunnel and out into bright daylight!");
  M(192, "You row against the current with all your might, but it is far too strong for you. Soon your arms "
         "tire and the Boat drifts downstream again.");
  // Differs from 192 in where the attempt begins: here the Boat starts on the lake, while 192
  // tells of rowing against the current directly. Both end with the Boat carried downstream, so
  // neither text may accompany a move upstream.
  M(193, "You row out of the lake and back into the river. You try to row upstream, but the current is much too "
         "strong and carries the Boat downstream once again.");
  M(194, "You row across the lake to the landing, tie up the Boat and climb out onto the wooden platform.");
  // The reverse of 194. That text leaves the player on the platform with the Boat tied up, and
  // this one puts both back in the middle of the lake, so the two belong to opposite starting
  // positions.
  M(195, "You climb into the Boat, push off from the landing and row back out to the middle of the lake.");
  // States the rule that several other texts rest on: the target must be moving steadily. The Boat
  // in 197 meets it, while the player reflected in 237 does not, and so the spell fizzles there.
  M(196, "The Wand only works on steadily moving objects.");
  // This text destroys the Boat and leaves the player on shore. The world state has to agree once
  // it is shown, or later Boat texts such as 190 would contradict it.
  M(197, "The Boat suddenly leaps forward and races upstream against the current, faster and faster! Just "
         "before it slams into the rocks at the foot of a waterfall you jump overboard. The Boat is smashed to "
         "splinters, and you swim ashore.");

  // The Black Tower, the Hag and the Seer.
  M(198, "You walk all the way around the Black Tower, but there is no door, no window and no other way in. "
         "You even try every magic word you know, but no secret entrance appears.");
  M(199, "The Black Tower rises high above the waterfall. Its walls are smooth, black and seamless, without a "
         "door, a window or an entrance of any kind.");
  // Replaces 199 once the tower has been torn open, which is the event told in 210. The first
  // sentence is the same in both, so a change to the wording of one should be carried over to the
  // other.
  M(200, "The Black Tower rises high above the waterfall. Its walls are smooth and black, but there is now a "
         "large gaping hole in its base, big enough to walk through.");
  M(201, "It is a huge black iron pot hanging over a campfire. A thick, foul-smelling liquid bubbles and boils "
         "inside it.");
  M(202, "The Hag is a bent and wrinkled old woman dressed all in black. A protective amulet hangs around her "
         "neck. She is busy stirring her Cauldron and muttering to herself.");
  M(203, "The Seer is a kindly old woman in a blue robe covered with silver stars. A protective amulet hangs "
         "around her neck.");
  // Presumes that the long speech in 205 has already been given, although it has the lower number.
  // Numbers here do not follow the order of the story.
  M(204, "The Seer shakes her head. \"I have told you all that I can. You must go to my sister at the Black "
         "Tower.\"");
  // The bare "\r\n\r\n" pieces end a paragraph and leave one blank line. Each spoken paragraph
  // opens and closes its own escaped quotes, so one can be edited without unbalancing the next.
  // The speech also sets the rule for the bag: it must hold all eight ingredients before it goes
  // into the brew. A full bag matches the outcome in 210, and a bag used too early matches 214.
  M(205,
    "The Seer gazes into her crystal ball for a long while. At last she looks up at you and says: \"I know "
    "why you have come. The King's Object was stolen by the Evil Wizard, and he keeps it in his Black Tower "
    "beyond the waterfall. He is very powerful, and nobody has ever set foot in his tower without his leave.\""
    "\r\n\r\n"
    "\"There is only one way in, and it is through my twin sister, the Hag. She camps at the foot of the "
    "tower and brews her foul potions there. Long ago she turned to evil, and she will never help you of her "
    "own free will. But her Cauldron holds enough power to break the tower open, if only it is fed the right "
    "ingredients. Beware of her, though: she does not welcome visitors.\""
    "\r\n\r\n"
    "\"Take this Recipe and this Bag of Holding. Gather every ingredient that the Recipe names and touch "
    "each one with the bag, and the bag will absorb it. When the bag holds all eight of them, take it to "
    "the waterfall and drop it into my sister's brew. Do not try it before the bag is full!\""
    "\r\n\r\n"
    "She hands you a Recipe and a Bag of Holding. The bag is made of dried lizard skin and feels strangely "
    "light and soft in your hand. Then she bends over her crystal ball again, and you realize that she has "
    "nothing more to say to you. Your Quest has led you far from the castle, and it is not over yet.");
  M(206,
    "You hold up the Magic Prism. The magical rays streaming from the Seer bend toward it and vanish into "
    "its crystal, which begins to glow with many colors."
    "\r\n\r\n"
    "The Seer glances up from her crystal ball and looks at you in disgust.");
  M(207, "As you speak to the Hag she turns and points a bony finger at you. A black ray of death shoots from it "
         "and strikes you in the chest. You fall dead at her feet!");
  // The survivable counterpart of 207. The same ray is fired in both, and the Amulet of Protection
  // decides which text fits. Here the player lives, but the Hag still refuses to talk.
  M(208,
    "As you speak to the Hag she turns and points a bony finger at you. A black ray of death shoots from it, "
    "but your Amulet of Protection flares up and wards it off!"
    "\r\n\r\n"
    "The Hag scowls, spits into the fire and goes back to her Cauldron. She will not talk to you.");
  M(209, "As you approach the Cauldron the Hag spins around and points a bony finger at you. A black ray of "
         "death strikes you, and you fall dead beside the fire!");
  // One of three outcomes at the Cauldron. Without the amulet the ray kills, as in 209. With it,
  // the first paragraph here is word for word that of 214, and the second decides the result: this
  // one destroys the Hag and the Cauldron and opens the tower, while 214 kills the player. Keep
  // the shared paragraph the same in both.
  M(210,
    "As you approach the Cauldron the Hag points a bony finger at you. A black ray of death shoots from it, "
    "but your Amulet of Protection wards it off!"
    "\r\n\r\n"
    "Before she can try again, you throw the Bag of Holding into her boiling brew. The Cauldron shakes, "
    "glows red hot and then explodes with a thunderous roar!"
    "\r\n\r\n"
    "When the smoke clears, the Hag and her Cauldron are gone. The blast has torn a large gaping hole in the "
    "base of the Black Tower.");
  // Single "\r\n" breaks keep the verse on four lines, unlike the double breaks used between
  // paragraphs. Each line names two ingredients, so 4 x 2 = 8, which is the number the Seer gives
  // in 205. Adding or removing one here means changing that speech as well.
  M(211,
    "Elven Arrow, Dragon Marrow,\r\n"
    "Giant Tooth and Mobile Mold,\r\n"
    "Feather of Plover, Spark of Lover,\r\n"
    "Goblin Puke and Dwarven Gold."
    "\r\n\r\n"
    "Put them all into the bag, then drop the bag into the Hag's brew!");
  M(212, "The magic Bag of Holding absorbs the Ore!");
  // Square brackets set off advice about the controls from the story text. The same style appears
  // in 241 and 242, so keep the brackets when rewording.
  M(213, "That won't work!\r\n\r\n[To put something in the bag touch the intended object with the bag (use combo).]");
  M(214,
    "As you approach the Cauldron the Hag points a bony finger at you. A black ray of death shoots from it, "
    "but your Amulet of Protection wards it off!"
    "\r\n\r\n"
    "You lean over the Cauldron with the Bag of Holding, but the brew boils up and spills over, drenching "
    "you in a corrosive liquid that eats through your robes and your skin. You are dead!");

  // The other Metal Plates, the gem, the window and the Chasm.
  M(215, "The Metal Plate is a great disk of metal resting on a stone base. It gives off a soft yellow glow, and its surface is covered with magic runes.");
  // Texts 215 to 220 describe six plates and differ only in the color word: yellow, red, brown,
  // green, orange and purple. A plate paired with the wrong number would still read well, so check
  // the color when changing which number is used.
  M(216, "The Metal Plate is a great disk of metal resting on a stone base. It gives off a soft red glow, and its surface is covered with magic runes.");
  M(217, "The Metal Plate is a great disk of metal resting on a stone base. It gives off a soft brown glow, and its surface is covered with magic runes.");
  M(218, "The Metal Plate is a great disk of metal resting on a stone base. It gives off a soft green glow, and its surface is covered with magic runes.");
  M(219, "The Metal Plate is a great disk of metal resting on a stone base. It gives off a soft orange glow, and its surface is covered with magic runes.");
  M(220, "The Metal Plate is a great disk of metal resting on a stone base. It gives off a soft purple glow, and its surface is covered with magic runes.");
  M(221, "Don't drop stuff in the tunnel; you might lose it!");
  M(222, "You peer into the Small Hole. It is the top of a narrow shaft that drops steeply to a room below. "
         "Light and a slight draft come up from the room.");
  M(223, "It is a turquoise crystal about the size of a hen's egg. It glows softly from within.");
  M(224,
    "The Chasm is deep and wide. Far below, its walls vanish into darkness, and you cannot see the bottom."
    "\r\n\r\n"
    "As you lean out over the edge, your Amulet of Light suddenly goes dark! It only glows again when you "
    "step back. The Chasm must be a no-magic zone.");
  // Says that this wand needs no target. That is why 242 answers an attempt to aim it, and 244
  // describes the result of simply using it.
  M(225, "This Wand of Cleansing freshens the air of a room, clearing away smoke, stench and vapors. It does "
         "not need to be pointed at anything.");
  M(226, "You drop the Porting Gem into the Small Hole. You hear it slide and clatter all the way down the shaft "
         "into the room below.");
  M(227, "Everything around you blurs and spins. When the world settles again, you find yourself where the "
         "Porting Gem lies!");
  // The refusal that pairs with 227. Porting needs the gem to be somewhere other than where the
  // player stands; if both are in the same place there is nowhere to go, and this text applies.
  M(228, "Nothing happens. The Wand of Porting can only take you to its Porting Gem while the gem lies "
         "somewhere else.");
  M(229, "The Natural Window is a large opening in the rock, high up in the face of a cliff. Far below you can "
         "see the treetops of a forest.");
  M(230, "You climb through the Natural Window and jump. You fall a very long way and land at the base of the "
         "cliff. You are dead!");
  // Shares its opening with 230, but the Raptor turns a fatal fall into a trip to the top of the
  // cliff. Its presence outside the window is announced by 289 and described by 291.
  M(231, "You climb through the Natural Window and jump. As you fall, the Raptor swoops down, catches you in "
         "its talons and carries you to the top of the cliff, where it sets you down gently.");
  M(232, "You toss the Porting Gem out of the Natural Window. It falls and lands on the ground far below.");

  // The Magic Mirror's reflected spells and the Wand of Cleansing.
  M(233, "The Magic Mirror reflects the spell back at you! A warm glow spreads through your body, and you are "
         "healed.");
  M(234, "The Magic Mirror reflects the spell back at you! You float up into the air until you bump your head "
         "against the ceiling, then you drop back to the floor.");
  M(235, "The Magic Mirror reflects the spell back at you! For a moment every magic object you are carrying "
         "glows brightly, then the glow fades.");
  M(236, "The Magic Mirror reflects the spell back at you! The spell fizzles, because you are much too big to "
         "fit into a Stasis Egg.");
  // The reflected form of the rule in 196, with the player as the target. The other reflected
  // spells work the same way: the text tells what the spell does to a person, such as being too
  // big for a Stasis Egg in 236.
  M(237, "The Magic Mirror reflects the spell back at you! The spell fizzles, because you are not moving "
         "steadily.");
  M(238, "The Magic Mirror reflects the spell back at you! Your emotions are reversed, but the spell only works "
         "on very strong feelings. Your only strong feeling was a burning wish to try the wand on the mirror, "
         "and now you wish you hadn't!");
  M(239, "The Magic Mirror reflects the spell back at you! You feel a slight tingle as every spell that was "
         "cast upon you is removed.");
  M(240, "The Magic Mirror reflects the spell back at you! The spell fizzles, because it only works on things "
         "that have been dyed with mushroom dyes.");
  // Together with 242 this interrupts the run of mirror texts. These two wands need no target, so
  // aiming them gives a hint in place of a reflection.
  M(241, "The Wand of Porting does not have to be directed at any particular object.\r\n[Just USE it.]");
  M(242, "The Wand of Cleansing does not have to be directed at any particular object.\r\n[Just USE it.]");
  // Fatal, unlike the reflections before it. The Amulet of Protection changes the outcome to 245,
  // just as it does against the Hag's ray in 208.
  M(243, "The Magic Mirror reflects the spell back at you! The spell of death strikes you, and you fall "
         "lifeless to the floor.");
  M(244, "A fresh breeze swirls through the room, and the air around you becomes clean and fresh.");
  M(245, "The Magic Mirror reflects the spell back at you, but your Amulet of Protection glows brightly and "
         "shields you from it.");

  // The Slimy Mold and the mushrooms.
  M(246, "The Slimy Mold is a slimy gray blob about the size of a cat. It quivers and oozes as it moves.");
  M(247, "You grab the Slimy Mold, but it is far too slippery to hold. It squirms out of your grip and slides "
         "quickly out of the room.");
  // The Slimy Mold ends up at the player's feet and at rest. In 247 it slips out of the grip and
  // in 261 it leaves before it can be reached, so this is the text in which it comes within reach
  // and stays there.
  M(248, "The Slimy Mold suddenly changes direction, slides straight toward you and bumps into your feet, "
         "where it stops.");
  M(249, "The Wand has changed color!");
  M(250, "All of the weights have changed color!");
  M(251, "The Mushrooms are brightly colored and grow here in great numbers. They look as though they might be "
         "edible.");
  // Texts 252 to 257 are six different results of eating a mushroom: strength, cleansing, altered
  // sight, speed, illness and ecstasy. They share the same opening sentence, so only the part
  // after it tells the player which effect took hold.
  M(252, "You eat one of the Mushrooms. Power surges through your muscles, and you feel as strong as a Giant!");
  M(253, "You eat one of the Mushrooms. A cool, clean feeling spreads through your body, and you feel cleansed "
         "of all diseases and poisons.");
  M(254, "You eat one of the Mushrooms. For a short while everything looks different, as if you could see "
         "things that are normally hidden. Then the effect wears off.");
  M(255, "You eat one of the Mushrooms. Your legs tingle, and you feel faster than a flying Arrow!");
  M(256, "You eat one of the Mushrooms. Your stomach churns and you feel very ill. Perhaps you have been "
         "poisoned!");
  M(257, "You eat one of the Mushrooms. A wave of pure ecstasy surges through you!");
  // The delayed end of a poisoning, which 256 only hints at. The cleansing described in 253
  // removes poisons, so the two effects bear on each other and this text should not follow a cure.
  M(258, "You have just died from the poison!");
  M(259, "The Mushrooms have changed color!");
  M(260, "The magic Bag of Holding absorbs the Slimy Mold!");
  M(261, "The Slimy Mold is too far away. Before you can get close enough, it slides out of the room.");

  // The Insects, the Plovers and the Stasis Egg.
  M(262, "The Insects are large wasps, hundreds of them, buzzing angrily and ready to attack. It would be "
         "wise not to disturb their hive.");
  M(263, "You scramble back through the crawlspace as the Insects swarm after you. You escape with only a few "
         "painful stings.");
  M(264, "Only a few large wasps are left. They keep their distance and avoid you.");
  // Moves the hive from the full swarm of 262 to the few wasps of 264, and leaves a Feather that
  // has to exist in the room afterward. Freeing the Plover elsewhere gives 266, 267 or 270
  // instead.
  M(265, "The Stasis Egg vanishes and the Plover is free! It darts through the swarm, gobbling up Insects until "
         "nearly all of them are gone. Then it flies away, leaving a Feather behind.");
  M(266,
    "The Stasis Egg vanishes and the Plover is free! It flies straight at the Snake and attacks it."
    "\r\n\r\n"
    "The Snake snaps it up and swallows it whole. A few of its feathers drift through the air and blow into "
    "the large hole at the back of the cave.");
  M(267, "The Stasis Egg vanishes and the Plover is free! It flaps its wings and flies away.");
  M(268, "The Stasis Egg is smooth and shining, slightly larger than a Plover, and a Plover lies frozen inside "
         "it. Nothing but magic can break it.");
  M(269, "You move toward the Mushrooms behind the swarm. At once the Insects attack, covering you from head to "
         "toe and stinging you again and again. You are stung to death!");
  // Nearly the same as 266, but set on top of the cliff. There the feathers blow into the hole at
  // the back of the cave, while here the wind carries them off the edge, so picking the wrong one
  // would misstate where they went.
  M(270,
    "The Stasis Egg vanishes and the Plover is free! It flies straight at the Snake and attacks it."
    "\r\n\r\n"
    "The Snake snaps it up and swallows it whole. A few of its feathers drift through the air, and the wind "
    "blows them off the top of the cliff.");
  M(271, "It is your common garden variety of Plover Feather!");

  // The Snake and the Magic Flute.
  M(272, "The Snake is huge, big enough to swallow you whole. It is staring at you hungrily.");
  M(273, "The Snake is huge, big enough to swallow you whole. Its eyes are glazed over, as if it were in a "
         "trance.");
  M(274, "The Magic Flute is made of dark wood, carved to look like a snake.");
  M(275, "You raise the Magic Flute to your lips, but before you can blow, it begins to play a haunting melody "
         "all by itself.");
  // Used in place of 275 when the Snake hears the tune. Afterward 273, with its glazed eyes, is
  // the matching description, not the alert one in 272.
  M(276, "You raise the Magic Flute to your lips and it begins to play a haunting melody all by itself. The "
         "Snake sways slowly to the music, and its eyes glaze over as it falls into a trance.");
  M(277, "It is the horn of a unicorn. It has been hollowed out and carved so that it can be blown like a "
         "horn.");
  M(278, "The Snake strikes with lightning speed and swallows you whole! You are dead!");
  M(279, "The Snake is much too big for this wand. The spell fizzles.");
  // Repeats the refusal of 279 with only the creature's name changed. The mirror version in 236
  // gives the same reason, size, for the player.
  M(280, "The Raptor is much too big for this wand. The spell fizzles.");
  M(281, "You climb into the large hole and follow the sloping tunnel. Suddenly it turns into a steep shaft, "
         "and you slide and tumble all the way down, landing unhurt in a room below.");
  M(282, "The Snake follows you.");

  // The Altar, the cliff and the Unicorn Horn.
  M(283, "It is a crude stone Altar, used for offerings. A pile of Copper Coins lies on it.");
  // The description for the Altar once the Copper Coins are gone. It has to replace 283 as soon as
  // they are taken, or the Altar would still seem to hold them.
  M(284, "It is a crude stone Altar, used for offerings. There is nothing on it.");
  M(285, "You jump off the cliff. You fall a long, long way and hit the ground at the bottom. You are dead!");
  M(286, "You blow the Unicorn Horn. It gives a piercing squawk, loud enough to wake a sleeping Dragon!");
  M(287, "You blow the Unicorn Horn. A few moments later the Raptor swoops down, grasps you in its talons and "
         "carries you up to the top of the cliff.");
  // The opposite direction of 287: the Raptor carries the player down to the foot of the cliff
  // here and up to the top there, so the choice depends on where the player stands when the horn
  // is blown.
  M(288, "You blow the Unicorn Horn. A few moments later the Raptor swoops down, grasps you in its talons and "
         "carries you down to the foot of the cliff.");
  M(289, "You blow the Unicorn Horn. Outside the Natural Window you hear the beating of huge wings.");
  M(290, "You blow the Unicorn Horn. The Raptor dives out of the sky, attacks the Snake and tears it to "
         "pieces!");
  // Repeats 229 word for word and adds one sentence about the Raptor. An edit to the view from the
  // window has to be made in both places.
  M(291, "The Natural Window is a large opening in the rock, high up in the face of a cliff. Far below you can "
         "see the treetops of a forest. The Raptor is circling in the air just outside.");
  M(292, "You blow the Unicorn Horn. Its piercing squawk wakes the Dragon! The Dragon opens one eye, sees you "
         "and roasts you with a blast of fire. You are dead!");
  M(293, "You blow the Unicorn Horn. Its piercing squawk wakes the Dragon! It comes roaring out of its cave, "
         "spots you and burns you to a crisp. You are dead!");
  // The one outcome of waking the Dragon here that the player survives. In 292 and 293 it finds
  // and burns the player; here the Giants kill it first, so a dead Dragon must remain in the world
  // afterward.
  M(294, "You blow the Unicorn Horn. Its piercing squawk wakes the Dragon, which comes roaring out of its cave "
         "into the valley below. The Giants think it is attacking them! They hurl huge rocks down at the "
         "Dragon until it lies dead.");
  M(295, "You blow the Unicorn Horn. Its piercing squawk enrages the Giants! They see you and pound you into "
         "the ground. You are dead!");
  // The pair 295 and 296 turns on whether the Giants can see the player. The same split appears in
  // 302 and 303, and the Elves explain the ring behind it in 321.
  M(296, "You blow the Unicorn Horn. Its piercing squawk confuses the Giants. They look all around, but they "
         "find nothing.");

  // The Giants and the Skylight.
  M(297, "You peer down through the Natural Skylight. In the cave below you see the Goblin King on his throne, "
         "with a Bowl of Orange Mushrooms beside him. Suddenly one of the Giants notices you and kicks you "
         "through the Skylight! You land right on top of the Goblin King, and the Goblin Guards spear you to "
         "death.");
  // Consists of the first two sentences of 297 and stops there. The longer text goes on to a Giant
  // noticing the player and a fatal fall, so this one fits only when nobody sees the player.
  M(298, "You peer down through the Natural Skylight. In the cave below you see the Goblin King on his throne, "
         "with a Bowl of Orange Mushrooms beside him.");
  M(299, "The Giants are huge, rough and dirty, each of them as tall as a tree. One of them has an enormous "
         "Bucktooth.");
  M(300, "The Bucktooth is big and long, and colored a sickly green and yellow.");
  M(301, "You try to talk to the Giants, but they simply ignore you.");
  M(302, "You touch the Bucktooth with the Bag of Holding, and it yanks the tooth right out of the Giant's "
         "mouth! The Giant howls with pain, sees you, and pounds you to a pulp. You are dead!");
  // The player's survival rests on the Giant not seeing who took the tooth. The brawl then leaves
  // one Giant unconscious, which is why the group's description changes from 299 to 304.
  M(303, "You touch the Bucktooth with the Bag of Holding, and it yanks the tooth right out of the Giant's "
         "mouth! The Giant howls with pain. He cannot see you, so he blames the Giant next to him and punches "
         "him. A furious brawl follows, and the Giant with the missing tooth is knocked unconscious.");
  M(304, "The Giants are huge, rough and dirty, each of them as tall as a tree. One of them lies unconscious on "
         "the ground.");

  // The Plovers.
  M(305, "The Plovers are stout little shore birds, busily feeding along the edge of the lake.");
  M(306, "As you approach, the Plovers move away from you.");
  M(307, "You crumble the Cheese and Crackers and scatter them on the ground. The Plovers come running and "
         "crowd close around you, pecking at the crumbs.");
  M(308, "As soon as they see the bag they run away.");
  // Creates the Stasis Egg that 268 describes and that 265, 266, 267 and 270 later break open. It
  // needs the flock to be close, the situation set up by the crumbs in 307; without them the
  // Plovers move away, as in 306.
  M(309, "You point the Wand at the Plovers. A shimmering Stasis Egg forms around one of them, and the rest of "
         "the flock scurries back to the shore.");
  M(310, "The magic Bag of Holding absorbs the Feather!");

  // The Raptor and the Elves.
  M(311, "The Raptor is a huge bird of prey with a hooked beak and sharp talons. It beats its wings against the "
         "bars of the Cage, but it cannot escape.");
  M(312, "The Raptor is a huge bird of prey with a hooked beak and sharp talons. It has been wounded by an "
         "Elven Arrow, which pierces both its wing and its leg.");
  M(313, "The Raptor is bleeding badly from the wound left by the Arrow. It is very weak and near death.");
  M(314, "The Raptor's wounds are healed, but the Elven Arrow still pins its wing to its leg, and it cannot "
         "move.");
  // Taking the Arrow reopens the wound, so healing done beforehand, as in 314, is not enough. The
  // order that saves the Raptor is to absorb the Arrow first and then heal it, which leads to 316
  // and the Unicorn Horn; otherwise 318 follows.
  M(315, "The magic Bag of Holding absorbs the Elven Arrow! The Raptor's wound begins to bleed heavily. If "
         "nothing is done, it may soon die.");
  M(316, "The Raptor's wound closes and it is healed! It spreads its wings and flies up to its nest high on "
         "the cliff. A moment later it drops a Unicorn Horn, which you catch.");
  M(317, "It is an Elven Arrow, stuck right through the Raptor's wing and leg.");
  // The Elves cannot find their Arrow because the bag has already absorbed it in 315. The text
  // therefore makes sense only after that step.
  M(318, "The Raptor gives a last cry and dies. A party of Elves arrives and carries away the carcass. They "
         "search you for their Arrow, but they cannot find it.");
  M(319, "The Elves are tall, slender hunters, each armed with a bow and a quiver of arrows.");
  M(320, "The Elves boast that their arrows are magic and never miss their mark. When you ask for one, they "
         "refuse to part with it.");
  // Sets out the limits of the ring: it works on less intelligent humanoids, not on Elves,
  // Fairies, animals or protected people, and not in a no-magic zone. This agrees with the Giants
  // failing to see the player in 296 and 303.
  M(321, "The Elves look at the ring and laugh. \"This is an elven ring, but an inferior one. It keeps humanoids "
         "of lesser intelligence from seeing the one who wears it. It does not work in a no-magic zone, and it "
         "will not fool Elves, Fairies, animals, or anyone who is protected.\" They hand the ring back to "
         "you.");
  M(322, "The Wooden Lift is a large wooden platform, hung from the treetops by ropes.");
  M(323, "The Wooden Lift can only be raised by a winch, high up in the canopy of the trees.");
  // A one-way trip: the Lift lies on the ground at the end, so the way back down is the Rope
  // Ladder, lowered in 327 and climbed in 335.
  M(324, "The Wooden Lift rises into the air all by itself, carrying you with it. When it reaches the treetops "
         "you step off onto the canopy, and the Lift crashes to the ground below.");
  M(325, "The Rope Ladder hangs from the canopy all the way down to the ground.");
  M(326, "The Rope Ladder is coiled up. It must be lowered before anyone can use it.");
  M(327, "You uncoil the Rope Ladder and lower it to the ground.");
  M(328, "The Wooden Cage is shielded by a magic spell. Inside it is a very large Raptor.");
  M(329, "The Wooden Cage is large and strong. Inside it is a very large Raptor.");
  M(330, "You reach for the Cage, but a magic shield spell holds your hands back.");
  M(331, "The Cage has no door and no lock, and you are not strong enough to break it.");
  // The last of three steps at the Cage. The shield in 330 has to be removed first, which 333
  // reports; then ordinary strength fails as in 331, and only a Giant's strength succeeds. The
  // empty Cage in 334 and the wounded Raptor in 312 are the states that follow.
  M(332, "With your Giant's strength you tear the Wooden Cage apart! The Raptor bursts free and flies off, but "
         "an Elven Arrow strikes it in mid-air. It falls and lands at the foot of the cliff.");
  M(333, "The magic shield spell disappears!");
  M(334, "The Wooden Cage is broken and empty.");
  M(335, "You climb down the Rope Ladder.");
  M(336, "You climb up the Rope Ladder.");

  // The Lute, the Strange Ring and the Fairies.
  M(337, "The Lute is a small hand-held stringed musical instrument.");
  M(338, "You have no musical talent whatsoever!");
  M(339, "The Strange Ring bears the image of a wild-looking musician. There is an inscription scratched "
         "inside the band.");
  M(340,
    "You slip on the Strange Ring. At once a wild spirit possesses you! You snatch up the Lute and play a "
    "wild song, singing at the top of your voice."
    "\r\n\r\n"
    "When the song ends you come to your senses, and you quickly take the Ring off.");
  M(341, "You slip on the Strange Ring. For a moment a wild spirit possesses you, but something vital seems to "
         "be missing, and you take the Ring off again.");
  // The first two paragraphs repeat 340 and the last adds the Fairies, so this version needs them
  // present. When something needed for the performance is lacking, 341 applies and no song is
  // played.
  M(342,
    "You slip on the Strange Ring. At once a wild spirit possesses you! You snatch up the Lute and play a "
    "wild song, singing at the top of your voice."
    "\r\n\r\n"
    "When the song ends you come to your senses, and you quickly take the Ring off."
    "\r\n\r\n"
    "The Fairies gather around you, enchanted by your music. One bold Fairy flies up to you and kisses you "
    "on the cheek!");
  M(343, "The Bold Fairy giggles and shies away. You may have talent, but you have no charisma!");
  // Follows the refusal in 343 when charisma is no longer the obstacle. The sparks it leaves are
  // what 348 describes and what the bag absorbs in 349, after which the Fairies are gone.
  M(344, "The Bold Fairy lets you kiss her, and sparks of love fill the air around you!");
  M(345,
    "You grab at the Bold Fairy. She stings you with a shower of angry sparks, and you let go at once!"
    "\r\n\r\n"
    "The Fairies fly away, never to return. You fear that your Quest may now be lost.");
  M(346, "The Fairies are tiny winged people, no bigger than your hand. They sing as they dance among the "
         "Mushrooms.");
  M(347, "This female Fairy is bold and beautiful!");
  M(348, "This female Fairy is bold and beautiful! She is sparkling with love.");
  M(349, "The magic Bag of Holding absorbs the sparks of love! The Bold Fairy cries out, and she and all the "
         "other Fairies flee.");
  M(350, "The Dancing Lights are faint, colored lights that dance among the Mushrooms.");
  // Explains that the lights of 350 and the Fairies of 346 are the same beings seen in two ways.
  // Only one of those descriptions should apply at a time, depending on the player's sight.
  M(351,
    "You eat one of the Mushrooms, and everything around you begins to look different."
    "\r\n\r\n"
    "The Dancing Lights are not lights at all! They are Fairies, dancing among the Mushrooms.");

  // The Goblin Cave and the Goblin King.
  M(352, "As you enter the small cave, the Goblin Guards seize you and throw you into a prison cell! At once "
         "you sense that no magic will work in here: the Goblin Cave is a no-magic zone.");
  M(353, "The Goblin Guards are green, short and tough, and each of them is armed with a spear.");
  M(354, "The Goblin King sits on his throne, staring at nothing. He looks completely spaced-out.");
  M(355, "Beside the Goblin King's throne stands a Bowl of Orange Mushrooms.");
  M(356, "You pull on the bars of the cell with all your might, but they are far too strong for you.");
  M(357, "With your Giant's strength you force the bars of the cell apart! But as you squeeze through, the "
         "Goblin Guards spear you. You are dead!");
  M(358, "The Goblin King ignores you.");
  M(359, "The Goblin Guards advise you to keep silent or die!");
  M(360, "The Goblin Guards advise you to leave");
  M(361, "You peer down through the Natural Skylight and drop one of your Mushrooms into the Bowl below. The "
         "Goblin King picks it up, sees that it is not orange, and throws it away.");
  // The outcome for a mushroom that matches the others by being orange. Any other color gives 361,
  // where the King notices it and throws it away.
  M(362, "You peer down through the Natural Skylight and drop one of your Mushrooms into the Bowl below. The "
         "Goblin King does not notice anything unusual.");
  M(363, "Time flies while you sit in the cell. The Goblin King reaches into his Bowl and eats another Orange "
         "Mushroom.");
  M(364, "You wait in the cell. The Goblin Guards glare at you and shake their spears threateningly. The "
         "Goblin King eats another Orange Mushroom.");
  // Together with 363 and 364 this gives three wordings for time spent in the cell. Each has the
  // King eat one more mushroom, which leads up to the poisoning in 366 if a bad one is in the
  // Bowl.
  M(365, "The hours drag by in the cell. Once again the Goblin King takes an Orange Mushroom from his Bowl and "
         "eats it.");
  M(366, "The Goblin King eats another Orange Mushroom. Suddenly he turns pale, clutches his stomach and "
         "vomits all over the floor. He has been poisoned, and he is dying!");
  M(367, "The Goblin Guards warn you that if their King dies, you die too!");
  // Leaves the result open on purpose: 369 or 370 follows, depending on whether the cure works.
  // The first kills the player, while the second opens the cell and removes the Bowl, so 355 no
  // longer fits after it.
  M(368, "You offer the Mushrooms as a cure for the King. The Goblin Guards snatch them, feed them to their King "
         "and wait, watching you closely. If the cure fails, you will die.");
  M(369, "The Goblin King dies! The Goblin Guards stab you to death!");
  M(370, "The Goblin King sits up, his eyes clear for the first time in ages. He is cured! He thanks you, "
         "orders the Guards to let you out of the cell, and has the Bowl of Mushrooms taken away. He swears "
         "he will never eat another mushroom.");
  M(371, "You change your mind!");
  M(372, "It looks orange and gross! And it smells terrible!");
  M(373, "You scoop up the Puke. The Goblin King and all of his Guards stare at you in disgust.");
  M(374, "The magic doesn't work! You recall that you are in a no-magic zone!");
  M(375, "The magic Bag of Holding absorbs the Puke!");
}

}  // namespace qv
