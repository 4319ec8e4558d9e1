#include "app/way_out.h"

#include <unistd.h>

#include <cstdlib>
#include <utility>

#include "play/screens.h"

namespace qv {

namespace {

Screens* g_screens = nullptr;

// Registered once the screens exist, so it runs before the destructors of
// every static they need.
void LetGoAtExit() {
  Screens* screens = std::exchange(g_screens, nullptr);
  if (!screens) return;  // main's own ending
  screens->LetGo();
  // While the screens are set only the toolkit calls exit(), with status 1,
  // when its display is gone; it leaves its own objects half torn down,
  // and their destructors have nothing left to keep.
  _exit(EXIT_FAILURE);
}

}  // namespace

void GuardWayOut(Screens* screens) {
  if (screens) {
    static const bool hooked = std::atexit(LetGoAtExit) == 0;
    (void)hooked;
  }
  g_screens = screens;
}

}  // namespace qv
