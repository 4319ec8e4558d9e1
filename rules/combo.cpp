// USE COMBO: a carried item used on an object on site. One arm per
// object-and-item key (object x 1000 + item); the wands' arms live in
// wands.cpp and continue the same selection.
#include <array>
#include <cstdint>
#include <string>

#include "rules/common.h"
#include "rules/handlers.h"
#include "rules/wands.h"
#include "world/numbers.h"
#include "world/state.h"

namespace qv {

namespace {

// The plates in the order the Magic Map lists them, each with the sentence
// of its glowing symbol.
struct Plate {
  int16_t Object;
  const char* Symbol;
};
inline constexpr std::array<Plate, 7> kPlates{{
    {OBJ_CASTLE_PLATE, "The Castle symbol is currently glowing."},
    {OBJ_LAKE_PLATE, "The Lake symbol is currently glowing."},
    {OBJ_WATERFALL_PLATE, "The Waterfall symbol is currently glowing."},
    {OBJ_HILLS_PLATE, "The Hills symbol is currently glowing."},
    {OBJ_FOREST_PLATE, "The Forest symbol is currently glowing."},
    {OBJ_CLIFF_PLATE, "The Cliff symbol is currently glowing."},
    {OBJ_TOWER_PLATE, "The Tower symbol is currently glowing."},
}};
// A missing row would leave a plate without its sentence.
static_assert([] {
  for (const Plate& plate : kPlates)
    if (plate.Symbol == nullptr) return false;
  return true;
}());

// The bag takes one more thing for good.
void Absorb(int16_t object, int16_t message = 0) {
  AddKept(Objects[OBJ_BAG_OF_HOLDING].State, 1);
  Objects[object].Location = LOCATION_IN_BAG;
  if (message != 0) MessageNum = message;
}

// The Porting Gem left in a hollow of the place.
void SetPortingGem(int16_t where, int16_t message) {
  Objects[OBJ_PORTING_GEM].Location = where;
  MessageNum = message;
}

void MassiveDoorWithKeys() {
  ObjectRec& door = Objects[OBJ_MASSIVE_DOOR];
  ObjectRec& keys = Objects[OBJ_DUNGEON_KEYS];
  if (door.State == DOOR_LOCKED && keys.State < KEYS_ALL) {
    MessageNum = 21;
  } else if (door.State == DOOR_LOCKED && keys.State == KEYS_ALL) {
    door.State = DOOR_OPEN;
    keys.Location = 0;
    LocState[LOC_DUNGEON_ENTRANCE] = 1;
    MessageNum = 8;
  } else if (door.State == DOOR_OPEN) {
    MessageNum = 9;
  }
}

void UnlockWithKey(int16_t lock, int16_t unlockedMessage) {
  if (Objects[lock].State == DOOR_LOCKED) {
    Objects[lock].State = DOOR_OPEN;
    MessageNum = unlockedMessage;
  } else if (Objects[lock].State == DOOR_OPEN) {
    MessageNum = 132;
  }
}

void WoodenDoorWithBoneKey() {
  ObjectRec& door = Objects[OBJ_WOODEN_DOOR];
  if (door.State == DOOR_LOCKED) {
    door.State = DOOR_OPEN;
    MessageNum = 171;
  } else if (door.State == DOOR_OPEN) {
    MessageNum = 172;
  } else if (door.State == DOOR_BARRICADED) {
    MessageNum = 184;
  }
}

void MakeBridge(int32_t bridgeState, int16_t sideState, int16_t message) {
  Objects[OBJ_CRYSTAL_PEDESTAL].State = 1;
  Objects[OBJ_CRYSTAL_BRIDGE].Location = LOC_CHASM_NEAR;
  Objects[OBJ_CRYSTAL_BRIDGE].State = bridgeState;
  LocState[LOC_CHASM_NEAR] = sideState;
  MessageNum = message;
}

void PedestalWithScepter() {
  const int32_t pedestal = Objects[OBJ_CRYSTAL_PEDESTAL].State;
  const int32_t depression = Objects[OBJ_CENTRAL_DEPRESSION].State;
  const int16_t side = LocState[LOC_CHASM_NEAR];
  if (side == 3 || side == 4) {
    MessageNum = 19;
  } else if (side == 0 && pedestal == 0 && depression == DEPRESSION_UNUSED) {
    MakeBridge(BRIDGE_WHOLE, 2, 145);  // the rat comes out onto it
  } else if (side == 0 && pedestal == 0 && depression == DEPRESSION_USED) {
    MakeBridge(BRIDGE_WHOLE, 1, 144);
  } else if (side == 5 || side == 6) {
    // The Ogre stood on the near side: he flees over the new bridge.
    MakeBridge(BRIDGE_CRACKED, 1, 183);
    Objects[OBJ_OGRE].Location = LOC_OGRES_DEN;
    Objects[OBJ_WOODEN_DOOR].State = DOOR_BARRICADED;
  } else if (pedestal == 1) {
    Objects[OBJ_CRYSTAL_BRIDGE].State = BRIDGE_WHOLE;
    MessageNum = 151;
  }
}

void DepressionWithCheese() {
  if (Objects[OBJ_CENTRAL_DEPRESSION].State == DEPRESSION_UNUSED) {
    Objects[OBJ_CENTRAL_DEPRESSION].State = DEPRESSION_USED;
    Objects[OBJ_CHEESE_AND_CRACKERS].Location = 0;
    Objects[OBJ_BONE_KEY].Location = LOCATION_CARRIED;
    MessageNum = 155;
  } else {
    MessageNum = 19;
  }
}

void RatHoleWithCheese() {
  if (Objects[OBJ_RAT_HOLE].State == 0) {
    Objects[OBJ_RAT_HOLE].State = 1;
    Objects[OBJ_CHEESE_AND_CRACKERS].Location = 0;
    LocState[LOC_SMALL_CORRIDOR] = 2;
    AddGold(25);
    MessageNum = 136;
  } else if (Objects[OBJ_RAT_HOLE].State == 1) {
    MessageNum = 137;
  }
}

void RatHoleWithHand() {
  if (Objects[OBJ_WIZARD_HAND].State == HAND_EMPTY) {
    MessageNum = 557;
  } else {
    MessageNum = 189;  // it still clasps something
  }
}

void CreviceWithHand() {
  if (Objects[OBJ_WIZARD_HAND].State != HAND_EMPTY) {
    MessageNum = 189;
  } else if (Objects[OBJ_CREVICE].State == 0) {
    Objects[OBJ_CREVICE].State = 1;
    Objects[OBJ_WIZARD_HAND].State = HAND_BRASS_KEY;
    MessageNum = 187;
  } else if (Objects[OBJ_CREVICE].State == 1) {
    MessageNum = 188;
  }
}

// The Magic Map on a plate: wake the plate, remember where the player set
// out from, and show the map's glowing symbols on the plate.
void TravelByPlate() {
  if (Objects[SelectedObject].Location == CurLoc) Objects[SelectedObject].State = 1;
  Objects[OBJ_MAGIC_MAP].State = CurLoc;
  CurLoc = LOC_ON_PLATE;
  std::string text = "You are looking at the Magic Map while standing on the metal plate.\r\n";
  for (const Plate& plate : kPlates) {
    if (Objects[plate.Object].State == 1) {
      text += "\r\n";
      text += plate.Symbol;
    }
  }
  SitText[LOC_ON_PLATE][0] = text;
  MessageNum = MSG_DESCRIBE;
}

// The Pouch of Gold on a good: only the gold is tested, so a good dropped
// outside the shop is paid for again.
void Buy() {
  ObjectRec& pouch = Objects[OBJ_POUCH_OF_GOLD];
  ObjectRec& good = Objects[SelectedObject];
  if (pouch.Value >= good.Value) {
    AddKept(pouch.Value, -good.Value);
    good.Portability = 1;
    good.Location = LOCATION_CARRIED;
    MessageNum = 72;
  } else {
    MessageNum = 73;
  }
}

void BagOnMold() {
  if (LocState[CurLoc] == 3) {  // at the player's feet
    Absorb(OBJ_SLIMY_MOLD);
    Objects[OBJ_SLIMY_MOLD].State = 0;
    for (int16_t room = LOC_DIRTY_ROOM; room <= LOC_SMELLY_ROOM; ++room) LocState[room] = 2;
    MessageNum = 260;
  } else if (LocState[CurLoc] == 1) {  // across the room: it gets away
    if (Objects[OBJ_SLIMY_MOLD].Location > 0) Objects[OBJ_SLIMY_MOLD].Location = 0;
    LocState[CurLoc] = 0;
    MessageNum = 261;
  }
}

void BagOnArrow() {
  Absorb(OBJ_ARROW);
  Objects[OBJ_RAPTOR].State = RAPTOR_BLEEDING;
  Counters[COUNTER_RAPTOR_BLEEDING] = 1;
  MessageNum = 315;
}

void BagOnFairy() {
  if (Objects[OBJ_BOLD_FAIRY].State == 1) {
    AddKept(Objects[OBJ_BAG_OF_HOLDING].State, 1);
    Objects[OBJ_FAIRIES].Location = 0;
    Objects[OBJ_BOLD_FAIRY].Location = LOCATION_IN_BAG;
    Objects[OBJ_BOLD_FAIRY].State = 0;
    LocState[LOC_DARK_GROVE] = 3;
    MessageNum = 349;
  } else {
    MessageNum = 121;
  }
}

void BagOnBucktooth() {
  if (RingWorn()) {
    Absorb(OBJ_BUCKTOOTH);
    Objects[OBJ_BUCKTOOTH].State = 1;
    MessageNum = 303;
  } else {
    Die(302);
  }
}

void BagOnBone() {
  if (Objects[OBJ_SMALL_BONE].State == 1) {
    Absorb(OBJ_SMALL_BONE, 382);
  } else if (Objects[OBJ_SMALL_BONE].State == 0) {
    MessageNum = 390;
  }
}

void BagOnPlovers() {
  if (Objects[OBJ_FLOCK_OF_PLOVERS].State == 0) {
    MessageNum = 306;
  } else if (Objects[OBJ_FLOCK_OF_PLOVERS].State == 1) {
    Objects[OBJ_FLOCK_OF_PLOVERS].State = 0;
    MessageNum = 308;
  }
}

// Only a full bag thrown into the brew blows the Cauldron up, and only an
// active amulet keeps the Hag's ray off long enough to throw it.
void BagOnCauldron() {
  if (ProtectedByAmulet() && Objects[OBJ_BAG_OF_HOLDING].State == BAG_FULL) {
    LocState[LOC_WATERFALL] = 1;
    Objects[OBJ_BAG_OF_HOLDING].Location = 0;
    Objects[OBJ_CAULDRON].Location = 0;
    Objects[OBJ_HAG].Location = 0;
    MessageNum = 210;
  } else if (ProtectedByAmulet()) {
    Die(214);
  } else {
    Die(209);
  }
}

void SeerWithPrism() {
  if (LocState[LOC_COTTAGE] == 2 && Objects[OBJ_MAGIC_PRISM].State == 0) {
    Objects[OBJ_MAGIC_PRISM].State = 1;
    MessageNum = 206;
  } else {
    MessageNum = 121;
  }
}

void VeinWithPickaxe() {
  Objects[OBJ_PICKAXE].Location = 0;
  Objects[OBJ_PICKAXE].State = 1;  // buried under the rocks
  Objects[OBJ_VEIN_OF_GOLD].Location = 0;
  Objects[OBJ_LUMP_OF_ORE].Location = LOC_MINE_AREA_51;
  Objects[OBJ_STRANGE_DOORWAY].Location = LOC_MINE_AREA_51;
  LocState[LOC_MINE_AREA_51] = 1;
  MessageNum = 402;
}

void ForgeWithRing() { ChangeOnce(OBJ_MAGIC_RING, RING_COATED, RING_MELTED, 425, 19); }

// Mushrooms dropped into the Goblin King's bowl; the player keeps them. Only
// the Blue ones turned orange are the poisonous kind.
void SkylightWithMushrooms() {
  if (LocState[LOC_GOBLIN_CAVE] == 1) {
    MessageNum = 371;
  } else if (!RingWorn()) {
    Die(297);
  } else if (Objects[SelectedItem].Color != COLOR_ORANGE) {
    MessageNum = 361;
  } else if (SelectedItem == OBJ_BLUE_MUSHROOMS) {
    Objects[OBJ_BOWL_OF_MUSHROOMS].State = BOWL_POISONED;
    MessageNum = 362;
  } else {
    MessageNum = 362;
  }
}

void GiantsWithBone() {
  ObjectRec& bone = Objects[OBJ_SMALL_BONE];
  if (bone.State == 0 && !RingWorn()) {
    Die(388);
  } else if (bone.State == 0) {
    bone.Location = LOC_DESERT_VALLEY;
    bone.State = 1;
    MessageNum = 451;
  } else if (bone.State == 1) {
    MessageNum = 19;
  }
}

void CageWithEgg() {
  if (Objects[OBJ_BIRD_CAGE].State == BIRD_CAGE_EMPTY) {
    Objects[OBJ_BIRD_CAGE].State = BIRD_CAGE_EGG;
    Objects[OBJ_STASIS_EGG].Location = 0;
    MessageNum = 527;
  } else {
    MessageNum = 19;
  }
}

}  // namespace

void UseCombo() {
  if (SelectedItem == 0 || SelectedObject == 0) return;
  if (SelectedObject == OBJ_CHASM) {
    MessageNum = 445;
    return;
  }
  if (SelectedObject == OBJ_EVIL_WIZARD) {
    if (SelectedItem == OBJ_WAND_OF_DISPELLING) {
      Die(490);
    } else {
      MessageNum = 485;
    }
    return;
  }
  if (InNoMagicZone(CurLoc) && (SelectedItem == OBJ_BAG_OF_HOLDING || IsWand(SelectedItem))) {
    MessageNum = 374;
    return;
  }

  // Goods shown to the Shop-Keeper are sold by giving, not like this.
  if (SelectedObject == OBJ_SHOP_KEEPER && IsShopGood(SelectedItem)) {
    MessageNum = 74;
    return;
  }
  if (SelectedItem == OBJ_POUCH_OF_GOLD && IsShopGood(SelectedObject)) {
    Buy();
    return;
  }

  const int32_t key = int32_t{SelectedObject} * 1000 + SelectedItem;
  switch (key) {
    case 2024: TravelByPlate(); break;
    case 3004: MassiveDoorWithKeys(); break;
    case 6022: PedestalWithScepter(); break;
    case 7010: RatHoleWithCheese(); break;
    case 7027: RatHoleWithHand(); break;
    case 8030: UnlockWithKey(OBJ_RUSTY_DOOR, 129); break;
    case 8031:
    case 8069:
    case 9030: MessageNum = 131; break;  // the key doesn't fit
    case 9031: UnlockWithKey(OBJ_IRON_GATE, 130); break;
    case 9069: MessageNum = 131; break;

    case 26010: DepressionWithCheese(); break;
    case 26036:
      SetPortingGem(LOC_CRYSTAL_BRIDGE, 156);
      Objects[OBJ_CENTRAL_DEPRESSION].State = DEPRESSION_HOLDS_GEM;
      break;
    case 34029:
      Objects[OBJ_PATCH_OF_DIRT].Location = 0;
      LocState[LOC_OGRES_DEN] = 2;
      MessageNum = 177;
      break;
    case 35027: CreviceWithHand(); break;
    case 39025: BagOnCauldron(); break;
    case 41018: SeerWithPrism(); break;

    case 57024:
    case 58024:
    case 59024:
    case 60024:
    case 61024:
    case 62024: TravelByPlate(); break;

    case 70069: WoodenDoorWithBoneKey(); break;
    case 83010: LurePlovers(); break;
    case 83025: BagOnPlovers(); break;
    case 83148: MessageNum = 555; break;
    case 85036: SetPortingGem(LOC_BRIGHT_TUNNEL, 226); break;
    case 86025: BagOnMold(); break;
    case 88025: Absorb(OBJ_FEATHER, 310); break;
    case 90036: SetPortingGem(LOC_CLIFF_BASE, 232); break;
    case 93025: BagOnArrow(); break;
    case 99025: BagOnFairy(); break;
    case 100142: GiantsWithBone(); break;
    case 101025: BagOnBucktooth(); break;
    case 102071:
    case 102072:
    case 102073:
    case 102074:
    case 102075:
    case 102076: SkylightWithMushrooms(); break;
    case 106067: ForgeWithRing(); break;
    case 116117:
      Objects[OBJ_STATUETTE].Location = 0;
      Objects[OBJ_ORNATE_WALL].Location = 0;
      LocState[LOC_ENTRY_CHAMBER] = 1;
      MessageNum = 469;
      break;
    case 121117:
      Objects[OBJ_STATUETTE].Location = LOC_PURPLE_ROOM;
      Objects[OBJ_PURPLE_PEDESTAL].State = 0;  // the tower's doors open again
      LocState[LOC_PURPLE_ROOM] = 1;
      MessageNum = 544;
      break;

    case 130029:
      Objects[OBJ_SHOVEL].Location = 0;  // broken on the ore
      MessageNum = 401;
      break;
    case 130079: VeinWithPickaxe(); break;
    case 131025: Absorb(OBJ_LUMP_OF_ORE, 212); break;
    case 140025: Absorb(OBJ_PUKE, 375); break;
    case 142025: BagOnBone(); break;
    case 148084: CageWithEgg(); break;

    default:
      if (!WandCombo(key)) MessageNum = 19;
      break;
  }
}

}  // namespace qv
