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
  if (CurLoc == 80) return SelectedAction >= 1 && SelectedAction <= 3;
  const bool towerRoom = (CurLoc >= 76 && CurLoc <= 79) || (CurLoc >= 81 && CurLoc <= 85);
  return towerRoom && (SelectedAction == 1 || SelectedAction == 2);
}

// Rows 1 to 7 at location 8: pick the plate to arrive at, if it has been woken.
void ChoosePlate(int16_t plate) {
  if (Objects[plate].State == 1) {
    Objects[OBJ_MAGIC_MAP].State = Objects[plate].Location;
    MessageNum = 122;
  } else {
    MessageNum = 121;
  }
}

}  // namespace

void DoLocationAction() {
  if (TowerDoorSealed()) {
    MessageNum = 466;
    return;
  }

  const int16_t code = static_cast<int16_t>(CurLoc * 100 + SelectedAction);

  // The mine decides every one of its codes itself; the other regions have
  // their arms in files of their own.
  if (code >= 6100 && code <= 7499) {
    MineAction(code);
    return;
  }
  if (code >= 1900 && code <= 4099) {
    DungeonAction(code);
    return;
  }
  if (code >= 4200 && code <= 6099) {
    WildsAction(code);
    return;
  }
  if (code >= 7500 && code <= 8899) {
    TowerAction(code);
    return;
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
    case 801: ChoosePlate(2); break;
    case 802: ChoosePlate(57); break;
    case 803: ChoosePlate(58); break;
    case 804: ChoosePlate(59); break;
    case 805: ChoosePlate(60); break;
    case 806: ChoosePlate(61); break;
    case 807: ChoosePlate(62); break;
    case 808:
      CurLoc = Kept<int16_t>(Objects[OBJ_MAGIC_MAP].State, 0, kMaxLoc);
      Objects[OBJ_MAGIC_MAP].State = 0;
      break;

    // The Great Hall.
    case 1201:
      if (LocState[13] == 0) {
        MessageNum = 1;
      } else if (LocState[13] == 1) {
        CurLoc = 13;
      }
      break;
    case 1202: CurLoc = 14; break;
    case 1203: CurLoc = 15; break;
    case 1204: CurLoc = 16; break;
    case 1205:
      // Once the Wizard-Master has left, his snack is back on the table.
      if (LocState[17] == 2 && Objects[OBJ_CHEESE_AND_CRACKERS].Location != LOCATION_CARRIED) {
        Objects[OBJ_CHEESE_AND_CRACKERS].Location = 17;
      }
      CurLoc = 17;
      break;
    case 1206: MessageNum = 15; break;
    case 1207: MessageNum = 16; break;
    case 1208: CurLoc = 18; break;
    case 1209: Die(5); break;

    // Throne Room, War-Mage's Room, Magic Shop, Laboratory, Lounge, Dungeon Entrance.
    case 1301: MessageNum = 66; break;
    case 1401:
      if (LocState[14] == 2) LocState[14] = 3;
      CurLoc = LOC_START;
      break;
    case 1501: CurLoc = LOC_START; break;
    case 1601: CurLoc = LOC_START; break;
    case 1701:
      CurLoc = LOC_START;
      // The Wizard-Master goes to the throne room once he has handed over the map.
      if (LocState[17] == 1) {
        Objects[OBJ_WIZARD_MASTER].Location = 13;
        Objects[OBJ_CHEESE_AND_CRACKERS].Location = 17;
        LocState[17] = 2;
      }
      break;
    case 1801:
      if (LocState[18] == 0) {
        MessageNum = 2;
      } else if (LocState[18] == 1) {
        CurLoc = 19;
      }
      break;
    case 1802: CurLoc = LOC_START; break;

    default: break;
  }
}

}  // namespace qv
