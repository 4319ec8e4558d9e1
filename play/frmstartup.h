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
  explicit frmStartUp(Screens& screens);  // Form_Load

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
