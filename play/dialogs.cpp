/*
 * Shows modal message boxes and the save and load file dialogs, and keeps the one Dialogs pointer
 * through which callers reach them. SaveFileName and OpenFileName differ only in the mode they
 * hand to RunFileDialog, which runs the dialog that MakeGameFileDialog sets up. A warning raised
 * inside that dialog goes back through CurrentDialogs(), so a replacement object answers it as
 * well.
 */
#include "play/dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace qv {

namespace {

Dialogs g_real;
// Never null, because SetDialogs puts &g_real in place of a null pointer. Another object is not
// owned here and has to stay alive until SetDialogs is called again.
Dialogs* g_current = &g_real;

QMessageBox::Icon BoxIcon(Dialogs::Icon icon) {
  switch (icon) {
    case Dialogs::Icon::Question:
      return QMessageBox::Question;
    case Dialogs::Icon::Warning:
      return QMessageBox::Warning;
    case Dialogs::Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// Saving refuses a name in a folder that does not exist, as loading refuses
// a file that does not exist; the dialog stays open for another name.
class GameFileDialog : public QFileDialog {
 public:
  using QFileDialog::QFileDialog;

  void accept() override {
    const QStringList files = selectedFiles();
    if (acceptMode() == AcceptSave && !files.isEmpty()) {
      const QFileInfo chosen(files.constFirst());
      // Returning without the base accept() is what keeps the dialog open. A name such as
      // "old/a.sav" is caught here when there is no folder "old"; a name that is itself a folder
      // passes on to the base class.
      if (!chosen.isDir() && !chosen.absoluteDir().exists()) {
        CurrentDialogs().Ask(this, QStringLiteral("SAVE"),
                             QDir::toNativeSeparators(chosen.absolutePath()) +
                                 QStringLiteral("\r\nThis folder does not exist. Choose a folder that does."),
                             QMessageBox::Ok, Dialogs::Icon::Warning);
        return;
      }
    }
    QFileDialog::accept();
  }
};

std::filesystem::path RunFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                    const std::filesystem::path& folder) {
  auto dialog = MakeGameFileDialog(parent, mode, folder);
  // An empty path stands for both a cancel and an accepted dialog without a file, so callers test
  // just for empty.
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
  return std::filesystem::path(dialog->selectedFiles().constFirst().toStdString());
}

}  // namespace

QMessageBox::StandardButton Dialogs::Ask(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons, Icon icon) {
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(BoxIcon(icon), title, shown, buttons, parent);
  // Without this Qt would guess the format, and a file name or error text holding tags could be
  // shown as markup.
  box.setTextFormat(Qt::PlainText);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

std::filesystem::path Dialogs::SaveFileName(QWidget* parent, const std::filesystem::path& folder) {
  return RunFileDialog(parent, QFileDialog::AcceptSave, folder);
}

std::filesystem::path Dialogs::OpenFileName(QWidget* parent, const std::filesystem::path& folder) {
  return RunFileDialog(parent, QFileDialog::AcceptOpen, folder);
}

Dialogs& CurrentDialogs() { return *g_current; }

void SetDialogs(Dialogs* dialogs) { g_current = dialogs ? dialogs : &g_real; }

std::unique_ptr<QFileDialog> MakeGameFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                                const std::filesystem::path& folder) {
  auto dialog = std::make_unique<GameFileDialog>(parent);
  // Qt's own dialog everywhere: the suffix and the overwrite question then
  // behave the same on every desktop.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setAcceptMode(mode);
  dialog->setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog->setDirectory(QString::fromStdString(folder.string()));
  dialog->setNameFilter(QStringLiteral("Save Files (*.sav)"));
  dialog->setDefaultSuffix(QStringLiteral("sav"));
  return dialog;
}

}  // namespace qv
