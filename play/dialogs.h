// Every message box and file dialog of the screens goes through one Dialogs
// object, so tests can answer them without a person.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <filesystem>
#include <vector>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace qv {

class Dialogs {
 public:
  enum class Icon { None, Question, Warning };

  virtual ~Dialogs() = default;

  // A modal message box; returns the button pressed (Escape or closing the
  // box counts as its escape button). The text breaks lines with CR LF.
  // Return presses defaultButton; with none, the toolkit's own choice.
  virtual QMessageBox::StandardButton Ask(QWidget* parent, const QString& title, const QString& text,
                                          QMessageBox::StandardButtons buttons, Icon icon,
                                          QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

  // The game file the player picks for saving or loading in folder; an
  // empty path when the dialog is cancelled.
  virtual std::filesystem::path SaveFileName(QWidget* parent, const std::filesystem::path& folder);
  virtual std::filesystem::path OpenFileName(QWidget* parent, const std::filesystem::path& folder);
};

// The Dialogs in use; SetDialogs(nullptr) brings back the real ones.
Dialogs& CurrentDialogs();
void SetDialogs(Dialogs* dialogs);

// The Save and Load dialog. It opens in the folder it is given and lists
// its saved games (*.sav, regular files) with name, size and date, and its
// subfolders, which the player can go into and back up from. A name too
// long for the list loses its middle there and shows whole in its tooltip.
// A name typed without ".sav" gets it. Saving asks before replacing a file
// and refuses a folder that does not exist; loading takes only a file that
// exists; both stay open for another name. It keeps nothing from one use to
// the next.
class GameFileDialog : public QDialog {
  Q_OBJECT
 public:
  enum class Mode { Save, Load };

  GameFileDialog(QWidget* parent, Mode mode, const std::filesystem::path& folder);

  const std::filesystem::path& Folder() const { return folder_; }  // the one shown now
  // The file chosen; empty until the dialog is accepted.
  const std::filesystem::path& ChosenFile() const { return chosen_; }

  // OK: the folder or the game file that the name field or the list names.
  void accept() override;

 private:
  struct Entry {
    std::filesystem::path name;  // as the folder holds it, byte for byte
    bool folder;
  };

  void ShowFolder(const std::filesystem::path& folder);
  void RowBecameCurrent(QTreeWidgetItem* item);
  void RowDoubleClicked(QTreeWidgetItem* item);
  const Entry* EntryOf(const QTreeWidgetItem* item) const;
  // What the name field names in the folder shown.
  std::filesystem::path TypedPath() const;
  void Refuse(const QString& text);  // tells why; the dialog stays open

  Mode mode_;
  std::filesystem::path folder_;
  std::filesystem::path chosen_;
  std::vector<Entry> entries_;
  // The row last copied into the name field: while the field still shows
  // its name, the row's own bytes are taken, not the name shown.
  std::filesystem::path rowName_;
  QString rowText_;

  QLineEdit* lookIn_ = nullptr;
  QPushButton* up_ = nullptr;
  QTreeWidget* files_ = nullptr;
  QLineEdit* fileName_ = nullptr;
};

}  // namespace qv
