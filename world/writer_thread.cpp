/*
 * Writes files on a background thread, one at a time, and hands the results back to the screens'
 * thread. Submit fills a single waiting slot, Run empties it and calls replace with the mutex
 * released, and HandBack, reached through post or Drain, tells AutoSaveFinished. The mutex in
 * Shared guards the slot, the flags and the results.
 */
#include "world/writer_thread.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

namespace qv {

struct WriterThread::Shared {
  struct Job {
    std::filesystem::path file;
    std::string bytes;
  };
  struct Result {
    bool ok;
    std::string reason;
  };

  Post post;
  Replace replace;
  std::mutex mutex;
  std::condition_variable work;  // the thread: something to write, or stop
  std::condition_variable idle;  // Drain: nothing waits, nothing is written
  std::optional<Job> waiting;
  bool writing = false;
  bool stop = false;
  // Set until HandBack runs, so writes ending meanwhile share one posted call.
  bool handBackPosted = false;
  std::vector<Result> finished;

  // On the screens' thread: tells every write that has ended, in order.
  void HandBack() {
    std::vector<Result> done;
    {
      std::lock_guard lock(mutex);
      // Emptied under the lock but told after it, so AutoSaveFinished can call Submit without
      // deadlock.
      done.swap(finished);
      handBackPosted = false;
    }
    for (const Result& r : done) AutoSaveFinished(r.ok, r.reason);
  }
};

WriterThread::WriterThread(Post post, Replace replace) : shared_(std::make_shared<Shared>()) {
  shared_->post = std::move(post);
  shared_->replace = std::move(replace);
  thread_ = std::thread(Run, shared_);
}

WriterThread::~WriterThread() {
  Drain();
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stop = true;
  }
  shared_->work.notify_one();
  thread_.join();
}

bool WriterThread::DurableReplace(const std::filesystem::path& file, std::string_view bytes, std::string& reason) {
  const bool ok = ReplaceFile(file, bytes);
  if (!ok) reason = LastFileError();
  return ok;
}

void WriterThread::Submit(std::filesystem::path file, std::string bytes) {
  {
    std::lock_guard lock(shared_->mutex);
    // Overwrites a job not yet started: if B and then C arrive while A is being written, B is
    // never written or reported.
    shared_->waiting = Shared::Job{std::move(file), std::move(bytes)};
  }
  shared_->work.notify_one();
}

void WriterThread::Drain() {
  {
    std::unique_lock lock(shared_->mutex);
    shared_->idle.wait(lock, [this] { return !shared_->waiting && !shared_->writing; });
  }
  shared_->HandBack();
}

void WriterThread::Run(std::shared_ptr<Shared> shared) {
  Shared& s = *shared;
  const std::weak_ptr<Shared> weak = shared;
  std::unique_lock lock(s.mutex);
  for (;;) {
    s.work.wait(lock, [&s] { return s.waiting || s.stop; });
    // Bytes still waiting are written even when asked to stop.
    if (!s.waiting) return;
    Shared::Job job = std::move(*s.waiting);
    s.waiting.reset();
    // Set under the same lock that empties the slot, so Drain can't mistake the gap for idle.
    s.writing = true;
    lock.unlock();

    Shared::Result result{false, {}};
    result.ok = s.replace(job.file, job.bytes, result.reason);

    lock.lock();
    s.writing = false;
    s.finished.push_back(std::move(result));
    const bool post = !s.handBackPosted && s.post;
    s.handBackPosted = true;
    s.idle.notify_all();
    if (post) {
      lock.unlock();
      // Called unlocked because HandBack takes the mutex; the weak pointer makes a callback
      // outliving the WriterThread do nothing.
      s.post([weak] {
        if (auto alive = weak.lock()) alive->HandBack();
      });
      lock.lock();
    }
  }
}

}  // namespace qv
