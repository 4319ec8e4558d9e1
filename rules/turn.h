// The turn cycle: one command, given as CommandCode and the selections,
// run against the game state.
#pragma once

#include <cstdint>
#include <string>

namespace qv {

// The one way to give a command: records the command and the three choices,
// then runs the turn cycle.
void RunCommand(int16_t code, int16_t action, int16_t object, int16_t item);

void MainTurnActions();
void IncrementCounters();
void ClearSelections();
void ClearMessages();

// What the last command ended with, taken before its redraw consumed it, so
// that it can still be read after the redraw and until the next command ends.
struct Outcome {
  int16_t MessageNum = 0;
  std::string CustomMessage;
};
const Outcome& LastOutcome();

}  // namespace qv
