/*
 * Checks that autosaves written on a thread of their own keep their order, report their failures
 * and never fall behind other uses of the game files. The first tests drive a real WriterThread
 * over a fake disk that can be held mid-write and a post box that runs posted work on demand, so
 * thread timing is fixed by waiting on conditions and not by sleeping. The last group swaps in a
 * writer that writes only on Drain and records the renames, which shows whether an action drained
 * first. The writer in use, the failure state and the rename list are global, so the fixtures and
 * tests reset them.
 */
#include "world/writer_thread.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "play/game_menus.h"
#include "tests/unit/fixture.h"
#include "world/autosave.h"
#include "world/gamefile.h"
#include "world/restore.h"
#include "world/screen.h"

using namespace qv;
using qvtest::GameTest;
namespace fs = std::filesystem;

namespace {

// A disk that the test can hold inside a write, and that refuses one text.
class Disk {
 public:
  // Marks the write as entered before it waits, so a test can tell that the writer is inside a
  // held write. The wait gives up the mutex, which lets Release and Written get in meanwhile. A
  // refused text is still added to the list: Written shows attempts, not successes.
  FileResult Replace(const std::string&, std::string_view bytes) {
    std::unique_lock lock(mutex_);
    entered_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
    written_.emplace_back(bytes);
    if (bytes == refused_) return FileResult::Failed("the disk is full");
    return {};
  }
  // Affects writes that have not yet passed the wait, so a test calls it before Submit.
  void Hold() { Set([this] { open_ = false; }); }
  void Release() { Set([this] { open_ = true; }); }
  void Refuse(std::string bytes) { Set([&] { refused_ = std::move(bytes); }); }
  // The flag is never set back, so this marks the first write of a Disk; later calls return at
  // once.
  void WaitUntilWriting() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return entered_; });
  }
  std::vector<std::string> Written() {
    std::lock_guard lock(mutex_);
    return written_;
  }

 private:
  // Changes state under the lock and notifies after letting it go, so a woken thread need not
  // block on the mutex again.
  void Set(const std::function<void()>& change) {
    {
      std::lock_guard lock(mutex_);
      change();
    }
    changed_.notify_all();
  }
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = true;
  bool entered_ = false;
  std::string refused_;
  std::vector<std::string> written_;
};

// What the writer posts back to the screens' thread, run when the test says.
class PostBox {
 public:
  void Post(std::function<void()> work) {
    {
      std::lock_guard lock(mutex_);
      work_.push_back(std::move(work));
    }
    arrived_.notify_all();
  }
  void WaitForWork() {
    std::unique_lock lock(mutex_);
    arrived_.wait(lock, [this] { return !work_.empty(); });
  }
  // Takes the work out under the lock and runs it without, so work that posts again does not
  // deadlock; what it posts stays for the next call.
  void RunAll() {
    std::vector<std::function<void()>> work;
    {
      std::lock_guard lock(mutex_);
      work.swap(work_);
    }
    for (auto& w : work) w();
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::vector<std::function<void()>> work_;
};

class WriterThreadTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    SetScreenLayer(&screen_);
  }
  void TearDown() override {
    // The screen is a member of the fixture, so it is detached before it is destroyed. The failure
    // state outlives the fixture and would leak into the next test.
    SetScreenLayer(nullptr);
    ForgetAutoSaveFailure();
    GameTest::TearDown();
  }
  WriterThread::Post Posting() {
    // The function keeps a pointer to the fixture, and the tests hold their writer in a local so
    // that it ends first.
    return [this](std::function<void()> work) { posted_.Post(std::move(work)); };
  }
  WriterThread::Replace OnDisk() {
    return [this](const std::string& f, std::string_view b) { return disk_.Replace(f, b); };
  }
  const std::string file_ = "autosave.dat";
  Disk disk_;
  PostBox posted_;
  qvtest::RecordingScreen screen_;
};

TEST_F(WriterThreadTest, WritesTheNewestOnlyAndNeverAnOlderAfterIt) {
  WriterThread writer(Posting(), AutoSaveFinished, OnDisk());
  disk_.Hold();
  writer.Submit(file_, "turn 1");
  // Without this wait turn 3 could replace turn 1 before its write began, and the list would hold
  // turn 3 alone.
  disk_.WaitUntilWriting();
  writer.Submit(file_, "turn 2");  // dropped: turn 3 comes before it is written
  writer.Submit(file_, "turn 3");
  disk_.Release();
  writer.Drain();
  EXPECT_EQ(disk_.Written(), (std::vector<std::string>{"turn 1", "turn 3"}));
  writer.Submit(file_, "turn 4");
  writer.Drain();
  EXPECT_EQ(disk_.Written().back(), "turn 4");
  EXPECT_FALSE(AutoSaveFailed());
  EXPECT_TRUE(screen_.writeFailures.empty());
}

TEST_F(WriterThreadTest, FailureIsToldOnTheScreensThread) {
  WriterThread writer(Posting(), AutoSaveFinished, OnDisk());
  disk_.Refuse("turn 1");
  writer.Submit(file_, "turn 1");
  // The post arrives once the write has ended, so the empty failure list checked next means "not
  // told yet" and not "not written yet".
  posted_.WaitForWork();
  // Written and failed, but nothing told from the writer's own thread.
  EXPECT_TRUE(screen_.writeFailures.empty());
  posted_.RunAll();
  EXPECT_EQ(screen_.writeFailures, (std::vector<std::string>{"the disk is full"}));
  EXPECT_TRUE(AutoSaveFailed());
  EXPECT_EQ(AutoSaveFailure(), "the disk is full");

  writer.Submit(file_, "turn 2");
  writer.Drain();
  posted_.RunAll();  // told by Drain already: nothing twice
  EXPECT_FALSE(AutoSaveFailed());
  EXPECT_EQ(screen_.writeFailures.size(), 1u);
}

TEST_F(WriterThreadTest, DrainTellsTheEndWithoutWaitingForThePost) {
  WriterThread writer(Posting(), AutoSaveFinished, OnDisk());
  disk_.Refuse("turn 1");
  writer.Submit(file_, "turn 1");
  // The posted work is never run here, so the failure can only have been told by Drain.
  writer.Drain();
  EXPECT_TRUE(AutoSaveFailed());
  EXPECT_EQ(screen_.writeFailures.size(), 1u);
}

TEST_F(WriterThreadTest, EndingTheWriterWritesWhatWaits) {
  {
    WriterThread writer(Posting(), AutoSaveFinished, OnDisk());
    disk_.Hold();
    writer.Submit(file_, "turn 1");
    disk_.WaitUntilWriting();
    writer.Submit(file_, "turn 2");
    // Has to come before the scope ends: the writer's end waits for the writes, and a held one
    // would never return.
    disk_.Release();
  }
  EXPECT_EQ(disk_.Written(), (std::vector<std::string>{"turn 1", "turn 2"}));
  posted_.RunAll();  // news of a writer that is gone is dropped
}

TEST_F(WriterThreadTest, ReplacesTheGameFileDurably) {
  // With no disk passed in, the writer replaces the real file; with no post, the test relies on
  // DrainAutoSave for the result.
  WriterThread writer(nullptr, AutoSaveFinished);
  SetAutoSaveWriter(&writer);
  CurLoc = 14;
  ASSERT_TRUE(qvtest::Done(AutoSave()));
  CurLoc = 20;
  ASSERT_TRUE(qvtest::Done(AutoSave()));
  DrainAutoSave();
  // The writer is a local, so its pointer is withdrawn before it is destroyed.
  SetAutoSaveWriter(nullptr);
  EXPECT_EQ(qvtest::ReadFile(base_ / "Data" / "autosave.dat"), GameFileText());
  EXPECT_EQ(fs::current_path(), AppPath);
  EXPECT_FALSE(AutoSaveFailed());
}

// A writer that writes only when drained: whatever reads or replaces a game
// file without draining first finds the autosave missing or out of order.
class LazyWriter : public AutoSaveWriter {
 public:
  // Overwrites whatever waits, so the newest autosave alone is kept.
  void Submit(std::string name, std::string bytes) override {
    file_ = std::move(name);
    bytes_ = std::move(bytes);
  }
  void Drain() override {
    if (file_.empty()) return;
    const std::string name = std::move(file_);
    // A moved-from string has no promised content; clearing it makes a second Drain do nothing.
    file_.clear();
    AutoSaveFinished(WriteDataFile(name, bytes_));
  }

 private:
  std::string file_;
  std::string bytes_;
};

std::vector<std::string> g_replaced;
// A plain function, as the system call it stands in for, so it records in a global. It still does
// the real rename, and the cases can read the files back.
int RecordingRename(int fromDir, const char* from, int toDir, const char* to) {
  g_replaced.push_back(fs::path(to).filename().string());
  return ::renameat(fromDir, from, toDir, to);
}

struct DrainCase {
  const char* name;
  // A function pointer, so the cases' lambdas capture nothing and get the base folder as an
  // argument.
  bool (*act)(const fs::path& base);
  std::vector<std::string> replaced;  // in order
};

void PrintTo(const DrainCase& c, std::ostream* os) { *os << c.name; }

class DrainFirstTest : public GameTest, public ::testing::WithParamInterface<DrainCase> {
 protected:
  void TearDown() override {
    SetAutoSaveWriter(nullptr);
    GameTest::TearDown();
  }
};

// A restore's own autosave takes the place of the one waiting, which is
// never written after it.
TEST_P(DrainFirstTest, WritesTheWaitingAutosaveFirst) {
  const DrainCase& c = GetParam();
  fs::create_directories(base_ / "Saves");
  LazyWriter writer;
  SetAutoSaveWriter(&writer);
  CurLoc = 14;
  ASSERT_TRUE(qvtest::Done(AutoSave()));  // waits in the writer
  // The waiting autosave holds 14 while the game stands at 20, so a load ends at 14 only if that
  // autosave reached the disk first.
  CurLoc = 20;
  // Drops the renames recorded by an earlier case.
  g_replaced.clear();
  const SysCallOverride recording(&SysCalls::renameat, RecordingRename);
  EXPECT_TRUE(c.act(base_));
  EXPECT_EQ(g_replaced, c.replaced);
}

INSTANTIATE_TEST_SUITE_P(
    GameFile, DrainFirstTest,
    ::testing::Values(
        DrainCase{"Continue", [](const fs::path&) { return LoadAutoSave().ok() && CurLoc == 14; }, {"autosave.dat"}},
        DrainCase{"LoadTheAutosave",
                  [](const fs::path& base) { return LoadGame(base / "Data" / "autosave.dat").ok() && CurLoc == 14; },
                  {"autosave.dat"}},
        DrainCase{"Save", [](const fs::path& base) { return SaveGame(base / "Saves" / "game.sav").ok(); },
                  {"autosave.dat", "game.sav"}},
        DrainCase{"StartFile", [](const fs::path&) { return SaveStartFile().ok(); }, {"autosave.dat", "start.dat"}},
        // Every way out asks this, and so learns how the last move's save went.
        DrainCase{"LeavingAsks",
                  [](const fs::path&) {
                    (void)GameUnsaved();
                    // The call's answer does not matter; the case rests on the recorded rename.
                    return true;
                  },
                  {"autosave.dat"}},
        DrainCase{"NewGame",
                  [](const fs::path&) {
                    Main();
                    return true;
                  },
                  {"autosave.dat", "start.dat"}},
        DrainCase{"RestoreSafe",
                  [](const fs::path&) {
                    // The restore submits its own autosave over the waiting one and does not
                    // drain, so no rename is expected.
                    RestoreSafePosition();
                    return true;
                  },
                  {}},
        DrainCase{"RestoreLast",
                  [](const fs::path&) {
                    RestoreLastLocation();
                    return true;
                  },
                  {}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
