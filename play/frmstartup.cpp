/*
 * Builds the start-up window and carries out its three choices: go on with the automatic save,
 * replace it with a new game, or leave. Each click handler first settles the game state through
 * the shared menu steps, then has Screens swap the windows. The handlers close this very window
 * while still running in it, which works because Screens deletes a closed form later, from the
 * event loop.
 */
#include "play/frmstartup.h"

#include <QPlainTextEdit>

#include "play/dialogs.h"
#include "play/game_menus.h"
#include "play/screens.h"
#include "world/game_folder.h"
#include "world/state.h"

namespace qv {

QString WelcomeText() {
  return QStringLiteral(
      "\r\nWelcome to Quorvantis!"
      "\r\n\r\nPlease Read This!"
      "\r\n\r\nBe sure to run this program with a screen resolution of 800 X 600 High Color (16 bit). Otherwise it "
      "may not appear properly. "
      "\r\n\r\nIf this is your first game be sure to click on the HELP selection on the Menu Bar before beginning "
      "play."
      "\r\n\r\nAlthough the interface is extremely simple it is not completely intuitive. The HELP menu gives all "
      "the details.");
}

frmStartUp::frmStartUp(Screens& screens) : screens_(screens) {
  setObjectName("frmStartUp");
  setFixedSize(792, 573);
  setFont(GameFont(9.75, true));
  SetBackground(this, QPalette::Window, QColor(0x00, 0x80, 0x00));

  RichTextBox1 = new QPlainTextEdit(this);
  SetUpTextBox(RichTextBox1, "RichTextBox1", {8, 16, 623, 276}, GameFont(9.75, true));
  SetBackground(RichTextBox1, QPalette::Base, QColor(0xFF, 0xFF, 0x80));

  const QFont bold12 = GameFont(12, true);
  cmdExit = new QPushButton(QStringLiteral("EXIT PROGRAM"), this);
  Place(cmdExit, "cmdExit", {10, 304, 623, 58}, bold12);

  cmdContinue = new WrapButton(QStringLiteral("CONTINUE CURRENT GAME"), this);
  Place(cmdContinue, "cmdContinue", {649, 376, 128, 94}, bold12);
  SetBackground(cmdContinue, QPalette::Button, QColor(0xC0, 0xC0, 0xC0));

  // Its lower edge lies below the window's; the window cuts it off.
  cmdNew = new WrapButton(QStringLiteral("START A  NEW GAME"), this);
  // The button ends at 484 + 94 = 578, and the window is 573 high, so 5 pixels are cut off.
  Place(cmdNew, "cmdNew", {650, 484, 128, 94}, bold12);
  SetBackground(cmdNew, QPalette::Button, QColor(0xC0, 0xC0, 0xC0));

  // The calls chain, each starting from the widget the one before ended on, so their order
  // matters.
  setTabOrder(cmdNew, cmdExit);
  setTabOrder(cmdExit, cmdContinue);
  setTabOrder(cmdContinue, RichTextBox1);
  cmdNew->setFocus();

  RichTextBox1->setPlainText(ShownText(WelcomeText()));

  connect(cmdContinue, &QPushButton::clicked, this, &frmStartUp::cmdContinue_Click);
  connect(cmdNew, &QPushButton::clicked, this, &frmStartUp::cmdNew_Click);
  connect(cmdExit, &QPushButton::clicked, this, &frmStartUp::cmdExit_Click);
}

void frmStartUp::cmdContinue_Click() {
  ContinueGame();
  // Closing the last screen queues the check that ends the program; ShowPlay runs before that
  // check, so it finds the play screen open.
  screens_.CloseStartUp();
  screens_.ShowPlay();
}

void frmStartUp::cmdNew_Click() {
  const auto answer = CurrentDialogs().Ask(
      this, QStringLiteral("NEW GAME"),
      QStringLiteral("By starting a new game you will not be able to continue your old game, which will be "
                     "deleted.\r\n\r\nYou will completely lose your current game position and all automatic "
                     "restore positions.\r\n\r\nHowever you can still load any old game positions which you saved "
                     "yourself."),
      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Dialogs::Icon::None);
  // No and Cancel both stop here, before NewGame overwrites the automatic save.
  if (answer != QMessageBox::Yes) return;
  NewGame();
  screens_.CloseStartUp();
  screens_.CloseHelp();
  screens_.CloseMineMap();
  // An open play screen must go first, as ShowPlay would otherwise show it again instead of
  // building one from the new game.
  screens_.ClosePlay();
  screens_.ShowPlay();
}

namespace {
// The game in memory can still be saved from the play screen.
const QString kContinueAndSave = QStringLiteral("CONTINUE CURRENT GAME and SAVE it");
}  // namespace

void frmStartUp::cmdExit_Click() {
  // False only when an autosave has failed and the player does not answer Yes to leaving.
  if (!UnsavedGameLeft(this, QStringLiteral("EXIT PROGRAM"), kContinueAndSave)) return;
  MakeAppPathCurrent();
  screens_.CloseAll();
}

bool frmStartUp::CloseAsked() {
  return UnsavedGameLeft(this, QString::fromStdString(TitleText), kContinueAndSave);
}

}  // namespace qv
