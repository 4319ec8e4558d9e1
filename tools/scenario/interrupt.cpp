#include "tools/scenario/interrupt.h"

#include <pthread.h>
#include <signal.h>

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace qvs {

namespace fs = std::filesystem;

namespace {

struct Interrupts {
  std::mutex mutex;
  std::condition_variable idle;
  int steps = 0;
  bool interrupted = false;
  fs::path folder;
};

// Never destroyed: a signal may come while the program ends.
Interrupts& State() {
  static Interrupts* const state = new Interrupts;
  return *state;
}

// Waits for the first signal, then ends the process by it.
void TakeFirst(sigset_t signals) {
  int sig = 0;
  if (::sigwait(&signals, &sig) != 0) return;
  Interrupts& s = State();
  std::unique_lock lock(s.mutex);
  s.interrupted = true;
  s.idle.wait(lock, [&s] { return s.steps == 0; });
  if (!s.folder.empty()) {
    std::error_code ec;
    fs::remove_all(s.folder, ec);
  }
  struct sigaction fallback {};
  fallback.sa_handler = SIG_DFL;
  ::sigaction(sig, &fallback, nullptr);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, sig);
  ::pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
  ::raise(sig);
}

}  // namespace

void TakeInterrupts() {
  sigset_t signals;
  sigemptyset(&signals);
  for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
    struct sigaction now {};
    if (::sigaction(sig, nullptr, &now) == 0 && now.sa_handler != SIG_IGN) sigaddset(&signals, sig);
  }
  ::pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread(TakeFirst, signals).detach();
}

void RemoveOnInterrupt(const fs::path& folder) {
  Interrupts& s = State();
  const std::lock_guard lock(s.mutex);
  s.folder = folder;
}

FolderStep::FolderStep() {
  Interrupts& s = State();
  std::unique_lock lock(s.mutex);
  // Once interrupted, the process is about to end: no step begins.
  s.idle.wait(lock, [&s] { return !s.interrupted; });
  ++s.steps;
}

FolderStep::~FolderStep() {
  Interrupts& s = State();
  {
    const std::lock_guard lock(s.mutex);
    --s.steps;
  }
  s.idle.notify_all();
}

}  // namespace qvs
