// Quorvantis: the start-up procedure builds the game and shows the start-up
// screen; from then on the screens' clicks drive everything.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "play/screens.h"
#include "widgets/widgets.h"
#include "world/screen.h"
#include "world/state.h"

namespace {

bool Set(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// Without a display Qt would abort with a long message; one line is enough.
bool HaveDisplay() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform && std::strcmp(platform, "offscreen") == 0) return true;
  return Set("DISPLAY") || Set("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
  if (!HaveDisplay()) {
    std::fputs("quorvantis: no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)\n", stderr);
    return EXIT_FAILURE;
  }
  QApplication app(argc, argv);
  qv::PrepareApplication(app);
  qv::Screens screens;
  QObject::connect(&screens, &qv::Screens::allScreensClosed, &app, &QCoreApplication::quit);
  qv::SetScreenLayer(&screens);
  if (!qv::StartGame()) {
    qv::SetScreenLayer(nullptr);
    return EXIT_FAILURE;
  }
  const int result = app.exec();
  qv::SetScreenLayer(nullptr);
  return result;
}
