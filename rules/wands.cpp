// A wand (the item) pointed at an object on site.
#include "rules/wands.h"

#include "rules/common.h"
#include "world/numbers.h"
#include "world/state.h"

namespace qv {

namespace {

// The Magic Mirror turns every spell but Porting and Cleansing back on the
// player; an active amulet shields the player from all of them.
void Reflect(int16_t message) {
  MessageNum = ProtectedByAmulet() ? int16_t{245} : message;
}

// Each time it works, the spell flips the carried Shimmering Object's State, so a second one
// undoes the first. An active amulet blocks the flip as well; without the object, or with any
// other State, the answer is 238.
void MirrorEmotion() {
  ObjectRec& shimmer = Objects[OBJ_SHIMMERING_OBJECT];
  if (ProtectedByAmulet()) {
    MessageNum = 245;
  } else if (shimmer.Location == LOCATION_CARRIED && shimmer.State == 0) {
    shimmer.State = 1;  // loved turns to loathed
    MessageNum = 547;
  } else if (shimmer.Location == LOCATION_CARRIED && shimmer.State == 1) {
    shimmer.State = 0;
    MessageNum = 548;
  } else {
    MessageNum = 238;
  }
}

void MirrorDeath() {
  if (ProtectedByAmulet()) {
    MessageNum = 245;
  } else {
    Die(243);
  }
}

// Coloring swaps a colour for its complement.
void Recolor(int16_t target, int16_t message) {
  // A colour and its complement are the same number with opposite signs: 2 becomes -2, and a
  // second Coloring gives 2 back. Negation yields an int, hence the cast. EvilWizardWand looks for
  // purple in this same field, so a Coloring changes which wands it counts.
  Objects[target].Color = static_cast<int16_t>(-Objects[target].Color);
  MessageNum = message;
}

void DeathOnOgre() {
  Objects[OBJ_OGRE].Location = 0;
  // 5 and 6 are the Chasm states UseMagicRing sets while the ring is worn. With the Ogre gone they
  // drop to 0 and 1 rather than back to 3 and 4, and taking the ring off later then finds nothing
  // to convert.
  if (LocState[LOC_CHASM_NEAR] == 5) LocState[LOC_CHASM_NEAR] = 0;
  if (LocState[LOC_CHASM_NEAR] == 6) LocState[LOC_CHASM_NEAR] = 1;
  MessageNum = 523;
}

void DeathOnGiants() {
  if (RingWorn() && Carried(OBJ_MAGIC_RING)) {
    Die(546);
  } else {
    Die(96);
  }
}

// Only the bleeding Raptor can be healed. Healing also clears the bleeding counter, takes the
// Raptor out of play, hands over the Unicorn Horn and resets the Cliff's base, undoing the 1 that
// BreakWoodenCage put there.
void HealRaptor() {
  ObjectRec& raptor = Objects[OBJ_RAPTOR];
  if (raptor.State == RAPTOR_SHOT) {
    MessageNum = 314;  // the Arrow still pins it
  } else if (raptor.State == RAPTOR_BLEEDING) {
    raptor.State = RAPTOR_HEALED;
    Counters[COUNTER_RAPTOR_BLEEDING] = 0;
    raptor.Location = 0;
    Objects[OBJ_UNICORN_HORN].Location = LOCATION_CARRIED;
    LocState[LOC_CLIFF_BASE] = 0;
    MessageNum = 316;
  } else {
    MessageNum = 19;
  }
}

// One Plover at a time: no new egg while one is in play or in the cage.
void StasisOnPlovers() {
  ObjectRec& plovers = Objects[OBJ_FLOCK_OF_PLOVERS];
  // The cage records its egg in a State of its own, so both places are asked; either one blocks a
  // new egg.
  if (Objects[OBJ_STASIS_EGG].Location != 0 || Objects[OBJ_BIRD_CAGE].State == BIRD_CAGE_EGG) {
    MessageNum = 446;
  } else if (plovers.State == 0) {
    MessageNum = 306;
  } else if (plovers.State == 1) {
    plovers.State = 0;
    Objects[OBJ_STASIS_EGG].Location = LOC_CLIFF_TOP;
    MessageNum = 309;
  }
}

void StasisOnMold() {
  if (LocState[CurLoc] != 1) {
    MessageNum = 19;
  } else {
    if (Objects[OBJ_SLIMY_MOLD].Location > 0) Objects[OBJ_SLIMY_MOLD].Location = 0;
    LocState[CurLoc] = 0;
    MessageNum = 261;
  }
}

void MotionOnBoat() {
  if (CurLoc != LOC_DOWNSTREAM) {
    MessageNum = 196;
  } else {
    Objects[OBJ_BOAT].Location = 0;
    CurLoc = LOC_WATERFALL;
    MessageNum = 197;
  }
}

void MotionOnMold() {
  if (LocState[CurLoc] != 1) {
    MessageNum = 19;
  } else {
    // At 3 the room no longer passes the test for 1, so this spell and StasisOnMold both answer 19
    // while it stays so.
    LocState[CurLoc] = 3;  // now at the player's feet
    MessageNum = 248;
  }
}

void EmotionOnDwarf() {
  ObjectRec& dwarf = Objects[OBJ_MAD_DWARF];
  if (dwarf.State == 0) {
    dwarf.State = 1;
    MessageNum = 409;
  } else if (dwarf.State == 1) {
    dwarf.State = 0;
    MessageNum = 410;
  }
}

// The freed Plover eats the Insects at the Hive, or the Snake eats it.
void DispelEgg() {
  // The Hive with its Insects still there comes first. Next, a Snake that is elsewhere leaves the
  // freed bird unharmed by it. The last two branches are reached only with the Snake in the
  // player's room; in any other such room the egg stays and no message is set.
  const int16_t snake = Objects[OBJ_SNAKE].Location;
  if (CurLoc == LOC_HIVE && Objects[OBJ_INSECTS].State == 0) {
    Objects[OBJ_STASIS_EGG].Location = 0;
    Objects[OBJ_INSECTS].State = 1;
    Objects[OBJ_FEATHER].Location = LOC_HIVE;
    LocState[LOC_HIVE] = 1;
    MessageNum = 265;
  } else if (snake != CurLoc) {
    Objects[OBJ_STASIS_EGG].Location = 0;
    MessageNum = 267;
  } else if (CurLoc == LOC_CAVE_REAR) {
    Objects[OBJ_STASIS_EGG].Location = 0;
    MessageNum = 266;
  } else if (CurLoc == LOC_CAVE_ENTRANCE || CurLoc == LOC_CLIFF_TOP) {
    Objects[OBJ_STASIS_EGG].Location = 0;
    MessageNum = 270;
  }
}

void DispelCage() {
  if (Objects[OBJ_WOODEN_CAGE].State == CAGE_SHIELDED) {
    Objects[OBJ_WOODEN_CAGE].State = CAGE_UNSHIELDED;
    MessageNum = 333;
  } else {
    MessageNum = 121;
  }
}

// Closed is the state that OpenChest and OpenBlackChest need before they give anything.
void DispelChest(int16_t chest) { ChangeOnce(chest, CHEST_SHIELDED, CHEST_CLOSED, 333, 489); }

void DispelBirdCage() {
  if (Objects[OBJ_BIRD_CAGE].State == BIRD_CAGE_EGG) {
    Objects[OBJ_BIRD_CAGE].State = BIRD_CAGE_PLOVER;  // out of its egg
    MessageNum = 532;
  } else {
    MessageNum = 19;
  }
}

}  // namespace

bool WandCombo(int32_t key) {
  // The key is the object's number times 1000 plus the wand's: 118049 is object 118 with item 49,
  // and integer division gives back the 118. Arms shared by several objects need that target.
  const int16_t target = static_cast<int16_t>(key / 1000);
  switch (key) {
    case 1052: MessageNum = 95; break;  // each of them wears an Amulet of Protection
    case 11052:
    case 12052:
    case 13052:
    case 14052:
    case 15052:
    case 16052: MessageNum = 95; break;
    case 32052: DeathOnOgre(); break;
    case 37047: MotionOnBoat(); break;
    case 40052:
    case 41052: MessageNum = 95; break;
    case 43050:
    case 44050:
    case 45050:
    case 46050:
    case 51050:
    case 52050: Recolor(target, 249); break;

    // The Magic Mirror.
    case 54043: Reflect(233); break;
    case 54044: Reflect(234); break;
    case 54045: Reflect(235); break;
    case 54046: Reflect(236); break;
    case 54047: Reflect(237); break;
    case 54048: MirrorEmotion(); break;
    case 54049: Reflect(239); break;
    case 54050: Reflect(240); break;
    case 54051: MessageNum = 241; break;  // Porting needs no target
    case 54052: MirrorDeath(); break;
    case 54129: MessageNum = 242; break;  // nor does Cleansing

    case 56052: MessageNum = 95; break;
    case 66045:
      Objects[OBJ_BAG_OF_RINGS].Location = 0;
      Objects[OBJ_MAGIC_RING].Location = LOCATION_CARRIED;
      MessageNum = 419;
      break;
    case 71050:
    case 72050:
    case 73050:
    case 74050:
    case 75050:
    case 76050: Recolor(target, 259); break;
    case 77050: Recolor(OBJ_SET_OF_WEIGHTS, 250); break;
    case 83046: StasisOnPlovers(); break;
    case 83052:
      Objects[OBJ_FLOCK_OF_PLOVERS].Location = 0;
      MessageNum = 97;
      break;
    case 84049: DispelEgg(); break;
    case 86046: StasisOnMold(); break;
    case 86047: MotionOnMold(); break;
    case 87046: MessageNum = 279; break;
    case 89052: Die(533); break;
    case 91043: HealRaptor(); break;
    case 91046: MessageNum = 280; break;
    case 92052: MessageNum = 94; break;  // Elves are proof against magic
    case 94044:
      // The lift goes out of play as it carries the player up; from the village, UseRopeLadder
      // offers a way down.
      Objects[OBJ_WOODEN_LIFT].Location = 0;
      CurLoc = LOC_TREETOP_VILLAGE;
      MessageNum = 324;
      break;
    case 96049: DispelCage(); break;
    case 100052: DeathOnGiants(); break;
    case 112048: EmotionOnDwarf(); break;
    case 118049:
    case 119049:
    case 120049:
    case 122049: DispelChest(target); break;
    case 147052: MessageNum = 94; break;
    case 148049: DispelBirdCage(); break;
    default: return false;
  }
  return true;
}

}  // namespace qv
