// What every screen test shares: a fresh game in a temporary base folder,
// the screen layer, and message boxes and file dialogs answered by the test.
#pragma once

#include <stdlib.h>

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "play/dialogs.h"
#include "play/frmhelp.h"
#include "play/frmplay.h"
#include "play/frmstartup.h"
#include "play/screens.h"
#include "rules/turn.h"
#include "widgets/widgets.h"
#include "tests/common/temp_game.h"
#include "world/autosave.h"
#include "world/gamefile.h"
#include "world/screen.h"
#include "world/state.h"

namespace qvtest {

namespace fs = std::filesystem;

// One message box as the screens asked for it.
struct Asked {
  QString title;
  QString text;
  QMessageBox::StandardButtons buttons;
  qv::Dialogs::Icon icon;
  QMessageBox::StandardButton defaultButton;
};

// Answers from queues; a box with no answer queued gets its escape button,
// a file dialog with none queued is cancelled. With realFileDialogs the
// program's own file dialogs show, for the test to drive.
class FakeDialogs : public qv::Dialogs {
 public:
  QMessageBox::StandardButton Ask(QWidget*, const QString& title, const QString& text,
                                  QMessageBox::StandardButtons buttons, Icon icon,
                                  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton) override {
    asked.push_back({title, text, buttons, icon, defaultButton});
    if (!answers.empty()) {
      auto answer = answers.front();
      answers.pop_front();
      return answer;
    }
    for (auto escape : {QMessageBox::Cancel, QMessageBox::No, QMessageBox::Ok})
      if (buttons.testFlag(escape)) return escape;
    return QMessageBox::NoButton;
  }
  fs::path SaveFileName(QWidget* parent, const fs::path& folder) override {
    if (realFileDialogs) return qv::Dialogs::SaveFileName(parent, folder);
    return Next(true, folder);
  }
  fs::path OpenFileName(QWidget* parent, const fs::path& folder) override {
    if (realFileDialogs) return qv::Dialogs::OpenFileName(parent, folder);
    return Next(false, folder);
  }

  bool realFileDialogs = false;
  std::deque<QMessageBox::StandardButton> answers;
  std::deque<fs::path> files;
  std::vector<Asked> asked;
  struct FileDialog {
    bool saving;
    fs::path folder;
  };
  std::vector<FileDialog> fileDialogs;

 private:
  fs::path Next(bool saving, const fs::path& folder) {
    fileDialogs.push_back({saving, folder});
    if (files.empty()) return {};
    fs::path name = files.front();
    files.pop_front();
    return name;
  }
};

// Runs the deferred deletions of closed screens and any queued events.
inline void Flush() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// A fresh game and the screen layer, as the program has them after Main.
class Game {
 public:
  void SetUp() {
    std::string reason;
    QVERIFY2(folder.Open("qv-screens", reason), reason.c_str());
    base = folder.path;
    dialogs = std::make_unique<FakeDialogs>();
    qv::SetDialogs(dialogs.get());
    screens = std::make_unique<qv::Screens>();
    qv::SetScreenLayer(screens.get());
    qv::Main();
    Flush();
  }

  void TearDown() {
    if (screens) screens->CloseAll();
    Flush();
    qv::SetScreenLayer(nullptr);
    screens.reset();
    qv::SetDialogs(nullptr);
    dialogs.reset();
    qv::ClearSelections();
    qv::ClearMessages();
    qv::CommandCode = 0;
    folder.Remove();
  }

  qv::frmPLAY* Play() const { return screens->Play(); }

  // The play screen as Continue opens it.
  qv::frmPLAY* OpenPlay() {
    screens->CloseStartUp();
    screens->ShowPlay();
    Flush();
    return Play();
  }

  TempBase folder;
  fs::path base;
  std::unique_ptr<FakeDialogs> dialogs;
  std::unique_ptr<qv::Screens> screens;
};

// Runs act on the modal dialog that the next step opens, once it shows;
// a dialog that act leaves open is cancelled, so the step always ends.
template <class Dialog>
void WhenShown(std::function<void(Dialog*)> act) {
  QTimer::singleShot(0, [act] {
    QWidget* shown = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<Dialog*>(shown);
    if (!dialog) {
      if (shown) shown->close();
      QFAIL("not the dialog expected");
    }
    act(dialog);
    if (dialog->isVisible()) dialog->reject();
  });
}

// HOME and XDG_CONFIG_HOME point into a folder of the suite's own from
// before the application starts, so that whatever the screens write there
// is seen, not left among the user's files.
inline fs::path& HomeFolder() {
  static fs::path home;
  return home;
}

inline void UsePrivateHome() {
  std::string tmpl = (fs::temp_directory_path() / "qv-home-XXXXXX").string();
  if (!mkdtemp(tmpl.data())) return;
  HomeFolder() = tmpl;
  setenv("HOME", tmpl.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (HomeFolder() / ".config").c_str(), 1);
}

template <class T = QWidget>
T* Child(QWidget* form, const char* name) {
  T* child = form ? form->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  if (!child) qWarning("no control %s", name);
  return child;
}

inline void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

inline void ClickRow(QListWidget* list, int row) {
  QListWidgetItem* item = list->item(row);
  QVERIFY(item != nullptr);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

inline void Trigger(QWidget* form, const char* action) {
  QAction* a = Child<QAction>(form, action);
  QVERIFY(a != nullptr);
  a->trigger();
  Flush();
}

inline QStringList Rows(QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

inline QString Story(qv::frmPLAY* play) { return Child<QPlainTextEdit>(play, "rtbStory")->toPlainText(); }
inline QString LabelText(QWidget* form, const char* name) { return Child<QLabel>(form, name)->text(); }

}  // namespace qvtest

// The program's own application set-up, then the suite.
#define QV_SCREEN_TEST_MAIN(TestClass)                 \
  int main(int argc, char** argv) {                    \
    qvtest::UsePrivateHome();                          \
    int result = 0;                                    \
    {                                                  \
      QApplication app(argc, argv);                    \
      qv::PrepareApplication(app);                     \
      TestClass test;                                  \
      result = QTest::qExec(&test, argc, argv);        \
    }                                                  \
    std::error_code ec;                                \
    std::filesystem::remove_all(qvtest::HomeFolder(), ec); \
    return result;                                     \
  }
