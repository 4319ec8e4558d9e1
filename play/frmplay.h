// The play screen: title bar, location heading, story box, the three lists,
// the command labels and the menu bar. It draws only what the display model
// returns and forwards clicks to the turn cycle.
#pragma once

#include <cstdint>

#include "play/display.h"
#include "widgets/widgets.h"

class QAction;
class QMenu;
class QMenuBar;
class QPlainTextEdit;

namespace qv {

class Screens;

class frmPLAY : public Form {
  Q_OBJECT
 public:
  // Form_Load: builds the screen, keeps its design list sizes, draws the game.
  explicit frmPLAY(Screens& screens);

  void RefreshDisplay();  // the story, the actions and both lists
  void DisplayObjects();  // both lists, their Index numbers and sizes

  QWidget* ClientArea() const { return client_; }

 private:
  void BuildControls();
  void BuildMenus();
  void Connect();

  void DrawText();
  void DrawActions();
  void DrawObjects();
  void ShowChoices();

  // Every command label: record the command, run the turn.
  void Command(int16_t code);
  void lblLocation_Click();
  void lblActions_Click();
  void lblTakeObj_Click();
  void lblExamObj_Click();
  void lblUseObj_Click();
  void lblDropItem_Click();
  void lblExamItem_Click();
  void lblUseItem_Click();
  void lblCombo_Click();
  void lblGive_Click();
  void lblObjects_Click();
  void lblItems_Click();
  void lblTitleBar_Click();

  // row: the 1-based row that was clicked or became current otherwise.
  void lstActions_Click(int16_t row);
  void lstObjects_Click(int16_t row);
  void lstItems_Click(int16_t row);

  void mnuQuit_Click();
  void mnuSave_Click();
  void mnuLoad_Click();
  void mnuRefresh_Click();
  void mnuStartUp_Click();
  void mnuRestoreSafe_Click();
  void mnuRestoreLast_Click();
  void mnuHelp_Click();
  void mnuCredits_Click();
  void mnuLegal_Click();
  void mnuExit_Click();

  Screens& screens_;
  PlayDisplay display_;

  QWidget* client_ = nullptr;
  ClickLabel* lblTitleBar = nullptr;
  ClickLabel* lblLocation = nullptr;
  QPlainTextEdit* rtbStory = nullptr;
  ClickLabel* lblActions = nullptr;
  ChoiceList* lstActions = nullptr;
  ClickLabel* lblObjects = nullptr;
  ClickLabel* lblTakeObj = nullptr;
  ClickLabel* lblExamObj = nullptr;
  ClickLabel* lblUseObj = nullptr;
  ChoiceList* lstObjects = nullptr;
  ClickLabel* lblItems = nullptr;
  ClickLabel* lblDropItem = nullptr;
  ClickLabel* lblExamItem = nullptr;
  ClickLabel* lblUseItem = nullptr;
  ChoiceList* lstItems = nullptr;
  ClickLabel* lblCombo = nullptr;
  ClickLabel* lblGive = nullptr;

  QMenuBar* menuBar_ = nullptr;
  QAction* mnuQuit = nullptr;
  QAction* mnuSave = nullptr;
  QAction* mnuLoad = nullptr;
  QMenu* mnuRestore = nullptr;
  QAction* mnuRefresh = nullptr;
  QAction* mnuStartUp = nullptr;
  QAction* mnuRestoreSafe = nullptr;
  QAction* mnuRestoreLast = nullptr;
  QAction* mnuHelp = nullptr;
  QMenu* mnuAbout = nullptr;
  QAction* mnuCredits = nullptr;
  QAction* mnuLegal = nullptr;
  QAction* mnuExit = nullptr;
};

}  // namespace qv
