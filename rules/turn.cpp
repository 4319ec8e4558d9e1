#include "rules/turn.h"

#include "rules/handlers.h"
#include "rules/updates.h"
#include "world/autosave.h"
#include "world/restore.h"
#include "world/screen.h"
#include "world/state.h"

namespace qv {

void ClearSelections() {
  SelectedObject = 0;
  SelectedItem = 0;
  SelectedAction = 0;
}

void ClearMessages() {
  MessageNum = 0;
  CustomMessage.clear();
}

void IncrementCounters() {
  for (int16_t i = 0; i <= MaxCounter; ++i) {
    if (Counters[i] > 0) {
      // Wider than the counter: a game file may hold anything up to 32767.
      const int next = Counters[i] + 1;
      Counters[i] = next > 32000 ? int16_t{1} : static_cast<int16_t>(next);
    }
  }
}

namespace {

Outcome lastOutcome;

// What the screens are told once the turn's outcome is recorded.
enum class Notice { kNone, kLists, kRedraw };

// The whole turn up to telling the screens, which must wait until its
// outcome is recorded, because the redraw clears it.
Notice PlayTurn() {
  if (CurLoc == LOC_DEATH || CurLoc == LOC_END_OF_GAME) return Notice::kNone;

  BeginTurnUpdates();
  PrevLoc = CurLoc;

  switch (CommandCode) {
    case CMD_LOCATION:
      ClearSelections();
      if (MessageNum == 0) MessageNum = MSG_DESCRIBE;
      break;
    case CMD_ACTIONS:
      if (SelectedAction == 0) return Notice::kNone;
      ClearMessages();
      DoLocationAction();
      ClearSelections();
      if (MessageNum == 0) MessageNum = MSG_DESCRIBE;
      break;
    case CMD_TAKE:
      ClearMessages();
      TakeObject();
      ClearSelections();
      break;
    case CMD_EXAMINE_OBJECT:
      ClearMessages();
      ExamineObject();
      break;
    case CMD_USE_OBJECT:
      ClearMessages();
      UseObject();
      ClearSelections();
      break;
    case CMD_DROP:
      ClearMessages();
      DropItem();
      ClearSelections();
      break;
    case CMD_EXAMINE_ITEM:
      ClearMessages();
      ExamineItem();
      break;
    case CMD_USE_ITEM:
      ClearMessages();
      UseItem();
      ClearSelections();
      break;
    case CMD_COMBO:
      ClearMessages();
      UseCombo();
      break;
    case CMD_GIVE:
      ClearMessages();
      GiveItem();
      break;
    default:  // the two list headings run no rule
      break;
  }

  if (MessageNum == 0) return Notice::kLists;

  if (CurLoc != PrevLoc) IncrementCounters();
  TurnEndEvents();
  // Tested again: the end-of-turn update may have killed the player.
  if (CurLoc != PrevLoc) {
    SetLastLocation();
    SetLocationEntry();
    UpdateSafePosition();
  }
  (void)AutoSave();  // a failure is told as any autosave's
  return Notice::kRedraw;
}

}  // namespace

void MainTurnActions() {
  const Notice notice = PlayTurn();
  lastOutcome.MessageNum = MessageNum;
  lastOutcome.CustomMessage = CustomMessage;
  if (notice == Notice::kLists) NotifyDisplayObjects();
  if (notice == Notice::kRedraw) NotifyRefreshDisplay();
}

void RunCommand(int16_t code, int16_t action, int16_t object, int16_t item) {
  SelectedAction = action;
  SelectedObject = object;
  SelectedItem = item;
  CommandCode = code;
  MainTurnActions();
}

const Outcome& LastOutcome() { return lastOutcome; }

}  // namespace qv
