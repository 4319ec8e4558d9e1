// The start-up screen: Continue, a new game, Exit; and the program itself.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <map>

#include "tests/screens/harness.h"
#include "world/game_folder.h"

using namespace qvtest;

class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { game_.SetUp(); }
  void cleanup() { game_.TearDown(); }

  void programStartsOnTheStartUpScreen();
  void continueWithoutAutosave();
  void continueWithAutosave();
  void continueWithUnreadableAutosave_data();
  void continueWithUnreadableAutosave();
  void startInAFolder_data();
  void startInAFolder();
  void newGame_data();
  void newGame();
  void newGameInARemovedFolder();
  void exitEndsTheProgram();
  void closingTheLastWindowEndsTheProgram();
  void programWithoutDisplay();

 private:
  // Asks for the current screen at each use, because the screen is closed and opened again during
  // a test. The result is null while it is closed.
  qv::frmStartUp* StartUp() const { return game_.screens->StartUp(); }
  Game game_;
};

void StartUpTest::programStartsOnTheStartUpScreen() {
  QVERIFY(StartUp() && StartUp()->isVisible());
  QVERIFY(!game_.Play());
  QVERIFY(!game_.screens->Help());
  QVERIFY(Exists(game_.base / "Data" / "start.dat"));
}

void StartUpTest::continueWithoutAutosave() {
  // Leaves the base folder first, so that finding it current again afterwards shows that Continue
  // went back to it.
  fs::current_path(fs::temp_directory_path());
  Click(Child(StartUp(), "cmdContinue"));
  Flush();
  QVERIFY(!StartUp());
  qv::frmPLAY* play = game_.Play();
  QVERIFY(play && play->isVisible());
  QCOMPARE(fs::current_path(), game_.base);
  QVERIFY(!Exists(game_.base / "Data" / "autosave.dat"));  // no file written
  QCOMPARE(qv::CurLoc, qv::LOC_START);
  QCOMPARE(LabelText(play, "lblTitleBar"), QStringLiteral(" QUORVANTIS          Move  1"));
  QCOMPARE(LabelText(play, "lblLocation"), QStringLiteral(" LOCATION:  The Great Hall"));
}

void StartUpTest::continueWithAutosave() {
  qv::CurLoc = 13;
  qv::Counters[0] = 4;
  qv::Objects[10].Location = qv::LOCATION_CARRIED;
  (void)qv::AutoSave();
  const std::string saved = qv::GameFileText();
  qv::Main();  // a fresh start of the program
  Flush();
  QVERIFY(StartUp() && StartUp()->isVisible());
  Click(Child(StartUp(), "cmdContinue"));
  Flush();
  QCOMPARE(QString::fromStdString(qv::GameFileText()), QString::fromStdString(saved));
  QCOMPARE(QString::fromStdString(ReadFile(game_.base / "Data" / "autosave.dat")), QString::fromStdString(saved));
  QCOMPARE(LabelText(game_.Play(), "lblTitleBar"), QStringLiteral(" QUORVANTIS          Move  4"));
  QVERIFY(qv::Objects[10].Index > 0);
}

namespace {
// Only the read of the autosave fails.
int DeniedOpen(int dir, const char* path, int flags, mode_t mode) {
  if (std::string_view(path) == "autosave.dat" && (flags & O_ACCMODE) == O_RDONLY) return errno = EACCES, -1;
  return ::openat(dir, path, flags, mode);
}
}  // namespace

// Continue with an autosave it cannot read, at program start and after a
// game in play: the box says why and what goes on, the file is kept aside,
// and Data/autosave.dat holds the game that goes on at once.
void StartUpTest::continueWithUnreadableAutosave_data() {
  QTest::addColumn<bool>("inPlay");
  QTest::addColumn<bool>("denied");  // opening it fails; its content is whole
  QTest::newRow("damaged at program start") << false << false;
  QTest::newRow("damaged during play") << true << false;
  QTest::newRow("permission denied during play") << true << true;
}

void StartUpTest::continueWithUnreadableAutosave() {
  QFETCH(bool, inPlay);
  QFETCH(bool, denied);
  const fs::path autosave = game_.base / "Data" / "autosave.dat";
  const fs::path kept = game_.base / "Data" / (denied ? "autosave.unreadable.dat" : "autosave.damaged.dat");
  qv::CurLoc = 13;
  (void)qv::AutoSave();
  std::string bytes = ReadFile(autosave);
  if (inPlay) {
    // The game in play at move 25, then back to the start-up screen.
    game_.OpenPlay();
    qv::CurLoc = 14;
    qv::Counters[0] = 25;
    Trigger(game_.Play(), "mnuStartUp");
  } else {
    qv::Main();  // a fresh start of the program
    Flush();
  }
  const std::string goesOn = qv::GameFileText();
  auto calls = std::make_unique<Overrides>();
  if (denied) {
    calls->Add(&qv::SysCalls::openat, DeniedOpen);
  } else {
    bytes[0] = '?';
    WriteFile(autosave, bytes);
  }
  Click(Child(StartUp(), "cmdContinue"));
  calls.reset();
  Flush();
  QCOMPARE(game_.dialogs->asked.size(), size_t{1});
  const Asked& box = game_.dialogs->asked[0];
  QCOMPARE(box.title, QStringLiteral("FILE ERROR"));
  const QString file = QFile::decodeName(autosave.c_str()), keptAs = QFile::decodeName(kept.c_str());
  const QString why = denied ? QStringLiteral("cannot open ") + file + QStringLiteral(": Permission denied\r\n\r\n"
                                                                                     "It is kept unchanged, so that it "
                                                                                     "can be read once this is put "
                                                                                     "right, as\r\n")
                             : file + QStringLiteral(": line 1 is not a whole number\r\n\r\nIt is kept, so that it "
                                                     "can be mended, as\r\n");
  QCOMPARE(box.text, QStringLiteral("The automatic save could not be read:\r\n\r\n") + why + keptAs +
                         (inPlay ? QStringLiteral("\r\n\r\nThe game in play goes on.")
                                 : QStringLiteral("\r\n\r\nPlay begins with the fresh game.")));
  QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QCOMPARE(ReadFile(kept), bytes);
  QCOMPARE(QString::fromStdString(qv::GameFileText()), QString::fromStdString(goesOn));
  QCOMPARE(QString::fromStdString(ReadFile(autosave)), QString::fromStdString(goesOn));
  QVERIFY(game_.Play() && game_.Play()->isVisible());

  // Told once: the next Continue reads the game that went on.
  Trigger(game_.Play(), "mnuStartUp");
  Click(Child(StartUp(), "cmdContinue"));
  Flush();
  QCOMPARE(game_.dialogs->asked.size(), size_t{1});
  QCOMPARE(ReadFile(kept), bytes);
  QCOMPARE(QString::fromStdString(qv::GameFileText()), QString::fromStdString(goesOn));
}

// The program's start in a folder: the lock first, and a folder that is in
// use or gone is told in a box and left exactly as it was.
void StartUpTest::startInAFolder_data() {
  QTest::addColumn<QString>("folder");  // "free", "in use", "removed"
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("text");    // %1: the folder
  QTest::newRow("free") << "free" << QString() << QString();
  QTest::newRow("in use by another game")
      << "in use" << "ALREADY RUNNING"
      << "The game is already running in the folder\r\n%1\r\n\r\nOnly one game can play in a folder at a time, "
         "so this one ends and leaves the folder as it is.";
  QTest::newRow("removed") << "removed" << "FILE ERROR"
                           << "The game cannot start in this folder:\r\n\r\ncannot find the current folder: No such "
                              "file or directory\r\n\r\nThe game ends.";
}

void StartUpTest::startInAFolder() {
  QFETCH(QString, folder);
  QFETCH(QString, title);
  QFETCH(QString, text);
  const fs::path base = game_.base / "other";
  fs::create_directories(base / "Data");
  fs::create_directories(base / "Saves");
  // What the first game has there: a temporary file being written and an
  // autosave that Continue would set aside.
  WriteFile(base / "Data" / ".qvtmp.Ab12Cd", "being written");
  WriteFile(base / "Data" / "autosave.dat", "12\r\n");
  WriteFile(base / "Saves" / ".mine.sav.backup", "kept");
  int other = -1;
  if (folder == "in use") {
    other = ::open((base / "Data" / qv::kLockFileName).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    QVERIFY(other >= 0 && ::flock(other, LOCK_EX | LOCK_NB) == 0);
  }
  const auto before = Snapshot(base);
  fs::current_path(base);
  if (folder == "removed") fs::remove_all(base);
  game_.dialogs->asked.clear();
  const bool started = qv::StartGame();
  if (other >= 0) ::close(other);
  fs::current_path(game_.base);

  QCOMPARE(started, folder == "free");
  if (started) {
    QVERIFY(game_.dialogs->asked.empty());
    QCOMPARE(qv::AppPath, base);
    fs::path held;
    QVERIFY(qv::GameFolderPath(held).ok() && held == base);
    QVERIFY(Exists(base / "Data" / "start.dat"));
    QVERIFY(StartUp() && StartUp()->isVisible());
    return;
  }
  QCOMPARE(game_.dialogs->asked.size(), size_t{1});
  QCOMPARE(game_.dialogs->asked[0].title, title);
  QCOMPARE(game_.dialogs->asked[0].text, text.arg(QFile::decodeName(base.c_str())));
  QCOMPARE(game_.dialogs->asked[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  if (folder == "removed") {
    QVERIFY(!fs::exists(base));  // not made again
  } else {
    QVERIFY(Snapshot(base) == before);  // nothing written, swept or renamed
  }
}
void StartUpTest::newGame_data() {
  QTest::addColumn<int>("answer");
  QTest::newRow("No") << int(QMessageBox::No);
  QTest::newRow("Cancel") << int(QMessageBox::Cancel);
  QTest::newRow("Yes") << int(QMessageBox::Yes);
}

void StartUpTest::newGame() {
  QFETCH(int, answer);
  // An old game, saved automatically and by the player.
  qv::CurLoc = 13;
  qv::Counters[0] = 8;
  (void)qv::AutoSave();
  WriteFile(game_.base / "Saves" / "mine.sav", "kept\r\n");
  const std::string old = qv::GameFileText();
  const std::string oldAutosave = ReadFile(game_.base / "Data" / "autosave.dat");
  QPointer<qv::frmStartUp> startUp = StartUp();
  // The base folder is current whenever the start-up screen shows, and a
  // new game takes it from there.
  game_.dialogs->answers = {static_cast<QMessageBox::StandardButton>(answer)};
  Click(Child(startUp, "cmdNew"));
  Flush();

  QCOMPARE(game_.dialogs->asked.size(), size_t{1});
  const Asked& box = game_.dialogs->asked[0];
  QCOMPARE(box.title, QStringLiteral("NEW GAME"));
  QCOMPARE(box.text,
           QStringLiteral("By starting a new game you will not be able to continue your old game, which will be "
                          "deleted.\r\n\r\nYou will completely lose your current game position and all automatic "
                          "restore positions.\r\n\r\nHowever you can still load any old game positions which you "
                          "saved yourself."));
  QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  QCOMPARE(box.icon, qv::Dialogs::Icon::None);
  QCOMPARE(ReadFile(game_.base / "Saves" / "mine.sav"), std::string("kept\r\n"));

  if (answer != QMessageBox::Yes) {
    QVERIFY(!startUp.isNull() && startUp->isVisible());
    QVERIFY(!game_.Play());
    QCOMPARE(QString::fromStdString(qv::GameFileText()), QString::fromStdString(old));
    QCOMPARE(ReadFile(game_.base / "Data" / "autosave.dat"), oldAutosave);
    return;
  }
  QVERIFY(startUp.isNull());
  QVERIFY(game_.Play() && game_.Play()->isVisible());
  QCOMPARE(qv::AppPath, game_.base);
  QCOMPARE(qv::CurLoc, qv::LOC_START);
  QCOMPARE(qv::Counters[0], int16_t{1});
  // The automatic save now holds the start of a new game, as start.dat does.
  QCOMPARE(QString::fromStdString(ReadFile(game_.base / "Data" / "autosave.dat")),
           QString::fromStdString(ReadFile(game_.base / "Data" / "start.dat")));
  QCOMPARE(QString::fromStdString(ReadFile(game_.base / "Data" / "autosave.dat")),
           QString::fromStdString(qv::GameFileText()));
  QCOMPARE(LabelText(game_.Play(), "lblTitleBar"), QStringLiteral(" QUORVANTIS          Move  1"));
}

// START A NEW GAME after the base folder was removed: told, and the new
// game is played in memory.
void StartUpTest::newGameInARemovedFolder() {
  const fs::path base = game_.base / "gone";
  fs::create_directories(base);
  fs::current_path(base);
  std::string reason;
  QVERIFY2(qv::OpenGameFolder().ok(), "the folder opens");
  qv::Main();
  Flush();
  qv::CurLoc = 13;
  fs::remove_all(base);
  game_.dialogs->answers = {QMessageBox::Yes};
  Click(Child(StartUp(), "cmdNew"));
  Flush();
  QCOMPARE(game_.dialogs->asked.size(), size_t{2});  // the writes that then fail are not told again
  QCOMPARE(game_.dialogs->asked[0].title, QStringLiteral("NEW GAME"));
  QCOMPARE(game_.dialogs->asked[1].title, QStringLiteral("FILE ERROR"));
  QCOMPARE(game_.dialogs->asked[1].text,
           QStringLiteral("The game's folder could not be found:\r\n\r\nthe game's folder ") +
               QFile::decodeName(base.c_str()) +
               QStringLiteral(" is gone\r\n\r\nThe new game begins all the same, in the folder\r\n") +
               QFile::decodeName(base.c_str()) +
               QStringLiteral("\r\nbut it cannot be saved until that folder is there again."));
  QCOMPARE(qv::AppPath, base);
  QCOMPARE(qv::CurLoc, qv::LOC_START);
  QVERIFY(game_.Play() && game_.Play()->isVisible());
  QVERIFY(!fs::exists(base));
  fs::current_path(game_.base);
}

void StartUpTest::exitEndsTheProgram() {
  // The spy has to exist before the click, or it would miss a signal sent during it.
  QSignalSpy ended(game_.screens.get(), &qv::Screens::allScreensClosed);
  QPointer<qv::frmStartUp> startUp = StartUp();
  // As with Continue, the test starts from another folder to show that Exit returns to the base
  // folder.
  fs::current_path(fs::temp_directory_path());
  Click(Child(startUp, "cmdExit"));
  QVERIFY(game_.dialogs->asked.empty());  // no question
  QCOMPARE(fs::current_path(), game_.base);
  QVERIFY(!StartUp());
  // Waits with the event loop running, so the signal may arrive after the click has returned.
  QTRY_COMPARE(ended.count(), 1);
  Flush();
  QVERIFY(startUp.isNull());
  // Leaving from the start-up screen must not create an automatic save.
  QVERIFY(!Exists(game_.base / "Data" / "autosave.dat"));
}

void StartUpTest::closingTheLastWindowEndsTheProgram() {
  QSignalSpy ended(game_.screens.get(), &qv::Screens::allScreensClosed);
  // Continue closes the start-up screen before it opens the play screen:
  // that is no end.
  Click(Child(StartUp(), "cmdContinue"));
  Flush();
  // For a moment between the two screens none is open, and this must not count as the end.
  QCOMPARE(ended.count(), 0);
  // The window's own close button on the last screen is.
  game_.Play()->close();
  QTRY_COMPARE(ended.count(), 1);
  QVERIFY(!game_.Play());
}

void StartUpTest::programWithoutDisplay() {
  QProcess program;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  // QT_QPA_PLATFORM goes too, since a platform set there, such as offscreen, could let the program
  // start without a display.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(QString::fromLatin1(name));
  program.setProcessEnvironment(env);
  program.setWorkingDirectory(QString::fromStdString(game_.base.string()));
  program.start(QStringLiteral(QV_PROGRAM), {});
  // Ten seconds at most, so a program that hangs fails the test instead of blocking it.
  QVERIFY(program.waitForFinished(10000));
  // A normal exit with a code other than 0 means that the program gave up by itself and did not
  // crash.
  QCOMPARE(program.exitStatus(), QProcess::NormalExit);
  QVERIFY(program.exitCode() != 0);
  const QString err = QString::fromLocal8Bit(program.readAllStandardError());
  // One line that mentions the display is all the user should see, and it goes to standard error.
  QCOMPARE(err.count('\n'), 1);
  QVERIFY2(err.contains(QStringLiteral("display")), qPrintable(err));
  QVERIFY(program.readAllStandardOutput().isEmpty());
}

QV_SCREEN_TEST_MAIN(StartUpTest)
#include "tst_startup.moc"
