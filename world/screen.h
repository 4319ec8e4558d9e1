// The one way the core reaches the screens. Every notification does nothing
// while no screen layer is set, so the core runs the same without a window.
#pragma once

#include <filesystem>
#include <string>

namespace qv {

class ScreenLayer {
 public:
  virtual ~ScreenLayer() = default;
  virtual void RefreshDisplay() = 0;
  virtual void DisplayObjects() = 0;
  virtual void OpenMineMap() = 0;
  virtual void ShowStartUp() = 0;
  // A start or autosave file could not be written; play goes on.
  virtual void FileWriteFailed(const std::string& reason) = 0;
  // A start or autosave file has been written: writing works (again).
  virtual void GameFileWritten() {}
  // Continue found Data/autosave.dat but could not read it (reason): its
  // content is not a game file (damaged), or opening or reading it failed.
  // It is kept as keptAs and the game in memory is already written as the
  // new autosave; or, when keptAs is empty, it could not be set aside
  // (keepError) and nothing was written. Play goes on with the game in
  // memory.
  virtual void AutoSaveUnreadable(const std::string& /*reason*/, bool /*damaged*/,
                                  const std::filesystem::path& /*keptAs*/, const std::string& /*keepError*/) {}
  // Main found no current folder (reason): the new game is played in the
  // base folder it had, where its files may not be written.
  virtual void BaseFolderLost(const std::string& /*reason*/) {}
};

void SetScreenLayer(ScreenLayer* layer);  // nullptr: no screens
ScreenLayer* GetScreenLayer();

void NotifyRefreshDisplay();
void NotifyDisplayObjects();
void NotifyOpenMineMap();
void NotifyShowStartUp();
void NotifyFileWriteFailed(const std::string& reason);
void NotifyGameFileWritten();
void NotifyAutoSaveUnreadable(const std::string& reason, bool damaged, const std::filesystem::path& keptAs,
                              const std::string& keepError);
void NotifyBaseFolderLost(const std::string& reason);

}  // namespace qv
