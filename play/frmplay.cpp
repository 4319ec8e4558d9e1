#include "play/frmplay.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "play/boxes.h"
#include "play/dialogs.h"
#include "play/game_menus.h"
#include "play/screens.h"
#include "rules/turn.h"
#include "world/gamefile.h"
#include "world/restore.h"
#include "world/state.h"

namespace qv {

namespace {

constexpr QSize kClientSize(796, 579);
const QColor kFormColour(0xC0, 0xC0, 0xC0);

ChoiceList* MakeList(QWidget* parent, const char* name, const QRect& rect) {
  auto* list = new ChoiceList(parent);
  list->setObjectName(name);
  list->setGeometry(rect);
  list->setFont(GameFont(9.75, false));
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  return list;
}

// A command label: bold 12, framed, its caption centred.
ClickLabel* CommandLabel(QWidget* parent, const char* name, const char* text, const QRect& rect, QColor colour) {
  auto* label = new ClickLabel(parent);
  SetUpLabel(label, name, QString::fromLatin1(text), rect, colour, GameFont(12, true), true, Qt::AlignCenter);
  return label;
}

// The row of lstObjects (Location above 0) or lstItems (carried) that shows
// a chosen object, 0 if it shows none.
int ChosenRow(int16_t object, bool carried) {
  if (object < 1 || object > MaxObj) return 0;
  const ObjectRec& rec = Objects[object];
  return (carried ? rec.Location == LOCATION_CARRIED : rec.Location > 0) ? rec.Index : 0;
}

// The object that the last rebuild of a list put on a 1-based row, 0 for
// none.
int16_t OnRow(const std::vector<int16_t>& numbers, int16_t row) {
  return row >= 1 && static_cast<size_t>(row) <= numbers.size() ? numbers[static_cast<size_t>(row - 1)] : int16_t{0};
}

// A save or load that failed, with the reason the game file gave.
void TellFailure(QWidget* parent, const QString& title, const QString& what, const QString& outcome) {
  CurrentDialogs().Ask(parent, title,
                       what + QStringLiteral("\r\n\r\n") + QString::fromStdString(LastFileError()) +
                           QStringLiteral("\r\n\r\n") + outcome,
                       QMessageBox::Ok, Dialogs::Icon::Warning);
}

QString RestorePrompt(const char* question, int16_t move) {
  return QString::fromLatin1(question) + QStringLiteral("   (Move # ") + QString::number(move) +
         QStringLiteral(")  ");
}

}  // namespace

frmPLAY::frmPLAY(Screens& screens) : screens_(screens) {
  setObjectName("frmPLAY");
  BuildControls();
  BuildMenus();
  Connect();
  display_.Load(ListLayout{lstObjects->height(), lstItems->height(), lstItems->y(), lblItems->y(),
                           lblDropItem->y(), lblExamItem->y(), lblUseItem->y()});
  DrawText();
  DrawActions();
  DrawObjects();
  ShowChoices();
}

void frmPLAY::BuildControls() {
  client_ = new QWidget(this);
  client_->setObjectName("client");
  client_->setFixedSize(kClientSize);
  client_->setFont(GameFont(9.75, true));
  SetBackground(client_, QPalette::Window, kFormColour);

  const QFont bold12 = GameFont(12, true);
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;

  lblTitleBar = new ClickLabel(client_);
  SetUpLabel(lblTitleBar, "lblTitleBar", " QUORVANTIS", {9, 5, 784, 18}, kFormColour, GameFont(9.75, true), false,
             left);
  lblLocation = new ClickLabel(client_);
  SetUpLabel(lblLocation, "lblLocation", " LOCATION", {9, 24, 515, 26}, QColor(0xC0, 0xFF, 0xFF), bold12, true,
             left);

  // Created after the heading so that it lies over the heading's lower edge.
  rtbStory = new QPlainTextEdit(client_);
  rtbStory->setObjectName("rtbStory");
  rtbStory->setGeometry(9, 48, 515, 329);
  rtbStory->setFont(GameFont(9.75, false));
  rtbStory->setReadOnly(true);
  rtbStory->setUndoRedoEnabled(false);
  rtbStory->setLineWrapMode(QPlainTextEdit::WidgetWidth);

  lblActions = CommandLabel(client_, "lblActions", "ACTIONS", {8, 378, 516, 25}, QColor(0xFF, 0xC0, 0x80));
  lstActions = MakeList(client_, "lstActions", {8, 403, 516, 148});

  lblObjects = CommandLabel(client_, "lblObjects", "OBJECTS AT LOCATION", {524, 24, 269, 25}, QColor(0xFF, 0xC0, 0xFF));
  lblTakeObj = CommandLabel(client_, "lblTakeObj", "TAKE", {524, 49, 61, 23}, QColor(0xFF, 0xE0, 0xC0));
  lblExamObj = CommandLabel(client_, "lblExamObj", "EXAMINE", {585, 49, 95, 23}, QColor(0xC0, 0xC0, 0xFF));
  lblUseObj = CommandLabel(client_, "lblUseObj", "USE / TALK", {680, 49, 113, 23}, QColor(0xFF, 0xFF, 0xC0));
  lstObjects = MakeList(client_, "lstObjects", {524, 72, 269, 84});

  lblItems = CommandLabel(client_, "lblItems", "ITEMS YOU ARE CARRYING", {524, 156, 269, 23}, QColor(0xC0, 0xFF, 0xC0));
  lblDropItem = CommandLabel(client_, "lblDropItem", "DROP", {524, 179, 60, 23}, QColor(0xFF, 0xE0, 0xC0));
  lblExamItem = CommandLabel(client_, "lblExamItem", "EXAMINE", {584, 179, 95, 23}, QColor(0xC0, 0xC0, 0xFF));
  lblUseItem = CommandLabel(client_, "lblUseItem", "USE / WEAR", {679, 179, 114, 23}, QColor(0xFF, 0xFF, 0xC0));
  lstItems = MakeList(client_, "lstItems", {524, 202, 269, 324});

  lblCombo = CommandLabel(client_, "lblCombo", "USE COMBO", {524, 526, 134, 25}, QColor(0xFF, 0xC0, 0xC0));
  lblGive = CommandLabel(client_, "lblGive", "GIVE ITEM", {658, 526, 135, 25}, QColor(0xFF, 0xC0, 0x80));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(client_);
}

void frmPLAY::BuildMenus() {
  menuBar_ = new QMenuBar(this);
  menuBar_->setObjectName("menuBar");
  auto name = [](QAction* action, const char* objectName) {
    action->setObjectName(objectName);
    return action;
  };
  mnuQuit = name(menuBar_->addAction(QStringLiteral("&QUIT")), "mnuQuit");
  mnuSave = name(menuBar_->addAction(QStringLiteral("&SAVE")), "mnuSave");
  mnuLoad = name(menuBar_->addAction(QStringLiteral("&LOAD")), "mnuLoad");

  mnuRestore = menuBar_->addMenu(QStringLiteral("&RESTORE"));
  mnuRestore->setObjectName("mnuRestore");
  mnuRefresh = name(mnuRestore->addAction(QStringLiteral("Refresh Screen")), "mnuRefresh");
  mnuRefresh->setShortcut(QKeySequence(Qt::Key_F1));
  addAction(mnuRefresh);  // F1 also where the desktop shows the menu bar elsewhere
  name(mnuRestore->addSeparator(), "mnuSep3");
  mnuStartUp = name(mnuRestore->addAction(QStringLiteral("Start-Up Screen")), "mnuStartUp");
  name(mnuRestore->addSeparator(), "mnuSep1");
  mnuRestoreSafe = name(mnuRestore->addAction(QStringLiteral("Restore to a Safe Position")), "mnuRestoreSafe");
  name(mnuRestore->addSeparator(), "mnuSep2");
  mnuRestoreLast = name(mnuRestore->addAction(QStringLiteral("Restore to the Last Location")), "mnuRestoreLast");

  mnuHelp = name(menuBar_->addAction(QStringLiteral("&HELP")), "mnuHelp");
  mnuAbout = menuBar_->addMenu(QStringLiteral("&ABOUT"));
  mnuAbout->setObjectName("mnuAbout");
  mnuCredits = name(mnuAbout->addAction(QStringLiteral("&Credits")), "mnuCredits");
  mnuLegal = name(mnuAbout->addAction(QStringLiteral("&Legal")), "mnuLegal");
  mnuExit = name(menuBar_->addAction(QStringLiteral("E&XIT")), "mnuExit");

  layout()->setMenuBar(menuBar_);
}

void frmPLAY::Connect() {
  connect(lblTitleBar, &ClickLabel::clicked, this, &frmPLAY::lblTitleBar_Click);
  connect(lblLocation, &ClickLabel::clicked, this, &frmPLAY::lblLocation_Click);
  connect(lblActions, &ClickLabel::clicked, this, &frmPLAY::lblActions_Click);
  connect(lblTakeObj, &ClickLabel::clicked, this, &frmPLAY::lblTakeObj_Click);
  connect(lblExamObj, &ClickLabel::clicked, this, &frmPLAY::lblExamObj_Click);
  connect(lblUseObj, &ClickLabel::clicked, this, &frmPLAY::lblUseObj_Click);
  connect(lblDropItem, &ClickLabel::clicked, this, &frmPLAY::lblDropItem_Click);
  connect(lblExamItem, &ClickLabel::clicked, this, &frmPLAY::lblExamItem_Click);
  connect(lblUseItem, &ClickLabel::clicked, this, &frmPLAY::lblUseItem_Click);
  connect(lblCombo, &ClickLabel::clicked, this, &frmPLAY::lblCombo_Click);
  connect(lblGive, &ClickLabel::clicked, this, &frmPLAY::lblGive_Click);
  connect(lblObjects, &ClickLabel::clicked, this, &frmPLAY::lblObjects_Click);
  connect(lblItems, &ClickLabel::clicked, this, &frmPLAY::lblItems_Click);

  connect(lstActions, &ChoiceList::chosen, this, &frmPLAY::lstActions_Click);
  connect(lstObjects, &ChoiceList::chosen, this, &frmPLAY::lstObjects_Click);
  connect(lstItems, &ChoiceList::chosen, this, &frmPLAY::lstItems_Click);

  connect(mnuQuit, &QAction::triggered, this, &frmPLAY::mnuQuit_Click);
  connect(mnuSave, &QAction::triggered, this, &frmPLAY::mnuSave_Click);
  connect(mnuLoad, &QAction::triggered, this, &frmPLAY::mnuLoad_Click);
  connect(mnuRefresh, &QAction::triggered, this, &frmPLAY::mnuRefresh_Click);
  connect(mnuStartUp, &QAction::triggered, this, &frmPLAY::mnuStartUp_Click);
  connect(mnuRestoreSafe, &QAction::triggered, this, &frmPLAY::mnuRestoreSafe_Click);
  connect(mnuRestoreLast, &QAction::triggered, this, &frmPLAY::mnuRestoreLast_Click);
  connect(mnuHelp, &QAction::triggered, this, &frmPLAY::mnuHelp_Click);
  connect(mnuCredits, &QAction::triggered, this, &frmPLAY::mnuCredits_Click);
  connect(mnuLegal, &QAction::triggered, this, &frmPLAY::mnuLegal_Click);
  connect(mnuExit, &QAction::triggered, this, &frmPLAY::mnuExit_Click);
}

void frmPLAY::RefreshDisplay() {
  display_.RefreshDisplay();
  DrawText();
  DrawActions();
  DrawObjects();
  ShowChoices();
}

void frmPLAY::DisplayObjects() {
  display_.DisplayObjects();
  DrawObjects();
  ShowChoices();
}

void frmPLAY::DrawText() {
  lblTitleBar->setText(QString::fromStdString(display_.TitleBar()));
  lblLocation->setText(QString::fromStdString(display_.LocationHeading()));
  rtbStory->setPlainText(ShownText(display_.Story()));
}

void frmPLAY::DrawActions() { lstActions->SetRows(display_.ActionRows()); }

void frmPLAY::DrawObjects() {
  lstObjects->SetRows(display_.ObjectRows());
  lstItems->SetRows(display_.ItemRows());
  const ListLayout& layout = display_.Layout();
  lstObjects->resize(lstObjects->width(), layout.objectsHeight);
  lstItems->setGeometry(lstItems->x(), layout.itemsTop, lstItems->width(), layout.itemsHeight);
  lblItems->move(lblItems->x(), layout.itemsLabelTop);
  lblDropItem->move(lblDropItem->x(), layout.dropLabelTop);
  lblExamItem->move(lblExamItem->x(), layout.examItemLabelTop);
  lblUseItem->move(lblUseItem->x(), layout.useItemLabelTop);
}

// The lists highlight what the game has chosen, so the player always sees
// what the next command will act on.
void frmPLAY::ShowChoices() {
  lstActions->ShowChoice(SelectedAction);
  lstObjects->ShowChoice(ChosenRow(SelectedObject, false));
  lstItems->ShowChoice(ChosenRow(SelectedItem, true));
}

void frmPLAY::Command(int16_t code) {
  RunCommand(code, SelectedAction, SelectedObject, SelectedItem);
  ShowChoices();  // also after a command that cleared the choices and redrew nothing
}

void frmPLAY::lblLocation_Click() { Command(CMD_LOCATION); }
void frmPLAY::lblActions_Click() { Command(CMD_ACTIONS); }
void frmPLAY::lblTakeObj_Click() { Command(CMD_TAKE); }
void frmPLAY::lblExamObj_Click() { Command(CMD_EXAMINE_OBJECT); }
void frmPLAY::lblUseObj_Click() { Command(CMD_USE_OBJECT); }
void frmPLAY::lblDropItem_Click() { Command(CMD_DROP); }
void frmPLAY::lblExamItem_Click() { Command(CMD_EXAMINE_ITEM); }
void frmPLAY::lblUseItem_Click() { Command(CMD_USE_ITEM); }
void frmPLAY::lblCombo_Click() { Command(CMD_COMBO); }
void frmPLAY::lblGive_Click() { Command(CMD_GIVE); }
void frmPLAY::lblObjects_Click() { Command(CMD_OBJECTS_HEADER); }
void frmPLAY::lblItems_Click() { Command(CMD_ITEMS_HEADER); }
void frmPLAY::lblTitleBar_Click() { screens_.ReloadPlay(); }

void frmPLAY::lstActions_Click(int16_t row) {
  ClearSelections();
  SelectedAction = row;
  ShowChoices();
}

void frmPLAY::lstObjects_Click(int16_t row) {
  SelectedObject = OnRow(display_.ObjectNumbers(), row);
  ShowChoices();
}

void frmPLAY::lstItems_Click(int16_t row) {
  SelectedItem = OnRow(display_.ItemNumbers(), row);
  ShowChoices();
}

void frmPLAY::mnuQuit_Click() {
  const auto answer = CurrentDialogs().Ask(this, QStringLiteral("QUIT"),
                                           QStringLiteral("Quit playing and return to Windows?"),
                                           QMessageBox::Yes | QMessageBox::No, Dialogs::Icon::Question);
  if (answer != QMessageBox::Yes) return;
  MakeAppPathCurrent();
  screens_.CloseAll();  // nothing to save: the last turn saved itself
}

void frmPLAY::mnuSave_Click() {
  const std::filesystem::path name = CurrentDialogs().SaveFileName(this, SaveFolder());
  // A cancel ends in the redraw without a word; a failed write is told first.
  if (!name.empty() && !SaveGame(name))
    TellFailure(this, QStringLiteral("SAVE"), QStringLiteral("The game could not be saved:"),
                QStringLiteral("No file was changed."));
  screens_.ReloadPlay();
}

void frmPLAY::mnuLoad_Click() {
  const std::filesystem::path name = CurrentDialogs().OpenFileName(this, SaveFolder());
  // A file that is not a whole game file changes nothing, and is told.
  if (!name.empty() && !LoadGame(name))
    TellFailure(this, QStringLiteral("LOAD"), QStringLiteral("The game could not be loaded:"),
                QStringLiteral("The game in play goes on unchanged."));
  screens_.ReloadPlay();
}

void frmPLAY::mnuRefresh_Click() { screens_.ReloadPlay(); }

void frmPLAY::mnuStartUp_Click() {
  MakeAppPathCurrent();
  screens_.CloseAll();
  screens_.ShowStartUp();
}

void frmPLAY::mnuRestoreSafe_Click() {
  const auto answer = CurrentDialogs().Ask(
      this, QStringLiteral("Restore Safe Position"),
      RestorePrompt("Do you want to restore the game to a safe position?", SafeCounters[0]),
      QMessageBox::Ok | QMessageBox::Cancel, Dialogs::Icon::Question);
  if (answer != QMessageBox::Cancel) RestoreSafePosition();
}

void frmPLAY::mnuRestoreLast_Click() {
  const auto answer = CurrentDialogs().Ask(
      this, QStringLiteral("Restore Last Location"),
      RestorePrompt("Do you want to restore the game to the point where you last entered the previous location?",
                    LastCounters[0]),
      QMessageBox::Ok | QMessageBox::Cancel, Dialogs::Icon::Question);
  if (answer != QMessageBox::Cancel) RestoreLastLocation();
}

void frmPLAY::mnuHelp_Click() { screens_.ShowHelp(); }
void frmPLAY::mnuCredits_Click() { ShowCredits(this, GameTitle, VersionText); }
void frmPLAY::mnuLegal_Click() { ShowLegal(this, GameTitle); }
void frmPLAY::mnuExit_Click() { mnuQuit_Click(); }

}  // namespace qv
