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
  // Continue found Data/autosave.dat but could not read it (reason); it is
  // kept as keptAs, or, when keptAs is empty, could not be set aside
  // (keepError). Play goes on with the game in memory.
  virtual void AutoSaveUnreadable(const std::string& /*reason*/, const std::filesystem::path& /*keptAs*/,
                                  const std::string& /*keepError*/) {}
};

void SetScreenLayer(ScreenLayer* layer);  // nullptr: no screens
ScreenLayer* GetScreenLayer();

void NotifyRefreshDisplay();
void NotifyDisplayObjects();
void NotifyOpenMineMap();
void NotifyShowStartUp();
void NotifyFileWriteFailed(const std::string& reason);
void NotifyGameFileWritten();
void NotifyAutoSaveUnreadable(const std::string& reason, const std::filesystem::path& keptAs,
                              const std::string& keepError);

}  // namespace qv
