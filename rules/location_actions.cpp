// ACTIONS: one arm per row of every location's action list, chosen by
// CurLoc x 100 + the row. A code without an arm leaves MessageNum at 0, which
// the turn cycle shows as the location's description.
#include "rules/common.h"
#include "rules/handlers.h"
#include "rules/location_actions.h"
#include "rules/mine.h"
#include "rules/scale.h"
#include "world/numbers.h"
#include "world/state.h"

namespace qv {

namespace {

// While the Statuette is off its pedestal every door between the tower rooms
// is sealed; only the Entry Chamber's hole and staircase (rows 3 and 4) stay open.
bool TowerDoorSealed() {
  if (Objects[OBJ_PURPLE_PEDESTAL].State != 1) return false;
  if (CurLoc == LOC_POISON_ROOM) return SelectedAction >= 1 && SelectedAction <= 3;
  const bool towerRoom =
      Between(CurLoc, LOC_ENTRY_CHAMBER, LOC_RED_ROOM) || Between(CurLoc, LOC_COLD_ROOM, LOC_PURPLE_ROOM);
  return towerRoom && (SelectedAction == 1 || SelectedAction == 2);
}

// Rows 1 to 7 on the plate: pick the plate to arrive at, if it has been woken.
void ChoosePlate(int16_t plate) {
  if (Objects[plate].State == 1) {
    Objects[OBJ_MAGIC_MAP].State = Objects[plate].Location;
    MessageNum = 122;
  } else {
    MessageNum = 121;
  }
}

// The mine decides every one of its codes itself; the other regions have
// their arms in files of their own.
struct Region {
  int16_t First;
  int16_t Last;
  void (*Action)(int16_t code);
};
constexpr Region kRegions[] = {
    {6100, 7499, MineAction},
    {1900, 4099, DungeonAction},
    {4200, 6099, WildsAction},
    {7500, 8899, TowerAction},
};

}  // namespace

void DoLocationAction() {
  if (TowerDoorSealed()) {
    MessageNum = 466;
    return;
  }

  const int16_t code = static_cast<int16_t>(CurLoc * 100 + SelectedAction);

  for (const Region& region : kRegions) {
    if (Between(code, region.First, region.Last)) {
      region.Action(code);
      return;
    }
  }

  switch (code) {
    // Playing the Game: weighing, placing weights, who plays first.
    case 501: ScaleCheckBalance(); break;
    case 601:
    case 602:
    case 603:
    case 604:
    case 605:
    case 606: ScalePlayerPlaces(static_cast<int16_t>(code - 600)); break;
    case 701: ScalePlayFirst(); break;
    case 702: ScaleLetDwarfPlayFirst(); break;

    // Standing on the Metal Plate.
    case 801: ChoosePlate(OBJ_CASTLE_PLATE); break;
    case 802: ChoosePlate(OBJ_LAKE_PLATE); break;
    case 803: ChoosePlate(OBJ_WATERFALL_PLATE); break;
    case 804: ChoosePlate(OBJ_HILLS_PLATE); break;
    case 805: ChoosePlate(OBJ_FOREST_PLATE); break;
    case 806: ChoosePlate(OBJ_CLIFF_PLATE); break;
    case 807: ChoosePlate(OBJ_TOWER_PLATE); break;
    case 808:
      CurLoc = Kept<int16_t>(Objects[OBJ_MAGIC_MAP].State, 0, kMaxLoc);
      Objects[OBJ_MAGIC_MAP].State = 0;
      break;

    // The Great Hall.
    case 1201: ThroughWhenOpen(LOC_THRONE_ROOM, LOC_THRONE_ROOM, 1); break;
    case 1202: CurLoc = LOC_WAR_MAGE_ROOM; break;
    case 1203: CurLoc = LOC_MAGIC_SHOP; break;
    case 1204: CurLoc = LOC_LABORATORY; break;
    case 1205:
      // Once the Wizard-Master has left, his snack is back on the table.
      if (LocState[LOC_WIZARDS_LOUNGE] == 2 && Objects[OBJ_CHEESE_AND_CRACKERS].Location != LOCATION_CARRIED) {
        Objects[OBJ_CHEESE_AND_CRACKERS].Location = LOC_WIZARDS_LOUNGE;
      }
      CurLoc = LOC_WIZARDS_LOUNGE;
      break;
    case 1206: MessageNum = 15; break;
    case 1207: MessageNum = 16; break;
    case 1208: CurLoc = LOC_DUNGEON_ENTRANCE; break;
    case 1209: Die(5); break;

    // Throne Room, War-Mage's Room, Magic Shop, Laboratory, Lounge, Dungeon Entrance.
    case 1301: MessageNum = 66; break;
    case 1401:
      if (LocState[LOC_WAR_MAGE_ROOM] == 2) LocState[LOC_WAR_MAGE_ROOM] = 3;
      CurLoc = LOC_START;
      break;
    case 1501: CurLoc = LOC_START; break;
    case 1601: CurLoc = LOC_START; break;
    case 1701:
      CurLoc = LOC_START;
      // The Wizard-Master goes to the throne room once he has handed over the map.
      if (LocState[LOC_WIZARDS_LOUNGE] == 1) {
        Objects[OBJ_WIZARD_MASTER].Location = LOC_THRONE_ROOM;
        Objects[OBJ_CHEESE_AND_CRACKERS].Location = LOC_WIZARDS_LOUNGE;
        LocState[LOC_WIZARDS_LOUNGE] = 2;
      }
      break;
    case 1801: ThroughWhenOpen(LOC_DUNGEON_ENTRANCE, LOC_BRANCHING_PASSAGES, 2); break;
    case 1802: CurLoc = LOC_START; break;

    default: break;
  }
}

}  // namespace qv
