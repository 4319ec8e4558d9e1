/*
 * Composes the credits and legal texts from the title and version passed in and shows each through
 * CurrentDialogs(), so a Dialogs set with SetDialogs answers these boxes too. The button that Ask
 * returns is dropped, because OK is the only one offered.
 */
#include "play/boxes.h"

#include "play/dialogs.h"

namespace qv {

QString CreditsText(const std::string& title, const std::string& version) {
  // The first CR LF leaves an empty line on top: title "Q" and version "2" give a blank line and
  // then, indented, "Q  [ Ver. 2 ]".
  return QString::fromStdString("\r\n   " + title + "  [ Ver. " + version + " ]");
}

QString LegalText(const std::string& title) {
  return QString::fromStdString(
      "     Users of  " + title + "  must accept this Disclaimer of Warranties:  " + "\r\n\r\n" + "\"" + title +
      "\" is supplied as is. No warranty of any kind, express or implied, is given, including but "
      "not limited to any warranty of merchantability or of fitness for a particular purpose. You use this "
      "program entirely at your own risk; its author is not liable for any loss or damage of any kind that "
      "comes of using it or of being unable to use it.");
}

void ShowCredits(QWidget* parent, const std::string& title, const std::string& version) {
  CurrentDialogs().Ask(parent, QStringLiteral("CREDITS"), CreditsText(title, version), QMessageBox::Ok,
                       Dialogs::Icon::None);
}

void ShowLegal(QWidget* parent, const std::string& title) {
  CurrentDialogs().Ask(parent, QStringLiteral("LEGAL DISCLAIMER"), LegalText(title), QMessageBox::Ok,
                       Dialogs::Icon::None);
}

}  // namespace qv
