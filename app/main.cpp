// Quorvantis: the start-up procedure builds the game and shows the start-up
// screen; from then on the screens' clicks drive everything.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <xcb/xcb.h>

#include "app/way_out.h"
#include "play/screens.h"
#include "widgets/widgets.h"
#include "world/screen.h"
#include "world/state.h"

namespace {

// Qt aborts with a long message when it cannot open its display; one line
// is enough. The build's windows are X windows (Debian's Qt has no other
// platform for a desktop unless qt6-wayland is added, and a Wayland desktop
// serves X windows through DISPLAY as well), so the check asks the X server
// itself. Qt's platforms without a display (offscreen, minimal) need none.
bool HaveDisplay(std::string& what) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && *platform && std::strncmp(platform, "xcb", 3) != 0) return true;
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    what = "a display: DISPLAY is not set";
    return false;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool opened = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  if (!opened) what = std::string("the display ") + display;
  return opened;
}

// The game from its display to the end of its event loop.
int RunGame(int& argc, char** argv) {
  if (std::string what; !HaveDisplay(what)) {
    std::fprintf(stderr, "quorvantis: cannot open %s\n", what.c_str());
    return EXIT_FAILURE;
  }
  QApplication app(argc, argv);
  qv::PrepareApplication(app);
  qv::Screens screens;
  qv::GuardWayOut(&screens);
  QObject::connect(&screens, &qv::Screens::allScreensClosed, &app, &QCoreApplication::quit);
  qv::SetScreenLayer(&screens);
  const int result = qv::StartGame() ? app.exec() : EXIT_FAILURE;
  qv::SetScreenLayer(nullptr);
  qv::GuardWayOut(nullptr);
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  // Before any thread: Qt's and the writer's inherit the signals blocked.
  qv::WatchEndingSignals();
  const int result = RunGame(argc, argv);
  qv::WayOutEnded();
  return result;
}
