/*
 * Forwards each notification from the core straight to the one registered screen layer, on the
 * caller's own thread and before returning.
 */
#include "world/screen.h"

namespace qv {

namespace {
// Not owned: nothing here deletes it, so a layer must be unset before it is destroyed.
ScreenLayer* g_layer = nullptr;
}

void SetScreenLayer(ScreenLayer* layer) { g_layer = layer; }
ScreenLayer* GetScreenLayer() { return g_layer; }

void NotifyRefreshDisplay() {
  if (g_layer) g_layer->RefreshDisplay();
}
void NotifyDisplayObjects() {
  if (g_layer) g_layer->DisplayObjects();
}
void NotifyOpenMineMap() {
  if (g_layer) g_layer->OpenMineMap();
}
void NotifyShowStartUp() {
  if (g_layer) g_layer->ShowStartUp();
}
void NotifyFileWriteFailed(const std::string& reason) {
  if (g_layer) g_layer->FileWriteFailed(reason);
}
// Optional for a layer, whose inherited body is empty, unlike the pure virtual FileWriteFailed.
void NotifyGameFileWritten() {
  if (g_layer) g_layer->GameFileWritten();
}
void NotifyAutoSaveUnreadable(const std::string& reason, bool damaged, const std::filesystem::path& keptAs,
                              const std::string& keepError) {
  if (g_layer) g_layer->AutoSaveUnreadable(reason, damaged, keptAs, keepError);
}
void NotifyBaseFolderLost(const std::string& reason) {
  if (g_layer) g_layer->BaseFolderLost(reason);
}

}  // namespace qv
