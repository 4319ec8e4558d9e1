// The play screen: title bar, location heading, story box, the three lists,
// the command labels and the menu bar. It draws only what the display model
// returns and forwards clicks to the turn cycle.
#pragma once

#include <cstdint>

#include "play/display.h"
#include "widgets/widgets.h"

class QPlainTextEdit;

namespace qv {

class Screens;

class frmPLAY : public Form {
  Q_OBJECT
 public:
  // Form_Load: lays out the labels, the story box, the three lists and the
  // menu bar, gives the display model the lists' places to grow the object
  // list from, and shows the game as it stands.
  explicit frmPLAY(Screens& screens);

  void RefreshDisplay();  // the story, the actions and both lists
  void DisplayObjects();  // both lists, their Index numbers and sizes

  QWidget* ClientArea() const { return client_; }

 protected:
  bool CloseAsked() override;

 private:
  void BuildControls();
  void BuildMenus();
  // A command label whose click runs click; a list whose chosen rows go to chosen.
  ClickLabel* MakeLabel(const char* name, const char* text, const QRect& rect, QRgb colour, void (frmPLAY::*click)());
  ChoiceList* MakeList(const char* name, const QRect& rect, void (frmPLAY::*chosen)(int16_t));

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
};

}  // namespace qv
