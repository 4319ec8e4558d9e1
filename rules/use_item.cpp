// USE / WEAR: an item the player carries, used on its own. The no-magic zone
// has its say first; then one arm per item, and every other item won't work.
#include "rules/common.h"
#include "rules/handlers.h"
#include "world/numbers.h"
#include "world/screen.h"
#include "world/state.h"

namespace qv {

namespace {

// The vapour fills the Poison Room in these two situations only.
bool PoisonRoomFoul() { return LocState[LOC_POISON_ROOM] == 0 || LocState[LOC_POISON_ROOM] == 3; }

// Returns true when the zone has decided the command. Switching an amulet or
// the boots off, or taking the ring off, passes no turn.
bool NoMagicZoneDecides(int16_t item) {
  // Outside the zone nothing is decided or changed here, and UseItem goes on to its arms.
  if (!InNoMagicZone(CurLoc)) return false;
  ObjectRec& o = Objects[item];
  if (item == OBJ_BAG_OF_HOLDING || IsWand(item) || item == OBJ_MAGIC_FLUTE) {
    MessageNum = 374;
    return true;
  }
  if (IsWearable(item)) {
    if (o.State == SWITCHED_OFF) {
      MessageNum = 374;
      return true;
    }
    if (o.State == SWITCHED_ON) {
      o.State = SWITCHED_OFF;
      return true;
    }
    // Neither on nor off: the zone has no say, so the item's own arm in UseItem still gets the
    // command.
    return false;
  }
  // Any ring State but worn is refused, coated and melted included, so inside the zone
  // UseMagicRing is not reached.
  if (item == OBJ_MAGIC_RING) {
    if (o.State == RING_WORN) {
      o.State = RING_KNOWN;
    } else {
      MessageNum = 374;
    }
    return true;
  }
  return false;
}

// On and off; any other State leaves the item as it is, without outcome.
void Toggle(int16_t item, int16_t nowOn, int16_t nowOff) {
  // The second test must stay an else: run after the first, it would see the State just set and
  // switch the item straight off again.
  ObjectRec& o = Objects[item];
  if (o.State == SWITCHED_OFF) {
    o.State = SWITCHED_ON;
    MessageNum = nowOn;
  } else if (o.State == SWITCHED_ON) {
    o.State = SWITCHED_OFF;
    MessageNum = nowOff;
  }
}

// Switching on does not look at the room, but switching off is refused in the dark ones. That
// refusal leaves State at on, and its branch has to stand before the plain switched-on branch,
// which would otherwise put the light out there too.
void UseAmuletOfLight() {
  ObjectRec& amulet = Objects[OBJ_AMULET_OF_LIGHT];
  const bool dark = CurLoc == LOC_SMALL_CORRIDOR || Between(CurLoc, LOC_CHASM_NEAR, LOC_RIVER_LANDING);
  if (amulet.State == SWITCHED_OFF) {
    amulet.State = SWITCHED_ON;
    MessageNum = 105;
  } else if (amulet.State == SWITCHED_ON && dark) {
    MessageNum = 114;  // the dark scares you into lighting it again at once
  } else if (amulet.State == SWITCHED_ON) {
    amulet.State = SWITCHED_OFF;
    MessageNum = 106;
  }
}

// The hand's State names the key it holds. Giving the key empties the hand in the same step, so
// one filling yields one key and a further use falls to 19.
void UseWizardHand() {
  ObjectRec& hand = Objects[OBJ_WIZARD_HAND];
  if (hand.State == HAND_SKELETON_KEY) {
    hand.State = HAND_EMPTY;
    Objects[OBJ_SKELETON_KEY].Location = LOCATION_CARRIED;
    MessageNum = 101;
  } else if (hand.State == HAND_BRASS_KEY) {
    hand.State = HAND_EMPTY;
    Objects[OBJ_BRASS_KEY].Location = LOCATION_CARRIED;
    MessageNum = 102;
  } else {
    MessageNum = 19;
  }
}

// Carries the player to wherever the Porting Gem is. The refusals and the death on the bridge come
// before anything is moved, so a failed porting leaves CurLoc, the slime rooms and the mold as
// they were. The bridge is tested first, so a gem there kills even if that room also fits a later
// refusal.
void UsePortingWand() {
  const int16_t gem = Objects[OBJ_PORTING_GEM].Location;
  if (gem == LOC_CRYSTAL_BRIDGE) {
    Die(493);
    return;
  }
  if (InNoMagicZone(gem)) {
    MessageNum = 492;
    return;
  }
  if (gem <= 0 || gem == CurLoc) {
    MessageNum = 228;
    return;
  }

  // Leaving a slime room clears it, and a lying mold goes with it.
  if (InSlimeRooms(CurLoc)) {
    LocState[CurLoc] = 2;
    if (Objects[OBJ_SLIMY_MOLD].Location > 0) Objects[OBJ_SLIMY_MOLD].Location = 0;
  }
  // From here CurLoc is the arrival room: the clearing above needed the old room, the slime test
  // below needs the new one. Between two slime rooms, the first ends at 2 and the second is set
  // anew from the mold's State, 0 if that is nonzero and 2 if it is zero.
  CurLoc = gem;
  MessageNum = 227;
  if (InSlimeRooms(CurLoc)) LocState[CurLoc] = Objects[OBJ_SLIMY_MOLD].State != 0 ? int16_t{0} : int16_t{2};

  // Each danger of the arrival is tested on its own; the last that kills
  // tells how.
  if (PoisonRoomFoul() && gem == LOC_POISON_ROOM && !ActiveAndCarried(OBJ_AMULET_OF_POISON)) Die(508);
  if (gem == LOC_HOT_ROOM && !ActiveAndCarried(OBJ_AMULET_OF_FIRE)) Die(509);
  const ObjectRec& lizard = Objects[OBJ_FIRE_LIZARD];
  if (InLizardRooms(gem) && lizard.Location == gem && lizard.State == 0 && !ActiveAndCarried(OBJ_AMULET_OF_FIRE))
    Die(510);
  if (gem == LOC_COLD_ROOM && !ActiveAndCarried(OBJ_AMULET_OF_FROST)) Die(545);
}

// The first branch that fits decides, so the order is part of the rules. At the Cliff's top a
// Snake is dealt with before the way down: the first use removes it, the player stays, and a
// second use descends. On the Hilltops a ring not worn kills before the Dragon's whereabouts are
// looked at.
void UseUnicornHorn() {
  ObjectRec& dragon = Objects[OBJ_DRAGON];
  if (CurLoc == LOC_CLIFF_BASE) {
    CurLoc = LOC_CLIFF_TOP;
    MessageNum = 287;
  } else if (CurLoc == LOC_CLIFF_TOP && Objects[OBJ_SNAKE].Location == LOC_CLIFF_TOP) {
    Objects[OBJ_SNAKE].Location = 0;
    MessageNum = 290;
  } else if (CurLoc == LOC_CLIFF_TOP) {
    CurLoc = LOC_CLIFF_BASE;
    MessageNum = 288;
  } else if (CurLoc == LOC_BRIGHT_TUNNEL) {
    Objects[OBJ_NATURAL_WINDOW].State = 1;
    MessageNum = 289;
  } else if (CurLoc == LOC_DRAGON_CAVE && dragon.Location == LOC_DRAGON_CAVE) {
    Die(292);
  } else if (CurLoc == LOC_DESERT_VALLEY && dragon.Location == LOC_DRAGON_CAVE) {
    Die(293);
  } else if (CurLoc == LOC_HILLTOPS && !RingWorn()) {
    Die(295);
  } else if (CurLoc == LOC_HILLTOPS && dragon.Location == LOC_DRAGON_CAVE) {
    // The Giants stone the Dragon in the valley and its hoard lies open.
    dragon.Location = LOC_DESERT_VALLEY;
    dragon.State = 1;
    Objects[OBJ_TREASURE_PILE].Location = LOC_DRAGON_CAVE;
    LocState[LOC_DESERT_VALLEY] = 1;
    LocState[LOC_DRAGON_CAVE] = 1;
    MessageNum = 294;
  } else if (CurLoc == LOC_HILLTOPS && dragon.Location == 0) {
    // Only a Dragon out of play gets this answer; one already moved to the valley by the branch
    // above fits neither test and ends at 286.
    MessageNum = 296;
  } else if (CurLoc == LOC_GOBLIN_CAVE) {
    Die(448);
  } else if (CurLoc == LOC_LIVING_QUARTERS) {
    Die(488);
  } else {
    MessageNum = 286;
  }
}

// Putting the ring on and taking it off are mirror steps on the Chasm's state: 3 becomes 5 and 4
// becomes 6, then 5 goes back to 3 and 6 to 4. Other values stay. DeathOnOgre tests for 5 and 6
// too, so a change to these pairs has to reach it as well.
void UseMagicRing() {
  ObjectRec& ring = Objects[OBJ_MAGIC_RING];
  int16_t& chasm = LocState[LOC_CHASM_NEAR];
  switch (ring.State) {
    case RING_COATED: MessageNum = 420; break;
    case RING_MELTED: MessageNum = 422; break;
    case RING_KNOWN:
      ring.State = RING_WORN;
      // The Ogre by the Chasm no longer notices you.
      if (chasm == 3) {
        chasm = 5;
      } else if (chasm == 4) {
        chasm = 6;
      }
      MessageNum = 423;
      break;
    case RING_WORN:
      ring.State = RING_KNOWN;
      if (Objects[OBJ_OGRE].Location == CurLoc) {
        Die(538);
        break;
      }
      if (chasm == 5) {
        chasm = 3;
      } else if (chasm == 6) {
        chasm = 4;
      }
      MessageNum = 424;
      break;
    default: break;
  }
}

// Eating marks the mushrooms whatever the room; the room only chooses the outcome. In the Dark
// Grove the step from 0 to 1 brings the Fairies and is what UseStrangeRing waits for. The Cottage
// answers only at 1, the state TalkToSeer leaves, and goes on to 2.
void EatYellowMushroom() {
  Objects[OBJ_YELLOW_MUSHROOMS].State = 1;
  if (LocState[LOC_DARK_GROVE] == 0 && CurLoc == LOC_DARK_GROVE) {
    Objects[OBJ_DANCING_LIGHTS].Location = 0;
    Objects[OBJ_FAIRIES].Location = LOC_DARK_GROVE;
    LocState[LOC_DARK_GROVE] = 1;
    MessageNum = 351;
  } else if (LocState[LOC_COTTAGE] == 1 && CurLoc == LOC_COTTAGE) {
    LocState[LOC_COTTAGE] = 2;
    MessageNum = 556;
  } else {
    MessageNum = 254;
  }
}

// Using the map inside the mine opens it on screen and costs no turn.
void UseMapOfMine() {
  // Set before the room is looked at, so the map counts as studied in or out of the mine;
  // OpenTrapDoor picks its message from this State.
  Objects[OBJ_MAP_OF_MINE].State = 1;
  if (InMine(CurLoc)) {
    NotifyOpenMineMap();
  } else {
    MessageNum = 552;
  }
}

// The lute is asked for first, wherever the player stands. With it, the Dark Grove must be at 1,
// as EatYellowMushroom leaves it; moving it to 2 brings the Bold Fairy, and later uses get 340.
void UseStrangeRing() {
  if (!Carried(OBJ_LUTE)) {
    MessageNum = 341;
  } else if (CurLoc == LOC_DARK_GROVE && LocState[LOC_DARK_GROVE] == 1) {
    LocState[LOC_DARK_GROVE] = 2;
    Objects[OBJ_BOLD_FAIRY].Location = LOC_DARK_GROVE;
    MessageNum = 342;
  } else {
    MessageNum = 340;
  }
}

void UseMagicFlute() {
  if (Objects[OBJ_SNAKE].Location == CurLoc) {
    Objects[OBJ_SNAKE].State = 1;
    MessageNum = 276;
  } else {
    MessageNum = 275;
  }
}

void UseSmallBone() {
  const int32_t bone = Objects[OBJ_SMALL_BONE].State;
  const int32_t strength = Objects[OBJ_RED_MUSHROOMS].State;
  if (bone == 0 && strength == 0) {
    MessageNum = 386;
  } else if (bone == 0 && strength == 1) {
    MessageNum = 387;
  } else if (bone == 1) {
    MessageNum = 19;
  }
}

// Opening a full cage empties it, so its content comes out once. The Plover form arises when
// DispelBirdCage works on a caged egg. At the Hive the Feather goes straight to the player,
// whereas DispelEgg leaves it lying there.
void OpenBirdCage() {
  ObjectRec& cage = Objects[OBJ_BIRD_CAGE];
  switch (cage.State) {
    case BIRD_CAGE_EMPTY: MessageNum = 19; break;
    case BIRD_CAGE_EGG:
      cage.State = BIRD_CAGE_EMPTY;
      Objects[OBJ_STASIS_EGG].Location = LOCATION_CARRIED;
      MessageNum = 528;
      break;
    case BIRD_CAGE_PLOVER:
      cage.State = BIRD_CAGE_EMPTY;
      if (CurLoc == LOC_CAVE_REAR && Objects[OBJ_SNAKE].Location == LOC_CAVE_REAR) {
        MessageNum = 530;
      } else if (CurLoc == LOC_HIVE && Objects[OBJ_INSECTS].State == 0) {
        Objects[OBJ_INSECTS].State = 1;
        Objects[OBJ_FEATHER].Location = LOCATION_CARRIED;
        MessageNum = 531;
      } else {
        MessageNum = 529;
      }
      break;
    default: break;
  }
}

}  // namespace

void UseItem() {
  const int16_t item = SelectedItem;
  if (item == 0) return;
  if (NoMagicZoneDecides(item)) return;

  switch (item) {
    case OBJ_POUCH_OF_GOLD: MessageNum = 11; break;
    case OBJ_CHEESE_AND_CRACKERS:
      Objects[OBJ_CHEESE_AND_CRACKERS].Location = 0;
      MessageNum = 112;
      break;
    case OBJ_AMULET_OF_CHARM: Toggle(item, 103, 104); break;
    case OBJ_AMULET_OF_LIGHT: UseAmuletOfLight(); break;
    case OBJ_AMULET_OF_PROTECTION: Toggle(item, 107, 108); break;
    case OBJ_LIZARD_BOOTS: Toggle(item, 109, 110); break;
    case OBJ_MAGIC_MAP: MessageNum = 119; break;
    case OBJ_BAG_OF_HOLDING: MessageNum = 213; break;
    case OBJ_WIZARD_HAND: UseWizardHand(); break;
    case OBJ_WAND_OF_PORTING: UsePortingWand(); break;
    case OBJ_SHIMMERING_OBJECT: MessageNum = 59; break;
    case OBJ_UNICORN_HORN: UseUnicornHorn(); break;
    case OBJ_MAGIC_RING: UseMagicRing(); break;

    // Eating from a clump leaves it in the pack.
    case OBJ_RED_MUSHROOMS:
      Objects[item].State = 1;
      MessageNum = 252;
      break;
    case OBJ_HIVE_MUSHROOMS:
      // Zero ends the poison count that the Blue Mushrooms start at 1.
      Counters[COUNTER_POISON] = 0;
      MessageNum = 253;
      break;
    case OBJ_YELLOW_MUSHROOMS: EatYellowMushroom(); break;
    case OBJ_PURPLE_MUSHROOMS:
      Objects[item].State = 2;
      MessageNum = 255;
      break;
    case OBJ_BLUE_MUSHROOMS:
      Counters[COUNTER_POISON] = 1;  // afresh even if it was already working
      MessageNum = 256;
      break;
    case OBJ_ORANGE_MUSHROOMS: MessageNum = 257; break;

    case OBJ_MAP_OF_MINE: UseMapOfMine(); break;
    case OBJ_STRANGE_RING: UseStrangeRing(); break;
    case OBJ_LUTE: MessageNum = 338; break;
    case OBJ_MAGIC_FLUTE: UseMagicFlute(); break;
    case OBJ_AMULET_OF_FIRE:
      if (CurLoc == LOC_HOT_ROOM) {
        Die(494);
      } else {
        Toggle(item, 456, 457);
      }
      break;
    case OBJ_AMULET_OF_POISON:
      // The vapour has to be there as well: once the Wand of Cleansing has moved the room from 0
      // to 1 or from 3 to 4, the amulet toggles here as it does elsewhere.
      if (CurLoc == LOC_POISON_ROOM && PoisonRoomFoul()) {
        Die(495);
      } else {
        Toggle(item, 458, 459);
      }
      break;
    case OBJ_AMULET_OF_FROST:
      if (CurLoc == LOC_COLD_ROOM) {
        Die(545);
      } else {
        Toggle(item, 460, 461);
      }
      break;
    case OBJ_WAND_OF_CLEANSING:
      if (CurLoc == LOC_POISON_ROOM) {
        if (LocState[LOC_POISON_ROOM] == 0) {
          LocState[LOC_POISON_ROOM] = 1;
        } else if (LocState[LOC_POISON_ROOM] == 3) {
          LocState[LOC_POISON_ROOM] = 4;
        }
      }
      MessageNum = 244;
      break;
    case OBJ_SMALL_BONE: UseSmallBone(); break;
    case OBJ_BIRD_CAGE: OpenBirdCage(); break;
    default: MessageNum = 19; break;
  }
}

}  // namespace qv
