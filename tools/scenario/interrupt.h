// An interrupted run (SIGINT, SIGTERM, SIGHUP) removes the runner's own
// temporary base folder before it ends, and still dies by the signal, so
// that whoever started it sees why it ended.
#pragma once

#include <filesystem>

namespace qvs {

// Takes the signals on a thread of their own, which removes the folder once
// no step uses it and then dies by the signal. Called first in main, before
// any other thread is started, so that every thread leaves them to it. A
// signal ignored when the runner starts stays ignored (nohup).
void TakeInterrupts();

// The folder an interruption removes; empty for none.
void RemoveOnInterrupt(const std::filesystem::path& folder);

// Held while a step uses the base folder: an interruption waits for the
// step to end before it removes the folder, and no step starts after it.
class FolderStep {
 public:
  FolderStep();
  ~FolderStep();
  FolderStep(const FolderStep&) = delete;
  FolderStep& operator=(const FolderStep&) = delete;
};

}  // namespace qvs
