#include "play/screens.h"

#include <QScopedValueRollback>
#include <QTimer>
#include <iostream>
#include <system_error>

#include "minemap/frmmaze.h"
#include "play/dialogs.h"
#include "play/frmhelp.h"
#include "play/frmplay.h"
#include "play/frmstartup.h"
#include "world/autosave.h"
#include "world/game_folder.h"
#include "world/state.h"

namespace qv {

namespace {

// A file step that went wrong: the reason as one line on standard error,
// and a warning box for the player.
void Warn(QWidget* parent, const QString& title, const std::string& reason, const QString& text) {
  std::cerr << "quorvantis: " << reason << '\n';
  CurrentDialogs().Ask(parent, title, text, QMessageBox::Ok, Dialogs::Icon::Warning);
}

}  // namespace

bool UnsavedGameLeft(QWidget* parent, const QString& title, const QString& howToKeep) {
  if (!GameUnsaved()) return true;
  return CurrentDialogs().Ask(parent, title,
                              QStringLiteral("The game could not be saved automatically:\r\n\r\n") +
                                  ShownReason(AutoSaveFailure()) +
                                  QStringLiteral("\r\n\r\nThe moves made since the game was last saved "
                                                 "automatically are not saved, and they are lost if you leave "
                                                 "now. To keep them, choose No, then ") +
                                  howToKeep +
                                  QStringLiteral(" in a folder where it can be written.\r\n\r\nLeave the "
                                                 "game all the same?"),
                              QMessageBox::Yes | QMessageBox::No, Dialogs::Icon::Warning,
                              QMessageBox::No) == QMessageBox::Yes;
}

bool StartGame() {
  const FileResult opened = OpenGameFolder();
  if (opened) {
    Main();
    return true;
  }
  const std::string& reason = opened.reason();
  std::filesystem::path folder;
  (void)CurrentFolder(folder);  // in use: the folder is there to name
  if (opened.fault() == FileFault::InUse)
    Warn(nullptr, QStringLiteral("ALREADY RUNNING"), reason,
         QStringLiteral("The game is already running in the folder\r\n") + ShownPath(folder) +
             QStringLiteral("\r\n\r\nOnly one game can play in a folder at a time, so this one ends and leaves "
                            "the folder as it is."));
  else
    Warn(nullptr, QStringLiteral("FILE ERROR"), reason,
         QStringLiteral("The game cannot start in this folder:\r\n\r\n") + ShownReason(reason) +
             QStringLiteral("\r\n\r\nThe game ends."));
  return false;
}

Screens::Screens()
    : writer_(std::make_unique<WriterThread>(
          [this](std::function<void()> work) { QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection); },
          AutoSaveFinished)) {
  SetAutoSaveWriter(writer_.get());
}

Screens::~Screens() {
  // The program ends here at the latest: the newest autosave reaches the
  // disk while the screens can still tell how it went.
  DrainAutoSave();
  SetAutoSaveWriter(nullptr);
  // Destroyed with the program: no screen may call back into a dead layer.
  delete help_.data();
  delete maze_.data();
  delete startUp_.data();
  delete play_.data();
}

frmPLAY* Screens::Play() const { return play_; }
QWidget* Screens::Front() const { return play_ ? static_cast<QWidget*>(play_) : startUp_; }
frmStartUp* Screens::StartUp() const { return startUp_; }
frmHelp* Screens::Help() const { return help_; }
frmMaze* Screens::MineMap() const { return maze_; }

template <class Form>
void Screens::Track(Form* form, QPointer<Form>& slot) {
  slot = form;
  connect(form, &Form::closed, this, [this, form, &slot] {
    // Forgotten at once, so a screen shown next is a new one.
    if (slot == form) slot = nullptr;
    form->hide();
    form->deleteLater();
    CheckAnyLeftSoon();
  });
  connect(form, &Form::windowLost, this, [this, form] { WindowLost(form); });
}

// A screen whose native window was destroyed from outside cannot be shown
// again. Without the play or start-up screen nothing is left to play on, so
// the program ends as EXIT ends it; the help screen and the map only close,
// so that the next HELP or Map of Mine opens a new one.
void Screens::WindowLost(QWidget* form) {
  if (form == play_ || form == startUp_) {
    MakeAppPathCurrent();
    CloseAll();
  } else {
    form->close();
  }
}

// Screens that replace one another close the old before showing the new, so
// the question waits until the click that closed them has been handled.
void Screens::CheckAnyLeftSoon() {
  if (checkQueued_) return;
  checkQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    checkQueued_ = false;
    if (play_ || startUp_ || help_ || maze_) return;
    DrainAutoSave();
    emit allScreensClosed();
  });
}

void Screens::RefreshDisplay() {
  if (play_) play_->RefreshDisplay();
}

void Screens::DisplayObjects() {
  if (play_) play_->DisplayObjects();
}

// The play screen is only hidden: the map's turns still redraw it, so that
// it shows the last turn's story when the player returns.
void Screens::OpenMineMap() {
  if (!maze_) {
    auto* maze = new frmMaze();
    Track(maze, maze_);
    // The return button and the window's own close both lead back to play;
    // closing every screen does not.
    connect(maze, &frmMaze::closed, this, [this] {
      if (!closingMap_) ShowPlay();
    });
    if (play_) maze->move(play_->frameGeometry().topLeft());
  }
  if (play_) play_->hide();
  maze_->show();
  maze_->raise();
  maze_->activateWindow();
  if (!maze_->MissingPictures().empty()) TellMissingPictures();
}

// The map opens all the same: a cell whose picture is missing stays empty
// but still takes clicks, and the label and buttons work as ever. The box
// names only a few files, so that it fits the screen however many are
// missing; standard error gets every one.
void Screens::TellMissingPictures() {
  constexpr size_t kNamed = 3;
  const std::vector<UnreadPicture>& files = maze_->MissingPictures();
  for (const UnreadPicture& file : files) std::cerr << "quorvantis: " << file.reason << '\n';
  QStringList named;
  for (size_t k = 0; k < files.size() && k < kNamed; ++k) named << ShownPath(files[k].file.filename());
  if (files.size() > kNamed) named << QStringLiteral("and %1 more").arg(files.size() - kNamed);
  const bool one = files.size() == 1;
  CurrentDialogs().Ask(maze_, QStringLiteral("MAP OF MINE"),
                       QStringLiteral("The mine map could not read %1 of its pictures\r\nfrom the folder %2:\r\n\r\n")
                               .arg(files.size())
                               .arg(ShownPath(ImagePath)) +
                           named.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\nThe map opens without ") +
                           (one ? QStringLiteral("it.") : QStringLiteral("them.")),
                       QMessageBox::Ok, Dialogs::Icon::Warning);
}

void Screens::ShowStartUp() {
  if (!startUp_) Track(new frmStartUp(*this), startUp_);
  startUp_->show();
  startUp_->raise();
  startUp_->activateWindow();
}

void Screens::FileWriteFailed(const std::string& reason) {
  if (writeFailureTold_) return;
  writeFailureTold_ = true;
  Warn(Front(), QStringLiteral("FILE ERROR"), reason,
       QStringLiteral("A game file could not be written:\r\n\r\n") + ShownReason(reason) +
           QStringLiteral("\r\n\r\nYou can play on, but the game may not be saved automatically until this is "
                          "put right."));
}

void Screens::GameFileWritten() { writeFailureTold_ = false; }

void Screens::AutoSaveUnreadable(const std::string& reason, bool damaged, const std::filesystem::path& keptAs,
                                 const std::string& keepError) {
  QString kept;
  if (keptAs.empty())
    kept = QStringLiteral("It could not be set aside: ") + ShownReason(keepError);
  else if (damaged)
    kept = QStringLiteral("It is kept, so that it can be mended, as\r\n") + ShownPath(keptAs);
  else
    kept = QStringLiteral("It is kept unchanged, so that it can be read once this is put right, as\r\n") +
           ShownPath(keptAs);
  Warn(startUp_, QStringLiteral("FILE ERROR"), reason,
       QStringLiteral("The automatic save could not be read:\r\n\r\n") + ShownReason(reason) +
           QStringLiteral("\r\n\r\n") + kept + QStringLiteral("\r\n\r\n") +
           (playShown_ ? QStringLiteral("The game in play goes on.")
                       : QStringLiteral("Play begins with the fresh game.")));
}

void Screens::BaseFolderLost(const std::string& reason) {
  // The writes that now fail have the same cause: this box tells them.
  writeFailureTold_ = true;
  Warn(Front(), QStringLiteral("FILE ERROR"), reason,
       QStringLiteral("The game's folder could not be found:\r\n\r\n") + ShownReason(reason) +
           QStringLiteral("\r\n\r\nThe new game begins all the same, in the folder\r\n") + ShownPath(AppPath) +
           QStringLiteral("\r\nbut it cannot be saved until that folder is there again."));
}

void Screens::ShowPlay() {
  playShown_ = true;
  if (!play_) {
    Track(new frmPLAY(*this), play_);
    // Placed by its client area: a frame that the window manager has not
    // drawn yet has no size, and the screen would creep by the title bar.
    if (playPlace_) play_->setGeometry(QRect(*playPlace_, play_->size()));
  }
  play_->show();
  play_->raise();
  play_->activateWindow();
}

void Screens::ReloadPlay() {
  if (play_) playPlace_ = play_->geometry().topLeft();
  ClosePlay();
  ShowPlay();
}

void Screens::ShowHelp() {
  if (!help_) Track(new frmHelp(*this), help_);
  help_->show();
  help_->raise();
  help_->activateWindow();
}

void Screens::CloseHelp() {
  if (help_) help_->close();
}

void Screens::CloseMineMap() {
  if (!maze_) return;
  const QScopedValueRollback closing(closingMap_, true);
  maze_->close();
}

void Screens::CloseStartUp() {
  if (startUp_) startUp_->close();
}

void Screens::ClosePlay() {
  if (play_) play_->close();
}

void Screens::CloseAll() {
  DrainAutoSave();
  CloseHelp();
  CloseMineMap();
  CloseStartUp();
  ClosePlay();
}

void Screens::LetGo() {
  SetScreenLayer(nullptr);
  DrainAutoSave();
  SetAutoSaveWriter(nullptr);
  writer_.reset();
  CloseGameFolder();
}

}  // namespace qv
