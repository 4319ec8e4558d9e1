// qv-clicks [--folder=DIR | DIR] [--clicks=N]: clicks a turn N times (200)
// through the real play screen and prints the time from the click until the
// story box has painted its new text, p50 and p99; then the same for a
// click on a bare label that only changes its own text, as the baseline.
// The player walks between the Great Hall and the Wizard's Lounge, so every
// turn moves, redraws all three lists and saves.
#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "bench/bench_folder.h"
#include "play/frmplay.h"
#include "play/screens.h"
#include "widgets/widgets.h"
#include "world/game_folder.h"
#include "world/screen.h"
#include "world/state.h"

namespace {

using Clock = std::chrono::steady_clock;

// Notes that a widget has been painted since it was last reset.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
  bool painted = false;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    return false;
  }
};

// Milliseconds from the click until the event loop has handled the paint.
double ClickUntilPainted(QWidget* target, PaintWatch& watch) {
  QCoreApplication::processEvents();
  watch.painted = false;
  const Clock::time_point start = Clock::now();
  QTest::mouseClick(target, Qt::LeftButton);
  for (int spins = 0; !watch.painted; ++spins) {
    if (spins > 100000) {
      std::fputs("qv-clicks: the click was never painted\n", stderr);
      std::exit(1);
    }
    QCoreApplication::processEvents();
  }
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Print(const char* what, std::vector<double> ms, double baselineP50) {
  std::sort(ms.begin(), ms.end());
  const size_t n = ms.size();
  const double p50 = ms[n / 2];
  const double p99 = ms[std::min(n - 1, (n * 99 + 99) / 100 - 1)];
  const auto over = std::count_if(ms.begin(), ms.end(), [](double v) { return v > 16.0; });
  std::printf("%-34s p50 %6.2f ms  p99 %6.2f ms  max %6.2f ms  over 16 ms: %ld of %zu", what, p50, p99, ms.back(),
              static_cast<long>(over), n);
  if (baselineP50 > 0) std::printf("  p50 / label p50: %.2f", p50 / baselineP50);
  std::printf("\n");
}

int RowOf(QListWidget* list, const char* text) {
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->text() == QString::fromLatin1(text)) return i;
  return -1;
}

// One turn: choose the way out of the room as a player would, then click
// ACTIONS, the click that is timed.
double Turn(qv::frmPLAY* play, PaintWatch& story) {
  auto* actions = play->findChild<QListWidget*>(QStringLiteral("lstActions"));
  const char* way = qv::CurLoc == qv::LOC_START ? "Enter the Wizard's Lounge" : "Return to the Great Hall";
  const int row = RowOf(actions, way);
  if (row < 0) {
    std::fprintf(stderr, "qv-clicks: no action \"%s\" at location %d\n", way, qv::CurLoc);
    std::exit(1);
  }
  QTest::mouseClick(actions->viewport(), Qt::LeftButton, {}, actions->visualItemRect(actions->item(row)).center());
  return ClickUntilPainted(play->findChild<QWidget*>(QStringLiteral("lblActions")), story);
}

std::vector<double> Turns(qv::frmPLAY* play, PaintWatch& story, int clicks) {
  for (int i = 0; i < 10; ++i) Turn(play, story);  // warm up
  std::vector<double> ms;
  for (int i = 0; i < clicks; ++i) ms.push_back(Turn(play, story));
  return ms;
}

}  // namespace

int main(int argc, char** argv) {
  int clicks = 200;
  for (int i = 1; i < argc; ++i)
    std::sscanf(argv[i], "--clicks=%d", &clicks);
  qvbench::TakeFolder(argc, argv);
  QApplication app(argc, argv);
  qv::PrepareApplication(app);
  qvbench::BaseFolder base;

  // The baseline: a window with one label that shows how often it was clicked.
  QWidget window;
  window.resize(300, 100);
  auto* label = new qv::ClickLabel(&window);
  label->setGeometry(10, 10, 200, 40);
  label->setFont(qv::GameFont(12, true));
  int count = 0;
  QObject::connect(label, &qv::ClickLabel::clicked, label, [&] { label->setText(QString::number(++count)); });
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  PaintWatch labelPaint(label);
  for (int i = 0; i < 10; ++i) ClickUntilPainted(label, labelPaint);
  std::vector<double> labelMs;
  for (int i = 0; i < clicks; ++i) labelMs.push_back(ClickUntilPainted(label, labelPaint));
  window.hide();

  // The game as the program starts it, then Continue.
  qv::Screens screens;
  qv::SetScreenLayer(&screens);
  qv::Main();
  screens.CloseStartUp();
  screens.ShowPlay();
  qv::frmPLAY* play = screens.Play();
  if (!QTest::qWaitForWindowExposed(play)) return 1;
  PaintWatch story(play->findChild<QPlainTextEdit*>(QStringLiteral("rtbStory"))->viewport());
  const std::vector<double> threaded = Turns(play, story, clicks);
  // The same with the autosave written inside the turn.
  qv::DrainAutoSave();
  qv::SetAutoSaveWriter(nullptr);
  const std::vector<double> inline_ = Turns(play, story, clicks);

  std::printf("folder: %s, platform: %s\n", qvbench::Folder().c_str(), qPrintable(QGuiApplication::platformName()));
  std::vector<double> sorted = labelMs;
  std::sort(sorted.begin(), sorted.end());
  const double labelP50 = sorted[sorted.size() / 2];
  Print("label click (baseline)", labelMs, 0);
  Print("turn click, autosave on a thread", threaded, labelP50);
  Print("turn click, autosave in the turn", inline_, labelP50);

  screens.CloseAll();
  qv::SetScreenLayer(nullptr);
  return 0;
}
