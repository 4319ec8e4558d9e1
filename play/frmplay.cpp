/*
 * Draws the play screen and turns the player's clicks into choices, rule commands and menu
 * actions. The text, rows and list sizes are composed in display_; the Draw methods only copy them
 * into the widgets, and ShowChoices then highlights what is chosen. The choices themselves live
 * outside the form, in SelectedAction, SelectedObject and SelectedItem: a click in a list sets
 * them, and a click on a command label hands them to RunCommand through Command. Rows count from
 * 1, while objects and items are chosen by number, so OnRow and RowOf translate between the two
 * using the numbers of the last rebuild.
 */
#include "play/frmplay.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "play/boxes.h"
#include "play/dialogs.h"
#include "play/game_menus.h"
#include "play/screens.h"
#include "rules/turn.h"
#include "world/autosave.h"
#include "world/game_folder.h"
#include "world/restore.h"
#include "world/state.h"

namespace qv {

namespace {

// Holds the controls placed in BuildControls: the rightmost end at 524 + 269 = 793 and the lowest
// at 403 + 148 = 551. The menu bar is not counted in it.
constexpr QSize kClientSize(796, 579);
const QColor kFormColour(0xC0, 0xC0, 0xC0);

// The object that the last rebuild of a list put on a 1-based row, 0 for
// none.
int16_t OnRow(const std::vector<int16_t>& numbers, int16_t row) {
  // The test for 1 comes first, so a negative row is never cast to a huge index. With numbers {7,
  // 12}, row 2 gives 12, and rows 0 and 3 give 0.
  return row >= 1 && static_cast<size_t>(row) <= numbers.size() ? numbers[static_cast<size_t>(row - 1)] : int16_t{0};
}

// The 1-based row on which the last rebuild put a chosen object, 0 if it is
// not listed.
int RowOf(const std::vector<int16_t>& numbers, int16_t object) {
  // 0 means that nothing is chosen, so it is answered without a search. With numbers {7, 12},
  // object 12 gives row 2 and object 9 gives 0.
  if (object == 0) return 0;
  const auto found = std::find(numbers.begin(), numbers.end(), object);
  return found == numbers.end() ? 0 : static_cast<int>(found - numbers.begin()) + 1;
}

// What sets SAVE and LOAD apart.
struct GameFileMenu {
  const char* title;
  // A pointer to a virtual method: called on CurrentDialogs(), it reaches the override of
  // whichever Dialogs is in use, so a replaced one answers here too.
  std::filesystem::path (Dialogs::*pick)(QWidget*, const std::filesystem::path&);
  FileResult (*use)(const std::filesystem::path&);
  const char* failed;
  const char* outcome;  // a failure changes nothing
};

const GameFileMenu kSaveMenu{"SAVE", &Dialogs::SaveFileName, &SaveGame, "The game could not be saved:",
                             "No file was changed."};
const GameFileMenu kLoadMenu{"LOAD", &Dialogs::OpenFileName, &LoadGame, "The game could not be loaded:",
                             "The game in play goes on unchanged."};

// The player picks a game file in Saves/. A cancel ends without a word; a
// failure is told, with its reason: a Saves/ that is gone, or the file's.
void UseGameFile(QWidget* parent, const GameFileMenu& menu) {
  // If the folder fails, the picker is skipped and result carries the reason down to the message
  // box.
  FileResult result = SaveFolder();
  if (result) {
    const std::filesystem::path name = (CurrentDialogs().*menu.pick)(parent, SavePath);
    if (name.empty()) return;
    // Takes over result, so that one message box below serves both a failed folder and a failed
    // file.
    result = menu.use(name);
    if (result) return;
  }
  // Three parts with an empty line between them: what failed, the reason, and what stayed as it
  // was. Ask turns each CR LF into a plain line feed.
  CurrentDialogs().Ask(parent, QString::fromLatin1(menu.title),
                       QString::fromLatin1(menu.failed) + QStringLiteral("\r\n\r\n") +
                           ShownReason(result.reason()) + QStringLiteral("\r\n\r\n") +
                           QString::fromLatin1(menu.outcome),
                       QMessageBox::Ok, Dialogs::Icon::Warning);
}

// Shared by QUIT and the window's close button, so both hand UnsavedGameLeft the same words.
const QString kSaveElsewhere = QStringLiteral("SAVE the game");

// Asks before going back to a restore point made at move; anything but
// Cancel goes back.
bool RestoreAsked(QWidget* parent, const char* title, const char* question, int16_t move) {
  // For move 12 the question ends in "   (Move # 12)  ".
  const QString prompt =
      QString::fromLatin1(question) + QStringLiteral("   (Move # ") + QString::number(move) + QStringLiteral(")  ");
  // Cancel is also what Escape or closing the box gives, so leaving the question unanswered
  // restores nothing.
  return CurrentDialogs().Ask(parent, QString::fromLatin1(title), prompt, QMessageBox::Ok | QMessageBox::Cancel,
                              Dialogs::Icon::Question) != QMessageBox::Cancel;
}

}  // namespace

// The order matters: BuildMenus needs the layout that BuildControls makes, and Load measures the
// controls, so they must be in place before it.
frmPLAY::frmPLAY(Screens& screens) : screens_(screens) {
  setObjectName("frmPLAY");
  BuildControls();
  BuildMenus();
  // The values stand in the order of ListLayout's fields and come from the rectangles in
  // BuildControls, here 84, 324, 202, 156 and three times 179. They have to be read before
  // DrawObjects moves anything, since they are the base for later growth.
  display_.Load(ListLayout{lstObjects->height(), lstItems->height(), lstItems->y(), lblItems->y(),
                           lblDropItem->y(), lblExamItem->y(), lblUseItem->y()});
  // Load has already composed everything, so this only draws. Calling RefreshDisplay instead would
  // compose a second time, after DisplayText had cleared its messages.
  DrawText();
  DrawActions();
  DrawObjects();
  ShowChoices();
}

// Every control is made, placed and wired in one place.
void frmPLAY::BuildControls() {
  client_ = MakeClientArea(this, kClientSize, kFormColour);
  client_->setFont(GameFont(9.75, true));

  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
  lblTitleBar = new ClickLabel(client_);
  SetUpLabel(lblTitleBar, "lblTitleBar", " QUORVANTIS", {9, 5, 784, 18}, kFormColour, GameFont(9.75, true), false,
             left);
  connect(lblTitleBar, &ClickLabel::clicked, this, &frmPLAY::lblTitleBar_Click);
  lblLocation = new ClickLabel(client_);
  SetUpLabel(lblLocation, "lblLocation", " LOCATION", {9, 24, 515, 26}, QColor(0xC0, 0xFF, 0xFF), GameFont(12, true),
             true, left);
  connect(lblLocation, &ClickLabel::clicked, this, &frmPLAY::lblLocation_Click);

  // Created after the heading so that it lies over the heading's lower edge.
  rtbStory = new QPlainTextEdit(client_);
  // The heading reaches down to 24 + 26 = 50 and this box starts at 48, so they share two pixels;
  // Qt stacks a later sibling above an earlier one.
  SetUpTextBox(rtbStory, "rtbStory", {9, 48, 515, 329}, GameFont(9.75, false));

  lblActions = MakeLabel("lblActions", "ACTIONS", {8, 378, 516, 25}, 0xFFC080, &frmPLAY::lblActions_Click);
  lstActions = MakeList("lstActions", {8, 403, 516, 148}, &frmPLAY::lstActions_Click);

  lblObjects = MakeLabel("lblObjects", "OBJECTS AT LOCATION", {524, 24, 269, 25}, 0xFFC0FF, &frmPLAY::lblObjects_Click);
  lblTakeObj = MakeLabel("lblTakeObj", "TAKE", {524, 49, 61, 23}, 0xFFE0C0, &frmPLAY::lblTakeObj_Click);
  lblExamObj = MakeLabel("lblExamObj", "EXAMINE", {585, 49, 95, 23}, 0xC0C0FF, &frmPLAY::lblExamObj_Click);
  lblUseObj = MakeLabel("lblUseObj", "USE / TALK", {680, 49, 113, 23}, 0xFFFFC0, &frmPLAY::lblUseObj_Click);
  // Ends at 72 + 84 = 156, just where the items heading starts. When this list grows, DrawObjects
  // has to move the heading, the three labels and the items list below it.
  lstObjects = MakeList("lstObjects", {524, 72, 269, 84}, &frmPLAY::lstObjects_Click);

  lblItems = MakeLabel("lblItems", "ITEMS YOU ARE CARRYING", {524, 156, 269, 23}, 0xC0FFC0, &frmPLAY::lblItems_Click);
  lblDropItem = MakeLabel("lblDropItem", "DROP", {524, 179, 60, 23}, 0xFFE0C0, &frmPLAY::lblDropItem_Click);
  lblExamItem = MakeLabel("lblExamItem", "EXAMINE", {584, 179, 95, 23}, 0xC0C0FF, &frmPLAY::lblExamItem_Click);
  lblUseItem = MakeLabel("lblUseItem", "USE / WEAR", {679, 179, 114, 23}, 0xFFFFC0, &frmPLAY::lblUseItem_Click);
  // Ends at 202 + 324 = 526, the top of USE COMBO and GIVE ITEM. Those two are never moved, so a
  // layout that pushes this list down must shorten it as well.
  lstItems = MakeList("lstItems", {524, 202, 269, 324}, &frmPLAY::lstItems_Click);

  lblCombo = MakeLabel("lblCombo", "USE COMBO", {524, 526, 134, 25}, 0xFFC0C0, &frmPLAY::lblCombo_Click);
  lblGive = MakeLabel("lblGive", "GIVE ITEM", {658, 526, 135, 25}, 0xFFC080, &frmPLAY::lblGive_Click);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // Holds the window to the size its layout asks for, client area and menu bar together, so the
  // player cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(client_);
}

// A command label: bold 12, framed, its caption centred.
ClickLabel* frmPLAY::MakeLabel(const char* name, const char* text, const QRect& rect, QRgb colour,
                               void (frmPLAY::*click)()) {
  // QColor ignores the alpha byte of a QRgb, so a colour written as 0xFFC080 comes out opaque.
  auto* label = new ClickLabel(client_);
  SetUpLabel(label, name, QString::fromLatin1(text), rect, QColor(colour), GameFont(12, true), true,
             Qt::AlignCenter);
  connect(label, &ClickLabel::clicked, this, click);
  return label;
}

// The signal and the parameter share a name: &ChoiceList::chosen is the signal, plain chosen the
// method of this form that receives the row.
ChoiceList* frmPLAY::MakeList(const char* name, const QRect& rect, void (frmPLAY::*chosen)(int16_t)) {
  auto* list = new ChoiceList(client_);
  Place(list, name, rect, GameFont(9.75, false));
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  connect(list, &ChoiceList::chosen, this, chosen);
  return list;
}

// Every entry is added, wired to its procedure and named in one statement.
void frmPLAY::BuildMenus() {
  auto* bar = new QMenuBar(this);
  bar->setObjectName("menuBar");
  // Takes a QObject because it names both actions and menus, which have no nearer common use here.
  const auto name = [](QObject* entry, const char* objectName) { entry->setObjectName(objectName); };

  name(bar->addAction(QStringLiteral("&QUIT"), this, &frmPLAY::mnuQuit_Click), "mnuQuit");
  name(bar->addAction(QStringLiteral("&SAVE"), this, &frmPLAY::mnuSave_Click), "mnuSave");
  name(bar->addAction(QStringLiteral("&LOAD"), this, &frmPLAY::mnuLoad_Click), "mnuLoad");

  QMenu* restore = bar->addMenu(QStringLiteral("&RESTORE"));
  name(restore, "mnuRestore");
  QAction* refresh = restore->addAction(QStringLiteral("Refresh Screen"), QKeySequence(Qt::Key_F1), this,
                                        &frmPLAY::mnuRefresh_Click);
  name(refresh, "mnuRefresh");
  addAction(refresh);  // F1 also where the desktop shows the menu bar elsewhere
  name(restore->addSeparator(), "mnuSep3");
  name(restore->addAction(QStringLiteral("Start-Up Screen"), this, &frmPLAY::mnuStartUp_Click), "mnuStartUp");
  name(restore->addSeparator(), "mnuSep1");
  name(restore->addAction(QStringLiteral("Restore to a Safe Position"), this, &frmPLAY::mnuRestoreSafe_Click),
       "mnuRestoreSafe");
  name(restore->addSeparator(), "mnuSep2");
  name(restore->addAction(QStringLiteral("Restore to the Last Location"), this, &frmPLAY::mnuRestoreLast_Click),
       "mnuRestoreLast");

  name(bar->addAction(QStringLiteral("&HELP"), this, &frmPLAY::mnuHelp_Click), "mnuHelp");
  QMenu* about = bar->addMenu(QStringLiteral("&ABOUT"));
  name(about, "mnuAbout");
  name(about->addAction(QStringLiteral("&Credits"), this, &frmPLAY::mnuCredits_Click), "mnuCredits");
  name(about->addAction(QStringLiteral("&Legal"), this, &frmPLAY::mnuLegal_Click), "mnuLegal");
  name(bar->addAction(QStringLiteral("E&XIT"), this, &frmPLAY::mnuExit_Click), "mnuExit");

  // As the layout's menu bar it sits above client_ and takes its own height, so the controls'
  // coordinates start below it. The layout exists only once BuildControls has run.
  layout()->setMenuBar(bar);
}

// Composes first, then draws, and highlights last: ShowChoices looks rows up in the numbers just
// rebuilt, and the lists must already hold those rows.
void frmPLAY::RefreshDisplay() {
  display_.RefreshDisplay();
  DrawText();
  DrawActions();
  DrawObjects();
  ShowChoices();
}

// Rebuilds only the two lists on the right, but composing them starts by clearing the selections,
// so ShowChoices has to bring the action list's highlight up to date as well.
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
  // Only tops and heights come from the layout; each control keeps its own left edge and width.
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
  // The action is kept as a row and can be shown directly. Objects and items are kept by number,
  // and their row can change with every rebuild, so it is looked up each time.
  lstActions->ShowChoice(SelectedAction);
  lstObjects->ShowChoice(RowOf(display_.ObjectNumbers(), SelectedObject));
  lstItems->ShowChoice(RowOf(display_.ItemNumbers(), SelectedItem));
}

// Passes the choices on as they stand, 0 included; whether a command has what it needs is not
// tested here.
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
// Sends no command to the rules: like Refresh Screen and F1, it only reloads the play screen.
void frmPLAY::lblTitleBar_Click() { screens_.ReloadPlay(); }

// Clearing comes first; done after the assignment it would wipe out the row just chosen. It also
// drops a chosen object or item, so an action is chosen on its own.
void frmPLAY::lstActions_Click(int16_t row) {
  ClearSelections();
  SelectedAction = row;
  ShowChoices();
}

// Leaves the chosen item alone, because USE COMBO and GIVE ITEM need an object and an item
// together. A row beyond the list chooses nothing, as OnRow gives 0.
void frmPLAY::lstObjects_Click(int16_t row) {
  SelectedObject = OnRow(display_.ObjectNumbers(), row);
  ShowChoices();
}

// The counterpart for carried items: the chosen object stays chosen.
void frmPLAY::lstItems_Click(int16_t row) {
  SelectedItem = OnRow(display_.ItemNumbers(), row);
  ShowChoices();
}

void frmPLAY::mnuQuit_Click() {
  // The warning of a game not saved takes the place of the usual question.
  const bool leave = GameUnsaved()
                         ? UnsavedGameLeft(this, QStringLiteral("QUIT"), kSaveElsewhere)
                         : CurrentDialogs().Ask(this, QStringLiteral("QUIT"),
                                                QStringLiteral("Quit playing and return to Windows?"),
                                                QMessageBox::Yes | QMessageBox::No,
                                                Dialogs::Icon::Question) == QMessageBox::Yes;
  // Staying changes nothing, whichever of the two questions was asked.
  if (!leave) return;
  MakeAppPathCurrent();
  screens_.CloseAll();  // nothing to save: the last turn saved itself
}

// The window's close button ends the program as QUIT does, but asks only
// when the game in play is not saved.
bool frmPLAY::CloseAsked() { return UnsavedGameLeft(this, QString::fromStdString(TitleText), kSaveElsewhere); }

// Reloads the screen whatever came of it, after a cancel or a failure too.
void frmPLAY::mnuSave_Click() {
  UseGameFile(this, kSaveMenu);
  screens_.ReloadPlay();
}

// A loaded game replaces the one in play, so what the screen shows is out of date until the
// reload.
void frmPLAY::mnuLoad_Click() {
  UseGameFile(this, kLoadMenu);
  screens_.ReloadPlay();
}

void frmPLAY::mnuRefresh_Click() { screens_.ReloadPlay(); }

// The open screens are closed before the start-up screen is shown, so that CloseAll does not run
// with it already up.
void frmPLAY::mnuStartUp_Click() {
  MakeAppPathCurrent();
  screens_.CloseAll();
  screens_.ShowStartUp();
}

void frmPLAY::mnuRestoreSafe_Click() {
  // The move number shown belongs to the saved position, not to the game in play, so the player
  // can tell how far back it goes.
  if (RestoreAsked(this, "Restore Safe Position", "Do you want to restore the game to a safe position?",
                   SafeCounters[COUNTER_MOVES]))
    RestoreSafePosition();
}

void frmPLAY::mnuRestoreLast_Click() {
  // Uses the counters of the other restore point, LastCounters, which has a move number of its
  // own.
  if (RestoreAsked(this, "Restore Last Location",
                   "Do you want to restore the game to the point where you last entered the previous location?",
                   LastCounters[COUNTER_MOVES]))
    RestoreLastLocation();
}

void frmPLAY::mnuHelp_Click() { screens_.ShowHelp(); }
void frmPLAY::mnuCredits_Click() { ShowCredits(this, GameTitle, VersionText); }
void frmPLAY::mnuLegal_Click() { ShowLegal(this, GameTitle); }
// Goes through QUIT's own method, so the questions and the order of closing stay the same for
// both.
void frmPLAY::mnuExit_Click() { mnuQuit_Click(); }

}  // namespace qv
