/*
 * Checks UseCombo, which applies the selected item to the selected object. Single calls are table
 * rows: six arrays feed one parameterized test, and RunRow sets up the globals, calls UseCombo and
 * compares the tables with the expected changes. The tests after the tables cover what a row
 * cannot hold: the map text in SitText, which Snapshot leaves out, chains of calls where one
 * result feeds the next, and loops over the shop goods. These set SelectedObject and SelectedItem
 * themselves, and those that check a message after repeated calls clear MessageNum first.
 */
#include <array>
#include <string>

#include "rules/handlers.h"
#include "tests/unit/combo_rows.h"
#include "tests/unit/fixture.h"

using namespace qv;
using namespace combotest;

namespace {

// These rows pin the order in which answers are tried. A missing object or item (0) ends with
// message 0. The chasm (445) and the evil wizard (490 or 485) answer before the zone does, even at
// LOC_MINE_AREA_18 and LOC_MINE_AREA_30. The zone then turns away the bag and the wands with 374
// but lets the shovel and the gold reach their rules. The ore shows its edge: 374 at
// LOC_MINE_AREA_51, but 212 at LOC_CAMPSITE. A pair without a rule gives 19, while 0 also appears
// where a rule exists but none of its branches fits.
const Row kFrameRows[] = {
    {"NoItemChosen", LOC_START, OBJ_CASTLE_PLATE, 0, {}, 0, {}},
    {"NoObjectChosen", LOC_START, 0, OBJ_MAGIC_MAP, {}, 0, {}},
    {"ChasmTakesNoBag", LOC_CHASM_NEAR, OBJ_CHASM, OBJ_BAG_OF_HOLDING, {}, 445, {}},
    {"ChasmTakesNoWand", LOC_CHASM_NEAR, OBJ_CHASM, OBJ_WAND_OF_DEATH, {}, 445, {}},
    {"ChasmTakesNoGold", LOC_CHASM_NEAR, OBJ_CHASM, OBJ_POUCH_OF_GOLD, {}, 445, {}},
    {"ChasmAnsweredBeforeTheZone", LOC_MINE_AREA_18, OBJ_CHASM, OBJ_BAG_OF_HOLDING, {}, 445, {}},
    {"EvilWizardDispelledKills", LOC_LIVING_QUARTERS, OBJ_EVIL_WIZARD, OBJ_WAND_OF_DISPELLING, {}, 490, {Dies()}},
    {"EvilWizardShrugsOffDeath", LOC_LIVING_QUARTERS, OBJ_EVIL_WIZARD, OBJ_WAND_OF_DEATH, {}, 485, {}},
    {"EvilWizardShrugsOffGold", LOC_LIVING_QUARTERS, OBJ_EVIL_WIZARD, OBJ_POUCH_OF_GOLD, {}, 485, {}},
    {"EvilWizardAnsweredBeforeTheZone", LOC_MINE_AREA_30, OBJ_EVIL_WIZARD, OBJ_WAND_OF_DISPELLING, {}, 490, {Dies()}},
    {"ZoneStopsBagOnOre", LOC_MINE_AREA_51, OBJ_LUMP_OF_ORE, OBJ_BAG_OF_HOLDING, {}, 374, {}},
    {"ZoneStopsWandAtGoblinCave", LOC_GOBLIN_CAVE, OBJ_FLOCK_OF_PLOVERS, OBJ_WAND_OF_DEATH, {}, 374, {}},
    {"ZoneStopsWandOfCleansing", LOC_STRANGE_ROOM, OBJ_MAGIC_MIRROR, OBJ_WAND_OF_CLEANSING, {}, 374, {}},
    {"ZoneStopsWandAtFirstArea", LOC_MINE_AREA_18, OBJ_SLIMY_MOLD, OBJ_WAND_OF_MOTION, {LS(LOC_MINE_AREA_18, 1)},
     374, {}},
    {"ZoneLetsTheShovelWork", LOC_MINE_AREA_51, OBJ_VEIN_OF_GOLD, OBJ_SHOVEL, {}, 401, {Loc(OBJ_SHOVEL, 0)}},
    {"ZoneLetsTheGoldWork", LOC_MINE_AREA_51, OBJ_WAND_OF_HEALING, OBJ_POUCH_OF_GOLD, {Val(OBJ_POUCH_OF_GOLD, 100)}, 72,
     {Val(OBJ_POUCH_OF_GOLD, 0), Port(OBJ_WAND_OF_HEALING, 1), Loc(OBJ_WAND_OF_HEALING, LOCATION_CARRIED)}},
    {"BagOnOreJustOutsideTheZone", LOC_CAMPSITE, OBJ_LUMP_OF_ORE, OBJ_BAG_OF_HOLDING, {}, 212,
     {St(OBJ_BAG_OF_HOLDING, 1), Loc(OBJ_LUMP_OF_ORE, LOCATION_IN_BAG)}},
    {"BagOnOreBeyondTheZone", LOC_ENTRY_CHAMBER, OBJ_LUMP_OF_ORE, OBJ_BAG_OF_HOLDING, {}, 212,
     {St(OBJ_BAG_OF_HOLDING, 1), Loc(OBJ_LUMP_OF_ORE, LOCATION_IN_BAG)}},
    {"NoRuleForBrassKeyOnMassiveDoor", LOC_DUNGEON_ENTRANCE, OBJ_MASSIVE_DOOR, OBJ_BRASS_KEY, {}, 19, {}},
    {"NoRuleForSkeletonKeyOnWoodenDoor", LOC_CHASM_FAR, OBJ_WOODEN_DOOR, OBJ_SKELETON_KEY, {}, 19, {}},
    {"NoRuleForGoldOnShopKeeper", LOC_MAGIC_SHOP, OBJ_SHOP_KEEPER, OBJ_POUCH_OF_GOLD, {}, 19, {}},
    {"NoRuleForTheMapOnTheMirror", LOC_START, OBJ_MAGIC_MIRROR, OBJ_MAGIC_MAP, {}, 19, {}},
};

// The State of the dungeon keys is compared for equality, not as a minimum: 3 gives 21, KEYS_ALL
// opens the door, and 5 gives 0 and changes nothing. Opening uses up the keys and sets LocState of
// LOC_DUNGEON_ENTRANCE to 1, the situation in which row 1 there lets the player through. In the
// small corridor each lock takes one key; a wrong one gives 131, the right one on an open lock
// 132. The wooden door has three states for the same key: locked opens with 171, open gives 172,
// and barricaded gives 184 and stays shut.
const Row kDoorRows[] = {
    {"MassiveDoorThreeKeys", LOC_DUNGEON_ENTRANCE, OBJ_MASSIVE_DOOR, OBJ_DUNGEON_KEYS, {St(OBJ_DUNGEON_KEYS, 3)},
     21, {}},
    {"MassiveDoorFourKeys", LOC_DUNGEON_ENTRANCE, OBJ_MASSIVE_DOOR, OBJ_DUNGEON_KEYS, {St(OBJ_DUNGEON_KEYS, KEYS_ALL)},
     8, {St(OBJ_MASSIVE_DOOR, DOOR_OPEN), Loc(OBJ_DUNGEON_KEYS, 0), LS(LOC_DUNGEON_ENTRANCE, 1)}},
    {"MassiveDoorAlreadyOpen", LOC_DUNGEON_ENTRANCE, OBJ_MASSIVE_DOOR, OBJ_DUNGEON_KEYS,
     {St(OBJ_DUNGEON_KEYS, KEYS_ALL), St(OBJ_MASSIVE_DOOR, DOOR_OPEN)}, 9, {}},
    {"MassiveDoorFiveKeysDoesNothing", LOC_DUNGEON_ENTRANCE, OBJ_MASSIVE_DOOR, OBJ_DUNGEON_KEYS,
     {St(OBJ_DUNGEON_KEYS, 5)}, 0, {}},
    {"RustyDoorBrassKey", LOC_SMALL_CORRIDOR, OBJ_RUSTY_DOOR, OBJ_BRASS_KEY, {}, 129, {St(OBJ_RUSTY_DOOR, DOOR_OPEN)}},
    {"RustyDoorUnlocked", LOC_SMALL_CORRIDOR, OBJ_RUSTY_DOOR, OBJ_BRASS_KEY, {St(OBJ_RUSTY_DOOR, DOOR_OPEN)}, 132, {}},
    {"IronGateSkeletonKey", LOC_SMALL_CORRIDOR, OBJ_IRON_GATE, OBJ_SKELETON_KEY, {}, 130,
     {St(OBJ_IRON_GATE, DOOR_OPEN)}},
    {"IronGateUnlocked", LOC_SMALL_CORRIDOR, OBJ_IRON_GATE, OBJ_SKELETON_KEY, {St(OBJ_IRON_GATE, DOOR_OPEN)}, 132, {}},
    {"RustyDoorSkeletonKey", LOC_SMALL_CORRIDOR, OBJ_RUSTY_DOOR, OBJ_SKELETON_KEY, {}, 131, {}},
    {"RustyDoorBoneKey", LOC_SMALL_CORRIDOR, OBJ_RUSTY_DOOR, OBJ_BONE_KEY, {}, 131, {}},
    {"IronGateBrassKey", LOC_SMALL_CORRIDOR, OBJ_IRON_GATE, OBJ_BRASS_KEY, {}, 131, {}},
    {"IronGateBoneKey", LOC_SMALL_CORRIDOR, OBJ_IRON_GATE, OBJ_BONE_KEY, {}, 131, {}},
    {"WoodenDoorLocked", LOC_CHASM_FAR, OBJ_WOODEN_DOOR, OBJ_BONE_KEY, {}, 171, {St(OBJ_WOODEN_DOOR, DOOR_OPEN)}},
    {"WoodenDoorOpen", LOC_CHASM_FAR, OBJ_WOODEN_DOOR, OBJ_BONE_KEY, {St(OBJ_WOODEN_DOOR, DOOR_OPEN)}, 172, {}},
    {"WoodenDoorBarricaded", LOC_CHASM_FAR, OBJ_WOODEN_DOOR, OBJ_BONE_KEY, {St(OBJ_WOODEN_DOOR, DOOR_BARRICADED)},
     184, {}},
};

// LocState of LOC_CHASM_NEAR picks the scepter's branch. In 3 and 4 it is refused with 19. In the
// fresh state the depression decides: untouched gives 145 and LocState 2, used gives 144 and
// LocState 1, holding the gem does nothing. In 5 and 6 the ogre flees, the bridge ends up cracked
// and the wooden door barricaded, so the bone key then gets 184. In 1 with the pedestal set, a
// worn bridge becomes whole again. For the crevice, a hand that holds a key is refused with 189;
// an empty one takes the brass key once, then gets 188.
const Row kChasmRows[] = {
    {"ScepterWhileRatWaits", LOC_CHASM_NEAR, OBJ_CRYSTAL_PEDESTAL, OBJ_CRYSTAL_SCEPTER, {LS(LOC_CHASM_NEAR, 3)},
     19, {}},
    {"ScepterWhileLocState4", LOC_CHASM_NEAR, OBJ_CRYSTAL_PEDESTAL, OBJ_CRYSTAL_SCEPTER,
     {LS(LOC_CHASM_NEAR, 4), St(OBJ_CRYSTAL_PEDESTAL, 1)}, 19, {}},
    {"FirstBridgeBringsTheRat", LOC_CHASM_NEAR, OBJ_CRYSTAL_PEDESTAL, OBJ_CRYSTAL_SCEPTER,
     {St(OBJ_CRYSTAL_BRIDGE, BRIDGE_SMALL_CRACKS)}, 145,
     {St(OBJ_CRYSTAL_PEDESTAL, 1), Loc(OBJ_CRYSTAL_BRIDGE, LOC_CHASM_NEAR), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_WHOLE),
      LS(LOC_CHASM_NEAR, 2)}},
    {"FirstBridgeAfterTheRat", LOC_CHASM_NEAR, OBJ_CRYSTAL_PEDESTAL, OBJ_CRYSTAL_SCEPTER,
     {St(OBJ_CENTRAL_DEPRESSION, DEPRESSION_USED)}, 144,
     {St(OBJ_CRYSTAL_PEDESTAL, 1), Loc(OBJ_CRYSTAL_BRIDGE, LOC_CHASM_NEAR), LS(LOC_CHASM_NEAR, 1)}},
    {"FirstBridgeWithGemInDepression", LOC_CHASM_NEAR, OBJ_CRYSTAL_PEDESTAL, OBJ_CRYSTAL_SCEPTER,
     {St(OBJ_CENTRAL_DEPRESSION, DEPRESSION_HOLDS_GEM)}, 0, {}},
    {"NewBridgeChasesTheOgre", LOC_CHASM_NEAR, OBJ_CRYSTAL_PEDESTAL, OBJ_CRYSTAL_SCEPTER,
     {LS(LOC_CHASM_NEAR, 5), Loc(OBJ_OGRE, LOC_CHASM_NEAR)}, 183,
     {St(OBJ_CRYSTAL_PEDESTAL, 1), Loc(OBJ_CRYSTAL_BRIDGE, LOC_CHASM_NEAR), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_CRACKED),
      Loc(OBJ_OGRE, LOC_OGRES_DEN), St(OBJ_WOODEN_DOOR, DOOR_BARRICADED), LS(LOC_CHASM_NEAR, 1)}},
    {"RebuiltBridgeChasesTheOgre", LOC_CHASM_NEAR, OBJ_CRYSTAL_PEDESTAL, OBJ_CRYSTAL_SCEPTER,
     {LS(LOC_CHASM_NEAR, 6), St(OBJ_CRYSTAL_PEDESTAL, 1), Loc(OBJ_OGRE, LOC_CHASM_NEAR)}, 183,
     {Loc(OBJ_CRYSTAL_BRIDGE, LOC_CHASM_NEAR), St(OBJ_CRYSTAL_BRIDGE, BRIDGE_CRACKED), Loc(OBJ_OGRE, LOC_OGRES_DEN),
      St(OBJ_WOODEN_DOOR, DOOR_BARRICADED), LS(LOC_CHASM_NEAR, 1)}},
    {"BridgeBuiltAnew", LOC_CHASM_NEAR, OBJ_CRYSTAL_PEDESTAL, OBJ_CRYSTAL_SCEPTER,
     {LS(LOC_CHASM_NEAR, 1), St(OBJ_CRYSTAL_PEDESTAL, 1), Loc(OBJ_CRYSTAL_BRIDGE, LOC_CHASM_NEAR),
      St(OBJ_CRYSTAL_BRIDGE, BRIDGE_SMALL_CRACKS)},
     151, {St(OBJ_CRYSTAL_BRIDGE, BRIDGE_WHOLE)}},
    {"NoBridgeWithoutPedestalAtLocState2", LOC_CHASM_NEAR, OBJ_CRYSTAL_PEDESTAL, OBJ_CRYSTAL_SCEPTER,
     {LS(LOC_CHASM_NEAR, 2)}, 0, {}},
    {"CheeseInDepression", LOC_CRYSTAL_BRIDGE, OBJ_CENTRAL_DEPRESSION, OBJ_CHEESE_AND_CRACKERS, {}, 155,
     {St(OBJ_CENTRAL_DEPRESSION, DEPRESSION_USED), Loc(OBJ_CHEESE_AND_CRACKERS, 0),
      Loc(OBJ_BONE_KEY, LOCATION_CARRIED)}},
    {"CheeseInUsedDepression", LOC_CRYSTAL_BRIDGE, OBJ_CENTRAL_DEPRESSION, OBJ_CHEESE_AND_CRACKERS,
     {St(OBJ_CENTRAL_DEPRESSION, DEPRESSION_USED)}, 19, {}},
    {"GemInDepression", LOC_CRYSTAL_BRIDGE, OBJ_CENTRAL_DEPRESSION, OBJ_PORTING_GEM,
     {St(OBJ_CENTRAL_DEPRESSION, DEPRESSION_USED)}, 156,
     {Loc(OBJ_PORTING_GEM, LOC_CRYSTAL_BRIDGE), St(OBJ_CENTRAL_DEPRESSION, DEPRESSION_HOLDS_GEM)}},
    {"CheeseAtRatHole", LOC_SMALL_CORRIDOR, OBJ_RAT_HOLE, OBJ_CHEESE_AND_CRACKERS, {}, 136,
     {St(OBJ_RAT_HOLE, 1), Loc(OBJ_CHEESE_AND_CRACKERS, 0), LS(LOC_SMALL_CORRIDOR, 2), Val(OBJ_POUCH_OF_GOLD, 30)}},
    {"CheeseAtRatHoleAgain", LOC_SMALL_CORRIDOR, OBJ_RAT_HOLE, OBJ_CHEESE_AND_CRACKERS, {St(OBJ_RAT_HOLE, 1)}, 137, {}},
    {"CheeseAtRatHoleState2", LOC_SMALL_CORRIDOR, OBJ_RAT_HOLE, OBJ_CHEESE_AND_CRACKERS, {St(OBJ_RAT_HOLE, 2)}, 0, {}},
    {"EmptyHandInRatHole", LOC_SMALL_CORRIDOR, OBJ_RAT_HOLE, OBJ_WIZARD_HAND, {St(OBJ_WIZARD_HAND, HAND_EMPTY)},
     557, {}},
    {"FullHandInRatHole", LOC_SMALL_CORRIDOR, OBJ_RAT_HOLE, OBJ_WIZARD_HAND, {St(OBJ_WIZARD_HAND, HAND_BRASS_KEY)},
     189, {}},
    {"ClaspingHandInRatHole", LOC_SMALL_CORRIDOR, OBJ_RAT_HOLE, OBJ_WIZARD_HAND,
     {St(OBJ_WIZARD_HAND, HAND_SKELETON_KEY)}, 189, {}},
    {"FullHandInCrevice", LOC_DUNGEON_CELL, OBJ_CREVICE, OBJ_WIZARD_HAND, {St(OBJ_WIZARD_HAND, HAND_SKELETON_KEY)},
     189, {}},
    {"EmptyHandInCrevice", LOC_DUNGEON_CELL, OBJ_CREVICE, OBJ_WIZARD_HAND, {St(OBJ_WIZARD_HAND, HAND_EMPTY)}, 187,
     {St(OBJ_CREVICE, 1), St(OBJ_WIZARD_HAND, HAND_BRASS_KEY)}},
    {"EmptyHandInEmptiedCrevice", LOC_DUNGEON_CELL, OBJ_CREVICE, OBJ_WIZARD_HAND,
     {St(OBJ_WIZARD_HAND, HAND_EMPTY), St(OBJ_CREVICE, 1)}, 188, {}},
    {"EmptyHandInCreviceState2", LOC_DUNGEON_CELL, OBJ_CREVICE, OBJ_WIZARD_HAND,
     {St(OBJ_WIZARD_HAND, HAND_EMPTY), St(OBJ_CREVICE, 2)}, 0, {}},
};

// Using the map stores the player's location in the map's State, overwriting an older value as the
// tower row shows, and moves him to LOC_ON_PLATE; stepping off reads that State as the way back.
// The plate used is woken by setting its State to 1. The castle row lists no such change because
// that plate is awake from the start, which is also why the map text names the Castle after only
// the lake plate has been used.
const Row kPlateRows[] = {
    {"CastlePlate", LOC_START, OBJ_CASTLE_PLATE, OBJ_MAGIC_MAP, {}, MSG_DESCRIBE,
     {St(OBJ_MAGIC_MAP, LOC_START), MoveTo(LOC_ON_PLATE)}},
    {"LakePlate", LOC_WOODS_NEAR_LAKE, OBJ_LAKE_PLATE, OBJ_MAGIC_MAP, {}, MSG_DESCRIBE,
     {St(OBJ_LAKE_PLATE, 1), St(OBJ_MAGIC_MAP, LOC_WOODS_NEAR_LAKE), MoveTo(LOC_ON_PLATE)}},
    {"WaterfallPlate", LOC_WATERFALL, OBJ_WATERFALL_PLATE, OBJ_MAGIC_MAP, {}, MSG_DESCRIBE,
     {St(OBJ_WATERFALL_PLATE, 1), St(OBJ_MAGIC_MAP, LOC_WATERFALL), MoveTo(LOC_ON_PLATE)}},
    {"HillsPlate", LOC_DESERT_VALLEY, OBJ_HILLS_PLATE, OBJ_MAGIC_MAP, {}, MSG_DESCRIBE,
     {St(OBJ_HILLS_PLATE, 1), St(OBJ_MAGIC_MAP, LOC_DESERT_VALLEY), MoveTo(LOC_ON_PLATE)}},
    {"ForestPlate", LOC_CLIFF_BASE, OBJ_FOREST_PLATE, OBJ_MAGIC_MAP, {}, MSG_DESCRIBE,
     {St(OBJ_FOREST_PLATE, 1), St(OBJ_MAGIC_MAP, LOC_CLIFF_BASE), MoveTo(LOC_ON_PLATE)}},
    {"CliffPlate", LOC_CLIFF_TOP, OBJ_CLIFF_PLATE, OBJ_MAGIC_MAP, {}, MSG_DESCRIBE,
     {St(OBJ_CLIFF_PLATE, 1), St(OBJ_MAGIC_MAP, LOC_CLIFF_TOP), MoveTo(LOC_ON_PLATE)}},
    {"TowerPlate", LOC_ANTECHAMBER, OBJ_TOWER_PLATE, OBJ_MAGIC_MAP, {St(OBJ_MAGIC_MAP, LOC_WOODS_NEAR_LAKE)},
     MSG_DESCRIBE, {St(OBJ_TOWER_PLATE, 1), St(OBJ_MAGIC_MAP, LOC_ANTECHAMBER), MoveTo(LOC_ON_PLATE)}},
    // A plate that does not lie where the player stands is not woken.
    {"PlateElsewhereStaysAsleep", LOC_START, OBJ_FOREST_PLATE, OBJ_MAGIC_MAP, {Loc(OBJ_FOREST_PLATE, LOC_CLIFF_BASE)},
     MSG_DESCRIBE, {St(OBJ_MAGIC_MAP, LOC_START), MoveTo(LOC_ON_PLATE)}},
};

// The bag's State counts what it has absorbed, so each catch adds one: the mold takes 2 to 3 and
// the ore takes 7 to BAG_FULL. Mold that is out of reach vanishes without being counted. The
// cauldron checks the count first: with 7 the player dies with 214 even under a working amulet.
// With a full bag, the amulet must be both carried and switched on, otherwise he dies with 209;
// only then does 210 remove bag, cauldron and hag. The bone must be broken (State 1) and the fairy
// in reach (State 1) to be caught.
const Row kBagRows[] = {
    {"MoldAtTheFeet", LOC_DAMP_ROOM, OBJ_SLIMY_MOLD, OBJ_BAG_OF_HOLDING,
     {LS(LOC_DAMP_ROOM, 3), St(OBJ_BAG_OF_HOLDING, 2)}, 260,
     {St(OBJ_BAG_OF_HOLDING, 3), Loc(OBJ_SLIMY_MOLD, LOCATION_IN_BAG), St(OBJ_SLIMY_MOLD, 0), LS(LOC_DIRTY_ROOM, 2),
      LS(LOC_DAMP_ROOM, 2), LS(LOC_MUSTY_ROOM, 2), LS(LOC_SMELLY_ROOM, 2)}},
    {"MoldAcrossTheRoom", LOC_MUSTY_ROOM, OBJ_SLIMY_MOLD, OBJ_BAG_OF_HOLDING, {LS(LOC_MUSTY_ROOM, 1)}, 261,
     {Loc(OBJ_SLIMY_MOLD, 0), LS(LOC_MUSTY_ROOM, 0)}},
    {"MoldGone", LOC_MUSTY_ROOM, OBJ_SLIMY_MOLD, OBJ_BAG_OF_HOLDING, {LS(LOC_MUSTY_ROOM, 2)}, 0, {}},
    {"Feather", LOC_HIVE, OBJ_FEATHER, OBJ_BAG_OF_HOLDING, {St(OBJ_BAG_OF_HOLDING, 3)}, 310,
     {St(OBJ_BAG_OF_HOLDING, 4), Loc(OBJ_FEATHER, LOCATION_IN_BAG)}},
    {"ArrowStartsTheBleeding", LOC_TREETOP_VILLAGE, OBJ_ARROW, OBJ_BAG_OF_HOLDING, {St(OBJ_RAPTOR, RAPTOR_SHOT)}, 315,
     {St(OBJ_BAG_OF_HOLDING, 1), Loc(OBJ_ARROW, LOCATION_IN_BAG), St(OBJ_RAPTOR, RAPTOR_BLEEDING),
      Ctr(COUNTER_RAPTOR_BLEEDING, 1)}},
    {"BoldFairyInReach", LOC_DARK_GROVE, OBJ_BOLD_FAIRY, OBJ_BAG_OF_HOLDING,
     {St(OBJ_BOLD_FAIRY, 1), Loc(OBJ_FAIRIES, LOC_DARK_GROVE)}, 349,
     {St(OBJ_BAG_OF_HOLDING, 1), Loc(OBJ_FAIRIES, 0), Loc(OBJ_BOLD_FAIRY, LOCATION_IN_BAG), St(OBJ_BOLD_FAIRY, 0),
      LS(LOC_DARK_GROVE, 3)}},
    {"BoldFairyOutOfReach", LOC_DARK_GROVE, OBJ_BOLD_FAIRY, OBJ_BAG_OF_HOLDING, {Loc(OBJ_FAIRIES, LOC_DARK_GROVE)},
     121, {}},
    {"BucktoothUnseen", LOC_HILLTOPS, OBJ_BUCKTOOTH, OBJ_BAG_OF_HOLDING,
     {St(OBJ_MAGIC_RING, RING_WORN), Loc(OBJ_MAGIC_RING, LOCATION_CARRIED)}, 303,
     {St(OBJ_BAG_OF_HOLDING, 1), Loc(OBJ_BUCKTOOTH, LOCATION_IN_BAG), St(OBJ_BUCKTOOTH, 1)}},
    {"BucktoothSeen", LOC_HILLTOPS, OBJ_BUCKTOOTH, OBJ_BAG_OF_HOLDING,
     {St(OBJ_MAGIC_RING, RING_MELTED), Loc(OBJ_MAGIC_RING, LOCATION_CARRIED)}, 302, {Dies()}},
    {"Ore", LOC_CAMPSITE, OBJ_LUMP_OF_ORE, OBJ_BAG_OF_HOLDING, {St(OBJ_BAG_OF_HOLDING, 7)}, 212,
     {St(OBJ_BAG_OF_HOLDING, BAG_FULL), Loc(OBJ_LUMP_OF_ORE, LOCATION_IN_BAG)}},
    {"Puke", LOC_DRAGON_CAVE, OBJ_PUKE, OBJ_BAG_OF_HOLDING, {}, 375,
     {St(OBJ_BAG_OF_HOLDING, 1), Loc(OBJ_PUKE, LOCATION_IN_BAG)}},
    {"BrokenBone", LOC_DESERT_VALLEY, OBJ_SMALL_BONE, OBJ_BAG_OF_HOLDING, {St(OBJ_SMALL_BONE, 1)}, 382,
     {St(OBJ_BAG_OF_HOLDING, 1), Loc(OBJ_SMALL_BONE, LOCATION_IN_BAG)}},
    {"WholeBone", LOC_DESERT_VALLEY, OBJ_SMALL_BONE, OBJ_BAG_OF_HOLDING, {}, 390, {}},
    {"BoneState2", LOC_DESERT_VALLEY, OBJ_SMALL_BONE, OBJ_BAG_OF_HOLDING, {St(OBJ_SMALL_BONE, 2)}, 0, {}},
    {"PloversOutOfReach", LOC_CLIFF_TOP, OBJ_FLOCK_OF_PLOVERS, OBJ_BAG_OF_HOLDING, {}, 306, {}},
    {"PloversLuredClose", LOC_CLIFF_TOP, OBJ_FLOCK_OF_PLOVERS, OBJ_BAG_OF_HOLDING, {St(OBJ_FLOCK_OF_PLOVERS, 1)}, 308,
     {St(OBJ_FLOCK_OF_PLOVERS, 0)}},
    {"PloversState2", LOC_CLIFF_TOP, OBJ_FLOCK_OF_PLOVERS, OBJ_BAG_OF_HOLDING, {St(OBJ_FLOCK_OF_PLOVERS, 2)}, 0, {}},
    {"FullBagBlowsUpCauldron", LOC_WATERFALL, OBJ_CAULDRON, OBJ_BAG_OF_HOLDING,
     {St(OBJ_BAG_OF_HOLDING, BAG_FULL), Loc(OBJ_AMULET_OF_PROTECTION, LOCATION_CARRIED),
      St(OBJ_AMULET_OF_PROTECTION, SWITCHED_ON)},
     210, {LS(LOC_WATERFALL, 1), Loc(OBJ_BAG_OF_HOLDING, 0), Loc(OBJ_CAULDRON, 0), Loc(OBJ_HAG, 0)}},
    {"SevenThingsAreNotEnough", LOC_WATERFALL, OBJ_CAULDRON, OBJ_BAG_OF_HOLDING,
     {St(OBJ_BAG_OF_HOLDING, 7), Loc(OBJ_AMULET_OF_PROTECTION, LOCATION_CARRIED),
      St(OBJ_AMULET_OF_PROTECTION, SWITCHED_ON)},
     214, {Dies()}},
    {"AmuletSwitchedOff", LOC_WATERFALL, OBJ_CAULDRON, OBJ_BAG_OF_HOLDING,
     {St(OBJ_BAG_OF_HOLDING, BAG_FULL), Loc(OBJ_AMULET_OF_PROTECTION, LOCATION_CARRIED),
      St(OBJ_AMULET_OF_PROTECTION, SWITCHED_OFF)},
     209, {Dies()}},
    {"AmuletLeftBehind", LOC_WATERFALL, OBJ_CAULDRON, OBJ_BAG_OF_HOLDING,
     {St(OBJ_BAG_OF_HOLDING, BAG_FULL), Loc(OBJ_AMULET_OF_PROTECTION, LOC_COTTAGE),
      St(OBJ_AMULET_OF_PROTECTION, SWITCHED_ON)},
     209, {Dies()}},
};

// Several rows fix which check comes first. At the skylight, LocState 1 of LOC_GOBLIN_CAVE gives
// 371 before the ring is looked at; after that a ring that is not worn means death. Color -3 gets
// a mushroom past the 361 refusal, but only the blue one then poisons the bowl; yellow and orange
// give 362 without harm. On the giants the bone's State comes before the ring: State 2 gives 0
// even though the player can be seen. Striking unseen breaks the bone and drops it in
// LOC_DESERT_VALLEY, where the bag can take it.
const Row kPuzzleRows[] = {
    {"StatuetteInTheNiche", LOC_ENTRY_CHAMBER, OBJ_ORNATE_WALL, OBJ_STATUETTE, {}, 469,
     {Loc(OBJ_STATUETTE, 0), Loc(OBJ_ORNATE_WALL, 0), LS(LOC_ENTRY_CHAMBER, 1)}},
    {"StatuetteBackOnPedestal", LOC_PURPLE_ROOM, OBJ_PURPLE_PEDESTAL, OBJ_STATUETTE,
     {St(OBJ_PURPLE_PEDESTAL, 1), LS(LOC_PURPLE_ROOM, 2)}, 544,
     {Loc(OBJ_STATUETTE, LOC_PURPLE_ROOM), St(OBJ_PURPLE_PEDESTAL, 0), LS(LOC_PURPLE_ROOM, 1)}},
    {"DigThroughTheDirt", LOC_OGRES_DEN, OBJ_PATCH_OF_DIRT, OBJ_SHOVEL, {}, 177,
     {Loc(OBJ_PATCH_OF_DIRT, 0), LS(LOC_OGRES_DEN, 2)}},
    {"PrismCatchesTheRays", LOC_COTTAGE, OBJ_SEER, OBJ_MAGIC_PRISM, {LS(LOC_COTTAGE, 2)}, 206,
     {St(OBJ_MAGIC_PRISM, 1)}},
    {"PrismWithoutRays", LOC_COTTAGE, OBJ_SEER, OBJ_MAGIC_PRISM, {LS(LOC_COTTAGE, 1)}, 121, {}},
    {"PrismAlreadyFull", LOC_COTTAGE, OBJ_SEER, OBJ_MAGIC_PRISM, {LS(LOC_COTTAGE, 2), St(OBJ_MAGIC_PRISM, 1)}, 121, {}},
    {"GemDownTheSmallHole", LOC_STUFFY_ROOM, OBJ_SMALL_HOLE, OBJ_PORTING_GEM, {}, 226,
     {Loc(OBJ_PORTING_GEM, LOC_BRIGHT_TUNNEL)}},
    {"GemOutOfTheWindow", LOC_BRIGHT_TUNNEL, OBJ_NATURAL_WINDOW, OBJ_PORTING_GEM, {}, 232,
     {Loc(OBJ_PORTING_GEM, LOC_CLIFF_BASE)}},
    {"PickaxeBreaksTheVein", LOC_MINE_AREA_51, OBJ_VEIN_OF_GOLD, OBJ_PICKAXE, {}, 402,
     {Loc(OBJ_PICKAXE, 0), St(OBJ_PICKAXE, 1), Loc(OBJ_VEIN_OF_GOLD, 0), Loc(OBJ_LUMP_OF_ORE, LOC_MINE_AREA_51),
      Loc(OBJ_STRANGE_DOORWAY, LOC_MINE_AREA_51), LS(LOC_MINE_AREA_51, 1)}},
    {"ForgeMeltsTheCoating", LOC_CAMPSITE, OBJ_FORGE, OBJ_MAGIC_RING, {}, 425, {St(OBJ_MAGIC_RING, RING_MELTED)}},
    {"ForgeOnWornRing", LOC_CAMPSITE, OBJ_FORGE, OBJ_MAGIC_RING, {St(OBJ_MAGIC_RING, RING_WORN)}, 19, {}},
    {"ForgeOnOddRing", LOC_CAMPSITE, OBJ_FORGE, OBJ_MAGIC_RING, {St(OBJ_MAGIC_RING, -1)}, 0, {}},
    {"SkylightAfterTheKing", LOC_HILLTOPS, OBJ_NATURAL_SKYLIGHT, OBJ_ORANGE_MUSHROOMS, {LS(LOC_GOBLIN_CAVE, 1)},
     371, {}},
    {"SkylightSeen", LOC_HILLTOPS, OBJ_NATURAL_SKYLIGHT, OBJ_ORANGE_MUSHROOMS, {}, 297, {Dies()}},
    {"SkylightRingCarriedNotWorn", LOC_HILLTOPS, OBJ_NATURAL_SKYLIGHT, OBJ_ORANGE_MUSHROOMS,
     {Loc(OBJ_MAGIC_RING, LOCATION_CARRIED), St(OBJ_MAGIC_RING, RING_MELTED)}, 297, {Dies()}},
    {"SkylightRedMushrooms", LOC_HILLTOPS, OBJ_NATURAL_SKYLIGHT, OBJ_RED_MUSHROOMS, {St(OBJ_MAGIC_RING, RING_WORN)},
     361, {}},
    {"SkylightBlueMushrooms", LOC_HILLTOPS, OBJ_NATURAL_SKYLIGHT, OBJ_BLUE_MUSHROOMS, {St(OBJ_MAGIC_RING, RING_WORN)},
     361, {}},
    {"SkylightOrangeMushroomsHarmless", LOC_HILLTOPS, OBJ_NATURAL_SKYLIGHT, OBJ_ORANGE_MUSHROOMS,
     {St(OBJ_MAGIC_RING, RING_WORN)}, 362, {}},
    {"SkylightRecolouredMushroomsPoison", LOC_HILLTOPS, OBJ_NATURAL_SKYLIGHT, OBJ_BLUE_MUSHROOMS,
     {St(OBJ_MAGIC_RING, RING_WORN), Col(OBJ_BLUE_MUSHROOMS, -3)}, 362, {St(OBJ_BOWL_OF_MUSHROOMS, BOWL_POISONED)}},
    {"SkylightYellowTurnedOrange", LOC_HILLTOPS, OBJ_NATURAL_SKYLIGHT, OBJ_YELLOW_MUSHROOMS,
     {St(OBJ_MAGIC_RING, RING_WORN), Col(OBJ_YELLOW_MUSHROOMS, -3)}, 362, {}},
    {"BoneOnGiantSeen", LOC_HILLTOPS, OBJ_GIANTS, OBJ_SMALL_BONE, {}, 388, {Dies()}},
    {"BoneOnGiantUnseen", LOC_HILLTOPS, OBJ_GIANTS, OBJ_SMALL_BONE, {St(OBJ_MAGIC_RING, RING_WORN)}, 451,
     {Loc(OBJ_SMALL_BONE, LOC_DESERT_VALLEY), St(OBJ_SMALL_BONE, 1)}},
    {"BrokenBoneOnGiant", LOC_HILLTOPS, OBJ_GIANTS, OBJ_SMALL_BONE,
     {St(OBJ_SMALL_BONE, 1), St(OBJ_MAGIC_RING, RING_WORN)}, 19, {}},
    {"BoneState2OnGiant", LOC_HILLTOPS, OBJ_GIANTS, OBJ_SMALL_BONE, {St(OBJ_SMALL_BONE, 2)}, 0, {}},
    {"CheeseLuresPlovers", LOC_CLIFF_TOP, OBJ_FLOCK_OF_PLOVERS, OBJ_CHEESE_AND_CRACKERS, {}, 307,
     {St(OBJ_FLOCK_OF_PLOVERS, 1), Loc(OBJ_CHEESE_AND_CRACKERS, 0)}},
    {"CageCannotCatchPlover", LOC_CLIFF_TOP, OBJ_FLOCK_OF_PLOVERS, OBJ_BIRD_CAGE, {}, 555, {}},
    {"EggIntoCage", LOC_CLIFF_TOP, OBJ_BIRD_CAGE, OBJ_STASIS_EGG, {}, 527,
     {St(OBJ_BIRD_CAGE, BIRD_CAGE_EGG), Loc(OBJ_STASIS_EGG, 0)}},
    {"EggIntoFullCage", LOC_CLIFF_TOP, OBJ_BIRD_CAGE, OBJ_STASIS_EGG, {St(OBJ_BIRD_CAGE, BIRD_CAGE_PLOVER)}, 19, {}},
};

// An empty subclass gives this suite its own name, so the instantiations below attach to it and
// the shared fixture in the header stays free for other suites.
class ComboTableTest : public ComboRowTest {};

// Runs once per row, under a name such as
// Frame/ComboTableTest.MessageAndExactlyTheseChanges/NoItemChosen, so a single row can be picked
// with a filter.
TEST_P(ComboTableTest, MessageAndExactlyTheseChanges) { RunRow(GetParam()); }

// A row added to an array is picked up by itself, but a new array needs a line of its own here
// with a prefix not yet used. RowName turns the row's name into the test name, so names must be
// unique within one array.
INSTANTIATE_TEST_SUITE_P(Frame, ComboTableTest, ::testing::ValuesIn(kFrameRows), RowName);
INSTANTIATE_TEST_SUITE_P(Doors, ComboTableTest, ::testing::ValuesIn(kDoorRows), RowName);
INSTANTIATE_TEST_SUITE_P(ChasmRatAndCrevice, ComboTableTest, ::testing::ValuesIn(kChasmRows), RowName);
INSTANTIATE_TEST_SUITE_P(Plates, ComboTableTest, ::testing::ValuesIn(kPlateRows), RowName);
INSTANTIATE_TEST_SUITE_P(Bag, ComboTableTest, ::testing::ValuesIn(kBagRows), RowName);
INSTANTIATE_TEST_SUITE_P(Puzzles, ComboTableTest, ::testing::ValuesIn(kPuzzleRows), RowName);

using ComboTest = qvtest::RulesTest;

// Ends in a line break, and each symbol line starts with one, which leaves a blank line before the
// list and no break after the last symbol.
constexpr const char* kMapLine = "You are looking at the Magic Map while standing on the metal plate.\r\n";

// Puts the player where the plate lies, because a plate is woken only there. The caller must
// therefore leave the plate at its place. MessageNum is cleared so that several calls in one test
// do not see each other's message.
void UseMap(int16_t plate) {
  CurLoc = Objects[plate].Location;
  Objects[OBJ_MAGIC_MAP].Location = LOCATION_CARRIED;
  SelectedObject = plate;
  SelectedItem = OBJ_MAGIC_MAP;
  MessageNum = 0;
  UseCombo();
}

TEST_F(ComboTest, MapOnPlateListsTheGlowingSymbols) {
  UseMap(OBJ_LAKE_PLATE);
  EXPECT_EQ(SitText[LOC_ON_PLATE][0], std::string(kMapLine) +
                                          "\r\nThe Castle symbol is currently glowing."
                                          "\r\nThe Lake symbol is currently glowing.");
}

// The tower plate is woken first but must be listed last. Six plates are used and the seventh, the
// castle's, is already awake. The order of the text matches rows 1 to 7 of the actions on the
// plate.
TEST_F(ComboTest, MapListsEveryWokenPlateInMapOrderWhateverTheOrderOfWaking) {
  for (int16_t plate : {OBJ_TOWER_PLATE, OBJ_HILLS_PLATE, OBJ_LAKE_PLATE, OBJ_CLIFF_PLATE, OBJ_WATERFALL_PLATE,
                        OBJ_FOREST_PLATE})
    UseMap(plate);
  EXPECT_EQ(SitText[LOC_ON_PLATE][0], std::string(kMapLine) +
                                          "\r\nThe Castle symbol is currently glowing."
                                          "\r\nThe Lake symbol is currently glowing."
                                          "\r\nThe Waterfall symbol is currently glowing."
                                          "\r\nThe Hills symbol is currently glowing."
                                          "\r\nThe Forest symbol is currently glowing."
                                          "\r\nThe Cliff symbol is currently glowing."
                                          "\r\nThe Tower symbol is currently glowing.");
}

TEST_F(ComboTest, MapTextIsWrittenAnewAndLeavesOutSleepingPlates) {
  // This marker would still show up if the text were added to instead of replaced.
  SitText[LOC_ON_PLATE][0] = "left over";
  Objects[OBJ_CASTLE_PLATE].State = 0;  // even the castle plate can be asleep in a game file
  // Woken by hand, without a visit, to show that the list depends on State alone. The cliff plate
  // is woken by the call itself.
  Objects[OBJ_WATERFALL_PLATE].State = 1;
  UseMap(OBJ_CLIFF_PLATE);
  EXPECT_EQ(SitText[LOC_ON_PLATE][0], std::string(kMapLine) +
                                          "\r\nThe Waterfall symbol is currently glowing."
                                          "\r\nThe Cliff symbol is currently glowing.");
}

// Travel ends on the plate; its actions take the player on from there.
TEST_F(ComboTest, StepOffWithoutChoosingReturnsToThePlaceOfDeparture) {
  UseMap(OBJ_FOREST_PLATE);
  // Act(8) names no location, so the test stops here if the player is not on the plate.
  ASSERT_EQ(CurLoc, LOC_ON_PLATE);
  Act(8);
  EXPECT_EQ(CurLoc, LOC_CLIFF_BASE);
  EXPECT_EQ(Objects[OBJ_MAGIC_MAP].State, 0);
}

TEST_F(ComboTest, TravelToAWokenPlateArrivesThere) {
  // This first use only wakes the lake plate. The second one sets the castle as the departure, so
  // arriving at the lake shows that the choice replaced it.
  UseMap(OBJ_LAKE_PLATE);
  UseMap(OBJ_CASTLE_PLATE);
  Act(2);  // the Lake
  EXPECT_EQ(MessageNum, 122);
  Act(8);
  EXPECT_EQ(CurLoc, LOC_WOODS_NEAR_LAKE);
}

TEST_F(ComboTest, EveryGoodCanBeBoughtWithExactlyItsPrice) {
  for (int16_t good = 0; good <= MaxObj; ++good) {
    // IsShopGood decides which objects are tried, so a new good is covered without a change here.
    if (!IsShopGood(good)) continue;
    SCOPED_TRACE(good);
    Objects[good].Location = LOC_MAGIC_SHOP;
    // Cleared so that the 1 expected after the purchase can only come from the purchase.
    Objects[good].Portability = 0;
    Objects[good].Value = static_cast<int16_t>(good);  // a price of its own
    // One coin short: the refusal with 73 must leave both the good and the gold as they were. A
    // good priced 20 is tried with 19 and then with 20, which leaves 0.
    Objects[OBJ_POUCH_OF_GOLD].Value = static_cast<int16_t>(good - 1);
    CurLoc = LOC_MAGIC_SHOP;
    SelectedObject = good;
    SelectedItem = OBJ_POUCH_OF_GOLD;
    MessageNum = 0;
    UseCombo();
    EXPECT_EQ(MessageNum, 73);
    EXPECT_EQ(Objects[good].Location, LOC_MAGIC_SHOP);
    EXPECT_EQ(Objects[OBJ_POUCH_OF_GOLD].Value, good - 1);

    // The selection is not set again, so the second try depends on UseCombo keeping SelectedObject
    // and SelectedItem after a refusal.
    Objects[OBJ_POUCH_OF_GOLD].Value = static_cast<int16_t>(good);
    MessageNum = 0;
    UseCombo();
    EXPECT_EQ(MessageNum, 72);
    EXPECT_EQ(Objects[OBJ_POUCH_OF_GOLD].Value, 0);
    EXPECT_EQ(Objects[good].Location, LOCATION_CARRIED);
    EXPECT_EQ(Objects[good].Portability, 1);
  }
}

// Neither the place nor a Portability of 1, which a purchase also sets, makes the amulet free. It
// costs 15 here: 40 in the pouch becomes 25.
TEST_F(ComboTest, GoodDroppedElsewhereIsPaidForAgain) {
  Objects[OBJ_AMULET_OF_PROTECTION].Location = LOC_WOODS_NEAR_LAKE;
  Objects[OBJ_AMULET_OF_PROTECTION].Portability = 1;
  Objects[OBJ_POUCH_OF_GOLD].Value = 40;
  CurLoc = LOC_WOODS_NEAR_LAKE;
  SelectedObject = OBJ_AMULET_OF_PROTECTION;
  SelectedItem = OBJ_POUCH_OF_GOLD;
  UseCombo();
  EXPECT_EQ(MessageNum, 72);
  EXPECT_EQ(Objects[OBJ_POUCH_OF_GOLD].Value, 25);
  EXPECT_EQ(Objects[OBJ_AMULET_OF_PROTECTION].Location, LOCATION_CARRIED);
}

TEST_F(ComboTest, EveryGoodShownToTheShopKeeperIsRefusedWithTheHint) {
  CurLoc = LOC_MAGIC_SHOP;
  for (int16_t good = 0; good <= MaxObj; ++good) {
    if (!IsShopGood(good)) continue;
    SCOPED_TRACE(good);
    // Goods from earlier passes stay carried as well, so only SelectedItem tells the rule which
    // one is being shown.
    Objects[good].Location = LOCATION_CARRIED;
    SelectedObject = OBJ_SHOP_KEEPER;
    SelectedItem = good;
    MessageNum = 0;
    UseCombo();
    EXPECT_EQ(MessageNum, 74);
    EXPECT_EQ(Objects[good].Location, LOCATION_CARRIED);
  }
}

// Chains the single catches of the bag table to show that the eight things together, with no other
// source, bring the count to exactly BAG_FULL.
TEST_F(ComboTest, EachOfTheEightAbsorbedThingsFillsTheBagForTheCauldron) {
  struct Absorbable {
    int16_t object;
    int16_t at;
  };
  // The extra pair of braces is for the plain array inside std::array; each inner pair is one
  // Absorbable.
  const std::array<Absorbable, 8> things{{{OBJ_SLIMY_MOLD, LOC_DAMP_ROOM},
                                          {OBJ_FEATHER, LOC_HIVE},
                                          {OBJ_ARROW, LOC_TREETOP_VILLAGE},
                                          {OBJ_BOLD_FAIRY, LOC_DARK_GROVE},
                                          {OBJ_BUCKTOOTH, LOC_HILLTOPS},
                                          {OBJ_LUMP_OF_ORE, LOC_CAMPSITE},
                                          {OBJ_PUKE, LOC_DRAGON_CAVE},
                                          {OBJ_SMALL_BONE, LOC_DESERT_VALLEY}}};
  Objects[OBJ_BAG_OF_HOLDING].Location = LOCATION_CARRIED;
  // These four settings open the catching branches. Without the worn ring the bucktooth kills the
  // player (302), the fairy would be out of reach (121) and the bone still whole (390); situation
  // 3 of the damp room puts the mold at his feet.
  Objects[OBJ_MAGIC_RING].State = RING_WORN;
  Objects[OBJ_BOLD_FAIRY].State = 1;
  Objects[OBJ_SMALL_BONE].State = 1;
  LocState[LOC_DAMP_ROOM] = 3;
  for (const Absorbable& t : things) {
    SCOPED_TRACE(t.object);
    CurLoc = t.at;
    Objects[t.object].Location = t.at;
    SelectedObject = t.object;
    SelectedItem = OBJ_BAG_OF_HOLDING;
    UseCombo();
    // Only the place is checked in each pass. A catch that failed to count shows up after the
    // loop, where the State would fall short of BAG_FULL.
    EXPECT_EQ(Objects[t.object].Location, LOCATION_IN_BAG);
  }
  EXPECT_EQ(Objects[OBJ_BAG_OF_HOLDING].State, BAG_FULL);

  // Both settings are needed, since an amulet that is left behind or switched off means death with
  // 209.
  Objects[OBJ_AMULET_OF_PROTECTION].Location = LOCATION_CARRIED;
  Objects[OBJ_AMULET_OF_PROTECTION].State = SWITCHED_ON;
  CurLoc = LOC_WATERFALL;
  // Only the object is chosen anew. The item is still the bag from the loop, so this call relies
  // on UseCombo leaving SelectedItem alone.
  SelectedObject = OBJ_CAULDRON;
  UseCombo();
  EXPECT_EQ(MessageNum, 210);
  // Still being at the waterfall shows that the player survived, since every fatal outcome moves
  // him to LOC_DEATH.
  EXPECT_EQ(CurLoc, LOC_WATERFALL);
  EXPECT_EQ(LocState[LOC_WATERFALL], 1);
}

}  // namespace
