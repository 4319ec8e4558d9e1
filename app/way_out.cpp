#include "app/way_out.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <QMetaObject>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

#include "play/screens.h"

namespace qv {

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

// Shared with the waiting thread, which lives on past main; nothing here
// has a destructor that does anything.
std::mutex g_mutex;
Screens* g_screens = nullptr;
int g_taken = 0;  // the first signal taken
bool g_ended = false;

// By the signal's default action, so that whoever started the game sees
// it ended by that signal.
[[noreturn]] void DieBy(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, signal);
  pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
  // To this thread alone, where it is no longer blocked.
  raise(signal);
  _exit(128 + signal);
}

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
  sigset_t watched;
  sigemptyset(&watched);
  bool any = false;
  for (const int signal : kEndingSignals) {
    struct sigaction now {};
    if (sigaction(signal, nullptr, &now) == 0 && now.sa_handler != SIG_IGN) {
      sigaddset(&watched, signal);
      any = true;
    }
  }
  if (!any) return;
  pthread_sigmask(SIG_BLOCK, &watched, nullptr);
  std::thread([watched] {
    int signal = 0;
    while (sigwait(&watched, &signal) == 0) {
      const std::lock_guard lock(g_mutex);
      Take(signal);
    }
  }).detach();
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
