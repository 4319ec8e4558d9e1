// The start-up screen: Continue, a new game, Exit; and the program itself.
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>

#include "tests/screens/harness.h"

using namespace qvtest;

// Each test begins with the start-up screen open and drives it by its buttons. A fresh start is
// played within the same process by calling qv::Main() again, while programWithoutDisplay runs the
// real executable.
class StartUpTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { game_.SetUp(); }
  void cleanup() { game_.TearDown(); }

  void programStartsOnTheStartUpScreen();
  void continueWithoutAutosave();
  void continueWithAutosave();
  void continueWithDamagedAutosave();
  void newGame_data();
  void newGame();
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
  qv::AutoSave();
  // Taken before the restart, as the reference for both the restored state and the file on disk.
  const std::string saved = qv::GameFileText();
  qv::Main();  // a fresh start of the program
  Flush();
  QVERIFY(StartUp() && StartUp()->isVisible());
  Click(Child(StartUp(), "cmdContinue"));
  Flush();
  QCOMPARE(QString::fromStdString(qv::GameFileText()), QString::fromStdString(saved));
  // Continuing must read the automatic save without altering it.
  QCOMPARE(QString::fromStdString(ReadFile(game_.base / "Data" / "autosave.dat")), QString::fromStdString(saved));
  QCOMPARE(LabelText(game_.Play(), "lblTitleBar"), QStringLiteral(" QUORVANTIS          Move  4"));
  // Object 10 is carried, so opening the play screen must have given it a row number.
  QVERIFY(qv::Objects[10].Index > 0);
}

void StartUpTest::continueWithDamagedAutosave() {
  const fs::path autosave = game_.base / "Data" / "autosave.dat";
  const fs::path kept = game_.base / "Data" / "autosave.damaged.dat";
  qv::CurLoc = 13;
  qv::AutoSave();
  std::string damaged = ReadFile(autosave);
  damaged[0] = '?';
  WriteFile(autosave, damaged);
  qv::Main();  // a fresh start of the program
  Flush();
  Click(Child(StartUp(), "cmdContinue"));
  Flush();
  QCOMPARE(game_.dialogs->asked.size(), size_t{1});
  const Asked& box = game_.dialogs->asked[0];
  QCOMPARE(box.title, QStringLiteral("FILE ERROR"));
  QCOMPARE(box.text, QStringLiteral("The automatic save could not be read:\r\n\r\n") +
                         QString::fromStdString(autosave.string()) +
                         QStringLiteral(": line 1 is not a whole number\r\n\r\nIt is kept, so that it can be "
                                        "mended, as\r\n") +
                         QString::fromStdString(kept.string()) + QStringLiteral("\r\n\r\nPlay starts afresh."));
  QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  // The damaged text is kept byte for byte under another name, and play begins at the start
  // location.
  QCOMPARE(ReadFile(kept), damaged);
  QCOMPARE(qv::CurLoc, qv::LOC_START);
  QVERIFY(game_.Play() && game_.Play()->isVisible());

  // Told once: the next Continue finds no automatic save.
  Trigger(game_.Play(), "mnuStartUp");
  Click(Child(StartUp(), "cmdContinue"));
  Flush();
  // The list of boxes keeps growing during a test, so a count that is still 1 means that the
  // second Continue asked nothing.
  QCOMPARE(game_.dialogs->asked.size(), size_t{1});
  QCOMPARE(ReadFile(kept), damaged);
}

// The button values travel as int, a type Qt Test can store in a column without further
// registration.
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
  qv::AutoSave();
  WriteFile(game_.base / "Saves" / "mine.sav", "kept\r\n");
  // The state and the automatic save are copied before the click, so that No and Cancel can be
  // shown to leave both as they were.
  const std::string old = qv::GameFileText();
  const std::string oldAutosave = ReadFile(game_.base / "Data" / "autosave.dat");
  QPointer<qv::frmStartUp> startUp = StartUp();
  // The base folder is current whenever the start-up screen shows, and a
  // new game takes it from there.
  game_.dialogs->answers = {static_cast<QMessageBox::StandardButton>(answer)};
  // The answer was queued beforehand, because the question is asked and answered during this
  // click.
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
  // The player's own save must survive whichever answer is given, so it is checked before the
  // cases part.
  QCOMPARE(ReadFile(game_.base / "Saves" / "mine.sav"), std::string("kept\r\n"));

  // No and Cancel are alike: the start-up screen stays, no play screen opens, and neither memory
  // nor the automatic save changes.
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
  // Together with the comparison above, this shows that start.dat, the automatic save and the game
  // in memory all hold the same position.
  QCOMPARE(QString::fromStdString(ReadFile(game_.base / "Data" / "autosave.dat")),
           QString::fromStdString(qv::GameFileText()));
  QCOMPARE(LabelText(game_.Play(), "lblTitleBar"), QStringLiteral(" QUORVANTIS          Move  1"));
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
