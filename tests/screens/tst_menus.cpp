// The play screen's menus: save and load, the restores, quit, the start-up
// screen, help, credits and the legal disclaimer.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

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

}  // namespace

class MenuTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { game_.SetUp(); }
  void cleanup() { game_.TearDown(); }

  void saveThenLoad();
  void saveCancelledOrFailedOnlyRedraws_data();
  void saveCancelledOrFailedOnlyRedraws();
  void loadThatChangesNothing_data();
  void loadThatChangesNothing();
  void gameFileDialog();
  void gameFileDialogAsksBeforeReplacing();
  void restores_data();
  void restores();
  void commandsWorkAgainAfterRestoringFromDeath();
  void quit_data();
  void quit();
  void startUpScreenThenContinue();
  void helpOpensOnce();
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

void MenuTest::saveCancelledOrFailedOnlyRedraws_data() {
  QTest::addColumn<QString>("answer");  // the file name picked; empty: cancelled
  QTest::newRow("cancelled") << QString();
  QTest::newRow("folder missing") << QStringLiteral("no-such-folder/game.sav");
}

void MenuTest::saveCancelledOrFailedOnlyRedraws() {
  QFETCH(QString, answer);
  SetUpGameInProgress();
  QPointer<qv::frmPLAY> play = game_.OpenPlay();
  const std::string before = qv::GameFileText();
  if (!answer.isEmpty()) game_.dialogs->files = {game_.base / answer.toStdString()};
  Trigger(play, "mnuSave");
  QVERIFY(play.isNull());
  QVERIFY(game_.Play() && game_.Play()->isVisible());
  QVERIFY(game_.dialogs->asked.empty());  // no message of any kind
  QVERIFY(fs::is_empty(game_.base / "Saves"));
  QCOMPARE(QString::fromStdString(qv::GameFileText()), QString::fromStdString(before));
}

void MenuTest::loadThatChangesNothing_data() {
  QTest::addColumn<QString>("content");  // of the file picked; "cancel": the dialog is cancelled
  QTest::newRow("cancelled") << QStringLiteral("cancel");
  QTest::newRow("not a game file") << QStringLiteral("Dear diary,\r\ntoday I saved the kingdom.\r\n");
  QTest::newRow("ends early") << QStringLiteral("12\r\n1\r\n0\r\n");
  QTest::newRow("missing") << QString();
}

void MenuTest::loadThatChangesNothing() {
  QFETCH(QString, content);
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
  QVERIFY(game_.dialogs->asked.empty());
  QVERIFY(play.isNull());
  QCOMPARE(Story(game_.Play()), DescriptionView());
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
  QV_REQUIRE_TURN_CYCLE();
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
