// The autosave's writer thread: the screens' thread hands it the bytes of
// each turn, and it replaces the file durably while the screen redraws.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "world/autosave.h"
#include "world/file_steps.h"
#include "world/game_folder.h"

namespace qv {

class WriterThread final : public AutoSaveWriter {
 public:
  // Replaces the file of Data/ with bytes.
  using Replace = std::function<FileResult(const std::string& name, std::string_view bytes)>;
  // Runs work later on the screens' thread; may be called from any thread.
  using Post = std::function<void(std::function<void()> work)>;
  // Told of each write that has ended, in order, on the screens' thread.
  using Finished = std::function<void(const FileResult& result)>;

  WriterThread(Post post, Finished finished, Replace replace = WriteDataFile);
  // Writes what is still waiting, then ends the thread.
  ~WriterThread() override;
  WriterThread(const WriterThread&) = delete;
  WriterThread& operator=(const WriterThread&) = delete;

  void Submit(std::string name, std::string bytes) override;
  void Drain() override;

 private:
  struct Shared;
  static void Run(const std::shared_ptr<Shared>& shared);

  // Shared with the thread and with work posted back, which outlives the
  // writer harmlessly.
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace qv
