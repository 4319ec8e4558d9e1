// The autosave's writer thread: the screens' thread hands it the bytes of
// each turn, and it replaces the file durably while the screen redraws.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "world/gamefile.h"

namespace qv {

class WriterThread final : public AutoSaveWriter {
 public:
  // Replaces file with bytes; on failure says why in reason.
  using Replace = std::function<bool(const std::filesystem::path& file, std::string_view bytes, std::string& reason)>;
  // Runs work later on the screens' thread; may be called from any thread.
  using Post = std::function<void(std::function<void()> work)>;

  explicit WriterThread(Post post, Replace replace = DurableReplace);
  // Writes what is still waiting, then ends the thread.
  ~WriterThread() override;
  WriterThread(const WriterThread&) = delete;
  WriterThread& operator=(const WriterThread&) = delete;

  void Submit(std::filesystem::path file, std::string bytes) override;
  void Drain() override;

  // ReplaceFile, with the reason taken on the thread that failed.
  static bool DurableReplace(const std::filesystem::path& file, std::string_view bytes, std::string& reason);

 private:
  struct Shared;
  static void Run(std::shared_ptr<Shared> shared);

  // Shared with the thread and with work posted back, which outlives the
  // writer harmlessly.
  std::shared_ptr<Shared> shared_;
  std::thread thread_;
};

}  // namespace qv
