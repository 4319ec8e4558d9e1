#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "tests/unit/fixture.h"
#include "world/base_folder.h"
#include "world/gamefile.h"

using namespace qv;
using qvtest::GameTest;

// Main plays in the current folder and leaves the fresh game in start.dat.
TEST_F(GameTest, MainSetsTheBaseFolderAndWritesTheStartFile) {
  EXPECT_EQ(AppPath, std::filesystem::current_path());
  EXPECT_EQ(qvtest::ReadFile(base_ / "Data" / "start.dat"), GameFileText());
}

// The story adds the text of every running counter; the move counter (0)
// always runs, so its slot holds none.
TEST_F(GameTest, CounterMessagesAfterMain) {
  EXPECT_EQ(CounterMsg[2], "The Raptor is bleeding to death!");
  EXPECT_FALSE(CounterMsg[1].empty());
  EXPECT_TRUE(CounterMsg[0].empty());
  EXPECT_TRUE(CounterMsg[5].empty());
}

TEST_F(GameTest, SecondMainRestoresTheStartStateButNotTheCommand) {
  CurLoc = LOC_WATERFALL;
  PrevLoc = LOC_OGRES_DEN;
  Counters = {77, 3, 0, 0, 0, 0};
  LocState[LOC_SMALL_CORRIDOR] = 2;
  Objects[OBJ_POUCH_OF_GOLD].Location = LOC_CHASM_NEAR;
  Objects[OBJ_SET_OF_WEIGHTS].State = 210000;
  Objects[OBJ_WAR_MAGE].Index = 4;
  SitText[5][0] = "rewritten";
  SitText[8][0] = "rewritten";
  SafeLoc = LOC_STUFFY_ROOM;
  CommandCode = 5;
  SelectedObject = OBJ_WAR_MAGE;
  SelectedAction = 3;
  MessageNum = 22;
  const std::string start = qvtest::ReadFile(base_ / "Data" / "start.dat");
  Main();
  EXPECT_EQ(CurLoc, LOC_START);
  EXPECT_EQ(PrevLoc, LOC_START);
  EXPECT_EQ(Counters, (CounterTable{1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(LocState[LOC_SMALL_CORRIDOR], 0);
  EXPECT_EQ(Objects[OBJ_WAR_MAGE].Index, 0);
  EXPECT_TRUE(SitText[5][0].empty());
  EXPECT_TRUE(SitText[8][0].empty());
  EXPECT_EQ(SafeLoc, LOC_START);
  EXPECT_EQ(GameFileText(), start);
  EXPECT_EQ(CommandCode, 5);
  EXPECT_EQ(SelectedObject, OBJ_WAR_MAGE);
  EXPECT_EQ(SelectedAction, 3);
  EXPECT_EQ(MessageNum, 22);
  MessageNum = 0;
  CommandCode = 0;
  SelectedObject = 0;
  SelectedAction = 0;
}

// A base folder removed under the game: a new game keeps the folder it had,
// says why, makes nothing there again, and every failed write is told.
TEST_F(GameTest, MainWithoutACurrentFolderKeepsTheBaseFolder) {
  const auto gone = base_ / "gone";
  std::filesystem::create_directory(gone);
  std::filesystem::current_path(gone);
  Main();
  ASSERT_EQ(AppPath, gone);
  std::filesystem::remove_all(gone);
  qvtest::RecordingScreen screen;
  SetScreenLayer(&screen);
  CurLoc = LOC_WATERFALL;
  Main();
  SetScreenLayer(nullptr);
  EXPECT_EQ(AppPath, gone);
  EXPECT_EQ(CurLoc, LOC_START);
  EXPECT_EQ(screen.foldersLost, std::vector<std::string>{"cannot find the current folder: No such file or directory"});
  EXPECT_EQ(screen.writeFailures,
            (std::vector<std::string>{
                "cannot create a file in " + (gone / "Data").string() + ": No such file or directory",
                "cannot make the folder " + (gone / "Saves").string() + ": No such file or directory"}));
  EXPECT_FALSE(std::filesystem::exists(gone));
}

// Main makes Saves/ beside Data/, where the Save and Load dialogs open.
TEST_F(GameTest, MainMakesTheSavesFolder) {
  EXPECT_TRUE(std::filesystem::is_directory(base_ / "Saves"));
  std::filesystem::remove(base_ / "Saves");
  qvtest::WriteFile(base_ / "Saves", "a file");
  qvtest::RecordingScreen screen;
  SetScreenLayer(&screen);
  Main();
  SetScreenLayer(nullptr);
  ASSERT_EQ(screen.writeFailures.size(), 1u);
  EXPECT_EQ(screen.writeFailures[0], "cannot make the folder " + (base_ / "Saves").string() + ": File exists");
}

// The base folder's lock, as a second game or a broken folder meets it.
struct Locked {
  const char* name;
  void (*prepare)(const std::filesystem::path& base, int& holder);  // holder: an fd that holds the lock
  FolderLock result;
  const char* reason;  // %s: the base folder
};

void PrintTo(const Locked& c, std::ostream* os) { *os << c.name; }

class LockTest : public GameTest, public ::testing::WithParamInterface<Locked> {};

TEST_P(LockTest, TakesTheFolderOrSaysWhy) {
  const Locked& c = GetParam();
  int holder = -1;
  c.prepare(base_, holder);
  std::string reason;
  const FolderLock result = LockBaseFolder(base_, reason);
  if (holder >= 0) ::close(holder);
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(HoldsBaseFolderLock(base_), result == FolderLock::Held);
  std::string want = c.reason;
  if (const auto at = want.find("%s"); at != std::string::npos) want.replace(at, 2, base_.string());
  EXPECT_EQ(reason, want);
  if (result != FolderLock::Held) return;
  // Held: a game in the same folder now finds it in use.
  const int second = ::open((base_ / "Data" / kLockFileName).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(second, 0);
  EXPECT_NE(::flock(second, LOCK_EX | LOCK_NB), 0);
  ::close(second);
}

INSTANTIATE_TEST_SUITE_P(
    Startup, LockTest,
    ::testing::Values(
        Locked{"Free", [](const std::filesystem::path&, int&) {}, FolderLock::Held, ""},
        Locked{"NoDataFolderYet",
               [](const std::filesystem::path& base, int&) { std::filesystem::remove_all(base / "Data"); },
               FolderLock::Held, ""},
        Locked{"InUse",
               [](const std::filesystem::path& base, int& holder) {
                 holder = ::open((base / "Data" / kLockFileName).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
                 ASSERT_EQ(::flock(holder, LOCK_EX | LOCK_NB), 0);
               },
               FolderLock::InUse, "the folder %s is in use by another game"},
        Locked{"DataIsAFile",
               [](const std::filesystem::path& base, int&) {
                 std::filesystem::remove_all(base / "Data");
                 qvtest::WriteFile(base / "Data", "");
               },
               FolderLock::Failed, "cannot open the lock file %s/Data/game.lock: Not a directory"},
        Locked{"FolderGone", [](const std::filesystem::path& base, int&) { std::filesystem::remove_all(base); },
               FolderLock::Failed, "cannot make the folder %s/Data: No such file or directory"}),
    [](const auto& p) { return std::string(p.param.name); });
