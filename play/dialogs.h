// Every message box and file dialog of the screens goes through one Dialogs
// object, so tests can answer them without a person.
#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <filesystem>
#include <memory>

namespace qv {

class Dialogs {
 public:
  enum class Icon { None, Question, Warning };

  virtual ~Dialogs() = default;

  // A modal message box; returns the button pressed (Escape or closing the
  // box counts as its escape button). The text breaks lines with CR LF.
  virtual QMessageBox::StandardButton Ask(QWidget* parent, const QString& title, const QString& text,
                                          QMessageBox::StandardButtons buttons, Icon icon);

  // The game file the player picks for saving or loading in folder; an
  // empty path when the dialog is cancelled.
  virtual std::filesystem::path SaveFileName(QWidget* parent, const std::filesystem::path& folder);
  virtual std::filesystem::path OpenFileName(QWidget* parent, const std::filesystem::path& folder);
};

// The Dialogs in use; SetDialogs(nullptr) brings back the real ones.
Dialogs& CurrentDialogs();
void SetDialogs(Dialogs* dialogs);

// The Save and Load dialog: opens in folder, shows *.sav, adds ".sav" to a
// name typed without it and, when saving, asks before replacing a file and
// refuses a folder that does not exist.
std::unique_ptr<QFileDialog> MakeGameFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                                const std::filesystem::path& folder);

}  // namespace qv
