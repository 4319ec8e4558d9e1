// USE / TALK: talking to the people on site and using the fixed things, one
// arm per object. The mine map's PULL LEVER comes here too.
#include "rules/use_object.h"

#include <initializer_list>

#include "rules/common.h"
#include "rules/handlers.h"
#include "rules/mine.h"
#include "world/numbers.h"
#include "world/state.h"

namespace qv {

namespace {

constexpr int16_t MSG_WONT_WORK = 19;
constexpr int16_t MSG_TAKE_IT_FIRST = 22;
constexpr int16_t MSG_SHIELDED_CHEST = 462;
constexpr int16_t MSG_EMPTY_CHEST = 470;

// The plain arms: State 0 gives the first message, 1 the second, and so on;
// a State past the list gives nothing.
void SayByState(int16_t object, std::initializer_list<int16_t> messages) {
  // State is checked at both ends before it serves as an index, and the size is cast so that the
  // comparison stays signed. With the guards' {4, 65}, State 1 gives 65, while State 2 returns and
  // leaves MessageNum as it was.
  const int32_t state = Objects[object].State;
  if (state < 0 || state >= static_cast<int32_t>(messages.size())) return;
  MessageNum = messages.begin()[state];
}

// The errand's progress is kept in the War Mage's room state, not with the Wizard Master. He moves
// it from 0 to 1, and TalkToWarMage needs that 1 before handing over the keys. The map and the 10
// gold have a flag of their own, the Lounge's state, so from quest 2 on they are given once and
// later talks get 43.
void TalkToWizardMaster() {
  const int16_t at = Objects[OBJ_WIZARD_MASTER].Location;
  const int16_t quest = LocState[LOC_WAR_MAGE_ROOM];
  if (at == LOC_WIZARDS_LOUNGE && quest == 0) {
    LocState[LOC_START] = 1;
    LocState[LOC_WAR_MAGE_ROOM] = 1;
    MessageNum = 29;
  } else if (at == LOC_WIZARDS_LOUNGE && quest == 1) {
    MessageNum = 30;
  } else if (at == LOC_WIZARDS_LOUNGE && quest >= 2 && LocState[LOC_WIZARDS_LOUNGE] == 0) {
    Carry(OBJ_MAGIC_MAP);
    AddGold(10);
    LocState[LOC_WIZARDS_LOUNGE] = 1;
    MessageNum = 31;
  } else if (at == LOC_WIZARDS_LOUNGE && quest >= 2 && LocState[LOC_WIZARDS_LOUNGE] == 1) {
    MessageNum = 43;
  } else if (at == LOC_THRONE_ROOM) {
    MessageNum = 62;
  }
}

// At quest 1 he gives the Dungeon Keys and moves on to 2, so a second talk gives none. At 3 the
// branch for a carried Shimmering Object stands before the plain 3, which would otherwise answer
// 28 even to a player who brings it. It also sends both wizards to the Throne Room, where each has
// a single line left.
void TalkToWarMage() {
  const int16_t at = Objects[OBJ_WAR_MAGE].Location;
  const int16_t quest = LocState[LOC_WAR_MAGE_ROOM];
  if (at == LOC_WAR_MAGE_ROOM && quest == 0) {
    MessageNum = 26;
  } else if (at == LOC_WAR_MAGE_ROOM && quest == 1) {
    Carry(OBJ_DUNGEON_KEYS);
    LocState[LOC_WAR_MAGE_ROOM] = 2;
    LocState[LOC_START] = 2;
    MessageNum = 27;
  } else if (at == LOC_WAR_MAGE_ROOM && quest == 2) {
    MessageNum = 28;
  } else if (at == LOC_WAR_MAGE_ROOM && quest == 3 && Carried(OBJ_SHIMMERING_OBJECT)) {
    Objects[OBJ_WAR_MAGE].Location = LOC_THRONE_ROOM;
    Objects[OBJ_WIZARD_MASTER].Location = LOC_THRONE_ROOM;
    LocState[LOC_WAR_MAGE_ROOM] = 4;
    LocState[LOC_THRONE_ROOM] = 1;
    Objects[OBJ_GUARDS].State = 1;
    MessageNum = 58;
  } else if (at == LOC_WAR_MAGE_ROOM && quest == 3) {
    MessageNum = 28;
  } else if (at == LOC_THRONE_ROOM) {
    MessageNum = 61;
  }
}

// Charmed, a Research Wizard parts with his key; afterwards he only repeats
// his hint until he has been helped.
void TalkToResearchWizard(int16_t wizard, int16_t keyMessage, int16_t hintMessage) {
  ObjectRec& him = Objects[wizard];
  const int32_t charm = Objects[OBJ_AMULET_OF_CHARM].State;
  if (him.State == 0 && charm == 0) {
    MessageNum = 42;
  } else if (him.State == 0 && charm == 1) {
    him.State = 1;
    // The key is added to the Dungeon Keys' State instead of becoming an object of its own;
    // him.State is already 1, so a second talk does not add another.
    AddKept(Objects[OBJ_DUNGEON_KEYS].State, 1);
    MessageNum = keyMessage;
  } else if (him.State == 1) {
    MessageNum = hintMessage;
  } else if (him.State == 2) {
    MessageNum = 53;
  }
}

// The den's state is the guard: without the early return, a later search would set the Patch of
// Dirt down again.
void SearchPileOfBones() {
  if (LocState[LOC_OGRES_DEN] != 0) return;
  LocState[LOC_OGRES_DEN] = 1;
  Objects[OBJ_PILE_OF_BONES].Location = 0;
  Objects[OBJ_PATCH_OF_DIRT].Location = LOC_OGRES_DEN;
  MessageNum = 176;
}

void BoardBoat() {
  if (CurLoc == LOC_RIVER_LANDING) {
    LocState[LOC_RIVER_LANDING] = 1;
    Objects[OBJ_BOAT].Location = LOC_DOWNSTREAM;
    CurLoc = LOC_DOWNSTREAM;
    MessageNum = 191;
  } else if (CurLoc == LOC_WOODS_NEAR_LAKE) {
    LocState[LOC_WOODS_NEAR_LAKE] = 0;
    Objects[OBJ_BOAT].Location = LOC_SMALL_LAKE;
    CurLoc = LOC_SMALL_LAKE;
    MessageNum = 195;
  } else {
    MessageNum = MSG_WONT_WORK;
  }
}

void TalkToHag() {
  if (ProtectedByAmulet()) {
    MessageNum = 208;
  } else {
    Die(207);
  }
}

// The gifts hang on the Cottage's state being 0, and setting it to 1 also arms the Cottage scene
// in EatYellowMushroom. The later test is above 0 rather than equal to 1, which covers the 2 that
// this scene leaves.
void TalkToSeer() {
  if (LocState[LOC_COTTAGE] == 0) {
    LocState[LOC_COTTAGE] = 1;
    Carry(OBJ_RECIPE);
    Carry(OBJ_BAG_OF_HOLDING);
    MessageNum = 205;
  } else if (LocState[LOC_COTTAGE] > 0) {
    MessageNum = 204;
  }
}

void LiftFlatRock() {
  ObjectRec& rock = Objects[OBJ_FLAT_ROCK];
  if (rock.State == 0) {
    rock.State = 1;
    Carry(OBJ_WIZARD_HAND);
    MessageNum = 179;
  } else if (rock.State == 1) {
    MessageNum = 180;
  }
}

// The first use at the village only sets the ladder's State to 1 and leaves the player in place;
// climbing takes another use. Until then nothing happens from the Dark Woods, since both ways need
// State 1.
void UseRopeLadder() {
  ObjectRec& ladder = Objects[OBJ_ROPE_LADDER];
  if (CurLoc == LOC_TREETOP_VILLAGE && ladder.State == 0) {
    ladder.State = 1;
    LocState[LOC_DARK_WOODS] = 1;
    MessageNum = 327;
  } else if (CurLoc == LOC_TREETOP_VILLAGE && ladder.State == 1) {
    CurLoc = LOC_DARK_WOODS;
    MessageNum = 335;
  } else if (CurLoc == LOC_DARK_WOODS && ladder.State == 1) {
    CurLoc = LOC_TREETOP_VILLAGE;
    MessageNum = 336;
  }
}

// Only a Giant's strength from the Mushrooms breaks the unshielded cage.
void BreakWoodenCage() {
  // DispelCage has to take the shield off first, and State 1 of the Red Mushrooms is the strength.
  // Breaking the cage sends the Raptor, shot, to the Cliff's base and sets that room's state to 1,
  // which HealRaptor clears again.
  ObjectRec& cage = Objects[OBJ_WOODEN_CAGE];
  const int32_t strength = Objects[OBJ_RED_MUSHROOMS].State;
  if (cage.State == CAGE_SHIELDED) {
    MessageNum = 330;
  } else if (cage.State == CAGE_UNSHIELDED && strength == 0) {
    MessageNum = 331;
  } else if (cage.State == CAGE_UNSHIELDED && strength == 1) {
    cage.State = CAGE_BROKEN;
    Objects[OBJ_RAPTOR].State = RAPTOR_SHOT;
    Objects[OBJ_RAPTOR].Location = LOC_CLIFF_BASE;
    LocState[LOC_CLIFF_BASE] = 1;
    LocState[LOC_TREETOP_VILLAGE] = 1;
    MessageNum = 332;
  } else {
    MessageNum = MSG_WONT_WORK;
  }
}

void TalkToGiants() {
  if (LocState[LOC_HILLTOPS] == 0) {
    MessageNum = 301;
  } else if (LocState[LOC_HILLTOPS] == 1) {
    MessageNum = 379;
  }
}

// Down into the mine whatever happens; the message tells whether the map of
// it has been studied.
void OpenTrapDoor() {
  CurLoc = LOC_MINE_AREA_18;  // at the foot of the ladder
  SayByState(OBJ_MAP_OF_MINE, {406, 558});
}

void TalkToGoblinGuards() {
  const bool kingPoisoned = Objects[OBJ_GOBLIN_KING].State == KING_POISONED;
  if (LocState[LOC_GOBLIN_CAVE] == 0 && !kingPoisoned) {
    MessageNum = 359;
  } else if (LocState[LOC_GOBLIN_CAVE] == 0) {
    MessageNum = 367;
  } else if (LocState[LOC_GOBLIN_CAVE] == 1) {
    MessageNum = 360;
  }
}

// The tower's coloured chests open once their spell has been dispelled.
void OpenChest(int16_t chest, int16_t gold, int16_t message) {
  // The chest is emptied as the gold is paid, so it pays once. The Red Chest, for instance,
  // answers 462 while shielded, gives 25 gold with 463 once closed, and from then on answers 470.
  ObjectRec& it = Objects[chest];
  if (it.State == CHEST_SHIELDED) {
    MessageNum = MSG_SHIELDED_CHEST;
  } else if (it.State == CHEST_CLOSED) {
    it.State = CHEST_EMPTY;
    AddGold(gold);
    MessageNum = message;
  } else if (it.State == CHEST_EMPTY) {
    MessageNum = MSG_EMPTY_CHEST;
  }
}

// The Blue Chest carries no shield, so any state short of empty opens it.
void OpenBlueChest() {
  ObjectRec& chest = Objects[OBJ_BLUE_CHEST];
  // Rests on the numbering of the chest states: whatever is to open must lie below CHEST_EMPTY.
  if (chest.State < CHEST_EMPTY) {
    chest.State = CHEST_EMPTY;
    AddGold(10);
    MessageNum = 465;
  } else if (chest.State == CHEST_EMPTY) {
    MessageNum = MSG_EMPTY_CHEST;
  }
}

// Ported onto the cracked bridge, he falls into the Chasm, and the bridge and
// the gem's magic go with him; the castle's door shuts again.
void EvilWizardFalls() {
  ObjectRec& wizard = Objects[OBJ_EVIL_WIZARD];
  wizard.State = EVIL_WIZARD_GONE;
  // With him out of the Living Quarters, the next opening of the still closed Black Chest takes
  // its other branch and yields the prize.
  wizard.Location = 0;
  LocState[LOC_LIVING_QUARTERS] = 1;
  Objects[OBJ_CRYSTAL_BRIDGE].Location = 0;
  Objects[OBJ_CRYSTAL_BRIDGE].State = BRIDGE_WHOLE;
  Objects[OBJ_CRYSTAL_PEDESTAL].State = 0;
  Objects[OBJ_CENTRAL_DEPRESSION].State = DEPRESSION_USED;
  Objects[OBJ_PORTING_GEM].Location = 0;
  Objects[OBJ_WAND_OF_PORTING].Location = 0;
  LocState[LOC_CHASM_NEAR] = 0;
  LocState[LOC_CHASM_FAR] = 0;
  Objects[OBJ_MASSIVE_DOOR].State = DOOR_LOCKED;
  LocState[LOC_DUNGEON_ENTRANCE] = 0;
  MessageNum = 484;
}

// Outcomes 0 to 3 all kill. For 0 to 2 the amulet only picks the other text, as with 1, where it
// gives 480 instead of 479; for 3 it makes no difference.
void FaceEvilWizard(int32_t wand) {
  const bool warded = ProtectedByAmulet();
  switch (wand) {
    case 0: Die(warded ? 478 : 477); break;
    case 1: Die(warded ? 480 : 479); break;
    case 2: Die(warded ? 482 : 481); break;
    case 3: Die(483); break;
    case 4: EvilWizardFalls(); break;
    default: break;
  }
}

// Opening it wakes the Evil Wizard while he is at home; once he is gone it
// yields the King's Object.
void OpenBlackChest() {
  ObjectRec& chest = Objects[OBJ_BLACK_CHEST];
  ObjectRec& wizard = Objects[OBJ_EVIL_WIZARD];
  if (chest.State == CHEST_SHIELDED) {
    MessageNum = MSG_SHIELDED_CHEST;
  } else if (chest.State == CHEST_CLOSED && wizard.Location == LOC_LIVING_QUARTERS) {
    // The outcome is stored as the wizard's State before it is played out; for 4, EvilWizardFalls
    // then overwrites it with gone. The chest itself stays closed through the fight.
    wizard.State = EvilWizardWand();
    FaceEvilWizard(wizard.State);
  } else if (chest.State == CHEST_CLOSED) {
    chest.State = CHEST_EMPTY;
    Carry(OBJ_SHIMMERING_OBJECT);
    MessageNum = 491;
  } else if (chest.State == CHEST_EMPTY) {
    MessageNum = MSG_EMPTY_CHEST;
  }
}

bool PurpleOnTable(int16_t wand) {
  return Objects[wand].Location == LOC_LIVING_QUARTERS && Objects[wand].Color == COLOR_PURPLE;
}

}  // namespace

int16_t EvilWizardWand() {
  // Must come before the count, because the Wand of Death joins the table here and, if purple, is
  // counted with the rest.
  if (Objects[OBJ_WAND_OF_DEATH].Location == 0) Objects[OBJ_WAND_OF_DEATH].Location = LOC_LIVING_QUARTERS;

  int purple = 0;
  for (int16_t n = 0; n <= MaxObj; ++n)
    if (IsWand(n) && PurpleOnTable(n)) ++purple;

  // None and several both give 1. With the Wand of Death and the recoloured Wand of Porting both
  // purple on the table the count is 2, so the first has to be recoloured or kept elsewhere before
  // he can grab the second.
  if (purple != 1) return 1;
  if (PurpleOnTable(OBJ_WAND_OF_DEATH)) return 0;
  if (!PurpleOnTable(OBJ_WAND_OF_PORTING)) return 2;

  // The Wand of Porting sends him to its gem.
  const int16_t gem = Objects[OBJ_PORTING_GEM].Location;
  // Tested before the zone, so the bridge decides by its own State: cracked gives 4, otherwise 3.
  // For a gem elsewhere, the zone gives 2 and other places 3.
  if (gem == LOC_CRYSTAL_BRIDGE) return Objects[OBJ_CRYSTAL_BRIDGE].State == BRIDGE_CRACKED ? 4 : 3;
  if (InNoMagicZone(gem)) return 2;
  return 3;
}

void UseObject() {
  const int16_t obj = SelectedObject;
  if (obj == 0) return;
  // The tests before the switch go by kind and win over any arm below: an object with Portability
  // 1 is refused here even if it had an arm. Shop goods and coloured levers are sorted out next,
  // also ahead of the switch.
  if (Objects[obj].Portability == 1) {
    MessageNum = MSG_TAKE_IT_FIRST;
    return;
  }
  if (IsShopGood(obj)) {
    MessageNum = 93;  // still on the shop's shelf
    return;
  }
  if (IsColoredLever(obj)) {
    PullLever(obj);
    return;
  }

  switch (obj) {
    case OBJ_GUARDS: SayByState(obj, {4, 65}); break;
    case OBJ_CASTLE_PLATE: MessageNum = 18; break;
    case OBJ_MASSIVE_DOOR: SayByState(obj, {7, 9}); break;
    case OBJ_RAT_HOLE: SayByState(obj, {134, 135}); break;
    case OBJ_RUSTY_DOOR: SayByState(obj, {125, 127}); break;
    case OBJ_IRON_GATE: SayByState(obj, {126, 128}); break;
    case OBJ_WIZARD_MASTER: TalkToWizardMaster(); break;
    case OBJ_WAR_MAGE: TalkToWarMage(); break;
    case OBJ_FIRST_RESEARCH_WIZARD: TalkToResearchWizard(obj, 44, 47); break;
    case OBJ_SECOND_RESEARCH_WIZARD: TalkToResearchWizard(obj, 45, 48); break;
    case OBJ_THIRD_RESEARCH_WIZARD: TalkToResearchWizard(obj, 46, 49); break;
    case OBJ_KING: MessageNum = 60; break;
    case OBJ_SHOP_KEEPER: MessageNum = 70; break;
    case OBJ_PILE_OF_BONES: SearchPileOfBones(); break;
    case OBJ_CREVICE: MessageNum = 182; break;
    case OBJ_BOAT: BoardBoat(); break;
    case OBJ_HAG: TalkToHag(); break;
    case OBJ_SEER: TalkToSeer(); break;
    case OBJ_MAGIC_MIRROR: MessageNum = 39; break;
    case OBJ_ROYAL_GUARDS: MessageNum = 63; break;
    case OBJ_FLAT_ROCK: LiftFlatRock(); break;
    case OBJ_WOODEN_DOOR: SayByState(obj, {170, 172, 184}); break;
    case OBJ_ELVES: MessageNum = 320; break;
    case OBJ_WOODEN_LIFT: MessageNum = 323; break;
    case OBJ_ROPE_LADDER: UseRopeLadder(); break;
    case OBJ_WOODEN_CAGE: BreakWoodenCage(); break;
    case OBJ_FAIRIES:
    case OBJ_BOLD_FAIRY: MessageNum = 438; break;
    case OBJ_GIANTS: TalkToGiants(); break;
    case OBJ_TRAP_DOOR: OpenTrapDoor(); break;
    case OBJ_GOBLIN_GUARDS: TalkToGoblinGuards(); break;
    case OBJ_GOBLIN_KING: MessageNum = 358; break;
    // EmotionOnDwarf flips this State between 0 and 1, so the answer swaps between 408 and 407.
    case OBJ_MAD_DWARF: SayByState(obj, {408, 407}); break;
    case OBJ_STRANGE_MACHINE: Die(397); break;
    case OBJ_RED_CHEST: OpenChest(obj, 25, 463); break;
    case OBJ_GREEN_CHEST: OpenChest(obj, 15, 464); break;
    case OBJ_BLUE_CHEST: OpenBlueChest(); break;
    case OBJ_BLACK_CHEST: OpenBlackChest(); break;
    case OBJ_EVIL_WIZARD: MessageNum = 472; break;
    case OBJ_BLACK_LEVER:
      ResetLevers();
      MessageNum = 436;
      break;
    case OBJ_OLD_ELF: SayByState(obj, {535, 537}); break;
    default: MessageNum = MSG_WONT_WORK; break;
  }
}

}  // namespace qv
