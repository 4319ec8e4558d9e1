#include "tools/scenario/interrupt.h"

#include <condition_variable>
#include <mutex>
#include <system_error>

#include "world/ending_signals.h"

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

// Once no step uses the folder it is removed, and the process ends by the
// signal; no step begins meanwhile.
void Interrupted(int signal) {
  Interrupts& s = State();
  std::unique_lock lock(s.mutex);
  s.interrupted = true;
  s.idle.wait(lock, [&s] { return s.steps == 0; });
  if (!s.folder.empty()) {
    std::error_code ec;
    fs::remove_all(s.folder, ec);
  }
  qv::DieBy(signal);
}

}  // namespace

void TakeInterrupts() { qv::TakeEndingSignals(Interrupted); }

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
