// The Qt screen layer: the one start-up, play and help screen each, created
// when shown and destroyed when closed, and the core's notifications.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "world/gamefile.h"
#include "world/screen.h"
#include "world/writer_thread.h"

namespace qv {

class frmPLAY;
class frmStartUp;
class frmHelp;
class frmMaze;

class Screens : public QObject, public ScreenLayer {
  Q_OBJECT
 public:
  Screens();
  ~Screens() override;

  // What the core notifies.
  void RefreshDisplay() override;
  void DisplayObjects() override;
  void OpenMineMap() override;
  void ShowStartUp() override;
  void FileWriteFailed(const std::string& reason) override;
  void AutoSaveUnreadable(const std::string& reason, const std::filesystem::path& keptAs,
                          const std::string& keepError) override;

  void ShowPlay();    // loads the play screen if it does not exist
  void ReloadPlay();  // closes the play screen and loads it afresh
  void ShowHelp();    // at most one help screen, over the play screen

  void CloseHelp();
  void CloseMineMap();
  void CloseStartUp();
  void ClosePlay();
  // Leaving play: the waiting autosave is written, then help, mine map,
  // start-up and play are closed, in this order.
  void CloseAll();

  frmPLAY* Play() const;
  frmStartUp* StartUp() const;
  frmHelp* Help() const;
  frmMaze* MineMap() const;

 signals:
  // Emitted, after the event loop has run once, when no screen is left.
  void allScreensClosed();

 private:
  template <class Form>
  void Track(Form* form, QPointer<Form>& slot);
  void CheckAnyLeftSoon();
  void WindowLost(QWidget* form);
  void TellMissingPictures();

  QPointer<frmPLAY> play_;
  QPointer<frmStartUp> startUp_;
  QPointer<frmHelp> help_;
  QPointer<frmMaze> maze_;
  bool closingMap_ = false;  // closed by the program, not by the player
  std::optional<QPoint> playPlace_;
  std::set<std::string> toldFailures_;
  bool checkQueued_ = false;
  // The autosave's writer, its news posted back to this thread.
  std::unique_ptr<WriterThread> writer_;
};

}  // namespace qv
