// The ways out of the game that skip main's own ending: the toolkit's
// exit() when its display is lost, and the signals that end a program
// (SIGTERM, SIGHUP, SIGINT). Either way the screens let go first, so the
// waiting autosave is written whole and the writer has stopped before the
// folder goes; a signal then ends the game by itself, so that whoever
// started the game sees how it ended.
#pragma once

namespace qv {

class Screens;

// The first thing in main, while no other thread exists: the signals are
// blocked here, every thread made later inherits that, and one thread of
// its own waits for them. One the game was started ignoring (nohup) stays
// ignored.
void WatchEndingSignals();
// While screens are set, an exit() or a signal lets them go first; a
// signal through their thread's event loop, never in the middle of a step.
// Set to nullptr before they are destroyed, when main ends the game itself.
void GuardWayOut(Screens* screens);
// Main's own ending is over: a signal taken before, or any later one, ends
// the program now by that signal.
void WayOutEnded();

}  // namespace qv
