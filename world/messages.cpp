// The result messages, by number; 115, 139, 376 and 516 stay empty.
#include "world/state.h"

namespace qv {

namespace {

// Stores one text under its number, which is the index into Messages. Nothing here checks it, so
// Messages needs room for 559, the highest number used. The texts are string literals, which live
// as long as the program, so they stay valid even where only the pointer is kept. A second call
// with the same number would silently replace the first text, which is why a new text needs a
// number not yet taken.
void M(int16_t n, const char* text) { Messages[n] = text; }

// 1 to 189: the castle, the Quest, the shop, the dungeon and the Chasm.
void InitMessagesA() {
  // Speech inside a text is wrapped in \" because a bare quotation mark would end the literal. The
  // text also says where the player ends up, the Great Hall, so it fits only if the refused move
  // leaves them there. Texts 65 and 66 are the Guards' lines for the end of the Quest, when the
  // Throne Room is where the player is wanted.
  M(1, "As you approach the Throne Room, two of the Guards step together and cross their poleaxes in front of the doorway. \"No one sees the King today!\" one of them growls, and they shove you back into the Great Hall.");
  M(2, "The door is closed. You must open the door to enter.");
  // The first two sentences return word for word in text 64, which leaves out the posts. A change
  // to the Guards' looks therefore has to be made in both. The three posts named here are the ones
  // the Guards hold in texts 1, 15 and 16.
  M(3, "The Guards are big, grim-faced men in polished armor, each gripping a long poleaxe. Around every neck hangs an amulet that protects its wearer against hostile magic. They stand watch over the Throne Room, the Gateway and the stairs to the upper floor.");
  M(4, "One of the Guards leans toward you and lowers his voice. \"An intruder got into the castle last night, right under our noses. Until he is caught, the whole castle is locked down tight.\"");
  M(5, "You hurl yourself at the Guards, but you are no match for them. Before you can finish a single spell, a poleaxe swings down, and you are dead before you hit the floor.");
  // The number four is fixed across several texts. Text 27 hands over one Dungeon Key and texts
  // 44, 45 and 46 hand over one more each, so 1 + 3 = 4 fills the keyholes, and text 21 refuses
  // fewer.
  M(6, "The Massive Door is made of heavy metal, thick enough to stop a battering ram. Four large keyholes are set into it in a row.");
  M(7, "The door is locked. You need the Dungeon Keys to open it.");
  // The last sentence explains why the player no longer carries the keys while the door is open.
  // Text 9 refuses to close it again, so the story offers no way to get the keys back out of the
  // locks.
  M(8, "You slide the four Dungeon Keys into the four keyholes and turn them one after another. With a deep clank the locks give way and the Massive Door swings slowly open. The keys stay in their locks for as long as the door stands open.");
  M(9, "The door is currently open. There is no reason to close it!");
  M(10, "It is a large Dungeon Key made of iron, with a handle shaped like a grinning skull.");
  M(11, "You can't use gold, you can only spend it!");
  M(12, "Your gift was not accepted!");
  // This is the answer for an empty pouch. Text 73 is its neighbour in the shop, for a pouch that
  // holds some gold but less than the price, so the two are not interchangeable.
  M(13, "You have no gold left!");
  M(14, "The Guards don't accept bribes. They push you away.");
  M(15, "The Guards at the Gateway lower their poleaxes across your path. \"Nobody leaves the castle for now,\" one of them tells you. \"Orders.\"");
  M(16, "A Guard at the foot of the stairs shakes his head. \"The living quarters upstairs are off-limits for now. Go back to your business.\"");
  // The castle's plate glows blue. Texts 215 to 220 describe the others in yellow, red, brown,
  // green, orange and purple, which makes 1 + 6 = 7 plates and agrees with the seven symbols in
  // text 120. Another plate would need a text, a colour and a symbol.
  M(17, "The Metal Plate is a great disk of metal resting on a stone base. It gives off a soft blue glow, and its surface is covered with magic runes.");
  M(18, "You stand on the plate but nothing happens.");
  M(19, "That won't work!");
  M(20, "The Massive Door is open, providing access to the dungeon.");
  M(21, "You need all four keys to unlock the door.");
  // \r\n starts a new line, and two in a row leave an empty line between paragraphs. The + sign
  // here and in text 23, and the - sign in text 24, refer to how object names are shown to the
  // player, so these three hints must change together with those marks.
  M(22, "You'll have to take that object before you can use it or examine it.\r\n(This applies to all objects whose name is preceded by a + sign.)");
  M(23, "You can't take that!\r\n\r\n[You can only take objects whose name is preceded by a + sign.]");
  M(24, "You can't drop that!\r\n\r\n[You can only drop objects whose name is preceded by a - sign.]");
  M(25, "The War-Mage wears the red robes of his office, and a protective amulet hangs on a heavy chain around his neck. He is the King's chief advisor, and everyone in the castle knows that he is the real power behind the throne.");
  // Meant for a visit before the Wizard-Master has sent the player. The War-Mage's lines then run
  // on in order: 27 gives the Quest and the first key, 28 turns away a player who comes back
  // without the Object, and 58 greets one who brings it.
  M(26, "The War-Mage barely looks up from his desk. \"Can't you see I'm busy? Go and bother the Wizard-Master, apprentice, and don't come back until you are sent!\"");
  // This is the one place where the player learns the goal, the number of locks and who holds the
  // other three keys, so none of these facts can be dropped when the wording changes. The key is
  // handed over in the text, and the player must really receive it at the same moment.
  M(27, "The War-Mage fixes you with a hard stare. \"So the Wizard-Master thinks you are ready. We shall see. Last night a thief crept into the castle and stole the King's most precious possession, his Object. Your Quest is to find the Object and bring it back.\"\r\n\r\n\"Your search must begin in the dungeon. The Massive Door at the foot of the stairs has four locks, and it takes all four Dungeon Keys to open it.\"\r\n\r\nHe hands you a heavy iron key. \"Here is the first of them. The other three are held by the three Research Wizards in the Wizard's Laboratory. Get them to give you theirs.\"\r\n\r\n\"Now go, and do not come back without the Object!\"");
  M(28, "The War-Mage scowls at you. \"What are you still doing here? Get back out there, and don't return until your Quest is done!\"");
  // First of three stages with the Wizard-Master. Text 30 repeats the order while the War-Mage has
  // not been seen, and text 31 follows once the Quest is known. The visits thus go 29, then 27
  // with the War-Mage, then 31.
  M(29, "The Wizard-Master closes his tome and smiles at you. \"Ah, there you are! Welcome, my young apprentice. Your years of study at the Academy are nearly over.\"\r\n\r\n\"Normally an apprentice must pass a final test before being raised in rank. But these are not normal times, and the King has need of you.\"\r\n\r\n\"So instead of the final test, you will undertake a Quest. Succeed, and you will have proven yourself more surely than any test could.\"\r\n\r\n\"First, though, you must report to the War-Mage in his room off the Great Hall. He will tell you what the Quest is. Off you go!\"");
  M(30, "The Wizard-Master looks up from his book and frowns. \"Why are you still here? You must report to the War-Mage first!\"");
  // The sum of 10 gold is only words here, as M changes no pouch, so the code that shows this text
  // has to add the same amount. Adding up the coins named in texts 31, 50, 51, 52, 136, 463, 464
  // and 465 gives 10 + 10 + 25 + 25 + 25 + 25 + 15 + 10 = 145 gold.
  M(31, "The Wizard-Master reaches into his robes and hands you a Magic Map. \"So the War-Mage has given you your Quest. Then you will need this.\"\r\n\r\n\"Use the map while you stand on a glowing Metal Plate, and it will carry you to any other plate whose symbol glows on it. For now only the plate here in the castle is active; use the map with every new plate you find and that one will awaken too.\"\r\n\r\n\"And take these. A Quest is an expensive business.\" He drops coins worth 10 gold into your Pouch of Gold.");
  M(32, "The Wizard-Master wears the blue robes of the head instructor of the Wizard's Academy. His long white beard is dusted with cracker crumbs.");
  M(33, "It is a wedge of strong-smelling Cheese with a handful of Crackers, wrapped in a cloth napkin.");
  M(34, "The Shop-Keeper is a round little wizard in bright yellow robes. He crafts most of the goods in his shop himself, and he is very proud of them.");
  // The three Research Wizards have parallel sets of texts in the order First, Second, Third:
  // looks in 35 to 37, key and wish in 44 to 46, complaint in 47 to 49, thanks in 50 to 52. The
  // Third, for example, has 37, 46, 49 and 52. Keep that order within each set.
  M(35, "The First Research Wizard is a thin old man in green robes, his fingers crowded with rings. His research is in Rings and Amulets.");
  M(36, "The Second Research Wizard wears purple robes stained by countless spills. His research is in Herbs and Potions.");
  M(37, "The Third Research Wizard wears orange robes with singed sleeves. His research is in Wands and Scepters.");
  M(38, "The Magic Mirror is a tall mirror in a silver frame. Any spell cast at it is reflected straight back onto its caster.");
  M(39, "You gaze into the Magic Mirror. A gangly youth in the brown robes of an apprentice gazes back at you.");
  // Text 40 is the prism before it has caught any magic and text 41 the prism afterwards. Text 206
  // tells of the change, when the rays around the Seer are drawn into the crystal.
  M(40, "The Magic Prism is a many-sided crystal in a brass holder. Its crystal is dark and lifeless.");
  M(41, "The Magic Prism is a many-sided crystal in a brass holder. Its crystal glows brightly, swirling with many colors.");
  M(42, "The wizard waves you away without even looking up. \"Not now, I'm busy!\"");
  M(43, "\"I have given you all the help that I can. Good luck on your Quest.\"");
  // The wish must be worded alike in texts 44, 47 and 50, since the player has nothing else to
  // match a gift against. The opening gives the condition for getting the key: the wizard is
  // charmed by the amulet, whereas text 42 is the brush-off.
  M(44, "Charmed by your amulet, the First Research Wizard gives you a warm smile and hands you his Dungeon Key.\r\n\r\n\"Perhaps you could do me a favor in return,\" he says.\r\n\"My work has come to a standstill. What I need is the Light at the End of the Tunnel.\"");
  M(45, "Charmed by your amulet, the Second Research Wizard gives you a warm smile and hands you his Dungeon Key.\r\n\r\n\"Perhaps you could do me a favor in return,\" he says.\r\n\"I have more work than I can manage alone. What I need is a Helping Hand.\"");
  M(46, "Charmed by your amulet, the Third Research Wizard gives you a warm smile and hands you his Dungeon Key.\r\n\r\n\"Perhaps you could do me a favor in return,\" he says.\r\n\"My experiments have all failed, one after another. What I need is a Ray of Hope.\"");
  M(47, "The First Research Wizard sighs and stares gloomily at his workbench. \"I am getting nowhere. It is as if I were groping about in the dark.\"\r\n\r\n\"If only I had the Light at the End of the Tunnel!\"");
  M(48, "The Second Research Wizard sighs and pushes aside a heap of half-sorted herbs. \"There is simply too much to do, and only two hands to do it with.\"\r\n\r\n\"If only I had a Helping Hand!\"");
  M(49, "The Third Research Wizard sighs and drops a smoking wand onto his bench. \"Another failure! I am ready to give up.\"\r\n\r\n\"If only I had a Ray of Hope!\"");
  // The rewards are not equal: 10 gold here, but 25 in each of the next two texts. As with other
  // coins, the amount paid has to be kept in step with the number in the text.
  M(50, "The First Research Wizard takes your gift with delight. \"The Light at the End of the Tunnel! Just what I needed!\"\r\nHe rewards you with coins worth 10 gold, which you put into your Pouch of Gold.");
  M(51, "The Second Research Wizard takes your gift with delight. \"A Helping Hand! Just what I needed!\"\r\nHe rewards you with coins worth 25 gold, which you put into your Pouch of Gold.");
  M(52, "The Third Research Wizard takes your gift with delight. \"A Ray of Hope! Just what I needed!\"\r\nHe rewards you with coins worth 25 gold, which you put into your Pouch of Gold.");
  M(53, "He thanks you for your help.");
  M(54, "It is a plain key made of brass.");
  M(55, "It is a large Skeleton Key made of iron.");
  M(56, "The King wears white royal robes, and a royal protective amulet glitters on his chest. There is a demented look in his eyes.");
  // The Object as seen by someone who loves it, which is how it first takes hold. Text 549 is the
  // counterpart for someone who loathes it. Texts 547 and 548 switch between the two through the
  // Emotion spell thrown back by the Magic Mirror.
  M(57, "The Amorphous Shimmering Object has no shape that you can name. It ripples and shimmers in your hands, changing color with every breath you take.\r\n\r\nThe longer you hold it, the more you want to keep it. Its pull on you grows stronger by the minute.");
  M(58, "The War-Mage's eyes go wide when he sees the Object in your hands.\r\n\"You found it! The King must have it back at once!\"\r\nHe sweeps out of the room toward the Throne Room, ordering you to follow him there.");
  M(59, "Er.. um.. ah.. exactly what do you want to do with that?");
  M(60, "The King commands: \"Give me my Object!\"");
  M(61, "The War-Mage tells you to give the Object to the King.");
  M(62, "The Wizard-Master tells you to give the Object to the King.");
  M(63, "The Guards admonish you: \"Address the King!\"");
  M(64, "The Guards are big, grim-faced men in polished armor, each gripping a long poleaxe. Around every neck hangs an amulet that protects its wearer against hostile magic.");
  M(65, "The Guards nod to you. \"You are expected in the Throne Room. Don't keep the King waiting!\"");
  M(66, "The Guards won't let you leave!");
  // A player who loves the Object can't put it down, so laying it aside is no way around the
  // ending in text 68. Only the hating player gets text 550 and is free of it, and picking it up
  // again brings the love back with text 551.
  M(67, "You try to put the Object down, but your fingers will not let go of it. You simply cannot bring yourself to part with it.");
  // The losing end: the player still loves the Object when handing it over. To reach text 69
  // instead, the feeling must be reversed first, for instance love, then the Wand of Emotion on
  // the mirror, text 547, hate, and then the gift to the King.
  M(68, "You hold out the Object to the King, but as his fingers close on it you find that you cannot let go. The King pulls, you pull back, and a shameful tug-of-war breaks out before the whole court.\r\n\r\nThe Guards do not let it go on for long. Their poleaxes flash, and you are dead before the Object touches the floor.");
  // The winning end, told from the side of a player who loathes the Object, so it would read
  // wrongly for one who still loves it. It closes the game, and no later text continues from here.
  M(69, "You gladly hand the Object to the King; you are only too happy to be rid of the loathsome thing. He snatches it and clutches it to his chest, and slowly the demented look fades from his eyes.\r\n\r\nThe War-Mage nods in grudging approval, and even the Guards lower their poleaxes and smile.\r\n\r\nThen the Wizard-Master steps forward. \"Your Quest is done, and done well. By the authority of the Wizard's Academy, I hereby raise you to the rank of Quorvantis!\"\r\n\r\nThe whole court bursts into cheers. Your days as an apprentice are over, and you have won the game!");
  // The Shop-Keeper pays back the full price, so buying a thing and selling it again costs
  // nothing. The two bracketed lines return word for word in texts 71 and 74, where they remind a
  // player who has tried the wrong gesture.
  M(70, "The Shop-Keeper beams at you. \"Welcome to my shop! Every item is marked with its price, and if you ever want to sell something back, I will pay you the full price for it.\"\r\n\r\n\"My Wands come in many colors, one color for each kind of spell. But mind you, every wand has its limits, and none of them can do everything.\"\r\n\r\n[To buy an object use your gold with that object.]\r\n[To sell an object give that object to the Shop-Keeper.]");
  M(71, "That won't work!\r\n\r\n[To buy an object use your gold with that object.]");
  M(72, "You have purchased the item.");
  M(73, "You don't have enough gold to buy that!");
  M(74, "That won't work!\r\n\r\n[To sell an object give that object to the Shop-Keeper.]");
  M(75, "You have sold the item.");
  // One of a family of refusals to drop things, each with the reason of its own place: 152 on the
  // bridge, 221 in the tunnel, 442 to 445, and 517 to 522. A new place where dropping is barred
  // needs a reason of its own too.
  M(76, "Sorry, the Shop-Keeper won't allow you to drop anything in the magic shop!");
  // The description says what the amulet does while it is active, because amulets are switched on
  // and off. Here the pair is 103 for on and 104 for off, followed by 105 and 106 for Light and
  // 107 and 108 for Protection.
  M(77, "The Amulet of Charm is a golden disk set with a rosy gem. While it is active, it fills its wearer with an irresistible charisma.");
  M(78, "The Amulet of Light holds a clear crystal. While it is active, it sheds a light that pierces any darkness.");
  M(79, "The Amulet of Protection is a silver disk engraved with a shield. While it is active, it deflects any spell cast at its wearer.");
  M(80, "The Crystal Scepter is marked: \"Bridge Builder Special\"");
  M(81, "The Lizard Boots are made from the skin of a leaping lizard. Whoever wears them can make great jumps.");
  M(82, "The Wand of Healing heals wounds of every kind. It cannot cure poison or disease, however.");
  M(83, "The Wand of Levitating lifts an object into the air. The spell lasts only a short while, and then the object falls back down.");
  M(84, "The Wand of Detecting seeks out hidden magic: any magic object it is pointed at begins to glow.");
  // The word small is the rule behind later refusals: the player is too big for an egg in text
  // 236, the Snake in 279 and the Raptor in 280, while a Plover fits in 309.
  M(85, "The Wand of Stasis freezes a small creature in time, sealing it inside a Stasis Egg.");
  // The movement has to be steady, and the other texts hold to that. The Boat on the river and the
  // Slimy Mold turn around in texts 197 and 248, but the player standing before the mirror does
  // not in 237, and text 196 states the rule outright.
  M(86, "The Wand of Motion reverses any steady movement: whatever is moving steadily along turns around and moves the other way.");
  M(87, "The Wand of Emotion reverses strong emotions: love turns into hate, and hate into love.");
  // Items being worn are excepted, so this wand can't strip a protective amulet from its wearer.
  // It does lift the shield on the Wooden Cage, which text 333 reports.
  M(88, "The Wand of Dispelling removes any spell that has been cast on an object. It has no effect on items that are being worn.");
  // The change works on mushroom dye alone and swaps a colour with its complement, so a second use
  // brings back the first colour. Texts 249, 250 and 259 report it for a wand, the weights and the
  // Mushrooms.
  M(89, "The Wand of Coloring turns any color made from mushroom dye into its complementary color.");
  // Texts 90 and 91 share their first sentence and differ in the bracketed note, which belongs to
  // the time before the gem is found. Change the shared sentence in both.
  M(90, "The Wand of Porting instantly takes whoever uses it to the place where its Porting Gem lies.\r\n\r\n[The Porting Gem that belongs to this wand is missing.]");
  M(91, "The Wand of Porting instantly takes whoever uses it to the place where its Porting Gem lies.");
  M(92, "The Wand of Death kills instantly whatever it is pointed at.");
  M(93, "You have to buy that object before you can use it!");
  // Two kinds of immunity are kept apart: Elves are protected by nature, and text 95 is for anyone
  // wearing an Amulet of Protection. The taunt in the second line also ends text 97, where the
  // wand does kill.
  M(94, "Nothing happens. Elves are naturally protected against magic spells.\r\nAre you practicing to become an Evil Wizard?");
  M(95, "Nothing happens. The wand does not work on anyone who wears an Amulet of Protection.\r\nAre you practicing to become an Evil Wizard?");
  M(96, "You point the Wand of Death at one of the Giants, and he topples to the ground, dead. The other Giants roar with fury and fall upon you, and in a moment you are dead too.");
  M(97, "One of the Plovers drops dead and falls into the lake. The rest of the flock takes to the air and flies away.\r\nAre you practicing to become an Evil Wizard?");
  M(98, "The Chunk of Glowing Moss is soft and fuzzy. It gives off a feeble blue-green light.");
  M(99, "The Wizard Hand is a magic hand with no arm attached. It wriggles its fingers in your grasp.");
  // The object in the fingers is left unnamed, so one text serves whichever key the hand holds.
  // The key is named only when the fingers are opened, the Skeleton Key in text 101 or the Brass
  // Key in text 102.
  M(100, "The Wizard Hand is a magic hand with no arm attached. Its fingers are clasped tightly around a small object.");
  M(101, "You pry apart its fingers and find a Skeleton Key.");
  M(102, "You pry apart its fingers and find a Brass Key.");
  M(103, "The Amulet of Charm begins to glow with a soft rosy light. It is now active, and you feel wonderfully charming.");
  M(104, "The Amulet of Charm stops glowing. It is now inactive, and you feel rather ordinary again.");
  M(105, "The Amulet of Light begins to glow with a bright, steady light. It is now active.");
  M(106, "The Amulet of Light stops glowing. It is now inactive.");
  M(107, "The Amulet of Protection begins to glow. It is now active and shields you against spells.");
  M(108, "The Amulet of Protection stops glowing. It is now inactive, and you are no longer shielded against spells.");
  M(109, "You pull on the Lizard Boots. At once you feel springy, and you bounce up and down on your toes.");
  M(110, "You take off the Lizard Boots.");
  M(111, "\"Sorry, I only buy items that I have crafted myself.\"");
  M(112, "You gobble down the Cheese and Crackers with great relish. Delicious!");
  M(113, "The passage ahead is pitch dark. You cannot see where you are going, so you turn back.");
  // The text itself switches the amulet back on, so the amulet must still be active after it is
  // shown. The rule keeps the player from standing in the dark, where text 113 would turn them
  // back.
  M(114, "You turn off the Amulet of Light, and at once the darkness closes in around you. In a panic you switch it on again.\r\n\r\n[You cannot turn off the amulet while you are in a dark place.]");
  // The numbering steps over 115 here. A text is found by its number alone, so closing such a gap
  // would shift every later text onto a number that stands for another one.
  M(116, "With a great deal of squirming, you manage to turn yourself around in the tight space. You are now facing the other way.");
  M(117, "The crawlspace is blocked by a rock fall. You cannot enter.");
  // With the tunnel filled, text 117 is the answer from then on. The collapse comes after the
  // player has squeezed out, so nobody is trapped inside, but the way back is gone for good.
  M(118, "As you squeeze out of the crawlspace, there is a deep rumble behind you. The crawlspace caves in and fills with rock.");
  M(119, "The map can only be used while standing on a glowing Metal Plate.\r\n[Use the map with the plate.]");
  M(120, "The Magic Map shows seven symbols: a Castle, a Lake, a Waterfall, some Hills, a Forest, a Cliff and a Tower.");
  M(121, "Nothing happens");
  M(122, "You feel a weird sensation. You seem somewhat disoriented.");
  // The material of a keyhole hints at its key: brass here and in the key of text 54, iron for the
  // gate and the Skeleton Key of text 55, bone for the Wooden Door in 169 and the key in 168.
  // Changing one half of a pair would break the clue.
  M(123, "The Rusty Door is small and pitted with rust. It has a keyhole made of brass.");
  M(124, "The Iron Gate is large and made of thick iron bars, with a large keyhole in its lock. Through the bars you can see a river landing.");
  // From here to text 130 the door and the gate take turns, with the odd number for the door and
  // the even one for the gate: 125 and 126 locked, 127 and 128 opened, 129 and 130 unlocked.
  M(125, "The door is locked.");
  M(126, "The gate is locked.");
  M(127, "You open the door.");
  M(128, "You open the gate.");
  M(129, "You unlock the door.");
  M(130, "You unlock the gate.");
  M(131, "The key doesn't fit.");
  M(132, "It is already unlocked!");
  M(133, "The Rat Hole is a ragged hole near the bottom of the wall. It is too dark inside to see anything.");
  // The bite belongs to the time when the rat is at home. Text 135 is for an empty hole, and text
  // 557 reports the same emptiness when the Wizard Hand is sent in.
  M(134, "You reach into the Rat Hole. Ouch! Something inside bites your hand, and you snatch it back.");
  M(135, "You feel around inside the Rat Hole but find nothing.");
  // One of four texts in which the Cheese and Crackers are used up. The others are 112, where the
  // player eats them, 155, where the rat trades the Bone Key for them, and 307, where they lure
  // the Plovers. One portion buys one of these results.
  M(136, "You hold the Cheese and Crackers out in front of the Rat Hole. The rat darts out, snatches them and vanishes again, leaving behind a coin worth 25 gold. You add it to your Pouch of Gold.");
  M(137, "The rat does not appear.");
  M(138, "You step closer to get a good look at the Ogre. He notices you, seizes you in his enormous hands and snaps you like a twig. You are dead!");
  // The bridge breaks here because it carries two at once. The fall is deadly in any case, since
  // the Chasm lets no magic work, and texts 141 and 148 give that same reason.
  M(140, "You run out onto the Crystal Bridge, but the Ogre pounds onto it right behind you. Under your combined weight the bridge shatters with a terrible crack.\r\n\r\nYou and the Ogre plunge into the Chasm. No magic works down there, and nothing can save you from the fall. You are killed on the rocks far below.");
  // A bridge stands one crossing. Starting whole (157), it cracks as the player reaches the middle
  // (142) and cracks further as they leave (146 or 147), and the next step onto it ends here. The
  // scepter's repair in text 151 starts the count afresh.
  M(141, "You step onto the Crystal Bridge, and the cracked crystal shatters beneath your feet like thin ice.\r\n\r\nYou plunge into the Chasm. No magic works down there, and nothing can save you from the fall. You are killed on the rocks far below.");
  M(142, "You step carefully onto the Crystal Bridge. By the time you reach the middle, cracks are spreading through the crystal under your feet, and you stop.");
  M(143, "You step carefully onto the Crystal Bridge. By the time you reach the middle, cracks are spreading through the crystal under your feet, and you stop. The rat turns tail and runs back to the far side.");
  M(144, "You wave the Crystal Scepter over the Crystal Pedestal. With a sound like ringing bells, a Crystal Bridge appears across the Chasm.");
  // The same as text 144 with the rat added, for the time when he still carries the Bone Key. He
  // waits in the middle, where text 143 lets the player scare him off and text 155 lets them trade
  // with him.
  M(145, "You wave the Crystal Scepter over the Crystal Pedestal. With a sound like ringing bells, a Crystal Bridge appears across the Chasm. At once a rat with something small in his mouth scurries onto the bridge from the far side and stops at the middle, waiting.");
  M(146, "You cross back to the near side of the Chasm. Behind you the cracks in the bridge grow larger.");
  M(147, "You cross to the far side of the Chasm. Behind you the cracks in the bridge grow larger.");
  M(148, "You take a running leap across the Chasm, but you fall short. You plunge into the Chasm, where no magic works and nothing can save you, and you are killed on the rocks far below.");
  // The boots are what separates this jump from the deadly one in text 148. They don't depend on
  // the bridge, so they offer a crossing that leaves the crystal uncracked.
  M(149, "The Lizard Boots launch you high into the air. You sail across the Chasm and land safely on the other side.");
  M(150, "The Crystal Pedestal is a tall prism of blue crystal standing near the edge of the Chasm. It is topped by a hemisphere of crystal that glows softly from within.");
  M(151, "You wave the Crystal Scepter over the Crystal Pedestal. The Crystal Bridge shimmers brightly, and every crack in it vanishes: the bridge is built anew.");
  M(152, "You can't drop anything here! The Crystal Bridge is so smooth that anything you put down would slide off into the Chasm.");
  M(153, "The Central Depression is a round hollow in the middle of the Crystal Bridge. It is empty.");
  M(154, "The Central Depression is a round hollow in the middle of the Crystal Bridge. A Porting Gem lies in it.");
  // The rat drops the key and the text picks it up at once, so the player must end up holding the
  // Bone Key and no longer have the food.
  M(155, "You put the Cheese and Crackers into the Central Depression. The rat creeps up, drops the Bone Key he has been carrying and runs off with the food. You pick up the Bone Key.");
  // Leaving the gem on the bridge turns it into a trap for whoever ports there later. Text 493 is
  // the result for the player and text 484 the result for the Evil Wizard.
  M(156, "You set the Porting Gem into the Central Depression. It fits perfectly.");
  // Texts 157, 158 and 159 are the bridge's three conditions in order of damage: whole, small
  // cracks, large cracks. Their first sentence is the same, so the last one alone tells the player
  // whether another step will hold.
  M(157, "The Crystal Bridge is a graceful span of clear crystal across the Chasm. It is unblemished.");
  M(158, "The Crystal Bridge is a graceful span of clear crystal across the Chasm. It is covered with many small cracks.");
  M(159, "The Crystal Bridge is a graceful span of clear crystal across the Chasm. It is covered with many large cracks.");
  // What the Ogre does after the player's leap depends on the bridge. With none mentioned, he
  // gives up (160). One that will carry him lets him follow and cracks (161). A cracked one he
  // stomps to pieces (162 or 167).
  M(160, "With a mighty bound in your Lizard Boots you leap across the Chasm, leaving the Ogre behind.\r\n\r\nThe Ogre roars at the edge, but he cannot make such a leap. At last he gives up and stomps back to his den.");
  M(161, "With a mighty bound in your Lizard Boots you leap across the Chasm.\r\n\r\nThe Ogre cannot jump after you, so he runs across the Crystal Bridge instead. The crystal cracks under his weight but holds, and now he is coming after you!");
  M(162, "With a mighty bound in your Lizard Boots you leap across the Chasm.\r\n\r\nIn a rage the Ogre stomps on the cracked Crystal Bridge until it shatters and falls into the Chasm. Then he turns away and retreats to his den.");
  M(163, "As you step into the doorway, the Ogre charges out of his den with a roar. You flee before him and are driven back to the edge of the Chasm.");
  M(164, "You run straight into the arms of the Ogre. He crushes the life out of you.");
  M(165, "You linger here too long. The Ogre seizes you in his huge hands and kills you.");
  M(166, "The Ogre was waiting for you in the cavern. Before you can turn and run, he grabs you and kills you.");
  // It differs from text 162 in its last sentence: there the Ogre goes back to his den, here he
  // stays at the edge. The two must not be swapped, because they tell the player whether the far
  // side is clear.
  M(167, "With a mighty bound in your Lizard Boots you leap across the Chasm.\r\n\r\nIn a rage the Ogre stomps on the cracked Crystal Bridge until it shatters and falls into the Chasm. He stays where he is, glaring at you across the gap.");
  M(168, "It is a simple key carved out of Bone.");
  M(169, "The Wooden Door is made of heavy planks bound with bands of metal. Its keyhole is made of bone.");
  M(170, "The Wooden Door stands shut across the doorway, and it is locked. You cannot get through.");
  M(171, "You unlock the Wooden Door and open it.");
  M(172, "The Wooden Door is open.");
  M(173, "It is a sturdy Shovel with a wooden handle and an iron blade.");
  M(174, "The Pile of Bones is all that is left of the Ogre's meals. Some of the bones look disturbingly human.");
  M(175, "The Patch of Dirt is soft and loose. It looks strangely out of place in the solid rock floor.");
  // The search uncovers the Patch of Dirt, and text 177 then needs the Shovel to open the floor
  // below it. The patch should therefore not be reachable before this text has been shown.
  M(176, "You search through the Pile of Bones but find nothing of interest. As you push the bones aside, however, you uncover a Patch of Dirt.");
  M(177, "You dig into the Patch of Dirt with the Shovel. Soon the floor gives way beneath it, opening a passage to a room below.");
  M(178, "The Flat Rock lies loose in the floor. It looks out of place, as though it did not belong there.");
  // The hole is emptied by this, so text 180 is the answer from the second lift on. The hand taken
  // here is the one that texts 187 and 188 send into the Crevice, where text 182 says the player's
  // own arm can't reach.
  M(179, "You lift the Flat Rock. Underneath it lies a Wizard Hand! You pick it up.");
  M(180, "You lift the Flat Rock, but there is only an empty hole beneath it.");
  M(181, "The Crevice is deep and narrow. At its far end you catch a glint of metal.");
  M(182, "You reach into the Crevice as far as you can, but you cannot reach the end of it.");
  // The second way to deal with the Ogre on the near side: the new bridge gives him a way home,
  // and he shuts himself in. Text 184 answers at the Wooden Door from then on, so the den can't be
  // entered after this.
  M(183, "You wave the Crystal Scepter over the Crystal Pedestal, and a new Crystal Bridge appears across the Chasm. The startled Ogre lumbers back across it, cracking the crystal under his weight, and flees into his den. You hear him barricading the Wooden Door from the inside.");
  M(184, "The Wooden Door is barricaded from the inside. It cannot be opened.");
  M(185, "The hole in the ceiling is too high for you to reach.");
  M(186, "Peering into the Crevice you see nothing.");
  // What the hand brings back is again called just a small object, in line with text 100, and is
  // named when the fingers are opened. Text 188 is the same trip once the Crevice holds nothing
  // more.
  M(187, "The Wizard Hand crawls into the Crevice and disappears. A moment later it comes back, clasping a small object in its fingers.");
  M(188, "The Wizard Hand crawls into the Crevice and disappears. A moment later it comes back empty.");
  // The hand grips one thing at a time. A hand still clasping a key has to be opened through text
  // 101 or 102 before it can be sent off again.
  M(189, "That won't work unless the hand is empty!");
}

// 190 to 375: the river, the Black Tower, the Hag and the Seer, the far
// plates, the forest and cliff, the Giants, the Elves, the Fairies and the
// Goblin Cave.
void InitMessagesB() {
  // The Boat and the river.
  M(190, "It is a small wooden rowboat with a pair of oars. It looks old, but it is in good condition and "
         "should carry you safely.");
  // Long texts are split over several lines, and the compiler joins neighbouring literals with
  // nothing in between. The space at the end of a piece is therefore needed: without it, "carries
  // you" and "swiftly" would become "youswiftly".
  M(191, "You push the Boat away from the landing and jump in. The current seizes it at once and carries you "
         "swiftly downstream, through the dark tunnel and out into bright daylight!");
  // Rowing upstream fails on the river here and again from the lake in text 193. Both leave the
  // Boat downstream, so oars alone never bring the player back, and text 197 is the one way that
  // does.
  M(192, "You row against the current with all your might, but it is far too strong for you. Soon your arms "
         "tire and the Boat drifts downstream again.");
  M(193, "You row out of the lake and back into the river. You try to row upstream, but the current is much too "
         "strong and carries the Boat downstream once again.");
  M(194, "You row across the lake to the landing, tie up the Boat and climb out onto the wooden platform.");
  M(195, "You climb into the Boat, push off from the landing and row back out to the middle of the lake.");
  M(196, "The Wand only works on steadily moving objects.");
  // The Boat is destroyed in this trip, so it works once and the player goes on from the waterfall
  // on foot. The Wand succeeds because the current keeps the Boat moving steadily, as text 196
  // demands.
  M(197, "The Wand of Motion reverses the Boat's course! It leaps forward and races upstream against the current, "
         "faster and faster, all the way to the waterfall. Just before it slams into the rocks at the foot of the falls "
         "you jump overboard. The Boat is smashed to splinters, and you swim ashore.");

  // The Black Tower, the Hag and the Seer.
  M(198, "You walk all the way around the Black Tower, but there is no door, no window and no other way in. "
         "You even try every magic word you know, but no secret entrance appears.");
  M(199, "The Black Tower rises high above the waterfall. Its walls are smooth, black and seamless, without a "
         "door, a window or an entrance of any kind.");
  // The tower after the Cauldron has burst in text 210. Texts 198 and 199 belong to the time
  // before, when no way in exists, and would contradict the hole if they were shown later.
  M(200, "The Black Tower rises high above the waterfall. Its walls are smooth and black, but there is now a "
         "large gaping hole in its base, big enough to walk through.");
  M(201, "It is a huge black iron pot hanging over a campfire. A thick, foul-smelling liquid bubbles and boils "
         "inside it.");
  M(202, "The Hag is a bent and wrinkled old woman dressed all in black. A protective amulet hangs around her "
         "neck. She is busy stirring her Cauldron and muttering to herself.");
  // The Seer and the Hag both wear a protective amulet, as text 202 says of the Hag. That is why
  // spells aimed at them fail, and why the player has to beat the Hag by way of her Cauldron.
  M(203, "The Seer is a kindly old woman in a blue robe covered with silver stars. A protective amulet hangs "
         "around her neck.");
  M(204, "The Seer shakes her head. \"I have told you all that I can. You must go to my sister at the Black "
         "Tower.\"");
  // The plan for the second half of the Quest in one speech. It sets the number of ingredients at
  // eight and warns against using the bag too early, which text 214 punishes. The pieces that hold
  // just \r\n\r\n are joined in like the others, so no comma may stand between them: it would
  // start another argument and the call would not compile.
  M(205,
    "The Seer gazes into her crystal ball for a long while. At last she looks up at you and says: \"I know "
    "why you have come. The King's Object was stolen by the Evil Wizard, and he keeps it in his Black Tower, "
    "high above the waterfall. He is very powerful, and nobody has ever set foot in his tower without his leave.\""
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
    "nothing more to say to you.");
  // The rays spoken of here are seen first in text 556, after a Mushroom has changed the player's
  // sight. Once they have gone into the crystal, the prism is described by text 41 in place of 40.
  M(206,
    "You hold up the Magic Prism. The magical rays streaming from the Seer bend toward it and vanish into "
    "its crystal, which begins to glow with many colors."
    "\r\n\r\n"
    "The Seer glances up from her crystal ball and looks at you in disgust.");
  M(207, "As you speak to the Hag she turns and points a bony finger at you. A black ray of death shoots from it "
         "and strikes you in the chest. You fall dead at her feet!");
  // The amulet decides between this text and 207: the ray is the same, but here the player lives.
  // The Hag still gives no help, so talking to her leads nowhere even for a protected player.
  M(208,
    "As you speak to the Hag she turns and points a bony finger at you. A black ray of death shoots from it, "
    "but your Amulet of Protection flares up and wards it off!"
    "\r\n\r\n"
    "The Hag scowls, spits into the fire and goes back to her Cauldron. She will not talk to you.");
  M(209, "As you approach the Cauldron the Hag spins around and points a bony finger at you. A black ray of "
         "death strikes you, and you fall dead beside the fire!");
  // The only good end at the Cauldron, with two conditions behind it: an active Amulet of
  // Protection, or text 209 applies, and a bag filled as the Seer ordered, or the brew kills in
  // text 214. It removes the Hag and opens the tower, so texts 200 and 227 of the story follow
  // from it.
  M(210,
    "As you approach the Cauldron the Hag points a bony finger at you. A black ray of death shoots from it, "
    "but your Amulet of Protection wards it off!"
    "\r\n\r\n"
    "Before she can try again, you throw the Bag of Holding into her boiling brew. The Cauldron shakes, "
    "glows red hot and then explodes with a thunderous roar!"
    "\r\n\r\n"
    "When the smoke clears, the Hag and her Cauldron are gone. The blast has torn a large gaping hole in the "
    "base of the Black Tower.");
  // Eight ingredients, each with a text for the moment the bag takes it: Arrow 315, Marrow 382,
  // Tooth 302 or 303, Mold 260, Feather 310, Spark 349, Puke 375 and Gold 212. The verse lines end
  // in a single \r\n, so they stand directly below one another.
  M(211,
    "Elven Arrow, Dragon Marrow,\r\n"
    "Giant Tooth and Mobile Mold,\r\n"
    "Feather of Plover, Spark of Lover,\r\n"
    "Goblin Puke and Dwarven Gold."
    "\r\n\r\n"
    "Put them all into the bag, then drop the bag into the Hag's brew!");
  M(212, "The magic Bag of Holding absorbs the Ore!");
  M(213, "That won't work!\r\n\r\n[To put something in the bag touch the intended object with the bag (use combo).]");
  // The start is the same as in text 210, but the bag is not thrown in time. Protection against
  // spells doesn't help here, because it is the boiling liquid that kills and not the Hag's ray.
  M(214,
    "As you approach the Cauldron the Hag points a bony finger at you. A black ray of death shoots from it, "
    "but your Amulet of Protection wards it off!"
    "\r\n\r\n"
    "You lean over the Cauldron with the Bag of Holding, but the brew boils up and spills over, drenching "
    "you in a corrosive liquid that eats through your robes and your skin. You are dead!");

  // The other Metal Plates, the gem, the window and the Chasm.
  M(215, "The Metal Plate is a great flat disk of metal. It gives off a soft yellow glow, and its surface is covered with magic runes.");
  M(216, "The Metal Plate is a great flat disk of metal. It gives off a soft red glow, and its surface is covered with magic runes.");
  M(217, "The Metal Plate is a great flat disk of metal. It gives off a soft brown glow, and its surface is covered with magic runes.");
  M(218, "The Metal Plate is a great flat disk of metal. It gives off a soft green glow, and its surface is covered with magic runes.");
  M(219, "The Metal Plate is a great flat disk of metal. It gives off a soft orange glow, and its surface is covered with magic runes.");
  M(220, "The Metal Plate is a great flat disk of metal. It gives off a soft purple glow, and its surface is covered with magic runes.");
  M(221, "Don't drop stuff in the tunnel; you might lose it!");
  M(222, "You peer into the Small Hole. It is the top of a narrow shaft that drops steeply to a room below. "
         "Light and a slight draft come up from the room.");
  M(223, "It is a turquoise crystal about the size of a hen's egg. It glows softly from within.");
  // The amulet going dark is the player's own proof that magic fails over the Chasm. The same rule
  // is behind texts 484 and 493, where a Porting Gem gives no escape from the fall. The Goblin
  // Cave (352) and the mine (406) are the other zones of this kind.
  M(224,
    "The Chasm is deep and wide. Far below, its walls vanish into darkness, and you cannot see the bottom."
    "\r\n\r\n"
    "As you lean out over the edge, your Amulet of Light suddenly goes dark! It only glows again when you "
    "step back. The Chasm must be a no-magic zone.");
  // The last sentence is a rule of use: this wand works on the whole room. Text 242 repeats it to
  // a player who points the wand at something, as text 241 does for the Wand of Porting.
  M(225,
    "The Wand of Cleansing freshens the air of a room, clearing away smoke, stench and vapors. It does "
    "not need to be pointed at anything.");
  // The gem goes first and the player follows with the wand: dropped here it lands in the room
  // below, and text 227 then brings the player beside it. Text 232 does the same through the
  // window, where a jump would be fatal.
  M(226, "You drop the Porting Gem into the Small Hole. You hear it slide and clatter all the way down the shaft "
         "into the room below.");
  M(227, "Everything around you blurs and spins. When the world settles again, you find yourself standing right "
         "beside the Porting Gem!");
  // Shown when the gem is where the player already is, for instance in their own hands. The gem
  // has to be left or thrown somewhere else before the wand has a place to go.
  M(228, "Nothing happens. The Wand of Porting can only take you to its Porting Gem while the gem lies "
         "somewhere else.");
  M(229, "The Natural Window is a large opening in the rock, high up in the face of a cliff. Far below you can "
         "see the treetops of a forest.");
  // The jump ends this way unless the Raptor is already waiting outside. The order that works is
  // the horn at the window (289), the Raptor circling (291), and then the leap that it catches
  // (231).
  M(230, "You climb through the Natural Window and jump. You fall a very long way and land at the base of the "
         "cliff. You are dead!");
  M(231, "You climb through the Natural Window and jump. As you fall, the Raptor swoops down, catches you in "
         "its talons and carries you to the top of the cliff, where it sets you down gently.");
  M(232, "You toss the Porting Gem out of the Natural Window. It falls and lands on the ground far below.");

  // The Magic Mirror's reflected spells and the Wand of Cleansing.
  M(233, "The Magic Mirror reflects the spell back at you! A warm glow spreads through your body, and you are "
         "healed.");
  // The mirror's answers follow the wands' own descriptions at a fixed distance of 151: Healing 82
  // and 233, Levitating 83 and 234, and so on to Coloring 89 and 240. Death fits too, with 92 and
  // 243. Cleansing, described in 225, has its answer in 242.
  M(234, "The Magic Mirror reflects the spell back at you! You float up into the air until you bump your head "
         "against the ceiling, then you drop back to the floor.");
  M(235, "The Magic Mirror reflects the spell back at you! For a moment every magic object you are carrying "
         "glows brightly, then the glow fades.");
  M(236, "The Magic Mirror reflects the spell back at you! The spell fizzles, because you are much too big to "
         "fit into a Stasis Egg.");
  M(237, "The Magic Mirror reflects the spell back at you! The spell fizzles, because you are not moving "
         "steadily.");
  // This is the mirror's answer while the player has no strong feeling to reverse. When the
  // Amorphous Shimmering Object has a hold on them, there is one, and texts 547 and 548 tell what
  // becomes of it.
  M(238, "The Magic Mirror reflects the spell back at you! Your emotions are reversed, but the spell only works "
         "on very strong feelings. Your only strong feeling was a burning wish to try the wand on the mirror, "
         "and now you wish you hadn't!");
  M(239, "The Magic Mirror reflects the spell back at you! You feel a slight tingle as every spell that was "
         "cast upon you is removed.");
  M(240, "The Magic Mirror reflects the spell back at you! The spell fizzles, because it only works on things "
         "that have been dyed with mushroom dyes.");
  M(241, "The Wand of Porting does not have to be directed at any particular object.\r\n[Just USE it.]");
  M(242, "The Wand of Cleansing does not have to be directed at any particular object.\r\n[Just USE it.]");
  M(243, "The Magic Mirror reflects the spell back at you! The spell of death strikes you, and you fall "
         "lifeless to the floor.");
  M(244, "A cool, sweet-smelling breeze swirls around you, and the air becomes clean and fresh.");
  // No spell is named, so the text can stand for more than one wand. For the Wand of Death it
  // makes the difference between living and text 243.
  M(245, "The Magic Mirror reflects the spell back at you, but your Amulet of Protection glows brightly and "
         "shields you from it.");

  // The Slimy Mold and the mushrooms.
  M(246, "The Slimy Mold is a slimy gray blob about the size of a cat. It quivers and oozes as it moves.");
  // Grabbing or approaching the Mold drives it out of the room, here and in text 261. It has to be
  // made to come to the player instead, which is what the reversed movement in text 248 does, and
  // then the bag can take it in 260.
  M(247, "You grab the Slimy Mold, but it is far too slippery to hold. It squirms out of your grip and slides "
         "quickly out of the room.");
  M(248, "The Slimy Mold suddenly changes direction, slides straight toward you and bumps into your feet, "
         "where it stops.");
  M(249, "The Wand has changed color!");
  M(250, "All of the weights have changed color!");
  M(251,
    "It is a big clump of brightly colored Mushrooms, far more than you could ever eat. They look as "
    "though they might be edible.");
  // Texts 252 to 257 are six effects: strength, cleansing, changed sight, speed, poison and
  // ecstasy. None of them names a colour, so the link between colour and effect is not kept here.
  // The strength gained here is what texts 332 and 357 call on.
  M(252, "You eat one of the Mushrooms. Power surges through your muscles, and you feel as strong as a Giant!");
  // The cure counts against the poison of text 256, which otherwise ends in 258. It is also the
  // kind of Mushroom the Goblin King needs in text 370.
  M(253, "You eat one of the Mushrooms. A cool, clean feeling spreads through your body, and you feel cleansed "
         "of all diseases and poisons.");
  // The plain form of changed sight, for places with nothing hidden to see. Where there is
  // something, another text takes over: 351 among the Fairies and 556 beside the Seer.
  M(254, "You eat one of the Mushrooms. For a short while everything looks different, as if you could see "
         "things that are normally hidden. Then the effect wears off.");
  M(255, "You eat one of the Mushrooms. Your legs tingle, and you feel faster than a flying Arrow!");
  M(256, "You eat one of the Mushrooms. Your stomach churns and you feel very ill. Perhaps you have been "
         "poisoned!");
  M(257, "You eat one of the Mushrooms. A wave of pure ecstasy surges through you!");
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
  // What a freed Plover does depends on where it is let go: it eats the Insects here, dies to the
  // Snake in 266 or 270, and otherwise flies off in 267. Here the Feather stays behind. In 270 the
  // wind carries the feathers away over the cliff.
  M(265, "The Stasis Egg vanishes and the Plover is free! It darts through the swarm, gobbling up Insects until "
         "nearly all of them are gone. Then it flies away, leaving a Feather behind.");
  // The feathers go into the hole, and text 281 is the way down after them. The tunnel there turns
  // into a steep shaft, so the player slides and can't simply climb back.
  M(266,
    "The Stasis Egg vanishes and the Plover is free! It flies straight at the Snake and attacks it."
    "\r\n\r\n"
    "The Snake snaps it up and swallows it whole. A few of its feathers drift through the air and blow into "
    "the large hole at the back of the cave.");
  M(267, "The Stasis Egg vanishes and the Plover is free! It flaps its wings and flies away.");
  M(268, "The Stasis Egg is smooth and shining, slightly larger than a Plover, and a Plover lies frozen inside "
         "it. Nothing but magic can break it.");
  // The Mushrooms lie behind the swarm, so they can be taken once a Plover has thinned it out in
  // text 265 or 531. Before that, reaching for them is fatal, while backing off through the
  // crawlspace in 263 costs a few stings.
  M(269, "You reach for the Mushrooms that grow behind the swarm. At once the Insects attack, covering you from head "
         "to toe and stinging you again and again. You are stung to death!");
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
  // The snake carving explains the Old Elf's offer in text 535: the magic Snake he promises for a
  // living bird turns out to be this flute, which text 536 hands over.
  M(274, "The Magic Flute is made of dark wood, carved to look like a snake.");
  M(275, "You raise the Magic Flute to your lips, but before you can blow, it begins to play a haunting melody "
         "all by itself.");
  // The tune is the same as in text 275, but here the Snake hears it. From then on text 273
  // describes it in a trance instead of 272, and the player is no longer its next meal.
  M(276, "You raise the Magic Flute to your lips and it begins to play a haunting melody all by itself. The "
         "Snake sways slowly to the music, and its eyes glaze over as it falls into a trance.");
  M(277, "It is the horn of a unicorn. It has been hollowed out and carved so that it can be blown like a "
         "horn.");
  M(278, "The Snake strikes with lightning speed and swallows you whole! You are dead!");
  M(279, "The Snake is much too big for this wand; it could never fit into a Stasis Egg. The spell fizzles.");
  M(280, "The Raptor is much too big for this wand. The spell fizzles.");
  M(281, "You climb into the large hole and follow the sloping tunnel. Suddenly it turns into a steep shaft, "
         "and you slide and tumble all the way down, landing unhurt in a room below.");
  // The entranced Snake moves along with the player. This is how it can come to the top of the
  // cliff, the place of text 270, or meet the Raptor in 290.
  M(282, "The Snake follows you.");

  // The Altar, the cliff and the Unicorn Horn.
  M(283, "It is a crude stone Altar, used for offerings. A pile of Copper Coins lies on it.");
  // For the Altar after its coins are gone. The Copper Coins matter later, because the Mad Dwarf
  // takes one for each game (407) and refuses gold (415).
  M(284, "It is a crude stone Altar, used for offerings. There is nothing on it.");
  M(285, "You jump off the cliff. You fall a long, long way and hit the ground at the bottom. You are dead!");
  // The harmless answer, which also warns of what comes: the Dragon it mentions does wake in texts
  // 292, 293 and 294. The horn gives a different text wherever someone is near enough to hear it,
  // so a new creature within earshot needs a look at this group.
  M(286, "You blow the Unicorn Horn. It gives a piercing squawk, loud enough to wake a sleeping Dragon!");
  M(287, "You blow the Unicorn Horn. A few moments later the Raptor swoops down, grasps you in its talons and "
         "carries you up to the top of the cliff.");
  M(288, "You blow the Unicorn Horn. A few moments later the Raptor swoops down, grasps you in its talons and "
         "carries you down to the foot of the cliff.");
  M(289, "You blow the Unicorn Horn. Outside the Natural Window you hear the beating of huge wings.");
  // This text clears away the Snake, so no text that has it alive can follow. The Raptor must be
  // alive and free for it, as for the flights in 287 and 288.
  M(290, "You blow the Unicorn Horn. The Raptor dives out of the sky, attacks the Snake and tears it to "
         "pieces!");
  M(291, "The Natural Window is a large opening in the rock, high up in the face of a cliff. Far below you can "
         "see the treetops of a forest. The Raptor is circling in the air just outside.");
  M(292, "You blow the Unicorn Horn. Its piercing squawk echoes around the cave and wakes the Dragon! It opens "
         "one eye, sees you standing in its lair and roasts you with a blast of fire. You are dead!");
  M(293, "You blow the Unicorn Horn. Its piercing squawk wakes the Dragon! It comes roaring out of its cave, "
         "spots you and burns you to a crisp. You are dead!");
  // Here the Dragon dies and the player lives, because the Giants stand above the valley and take
  // the blame on themselves to fight. Without them nearby, text 293 ends the game. The carcass
  // leads on to 378 and the feast in 383.
  M(294, "You blow the Unicorn Horn. Its piercing squawk wakes the Dragon, which comes roaring out of its cave "
         "into the valley below. The Giants think it is attacking them! They hurl huge rocks down at the "
         "Dragon until it lies dead.");
  // Text 296 is the same blast when the Giants can't see who blew the horn. What hides the player
  // from them is the Magic Ring, whose limits text 321 lists.
  M(295, "You blow the Unicorn Horn. Its piercing squawk enrages the Giants! They see you and pound you into "
         "the ground. You are dead!");
  M(296, "You blow the Unicorn Horn. Its piercing squawk confuses the Giants. They look all around, but they "
         "find nothing.");

  // The Giants and the Skylight.
  M(297, "You peer down through the Natural Skylight. In the cave below you see the Goblin King on his throne, "
         "with a Bowl of Orange Mushrooms beside him. Suddenly one of the Giants notices you and kicks you "
         "through the Skylight! You land right on top of the Goblin King, and the Goblin Guards spear you to "
         "death.");
  // The first two sentences are those of text 297, which goes on with a Giant noticing the player
  // and kicking them through. This shorter one is for a player who stays unnoticed, who can then
  // use the opening as in 361 and 362.
  M(298, "You peer down through the Natural Skylight. In the cave below you see the Goblin King on his throne, "
         "with a Bowl of Orange Mushrooms beside him.");
  M(299, "The Giants are huge, shaggy brutes, each one three times your height and dressed in crude hides. "
         "One of them has an enormous Bucktooth sticking out of his mouth.");
  M(300, "The Bucktooth is big and long, and colored a sickly green and yellow.");
  M(301, "You try to talk to the Giants, but they simply ignore you.");
  // The tooth comes out in both this text and 303, but here the Giant sees the thief. Being unseen
  // is the condition for keeping the ingredient and one's life.
  M(302, "You touch the Bucktooth with the Bag of Holding, and it yanks the tooth right out of the Giant's "
         "mouth! The Giant howls with pain, sees you, and pounds you to a pulp. You are dead!");
  M(303, "You touch the Bucktooth with the Bag of Holding, and it yanks the tooth right out of the Giant's "
         "mouth! The Giant howls with pain. He cannot see you, so he blames the Giant next to him and punches "
         "him. A furious brawl follows, and the Giant with the missing tooth is knocked unconscious.");
  // Two facts choose among four texts: is the Bucktooth still in place, and is the feast on. Tooth
  // and no feast gives 299, no tooth and no feast 304, tooth and feast 383, no tooth and feast
  // 384. Edits to the Giants' looks must reach all four.
  M(304, "The Giants are huge, shaggy brutes, each one three times your height and dressed in crude hides. "
         "One of them lies unconscious on the ground, snoring loudly.");

  // The Plovers.
  M(305, "The Plovers are stout little shore birds, busily feeding along the edge of the lake.");
  M(306, "As you approach, the Plovers move away from you, scurrying along the edge of the lake and keeping just "
         "out of your reach.");
  // The crumbs bring the flock near, which walking up to it in text 306 does not. The food is
  // spent on this, and showing the bag drives the birds off again in 308, so the egg of text 309
  // is the way to get one.
  M(307, "You crumble the Cheese and Crackers and scatter them on the ground. The Plovers come running and "
         "crowd close around you, pecking at the crumbs.");
  M(308, "As soon as they see the bag they run away.");
  M(309, "You point the Wand at the Plovers. A shimmering Stasis Egg forms around one of them, and the rest of "
         "the flock scurries back to the shore.");
  M(310, "The magic Bag of Holding absorbs the Feather!");

  // The Raptor and the Elves.
  M(311, "The Raptor is a huge bird of prey with a hooked beak and sharp talons. It beats its wings against the "
         "bars of the Cage, but it cannot escape.");
  M(312, "The Raptor is a huge bird of prey with a hooked beak and sharp talons. It has been wounded by an "
         "Elven Arrow, which pierces both its wing and its leg.");
  M(313, "The Raptor is bleeding badly from the wound left by the Arrow. It is very weak and near death.");
  // Healing alone doesn't free the bird while the Arrow is in it. From here the Arrow still has to
  // come out in text 315, which opens the wound again, and a further healing leads to 316.
  M(314, "The Raptor's wounds are healed, but the Elven Arrow still pins its wing to its leg, and it cannot "
         "move.");
  // The bag gains its Arrow at the cost of a dying bird. Healed in time, the Raptor goes on to
  // text 316 and leaves the Unicorn Horn; left alone, it dies in 318 and the horn's flights are
  // lost, as 559 warns.
  M(315, "The magic Bag of Holding absorbs the Elven Arrow! The Raptor's wound begins to bleed heavily. If "
         "nothing is done, it may soon die.");
  M(316, "The Raptor's wound closes and it is healed! It spreads its wings and flies up to its nest high on "
         "the cliff. A moment later it drops a Unicorn Horn, which you catch.");
  M(317, "It is an Elven Arrow, stuck right through the Raptor's wing and leg.");
  M(318, "The Raptor gives a last cry and dies. A party of Elves arrives and carries away the carcass. They "
         "search you for their Arrow, but they cannot find it.");
  M(319, "The Elves are tall, slender hunters, each armed with a bow and a quiver of arrows.");
  M(320, "The Elves boast that their arrows are magic and never miss their mark. When you ask for one, they "
         "refuse to part with it.");
  // The ring's limits, spoken by the Elves, hold in other texts. Giants are fooled in 296 and 303,
  // but the Goblin Cave is a no-magic zone, the Evil Wizard wears protective amulets, and animals
  // such as the Snake are named as immune. New encounters should be checked against this list.
  M(321, "The Elves look at the ring and laugh. \"This is an elven ring, but an inferior one. It keeps humanoids "
         "of lesser intelligence from seeing the one who wears it. It does not work in a no-magic zone, and it "
         "will not fool Elves, Fairies, animals, or anyone who is protected.\" They hand the ring back to "
         "you.");
  M(322, "The Wooden Lift is a large wooden platform, hung from the treetops by ropes.");
  M(323, "You tug at the ropes of the Wooden Lift, but it will not budge. It can only be raised by a winch, "
         "high up in the canopy of the trees.");
  // The Lift breaks after one ride, so the player would be stuck in the canopy without the Rope
  // Ladder. Lowering it in text 327 gives the way down (335) and, afterwards, a way up again
  // (336).
  M(324, "The Wooden Lift rises into the air all by itself, carrying you with it. When it reaches the treetops "
         "you step off onto the canopy, and the Lift crashes to the ground below.");
  M(325, "The Rope Ladder hangs from the canopy all the way down to the ground.");
  M(326, "The Rope Ladder is coiled up. It must be lowered before anyone can use it.");
  M(327, "You uncoil the Rope Ladder and lower it to the ground.");
  M(328, "The Wooden Cage is shielded by a magic spell. Inside it is a very large Raptor.");
  M(329, "The Wooden Cage is large and strong. Inside it is a very large Raptor.");
  M(330, "You reach for the Cage, but a magic shield spell holds your hands back.");
  // Shown once the shield is gone but the player has just their own strength. The full order is
  // the shield removed (333), the Giant's strength from a Mushroom (252), and then the Cage torn
  // apart (332). With the shield still up, text 330 comes first.
  M(331, "The Cage has no door and no lock, and you are not strong enough to break it.");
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
    "frenzied song, singing at the top of your voice."
    "\r\n\r\n"
    "When the song ends you come to your senses, and you quickly take the Ring off.");
  // The missing thing is the Lute: the possessed player in texts 340 and 342 snatches it up, and
  // here there is none to take. The Ring comes off again in all three texts, so it never stays on.
  M(341, "You slip on the Strange Ring. For a moment a wild spirit possesses you, but something vital seems to "
         "be missing, and you take the Ring off again.");
  // The first two paragraphs are those of text 340 word for word, followed by the part that needs
  // an audience of Fairies. A change to the song has to be made in both.
  M(342,
    "You slip on the Strange Ring. At once a wild spirit possesses you! You snatch up the Lute and play a "
    "frenzied song, singing at the top of your voice."
    "\r\n\r\n"
    "When the song ends you come to your senses, and you quickly take the Ring off."
    "\r\n\r\n"
    "The Fairies gather around you, enchanted by your music. One bold Fairy flies up to you and kisses you "
    "on the cheek!");
  // Charisma comes from the Amulet of Charm, described in text 77. With it active, the same kiss
  // gives text 344 and the sparks that the bag collects in 349.
  M(343, "The Bold Fairy giggles and shies away. You may have talent, but you have no charisma!");
  M(344, "The Bold Fairy lets you kiss her, and sparks of love fill the air around you!");
  // A dead end that is not a death: the Fairies are gone for good, and with them the sparks of
  // love that the Recipe asks for. Text 547 of the bag's harvest also sends them away, but by then
  // the ingredient is won.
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
  // Dancing Lights and Fairies are the same beings, seen before and after the Mushroom. Text 350
  // describes them to plain eyes and 346 to changed ones, so the two belong to different states of
  // the player.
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
  // Strength opens the bars that text 356 could not, but it still ends in death. The way out of
  // the cell is through the King's health in text 370 or his taste for mushrooms in 514.
  M(357, "With your Giant's strength you force the bars of the cell apart! But as you squeeze through, the "
         "Goblin Guards spear you. You are dead!");
  M(358, "The Goblin King ignores you.");
  M(359, "The Goblin Guards advise you to keep silent or die!");
  M(360, "The Goblin Guards advise you to leave");
  // The colour decides whether the trick works. An orange Mushroom goes unnoticed in text 362, so
  // one of another colour has to be dyed first. Blue is the one that turns orange, going by the
  // colour pairs in texts 413 and 414.
  M(361, "You peer down through the Natural Skylight and drop one of your Mushrooms into the Bowl below. The "
         "Goblin King picks it up, sees that it is not orange, and throws it away.");
  M(362, "You peer down through the Natural Skylight and drop one of your Mushrooms into the Bowl below. The "
         "Goblin King does not notice anything unusual.");
  // Texts 363, 364 and 365 are three ways of telling the same thing, time passing while the King
  // eats one more Mushroom. They carry no news, so the turn comes with text 366, when he reaches
  // the poisoned one.
  M(363, "Time flies while you sit in the cell. The Goblin King reaches into his Bowl and eats another Orange "
         "Mushroom.");
  M(364, "You wait in the cell. The Goblin Guards glare at you and shake their spears threateningly. The "
         "Goblin King eats another Orange Mushroom.");
  M(365, "The hours drag by in the cell. Once again the Goblin King takes an Orange Mushroom from his Bowl and "
         "eats it.");
  M(366, "The Goblin King eats another Orange Mushroom. Suddenly he turns pale, clutches his stomach and "
         "vomits all over the floor. He has been poisoned, and he is dying!");
  M(367, "The Goblin Guards jab their spears at you through the bars. \"If our King dies,\" they warn you, "
         "\"you die too!\"");
  // This stops before the result, which the next text shown has to give. Mushrooms that cleanse
  // lead to 370 and freedom, and any other kind to 369 and death.
  M(368, "You offer the Mushrooms as a cure for the King. The Goblin Guards snatch them, feed them to their King "
         "and wait, watching you closely. If the cure fails, you will die.");
  M(369, "The Goblin King dies! The Goblin Guards stab you to death!");
  M(370, "The Goblin King sits up, his eyes clear for the first time in ages. He is cured! He thanks you, "
         "orders the Guards to let you out of the cell, and has the Bowl of Mushrooms taken away. He swears "
         "he will never eat another mushroom.");
  M(371, "You change your mind!");
  M(372, "It looks orange and gross! And it smells terrible!");
  M(373, "You scoop up the Puke. The Goblin King and all of his Guards stare at you in disgust.");
  // A general answer for magic in places where none works. It names no wand and no place, so it
  // fits the mine and the Chasm as well as the cell.
  M(374, "The magic doesn't work! You recall that you are in a no-magic zone!");
  M(375, "The magic Bag of Holding absorbs the Puke!");
}

// 377 to 559: the Dragon and the Giants' feast, the mine and the Mad Dwarf,
// the Evil Wizard's tower, and the later additions.
void InitMessagesC() {
  // The Dragon, the Giants' feast and the bones.
  M(377,
    "It is an enormous Dragon, curled up in front of its Treasure Pile. Wisps of smoke rise from "
    "its nostrils with every snore. Luckily for you, it is sound asleep!");
  // The carcass is moved by the text, from the valley to the hilltop. After it, the valley is
  // empty and the feast texts 379, 383 and 384 become the right ones for the Giants.
  M(378,
    "The Dragon lies dead in the valley, a mountain of cooling scales. As you look it over, the "
    "Giants come tramping down the rocky path. They hoist the carcass onto their shoulders and "
    "carry it off to the hilltop for a feast!");
  M(379, "The Giants are far too busy stuffing themselves with Dragon meat to pay any attention to you.");
  M(380, "It is a small Dragon Bone, still in one piece. It is just light enough for you to carry.");
  // The marrow can be reached only in this state. On a whole Bone the bag takes nothing (390), and
  // on a broken one it takes the marrow and uses up the Bone (382).
  M(381, "The Dragon Bone has been broken in two. Thick, gooey marrow is oozing out of it.");
  M(382,
    "The magic Bag of Holding sucks every last drop of marrow out of the Bone! You toss away what "
    "is left of it.");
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
  M(386, "You twist and strain, but you are not strong enough to break the Bone with your bare hands!");
  // Even a Giant's strength fails here, unlike with the Cage in 332, so the Bone must be broken by
  // a Giant. Giving it to one works in text 389, and hitting one with it works in 451 if the
  // player is unseen.
  M(387, "Even with the strength of a Giant in your arms, you twist and strain until your face turns red, but "
         "you still cannot break the Bone!");
  M(388,
    "You smash the Bone over a Giant's head and it cracks in two. The Giant is not amused. He "
    "picks you up and breaks you in half as well!");
  // The broken half lands in the valley, not in the player's hands, so it has to be fetched from
  // below. Text 451 ends in the same place, while a visible player who strikes the Giant dies in
  // 388.
  M(389,
    "The Giant snaps the Bone in half, gnaws on one end and hurls the other piece after you as "
    "you back away. It misses and sails over the edge, falling into the valley below!");
  M(390, "The magic Bag of Holding hugs the Bone for a moment, but absorbs nothing.");

  // The Treasure Pile, the Strange Doorway and the room beyond it.
  M(391,
    "The Treasure Pile is nothing but the leftovers of the Dragon's many victims: dented helmets, "
    "torn armor, broken swords and gnawed bones. Anything of value was carried off long ago.");
  // The first paragraph is the whole of text 391, and the find is added below it. The Lute and the
  // Bird Cage are found once, after which 391 alone describes the pile. The Dragon has to be out
  // of the cave first, as text 452 insists.
  M(392,
    "The Treasure Pile is nothing but the leftovers of the Dragon's many victims: dented helmets, "
    "torn armor, broken swords and gnawed bones. Anything of value was carried off long ago."
    "\r\n\r\n"
    "Digging through the rubbish, you find a Lute and a small wooden Bird Cage!");
  M(393, "It is an empty frame shaped like a doorway, filled from edge to edge with a shimmering red light.");
  M(394,
    "The Strange Machine is covered with blinking lights, dials and buttons. You cannot make any "
    "sense of it at all!");
  // As with the Treasure Pile, the find belongs to the first look. Text 396 repeats the first
  // paragraph without the falling Ring, and showing this one twice would promise a second Ring.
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
  // The Pickaxe is lost and the ore won in one stroke, so this works once for each tool. Text 401
  // is the attempt with the Shovel, which costs the tool and gives nothing.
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
  // The version for a player without a map, as its last line shows. Text 558 is the shorter one
  // that leaves the wish out. Both announce the no-magic zone, so wands and the amulets can't be
  // relied on below.
  M(406,
    "You open the Trapdoor and climb down the ladder into the mine. Lanterns light the way, but "
    "you feel your magic drain away: the mine is a no-magic zone!\r\n\r\n"
    "Tunnels run off in every direction, and here and there a lever is set into the wall. It is a "
    "regular maze down here. You wish you had a map!");
  // The rules of the game: two weights each, so four of the six colours are on the scale when it
  // unlocks and two are left over. A draw in weight is what wins, which is why both 426 and 427
  // are defeats, whichever side is heavier.
  M(407,
    "The Mad Dwarf's eyes light up. \"Wanna play a game? Hee hee hee! It only costs one copper "
    "coin a game!\"\r\n\r\n"
    "He points to a balance scale beside him. \"We take turns putting weights on the scale, one at "
    "a time. There are weights of six colors, but you can never put two weights of the same color "
    "on the scale!\"\r\n\r\n"
    "\"When we have each put two weights on, the scale is unlocked. If it balances, you win a "
    "prize... and I'll show you the secret entrance! Hee hee hee!\"\r\n\r\n"
    "\"And you get to choose who goes first!\"");
  M(408,
    "The Mad Dwarf glares at you. \"I don't deal with Wizards! You're always playing magic tricks "
    "on us dwarfs!\"");
  // The dwarf's hatred has been turned by the Wand of Emotion, whose effect text 87 describes. A
  // second use brings the hatred back in text 410, and with it the refusal in 408.
  M(409, "The Mad Dwarf seems to have less hatred in his eyes.");
  M(410, "The Mad Dwarf seems to hate you again!");
  // Text 412 says the same without the Set of Weights, for a game in which the player already has
  // it. Handing it out again would give a second set.
  M(411, "\"Okay lets play! Hee hee hee.\" He hands you a Set of Weights.");
  M(412, "\"Okay lets play! Hee hee hee.\"");
  M(413,
    "It is a set of six weights, each one a different color. They all look the same size, but "
    "when you heft them they are not equally heavy.\r\n\r\n"
    "From lightest to heaviest they are: Red, Yellow, Blue, Orange, Purple and Green.");
  // The order of text 413 reversed, which is what dyeing every weight to its complement does. The
  // lightest was Red and is now Green, the second was Yellow and is now Purple, the third was Blue
  // and is now Orange, and so on back. The weights themselves are unchanged; the names alone move.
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
  // Given while the base metal is still on. With the coating gone, text 416 takes over and sends
  // the player on to the Elves, whose answer is text 321.
  M(417,
    "The Wizard examines the ring and hands it back. \"There's a coating of base metal on it. "
    "You'll have to melt that off before I can tell you anything.\"");
  M(418, "The Bag of Rings holds hundreds of cheap rings. Every one of them looks worthless.");
  // Detecting singles out the one magic ring, and the rest are thrown away, so the bag is gone
  // after this. The ring is still coated (420), and the Forge must clean it (425) before it looks
  // as in 421.
  M(419,
    "You pass the Wand over the Bag of Rings. Deep inside, one single ring begins to glow! You "
    "pick it out and throw the rest away.");
  M(420, "The ring is still coated with a dull base metal that hides whatever lies beneath it. That coating "
         "will have to come off first.");
  M(421,
    "The Magic Ring is made of a gold-colored Elven metal and is covered with runes. There is an "
    "inscription inside the band.");
  // Blocks wearing the ring until somebody has told the player what it does, which happens in text
  // 321. After that, 423 and 424 put it on and take it off.
  M(422,
    "You know better than that! A wise wizard never uses a magic object until he knows what it "
    "does.");
  M(423, "You put on the Magic Ring. You don't notice anything different.");
  M(424, "You remove the Magic Ring.");
  M(425,
    "With a pair of tongs you hold the Magic Ring in the fire of the Forge. The coating of base "
    "metal melts off and drips into the coals!");
  M(426, "The scale is unlocked and your side sinks down. Your side is heavier! You lose!");
  M(427, "The scale is unlocked and the Dwarf's side sinks down. His side is heavier! You lose!");
  // The one good result of the game. It leaves behind the Bag of Rings and the Blanket, so both
  // have to be present afterwards and the Mad Dwarf has to be gone.
  M(428,
    "The scale is unlocked... and it balances perfectly! The Mad Dwarf stares at it in disbelief.\r\n\r\n"
    "\"No fair! You cheated!\" he screams. He tosses you a Bag of Rings as your prize and runs off, "
    "leaving his Blanket behind.");
  // The Blanket gives up two things in two texts: the map here and the Trap Door in 430. The map
  // fills the gap that text 406 complains of, and the door is the entrance that leads there.
  M(429, "You unfold the Blanket and find a map of the mine sewn inside it! You tear the map out and keep it.");
  M(430, "You lift the Blanket and uncover a Trap Door set into the ground!");
  M(431, "You cannot place a weight of the same color as any weight already on the scale!");

  // The mine's levers and tunnels, and the Tool Rack.
  M(432, "You push the lever to its other position. Clanking and grinding noises echo through the mine.");
  // Pushing levers opens and shuts doors like this one out of sight, so text 432 can report just
  // the noise. A player learns the result by walking and getting either this text or 434.
  M(433, "Halfway along, the tunnel is blocked by an iron door. You turn around and go back.");
  M(434, "You travel through the tunnel to the next area.");
  M(435, "It is a sturdy iron Lever set into the wall. It can be pushed into either of two positions.");
  // Unlike the Lever of text 435, this one springs back, so it has no position of its own to
  // remember. The noise from the whole mine stands for the doors moving all at once.
  M(436, "You pull the RESET Lever and it springs right back. Loud clanking noises echo throughout the mine!");
  M(437, "The Black Lever has the word RESET inscribed on its handle.");
  M(438, "You get no reply.");
  // Text 440 is for a bare rack and 441 for a player who is already equipped. The Pickaxe is taken
  // by the text itself, so no separate taking is needed after it.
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
  // The ring that protects in text 451 gets in the way here: a Giant who can't see the player
  // can't be given the Bone. For the throw in 389 the ring must come off.
  M(450, "You hold out the Bone, but the Giant stares straight through you. He cannot see you while you wear "
         "the Magic Ring, so you cannot give him anything.");
  M(451,
    "You whack a Giant over the head with the Bone and it breaks. Unable to see you, the puzzled "
    "Giant picks up half of the Bone and hurls it into the valley below.");
  M(452, "You can't get at it while the Dragon is in the cave.");

  // The amulets of Fire, Poison and Frost.
  M(453,
    "The Amulet of Fire is a disk of red copper set with a stone that flickers like a live coal. While "
    "it is active, it protects its wearer from fire and heat.");
  // The limit is deliberate in the wording: vapors are covered, but a poisonous Mushroom is not.
  // An active amulet therefore does nothing against texts 256 and 258.
  M(454,
    "The Amulet of Poison is a disk of dark green jade carved with a coiled serpent. While it is active, "
    "it protects its wearer from poisonous vapors, but not from poison that has been eaten.");
  M(455,
    "The Amulet of Frost is a disk of blue-white crystal that is always cold to the touch. While it is "
    "active, it protects its wearer from frost and cold.");
  // These six run in pairs like those of the first amulets, but with the even number for on and
  // the odd one for off: Fire 456 and 457, Poison 458 and 459, Frost 460 and 461.
  M(456, "The Amulet of Fire begins to glow. It is now active and protects you from fire and heat.");
  M(457, "The Amulet of Fire stops glowing. It is now inactive and no longer protects you.");
  M(458, "The Amulet of Poison begins to glow. It is now active and protects you from poisonous vapors.");
  M(459, "The Amulet of Poison stops glowing. It is now inactive and no longer protects you.");
  M(460, "The Amulet of Frost begins to glow. It is now active and protects you from frost and cold.");
  M(461, "The Amulet of Frost stops glowing. It is now inactive and no longer protects you.");

  // The chests, the Ornate Wall and the Evil Wizard.
  M(462, "The chest is protected by a magic shield spell. You cannot open it!");
  // The coins are single and the chest is bare afterwards, so text 470 has to follow on a second
  // try. Together the three chests give 25 + 15 + 10 = 50 gold.
  M(463, "You open the Red Chest. Inside lies a single coin worth 25 gold, which you add to your Pouch of Gold.");
  M(464, "You open the Green Chest. Inside lies a single coin worth 15 gold, which you add to your Pouch of Gold.");
  M(465, "You open the Blue Chest. Inside lies a single coin worth 10 gold, which you add to your Pouch of Gold.");
  M(466, "A heavy metal door has sealed off the way. You cannot get through!");
  M(467, "It is a small Statuette of a black dragon, carved out of wood.");
  M(468, "The Ornate Wall is covered with carvings. In the middle of it is a niche in the shape of a Dragon.");
  // The Statuette comes from the Purple Pedestal in text 543, and taking it makes metal ring
  // through the Tower. Text 466 is the sealed door that can go with such noises, so moving the
  // Statuette may change more than the pedestal.
  M(469,
    "You set the Statuette into the Dragon-shaped niche. It fits perfectly! With a low rumble the "
    "Ornate Wall swings open, revealing a spiral staircase.");
  M(470, "The chest is empty.");
  M(471, "The Evil Wizard wears black robes and many protective amulets. He is fast asleep.");
  M(472, "You don't want to wake him!");
  M(473, "It is an ornately decorated wooden chest.");
  // While the shield holds, text 462 is the answer to an attempt to open the chest. Dispelling
  // lifts it, and text 489 answers a spell wasted on a chest that has none.
  M(474, "It is an ornately decorated wooden chest. A magic shield spell protects it.");
  M(475, "The Fire Lizard is as big as a horse and bright red.");
  M(476, "The Frost Lizard is as big as a horse and pale blue.");
  // First of eight outcomes, 477 to 484, for trying the chest by the bed. Which one applies
  // depends on the wand the Evil Wizard picks up, on the player's Amulet of Protection and on
  // where the Porting Gem lies. Seven are deaths, and 484 alone lets the player go on.
  M(477,
    "As you try to open the chest, the Evil Wizard appears at the door. He points a Purple Wand at "
    "you, and in a flash of purple light you are dead!");
  M(478,
    "As you try to open the chest, the Evil Wizard appears at the door and points a Purple Wand at "
    "you. Your Amulet of Protection wards off his deadly spell!\r\n\r\n"
    "Furious, he rushes at you and stabs you with the pointed metal Wand. You are dead!");
  // The Striped Wand appears when the trick has been seen through, so the Purple Wand is not used
  // against the player at all. Here and in 480 the amulet changes how the player dies but not
  // whether they do.
  M(479,
    "As you try to open the chest, the Evil Wizard rushes in. He sees through your trick at once, "
    "draws a Striped Wand and strikes you dead with a bolt of lightning!");
  M(480,
    "As you try to open the chest, the Evil Wizard rushes in. He sees through your trick at once, "
    "draws a Striped Wand and hurls a bolt of lightning at you. Your Amulet of Protection wards "
    "it off!\r\n\r\n"
    "Enraged, he leaps at you and stabs you with the Wand. You are dead!");
  // The Purple Wand in his hand is not the deadly one, and nothing happens. Disarming him is thus
  // not enough, since he still has a sharp piece of metal, and only a wand that takes him away for
  // good will do.
  M(481,
    "As you try to open the chest, the Evil Wizard rushes in and points a Purple Wand at you. "
    "Nothing happens; the Wand does you no harm! With a snarl he leaps at you and stabs you with "
    "it. You are dead!");
  M(482,
    "As you try to open the chest, the Evil Wizard rushes in, points a Purple Wand at you and "
    "casts a spell. Your Amulet of Protection wards it off!\r\n\r\n"
    "With a snarl he leaps at you and stabs you with the Wand. You are dead!");
  // The swap works but the gem is in the wrong place. He ports to it and straight back, because
  // magic works there. This is the hint that the gem must lie where he can't return from.
  M(483,
    "As you try to open the chest, the Evil Wizard bursts through the door, snatches up a Purple "
    "Wand and points it at you.\r\n\r\n"
    "Instead of a deadly spell, the Wand carries him off: he vanishes in a flash of light!\r\n\r\n"
    "A moment later he is back, standing right in front of you. The Wand took him to the Porting "
    "Gem, but the gem does not lie in a no-magic zone, so nothing kept him from porting back!\r\n\r\n"
    "Before you can move, he stabs you with the Wand. You are dead!");
  // The plan completed: the Wand of Porting, dyed purple, lies where his own wand was, and the gem
  // lies in the hollow of a cracked bridge. The bridge must be cracked to give way under him, and
  // the Chasm below lets no magic bring him back. The Black Chest in text 491 is then open to the
  // player.
  M(484,
    "As you try to open the chest, the Evil Wizard bursts through the door and points a Purple "
    "Wand at you. In a flash he vanishes: the Wand was the Wand of Porting, and it has carried him "
    "to the Porting Gem on the cracked Crystal Bridge!\r\n\r\n"
    "Far away you seem to hear crystal shattering and a long, fading scream. The bridge has given "
    "way and he has fallen into the no-magic Chasm. He does not return.");
  M(485, "The Evil Wizard is protected against every kind of attack. Don't even think about it!");
  // The bracketed line is a rule of this room: dropping and taking work through the table, which
  // is how one wand can be exchanged for another. Text 487 is the same table without the Purple
  // Wand.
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
  // The fate of text 484 turned on the player. Porting to a gem on the bridge is a mistake,
  // because the bridge falls and the Chasm stops the wand from saving them.
  M(493,
    "The Wand of Porting carries you to the Porting Gem on the Crystal Bridge. The bridge "
    "collapses under you, and you fall into the no-magic Chasm to your death!");
  M(494, "You are consumed by hot flaming lava!");
  M(495, "You are overcome by poisonous vapors!");
  // Without an active Amulet of Frost the room is fatal at once. Text 499 is the same breath
  // warded off, and 506 and 507 are for entering with the Fire Lizard close behind.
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
  // The Poison Room kills the Fire Lizard but not a player whose Amulet of Poison is active.
  // Afterwards the lizard is described as dead, so texts 500 and 502 replace 497 and 501.
  M(505, "The Fire Lizard follows you into the Poison Room. It is overcome by the poisonous vapors and dies!");
  // Both amulets are needed at once: Frost against the first blast and Fire against the second.
  // With Frost alone, text 507 kills the player together with the Frost Lizard, and with neither
  // the first blast already does.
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
  // Porting takes the player wherever the gem is, whatever waits there. Vapors, lava in text 509
  // and the Fire Lizard in 510 are the dangers, so the place where the gem was left has to be
  // checked before one of the plain texts is used.
  M(508,
    "In a flash you are teleported to the Porting Gem, right into a cloud of poisonous vapors. You "
    "are overcome and die!");
  M(509, "In a flash you are teleported to the Porting Gem, right into a pool of hot lava. You are consumed!");
  M(510,
    "The Wand of Porting sets you down right in front of the Fire Lizard. It breathes a blast of "
    "flame at you and burns you to death!");

  // The Goblin King's bowl.
  M(511, "The Bowl is empty.");
  // An empty Bowl is refilled rather than left empty: the Guards go out here and come back in text
  // 513. The two are separate so that time can pass between them.
  M(512,
    "The Goblin King reaches into his Bowl and finds it empty. He angrily sends his Guards out to "
    "gather more mushrooms.");
  M(513, "Some time later the Guards return and fill the Bowl with fresh Orange Mushrooms.");
  // The harmless result of handing over mushrooms, and another way out of the cell. Text 515 is
  // the same scene with poisonous ones, so the kind of mushroom alone decides.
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
  // The reason is practical: the player leaves such a room by porting and has no door to come back
  // through. An object left behind would be out of reach for the rest of the game.
  M(520, "This room has no exits! Anything you drop here you could never come back for.");
  M(521, "A wise wizard never drops his wand unless he has a spare one!");
  M(522, "Dropping stuff in these rooms without a good plan is not a smart idea!");

  // Later additions across the game.
  M(523, "You point the Wand of Death at the Ogre. He staggers, topples over the edge and falls into the Chasm!");
  // The Bird Cage has three states in texts 524, 525 and 526: empty, with an egg, with a living
  // Plover. Texts 527 and 528 move between the first two, and 532 turns the egg into the bird.
  M(524, "It is a small wooden Bird Cage. It is currently empty.");
  M(525, "It is a small wooden Bird Cage. Inside the Cage is a Stasis Egg.");
  M(526, "It is a small wooden Bird Cage. Inside the Cage is a Plover.");
  M(527, "You put the Stasis Egg into the Bird Cage.");
  M(528, "You remove the Stasis Egg from the Bird Cage.");
  M(529, "You open the Bird Cage. The Plover flutters out and flies away!");
  // Opening the cage runs like breaking the egg in text 266, with the same end for the bird.
  // Likewise 529 matches 267 and 531 matches 265, though there the player picks up the Feather at
  // once.
  M(530,
    "You open the Bird Cage. The Plover darts out and attacks the Snake, which swallows it in one "
    "gulp!\r\n\r\n"
    "A few of its feathers drift through the air and are blown into the hole at the back of the "
    "cave.");
  M(531,
    "You open the Bird Cage. The Plover darts out and eats most of the Insects! Then it flies "
    "away, leaving a Feather behind, which you pick up.");
  // Lifting the stasis inside the cage keeps the bird from escaping, as it does in text 267. This
  // gives the living bird that the Old Elf asks for in 535.
  M(532, "The Stasis Egg disappears and a Plover appears in the Cage!");
  M(533, "The wand kills one of the Insects. The rest of the swarm attacks you and stings you to death!");
  M(534, "The Old Elf looks old and weary. He is shorter and darker than the Elven hunters.");
  M(535,
    "The Old Elf tells you that he used to collect birds and snakes, but he is too old to catch "
    "them now.\r\n\r\n"
    "\"Bring me a small bird, alive,\" he says, \"and I'll give you my magic Snake in exchange.\"");
  M(536, "He takes the Bird Cage and gives you a Flute!");
  M(537, "He thanks you for the Plover.");
  // The ring hides its wearer from the Ogre, so it has to stay on while he is near. Taking it off
  // ends the game in the same turn.
  M(538, "You take off the Magic Ring. The Ogre sees you at once and pounces on you. He tears you apart!");
  M(539, "The Ogre is big and ugly and very smelly.");
  M(540,
    "The Old Elf looks at the ring and shakes his head. He doesn't know what it is. \"Ask the "
    "younger Elves,\" he says.");
  // The two texts for the pedestal, 541 and 542, depend on whether the Statuette stands on it.
  // Taking it and putting it back give the same clangs in 543 and 544, so the move can be undone.
  M(541,
    "The Purple Pedestal is a slender column of purple marble, carved with coiling dragons. A small "
    "Statuette stands on top of it.");
  M(542,
    "The Purple Pedestal is a slender column of purple marble, carved with coiling dragons. There is "
    "nothing on top of it.");
  M(543, "You take the Statuette from the Pedestal. Loud metallic clangs ring out through the Tower!");
  M(544, "You put the Statuette back on the Pedestal. Loud metallic clangs ring out through the Tower!");
  M(545, "You quickly freeze to death!");
  // A second ending for the Wand of Death among the Giants. In text 96 they turn on the player.
  // Here they fight each other, and a stray rock does the killing, so the wand is no way past them
  // in either case.
  M(546,
    "You kill one of the Giants with the wand. The others start a wild brawl, and one of the "
    "rocks they throw crushes you!");
  // The spell needs a strong feeling, and the Object supplies one that text 238 lacked. It flips
  // what is there: love becomes hate here, and text 548 is the way back.
  M(547,
    "The Magic Mirror reflects the Emotion spell back at you. Suddenly you hate the Amorphous "
    "Shimmering Object!");
  M(548,
    "The Magic Mirror reflects the Emotion spell back at you. Suddenly you love the Amorphous "
    "Shimmering Object!");
  M(549,
    "The Amorphous Shimmering Object still ripples and shimmers in your hands, but now it is "
    "repugnant to you. You can hardly stand to look at it!\r\n\r\n"
    "The longer you hold it, the more you loathe it. Your disgust grows stronger by the minute.");
  // Dropping ends the hatred, and text 551 starts the love anew when the Object is taken up. The
  // reversal must therefore be done again before the Object is handed to the King.
  M(550, "You drop the Object and are glad to be rid of it. Your hatred fades into indifference.");
  M(551, "You pick up the Object. Once again you love it!");
  M(552, "You can only use the map in the mine.");
  // The counts and area numbers are typed into the text and not worked out from the mine itself. A
  // change to its areas, tunnels or levers has to be repeated here by hand.
  M(553,
    "The Map of Mine shows 14 areas, each marked in its own color, and the 17 tunnels that join "
    "them. Some of the tunnels are marked as blocked. Levers are drawn in 9 of the areas.\r\n\r\n"
    "The ladder to the exit is in Area 18, the Tool Rack is in Area 21 and the Vein of Gold is in "
    "Area 51.\r\n\r\n"
    "[Use the map while you are in the mine to see it in full.]");
  // The way back is closed by the story at this point, so whatever is still wanted from the mine
  // has to be carried out first, the ore above all.
  M(554, "As you climb out through the trapdoor, the entrance collapses behind you! There is no way back into the mine.");
  M(555, "The Plovers are far too quick! You cannot catch one with the Bird Cage.");
  // The version of text 254 for the Seer's room. The rays it reveals are what the Magic Prism
  // takes up in text 206, so this one prepares the use of the prism.
  M(556,
    "You eat one of the Mushrooms. Everything around you begins to shimmer and glow.\r\n\r\n"
    "Now you can see magical rays streaming out of the Seer as she sits in her trance over the "
    "crystal ball!");
  M(557, "The Wizard Hand crawls into the Rat Hole. A moment later it comes back out, empty.");
  M(558,
    "You open the Trapdoor and climb down the ladder into the mine. The tunnels are lit, but you "
    "feel your magic fade: the mine is a no-magic zone!");
  // A warning and not an end: the game goes on, but the flights with the Raptor in 231, 287 and
  // 288 are no longer to be had.
  M(559, "The Raptor is dead! Without it, your Quest may now be doomed to failure.");
}

}  // namespace

// The one function here that other files can call, since the rest sit in an unnamed namespace. It
// must run before any message is read. The three parts write separate ranges, 1 to 189, 190 to 375
// and 377 to 559, so their order has no effect, and a second call would store the same texts
// again.
void InitMessages() {
  InitMessagesA();
  InitMessagesB();
  InitMessagesC();
}

}  // namespace qv
