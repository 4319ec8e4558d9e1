#include "world/ending_signals.h"

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <thread>

namespace qv {

void TakeEndingSignals(std::function<void(int signal)> take) {
  sigset_t taken;
  sigemptyset(&taken);
  bool any = false;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction now {};
    if (sigaction(signal, nullptr, &now) == 0 && now.sa_handler != SIG_IGN) {
      sigaddset(&taken, signal);
      any = true;
    }
  }
  if (!any) return;
  pthread_sigmask(SIG_BLOCK, &taken, nullptr);
  // Detached: it waits for as long as the process lives.
  std::thread([taken, take = std::move(take)] {
    int signal = 0;
    while (sigwait(&taken, &signal) == 0) take(signal);
  }).detach();
}

void DieBy(int signal) {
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

}  // namespace qv
