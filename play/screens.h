// The Qt screen layer: the one start-up, play and help screen each, created
// when shown and destroyed when closed, and the core's notifications.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>

#include "world/screen.h"
#include "world/writer_thread.h"

namespace qv {

class frmPLAY;
class frmStartUp;
class frmHelp;
class frmMaze;

// The program's start: the lock on the base folder (the current folder),
// then Main. A folder in use by another game, or one that cannot be had, is
// told in a message box before anything is written, swept or renamed, and
// the result is false: the program ends.
bool StartGame();

// Every way out of the game asks this first, once the waiting autosave has
// ended. While the newest autosave has failed and the game has not been
// saved since, the moves since the last game written would be lost: the player
// is told why and may stay to save them; true means leave. When the autosave
// works it asks nothing and returns true.
bool UnsavedGameLeft(QWidget* parent, const QString& title, const QString& howToKeep);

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
  void GameFileWritten() override;
  void AutoSaveUnreadable(const std::string& reason, bool damaged, const std::filesystem::path& keptAs,
                          const std::string& keepError) override;
  void BaseFolderLost(const std::string& reason) override;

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
  // The way out when the program ends without closing its screens (the
  // display lost, a signal): the waiting autosave is written, the writer
  // stopped and the folder let go. Nothing is shown or told any more, as
  // the display may be gone.
  void LetGo();

  frmPLAY* Play() const;
  frmStartUp* StartUp() const;
  frmHelp* Help() const;
  frmMaze* MineMap() const;
  // The screen a box about the game is shown over: play, else start-up.
  QWidget* Front() const;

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
  // A failing write is told when writing goes from working to failing,
  // not again at every turn until a file has been written.
  bool writeFailureTold_ = false;
  bool checkQueued_ = false;
  bool playShown_ = false;  // a game has been in play in this run
  // The autosave's writer, its news posted back to this thread.
  std::unique_ptr<WriterThread> writer_;
};

}  // namespace qv
