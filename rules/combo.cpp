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

inline constexpr int16_t RING_WORN = 2;

// The plates in the order the Magic Map lists them, each with the sentence
// of its glowing symbol.
struct Plate {
  int16_t Object;
  const char* Symbol;
};
inline constexpr std::array<Plate, 7> kPlates{{
    {OBJ_CASTLE_PLATE, "The Castle symbol is currently glowing."},
    {57, "The Lake symbol is currently glowing."},
    {58, "The Waterfall symbol is currently glowing."},
    {59, "The Hills symbol is currently glowing."},
    {60, "The Forest symbol is currently glowing."},
    {61, "The Cliff symbol is currently glowing."},
    {62, "The Tower symbol is currently glowing."},
}};
// A missing row would leave a plate without its sentence.
static_assert([] {
  for (const Plate& plate : kPlates)
    if (plate.Symbol == nullptr) return false;
  return true;
}());

// The bag takes one more thing for good.
void Absorb(int16_t object) {
  AddKept(Objects[OBJ_BAG_OF_HOLDING].State, 1);
  Objects[object].Location = LOCATION_IN_BAG;
}

void MassiveDoorWithKeys() {
  ObjectRec& door = Objects[OBJ_MASSIVE_DOOR];
  ObjectRec& keys = Objects[OBJ_DUNGEON_KEYS];
  if (door.State == 0 && keys.State < 4) {
    MessageNum = 21;
  } else if (door.State == 0 && keys.State == 4) {
    door.State = 1;
    keys.Location = 0;
    LocState[18] = 1;
    MessageNum = 8;
  } else if (door.State == 1) {
    MessageNum = 9;
  }
}

void UnlockWithKey(int16_t lock, int16_t unlockedMessage) {
  if (Objects[lock].State == 0) {
    Objects[lock].State = 1;
    MessageNum = unlockedMessage;
  } else if (Objects[lock].State == 1) {
    MessageNum = 132;
  }
}

void WoodenDoorWithBoneKey() {
  ObjectRec& door = Objects[OBJ_WOODEN_DOOR];
  if (door.State == 0) {
    door.State = 1;
    MessageNum = 171;
  } else if (door.State == 1) {
    MessageNum = 172;
  } else if (door.State == 2) {
    MessageNum = 184;  // the Ogre has barricaded it
  }
}

void MakeBridge(int32_t bridgeState, int16_t sideState, int16_t message) {
  Objects[OBJ_CRYSTAL_PEDESTAL].State = 1;
  Objects[OBJ_CRYSTAL_BRIDGE].Location = 30;
  Objects[OBJ_CRYSTAL_BRIDGE].State = bridgeState;
  LocState[30] = sideState;
  MessageNum = message;
}

void PedestalWithScepter() {
  const int32_t pedestal = Objects[OBJ_CRYSTAL_PEDESTAL].State;
  const int32_t depression = Objects[OBJ_CENTRAL_DEPRESSION].State;
  if (LocState[30] == 3 || LocState[30] == 4) {
    MessageNum = 19;
  } else if (LocState[30] == 0 && pedestal == 0 && depression == 0) {
    MakeBridge(0, 2, 145);  // the rat comes out onto it
  } else if (LocState[30] == 0 && pedestal == 0 && depression == 1) {
    MakeBridge(0, 1, 144);
  } else if (LocState[30] == 5 || LocState[30] == 6) {
    // The Ogre stood on the near side: he flees over the new bridge.
    MakeBridge(2, 1, 183);
    Objects[OBJ_OGRE].Location = 33;
    Objects[OBJ_WOODEN_DOOR].State = 2;
  } else if (pedestal == 1) {
    Objects[OBJ_CRYSTAL_BRIDGE].State = 0;
    MessageNum = 151;
  }
}

void DepressionWithCheese() {
  if (Objects[OBJ_CENTRAL_DEPRESSION].State == 0) {
    Objects[OBJ_CENTRAL_DEPRESSION].State = 1;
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
    LocState[20] = 2;
    AddKept(Objects[OBJ_POUCH_OF_GOLD].Value, 25);
    MessageNum = 136;
  } else if (Objects[OBJ_RAT_HOLE].State == 1) {
    MessageNum = 137;
  }
}

void RatHoleWithHand() {
  if (Objects[OBJ_WIZARD_HAND].State == 1) {
    MessageNum = 557;
  } else {
    MessageNum = 189;  // it still clasps something
  }
}

void CreviceWithHand() {
  if (Objects[OBJ_WIZARD_HAND].State != 1) {
    MessageNum = 189;
  } else if (Objects[OBJ_CREVICE].State == 0) {
    Objects[OBJ_CREVICE].State = 1;
    Objects[OBJ_WIZARD_HAND].State = 2;  // it clasps what it found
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
    for (int16_t room = 43; room <= 46; ++room) LocState[room] = 2;
    MessageNum = 260;
  } else if (LocState[CurLoc] == 1) {  // across the room: it gets away
    if (Objects[OBJ_SLIMY_MOLD].Location > 0) Objects[OBJ_SLIMY_MOLD].Location = 0;
    LocState[CurLoc] = 0;
    MessageNum = 261;
  }
}

void BagOnArrow() {
  Absorb(OBJ_ARROW);
  Objects[OBJ_RAPTOR].State = 2;
  Counters[2] = 1;  // the Raptor starts bleeding
  MessageNum = 315;
}

void BagOnFairy() {
  if (Objects[OBJ_BOLD_FAIRY].State == 1) {
    AddKept(Objects[OBJ_BAG_OF_HOLDING].State, 1);
    Objects[OBJ_FAIRIES].Location = 0;
    Objects[OBJ_BOLD_FAIRY].Location = LOCATION_IN_BAG;
    Objects[OBJ_BOLD_FAIRY].State = 0;
    LocState[55] = 3;
    MessageNum = 349;
  } else {
    MessageNum = 121;
  }
}

void BagOnBucktooth() {
  if (Objects[OBJ_MAGIC_RING].State == RING_WORN) {
    Absorb(OBJ_BUCKTOOTH);
    Objects[OBJ_BUCKTOOTH].State = 1;
    MessageNum = 303;
  } else {
    Die(302);
  }
}

void BagOnBone() {
  if (Objects[OBJ_SMALL_BONE].State == 1) {
    Absorb(OBJ_SMALL_BONE);
    MessageNum = 382;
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
  if (ProtectedByAmulet() && Objects[OBJ_BAG_OF_HOLDING].State == 8) {
    LocState[40] = 1;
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
  if (LocState[39] == 2 && Objects[OBJ_MAGIC_PRISM].State == 0) {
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
  Objects[OBJ_LUMP_OF_ORE].Location = 74;
  Objects[OBJ_STRANGE_DOORWAY].Location = 74;
  LocState[74] = 1;
  MessageNum = 402;
}

void ForgeWithRing() {
  if (Objects[OBJ_MAGIC_RING].State == 0) {
    Objects[OBJ_MAGIC_RING].State = 3;
    MessageNum = 425;
  } else if (Objects[OBJ_MAGIC_RING].State > 0) {
    MessageNum = 19;
  }
}

// Mushrooms dropped into the Goblin King's bowl; the player keeps them. Only
// the Blue ones turned orange are the poisonous kind.
void SkylightWithMushrooms() {
  if (LocState[59] == 1) {
    MessageNum = 371;
  } else if (Objects[OBJ_MAGIC_RING].State != RING_WORN) {
    Die(297);
  } else if (Objects[SelectedItem].Color != COLOR_ORANGE) {
    MessageNum = 361;
  } else if (SelectedItem == OBJ_BLUE_MUSHROOMS) {
    Objects[OBJ_BOWL_OF_MUSHROOMS].State = 1;
    MessageNum = 362;
  } else {
    MessageNum = 362;
  }
}

void GiantsWithBone() {
  ObjectRec& bone = Objects[OBJ_SMALL_BONE];
  if (bone.State == 0 && Objects[OBJ_MAGIC_RING].State != RING_WORN) {
    Die(388);
  } else if (bone.State == 0) {
    bone.Location = 56;
    bone.State = 1;
    MessageNum = 451;
  } else if (bone.State == 1) {
    MessageNum = 19;
  }
}

void CageWithEgg() {
  if (Objects[OBJ_BIRD_CAGE].State == 0) {
    Objects[OBJ_BIRD_CAGE].State = 1;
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

    // Buying: the Pouch of Gold on a good.
    case 19005:
    case 20005:
    case 21005:
    case 22005:
    case 23005: Buy(); break;

    case 26010: DepressionWithCheese(); break;
    case 26036:
      Objects[OBJ_PORTING_GEM].Location = 32;
      Objects[OBJ_CENTRAL_DEPRESSION].State = 2;
      MessageNum = 156;
      break;
    case 34029:
      Objects[OBJ_PATCH_OF_DIRT].Location = 0;
      LocState[33] = 2;
      MessageNum = 177;
      break;
    case 35027: CreviceWithHand(); break;
    case 39025: BagOnCauldron(); break;
    case 41018: SeerWithPrism(); break;

    case 43005:
    case 44005:
    case 45005:
    case 46005:
    case 47005:
    case 48005:
    case 49005:
    case 50005:
    case 51005:
    case 52005: Buy(); break;

    case 57024:
    case 58024:
    case 59024:
    case 60024:
    case 61024:
    case 62024: TravelByPlate(); break;

    case 70069: WoodenDoorWithBoneKey(); break;
    case 83010:
      Objects[OBJ_FLOCK_OF_PLOVERS].State = 1;  // lured close
      Objects[OBJ_CHEESE_AND_CRACKERS].Location = 0;
      MessageNum = 307;
      break;
    case 83025: BagOnPlovers(); break;
    case 83148: MessageNum = 555; break;
    case 85036:
      Objects[OBJ_PORTING_GEM].Location = 42;
      MessageNum = 226;
      break;
    case 86025: BagOnMold(); break;
    case 88025:
      Absorb(OBJ_FEATHER);
      MessageNum = 310;
      break;
    case 90036:
      Objects[OBJ_PORTING_GEM].Location = 51;
      MessageNum = 232;
      break;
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
      LocState[76] = 1;
      MessageNum = 469;
      break;
    case 121117:
      Objects[OBJ_STATUETTE].Location = 85;
      Objects[OBJ_PURPLE_PEDESTAL].State = 0;  // the tower's doors open again
      LocState[85] = 1;
      MessageNum = 544;
      break;

    case 123005:
    case 124005:
    case 125005:
    case 129005: Buy(); break;

    case 130029:
      Objects[OBJ_SHOVEL].Location = 0;  // broken on the ore
      MessageNum = 401;
      break;
    case 130079: VeinWithPickaxe(); break;
    case 131025:
      Absorb(OBJ_LUMP_OF_ORE);
      MessageNum = 212;
      break;
    case 140025:
      Absorb(OBJ_PUKE);
      MessageNum = 375;
      break;
    case 142025: BagOnBone(); break;
    case 148084: CageWithEgg(); break;

    default:
      if (!WandCombo(key)) MessageNum = 19;
      break;
  }
}

}  // namespace qv
