// The way out of the game that skips main's own ending: the toolkit's
// exit() when its display is lost. The screens let go first, so the
// waiting autosave is written whole and the writer has stopped before the
// folder goes.
#pragma once

namespace qv {

class Screens;

// While screens are set, an exit() lets them go first. Set to nullptr
// before they are destroyed, when main ends the game itself.
void GuardWayOut(Screens* screens);

}  // namespace qv
