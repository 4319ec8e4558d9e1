// The turn cycle: one command, given as CommandCode and the selections,
// run against the game state.
#pragma once

namespace qv {

void MainTurnActions();
void IncrementCounters();
void ClearSelections();
void ClearMessages();

}  // namespace qv
