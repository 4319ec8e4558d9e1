/*
 * Fills one stretch of the shared Messages table, numbers 377 to 515 and 517 to 559, with the
 * texts the game shows for this part of the world. A single function does the work by running one
 * plain assignment after another, with no input, no branches and no result. Where several texts
 * describe the same object or event, each states a different situation, and the choice between
 * them is not made here. The numbers are the only link between a text and the code that shows it,
 * so a text can be reworded freely but its number must stay. Looking up one of these numbers gives
 * the text below only after this function has run.
 */
#include "world/state.h"

namespace qv {

// The Dragon and the Giants' feast, the mine and the Mad Dwarf, the Evil
// Wizard's tower, and the later additions at the end of the table.
void InitMessagesC() {
  // The lambda captures nothing, which works because Messages is not a local variable. It stores
  // straight into the slot, without a range check or a test for an earlier entry, so using a
  // number twice would silently keep only the later text. As each call touches just its own
  // number, the order of the calls has no effect while the numbers stay distinct.
  auto M = [](int n, const char* text) { Messages[n] = text; };

  // The Dragon, the Giants' feast and the bones.
  M(377,
    "It is an enormous Dragon, curled up in front of its Treasure Pile. Wisps of smoke rise from "
    "its nostrils with every snore. Luckily for you, it is sound asleep!");
  // Adjacent string literals are joined by the compiler with nothing put between them. Each piece
  // that runs on into the next therefore ends with its own space; drop the one after "the" here
  // and the text reads "theGiants".
  M(378,
    "The Dragon lies dead in the valley, a mountain of cooling scales. As you look it over, the "
    "Giants come tramping down the rocky path. They hoist the carcass onto their shoulders and "
    "carry it off to the hilltop for a feast!");
  M(379, "The Giants are far too busy stuffing themselves with Dragon meat to pay any attention to you.");
  // Texts 380, 381 and 382 follow one bone through its states: whole, broken with the marrow
  // showing, then emptied by the Bag and thrown away. Text 390 is the Bag's answer when it absorbs
  // nothing.
  M(380, "It is a small Dragon Bone, still in one piece. It is just light enough for you to carry.");
  M(381, "The Dragon Bone has been broken in two. Thick, gooey marrow is oozing out of it.");
  M(382,
    "The magic Bag of Holding sucks every last drop of marrow out of the Bone! You toss away what "
    "is left of it.");
  // The pair 383 and 384 shows the same feast with one Giant changed. In 383 he is awake and his
  // Bucktooth is visible; in 384 he lies unconscious and the tooth is not mentioned. The shared
  // wording is typed out twice, so an edit to the scene has to be made in both. The \r\n\r\n ends
  // the line and leaves one blank line before the next paragraph.
  M(383,
    "The Giants are huge, shaggy brutes, each one three times your height and dressed in crude "
    "hides. One of them has an enormous Bucktooth sticking out of his mouth.\r\n\r\n"
    "They sit around a roaring fire, tearing great chunks of meat off the roasted Dragon and "
    "tossing the Dragon Bones over their shoulders.");
  M(384,
    "The Giants are huge, shaggy brutes, each one three times your height and dressed in crude "
    "hides. One of them lies unconscious on the ground, snoring loudly.\r\n\r\n"
    "The others sit around a roaring fire, tearing great chunks of meat off the roasted Dragon "
    "and tossing the Dragon Bones over their shoulders.");
  M(385,
    "You rummage through the Dragon Bones that the Giants have tossed aside. Most of them are "
    "huge, but one is small enough for you to carry.");
  // 386 is worded for a first attempt and 387 for a repeat, since "again" only makes sense once
  // the other has been read. Both leave the Bone whole.
  M(386, "You twist and strain, but you are not strong enough to break the Bone with your bare hands!");
  M(387, "You try again with all your might, but you still cannot break the Bone!");
  // There are three ways a Giant breaks or gets the Bone: 388 kills the player, 389 has him snap
  // it himself, and 451 further down covers the blow struck while he cannot see the player. In
  // both 389 and 451 a piece of the Bone ends up in the valley, so those two should stay in
  // agreement.
  M(388,
    "You smash the Bone over a Giant's head and it cracks in two. The Giant is not amused. He "
    "picks you up and breaks you in half as well!");
  M(389,
    "The Giant snaps the Bone in half, gnaws on one end and hurls the other piece after you as "
    "you back away. It misses and sails over the edge, falling into the valley below!");
  M(390, "The magic Bag of Holding hugs the Bone for a moment, but absorbs nothing.");

  // The Treasure Pile, the Strange Doorway and the room beyond it.
  M(391,
    "The Treasure Pile is nothing but the leftovers of the Dragon's many victims: dented helmets, "
    "torn armor, broken swords and gnawed bones. Anything of value was carried off long ago.");
  // This text contains the whole of 391 and then adds the Lute and the Bird Cage, so 391 fits a
  // pile that yields nothing. The paragraph break sits in a literal of its own, which joins in the
  // same way as the others.
  M(392,
    "The Treasure Pile is nothing but the leftovers of the Dragon's many victims: dented helmets, "
    "torn armor, broken swords and gnawed bones. Anything of value was carried off long ago."
    "\r\n\r\n"
    "Digging through the rubbish, you find a Lute and a small wooden Bird Cage!");
  M(393, "It is an empty frame shaped like a doorway, filled from edge to edge with a shimmering red light.");
  M(394,
    "The Strange Machine is covered with blinking lights, dials and buttons. You cannot make any "
    "sense of it at all!");
  // 395 is the telling in which the Strange Ring falls to the floor; 396 repeats only its first
  // paragraph and says nothing of a ring. Showing 395 a second time would announce a second ring.
  M(395,
    "The Strange Corpse belongs to no creature you have ever seen: gray, spindly and with far too "
    "many fingers. It must have come from another world.\r\n\r\n"
    "As you lean closer, one of its arms slips off the table and a Strange Ring drops from its "
    "finger to the floor!");
  M(396,
    "The Strange Corpse belongs to no creature you have ever seen: gray, spindly and with far too "
    "many fingers. It must have come from another world.");
  M(397,
    "You press a few buttons on the Strange Machine. A hidden door slides open and strangely armed "
    "guards rush in. They point their weapons at you and shoot you dead!");

  // The Pickaxe and the Vein of Gold.
  M(398, "It is a Pickaxe, a sturdy iron tool that miners use for breaking rock.");
  M(399, "A thick Vein of Gold runs through the rock wall. The gold ore glitters in the lamplight.");
  M(400, "It is a good sized chunk of gold ore.");
  M(401, "You strike the ore with the Shovel. The Shovel breaks in two, so you throw the pieces away.");
  // This one text reports three changes at once: the wall is down, the Pickaxe is lost and a Lump
  // of Ore is at the player's feet. It is only true if the game state shows all three.
  M(402,
    "You swing the Pickaxe at the Vein of Gold. With a rumble the rock wall comes crashing down, "
    "burying the Pickaxe under the rubble! When the dust settles you see a Lump of Ore lying at "
    "your feet.");

  // The Mad Dwarf, his campsite and the balance-scale game.
  M(403,
    "The Mad Dwarf is a wrinkled old fellow with a long, tangled gray beard. He rocks back and "
    "forth, cackling to himself.");
  M(404, "It is a blacksmith's Forge of stone and iron. A hot fire is burning in it.");
  M(405, "The Trap Door is not locked. Underneath it, a ladder leads down into the mine.");
  M(406,
    "You open the Trapdoor and climb down the ladder into the mine. Lanterns light the way, but "
    "you feel your magic drain away: the mine is a no-magic zone!\r\n\r\n"
    "Tunnels run off in every direction, and here and there a lever is set into the wall. It is a "
    "regular maze down here. You wish you had a map!");
  // The rules given here fix how a game ends. Two players place two weights each and no color may
  // repeat, so four of the six colors are on the scale when it unlocks and two are left over. The
  // inner quotation marks are escaped as \" so that they do not end the literal.
  M(407,
    "The Mad Dwarf's eyes light up. \"Wanna play a game? Hee hee hee! It only costs one copper "
    "coin a game!\"\r\n\r\n"
    "He points to a balance scale beside him. \"We take turns putting weights on the scale, one at "
    "a time. There are weights of six colors, but you can never put two weights of the same color "
    "on the scale!\"\r\n\r\n"
    "\"When we each have put on two weights, the scale is unlocked. If it balances, you win a "
    "prize... and I'll show you the secret entrance! Hee hee hee!\"\r\n\r\n"
    "\"And you get to choose who goes first!\"");
  M(408,
    "The Mad Dwarf glares at you. \"I don't deal with Wizards! You're always playing magic tricks "
    "on us dwarfs!\"");
  // 409 and 410 are the two directions of one change in the Dwarf's mood, and "again" in 410
  // assumes he hated the player before.
  M(409, "The Mad Dwarf seems to have less hatred in his eyes.");
  M(410, "The Mad Dwarf seems to hate you again!");
  // 411 hands over the Set of Weights while 412 has the same spoken line and no gift. The second
  // therefore suits a player who already holds the set.
  M(411, "\"Okay lets play! Hee hee hee.\" He hands you a Set of Weights.");
  M(412, "\"Okay lets play! Hee hee hee.\"");
  // 413 and 414 differ only in the order of the colors, and one list is the exact reverse of the
  // other. Counting from 1 for the lightest, a color's two ranks add up to 7: Red goes from 1 to
  // 6, Yellow from 2 to 5 and Blue from 3 to 4. The texts give the order alone and no actual
  // weights.
  M(413,
    "It is a set of six weights, each one a different color. They all look the same size, but "
    "when you heft them they are not equally heavy.\r\n\r\n"
    "From lightest to heaviest they are: Red, Yellow, Blue, Orange, Purple and Green.");
  M(414,
    "It is a set of six weights, each one a different color. They all look the same size, but "
    "when you heft them they are not equally heavy.\r\n\r\n"
    "From lightest to heaviest they are: Green, Purple, Orange, Blue, Yellow and Red.");
  M(415,
    "\"Gold? Bah! What would a dwarf want with gold? We dig the stuff up by the cartload!\" the "
    "Mad Dwarf sneers.\r\n\r\n"
    "\"Copper is what I want. Bring me copper! Hee hee hee.\"");

  // The rings.
  M(416,
    "The Wizard examines it and returns it. \"It's not one of ours,\"he replies. \"You'd best try "
    "the Elves.\"");
  // 417, 420, 425 and 421 belong to one chain. The ring is coated in 417 and 420, 425 melts the
  // coating off in the Forge, and 421 describes the runes and inscription that were hidden until
  // then.
  M(417,
    "The Wizard examines the ring and hands it back. \"There's a coating of base metal on it. "
    "You'll have to melt that off before I can tell you anything.\"");
  M(418, "The Bag of Rings holds hundreds of cheap rings. Every one of them looks worthless.");
  M(419,
    "You pass the Wand over the Bag of Rings. Deep inside, one single ring begins to glow! You "
    "pick it out and throw the rest away.");
  M(420, "The ring is still coated with a dull base metal. Whatever lies beneath it is hidden.");
  M(421,
    "The Magic Ring is made of a gold-colored Elven metal and is covered with runes. There is an "
    "inscription inside the band.");
  M(422,
    "You know better than that! A wise wizard never uses a magic object until he knows what it "
    "does.");
  M(423, "You put on the Magic Ring. You don't notice anything different.");
  M(424, "You remove the Magic Ring.");
  M(425,
    "With a pair of tongs you hold the Magic Ring in the fire of the Forge. The coating of base "
    "metal melts off and drips into the coals!");
  // 426, 427 and 428 cover the three results of comparing the two sides: the player's side
  // heavier, the Dwarf's side heavier, or equal. Both unequal results lose, so only an exact
  // balance wins. 428 also removes the Dwarf and leaves the Blanket that 429 and 430 go on to use.
  M(426, "The scales are unlocked and your side sinks down. Your side is heavier! You lose!");
  M(427, "The scales are unlocked and the Dwarf's side sinks down. His side is heavier! You lose!");
  M(428,
    "The scales are unlocked... and they balance perfectly! The Mad Dwarf stares at the scale in "
    "disbelief.\r\n\r\n"
    "\"No fair! You cheated!\" he screams. He tosses you a Bag of Rings as your prize and runs "
    "off, leaving his Blanket behind.");
  M(429, "You unfold the Blanket and find a map of the mine sewn inside it! You tear the map out and keep it.");
  M(430, "You lift the Blanket and uncover a Trap Door set into the ground!");
  M(431, "You cannot place a weight of the same color as any weight already on the scale!");

  // The mine's levers and tunnels, and the Tool Rack.
  M(432, "You push the lever to its other position. Clanking and grinding noises echo through the mine.");
  M(433, "Halfway along, the tunnel is blocked by an iron door. You turn around and go back.");
  M(434, "You travel through the tunnel to the next area.");
  M(435, "It is a sturdy iron Lever set into the wall. It can be pushed into either of two positions.");
  M(436, "You pull the RESET Lever and it springs right back. Loud clanking noises echo throughout the mine!");
  M(437, "The Black Lever has the word RESET inscribed on its handle.");
  M(438, "You get no reply.");
  // The Tool Rack has three answers: 439 gives a Pickaxe, 440 finds the rack bare and 441 turns
  // down a player who needs no more tools. Only 439 hands anything over.
  M(439, "It is a wooden Tool Rack for the miners' tools. You take a Pickaxe from it.");
  M(440, "It is a wooden Tool Rack for the miners' tools. There is nothing left on it.");
  M(441, "It is a wooden Tool Rack for the miners' tools. You don't need any more tools.");

  // Refusals to drop or take, and a few stragglers.
  M(442, "Don't leave stuff lying around in the mine! It breaks the miners' safety rules.");
  M(443, "It is not a good idea to drop stuff in another world!");
  M(444, "The Goblins Guards won't let you litter the cell!");
  M(445, "Please don't throw litter into the Chasm!");
  M(446, "Don't get greedy! You already have a Plover in a Stasis Egg.");
  M(447, "You can't take anything while you are in the prison cell!");
  M(448,
    "You blow the Unicorn Horn. Its squawk echoes through the cave, and the angry Goblin Guards "
    "kill you on the spot!");
  M(449, "The Dragon Bones are huge! You could never carry one of them.");
  M(450, "The Giant cannot see you while you wear the Magic Ring, so you cannot give him anything.");
  M(451,
    "You whack a Giant over the head with the Bone and it breaks. Unable to see you, the puzzled "
    "Giant picks up half of the Bone and hurls it into the valley below.");
  M(452, "You can't get at it while the Dragon is in the cave.");

  // The amulets of Fire, Poison and Frost.
  M(453, "It is an Amulet of Fire. It protects its wearer from fire and heat.");
  M(454,
    "It is an Amulet of Poison. It protects its wearer from poisonous vapors, but not from poison "
    "that has been eaten.");
  M(455, "It is an Amulet of Frost. It protects its wearer from frost and cold.");
  M(456, "The Amulet of Fire begins to glow. It will now protect you from fire and heat.");
  M(457, "The Amulet of Fire stops glowing. It no longer protects you.");
  M(458, "The Amulet of Poison begins to glow. It will now protect you from poisonous vapors.");
  M(459, "The Amulet of Poison stops glowing. It no longer protects you.");
  M(460, "The Amulet of Frost begins to glow. It will now protect you from frost and cold.");
  M(461, "The Amulet of Frost stops glowing. It no longer protects you.");

  // The chests, the Ornate Wall and the Evil Wizard.
  M(462, "The chest is protected by a magic shield spell. You cannot open it!");
  // The sums are written into the literals: 25 for Red, 15 for Green and 10 for Blue, 50 in all.
  // Nothing here fills in a number, so a change to what a chest pays means editing its text as
  // well.
  M(463,
    "You open the Red Chest. Inside is a gold coin worth 25 gold, which you add to your Pouch of "
    "Gold.");
  M(464,
    "You open the Green Chest. Inside is a gold coin worth 15 gold, which you add to your Pouch "
    "of Gold.");
  M(465,
    "You open the Blue Chest. Inside is a gold coin worth 10 gold, which you add to your Pouch of "
    "Gold.");
  M(466, "A heavy metal door has sealed off the way. You cannot get through!");
  M(467, "It is a small Statuette of a black dragon, carved out of wood.");
  M(468, "The Ornate Wall is covered with carvings. In the middle of it is a niche in the shape of a Dragon.");
  M(469,
    "You set the Statuette into the Dragon-shaped niche. It fits perfectly! With a low rumble the "
    "Ornate Wall swings open, revealing a spiral staircase.");
  M(470, "The chest is empty.");
  M(471, "The Evil Wizard wears black robes and many protective amulets. He is fast asleep.");
  M(472, "You don't want to wake him!");
  // 473 describes a plain chest and 474 one under a shield spell, which goes with the refusal in
  // 462. 489 is the counterpart for a dispelling that finds no spell on the chest.
  M(473, "It is an ornately decorated wooden chest.");
  M(474, "It is an ornately carved wooden chest. A magic shield spell protects it.");
  M(475, "The Fire Lizard is as big as a horse and bright red.");
  M(476, "The Frost Lizard is as big as a horse and pale blue.");
  // 477 to 484 are eight endings to the same act of opening the chest. They vary by the wand the
  // Evil Wizard uses, by whether he sees through a trick and by whether an Amulet of Protection
  // stops the spell. The amulet never saves the player in these texts: in 478, 480 and 482 he
  // stabs instead.
  M(477,
    "As you try to open the chest, the Evil Wizard appears at the door. He points a Purple Wand at "
    "you, and in a flash of purple light you are dead!");
  M(478,
    "As you try to open the chest, the Evil Wizard appears at the door and points a Purple Wand at "
    "you. Your Amulet of Protection wards off his deadly spell!\r\n\r\n"
    "Furious, he rushes at you and stabs you with the pointed metal Wand. You are dead!");
  M(479,
    "As you try to open the chest, the Evil Wizard rushes in. He sees through your trick at once, "
    "draws a Striped Wand and strikes you dead with a bolt of lightning!");
  M(480,
    "As you try to open the chest, the Evil Wizard rushes in. He sees through your trick at once, "
    "draws a Striped Wand and hurls a bolt of lightning at you. Your Amulet of Protection wards "
    "it off!\r\n\r\n"
    "Enraged, he leaps at you and stabs you with the Wand. You are dead!");
  M(481,
    "As you try to open the chest, the Evil Wizard rushes in and points a Purple Wand at you. "
    "Nothing happens; the Wand does you no harm! With a snarl he leaps at you and stabs you with "
    "it. You are dead!");
  M(482,
    "As you try to open the chest, the Evil Wizard rushes in, points a Purple Wand at you and "
    "casts a spell. Your Amulet of Protection wards it off!\r\n\r\n"
    "With a snarl he leaps at you and stabs you with the Wand. You are dead!");
  // 483 and 484 both have him use the Wand of Porting on himself by mistake, and the place of the
  // Porting Gem decides the result. In 483 he can port straight back and kills the player. In 484
  // the gem is on the cracked bridge, he falls into the no-magic Chasm and cannot return, which
  // makes it the one ending of the eight that the player survives.
  M(483,
    "As you try to open the chest, the Evil Wizard bursts through the door, snatches up a Purple "
    "Wand and points it at you.\r\n\r\n"
    "Instead of a deadly spell, the Wand carries him off: he vanishes in a flash of light!\r\n\r\n"
    "A moment later he is back, standing right in front of you. The Porting Gem was not in a "
    "no-magic zone, so the Wand of Porting simply brought him straight back again.\r\n\r\n"
    "Before you can move, he stabs you with the Wand. You are dead!");
  M(484,
    "As you try to open the chest, the Evil Wizard bursts through the door and points a Purple "
    "Wand at you. In a flash he vanishes: the Wand was the Wand of Porting, and it has carried him "
    "to the Porting Gem on the cracked Crystal Bridge!\r\n\r\n"
    "Far away you seem to hear crystal shattering and a long, fading scream. The bridge has given "
    "way and he has fallen into the no-magic Chasm. He does not return.");
  M(485, "The Evil Wizard is protected against every kind of attack. Don't even think about it!");
  // 486 and 487 are the same table with and without the Purple Wand. The bracketed note is
  // repeated in both because it explains how taking and dropping work in that room, whatever lies
  // on the table.
  M(486,
    "It is a small wooden Bedside Table next to the Evil Wizard's bed.\r\n"
    "A Purple Wand is lying on it.\r\n\r\n"
    "[Anything you take or drop in this room is taken from or put on the table.]");
  M(487,
    "It is a small wooden Bedside Table next to the Evil Wizard's bed.\r\n\r\n"
    "[Anything you take or drop in this room is taken from or put on the table.]");
  M(488,
    "You blow the Unicorn Horn. Its squawk wakes the Evil Wizard! He leaps out of bed and "
    "strangles you with his bare hands!");
  M(489, "The spell fizzles. The chest was not under any magic spells.");
  M(490,
    "You point the Wand of Dispelling at the Evil Wizard. He wakes at once, leaps out of bed and "
    "stabs you with his Wand. You are dead!");
  M(491, "You open the Black Chest. Inside lies the Amorphous Shimmering Object!  You snatch it up at once.");

  // Porting, the lava, the vapors and the lizards.
  M(492,
    "You use the Wand of Porting, but nothing happens. The Porting Gem lies in a no-magic zone, so "
    "the Wand cannot take you to it.");
  M(493,
    "The Wand of Porting carries you to the Porting Gem on the Crystal Bridge. The bridge "
    "collapses under you, and you fall into the no-magic Chasm to your death!");
  M(494, "You are consumed by hot flaming lava!");
  M(495, "You are overcome by poisonous vapors!");
  // 496 and 497 are the deaths on entering a lizard's room, and 499 and 498 are the matching
  // escapes. Each escape names the amulet that fits the breath, Frost for the Frost Lizard and
  // Fire for the Fire Lizard.
  M(496, "As you enter the room, a Frost Lizard breathes on you. You are frozen to death in an instant!");
  M(497, "As you enter the room, a Fire Lizard breathes a blast of flame at you. You are burned to death!");
  M(498,
    "As you enter the room, the Fire Lizard breathes a blast of flame at you, but your Amulet of "
    "Fire wards it off!");
  M(499,
    "As you enter the room, the Frost Lizard breathes a freezing blast at you, but your Amulet of "
    "Frost wards it off!");
  M(500, "As soon as you enter the room you see a dead Fire Lizard!");
  M(501, "There is a Fire Lizard blocking that exit!");
  M(502, "There is a dead Fire Lizard blocking that exit!");
  M(503, "The Frost Lizard is blocking that exit!");
  M(504, "The Fire Lizard follows you into the next room!");
  M(505, "The Fire Lizard follows you into the Poison Room. It is overcome by the poisonous vapors and dies!");
  // 506 and 507 open with the same first paragraph as 499, so the Frost amulet has already worked
  // in both. The difference is the Fire amulet: with it the player lives through the second blast
  // in 506, and without it dies together with the Frost Lizard in 507.
  M(506,
    "As you enter the room, the Frost Lizard breathes a freezing blast at you, but your Amulet of "
    "Frost wards it off!\r\n\r\n"
    "Then the Fire Lizard follows you in. It breathes a great blast of flame at the Frost Lizard "
    "and burns it to ashes!\r\n\r\n"
    "The flames wash over you too, but your Amulet of Fire protects you.");
  M(507,
    "As you enter the room, the Frost Lizard breathes a freezing blast at you, but your Amulet of "
    "Frost wards it off!\r\n\r\n"
    "Then the Fire Lizard follows you in and breathes a great blast of flame. It burns the Frost "
    "Lizard, and you along with it. You are dead!");
  M(508,
    "In a flash you are teleported to the Porting Gem, right into a cloud of poisonous vapors. You "
    "are overcome and die!");
  M(509, "In a flash you are teleported to the Porting Gem, right into a pool of hot lava. You are consumed!");
  M(510,
    "The Wand of Porting sets you down right in front of the Fire Lizard. It breathes a blast of "
    "flame at you and burns you to death!");

  // The Goblin King's bowl.
  M(511, "The Bowl is empty.");
  // 512 and 513 are two halves of one event, with the Guards sent out first and the Bowl full
  // again later. 514 and 515 split on whether the mushrooms given to the King were poisonous,
  // ending in freedom or in death.
  M(512,
    "The Goblin King reaches into his Bowl and finds it empty. He angrily sends his Guards out to "
    "gather more mushrooms.");
  M(513, "Some time later the Guards return and fill the Bowl with fresh Orange Mushrooms.");
  M(514,
    "The Goblin Guards hand the mushrooms to the Goblin King. He tastes one and nods with "
    "approval. He sets you free, and the Guards throw you out of the cave!");
  M(515,
    "The Goblin Guards hand the mushrooms to the Goblin King, who gobbles them down. Moments later "
    "he clutches his stomach and falls over: the mushrooms were poisonous!\r\n\r\n"
    "The furious Guards run you through with their spears!");

  // More refusals to drop things.
  M(517, "If you drop stuff in the Boat it might end up in the water!");
  M(518, "It's not a good idea to drop stuff in hot lava!");
  M(519, "Better not drop stuff in the dungeon; it might be gone forever!");
  M(520, "This room has no exits! Anything you drop here you could never come back for.");
  M(521, "A wise wizard never drops his wand, unless he has a spare one!");
  M(522, "Dropping stuff in these rooms without a good plan is not a smart idea!");

  // Later additions across the game.
  M(523, "You point the Wand of Death at the Ogre. He staggers, topples over the edge and falls into the Chasm!");
  // 524, 525 and 526 are the three contents of the Bird Cage: nothing, a Stasis Egg or a Plover.
  // 527 and 528 move between the first two, 532 turns the egg into a Plover, and 529, 530 and 531
  // let the bird out with different results.
  M(524, "It is a small wooden Bird Cage. It is currently empty.");
  M(525, "It is a small wooden Bird Cage. Inside the Cage is a Stasis Egg.");
  M(526, "It is a small wooden Bird Cage. Inside the Cage is a Plover.");
  M(527, "You put the Stasis Egg into the Bird Cage.");
  M(528, "You remove the Stasis Egg from the Bird Cage.");
  M(529, "You open the Bird Cage. The Plover flutters out and flies away!");
  M(530,
    "You open the Bird Cage. The Plover darts out and attacks the Snake, which swallows it in one "
    "gulp!\r\n\r\n"
    "A few of its feathers drift through the air and are blown into the hole at the back of the "
    "cave.");
  // Both this text and 530 produce feathers, but only here does the player end up holding one. In
  // 530 they are blown into the hole at the back of the cave.
  M(531,
    "You open the Bird Cage. The Plover darts out and eats most of the Insects! Then it flies "
    "away, leaving a Feather behind, which you pick up.");
  M(532, "The Stasis Egg disappears and a Plover appears in the Cage!");
  M(533, "The wand kills one of the Insects. The rest of the swarm attacks you and stings you to death!");
  M(534, "The Old Elf looks old and weary. He is shorter and darker than the Elven hunters.");
  M(535,
    "The Old Elf tells you that he used to collect birds and snakes, but he is too old to catch "
    "them now.\r\n\r\n"
    "\"Bring me a small bird, alive,\" he says, \"and I'll give you my magic Snake in exchange.\"");
  M(536, "He takes the Bird Cage and gives you a Flute!");
  M(537, "He thanks you for the Plover.");
  M(538, "You take off the Magic Ring. The Ogre sees you at once and pounces on you. He tears you apart!");
  M(539, "The Ogre is big and ugly and very smelly.");
  M(540,
    "The Old Elf looks at the ring and shakes his head. He doesn't know what it is. \"Ask the "
    "younger Elves,\" he says.");
  M(541, "It is a Purple Pedestal. The Statuette stands on top of it.");
  M(542, "It is a Purple Pedestal. There is nothing on it.");
  // Taking the Statuette and putting it back end in the same sentence about metallic clangs, so
  // both moves are heard in the Tower, not just the first.
  M(543, "You take the Statuette from the Pedestal. Loud metallic clangs ring out through the Tower!");
  M(544, "You put the Statuette back on the Pedestal. Loud metallic clangs ring out through the Tower!");
  M(545, "You quickly freeze to death!");
  M(546,
    "You kill one of the Giants with the wand. The others start a wild brawl, and one of the "
    "rocks they throw crushes you!");
  // 547 and 548 are one reflected spell with opposite results, hate or love for the Object. 549
  // and 550 continue the hating side, and 550 ends it in indifference, so dropping the Object
  // clears the hatred. 551 continues the loving side.
  M(547,
    "The Magic Mirror reflects the Emotion spell back at you. Suddenly you hate the Amorphous "
    "Shimmering Object!");
  M(548,
    "The Magic Mirror reflects the Emotion spell back at you. Suddenly you love the Amorphous "
    "Shimmering Object!");
  M(549,
    "The Amorphous Shimmering Object is repugnant to you. You can hardly stand to look at it!"
    "\r\n\r\n"
    "The longer you hold it, the more you loathe it.");
  M(550, "You drop the Object and are glad to be rid of it. Your hatred fades into indifference.");
  M(551, "You pick up the Object. Once again you love it!");
  M(552, "You can only use the map in the mine.");
  // The area numbers are labels and not a count: there are 14 areas, yet the text names Area 51.
  // The totals and the places of the ladder, Tool Rack and Vein of Gold are fixed text, so a
  // change to the layout of the mine must be repeated here.
  M(553,
    "The Map of Mine shows 14 areas, each marked in its own color, and the 17 tunnels that join "
    "them. Some of the tunnels are marked as blocked. Levers are drawn in 9 of the areas.\r\n\r\n"
    "The ladder to the exit is in Area 18, the Tool Rack is in Area 21 and the Vein of Gold is in "
    "Area 51.\r\n\r\n"
    "[Use the map while you are in the mine to see it in full.]");
  M(554, "As you climb out through the trapdoor, the entrance collapses behind you! There is no way back into the mine.");
  M(555, "The Plovers are far too quick! You cannot catch one with the Bird Cage.");
  M(556,
    "You eat the mushroom. Everything around you begins to shimmer and glow.\r\n\r\n"
    "Now you can see magical rays streaming out of the Seer as she sits in her trance over the "
    "crystal ball!");
  M(557, "The Wizard Hand crawls into the Rat Hole. A moment later it comes back out, empty.");
  // This is a shorter form of 406 without the wish for a map, which suits a descent when that hint
  // is no longer needed. Both warn that magic fades in the mine.
  M(558,
    "You open the Trapdoor and climb down the ladder into the mine. The tunnels are lit, but you "
    "feel your magic fade: the mine is a no-magic zone!");
  M(559, "The Raptor is dead! Without it, your quest may now be doomed to failure.");
}

}  // namespace qv
