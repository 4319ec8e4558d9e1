// The play screen's menus: save and load, the restores, quit, the start-up
// screen, help, credits and the legal disclaimer.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <xcb/xproto.h>

#include "play/boxes.h"
#include "tests/screens/harness.h"
#include "world/restore.h"

using namespace qvtest;

namespace {

// A game in progress: away from the start, with points of its own.
void SetUpGameInProgress() {
  qv::CurLoc = 13;
  qv::PrevLoc = 13;
  qv::Counters = {17, 2, 0, 0, 0, 0};
  qv::LocState[13] = 1;
  qv::Objects[10].Location = qv::LOCATION_CARRIED;
  qv::Objects[5].Value = 40;
  qv::SafeLoc = 14;
  qv::SafeCounters[0] = 11;
  qv::SafeObjects[5].Value = 25;
  qv::LastLoc = 16;
  qv::LastCounters[0] = 15;
  qv::LastLocState[16] = 2;
  qv::SetLocationEntry();
}

// Records the order in which windows are hidden.
class HideLog : public QObject {
 public:
  void Watch(QWidget* w) {
    if (w) w->installEventFilter(this);
  }
  QStringList order;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) order << watched->objectName();
    return false;
  }
};

// The story after a fresh load of the screen: no result, the place in full.
QString DescriptionView() {
  std::string timers;
  for (int i = 0; i <= qv::MaxCounter; ++i)
    if (qv::Counters[i] > 0 && !qv::CounterMsg[i].empty()) timers += "\r\n\r\n" + qv::CounterMsg[i];
  return qv::ShownText("DESCRIPTION:  \r\n" + qv::LocInfo[qv::CurLoc].Description + "\r\n\r\nCURRENT SITUATION:  \r\n" +
                       qv::SitText[qv::CurLoc][qv::LocState[qv::CurLoc]] + timers);
}

// The player closes the window with its frame's close button: a close that
// comes from the window system, not from the program.
void PlayerCloses(QWidget* form) {
  QCloseEvent event;
  QSpontaneKeyEvent::setSpontaneous(&event);
  QCoreApplication::instance()->notify(form, &event);  // sendEvent would make it the program's
}

}  // namespace

class MenuTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { game_.SetUp(); }
  void cleanup() { game_.TearDown(); }

  void saveThenLoad();
  void saveCancelledOrFailed_data();
  void saveCancelledOrFailed();
  void loadThatChangesNothing_data();
  void loadThatChangesNothing();
  void gameFileDialog();
  void saveDialogRefusesAMissingFolder();
  void gameFileDialogAsksBeforeReplacing();
  void restores_data();
  void restores();
  void commandsWorkAgainAfterRestoringFromDeath();
  void quit_data();
  void quit();
  void leavingWhileTheAutosaveFails_data();
  void leavingWhileTheAutosaveFails();
  void startUpScreenThenContinue();
  void continueAfterAFailedAutosave();
  void helpOpensOnce();
  void helpTextWrapsAt733();
  void windowDestroyedFromOutside_data();
  void windowDestroyedFromOutside();
  void creditsAndLegal();

 private:
  Game game_;
};

void MenuTest::saveThenLoad() {
  SetUpGameInProgress();
  qv::frmPLAY* play = game_.OpenPlay();
  const fs::path file = game_.base / "Saves" / "mine.sav";
  const std::string saved = qv::GameFileText();
  fs::current_path(fs::temp_directory_path());
  game_.dialogs->files = {file};
  Trigger(play, "mnuSave");
  QCOMPARE(game_.dialogs->fileDialogs.size(), size_t{1});
  QVERIFY(game_.dialogs->fileDialogs[0].saving);
  QCOMPARE(game_.dialogs->fileDialogs[0].folder, game_.base / "Saves");
  QCOMPARE(qv::SavePath, game_.base / "Saves");
  QCOMPARE(QString::fromStdString(ReadFile(file)), QString::fromStdString(saved));
  QCOMPARE(fs::current_path(), game_.base);
  QVERIFY(game_.Play() != play);  // redrawn afresh
  QVERIFY(game_.dialogs->asked.empty());

  // Play on elsewhere, then load the saved game back.
  qv::CurLoc = 20;
  qv::Counters = {30, 0, 0, 0, 0, 0};
  qv::Objects[10].Location = 12;
  qv::SafeCounters[0] = 29;
  qv::LastCounters[0] = 28;
  qv::EntryLoc = 19;
  qv::Objects[5].Index = 3;
  game_.dialogs->files = {file};
  Trigger(game_.Play(), "mnuLoad");
  QVERIFY(!game_.dialogs->fileDialogs[1].saving);
  QCOMPARE(game_.dialogs->fileDialogs[1].folder, game_.base / "Saves");
  QCOMPARE(qv::CurLoc, int16_t{13});
  QCOMPARE(qv::Counters, (qv::CounterTable{17, 2, 0, 0, 0, 0}));
  QCOMPARE(qv::LocState[13], int16_t{1});
  QCOMPARE(qv::Objects[10].Location, qv::LOCATION_CARRIED);
  QCOMPARE(qv::Objects[5].Value, int16_t{40});
  QCOMPARE(qv::SafeLoc, int16_t{14});
  QCOMPARE(qv::SafeCounters[0], int16_t{11});
  QCOMPARE(qv::SafeObjects[5].Value, int16_t{25});
  QCOMPARE(qv::LastLoc, int16_t{16});
  QCOMPARE(qv::LastCounters[0], int16_t{15});
  QCOMPARE(qv::LastLocState[16], int16_t{2});
  QCOMPARE(qv::EntryLoc, qv::CurLoc);
  QCOMPARE(qv::EntryCounters, qv::Counters);
  QCOMPARE(QString::fromStdString(ReadFile(game_.base / "Data" / "autosave.dat")),
           QString::fromStdString(qv::GameFileText()));
  QCOMPARE(LabelText(game_.Play(), "lblTitleBar"), QStringLiteral(" QUORVANTIS          Move  17"));
  QCOMPARE(Story(game_.Play()), DescriptionView());
  QVERIFY(qv::Objects[10].Index > 0);  // listed among the items again
}

namespace {
long NoSpace(int, const void*, unsigned long) {
  errno = ENOSPC;
  return -1;
}
}  // namespace

void MenuTest::saveCancelledOrFailed_data() {
  QTest::addColumn<QString>("answer");  // the file name picked; empty: cancelled
  QTest::addColumn<bool>("diskFull");
  QTest::addColumn<QString>("reason");  // told in the box; empty: no box
  QTest::newRow("cancelled") << QString() << false << QString();
  QTest::newRow("folder missing")
      << QStringLiteral("no-such-folder/game.sav") << false
      << QStringLiteral("cannot create a file in %1/no-such-folder: No such file or directory");
  QTest::newRow("disk full") << QStringLiteral("Saves/game.sav") << true
                             << QStringLiteral("cannot write %1/Saves/game.sav: No space left on device");
}

void MenuTest::saveCancelledOrFailed() {
  QFETCH(QString, answer);
  QFETCH(bool, diskFull);
  QFETCH(QString, reason);
  SetUpGameInProgress();
  QPointer<qv::frmPLAY> play = game_.OpenPlay();
  const std::string before = qv::GameFileText();
  if (!answer.isEmpty()) game_.dialogs->files = {game_.base / answer.toStdString()};
  if (diskFull) qv::GameFileOps().write = NoSpace;
  Trigger(play, "mnuSave");
  QVERIFY(play.isNull());
  QVERIFY(game_.Play() && game_.Play()->isVisible());
  QVERIFY(fs::is_empty(game_.base / "Saves"));
  QCOMPARE(QString::fromStdString(qv::GameFileText()), QString::fromStdString(before));
  if (reason.isEmpty()) {
    QVERIFY(game_.dialogs->asked.empty());
    return;
  }
  QCOMPARE(game_.dialogs->asked.size(), size_t{1});
  const Asked& box = game_.dialogs->asked[0];
  QCOMPARE(box.title, QStringLiteral("SAVE"));
  QCOMPARE(box.text, QStringLiteral("The game could not be saved:\r\n\r\n") +
                         reason.arg(QString::fromStdString(game_.base.string())) +
                         QStringLiteral("\r\n\r\nNo file was changed."));
  QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QCOMPARE(box.icon, qv::Dialogs::Icon::Warning);
}

void MenuTest::loadThatChangesNothing_data() {
  QTest::addColumn<QString>("content");  // of the file picked; "cancel": the dialog is cancelled
  QTest::addColumn<QString>("reason");   // told in the box; empty: no box
  QTest::newRow("cancelled") << QStringLiteral("cancel") << QString();
  QTest::newRow("not a game file") << QStringLiteral("Dear diary,\r\ntoday I saved the kingdom.\r\n")
                                   << QStringLiteral("%1: line 1 is not a whole number");
  QTest::newRow("ends early") << QStringLiteral("12\r\n1\r\n0\r\n")
                              << QStringLiteral("%1: the file ends early, after line 3");
  QTest::newRow("missing") << QString() << QStringLiteral("cannot open %1: No such file or directory");
}

void MenuTest::loadThatChangesNothing() {
  QFETCH(QString, content);
  QFETCH(QString, reason);
  SetUpGameInProgress();
  qv::AutoSave();
  qv::LocState[13] = 2;  // the game moved on since the last save
  QPointer<qv::frmPLAY> play = game_.OpenPlay();
  const std::string before = qv::GameFileText();
  const std::string autosave = ReadFile(game_.base / "Data" / "autosave.dat");
  const fs::path file = game_.base / "Saves" / "other.sav";
  if (content != "cancel") game_.dialogs->files = {file};
  if (!content.isEmpty() && content != "cancel") WriteFile(file, content.toStdString());
  qv::MessageNum = qv::MSG_CUSTOM;
  qv::CustomMessage = "Last turn's news.";
  qv::NotifyRefreshDisplay();

  Trigger(play, "mnuLoad");
  QCOMPARE(QString::fromStdString(qv::GameFileText()), QString::fromStdString(before));
  QCOMPARE(QString::fromStdString(ReadFile(game_.base / "Data" / "autosave.dat")), QString::fromStdString(autosave));
  QVERIFY(play.isNull());
  QCOMPARE(Story(game_.Play()), DescriptionView());
  if (reason.isEmpty()) {
    QVERIFY(game_.dialogs->asked.empty());
    return;
  }
  QCOMPARE(game_.dialogs->asked.size(), size_t{1});
  QCOMPARE(game_.dialogs->asked[0].title, QStringLiteral("LOAD"));
  QCOMPARE(game_.dialogs->asked[0].text, QStringLiteral("The game could not be loaded:\r\n\r\n") +
                                             reason.arg(QString::fromStdString(file.string())) +
                                             QStringLiteral("\r\n\r\nThe game in play goes on unchanged."));
}

void MenuTest::gameFileDialog() {
  const fs::path saves = game_.base / "Saves";
  auto saving = qv::MakeGameFileDialog(nullptr, QFileDialog::AcceptSave, saves);
  QCOMPARE(saving->acceptMode(), QFileDialog::AcceptSave);
  QCOMPARE(fs::path(saving->directory().absolutePath().toStdString()), saves);
  QCOMPARE(saving->nameFilters(), QStringList{QStringLiteral("Save Files (*.sav)")});
  QCOMPARE(saving->defaultSuffix(), QStringLiteral("sav"));
  QVERIFY(!saving->testOption(QFileDialog::DontConfirmOverwrite));
  // A name typed without the suffix gets it.
  saving->open();
  saving->selectFile(QStringLiteral("quest"));
  static_cast<QDialog*>(saving.get())->accept();
  QCOMPARE(saving->result(), int(QDialog::Accepted));
  QCOMPARE(fs::path(saving->selectedFiles().value(0).toStdString()), saves / "quest.sav");

  auto loading = qv::MakeGameFileDialog(nullptr, QFileDialog::AcceptOpen, saves);
  QCOMPARE(loading->acceptMode(), QFileDialog::AcceptOpen);
  QCOMPARE(loading->fileMode(), QFileDialog::ExistingFile);
  QCOMPARE(fs::path(loading->directory().absolutePath().toStdString()), saves);
  QCOMPARE(loading->nameFilters(), QStringList{QStringLiteral("Save Files (*.sav)")});
}

void MenuTest::saveDialogRefusesAMissingFolder() {
  const fs::path saves = game_.base / "Saves";
  auto dialog = qv::MakeGameFileDialog(nullptr, QFileDialog::AcceptSave, saves);
  dialog->open();
  dialog->selectFile(QStringLiteral("nodir/x"));
  static_cast<QDialog*>(dialog.get())->accept();
  QVERIFY(dialog->isVisible());  // still open for another name
  QCOMPARE(game_.dialogs->asked.size(), size_t{1});
  QCOMPARE(game_.dialogs->asked[0].title, QStringLiteral("SAVE"));
  QCOMPARE(game_.dialogs->asked[0].text,
           QString::fromStdString((saves / "nodir").string()) +
               QStringLiteral("\r\nThis folder does not exist. Choose a folder that does."));
  QCOMPARE(game_.dialogs->asked[0].icon, qv::Dialogs::Icon::Warning);

  dialog->selectFile(QStringLiteral("x"));
  static_cast<QDialog*>(dialog.get())->accept();
  QCOMPARE(dialog->result(), int(QDialog::Accepted));
  QCOMPARE(fs::path(dialog->selectedFiles().value(0).toStdString()), saves / "x.sav");
}

void MenuTest::gameFileDialogAsksBeforeReplacing() {
  const fs::path saves = game_.base / "Saves";
  WriteFile(saves / "old.sav", "1\r\n");
  for (auto answer : {QMessageBox::No, QMessageBox::Yes}) {
    auto dialog = qv::MakeGameFileDialog(nullptr, QFileDialog::AcceptSave, saves);
    dialog->open();
    dialog->selectFile(QStringLiteral("old"));
    bool asked = false;
    QTimer::singleShot(0, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
          asked = true;
          box->button(answer)->click();
        }
    });
    static_cast<QDialog*>(dialog.get())->accept();
    QVERIFY(asked);
    QCOMPARE(dialog->result() == QDialog::Accepted, answer == QMessageBox::Yes);
    if (answer == QMessageBox::Yes)
      QCOMPARE(fs::path(dialog->selectedFiles().value(0).toStdString()), saves / "old.sav");
  }
}

void MenuTest::restores_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<bool>("dead");
  for (const char* entry : {"mnuRestoreSafe", "mnuRestoreLast"})
    for (bool ok : {true, false})
      for (bool dead : {false, true})
        QTest::addRow("%s %s%s", entry, ok ? "OK" : "Cancel", dead ? " at DEATH" : "")
            << QString::fromLatin1(entry) << ok << dead;
}

void MenuTest::restores() {
  QFETCH(QString, entry);
  QFETCH(bool, ok);
  QFETCH(bool, dead);
  SetUpGameInProgress();
  if (dead) qv::CurLoc = qv::LOC_DEATH;
  qv::frmPLAY* play = game_.OpenPlay();
  const std::string before = qv::GameFileText();
  const bool safe = entry == "mnuRestoreSafe";
  game_.dialogs->answers = {ok ? QMessageBox::Ok : QMessageBox::Cancel};
  Trigger(play, entry.toLatin1().constData());

  QCOMPARE(game_.dialogs->asked.size(), size_t{1});
  const Asked& box = game_.dialogs->asked[0];
  QCOMPARE(box.title, safe ? QStringLiteral("Restore Safe Position") : QStringLiteral("Restore Last Location"));
  QCOMPARE(box.text, safe ? QStringLiteral("Do you want to restore the game to a safe position?   (Move # 11)  ")
                          : QStringLiteral("Do you want to restore the game to the point where you last entered the "
                                           "previous location?   (Move # 15)  "));
  QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Cancel);
  QCOMPARE(box.icon, qv::Dialogs::Icon::Question);

  const fs::path autosave = game_.base / "Data" / "autosave.dat";
  if (!ok) {
    QCOMPARE(QString::fromStdString(qv::GameFileText()), QString::fromStdString(before));
    QVERIFY(!Exists(autosave));
    return;
  }
  QCOMPARE(int{qv::CurLoc}, safe ? 14 : 16);
  QCOMPARE(int{qv::Counters[0]}, safe ? 11 : 15);
  QCOMPARE(qv::EntryLoc, qv::CurLoc);
  QCOMPARE(QString::fromStdString(ReadFile(autosave)), QString::fromStdString(qv::GameFileText()));
  QCOMPARE(game_.Play(), play);  // redrawn in place
  QCOMPARE(LabelText(play, "lblTitleBar"),
           QStringLiteral(" QUORVANTIS          Move  ") + QString::number(safe ? 11 : 15));
  QCOMPARE(Story(play), DescriptionView());
}

void MenuTest::commandsWorkAgainAfterRestoringFromDeath() {
  SetUpGameInProgress();
  qv::CurLoc = qv::LOC_DEATH;
  qv::frmPLAY* play = game_.OpenPlay();
  const fs::path autosave = game_.base / "Data" / "autosave.dat";
  Click(Child(play, "lblLocation"));
  QVERIFY(!Exists(autosave));  // the dead give no commands
  game_.dialogs->answers = {QMessageBox::Cancel};
  Trigger(play, "mnuRestoreLast");
  Click(Child(play, "lblLocation"));
  QVERIFY(!Exists(autosave));  // still dead
  game_.dialogs->answers = {QMessageBox::Ok};
  Trigger(play, "mnuRestoreSafe");
  qv::DrainAutoSave();  // the restore's own autosave
  fs::remove(autosave);
  Click(Child(play, "lblLocation"));
  QVERIFY(Exists(autosave));
  QCOMPARE(qv::CurLoc, int16_t{14});
}

void MenuTest::quit_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<bool>("yes");
  QTest::addColumn<bool>("help");
  for (const char* entry : {"mnuQuit", "mnuExit"})
    for (bool yes : {false, true})
      for (bool help : {false, true})
        QTest::addRow("%s %s%s", entry, yes ? "Yes" : "No", help ? " with help open" : "")
            << QString::fromLatin1(entry) << yes << help;
}

void MenuTest::quit() {
  QFETCH(QString, entry);
  QFETCH(bool, yes);
  QFETCH(bool, help);
  qv::frmPLAY* play = game_.OpenPlay();
  if (help) game_.screens->ShowHelp();
  Flush();
  HideLog log;
  log.Watch(play);
  log.Watch(game_.screens->Help());
  QSignalSpy ended(game_.screens.get(), &qv::Screens::allScreensClosed);
  const std::string before = qv::GameFileText();
  fs::current_path(fs::temp_directory_path());
  game_.dialogs->answers = {yes ? QMessageBox::Yes : QMessageBox::No};
  Trigger(play, entry.toLatin1().constData());

  QCOMPARE(game_.dialogs->asked.size(), size_t{1});
  const Asked& box = game_.dialogs->asked[0];
  QCOMPARE(box.title, QStringLiteral("QUIT"));
  QCOMPARE(box.text, QStringLiteral("Quit playing and return to Windows?"));
  QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
  QCOMPARE(box.icon, qv::Dialogs::Icon::Question);
  QCOMPARE(QString::fromStdString(qv::GameFileText()), QString::fromStdString(before));
  QVERIFY(!Exists(game_.base / "Data" / "autosave.dat"));  // nothing saved either way
  if (!yes) {
    QVERIFY(game_.Play() == play && play->isVisible());
    QCOMPARE(game_.screens->Help() != nullptr, help);
    QCOMPARE(ended.count(), 0);
    return;
  }
  QCOMPARE(fs::current_path(), game_.base);
  QVERIFY(!game_.Play() && !game_.screens->Help() && !game_.screens->StartUp());
  QCOMPARE(log.order, help ? (QStringList{"frmHelp", "frmPLAY"}) : QStringList{"frmPLAY"});
  QTRY_COMPARE(ended.count(), 1);
}

// While the newest autosave has failed every way out warns first, and No
// stays; while it works, EXIT PROGRAM and the close buttons ask nothing.
void MenuTest::leavingWhileTheAutosaveFails_data() {
  QTest::addColumn<QString>("way");
  QTest::addColumn<bool>("failing");
  QTest::addColumn<bool>("yes");
  for (const char* way : {"mnuQuit", "mnuExit", "play close button", "cmdExit", "start-up close button"}) {
    QTest::addRow("%s, failing, No", way) << QString::fromLatin1(way) << true << false;
    QTest::addRow("%s, failing, Yes", way) << QString::fromLatin1(way) << true << true;
  }
  for (const char* way : {"play close button", "cmdExit", "start-up close button"})
    QTest::addRow("%s, working", way) << QString::fromLatin1(way) << false << true;
}

void MenuTest::leavingWhileTheAutosaveFails() {
  QFETCH(QString, way);
  QFETCH(bool, failing);
  QFETCH(bool, yes);
  const bool onStartUp = way == "cmdExit" || way.startsWith("start-up");
  const QPointer<QWidget> form =
      onStartUp ? static_cast<QWidget*>(game_.screens->StartUp()) : static_cast<QWidget*>(game_.OpenPlay());
  QVERIFY(form && form->isVisible());
  if (failing) qv::GameFileOps().rename = [](const char*, const char*) { return errno = ENOSPC, -1; };
  qv::AutoSave();
  qv::DrainAutoSave();
  QCOMPARE(qv::AutoSaveFailed(), failing);
  game_.dialogs->asked.clear();  // the failure told as it happened
  QSignalSpy ended(game_.screens.get(), &qv::Screens::allScreensClosed);
  game_.dialogs->answers = {yes ? QMessageBox::Yes : QMessageBox::No};

  if (way.endsWith("close button")) {
    PlayerCloses(form);
  } else if (onStartUp) {
    Click(Child(form, "cmdExit"));
  } else {
    Trigger(form, way.toLatin1().constData());
  }
  Flush();

  if (!failing) {
    QVERIFY(game_.dialogs->asked.empty());
    QTRY_COMPARE(ended.count(), 1);
    return;
  }
  QCOMPARE(game_.dialogs->asked.size(), size_t{1});
  const Asked& box = game_.dialogs->asked[0];
  QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
  QCOMPARE(box.icon, qv::Dialogs::Icon::Warning);
  QVERIFY2(box.text.contains(QString::fromStdString(qv::AutoSaveFailure())), qPrintable(box.text));
  QVERIFY2(box.text.contains(QStringLiteral("are not saved")), qPrintable(box.text));
  QVERIFY2(box.text.contains(onStartUp ? QStringLiteral("CONTINUE CURRENT GAME and SAVE it")
                                       : QStringLiteral("SAVE the game")),
           qPrintable(box.text));
  if (yes) {
    QTRY_COMPARE(ended.count(), 1);
    QVERIFY(!game_.Play() && !game_.screens->StartUp());
  } else {
    QVERIFY(form && form->isVisible());
    QTest::qWait(10);
    QCOMPARE(ended.count(), 0);
  }
}

void MenuTest::startUpScreenThenContinue() {
  SetUpGameInProgress();
  qv::frmPLAY* play = game_.OpenPlay();
  game_.screens->ShowHelp();
  qv::AutoSave();  // as the last turn left it
  const std::string saved = qv::GameFileText();
  fs::current_path(fs::temp_directory_path());
  QSignalSpy ended(game_.screens.get(), &qv::Screens::allScreensClosed);
  Trigger(play, "mnuStartUp");
  QVERIFY(game_.dialogs->asked.empty());
  QCOMPARE(fs::current_path(), game_.base);
  QVERIFY(!game_.Play() && !game_.screens->Help());
  QVERIFY(game_.screens->StartUp() && game_.screens->StartUp()->isVisible());
  QCOMPARE(QString::fromStdString(qv::GameFileText()), QString::fromStdString(saved));

  qv::CurLoc = 40;  // Continue takes the game from the automatic save
  Click(Child(game_.screens->StartUp(), "cmdContinue"));
  Flush();
  QCOMPARE(QString::fromStdString(qv::GameFileText()), QString::fromStdString(saved));
  QVERIFY(game_.Play() && game_.Play()->isVisible());
  QVERIFY(!game_.screens->StartUp());
  QCOMPARE(LabelText(game_.Play(), "lblTitleBar"), QStringLiteral(" QUORVANTIS          Move  17"));
  QCOMPARE(ended.count(), 0);
}

void MenuTest::continueAfterAFailedAutosave() {
  SetUpGameInProgress();
  qv::frmPLAY* play = game_.OpenPlay();
  qv::AutoSave();
  const std::string stale = ReadFile(game_.base / "Data" / "autosave.dat");
  qv::Counters[0] = 18;  // played on while the disk was full
  qv::CurLoc = 14;
  qv::GameFileOps().write = NoSpace;
  qv::AutoSave();
  qv::DrainAutoSave();  // the writer thread has met the full disk
  qv::GameFileOps() = qv::SystemFileOps();
  const std::string newer = qv::GameFileText();
  Trigger(play, "mnuStartUp");
  Click(Child(game_.screens->StartUp(), "cmdContinue"));
  Flush();
  QCOMPARE(QString::fromStdString(qv::GameFileText()), QString::fromStdString(newer));
  QCOMPARE(ReadFile(game_.base / "Data" / "autosave.dat"), stale);
  QCOMPARE(LabelText(game_.Play(), "lblTitleBar"), QStringLiteral(" QUORVANTIS          Move  18"));
}

void MenuTest::helpOpensOnce() {
  qv::frmPLAY* play = game_.OpenPlay();
  Trigger(play, "mnuHelp");
  QPointer<qv::frmHelp> help = game_.screens->Help();
  Trigger(play, "mnuHelp");
  QCOMPARE(game_.screens->Help(), help.data());
  int helps = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) helps += qobject_cast<qv::frmHelp*>(w) && w->isVisible();
  QCOMPARE(helps, 1);
  QVERIFY(play->isVisible());

  const std::string before = qv::GameFileText();
  fs::current_path(fs::temp_directory_path());
  Click(Child(help, "cmdDone"));
  Flush();
  QVERIFY(help.isNull());
  QCOMPARE(game_.Play(), play);
  QVERIFY(play->isVisible());
  QCOMPARE(fs::current_path(), game_.base);
  QCOMPARE(QString::fromStdString(qv::GameFileText()), QString::fromStdString(before));
}

// Every line of the help text is laid out 733 pixels wide, and breaks where
// the same paragraph broken alone at 733 pixels does.
void MenuTest::helpTextWrapsAt733() {
  Trigger(game_.OpenPlay(), "mnuHelp");
  auto* box = Child<QPlainTextEdit>(game_.screens->Help(), "RichTextBox1");
  QTextDocument* document = box->document();
  int wrapped = 0;
  for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
    document->documentLayout()->blockBoundingRect(block);  // laid out now, not when scrolled to
    const QTextLayout* shown = block.layout();
    QTextLayout alone(block.text(), document->defaultFont());
    alone.setTextOption(shown->textOption());
    alone.beginLayout();
    for (QTextLine line = alone.createLine(); line.isValid(); line = alone.createLine()) line.setLineWidth(733);
    alone.endLayout();
    QCOMPARE(shown->lineCount(), alone.lineCount());
    for (int i = 0; i < shown->lineCount(); ++i) {
      QCOMPARE(shown->lineAt(i).width(), 733.0);
      QCOMPARE(shown->lineAt(i).textStart(), alone.lineAt(i).textStart());
    }
    wrapped += shown->lineCount() > 1;
  }
  QVERIFY(wrapped >= 10);  // the long paragraphs all wrap
}

void MenuTest::windowDestroyedFromOutside_data() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<bool>("byX");  // the X server's news of it, or Qt's own destroy
  for (const char* screen : {"play", "help", "start-up"}) {
    QTest::addRow("%s, destroyed in Qt", screen) << screen << false;
    QTest::addRow("%s, destroyed on the X server", screen) << screen << true;
  }
}

// A screen whose native window goes away: without the play or start-up
// screen the program ends as EXIT ends it; the help screen opens again.
void MenuTest::windowDestroyedFromOutside() {
  QFETCH(QString, screen);
  QFETCH(bool, byX);
  qv::frmPLAY* play = screen == "start-up" ? nullptr : game_.OpenPlay();
  if (screen == "help") Trigger(play, "mnuHelp");
  QWidget* form = screen == "play"   ? static_cast<QWidget*>(play)
                  : screen == "help" ? static_cast<QWidget*>(game_.screens->Help())
                                     : static_cast<QWidget*>(game_.screens->StartUp());
  QVERIFY(form && form->isVisible());
  QSignalSpy ended(game_.screens.get(), &qv::Screens::allScreensClosed);
  fs::current_path(fs::temp_directory_path());

  if (byX) {
    xcb_destroy_notify_event_t event{};
    event.response_type = XCB_DESTROY_NOTIFY;
    event.event = event.window = static_cast<xcb_window_t>(form->winId());
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
  } else {
    form->windowHandle()->destroy();
  }
  Flush();
  Flush();

  if (screen == "help") {
    QVERIFY(!game_.screens->Help());
    QVERIFY(game_.Play() == play && play->isVisible());
    Trigger(play, "mnuHelp");
    QVERIFY(game_.screens->Help() && game_.screens->Help()->isVisible());
    QCOMPARE(ended.count(), 0);
  } else {
    QVERIFY(!game_.Play() && !game_.screens->StartUp() && !game_.screens->Help());
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(fs::current_path(), game_.base);
  }
}

void MenuTest::creditsAndLegal() {
  qv::frmPLAY* play = game_.OpenPlay();
  Trigger(play, "mnuCredits");
  Trigger(play, "mnuLegal");
  QCOMPARE(game_.dialogs->asked.size(), size_t{2});
  const Asked& credits = game_.dialogs->asked[0];
  QCOMPARE(credits.title, QStringLiteral("CREDITS"));
  QCOMPARE(credits.text, QStringLiteral("\r\n   QUORVANTIS  [ Ver. 1.0 ]"));
  QCOMPARE(credits.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QCOMPARE(credits.icon, qv::Dialogs::Icon::None);
  const Asked& legal = game_.dialogs->asked[1];
  QCOMPARE(legal.title, QStringLiteral("LEGAL DISCLAIMER"));
  QVERIFY(legal.text.startsWith(
      QStringLiteral("     Users of  QUORVANTIS  must accept this Disclaimer of Warranties:  \r\n\r\n\"QUORVANTIS\"")));
  QVERIFY(legal.text.contains(QStringLiteral("warranty")));
  QCOMPARE(legal.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QCOMPARE(legal.icon, qv::Dialogs::Icon::None);
  QCOMPARE(qv::LegalText("X").left(22), QStringLiteral("     Users of  X  must"));
}

QV_SCREEN_TEST_MAIN(MenuTest)
#include "tst_menus.moc"
