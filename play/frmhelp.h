// The help screen: how the game is played, and a DONE button.
#pragma once

#include "widgets/widgets.h"

namespace qv {

class Screens;

QString HelpText();

class frmHelp : public Form {
  Q_OBJECT
 public:
  explicit frmHelp(Screens& screens);  // Form_Load

 private:
  void cmdDone_Click();

  Screens& screens_;
  WrapTextBox* RichTextBox1 = nullptr;
  QPushButton* cmdDone = nullptr;
};

}  // namespace qv
