#include "world/writer_thread.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

namespace qv {

namespace {
thread_local bool t_onWriterThread = false;
}  // namespace

struct WriterThread::Shared {
  struct Job {
    std::string name;
    std::string bytes;
  };

  Post post;
  Finished tell;
  Replace replace;
  std::mutex mutex;
  std::condition_variable work;  // the thread: something to write, or stop
  std::condition_variable idle;  // Drain: nothing waits, nothing is written
  std::optional<Job> waiting;
  bool writing = false;
  bool stop = false;
  bool handBackPosted = false;
  std::vector<FileResult> finished;

  // On the screens' thread: tells every write that has ended, in order.
  void HandBack() {
    std::vector<FileResult> done;
    {
      std::lock_guard lock(mutex);
      done.swap(finished);
      handBackPosted = false;
    }
    for (const FileResult& r : done)
      if (tell) tell(r);
  }
};

WriterThread::WriterThread(Post post, Finished finished, Replace replace) : shared_(std::make_shared<Shared>()) {
  shared_->post = std::move(post);
  shared_->tell = std::move(finished);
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

void WriterThread::Submit(std::string name, std::string bytes) {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->waiting = Shared::Job{std::move(name), std::move(bytes)};
  }
  shared_->work.notify_one();
}

void WriterThread::Drain() {
  // The writer's own steps drain too; a writer never waits for a writer.
  if (t_onWriterThread) return;
  {
    std::unique_lock lock(shared_->mutex);
    shared_->idle.wait(lock, [this] { return !shared_->waiting && !shared_->writing; });
  }
  shared_->HandBack();
}

void WriterThread::Run(const std::shared_ptr<Shared>& shared) {
  t_onWriterThread = true;
  Shared& s = *shared;
  const std::weak_ptr<Shared> weak = shared;
  std::unique_lock lock(s.mutex);
  for (;;) {
    s.work.wait(lock, [&s] { return s.waiting || s.stop; });
    // Bytes still waiting are written even when asked to stop.
    if (!s.waiting) return;
    Shared::Job job = std::move(*s.waiting);
    s.waiting.reset();
    s.writing = true;
    lock.unlock();

    FileResult result = s.replace(job.name, job.bytes);

    lock.lock();
    s.writing = false;
    s.finished.push_back(std::move(result));
    const bool post = !s.handBackPosted && s.post;
    s.handBackPosted = true;
    s.idle.notify_all();
    if (post) {
      lock.unlock();
      s.post([weak] {
        if (auto alive = weak.lock()) alive->HandBack();
      });
      lock.lock();
    }
  }
}

}  // namespace qv
