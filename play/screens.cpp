#include "play/screens.h"

#include <QTimer>
#include <iostream>
#include <system_error>

#include "play/dialogs.h"
#include "play/frmhelp.h"
#include "play/frmplay.h"
#include "play/frmstartup.h"
#include "world/state.h"

namespace qv {

void MakeBaseFolderCurrent() {
  std::error_code ec;
  std::filesystem::current_path(AppPath, ec);
}

Screens::Screens() = default;

Screens::~Screens() {
  // Destroyed with the program: no screen may call back into a dead layer.
  delete help_.data();
  delete startUp_.data();
  delete play_.data();
}

frmPLAY* Screens::Play() const { return play_; }
frmStartUp* Screens::StartUp() const { return startUp_; }
frmHelp* Screens::Help() const { return help_; }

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
}

// Screens that replace one another close the old before showing the new, so
// the question waits until the click that closed them has been handled.
void Screens::CheckAnyLeftSoon() {
  if (checkQueued_) return;
  checkQueued_ = true;
  QTimer::singleShot(0, this, [this] {
    checkQueued_ = false;
    if (!play_ && !startUp_ && !help_) emit allScreensClosed();
  });
}

void Screens::RefreshDisplay() {
  if (play_) play_->RefreshDisplay();
}

void Screens::DisplayObjects() {
  if (play_) play_->DisplayObjects();
}

void Screens::OpenMineMap() {}

void Screens::ShowStartUp() {
  if (!startUp_) Track(new frmStartUp(*this), startUp_);
  startUp_->show();
  startUp_->raise();
  startUp_->activateWindow();
}

void Screens::FileWriteFailed(const std::string& reason) {
  // Told once: a failing autosave would otherwise ask after every turn.
  if (!toldFailures_.insert(reason).second) return;
  std::cerr << "quorvantis: " << reason << '\n';
  QWidget* parent = play_ ? static_cast<QWidget*>(play_) : startUp_;
  CurrentDialogs().Ask(parent, QStringLiteral("FILE ERROR"),
                       QStringLiteral("A game file could not be written:\r\n\r\n") + QString::fromStdString(reason) +
                           QStringLiteral("\r\n\r\nYou can play on, but the game may not be saved automatically "
                                          "until this is put right."),
                       QMessageBox::Ok, Dialogs::Icon::Warning);
}

void Screens::ShowPlay() {
  if (!play_) {
    Track(new frmPLAY(*this), play_);
    if (playPlace_) play_->move(*playPlace_);
  }
  play_->show();
  play_->raise();
  play_->activateWindow();
}

void Screens::ReloadPlay() {
  if (play_) playPlace_ = play_->pos();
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

void Screens::CloseMineMap() {}  // the mine map has no screen yet

void Screens::CloseStartUp() {
  if (startUp_) startUp_->close();
}

void Screens::ClosePlay() {
  if (play_) play_->close();
}

void Screens::CloseAll() {
  CloseHelp();
  CloseMineMap();
  CloseStartUp();
  ClosePlay();
}

}  // namespace qv
