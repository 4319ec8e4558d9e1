#include "rules/turn.h"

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

void IncrementCounters() {}

void MainTurnActions() {}

}  // namespace qv
