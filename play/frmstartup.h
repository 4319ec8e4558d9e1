// The start-up screen: the welcome text and the three ways on.
#pragma once

#include "widgets/widgets.h"

class QPlainTextEdit;

namespace qv {

class Screens;

QString WelcomeText();

class frmStartUp : public Form {
  Q_OBJECT
 public:
  // Form_Load: the green window with the welcome text on yellow and its three
  // buttons; START A NEW GAME holds the focus and Tab goes on to EXIT PROGRAM.
  explicit frmStartUp(Screens& screens);

 protected:
  bool CloseAsked() override;

 private:
  void cmdContinue_Click();
  void cmdNew_Click();
  void cmdExit_Click();

  Screens& screens_;
  QPlainTextEdit* RichTextBox1 = nullptr;
  QPushButton* cmdExit = nullptr;
  WrapButton* cmdContinue = nullptr;
  WrapButton* cmdNew = nullptr;
};

}  // namespace qv
