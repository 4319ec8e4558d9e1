// The play screen's menus: save and load, the restores, quit, the start-up
// screen, help, credits and the legal disclaimer.
#include <fcntl.h>
#include <sys/stat.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QAbstractEventDispatcher>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>
#include <chrono>
#include <thread>

#include <xcb/xproto.h>

#include <limits>

#include "minemap/frmmaze.h"
#include "play/boxes.h"
#include "tests/screens/harness.h"
#include "world/restore.h"

using namespace qvtest;

namespace {

// A game in progress: away from the start, with points of its own.
void SetUpGameInProgress() {
  // The numbers differ on purpose between the current game, the safe position and the last
  // location: places 13, 14 and 16, move counts 17, 11 and 15. A test that finds place 14 with 11
  // moves therefore knows which of the three it got. Keep them distinct when changing any.
  qv::CurLoc = 13;
  qv::PrevLoc = 13;
  // Slot 0 is the move count that the title bar shows, here as "Move  17". The 2 in slot 1 is a
  // running counter, so DescriptionView() can add its message.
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
  // Comes last so that it runs on the finished state, not on half-set fields.
  qv::SetLocationEntry();
}

// Records the order in which windows are hidden.
class HideLog : public QObject {
 public:
  // Null is let through because quit() passes the help screen even in the rows where none is open.
  void Watch(QWidget* w) {
    if (w) w->installEventFilter(this);
  }
  // Names, not pointers: the windows may already be deleted when the list is compared.
  QStringList order;

 protected:
  // Returning false lets the event go on to the window, so watching does not change how it closes.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Hide) order << watched->objectName();
    return false;
  }
};

// The story after a fresh load of the screen: no result, the place in full.
QString DescriptionView() {
  // Built from the live game variables at the moment of the call, so call it after the action
  // under test, never before.
  std::string timers;
  // The bound is inclusive: MaxCounter is the last index, not the count. A counter adds its
  // message only while it is above zero and has a text. After SetUpGameInProgress(), with 17 and 2
  // in the first two slots, slots 0 and 1 are the ones that can add something.
  for (int i = 0; i <= qv::MaxCounter; ++i)
    if (qv::Counters[i] > 0 && !qv::CounterMsg[i].empty()) timers += "\r\n\r\n" + qv::CounterMsg[i];
  return qv::ShownText("DESCRIPTION:  \r\n" + qv::LocInfo[qv::CurLoc].Description + "\r\n\r\nCURRENT SITUATION:  \r\n" +
                       qv::SitText[qv::CurLoc][qv::LocState[qv::CurLoc]] + timers);
}

// The player closes the window with its frame's close button: a close that
// comes from the window system, not from the program.
void PlayerCloses(QWidget* form) {
  QCloseEvent event;
  // QEvent offers no public way to set this flag, so the helper from QtTest does it. The tests
  // that use PlayerCloses() depend on the flag to look like a click on the frame.
  QSpontaneKeyEvent::setSpontaneous(&event);
  QCoreApplication::instance()->notify(form, &event);  // sendEvent would make it the program's
}

}  // namespace

// QtTest runs the private slots as tests, in the order declared here. A slot ending in _data fills
// a table first, and the slot of the same name without the ending then runs once for each row,
// reading its values with QFETCH.
class MenuTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest calls this before each test function and again before each data row, with cleanup()
  // after it. No row may count on files, windows or game state left by another.
  void init() { game_.SetUp(); }
  void cleanup() { game_.TearDown(); }

  void saveThenLoad();
  void saveCancelledOrFailed_data();
  void saveCancelledOrFailed();
  void loadThatChangesNothing_data();
  void loadThatChangesNothing();
  void gameFileDialogLists();
  void gameFileDialogNames_data();
  void gameFileDialogNames();
  void gameFileDialogGoesIntoFolders();
  void gameFileDialogShowsColumnsWhole();
  void gameFileDialogShowsAwkwardNames_data();
  void gameFileDialogShowsAwkwardNames();
  void gameFileDialogDates_data();
  void gameFileDialogDates();
  void saveAndLoadThroughTheDialog_data();
  void saveAndLoadThroughTheDialog();
  void restores_data();
  void restores();
  void commandsWorkAgainAfterRestoringFromDeath();
  void quit_data();
  void quit();
  void leavingWhileTheAutosaveFails_data();
  void leavingWhileTheAutosaveFails();
  void leavingAfterTheGameWasSaved();
  void startUpScreenThenContinue();
  void continueAfterAFailedAutosave();
  void helpOpensOnce();
  void helpTextWrapsAt733();
  void focusedButtonTakesReturn_data();
  void focusedButtonTakesReturn();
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
  // Taken before the command runs, so the file is compared with the game as it stood when the
  // player chose Save.
  const std::string saved = qv::GameFileText();
  // Moves the working folder away, so that finding it back at the base folder afterwards proves
  // that the command set it.
  fs::current_path(fs::temp_directory_path());
  // Queues the file that the next file dialog will answer with. The queue is filled again before
  // the load below, since each dialog uses up its own answer.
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
  // Each value that the load must bring back is first changed to something else: move 30 instead
  // of 17, object 10 put down at 12 instead of carried. A field that loading forgot would keep its
  // new value and fail a check below.
  qv::Counters = {30, 0, 0, 0, 0, 0};
  qv::Objects[10].Location = 12;
  qv::SafeCounters[0] = 29;
  qv::LastCounters[0] = 28;
  qv::EntryLoc = 19;
  qv::Objects[5].Index = 3;
  game_.dialogs->files = {file};
  Trigger(game_.Play(), "mnuLoad");
  // Entry 0 is still the save dialog from above, so the load dialog is entry 1.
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
  // A load also renews the automatic save, so that Continue or a restart finds the loaded game and
  // not the one left behind.
  QCOMPARE(QString::fromStdString(ReadFile(game_.base / "Data" / "autosave.dat")),
           QString::fromStdString(qv::GameFileText()));
  QCOMPARE(LabelText(game_.Play(), "lblTitleBar"), QStringLiteral(" QUORVANTIS          Move  17"));
  QCOMPARE(Story(game_.Play()), DescriptionView());
  QVERIFY(qv::Objects[10].Index > 0);  // listed among the items again
}

namespace {
// Stands in for the write system call, hence the unused parameters. The comma operator sets errno
// first and then gives -1, which is how write reports a full disk. Tests install it through
// SysCallOverride and remove it by destroying that object.
ssize_t NoSpace(int, const void*, size_t) { return errno = ENOSPC, -1; }
// The last move's autosave fails only after the player has chosen to leave.
ssize_t SlowNoSpace(int, const void*, size_t) {
  // The pause keeps the write pending on the writer thread while the test thread goes on to the
  // way out. Without it the failure could be known before the player leaves, and the waiting would
  // go untested.
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  return errno = ENOSPC, -1;
}
}  // namespace

// In the reasons %1 stands for the base folder, which is only known when the test runs. The two
// rows about Saves leave the answer empty, so their dialog, if one opens, is cancelled: they test
// the folder and not the writing.
void MenuTest::saveCancelledOrFailed_data() {
  QTest::addColumn<QString>("answer");  // the file name picked; empty: cancelled
  QTest::addColumn<bool>("diskFull");
  QTest::addColumn<QString>("saves");   // "gone": made again; "blocked": a file in its place, no dialog
  QTest::addColumn<QString>("reason");  // told in the box; empty: no box
  QTest::newRow("cancelled") << QString() << false << QString() << QString();
  QTest::newRow("folder missing")
      << QStringLiteral("no-such-folder/game.sav") << false << QString()
      << QStringLiteral("cannot create a file in %1/no-such-folder: No such file or directory");
  QTest::newRow("disk full") << QStringLiteral("Saves/game.sav") << true << QString()
                             << QStringLiteral("cannot write %1/Saves/game.sav: No space left on device");
  QTest::newRow("Saves gone") << QString() << false << QStringLiteral("gone") << QString();
  QTest::newRow("Saves cannot be made") << QString() << false << QStringLiteral("blocked")
                                        << QStringLiteral("cannot make the folder %1/Saves: File exists");
}

void MenuTest::saveCancelledOrFailed() {
  QFETCH(QString, answer);
  QFETCH(bool, diskFull);
  QFETCH(QString, saves);
  QFETCH(QString, reason);
  SetUpGameInProgress();
  const bool blocked = saves == QStringLiteral("blocked");
  // fs::remove deletes a folder only if it is empty, which Saves still is here. For "blocked" a
  // plain file then takes the name, so making the folder fails with "File exists".
  if (!saves.isEmpty()) fs::remove(game_.base / "Saves");
  if (blocked) qvtest::WriteFile(game_.base / "Saves", "");
  // A QPointer, because the command replaces the play screen: it turns null when the old form is
  // deleted, where a plain pointer would dangle.
  QPointer<qv::frmPLAY> play = game_.OpenPlay();
  const std::string before = qv::GameFileText();
  // With nothing queued the file dialog counts as cancelled.
  if (!answer.isEmpty()) game_.dialogs->files = {game_.base / answer.toStdString()};
  // Held in a pointer so that the override exists only in the disk-full row, yet lasts to the end
  // of the test. A plain object inside the if would be gone before the command ran.
  std::unique_ptr<qv::SysCallOverride> full;
  if (diskFull) full = std::make_unique<qv::SysCallOverride>(&qv::SysCalls::write, NoSpace);
  Trigger(play, "mnuSave");
  QVERIFY(play.isNull());
  QVERIFY(game_.Play() && game_.Play()->isVisible());
  // A Saves/ that has gone is made again, and the dialog opens there.
  QVERIFY(blocked ? fs::is_regular_file(game_.base / "Saves") : fs::is_empty(game_.base / "Saves"));
  QCOMPARE(game_.dialogs->fileDialogs.size(), size_t(blocked ? 0 : 1));
  if (!blocked) QCOMPARE(game_.dialogs->fileDialogs[0].folder, game_.base / "Saves");
  // Cancelled or failed, a save must leave the game in memory as it was.
  QCOMPARE(QString::fromStdString(qv::GameFileText()), QString::fromStdString(before));
  if (reason.isEmpty()) {
    QVERIFY(game_.dialogs->asked.empty());
    return;
  }
  QCOMPARE(game_.dialogs->asked.size(), size_t{1});
  const Asked& box = game_.dialogs->asked[0];
  QCOMPARE(box.title, QStringLiteral("SAVE"));
  // For the disk-full row the middle part becomes "cannot write", the full path of Saves/game.sav
  // and "No space left on device". The sentences around it are the same for each kind of failure.
  QCOMPARE(box.text, QStringLiteral("The game could not be saved:\r\n\r\n") +
                         reason.arg(QString::fromStdString(game_.base.string())) +
                         QStringLiteral("\r\n\r\nNo file was changed."));
  QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  QCOMPARE(box.icon, qv::Dialogs::Icon::Warning);
}

// The content column has three meanings: "cancel" queues no file at all, an empty string queues a
// file that is never written, and anything else is written to the file that is then picked.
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
  (void)qv::AutoSave();
  // Makes the game in memory differ from the automatic save. Had both been equal, a failed load
  // that fell back to the automatic save, or wrote over it, would go unnoticed.
  qv::LocState[13] = 2;  // the game moved on since the last save
  QPointer<qv::frmPLAY> play = game_.OpenPlay();
  const std::string before = qv::GameFileText();
  const std::string autosave = ReadFile(game_.base / "Data" / "autosave.dat");
  const fs::path file = game_.base / "Saves" / "other.sav";
  if (content != "cancel") game_.dialogs->files = {file};
  if (!content.isEmpty() && content != "cancel") WriteFile(file, content.toStdString());
  // Puts a message on the screen before the load. The story is later compared with
  // DescriptionView(), which has no message part, so this text must be gone even though the load
  // changed nothing.
  qv::MessageNum = qv::MSG_CUSTOM;
  qv::CustomMessage = "Last turn's news.";
  qv::NotifyRefreshDisplay();

  Trigger(play, "mnuLoad");
  QCOMPARE(QString::fromStdString(qv::GameFileText()), QString::fromStdString(before));
  QCOMPARE(QString::fromStdString(ReadFile(game_.base / "Data" / "autosave.dat")), QString::fromStdString(autosave));
  // The screen is replaced even when the load is cancelled or fails, so callers must fetch it
  // again through game_.Play().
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

namespace {

QTreeWidget* FileList(QWidget* dialog) { return Child<QTreeWidget>(dialog, "files"); }
QLineEdit* FileNameField(QWidget* dialog) { return Child<QLineEdit>(dialog, "fileName"); }

// The names in the order shown, so a comparison with a list checks the sorting as well as the
// contents.
QStringList Names(QTreeWidget* list) {
  QStringList names;
  for (int i = 0; i < list->topLevelItemCount(); ++i) names << list->topLevelItem(i)->text(0);
  return names;
}

// Looks for the text as displayed, which can differ from the bytes of the file's name. Gives null
// if no row matches, so check the result where a missing row is a possible outcome.
QTreeWidgetItem* RowNamed(QTreeWidget* list, const QString& name) {
  for (int i = 0; i < list->topLevelItemCount(); ++i)
    if (list->topLevelItem(i)->text(0) == name) return list->topLevelItem(i);
  return nullptr;
}

void ClickRow(QTreeWidget* list, QTreeWidgetItem* row, bool twice = false) {
  // A double click is a click, then the window system's double click.
  const QPoint at = list->visualItemRect(row).center();
  // The rectangle above is in the viewport's coordinates and the viewport receives the list's
  // mouse events, so the click goes there and not to the list itself.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace

// What the dialog lists: the folder's subfolders, then its saved games, by
// name; nothing hidden, nothing that is not a regular *.sav file.
void MenuTest::gameFileDialogLists() {
  const fs::path saves = game_.base / "Saves";
  // Two of these belong in the list, "b quest.sav" and "UPPER.SAV". The others fail for a leading
  // dot, another suffix, or no suffix at all: "sav" is a whole name, not an ending.
  for (const char* name : {"b quest.sav", "UPPER.SAV", ".hidden.sav", "notes.txt", "sav", ".qvtmp.Ab12Cd"})
    WriteFile(saves / name, "1\r\n");
  WriteFile(saves / "A dozen.sav", std::string(12345, '1'));
  fs::create_directory(saves / "sub");
  fs::create_directory(saves / "old.sav");  // a folder, whatever its name
  fs::create_directory(saves / ".git");
  // A link that leads to a regular file is listed like a file. The next one leads nowhere and must
  // be left out.
  fs::create_symlink(saves / "b quest.sav", saves / "link.sav");
  fs::create_symlink(saves / "gone", saves / "dangling.sav");
  // A named pipe has the right ending but is not a regular file. Opening one for reading would
  // normally wait for a writer, so offering it could hang a load.
  QVERIFY(mkfifo((saves / "pipe.sav").c_str(), 0600) == 0);

  for (auto mode : {qv::GameFileDialog::Mode::Save, qv::GameFileDialog::Mode::Load}) {
    qv::GameFileDialog dialog(nullptr, mode, saves);
    QCOMPARE(dialog.Folder(), saves);
    QCOMPARE(Child<QLineEdit>(&dialog, "lookIn")->text(), QString::fromStdString(saves.string()));
    QTreeWidget* list = FileList(&dialog);
    QCOMPARE(list->columnCount(), 3);
    QCOMPARE(list->headerItem()->text(0), QStringLiteral("Name"));
    QCOMPARE(list->headerItem()->text(1), QStringLiteral("Size"));
    QCOMPARE(list->headerItem()->text(2), QStringLiteral("Date"));
    // Folders come first, so "old.sav" stands at the top although it looks like a game. Within the
    // files case does not count: ordered by bytes, "UPPER.SAV" would come before "b quest.sav".
    QCOMPARE(Names(list), (QStringList{"old.sav", "sub", "A dozen.sav", "b quest.sav", "link.sav", "UPPER.SAV"}));
    QTreeWidgetItem* dozen = RowNamed(list, "A dozen.sav");
    // Units go by 1024: 12345 / 1024 is 12.06, shown as 12.1. By 1000 it would read 12.3.
    QCOMPARE(dozen->text(1), QStringLiteral("12.1 kB"));
    QCOMPARE(dozen->text(2), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd  HH:mm")));
    QVERIFY(RowNamed(list, "sub")->text(1).isEmpty());
    QVERIFY(FileNameField(&dialog)->text().isEmpty());
  }
}

// Each row is one name typed into a Saves/ that holds the game "old.sav" and the folder "sub". An
// empty chosen column means that the dialog must still be open, either with a message or showing
// another folder.
void MenuTest::gameFileDialogNames_data() {
  QTest::addColumn<bool>("saving");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<int>("answer");    // to the replace question; 0: none asked
  QTest::addColumn<QString>("chosen");  // below Saves/; empty: the dialog stays open
  QTest::addColumn<QString>("shown");   // the folder shown afterwards, below Saves/
  QTest::addColumn<QString>("box");     // what the dialog told, %1 for Saves/; empty: nothing
  QTest::newRow("save, suffix added") << true << "quest" << 0 << "quest.sav" << "" << "";
  QTest::newRow("save, suffix typed") << true << "quest.sav" << 0 << "quest.sav" << "" << "";
  QTest::newRow("save, suffix in capitals") << true << "Quest.SAV" << 0 << "Quest.SAV" << "" << "";
  // Only .sav counts as the suffix. Another ending is kept as part of the name and .sav is added
  // after it.
  QTest::newRow("save, other suffix") << true << "quest.v2" << 0 << "quest.v2.sav" << "" << "";
  QTest::newRow("save into a subfolder") << true << "sub/deeper" << 0 << "sub/deeper.sav" << "" << "";
  QTest::newRow("save, folder missing")
      << true << "nodir/x" << 0 << "" << ""
      << "%1/nodir\r\nThis folder does not exist. Choose a folder that does.";
  QTest::newRow("save over a game, No") << true << "old" << int(QMessageBox::No) << "" << "" << "";
  QTest::newRow("save over a game, Yes") << true << "old" << int(QMessageBox::Yes) << "old.sav" << "" << "";
  // An existing folder wins over the added suffix: "sub" opens the folder and does not save
  // "sub.sav".
  QTest::newRow("save, a folder's name goes into it") << true << "sub" << 0 << "" << "sub" << "";
  QTest::newRow("save, nothing typed") << true << "" << 0 << "" << "" << "";
  QTest::newRow("load, suffix added") << false << "old" << 0 << "old.sav" << "" << "";
  QTest::newRow("load, no such game")
      << false << "missing" << 0 << "" << ""
      << "%1/missing.sav\r\nThere is no saved game of this name. Choose one from the list.";
  QTest::newRow("load, a folder's name goes into it") << false << "sub" << 0 << "" << "sub" << "";
  // Paths compare part by part, so the dialog must tidy "Saves/sub/.." to "Saves". Left as typed,
  // it would not equal the expected folder although it names the same place.
  QTest::newRow("load, back up by name") << false << "sub/.." << 0 << "" << "" << "";
}

// A name typed and Return pressed, as the player does it.
void MenuTest::gameFileDialogNames() {
  QFETCH(bool, saving);
  QFETCH(QString, typed);
  QFETCH(int, answer);
  QFETCH(QString, chosen);
  QFETCH(QString, shown);
  QFETCH(QString, box);
  const fs::path saves = game_.base / "Saves";
  WriteFile(saves / "old.sav", "1\r\n");
  fs::create_directory(saves / "sub");
  // Queued only where a question is expected; the count of questions is checked at the end.
  if (answer != 0) game_.dialogs->answers = {QMessageBox::StandardButton(answer)};
  qv::GameFileDialog dialog(nullptr, saving ? qv::GameFileDialog::Mode::Save : qv::GameFileDialog::Mode::Load,
                            saves);
  dialog.show();
  QTest::keyClicks(FileNameField(&dialog), typed);
  // The dialog is shown without a modal loop of its own, so the test goes straight on and reads
  // the outcome from result() and ChosenFile().
  QTest::keyClick(FileNameField(&dialog), Qt::Key_Return);

  if (chosen.isEmpty()) {
    QVERIFY(dialog.isVisible());  // still open for another name
    QVERIFY(dialog.ChosenFile().empty());
  } else {
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.ChosenFile(), saves / chosen.toStdString());
  }
  QCOMPARE(dialog.Folder(), shown.isEmpty() ? saves : saves / shown.toStdString());
  // Sorts the recorded boxes by their buttons: those with OK alone are messages, the rest are
  // questions. Saving over "old" gives one box and no message, so 1 - 0 leaves one question.
  std::vector<Asked> told;
  for (const Asked& asked : game_.dialogs->asked)
    if (asked.buttons == QMessageBox::Ok) told.push_back(asked);
  QCOMPARE(told.size(), size_t(box.isEmpty() ? 0 : 1));
  if (!box.isEmpty()) {
    QCOMPARE(told[0].title, saving ? QStringLiteral("SAVE") : QStringLiteral("LOAD"));
    QCOMPARE(told[0].text, box.arg(QString::fromStdString(saves.string())));
    QCOMPARE(told[0].icon, qv::Dialogs::Icon::Warning);
  }
  QCOMPARE(game_.dialogs->asked.size() - told.size(), size_t(answer != 0 ? 1 : 0));
  if (answer != 0) {
    const Asked& question = game_.dialogs->asked[0];
    QCOMPARE(question.title, QStringLiteral("SAVE"));
    QCOMPARE(question.text, QStringLiteral("old.sav already exists.\r\nDo you want to replace it?"));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.defaultButton, QMessageBox::No);  // Return keeps the file
  }
}

// Into a folder and back up, by mouse and by keys; the next dialog opens
// where it is told to, whatever the last one showed.
void MenuTest::gameFileDialogGoesIntoFolders() {
  const fs::path saves = game_.base / "Saves";
  fs::create_directories(saves / "sub" / "inner");
  WriteFile(saves / "sub" / "deep.sav", "1\r\n");
  WriteFile(saves / "top.sav", "1\r\n");
  {
    qv::GameFileDialog dialog(nullptr, qv::GameFileDialog::Mode::Load, saves);
    dialog.show();
    QTreeWidget* list = FileList(&dialog);
    auto* up = Child<QPushButton>(&dialog, "up");
    // One double click both selects the row and opens the folder. The name field must still be
    // empty afterwards, because pressing Return on a left-over "sub" would look for that name
    // inside the folder.
    ClickRow(list, RowNamed(list, "sub"), true);
    QCOMPARE(dialog.Folder(), saves / "sub");
    QCOMPARE(Names(list), (QStringList{"inner", "deep.sav"}));
    QVERIFY(FileNameField(&dialog)->text().isEmpty());  // a folder is no name
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(dialog.Folder(), saves);
    QCOMPARE(Names(list), (QStringList{"sub", "top.sav"}));
    // Return on a folder row goes into it; on a game row it loads that game.
    list->setFocus();
    // Selects the row from the program, so that the Return key alone is what opens the folder.
    list->setCurrentItem(RowNamed(list, "sub"));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(dialog.Folder(), saves / "sub");
    QVERIFY(dialog.isVisible());
    // After the change of folder the first Down lands on the first row, "inner", and the second on
    // "deep.sav". The file name appears in the field only at the second.
    QTest::keyClick(list, Qt::Key_Down);  // the folder "inner": no name
    QVERIFY(FileNameField(&dialog)->text().isEmpty());
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(FileNameField(&dialog)->text(), QStringLiteral("deep.sav"));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.ChosenFile(), saves / "sub" / "deep.sav");
  }
  qv::GameFileDialog again(nullptr, qv::GameFileDialog::Mode::Load, saves);
  QCOMPARE(again.Folder(), saves);
  // Up goes as far as the root, and no further.
  again.show();
  // The loop below ends only because the button is disabled at the root, one click for each level
  // above Saves/. A button that stayed enabled there would keep the test running for ever.
  auto* up = Child<QPushButton>(&again, "up");
  while (up->isEnabled()) QTest::mouseClick(up, Qt::LeftButton);
  QCOMPARE(again.Folder(), fs::path("/"));
  // Escape is Cancel.
  QTest::keyClick(FileNameField(&again), Qt::Key_Escape);
  QVERIFY(!again.isVisible());
  QCOMPARE(again.result(), int(QDialog::Rejected));
  QVERIFY(again.ChosenFile().empty());
}

// At its own size the dialog fits the 800 x 600 screen with room for its
// title bar, and shows long names, large sizes and dates whole.
void MenuTest::gameFileDialogShowsColumnsWhole() {
  const fs::path saves = game_.base / "Saves";
  // Sizes and names are picked to be wide: six digits just under a million, a size in the
  // billions, and names of over forty characters.
  const std::pair<const char*, uintmax_t> files[] = {
      {"The long way round through the goblin cave.sav", 12345},
      {"Before the Evil Wizard's tower, second try.sav", 1'234'567'890},
      {"x.sav", 999'999},
  };
  for (auto [name, size] : files) {
    WriteFile(saves / name, "1\r\n");
    fs::resize_file(saves / name, size);  // sparse: no disk taken
    // Set after the writing and resizing, since both of those change the modification time. The
    // result is a date some 400 days back, not today's.
    fs::last_write_time(saves / name, fs::file_time_type::clock::now() - std::chrono::hours(24 * 400));
  }
  fs::create_directory(saves / "A folder with a rather long name of its own");
  qv::GameFileDialog dialog(nullptr, qv::GameFileDialog::Mode::Load, saves);
  dialog.show();
  // Sizes are final only once the window is on the screen, so the measuring below waits for that.
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  // A height of 560 leaves 40 of the 600 pixels for the title bar. On failure the message gives
  // the size found.
  QVERIFY2(dialog.frameGeometry().width() <= 800 && dialog.frameGeometry().height() <= 560,
           qPrintable(QStringLiteral("%1 x %2").arg(dialog.frameGeometry().width()).arg(dialog.frameGeometry().height())));
  QTreeWidget* list = FileList(&dialog);
  QCOMPARE(list->topLevelItemCount(), 4);
  for (int column = 0; column < 3; ++column) {
    const QString at = QStringLiteral("column %1").arg(column);
    // QTreeView makes this function protected while its base class has it public, hence the cast.
    // The call is virtual, so the tree's own version still runs.
    const int widest = static_cast<QAbstractItemView*>(list)->sizeHintForColumn(column);
    QVERIFY2(widest <= list->columnWidth(column), qPrintable(at));
    // The heading must fit too: in a column of short entries it can be the widest text.
    QVERIFY2(list->header()->sectionSizeHint(column) <= list->columnWidth(column), qPrintable(at));
  }
  // The columns together must not be wider than the visible area, or the list would need sideways
  // scrolling to show the date.
  QVERIFY2(list->header()->length() <= list->viewport()->width(),
           qPrintable(QStringLiteral("%1 in %2").arg(list->header()->length()).arg(list->viewport()->width())));
  // 1,234,567,890 / 1024 / 1024 / 1024 is 1.15 to two places (1.1498 before rounding), which is
  // shown as 1.1.
  QCOMPARE(RowNamed(list, "Before the Evil Wizard's tower, second try.sav")->text(1), QStringLiteral("1.1 GB"));
}

void MenuTest::gameFileDialogShowsAwkwardNames_data() {
  QTest::addColumn<bool>("saving");
  QTest::addColumn<QByteArray>("name");  // byte for byte
  QTest::addColumn<QString>("shown");    // in the list, the name field and the replace question
  // These are Unicode's invisible controls for the direction of text. They can make a name read in
  // another order than its bytes, here hiding where "exe" stands.
  for (const char16_t control :
       {u'\u061C', u'\u200E', u'\u200F', u'\u202A', u'\u202B', u'\u202C', u'\u202D', u'\u202E', u'\u2066',
        u'\u2067', u'\u2068', u'\u2069'}) {
    // Padded with zeros to four digits: 0x61C gives "61c", then "61C", then "061C", so the name
    // shows U+061C between the angle brackets.
    const QString code = QString::number(control, 16).toUpper().rightJustified(4, '0');
    QTest::addRow("U+%s", qPrintable(code))
        << false << (QStringLiteral("quest") + QChar(control) + QStringLiteral("vas.exe.sav")).toUtf8()
        << QStringLiteral(u"quest\u27E8U+%1\u27E9vas.exe.sav").arg(code);
  }
  QTest::newRow("U+202E, saving over it") << true << QStringLiteral(u"\u202Eevas.sav").toUtf8()
                                          << QStringLiteral(u"\u27E8U+202E\u27E9evas.sav");
  // The piece is 41 bytes long, so seven of them make 287. Cut to 251 and with the 4 bytes of
  // ".sav" added, the name has 255 bytes, the usual limit for one name on Linux file systems.
  const QByteArray noBlanks = QByteArray("Before_the_Evil_Wizards_tower_second_try_").repeated(7).left(251) + ".sav";
  // The same length with blanks, because text breaks into lines at blanks while the name above
  // offers none.
  const QByteArray blanks = QByteArray("Before the Evil Wizards tower second try ").repeated(7).left(251) + ".sav";
  QTest::newRow("255 bytes") << false << noBlanks << QString::fromUtf8(noBlanks);
  QTest::newRow("255 bytes with blanks, saving over it") << true << blanks << QString::fromUtf8(blanks);
  // U+202E takes three bytes in UTF-8, so three bytes are cut from the front to stay at exactly
  // 255.
  const QByteArray longAndTurned = QStringLiteral(u"\u202E").toUtf8() + noBlanks.mid(3);
  QTest::newRow("255 bytes after U+202E")
      << false << longAndTurned << QStringLiteral(u"\u27E8U+202E\u27E9") + QString::fromUtf8(noBlanks.mid(3));
}

// A name that would turn its letters round shows each such control as its
// code; a name too long for the list loses its middle, never the Size and
// Date beside it, and its tooltip shows it whole on the screen. Either way
// the row still picks its file by its exact bytes.
void MenuTest::gameFileDialogShowsAwkwardNames() {
  QFETCH(bool, saving);
  QFETCH(QByteArray, name);
  QFETCH(QString, shown);
  const fs::path saves = game_.base / "Saves";
  // Built from the raw bytes, not by way of the shown text, since the two differ for a name with
  // control characters.
  const fs::path file = saves / name.toStdString();
  WriteFile(file, "1\r\n");
  WriteFile(saves / "short.sav", "1\r\n");
  qv::GameFileDialog dialog(nullptr, saving ? qv::GameFileDialog::Mode::Save : qv::GameFileDialog::Mode::Load, saves);
  dialog.show();
  QVERIFY(QTest::qWaitForWindowExposed(&dialog));
  QTreeWidget* list = FileList(&dialog);
  // Found by its displayed form, which proves that the list shows the code and not the control
  // itself. If no row matches, the check below prints the names that are there.
  QTreeWidgetItem* row = RowNamed(list, shown);
  QVERIFY2(row, qPrintable(Names(list).join(QStringLiteral(" | "))));

  // The tooltip: the whole name, which may break where it is too long for
  // a line, and on the screen.
  QString tip = row->toolTip(0);
  // The tooltip may hold zero-width spaces, U+200B, as places where a long name can break. They
  // are taken out before comparing, as they are not part of the name.
  QCOMPARE(tip.remove(QChar(0x200B)), shown);
  const QModelIndex index = list->indexFromItem(row);
  const QRect nameCell = list->visualRect(index);
  // Cut down to the visible part first, so that the point lies inside the viewport even if the
  // cell reaches beyond it.
  const QPoint over = (nameCell & list->viewport()->rect()).center();
  // Asks for the tooltip directly, without waiting for the mouse to rest. The global position
  // matters because the tip is placed on the screen by it.
  QHelpEvent help(QEvent::ToolTip, over, list->viewport()->mapToGlobal(over));
  QApplication::sendEvent(list->viewport(), &help);
  QWidget* tipLabel = nullptr;
  // The tooltip is a private Qt class and cannot be named in a cast, so it is found by its class
  // name among the visible top-level windows.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->inherits("QTipLabel") && top->isVisible()) tipLabel = top;
  QVERIFY(tipLabel);
  QVERIFY2(dialog.screen()->geometry().contains(tipLabel->frameGeometry()),
           qPrintable(QStringLiteral("%1 wide").arg(tipLabel->width())));
  // Otherwise the next row's search for a visible tooltip could find this one.
  QToolTip::hideText();

  // Size and Date stay whole within the list, to the right of the name.
  for (int column : {1, 2}) {
    const QRect cell = list->visualRect(index.siblingAtColumn(column));
    const QString at = QStringLiteral("column %1 at %2..%3 of %4")
                           .arg(column).arg(cell.left()).arg(cell.right()).arg(list->viewport()->width());
    // Three checks for each column: inside the visible area, wide enough for its widest text, and
    // not overlapped by the name. The failure text gives the cell's edges and the viewport's
    // width.
    QVERIFY2(list->viewport()->rect().contains(cell), qPrintable(at));
    QVERIFY2(cell.width() >= static_cast<QAbstractItemView*>(list)->sizeHintForColumn(column), qPrintable(at));
    QVERIFY2(cell.left() > nameCell.right(), qPrintable(at));
  }
  QVERIFY(!row->text(1).isEmpty() && !row->text(2).isEmpty());

  // Chosen, it shows in the name field as in the list, and picks its file.
  ClickRow(list, row);
  QCOMPARE(FileNameField(&dialog)->text(), shown);
  // The file exists already, so in Save mode the dialog asks before replacing it and would stay
  // open without a Yes.
  if (saving) game_.dialogs->answers = {QMessageBox::Yes};
  QTest::keyClick(FileNameField(&dialog), Qt::Key_Return);
  QCOMPARE(dialog.result(), int(QDialog::Accepted));
  // The field holds the shown text, with codes in place of controls, yet the chosen path must
  // equal the real bytes. The dialog therefore cannot simply build the path from the field.
  QCOMPARE(dialog.ChosenFile(), file);
  QCOMPARE(game_.dialogs->asked.size(), size_t(saving ? 1 : 0));
  if (saving)
    QCOMPARE(game_.dialogs->asked[0].text, shown + QStringLiteral(" already exists.\r\nDo you want to replace it?"));
}

void MenuTest::gameFileDialogDates_data() {
  QTest::addColumn<qint64>("seconds");   // the file's modification time, since 1970
  QTest::addColumn<QDateTime>("shown");  // invalid: the date is unknown, left empty
  const auto utc = [](int year, int month, int day, int hour, int minute, int second) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
  };
  // A signed 64-bit count of nanoseconds holds about 9,223,372,036 seconds either way. Counted
  // from 1970 that reaches back to 1677 and on to 2262, the two dates tested here.
  QTest::newRow("1677, beyond the file clock") << qint64{-9'223'372'036} << utc(1677, 9, 21, 0, 12, 44);
  QTest::newRow("2262, at the system clock's end") << qint64{9'223'372'036} << utc(2262, 4, 11, 23, 47, 16);
  // The dates shown run from year 1 to year 9999. Each end is tested with its last good second and
  // the one just past it, which must leave the column empty.
  QTest::newRow("the first second of year 1") << qint64{-62'135'596'800} << utc(1, 1, 1, 0, 0, 0);
  QTest::newRow("the second before") << qint64{-62'135'596'801} << QDateTime();
  QTest::newRow("the last second of 9999") << qint64{253'402'300'799} << utc(9999, 12, 31, 23, 59, 59);
  QTest::newRow("the second after") << qint64{253'402'300'800} << QDateTime();
  // Seconds this large overflow 64 bits as soon as they are multiplied into milliseconds, so the
  // range has to be checked before any conversion.
  QTest::newRow("the earliest time") << std::numeric_limits<qint64>::min() << QDateTime();
  QTest::newRow("the latest time") << std::numeric_limits<qint64>::max() << QDateTime();
}

// Any date a file system keeps is shown or left empty, never overflowed.
void MenuTest::gameFileDialogDates() {
  QFETCH(qint64, seconds);
  QFETCH(QDateTime, shown);
  // Memory keeps any time; a disk's file system may keep a narrower span.
  QTemporaryDir memory(QStringLiteral("/dev/shm/qv-dates-XXXXXX"));
  // If the memory folder could not be made, the game's own Saves/ serves instead.
  const fs::path folder = memory.isValid() ? fs::path(memory.path().toStdString()) : game_.base / "Saves";
  const fs::path file = folder / "dated.sav";
  WriteFile(file, "1\r\n");
  // The first entry is the access time and the second the modification time, each as seconds and
  // nanoseconds. The call takes plain seconds, so the test itself never passes through a C++ clock
  // that might overflow.
  const timespec times[2] = {{seconds, 0}, {seconds, 0}};
  QVERIFY(utimensat(AT_FDCWD, file.c_str(), times, 0) == 0);
  struct stat st {};
  QVERIFY(stat(file.c_str(), &st) == 0);
  // Read back because a file system may accept a time and store another. The row is then skipped,
  // as the list would rightly show the stored time.
  if (st.st_mtim.tv_sec != seconds) QSKIP("the file system keeps no such time");

  qv::GameFileDialog dialog(nullptr, qv::GameFileDialog::Mode::Load, folder);
  QTreeWidgetItem* row = RowNamed(FileList(&dialog), "dated.sav");
  QVERIFY(row);
  // The table is in UTC and the list shows local time. Converting here keeps the test independent
  // of the machine's time zone.
  const QString date = shown.isValid() ? shown.toLocalTime().toString(QStringLiteral("yyyy-MM-dd  HH:mm")) : QString();
  QCOMPARE(row->text(2), date);
}

void MenuTest::saveAndLoadThroughTheDialog_data() {
  QTest::addColumn<QByteArray>("folder");  // the base folder's name, byte for byte
  QTest::addColumn<QByteArray>("saved");   // the saved game's name
  QTest::newRow("plain names") << QByteArray("game") << QByteArray("mine.sav");
  // The byte E9 alone is not valid UTF-8, so such a name is damaged by a plain trip through
  // Unicode text. These rows put it in the folder, in the file, and in both.
  QTest::newRow("base folder not UTF-8") << QByteArray("caf\xe9") << QByteArray("mine.sav");
  QTest::newRow("saved game not UTF-8") << QByteArray("game") << QByteArray("caf\xe9.sav");
  QTest::newRow("both not UTF-8") << QByteArray("caf\xe9") << QByteArray("caf\xe9.sav");
}

// A real Save and Load, the program's own dialog driven by keys and mouse:
// each opens in this game's Saves/, the saved game is listed under the name
// the platform shows for it and loads by its exact bytes, and nothing
// appears in the home folder.
void MenuTest::saveAndLoadThroughTheDialog() {
  QFETCH(QByteArray, folder);
  QFETCH(QByteArray, saved);
  const fs::path base = game_.base / folder.toStdString();
  const fs::path saves = base / "Saves";
  fs::create_directories(saves);
  fs::current_path(base);
  std::string reason;
  QVERIFY2(qv::OpenGameFolder().ok(), "the folder opens");
  qv::Main();
  // Comes after Main(), so that nothing Main() sets up can overwrite these values.
  SetUpGameInProgress();
  qv::frmPLAY* play = game_.OpenPlay();
  const std::string game = qv::GameFileText();
  // A picture of the home folder before anything is saved, compared again at the very end. The
  // check below makes sure that there is a home folder to look at, since an empty path would prove
  // nothing.
  const std::set<fs::path> home = Tree(HomeFolder());
  QVERIFY(!HomeFolder().empty());
  game_.dialogs->realFileDialogs = true;

  fs::path shownIn;
  // Registered before the menu command, because Trigger() does not come back while the dialog is
  // open. The folder is copied out, as the dialog can no longer be asked afterwards.
  WhenShown<qv::GameFileDialog>([&](qv::GameFileDialog* dialog) {
    shownIn = dialog->Folder();
    QTest::keyClicks(FileNameField(dialog), QStringLiteral("typed"));
    QTest::keyClick(FileNameField(dialog), Qt::Key_Return);
  });
  Trigger(play, "mnuSave");
  QCOMPARE(shownIn, saves);
  QCOMPARE(QString::fromStdString(ReadFile(saves / "typed.sav")), QString::fromStdString(game));
  // Bytes that are not valid text cannot be typed as keys, so the game is saved under a plain name
  // and then renamed on the disk.
  if (saved != "typed.sav") fs::rename(saves / "typed.sav", saves / saved.toStdString());

  qv::CurLoc = 20;  // played on
  qv::Counters[0] = 30;
  bool listed = false;
  WhenShown<qv::GameFileDialog>([&](qv::GameFileDialog* dialog) {
    shownIn = dialog->Folder();
    QTreeWidget* list = FileList(dialog);
    QTreeWidgetItem* row = RowNamed(list, QFile::decodeName(saved));
    // Kept in a variable and checked after the command: inside the lambda a failed QVERIFY would
    // only leave the lambda and the test would run on.
    listed = row != nullptr;
    if (!row) return;
    ClickRow(list, row);
    QTest::keyClick(list, Qt::Key_Return);
  });
  Trigger(game_.Play(), "mnuLoad");
  QCOMPARE(shownIn, saves);
  QVERIFY(listed);
  QVERIFY(game_.dialogs->asked.empty());
  QCOMPARE(QString::fromStdString(qv::GameFileText()), QString::fromStdString(game));
  QCOMPARE(LabelText(game_.Play(), "lblTitleBar"), QStringLiteral(" QUORVANTIS          Move  17"));
  // The same set of paths as before, so neither dialog left a file or folder there.
  QCOMPARE(Tree(HomeFolder()), home);
}

void MenuTest::restores_data() {
  QTest::addColumn<QString>("entry");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<bool>("dead");
  // Two menu entries, OK or Cancel, alive or dead: eight rows. The dead ones matter because a
  // restore is the way back into play.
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
  // The move numbers come from the counters saved with each position by SetUpGameInProgress(): 11
  // for the safe one and 15 for the last one.
  QCOMPARE(box.text, safe ? QStringLiteral("Do you want to restore the game to a safe position?   (Move # 11)  ")
                          : QStringLiteral("Do you want to restore the game to the point where you last entered the "
                                           "previous location?   (Move # 15)  "));
  QCOMPARE(box.buttons, QMessageBox::Ok | QMessageBox::Cancel);
  QCOMPARE(box.icon, qv::Dialogs::Icon::Question);

  const fs::path autosave = game_.base / "Data" / "autosave.dat";
  // Nothing has saved automatically in this test so far, so an automatic save found here could
  // only come from the cancelled restore.
  if (!ok) {
    QCOMPARE(QString::fromStdString(qv::GameFileText()), QString::fromStdString(before));
    QVERIFY(!Exists(autosave));
    return;
  }
  QCOMPARE(int{qv::CurLoc}, safe ? 14 : 16);
  QCOMPARE(int{qv::Counters[0]}, safe ? 11 : 15);
  QCOMPARE(qv::EntryLoc, qv::CurLoc);
  QCOMPARE(QString::fromStdString(ReadFile(autosave)), QString::fromStdString(qv::GameFileText()));
  // Save and Load replace the play screen; a restore keeps the same form, so here the old pointer
  // stays valid.
  QCOMPARE(game_.Play(), play);  // redrawn in place
  QCOMPARE(LabelText(play, "lblTitleBar"),
           QStringLiteral(" QUORVANTIS          Move  ") + QString::number(safe ? 11 : 15));
  QCOMPARE(Story(play), DescriptionView());
}

// The automatic save file serves as the sign that a command was carried out: a click on the
// location makes one for a living player and none for a dead one.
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
  // Waits for the writer thread before the file is removed. Otherwise that write could land after
  // the removal, and the file found below would say nothing about the click.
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
  // Null in the rows without help; Watch() then does nothing.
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
  // The ordinary question sets no default button. The warning about a failed autosave, in
  // leavingWhileTheAutosaveFails(), sets No.
  QCOMPARE(box.defaultButton, QMessageBox::NoButton);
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
  // Help goes first and the play screen last.
  QCOMPARE(log.order, help ? (QStringList{"frmHelp", "frmPLAY"}) : QStringList{"frmPLAY"});
  // The signal may come only after the event loop has run on, so this waits for it instead of
  // checking at once.
  QTRY_COMPARE(ended.count(), 1);
}

// While the newest autosave has failed every way out warns first, and No
// (Return too) stays; while it works, EXIT PROGRAM and the close buttons
// ask nothing. The last move's autosave fails while the player leaves: the
// way out learns of it before it decides.
void MenuTest::leavingWhileTheAutosaveFails_data() {
  QTest::addColumn<QString>("way");
  QTest::addColumn<bool>("failing");
  QTest::addColumn<bool>("yes");
  for (const char* way : {"mnuQuit", "mnuExit", "play close button", "cmdExit", "start-up close button"}) {
    QTest::addRow("%s, failing, No", way) << QString::fromLatin1(way) << true << false;
    QTest::addRow("%s, failing, Yes", way) << QString::fromLatin1(way) << true << true;
  }
  // QUIT and EXIT are missing here because they ask their usual question even when saving works;
  // quit() covers them.
  for (const char* way : {"play close button", "cmdExit", "start-up close button"})
    QTest::addRow("%s, working", way) << QString::fromLatin1(way) << false << true;
}

void MenuTest::leavingWhileTheAutosaveFails() {
  QFETCH(QString, way);
  QFETCH(bool, failing);
  QFETCH(bool, yes);
  const bool onStartUp = way == "cmdExit" || way.startsWith("start-up");
  // The start-up screen is already open after SetUp(), while the play screen has to be opened
  // first. The casts give both branches one type, and the QPointer shows later whether the form
  // was deleted.
  const QPointer<QWidget> form =
      onStartUp ? static_cast<QWidget*>(game_.screens->StartUp()) : static_cast<QWidget*>(game_.OpenPlay());
  QVERIFY(form && form->isVisible());
  std::unique_ptr<qv::SysCallOverride> full;
  // Installed before the automatic save is started and kept until the way out has been taken,
  // because the write happens on another thread at some point in between.
  if (failing) full = std::make_unique<qv::SysCallOverride>(&qv::SysCalls::write, SlowNoSpace);
  game_.dialogs->asked.clear();
  (void)qv::AutoSave();  // the last move's, still on the writer thread
  QSignalSpy ended(game_.screens.get(), &qv::Screens::allScreensClosed);
  // The failure is told as it is learnt, then the way out asks.
  game_.dialogs->answers = {QMessageBox::Ok, yes ? QMessageBox::Yes : QMessageBox::No};
  // With saving in order there is no failure to report, so the OK is dropped. The check further
  // down expects no box at all.
  if (!failing) game_.dialogs->answers.pop_front();

  if (way.endsWith("close button")) {
    PlayerCloses(form);
  } else if (onStartUp) {
    Click(Child(form, "cmdExit"));
  } else {
    Trigger(form, way.toLatin1().constData());
  }
  Flush();

  full.reset();
  if (!failing) {
    QVERIFY(game_.dialogs->asked.empty());
    QTRY_COMPARE(ended.count(), 1);
    return;
  }
  QCOMPARE(game_.dialogs->asked.size(), size_t{2});
  QCOMPARE(game_.dialogs->asked[0].title, QStringLiteral("FILE ERROR"));
  const Asked& box = game_.dialogs->asked[1];
  QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
  QCOMPARE(box.defaultButton, QMessageBox::No);
  QCOMPARE(box.icon, qv::Dialogs::Icon::Warning);
  // The warning must repeat the actual reason, not just say that something failed.
  QVERIFY2(box.text.contains(QString::fromStdString(qv::AutoSaveFailure())), qPrintable(box.text));
  QVERIFY2(box.text.contains(QStringLiteral("are not saved")), qPrintable(box.text));
  // The start-up screen has no SAVE of its own, so its advice goes by way of continuing the game
  // first.
  QVERIFY2(box.text.contains(onStartUp ? QStringLiteral("CONTINUE CURRENT GAME and SAVE it")
                                       : QStringLiteral("SAVE the game")),
           qPrintable(box.text));
  if (yes) {
    QTRY_COMPARE(ended.count(), 1);
    QVERIFY(!game_.Play() && !game_.screens->StartUp());
  } else {
    QVERIFY(form && form->isVisible());
    // Gives a late signal time to arrive; a count of zero taken at once would prove little.
    QTest::qWait(10);
    QCOMPARE(ended.count(), 0);
  }
}

// The player saved the game in play as the warning advises: leaving asks
// the usual question again, until an autosave fails once more.
void MenuTest::leavingAfterTheGameWasSaved() {
  qv::frmPLAY* play = game_.OpenPlay();
  auto full = std::make_unique<qv::SysCallOverride>(&qv::SysCalls::write, NoSpace);
  (void)qv::AutoSave();
  // The write must meet the full disk before the override is removed on the next line. Without the
  // wait it could run later and succeed.
  qv::DrainAutoSave();
  full.reset();
  game_.dialogs->files = {game_.base / "Saves" / "kept.sav"};
  Trigger(play, "mnuSave");
  QVERIFY(Exists(game_.base / "Saves" / "kept.sav"));
  // Drops the boxes raised so far, so that entry 0 below is the question asked by QUIT.
  game_.dialogs->asked.clear();
  Trigger(game_.Play(), "mnuQuit");  // answered No
  QCOMPARE(game_.dialogs->asked.size(), size_t{1});
  QCOMPARE(game_.dialogs->asked[0].text, QStringLiteral("Quit playing and return to Windows?"));

  full = std::make_unique<qv::SysCallOverride>(&qv::SysCalls::write, NoSpace);
  (void)qv::AutoSave();  // a later move, not saved
  qv::DrainAutoSave();
  full.reset();
  Trigger(game_.Play(), "mnuQuit");
  // The list was not cleared since the first QUIT: entry 0 is still its question, and entry 1 is
  // the warning asked now.
  QCOMPARE(game_.dialogs->asked.size(), size_t{2});
  QVERIFY2(game_.dialogs->asked[1].text.contains(QStringLiteral("are not saved")),
           qPrintable(game_.dialogs->asked[1].text));
}

void MenuTest::startUpScreenThenContinue() {
  SetUpGameInProgress();
  qv::frmPLAY* play = game_.OpenPlay();
  // Opened so that the check below can show that going to the start-up screen closes help as well.
  game_.screens->ShowHelp();
  (void)qv::AutoSave();  // as the last turn left it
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
  // Between two screens no window of the game may be open for a moment, yet that must not count as
  // the end of the program.
  QCOMPARE(ended.count(), 0);
}

void MenuTest::continueAfterAFailedAutosave() {
  SetUpGameInProgress();
  qv::frmPLAY* play = game_.OpenPlay();
  (void)qv::AutoSave();
  // The last save that worked, at move 17. The game then goes on to move 18 and its save fails, so
  // the file is one move behind the memory.
  const std::string stale = ReadFile(game_.base / "Data" / "autosave.dat");
  qv::Counters[0] = 18;  // played on while the disk was full
  qv::CurLoc = 14;
  {
    // The braces end the override; the wait for the writer thread has to stay inside them, so that
    // the write fails and does not run afterwards on a working disk.
    const qv::SysCallOverride full(&qv::SysCalls::write, NoSpace);
    (void)qv::AutoSave();
    qv::DrainAutoSave();  // the writer thread has met the full disk
  }
  const std::string newer = qv::GameFileText();
  Trigger(play, "mnuStartUp");
  Click(Child(game_.screens->StartUp(), "cmdContinue"));
  Flush();
  // The opposite of startUpScreenThenContinue(): since the last save failed, Continue must keep
  // the newer game in memory. Reading the file would throw away move 18.
  QCOMPARE(QString::fromStdString(qv::GameFileText()), QString::fromStdString(newer));
  // The failed write must leave the older save whole, so that there is still something to fall
  // back on.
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
  // Counts the visible help windows, adding 1 for each match. The pointer check above alone would
  // miss a second window that Screens does not know of.
  for (QWidget* w : QApplication::topLevelWidgets()) helps += qobject_cast<qv::frmHelp*>(w) && w->isVisible();
  QCOMPARE(helps, 1);
  QVERIFY(play->isVisible());

  const std::string before = qv::GameFileText();
  fs::current_path(fs::temp_directory_path());
  Click(Child(help, "cmdDone"));
  Flush();
  // DONE deletes the help window and does not merely hide it, so the next HELP builds a new one.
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
    // The yardstick: the same text, font and options in a layout of its own, free of the widget's
    // width and margins.
    QTextLayout alone(block.text(), document->defaultFont());
    alone.setTextOption(shown->textOption());
    alone.beginLayout();
    // createLine() gives an invalid line once the text is used up. Each line needs its width
    // before the next is made, because the width decides where the next one starts.
    for (QTextLine line = alone.createLine(); line.isValid(); line = alone.createLine()) line.setLineWidth(733);
    alone.endLayout();
    QCOMPARE(shown->lineCount(), alone.lineCount());
    for (int i = 0; i < shown->lineCount(); ++i) {
      QCOMPARE(shown->lineAt(i).width(), 733.0);
      // Equal line counts could still hide different breaks, so the first character of each line
      // is compared too.
      QCOMPARE(shown->lineAt(i).textStart(), alone.lineAt(i).textStart());
    }
    wrapped += shown->lineCount() > 1;
  }
  // Guards against an empty pass: if the text were short or missing, the comparisons above would
  // agree without testing any break.
  QVERIFY(wrapped >= 10);  // the long paragraphs all wrap
}

void MenuTest::focusedButtonTakesReturn_data() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("key");
  const std::pair<const char*, const char*> buttons[] = {{"start-up", "cmdNew"},  {"start-up", "cmdExit"},
                                                         {"start-up", "cmdContinue"}, {"help", "cmdDone"},
                                                         {"map", "cmdLever"},     {"map", "cmdBack"}};
  const std::pair<Qt::Key, const char*> keys[] = {
      {Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}, {Qt::Key_Space, "Space"}};
  // Six buttons by three keys, 18 rows. The key is stored as an int to match the column's type,
  // since QFETCH needs the exact type.
  for (auto [screen, button] : buttons)
    for (auto [key, name] : keys) QTest::addRow("%s %s, %s", screen, button, name) << screen << button << int(key);
}

// Return and Enter press the focused button of every screen once, as Space
// does; the start-up and help screens open with theirs focused.
void MenuTest::focusedButtonTakesReturn() {
  QFETCH(QString, screen);
  QFETCH(QString, button);
  QFETCH(int, key);
  QWidget* form = game_.screens->StartUp();
  if (screen == "help") {
    Trigger(game_.OpenPlay(), "mnuHelp");
    form = game_.screens->Help();
  } else if (screen == "map") {
    game_.OpenPlay();
    // Set after the play screen has opened and before the map is asked for, so that the map opens
    // for this place and has its lever button.
    qv::CurLoc = 62;  // an area with a lever
    qv::NotifyOpenMineMap();  // without pictures: told, and the map opens
    Flush();
    form = game_.screens->MineMap();
  }
  QVERIFY(form && form->isVisible());
  auto* target = Child<QPushButton>(form, button.toLatin1().constData());
  // Has to come before setFocus(), which would hide a wrong first focus.
  if (button == "cmdNew" || button == "cmdDone") QCOMPARE(form->focusWidget(), target);
  target->setFocus();
  QCOMPARE(form->focusWidget(), target);
  QSignalSpy pressed(target, &QAbstractButton::clicked);
  // Key_Enter is the key on the number pad, so it is sent with the keypad modifier as a real
  // keyboard would do. The event goes to the widget in focus, the way a player's key would arrive.
  QTest::keyClick(form->focusWidget(), Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
  // Exactly one: a key handled both by the button and by the window would press it twice.
  QCOMPARE(pressed.count(), 1);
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
  // The start-up rows must not open the play screen, so they have no play pointer to use.
  qv::frmPLAY* play = screen == "start-up" ? nullptr : game_.OpenPlay();
  if (screen == "help") Trigger(play, "mnuHelp");
  QWidget* form = screen == "play"   ? static_cast<QWidget*>(play)
                  : screen == "help" ? static_cast<QWidget*>(game_.screens->Help())
                                     : static_cast<QWidget*>(game_.screens->StartUp());
  QVERIFY(form && form->isVisible());
  QSignalSpy ended(game_.screens.get(), &qv::Screens::allScreensClosed);
  fs::current_path(fs::temp_directory_path());

  if (byX) {
    // Only the X server's message is made up here; the native window itself still exists. This is
    // the news a program gets when its window is destroyed from elsewhere.
    xcb_destroy_notify_event_t event{};
    event.response_type = XCB_DESTROY_NOTIFY;
    event.event = event.window = static_cast<xcb_window_t>(form->winId());
    qintptr result = 0;
    // Hands the message to the installed native event filters under the type name that Qt uses for
    // X events, as if it had just been read from the server.
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &event, &result);
  } else {
    // Takes away the native window behind the form but leaves the QWidget, so the program has to
    // notice the loss by itself.
    form->windowHandle()->destroy();
  }
  Flush();
  Flush();

  if (screen == "help") {
    QVERIFY(!game_.screens->Help());
    QVERIFY(game_.Play() == play && play->isVisible());
    // Opening help again proves that the program has let go of the lost window and does not try to
    // raise it.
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
  // Credits and disclaimer are plain messages: an OK button and no icon, with line breaks written
  // as carriage return and line feed.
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
  // The program's name is put into the text with two blanks on either side. With "X", five blanks
  // and the 17 characters of "Users of  X  must" make the 22 compared here.
  QCOMPARE(qv::LegalText("X").left(22), QStringLiteral("     Users of  X  must"));
}

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header; without it the meta-object code would be missing when linking.
QV_SCREEN_TEST_MAIN(MenuTest)
#include "tst_menus.moc"
