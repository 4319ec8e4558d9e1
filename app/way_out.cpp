#include "app/way_out.h"

#include <unistd.h>

#include <QMetaObject>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "play/screens.h"
#include "world/ending_signals.h"

namespace qv {

namespace {

// Shared with the waiting thread, which lives on past main; nothing here
// has a destructor that does anything.
std::mutex g_mutex;
Screens* g_screens = nullptr;
int g_taken = 0;  // the first signal taken
bool g_ended = false;

// On the screens' thread between two events, never in the middle of a step.
void LetGoThenDie(Screens* screens, int signal) {
  QMetaObject::invokeMethod(
      screens,
      [screens, signal] {
        screens->LetGo();
        DieBy(signal);
      },
      Qt::QueuedConnection);
}

// Under g_mutex. A signal taken before the screens are set, or while main
// ends the game itself, waits for them or for the end of main.
void Take(int signal) {
  if (g_ended) DieBy(signal);
  if (!g_taken) g_taken = signal;
  if (g_screens) LetGoThenDie(g_screens, signal);
}

// Registered once the screens exist, so it runs before the destructors of
// every static they need.
void LetGoAtExit() {
  Screens* screens = nullptr;
  {
    const std::lock_guard lock(g_mutex);
    screens = std::exchange(g_screens, nullptr);
  }
  if (!screens) return;  // main's own ending
  screens->LetGo();
  WayOutEnded();  // a signal taken meanwhile ends it by that signal
  // While the screens are set only the toolkit calls exit(), with status 1,
  // when its display is gone; it leaves its own objects half torn down,
  // and their destructors have nothing left to keep.
  _exit(EXIT_FAILURE);
}

}  // namespace

void WatchEndingSignals() {
  TakeEndingSignals([](int signal) {
    const std::lock_guard lock(g_mutex);
    Take(signal);
  });
}

void GuardWayOut(Screens* screens) {
  if (screens) {
    static const bool hooked = std::atexit(LetGoAtExit) == 0;
    (void)hooked;
  }
  const std::lock_guard lock(g_mutex);
  g_screens = screens;
  if (screens && g_taken) LetGoThenDie(screens, g_taken);
}

void WayOutEnded() {
  const std::lock_guard lock(g_mutex);
  g_ended = true;
  if (g_taken) DieBy(g_taken);
}

}  // namespace qv
