// The help screen: how the game is played, and a DONE button.
#pragma once

#include "widgets/widgets.h"

namespace qv {

class Screens;

QString HelpText();

class frmHelp : public Form {
  Q_OBJECT
 public:
  // Form_Load: the grey window with the help text in its wrapping box and
  // the DONE button beneath, which holds the focus.
  explicit frmHelp(Screens& screens);

 private:
  void cmdDone_Click();

  Screens& screens_;
  WrapTextBox* RichTextBox1 = nullptr;
  QPushButton* cmdDone = nullptr;
};

}  // namespace qv
