// Where every control of the three screens is, how it looks, and that
// every caption fits its control.
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "minemap/frmmaze.h"
#include "tests/screens/harness.h"

using namespace qvtest;

namespace {

struct Look {
  QRect rect;
  QString text;
  QColor background;  // invalid: the platform's own
  double points;
  bool bold;
};

// The value is packed as 0xRRGGBB, so 0xFFC080 comes apart into red 255, green 192 and blue 128.
QColor Rgb(int rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

// The caption fits the control's inside on one line (labels) or wrapped at
// word boundaries without breaking a word (tall buttons).
bool Fits(QWidget* control, const QString& text, QString& why) {
  const QFontMetrics metrics(control->font());
  QRect inside = control->rect();
  // A framed control, such as a bordered label, loses its border here. A push button is no QFrame,
  // so it keeps its full rectangle until the next step.
  if (auto* frame = qobject_cast<QFrame*>(control)) inside = frame->contentsRect();
  // Four pixels on each side are kept free of text, so a button of 128 x 94 offers 120 x 86.
  if (qobject_cast<QPushButton*>(control)) inside = inside.adjusted(4, 4, -4, -4);
  // The window cuts a control off where it ends.
  inside &= QRect(control->mapFrom(control->window(), QPoint(0, 0)), control->window()->size());
  if (qobject_cast<qv::WrapButton*>(control)) {
    // A word wider than the inside cannot be saved by wrapping, so each is measured alone first.
    // Skipping empty parts matters for "START A  NEW GAME", whose two spaces would otherwise yield
    // an empty word.
    for (const QString& word : text.split(' ', Qt::SkipEmptyParts))
      if (metrics.horizontalAdvance(word) > inside.width()) {
        why = QStringLiteral("the word %1 is broken").arg(word);
        return false;
      }
    // The wrapped block is centred in the inside, so too many lines push it out at top and bottom
    // and the containment test fails.
    const QRect needed = metrics.boundingRect(inside, Qt::AlignCenter | Qt::TextWordWrap, text);
    if (!inside.contains(needed)) {
      why = QStringLiteral("needs %1 x %2 in %3 x %4")
                .arg(needed.width()).arg(needed.height()).arg(inside.width()).arg(inside.height());
      return false;
    }
    return true;
  }
  // Any other control gets one line only. A text exactly as wide as the inside still fits.
  if (metrics.horizontalAdvance(text) > inside.width() || metrics.height() > inside.height()) {
    why = QStringLiteral("needs %1 x %2 in %3 x %4")
              .arg(metrics.horizontalAdvance(text)).arg(metrics.height()).arg(inside.width()).arg(inside.height());
    return false;
  }
  return true;
}

// The control that Tab moves to from this one.
QWidget* NextTabStop(QWidget* from) {
  // The focus chain is a ring, so the walk ends at the starting widget at the latest and returns
  // it when no other stop exists. Controls that Tab does not reach, hidden ones and the window
  // itself are passed over.
  QWidget* w = from->nextInFocusChain();
  while (w != from && !(w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(from->window()) && w != from->window()))
    w = w->nextInFocusChain();
  return w;
}

// Contrast by relative luminance, as the accessibility guidelines reckon it.
double Luminance(QColor colour) {
  // Undoes the gamma curve of one channel: 0 stays 0, 255 becomes 1, and 128 becomes about 0.216.
  // The three weights below add up to 1, so luminance runs from 0 for black to 1 for white.
  const auto linear = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

// The order of the two colours does not matter. Black against white gives 1.05 / 0.05 = 21, equal
// colours give 1, and the added 0.05 keeps the divisor above zero.
double Contrast(QColor a, QColor b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What is wrong with the mark that the focus puts on button, read from its
// window's pixels, focused and not, along a line across the middle of each
// side that the window shows with some of its surroundings: the mark is
// where the two differ by 3:1 or more, of one colour at least 2 pixels
// thick, and it stands out by 3:1 from the pixels on either side of it.
// Empty when all is well.
QString FocusMarkFault(QAbstractButton* button) {
  QWidget* window = button->window();
  window->activateWindow();  // only the active window has a focused button
  // Activation arrives through the event loop, so it is waited for, not tested at once.
  if (!QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }))
    return QStringLiteral("the window is not active");
  button->setFocus();
  if (!button->hasFocus()) return QStringLiteral("the button gets no focus");
  // The same window is drawn twice, with the focus on the button and then with the focus cleared,
  // so that the focus is what sets the two pictures apart. The button is left without focus
  // afterwards.
  const QImage focused = window->grab().toImage();
  button->clearFocus();
  const QImage unfocused = window->grab().toImage();
  // Only the part inside the window counts. A button at y 484 and 94 tall in a window 573 tall is
  // cut to rows 484 to 572; its bottom side then has no surroundings to show and is left out
  // below.
  const QRect shown = QRect(button->mapTo(window, QPoint(0, 0)), button->size()) & window->rect();
  const QPoint centre = shown.center();
  // The edge is the outermost shown pixel in the middle of a side, and inward is one step from
  // there towards the centre.
  struct Side {
    const char* name;
    QPoint edge;
    QPoint inward;
  };
  const Side sides[] = {{"left", {shown.left(), centre.y()}, {1, 0}},
                        {"right", {shown.right(), centre.y()}, {-1, 0}},
                        {"top", {centre.x(), shown.top()}, {0, 1}},
                        {"bottom", {centre.x(), shown.bottom()}, {0, -1}}};
  // The line across each side runs from 3 pixels outside the edge to 12 pixels inside it, 16
  // pixels in all.
  constexpr int kOutside = 3;
  constexpr int kInside = 12;
  int checked = 0;
  for (const Side& side : sides) {
    if (!focused.rect().contains(side.edge - kOutside * side.inward)) continue;  // the window's own edge
    ++checked;
    // Position 0 is the edge pixel itself, negative positions lie outside the button and positive
    // ones inside.
    const auto at = [&](const QImage& image, int t) { return image.pixelColor(side.edge + t * side.inward); };
    // The search stops at the first pixel that the focus changes by 3:1 or more. If none does, it
    // ends at 13, one past the last position.
    int first = -kOutside;
    while (first <= kInside && Contrast(at(focused, first), at(unfocused, first)) < 3) ++first;
    const QString where = QString::fromLatin1(side.name);
    if (first > kInside) return where + QStringLiteral(": no mark");
    const QColor mark = at(focused, first);
    // The mark is widened both ways over pixels of exactly its colour in the focused picture.
    // Going back from the first changed pixel is needed because a pixel before it may have had
    // nearly that colour without the focus too.
    int from = first;
    int to = first;
    while (from > -kOutside && at(focused, from - 1) == mark) --from;
    while (to < kInside && at(focused, to + 1) == mark) ++to;
    if (to - from + 1 < 2) return where + QStringLiteral(": the mark is 1 pixel thin");
    // The run must end within the line on both sides. This also keeps the two neighbours read
    // next, at from - 1 and to + 1, within the range that was checked against the picture.
    if (from == -kOutside || to == kInside) return where + QStringLiteral(": the mark runs on");
    for (const QColor beside : {at(focused, from - 1), at(focused, to + 1)})
      if (Contrast(mark, beside) < 3)
        return where + QStringLiteral(": %1 beside %2 is only %3:1")
                           .arg(mark.name(), beside.name())
                           .arg(Contrast(mark, beside), 0, 'f', 2);
  }
  // One side may be cut off by the window, but not two: with fewer than three sides examined, a
  // missing mark could go unnoticed, so that counts as a fault as well.
  return checked >= 3 ? QString() : QStringLiteral("only %1 sides to look at").arg(checked);
}

}  // namespace

// Qt Test runs the private slots as tests. A slot ending in _data fills a table, and the slot of
// the same name without the ending runs once for each row, fetching the columns by name and type,
// so both must agree.
class LayoutTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs before every test and every row of a table, so each one starts with its own folder, fresh
  // game and open start-up screen.
  void init() { game_.SetUp(); }
  // Runs after a failed check too, so the screens are closed and the folder is removed even when a
  // test returned early.
  void cleanup() { game_.TearDown(); }

  void faceIsDejaVuSans_data();
  void faceIsDejaVuSans();
  void playClientArea();
  void playLabels_data();
  void playLabels();
  void playBoxesAndLists_data();
  void playBoxesAndLists();
  void playMenus();
  void startUpControls_data();
  void startUpControls();
  void startUpTabOrderAndText();
  void helpControls();
  void captionsFit();
  void focusedButtonIsMarked_data();
  void focusedButtonIsMarked();
  void focusedButtonIsMarkedInMessageBoxes();

 private:
  Game game_;
};

// At 96 dots per inch these sizes are whole pixels: 9.75 points are 13, 12 are 16 and 13.5 are 18.
void LayoutTest::faceIsDejaVuSans_data() {
  QTest::addColumn<double>("points");
  QTest::addColumn<bool>("bold");
  QTest::newRow("lists and story") << 9.75 << false;
  QTest::newRow("form font") << 9.75 << true;
  QTest::newRow("labels and buttons") << 12.0 << true;
  QTest::newRow("DONE") << 13.5 << true;
}

void LayoutTest::faceIsDejaVuSans() {
  QFETCH(double, points);
  QFETCH(bool, bold);
  // QFontInfo tells which font the system really supplies, not the one asked for, so a substitute
  // for a missing face is caught here.
  const QFontInfo info(qv::GameFont(points, bold));
  QCOMPARE(info.family(), QStringLiteral("DejaVu Sans"));
  QCOMPARE(info.bold(), bold);
  QCOMPARE(info.pointSizeF(), points);
}

void LayoutTest::playClientArea() {
  qv::frmPLAY* play = game_.OpenPlay();
  QCOMPARE(play->ClientArea()->size(), QSize(796, 579));
  QCOMPARE(play->ClientArea()->palette().color(QPalette::Window), Rgb(0xC0C0C0));
  auto* bar = Child<QMenuBar>(play, "menuBar");
  QVERIFY(bar->isVisible());
  // The menu bar sits above the client area, which fills the rest exactly.
  QCOMPARE(play->ClientArea()->y(), bar->height());
  QCOMPARE(play->size(), QSize(796, 579 + bar->height()));
  // Equal minimum and maximum sizes mean that the user cannot resize the window.
  QCOMPARE(play->minimumSize(), play->maximumSize());
}

void LayoutTest::playLabels_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("rect");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("background");
  QTest::addColumn<double>("points");
  QTest::addColumn<bool>("border");
  QTest::addColumn<bool>("centred");
  // The name serves twice: as the tag of the row in the test's report and as the object name by
  // which the label is found.
  auto row = [](const char* name, QRect rect, const char* text, int background, double points, bool border,
                bool centred) {
    QTest::newRow(name) << QString::fromLatin1(name) << rect << QString::fromLatin1(text) << background << points
                        << border << centred;
  };
  // Texts as designed, before the first drawing: a fresh game at a location
  // without texts shows the same apart from the two top rows.
  row("lblTitleBar", {9, 5, 784, 18}, "", 0xC0C0C0, 9.75, false, false);
  row("lblLocation", {9, 24, 515, 26}, "", 0xC0FFFF, 12, true, false);
  row("lblActions", {8, 378, 516, 25}, "ACTIONS", 0xFFC080, 12, true, true);
  row("lblObjects", {524, 24, 269, 25}, "OBJECTS AT LOCATION", 0xFFC0FF, 12, true, true);
  // The three headings fill the width of the one above without gaps: 524 + 61 = 585, 585 + 95 =
  // 680, and 680 + 113 = 793, which is also 524 + 269.
  row("lblTakeObj", {524, 49, 61, 23}, "TAKE", 0xFFE0C0, 12, true, true);
  row("lblExamObj", {585, 49, 95, 23}, "EXAMINE", 0xC0C0FF, 12, true, true);
  row("lblUseObj", {680, 49, 113, 23}, "USE / TALK", 0xFFFFC0, 12, true, true);
  row("lblItems", {524, 156, 269, 23}, "ITEMS YOU ARE CARRYING", 0xC0FFC0, 12, true, true);
  row("lblDropItem", {524, 179, 60, 23}, "DROP", 0xFFE0C0, 12, true, true);
  row("lblExamItem", {584, 179, 95, 23}, "EXAMINE", 0xC0C0FF, 12, true, true);
  row("lblUseItem", {679, 179, 114, 23}, "USE / WEAR", 0xFFFFC0, 12, true, true);
  // These two share the full width as well: 524 + 134 = 658 and 658 + 135 = 793.
  row("lblCombo", {524, 526, 134, 25}, "USE COMBO", 0xFFC0C0, 12, true, true);
  row("lblGive", {658, 526, 135, 25}, "GIVE ITEM", 0xFFC080, 12, true, true);
}

void LayoutTest::playLabels() {
  QFETCH(QString, name);
  QFETCH(QRect, rect);
  QFETCH(QString, text);
  QFETCH(int, background);
  QFETCH(double, points);
  QFETCH(bool, border);
  QFETCH(bool, centred);
  qv::frmPLAY* play = game_.OpenPlay();
  // The converted name lives only until the end of this statement, which is long enough for the
  // search.
  auto* label = Child<qv::ClickLabel>(play, name.toLatin1().constData());
  QVERIFY(label);
  // A geometry is relative to the parent, so the rectangles mean something only if the label sits
  // directly in the client area.
  QCOMPARE(label->parentWidget(), play->ClientArea());
  QCOMPARE(label->geometry(), rect);
  // An empty text in the table means "not compared"; it stands for the two top rows, whose text
  // depends on the game.
  if (!text.isEmpty()) QCOMPARE(label->text(), text);
  QCOMPARE(label->palette().color(QPalette::Window), Rgb(background));
  QCOMPARE(label->palette().color(QPalette::WindowText), Rgb(0x000000));
  // Without this a label would not paint its palette's window colour, however right that colour
  // is.
  QVERIFY(label->autoFillBackground());
  QCOMPARE(label->font().pointSizeF(), points);
  QVERIFY(label->font().bold());
  // Only a box frame counts as a border; a label with any other frame shape is taken as having
  // none.
  QCOMPARE(label->frameShape() == QFrame::Box, border);
  QCOMPARE(label->alignment().testFlag(Qt::AlignHCenter), centred);
  // As plain text, characters that look like markup are shown as they are.
  QCOMPARE(label->textFormat(), Qt::PlainText);
}

void LayoutTest::playBoxesAndLists_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("rect");
  QTest::newRow("rtbStory") << "rtbStory" << QRect(9, 48, 515, 329);
  // The list starts where its heading ends, 378 + 25 = 403.
  QTest::newRow("lstActions") << "lstActions" << QRect(8, 403, 516, 148);
  // It fills the space between two heading rows: 49 + 23 = 72 above, and 72 + 84 = 156, where the
  // heading of the carried items begins.
  QTest::newRow("lstObjects") << "lstObjects" << QRect(524, 72, 269, 84);
  // Here 179 + 23 = 202 and 202 + 324 = 526, the top of the USE COMBO and GIVE ITEM row.
  QTest::newRow("lstItems") << "lstItems" << QRect(524, 202, 269, 324);
}

void LayoutTest::playBoxesAndLists() {
  QFETCH(QString, name);
  QFETCH(QRect, rect);
  qv::frmPLAY* play = game_.OpenPlay();
  QWidget* box = Child(play, name.toLatin1().constData());
  QVERIFY(box);
  QCOMPARE(box->geometry(), rect);
  QCOMPARE(box->font().pointSizeF(), 9.75);
  QVERIFY(!box->font().bold());
  if (auto* list = qobject_cast<QListWidget*>(box)) {
    // With sorting off, the rows stay in the order in which they were put in.
    QVERIFY(!list->isSortingEnabled());
  } else {
    auto* story = qobject_cast<QPlainTextEdit*>(box);
    QVERIFY(story && story->isReadOnly());
    // Although it is read-only, the story box keeps the application's ordinary text background.
    QCOMPARE(story->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));
  }
}

void LayoutTest::playMenus() {
  qv::frmPLAY* play = game_.OpenPlay();
  auto* bar = Child<QMenuBar>(play, "menuBar");
  // Separators are written as "-", so that their places in a menu are compared along with the
  // captions.
  auto texts = [](const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions) out << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return out;
  };
  QCOMPARE(texts(bar->actions()), (QStringList{"&QUIT", "&SAVE", "&LOAD", "&RESTORE", "&HELP", "&ABOUT", "E&XIT"}));
  auto* restore = Child<QMenu>(play, "mnuRestore");
  QCOMPARE(texts(restore->actions()),
           (QStringList{"Refresh Screen", "-", "Start-Up Screen", "-", "Restore to a Safe Position", "-",
                        "Restore to the Last Location"}));
  // The object names are compared in menu order, separators included, because other code and tests
  // find the actions by these names.
  QStringList names;
  for (QAction* a : restore->actions()) names << a->objectName();
  QCOMPARE(names, (QStringList{"mnuRefresh", "mnuSep3", "mnuStartUp", "mnuSep1", "mnuRestoreSafe", "mnuSep2",
                               "mnuRestoreLast"}));
  QCOMPARE(texts(Child<QMenu>(play, "mnuAbout")->actions()), (QStringList{"&Credits", "&Legal"}));
  QCOMPARE(Child<QAction>(play, "mnuRefresh")->shortcut(), QKeySequence(Qt::Key_F1));
}

void LayoutTest::startUpControls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("rect");
  QTest::addColumn<QString>("text");
  QTest::addColumn<double>("points");
  QTest::addColumn<int>("background");  // -1: the platform's button colour
  QTest::newRow("cmdExit") << "cmdExit" << QRect(10, 304, 623, 58) << "EXIT PROGRAM" << 12.0 << -1;
  QTest::newRow("cmdContinue") << "cmdContinue" << QRect(649, 376, 128, 94) << "CONTINUE CURRENT GAME" << 12.0
                               << 0xC0C0C0;
  QTest::newRow("cmdNew") << "cmdNew" << QRect(650, 484, 128, 94) << "START A  NEW GAME" << 12.0 << 0xC0C0C0;
}

void LayoutTest::startUpControls() {
  QFETCH(QString, name);
  QFETCH(QRect, rect);
  QFETCH(QString, text);
  QFETCH(double, points);
  QFETCH(int, background);
  qv::frmStartUp* startUp = game_.screens->StartUp();
  // The start-up screen is already open after the set-up, so nothing has to be opened here.
  QVERIFY(startUp && startUp->isVisible());
  QCOMPARE(startUp->size(), QSize(792, 573));
  QCOMPARE(startUp->minimumSize(), startUp->maximumSize());
  QCOMPARE(startUp->palette().color(QPalette::Window), Rgb(0x008000));
  auto* button = Child<QPushButton>(startUp, name.toLatin1().constData());
  QVERIFY(button);
  QCOMPARE(button->geometry(), rect);
  QCOMPARE(button->text(), text);
  QCOMPARE(button->font().pointSizeF(), points);
  QVERIFY(button->font().bold());
  // The platform's button colour depends on the style in use, so it is asked for at run time. No
  // packed colour is negative, which leaves -1 free as the sign for it.
  const QColor expected = background < 0 ? QApplication::palette().color(QPalette::Button) : Rgb(background);
  QCOMPARE(button->palette().color(QPalette::Button), expected);

  auto* box = Child<QPlainTextEdit>(startUp, "RichTextBox1");
  QCOMPARE(box->geometry(), QRect(8, 16, 623, 276));
  QCOMPARE(box->palette().color(QPalette::Base), Rgb(0xFFFF80));
  QCOMPARE(box->font().pointSizeF(), 9.75);
  QVERIFY(box->font().bold());
}

void LayoutTest::startUpTabOrderAndText() {
  qv::frmStartUp* startUp = game_.screens->StartUp();
  QWidget* cmdNew = Child(startUp, "cmdNew");
  QWidget* cmdExit = Child(startUp, "cmdExit");
  QWidget* cmdContinue = Child(startUp, "cmdContinue");
  auto* box = Child<QPlainTextEdit>(startUp, "RichTextBox1");
  // The window remembers its focus widget even while it is not active, so this check does not
  // depend on activation.
  QCOMPARE(startUp->focusWidget(), cmdNew);
  // The four checks follow the ring once round, from cmdNew back to cmdNew, so an extra tab stop
  // anywhere would break one of them.
  QCOMPARE(NextTabStop(cmdNew), cmdExit);
  QCOMPARE(NextTabStop(cmdExit), cmdContinue);
  // QCOMPARE wants both sides of the same type, hence the cast to the base class.
  QCOMPARE(NextTabStop(cmdContinue), static_cast<QWidget*>(box));
  QCOMPARE(NextTabStop(box), cmdNew);
  QCOMPARE(box->toPlainText(),
           QStringLiteral("\nWelcome to Quorvantis!\n\nPlease Read This!\n\nBe sure to run this program with a "
                          "screen resolution of 800 X 600 High Color (16 bit). Otherwise it may not appear "
                          "properly. \n\nIf this is your first game be sure to click on the HELP selection on the "
                          "Menu Bar before beginning play.\n\nAlthough the interface is extremely simple it is not "
                          "completely intuitive. The HELP menu gives all the details."));
  QVERIFY(box->isReadOnly());
}

void LayoutTest::helpControls() {
  game_.OpenPlay();
  game_.screens->ShowHelp();
  Flush();
  qv::frmHelp* help = game_.screens->Help();
  QVERIFY(help && help->isVisible());
  QCOMPARE(help->size(), QSize(792, 589));
  QCOMPARE(help->minimumSize(), help->maximumSize());
  QCOMPARE(help->palette().color(QPalette::Window), Rgb(0xC0C0C0));
  auto* box = Child<QPlainTextEdit>(help, "RichTextBox1");
  auto* done = Child<QPushButton>(help, "cmdDone");
  QCOMPARE(box->geometry(), QRect(11, 10, 770, 506));
  QCOMPARE(box->font().pointSizeF(), 9.75);
  QVERIFY(!box->font().bold());
  QVERIFY(box->isReadOnly());
  QVERIFY(box->verticalScrollBar()->isVisible());  // the text is longer than the box
  QCOMPARE(done->geometry(), QRect(11, 522, 770, 51));
  QCOMPARE(done->text(), QStringLiteral("DONE"));
  QCOMPARE(done->font().pointSizeF(), 13.5);
  QVERIFY(done->font().bold());
  QCOMPARE(help->focusWidget(), static_cast<QWidget*>(done));
  // Just two tab stops exist here, each leading to the other.
  QCOMPARE(NextTabStop(done), static_cast<QWidget*>(box));
  QCOMPARE(NextTabStop(box), static_cast<QWidget*>(done));

  // One line break, then thirteen paragraphs with a blank line between each.
  const QString text = qv::HelpText();
  QVERIFY(text.startsWith(QStringLiteral("\r\nWelcome to Quorvantis --- A completely new style of text-adventure "
                                         "gaming!\r\n\r\n")));
  // The leading line break is cut off first, or it would stay on the first paragraph. A blank line
  // is two line breaks in a row, so "A", "\r\n\r\n", "B" gives two paragraphs.
  const QStringList paragraphs = text.mid(2).split(QStringLiteral("\r\n\r\n"));
  QCOMPARE(paragraphs.size(), 13);
  for (const QString& p : paragraphs) {
    // A third line break in a row would leave the next paragraph starting with "\r", and a single
    // one would stay inside its paragraph; both are caught here.
    QVERIFY2(!p.isEmpty() && !p.contains('\r') && !p.contains('\n'), qPrintable(p));
    QVERIFY2(!p.startsWith(' ') && !p.endsWith(' '), qPrintable(p));
  }
  // The box gives its line breaks back as "\n" while the help text holds "\r\n", so the two are
  // compared by way of ShownText.
  QCOMPARE(box->toPlainText(), qv::ShownText(text));
}

void LayoutTest::captionsFit() {
  // These buttons come first because OpenPlay closes the start-up screen and runs deferred
  // deletions; startUp must not be used after that.
  qv::frmStartUp* startUp = game_.screens->StartUp();
  QString why;
  for (const char* name : {"cmdExit", "cmdContinue", "cmdNew"}) {
    auto* button = Child<QPushButton>(startUp, name);
    // QVERIFY2 evaluates its condition before its message, so why is already filled in when the
    // message is built.
    QVERIFY2(Fits(button, button->text(), why), qPrintable(QStringLiteral("%1: %2").arg(name, why)));
  }
  qv::frmPLAY* play = game_.OpenPlay();
  // The labels are found by type, not from a list of names, so a label added later is checked too.
  for (auto* label : play->ClientArea()->findChildren<qv::ClickLabel*>()) {
    const QString name = label->objectName();
    // The two top rows are checked with the longest texts they show.
    QStringList texts{label->text()};
    // IncrementCounters takes a counter that would pass 32000 back to 1, so five digits are the
    // widest number to allow for.
    if (name == "lblTitleBar") texts = {QStringLiteral(" QUORVANTIS          Move  32000")};
    if (name == "lblLocation") {
      texts = {QStringLiteral(" LOCATION:  Standing on the Metal Plate")};
      // All titles in the game's table are tried, so one that is too long for the row is found
      // without visiting its location.
      for (const qv::LocInfoRec& info : qv::LocInfo)
        if (!info.Title.empty()) texts << QStringLiteral(" LOCATION:  ") + QString::fromStdString(info.Title);
    }
    // Fits takes the text separately from the control, so long texts are measured without being
    // put on the label.
    for (const QString& text : texts)
      QVERIFY2(Fits(label, text, why), qPrintable(QStringLiteral("%1 \"%2\": %3").arg(name, text, why)));
  }
  game_.screens->ShowHelp();
  auto* done = Child<QPushButton>(game_.screens->Help(), "cmdDone");
  QVERIFY2(Fits(done, done->text(), why), qPrintable(why));
}

void LayoutTest::focusedButtonIsMarked_data() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<QString>("button");
  const std::pair<const char*, const char*> buttons[] = {
      {"start-up", "cmdNew"}, {"start-up", "cmdExit"}, {"start-up", "cmdContinue"}, {"help", "cmdDone"},
      {"map", "cmdLever"},    {"map", "cmdBack"},      {"file dialog", "up"},       {"file dialog", "OK"},
      {"file dialog", "Cancel"}};
  // The tag joins both names, as in "help cmdDone", since a button name alone would not tell the
  // screen.
  for (auto [screen, button] : buttons) QTest::addRow("%s %s", screen, button) << screen << button;
}

// On every screen the focused button, and only that one, wears a mark that
// stands out from what is around it.
void LayoutTest::focusedButtonIsMarked() {
  QFETCH(QString, screen);
  QFETCH(QString, button);
  // The start-up screen is the default; its rows enter none of the branches below.
  QWidget* form = game_.screens->StartUp();
  // Declared outside the branch because form points to this dialog until the test ends. It has no
  // parent, so the pointer here is its only owner.
  std::unique_ptr<qv::GameFileDialog> dialog;
  if (screen == "help") {
    game_.OpenPlay();
    game_.screens->ShowHelp();
    form = game_.screens->Help();
  } else if (screen == "map") {
    game_.OpenPlay();
    qv::NotifyOpenMineMap();  // without pictures: told, and the map opens
    form = game_.screens->MineMap();
  } else if (screen == "file dialog") {
    dialog = std::make_unique<qv::GameFileDialog>(nullptr, qv::GameFileDialog::Mode::Save, game_.base / "Saves");
    // Shown without a modal loop of its own, so that the test carries on.
    dialog->show();
    form = dialog.get();
  }
  Flush();
  QVERIFY(form && form->isVisible());
  QAbstractButton* target = nullptr;
  // OK and Cancel are standard buttons and are asked for by kind. The "up" button and those of
  // screens without a button box are found by object name.
  if (auto* box = form->findChild<QDialogButtonBox*>(); box && button != "up")
    target = box->button(button == "OK" ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
  else
    target = Child<QAbstractButton>(form, button.toLatin1().constData());
  QVERIFY(target);
  const QString fault = FocusMarkFault(target);
  QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The game's own question boxes mark their focused button the same way.
void LayoutTest::focusedButtonIsMarkedInMessageBoxes() {
  // Faults are gathered and judged after the box has closed, because a failing check inside the
  // callback would return only from the callback.
  QStringList faults;
  int looked = 0;
  // This must be set up before Ask, which does not return until the box is closed. The timer fires
  // inside the box's own event loop, and WhenShown dismisses the box afterwards.
  WhenShown<QMessageBox>([&](QMessageBox* box) {
    for (QAbstractButton* button : box->buttons()) {
      ++looked;
      const QString fault = FocusMarkFault(button);
      if (!fault.isEmpty()) faults << button->text() + QStringLiteral(": ") + fault;
    }
  });
  // The real dialogs are used directly; the test's replacement would answer without showing a box.
  qv::Dialogs real;
  real.Ask(game_.screens->StartUp(), QStringLiteral("NEW GAME"), QStringLiteral("Start anew?"),
           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, qv::Dialogs::Icon::None);
  // Yes, No and Cancel make three. Without this count, a callback that never saw the box would
  // leave no faults and the test would pass.
  QCOMPARE(looked, 3);
  QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Supplies main. The application and the test object are gone before the private home folder is
// removed, so nothing they write on closing is left behind.
QV_SCREEN_TEST_MAIN(LayoutTest)
#include "tst_layout.moc"
