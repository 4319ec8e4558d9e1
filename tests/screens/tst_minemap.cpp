// The mine-map screen: its window and controls, the pictures it reads and
// shows from the levers, and the turns its clicks run while the play screen
// waits hidden behind it.
#include <sys/stat.h>

#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTimer>

#include "minemap/frmmaze.h"
#include "rules/mine.h"
#include "tests/screens/harness.h"

using namespace qvtest;
using qv::Picture;
using qv::PictureFamily;

namespace {

// Takes 0xRRGGBB, so 0xFFFFC0 becomes red 255, green 255, blue 192. The -1 that stands for the
// platform's own colour must be sorted out by the caller first.
QColor Rgb(int rgb) { return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

Picture Areas(int16_t k) { return {PictureFamily::Areas, k}; }
Picture HTO(int16_t k) { return {PictureFamily::HTO, k}; }
Picture HTC(int16_t k) { return {PictureFamily::HTC, k}; }
Picture VTO(int16_t k) { return {PictureFamily::VTO, k}; }
Picture VTC(int16_t k) { return {PictureFamily::VTC, k}; }

// Every holder and the file it reads, in the order they are read.
struct HolderFile {
  // The key the map's Holder() is asked with.
  Picture picture;
  // A bare file name, joined to the Images folder wherever it is used.
  const char* file;
};
// Areas count from 0, the rock, while the four tunnel families count from 1. These 43 rows and the
// marker's QV_DOT.bmp make up the 44 pictures the tests count. One number can mean different
// colours: 5 is Red in HTC and HTO but Purple in VTC and VTO.
const HolderFile kHolderFiles[] = {
    {Areas(0), "QV_AREA_0.bmp"},        {Areas(1), "QV_AREA_12.bmp"},      {Areas(2), "QV_AREA_18.bmp"},
    {Areas(3), "QV_AREA_21.bmp"},       {Areas(4), "QV_AREA_24.bmp"},      {Areas(5), "QV_AREA_27.bmp"},
    {Areas(6), "QV_AREA_30.bmp"},       {Areas(7), "QV_AREA_33.bmp"},      {Areas(8), "QV_AREA_36.bmp"},
    {Areas(9), "QV_AREA_39.bmp"},       {Areas(10), "QV_AREA_42.bmp"},     {Areas(11), "QV_AREA_45.bmp"},
    {Areas(12), "QV_AREA_48.bmp"},      {Areas(13), "QV_AREA_51.bmp"},     {Areas(14), "QV_AREA_54.bmp"},
    {HTC(1), "QV_HTC_Gray.bmp"},        {HTC(2), "QV_HTC_Green.bmp"},      {HTC(3), "QV_HTC_Orange.bmp"},
    {HTC(4), "QV_HTC_Purple.bmp"},      {HTC(5), "QV_HTC_Red.bmp"},        {HTC(6), "QV_HTC_White.bmp"},
    {HTC(7), "QV_HTC_Yellow.bmp"},      {HTO(1), "QV_HTO_Gray.bmp"},       {HTO(2), "QV_HTO_Green.bmp"},
    {HTO(3), "QV_HTO_Orange.bmp"},      {HTO(4), "QV_HTO_Purple.bmp"},     {HTO(5), "QV_HTO_Red.bmp"},
    {HTO(6), "QV_HTO_White.bmp"},       {HTO(7), "QV_HTO_Yellow.bmp"},     {VTC(1), "QV_VTC_DarkBlue.bmp"},
    {VTC(2), "QV_VTC_Gray.bmp"},        {VTC(3), "QV_VTC_LightBlue.bmp"},  {VTC(4), "QV_VTC_Orange.bmp"},
    {VTC(5), "QV_VTC_Purple.bmp"},      {VTC(6), "QV_VTC_Red.bmp"},        {VTC(7), "QV_VTC_Yellow.bmp"},
    {VTO(1), "QV_VTO_DarkBlue.bmp"},    {VTO(2), "QV_VTO_Gray.bmp"},       {VTO(3), "QV_VTO_LightBlue.bmp"},
    {VTO(4), "QV_VTO_Orange.bmp"},      {VTO(5), "QV_VTO_Purple.bmp"},     {VTO(6), "QV_VTO_Red.bmp"},
    {VTO(7), "QV_VTO_Yellow.bmp"},
};

// The fixed cells: areas by their titles' numbers, everything else rock.
struct FixedCell {
  // Cells run row by row from 1 to 49, seven to a row, so cell 43 is column 1, row 7.
  int16_t cell;
  // An index into the Areas family, not the number in the title: cell 43 has 2, which is
  // QV_AREA_18.bmp.
  int16_t picture;
};
// These 14 cells, the 18 rock cells and the 17 tunnel cells cover the 49 cells of the grid once
// each. A cell moved from one table to another must leave the first.
const FixedCell kAreaCells[] = {{1, 3},   {5, 9},   {7, 4},   {15, 11}, {19, 10}, {21, 13}, {29, 7},
                                {31, 1},  {33, 8},  {35, 6},  {43, 2},  {45, 14}, {47, 5},  {49, 12}};
const int16_t kRockCells[] = {2, 3, 4, 9, 10, 11, 12, 13, 16, 17, 18, 23, 24, 25, 27, 37, 39, 41};

// The tunnel cells, their lever and what they show at either position.
struct TunnelCell {
  int16_t cell;
  int16_t lever;  // 0: the White tunnel, always open
  // Expected while the lever's State is 1, as it is after ResetLevers().
  Picture atOne;
  // Expected once a pull has turned the State to -1.
  Picture atMinusOne;
};
// One lever can work several tunnels in opposite senses: at 1 the Orange lever shuts cells 32 and
// 8 and opens 34 and 36, and at -1 it does the reverse. The White tunnel repeats its picture in
// both columns, so loops over the table need no special case for it.
const TunnelCell kTunnelCells[] = {
    {44, 0, HTO(6), HTO(6)},
    {46, qv::OBJ_RED_LEVER, HTC(5), HTO(5)},
    {40, qv::OBJ_RED_LEVER, VTO(6), VTC(6)},
    {48, qv::OBJ_GRAY_LEVER, HTO(1), HTC(1)},
    {38, qv::OBJ_GRAY_LEVER, VTC(2), VTO(2)},
    {30, qv::OBJ_YELLOW_LEVER, HTO(7), HTC(7)},
    {42, qv::OBJ_YELLOW_LEVER, VTC(7), VTO(7)},
    {14, qv::OBJ_LIGHT_BLUE_LEVER, VTC(3), VTO(3)},
    {22, qv::OBJ_LIGHT_BLUE_LEVER, VTO(3), VTC(3)},
    {20, qv::OBJ_PURPLE_LEVER, HTC(4), HTO(4)},
    {28, qv::OBJ_PURPLE_LEVER, VTO(5), VTC(5)},
    {6, qv::OBJ_GREEN_LEVER, HTC(2), HTO(2)},
    {26, qv::OBJ_DARK_BLUE_LEVER, VTC(1), VTO(1)},
    {32, qv::OBJ_ORANGE_LEVER, HTC(3), HTO(3)},
    {34, qv::OBJ_ORANGE_LEVER, HTO(3), HTC(3)},
    {8, qv::OBJ_ORANGE_LEVER, VTC(4), VTO(4)},
    {36, qv::OBJ_ORANGE_LEVER, VTO(4), VTC(4)},
};

// Meant for tunnel pictures; an Areas picture would count as closed.
bool IsOpen(Picture p) { return p.family == PictureFamily::HTO || p.family == PictureFamily::VTO; }

// The tests compare the whole text, so the blank lines and the spaces before some line breaks are
// part of what is expected.
QString Label(const char* title) {
  return QStringLiteral("\nCURRENT LOCATION:\n\n") + QString::fromLatin1(title) +
         QStringLiteral("\n\nClick on an adjacent \nlocation to move \nthrough an \nunblocked tunnel.");
}

// The marker's place for an area cell of the grid.
QPoint MarkerAt(int16_t cell) {
  // Cells are 54 pixels square, the grid starts 50 pixels in, and the marker sits 41 pixels into
  // its cell. Cell 43, column 1 and row 7, gives (0 * 54 + 91, 6 * 54 + 91) = (91, 415). A
  // 10-pixel marker then ends at 51, inside the cell.
  return {(qv::GetCol(cell) - 1) * 54 + 50 + 41, (qv::GetRow(cell) - 1) * 54 + 50 + 41};
}

// Copies the states out, so a copy taken before a click can be compared with one taken after it.
// It relies on the eight levers having consecutive object numbers from OBJ_RED_LEVER on.
std::array<int32_t, 8> LeverStates() {
  std::array<int32_t, 8> states{};
  for (int16_t i = 0; i < 8; ++i) states[size_t(i)] = qv::Objects[qv::OBJ_RED_LEVER + i].State;
  return states;
}

// The control that Tab moves to from this one.
QWidget* NextTabStop(QWidget* from) {
  // The focus chain is a ring that also holds the window itself and widgets Tab skips, so those
  // are stepped over. Coming round to the start ends the walk, and a lone tab stop therefore
  // yields itself.
  QWidget* w = from->nextInFocusChain();
  while (w != from && !(w->focusPolicy() & Qt::TabFocus && w->isVisibleTo(from->window()) && w != from->window()))
    w = w->nextInFocusChain();
  return w;
}

// Counts the times a screen is shown.
class ShowCount : public QObject {
 public:
  // Counting starts here, so showings before the construction are left out.
  explicit ShowCount(QWidget* watched) { watched->installEventFilter(this); }
  int count = 0;

 protected:
  // Returning false passes the event on, so the watched screen still behaves as usual.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show) ++count;
    return false;
  }
};

// A packed 8-bit bitmap of 1,080 bytes whose header claims 5,600 x 5,600
// pixels: its palette and a single end-of-picture code.
std::string HugeClaim() {
  // The fields are written strictly in header order, since each one is simply appended. Only the
  // claimed width and height are out of proportion; the offset and the sizes agree with the bytes
  // really there.
  std::string bytes = "BM";
  // Appends the lowest byte first, as BMP stores numbers: 5600 is 0x15E0 and goes out as E0 15 00
  // 00.
  const auto put = [&bytes](uint32_t value, int width) {
    for (int k = 0; k < width; ++k) bytes += char(value >> (8 * k) & 0xFF);
  };
  // File header, information header and 256 palette entries of 4 bytes: 1,078 bytes, after which
  // the packed pixels begin.
  constexpr uint32_t kPixelsAt = 14 + 40 + 256 * 4;
  put(kPixelsAt + 2, 4);
  put(0, 4);
  put(kPixelsAt, 4);
  put(40, 4);
  put(5600, 4);
  put(5600, 4);
  put(1, 2);  // planes
  put(8, 2);  // bits
  put(1, 4);  // packed, 8 bits
  // The size of the pixel data, which is just the two bytes of the end code.
  put(2, 4);
  // Zeroes fill the header fields not written above and the whole palette.
  bytes.resize(kPixelsAt);
  // The length is given because the code starts with a zero byte; built from the bare literal, the
  // string would be empty.
  return bytes + std::string("\0\1", 2);
}

}  // namespace

// Qt Test runs init() before and cleanup() after every test function, and again for every row of a
// _data function, so no test sees the folder or screens of another. A test sets up the game state,
// opens the map, clicks through the helpers below and then compares the map, the rules' globals
// and the hidden play screen.
class MineMapTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup() { game_.TearDown(); }

  void window();
  void controls_data();
  void controls();
  void captionsFit();
  void cellsLaidOut();
  void holdersHoldTheirFiles();
  void openedAtTheMineStart();
  void leverInArea73ChangesTheOrangeTunnels();
  void clickThatMovesNothing_data();
  void clickThatMovesNothing();
  void blockedTunnelRefusesTheMove();
  void moveThroughAnOpenTunnel();
  void leverWhereThereIsNone();
  void noMarkerAfterADeath();
  void returnShowsTheLastTurn_data();
  void returnShowsTheLastTurn();
  void closingEveryScreenClosesTheMap_data();
  void closingEveryScreenClosesTheMap();
  void unreadablePicturesAreToldAndChangeNothing_data();
  void unreadablePicturesAreToldAndChangeNothing();
  void wholePicturesOfOtherDepthsAreRead_data();
  void wholePicturesOfOtherDepthsAreRead();
  void picturesReadInAFolderNamedInAnotherEncoding();
  void warningWithoutAnyPictureFitsTheScreen();
  void opensFromTheMapOfMine();
  void noFocusFrameAfterTheReturn();

 private:
  // The play screen as the game shows it, then the map opened in an area.
  qv::frmMaze* OpenAt(int16_t area) {
    // The play screen has to be there first, since the map opens over it. The levers and the
    // location are set before the map is asked for, so its first drawing already shows them. Area
    // numbers here are the rules' own locations: 61 is the one titled "Area 18", in cell 43.
    play_ = game_.OpenPlay();
    qv::ResetLevers();
    qv::CurLoc = area;
    qv::PrevLoc = area;
    qv::NotifyOpenMineMap();
    Flush();
    return game_.screens->MineMap();
  }
  QLabel* CellOf(int16_t cell) const { return game_.screens->MineMap()->Cell(cell); }
  // Compares pixels, so it doesn't matter whether cell and holder share a pixmap. The null check
  // comes first because two empty images compare equal, and a picture that was never read would
  // otherwise pass as shown.
  bool Shows(int16_t cell, Picture picture) const {
    const QPixmap& holder = game_.screens->MineMap()->Holder(picture);
    return !holder.isNull() && CellOf(cell)->pixmap().toImage() == holder.toImage();
  }
  // Flush() follows the click so that what the click has queued is done before the test looks at
  // the result.
  void ClickCell(int16_t cell) {
    Click(CellOf(cell));
    Flush();
  }
  void ClickLever() {
    Click(Child(game_.screens->MineMap(), "cmdLever"));
    Flush();
  }
  QString Info() const { return LabelText(game_.screens->MineMap(), "lblInfo"); }
  // Relative to the marker's parent, the map area, which is the frame MarkerAt() also works in.
  QPoint Marker() const { return game_.screens->MineMap()->Marker()->pos(); }

  Game game_;
  // Set by OpenAt(), or by a test that opens the play screen itself. Comparing it with
  // game_.Play() shows that the same screen is still there, not one built anew.
  qv::frmPLAY* play_ = nullptr;
};

// The pictures come from the build, into the game folder's Images/.
void MineMapTest::init() {
  // SetUp() comes first because the lines below need the game's base folder. The copies need an
  // Images folder without these files, as copy_file refuses to replace an existing one.
  game_.SetUp();
  fs::create_directories(game_.base / "Images");
  for (const HolderFile& h : kHolderFiles)
    fs::copy_file(fs::path(QV_IMAGES) / h.file, game_.base / "Images" / h.file);
  fs::copy_file(fs::path(QV_IMAGES) / "QV_DOT.bmp", game_.base / "Images" / "QV_DOT.bmp");
}

// The area client is 794 x 575, and one pixel of border on every side makes the window 796 x 577.
// Equal minimum and maximum sizes keep the user from resizing it.
void MineMapTest::window() {
  qv::frmMaze* maze = OpenAt(61);
  QVERIFY(maze && maze->isVisible());
  QVERIFY(maze->windowFlags().testFlag(Qt::FramelessWindowHint));
  QCOMPARE(maze->minimumSize(), maze->maximumSize());
  QCOMPARE(maze->ClientArea()->size(), QSize(794, 575));
  // A thin border all round the client area.
  QCOMPARE(maze->ClientArea()->pos(), QPoint(1, 1));
  QCOMPARE(maze->size(), QSize(796, 577));
  QVERIFY(maze->ClientArea()->autoFillBackground());

  QWidget* picture = Child(maze, "Picture1");
  // The three checks together close the ring: picture, lever button, return button and back to the
  // picture.
  QCOMPARE(NextTabStop(picture), Child(maze, "cmdLever"));
  QCOMPARE(NextTabStop(Child(maze, "cmdLever")), Child(maze, "cmdBack"));
  QCOMPARE(NextTabStop(Child(maze, "cmdBack")), picture);
  QCOMPARE(maze->focusWidget(), picture);
}

void MineMapTest::controls_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("rect");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("background");  // -1: the platform's own
  QTest::newRow("Picture1") << "Picture1" << QRect(24, 26, 507, 489) << QString() << 0x7D7D7D;
  // Every row is checked with the map opened at location 61, hence this title.
  QTest::newRow("lblInfo") << "lblInfo" << QRect(557, 26, 215, 266) << Label("Area 18") << 0xFFFFC0;
  QTest::newRow("cmdLever") << "cmdLever" << QRect(557, 326, 215, 78)
                            << QStringLiteral("PULL LEVER\nat current location") << 0xC0C0C0;
  QTest::newRow("cmdBack") << "cmdBack" << QRect(557, 437, 215, 78)
                           << QStringLiteral("  RETURN   TO   TEXT SCREEN") << -1;
}

// One body serves three kinds of control, told apart by casts. Checks common to all come first,
// then those of the label or the button; the shared font checks at the end are for the two kinds
// with a caption.
void MineMapTest::controls() {
  QFETCH(QString, name);
  QFETCH(QRect, rect);
  QFETCH(QString, text);
  QFETCH(int, background);
  qv::frmMaze* maze = OpenAt(61);
  QWidget* control = Child(maze, name.toLatin1().constData());
  QVERIFY(control);
  QCOMPARE(control->parentWidget(), maze->ClientArea());
  QCOMPARE(control->geometry(), rect);
  if (auto* label = qobject_cast<QLabel*>(control)) {
    QCOMPARE(label->text(), text);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->frameShape(), QFrame::Box);
    QVERIFY(label->alignment().testFlag(Qt::AlignHCenter));
    QCOMPARE(label->palette().color(QPalette::Window), Rgb(background));
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    QCOMPARE(button->text(), text);
    const QColor colour = button->palette().color(QPalette::Button);
    // A negative background means the button must keep the application's palette, whatever the
    // platform makes of it.
    QCOMPARE(colour, background < 0 ? QApplication::palette().color(QPalette::Button) : Rgb(background));
    QVERIFY(button->isEnabled());
  } else {
    QCOMPARE(control->palette().color(QPalette::Window), Rgb(background));
    QVERIFY(control->autoFillBackground());
    // The picture area has no caption, so the font checks below don't concern it.
    return;
  }
  QCOMPARE(control->font().family(), QStringLiteral("DejaVu Sans"));
  QCOMPARE(control->font().pointSizeF(), 13.5);
  QVERIFY(control->font().bold());
}

// Every line of the label fits its inside; the buttons' captions wrap
// between words, never through one.
void MineMapTest::captionsFit() {
  qv::frmMaze* maze = OpenAt(61);
  // Locations 61 to 74 are the 14 areas of the mine. The location is set directly, without a turn,
  // so that every title can be tried on one open map.
  for (int16_t area = 61; area <= 74; ++area) {
    auto* label = Child<QLabel>(maze, "lblInfo");
    qv::CurLoc = area;
    ClickCell(2);  // redraws the label, moves nothing
    const QFontMetrics metrics(label->font());
    // Empty parts are kept by the split, so the blank lines count towards the height: the text
    // makes 9 lines.
    const QStringList lines = label->text().split('\n');
    for (const QString& line : lines)
      QVERIFY2(metrics.horizontalAdvance(line) <= label->contentsRect().width(), qPrintable(line));
    QVERIFY(lines.size() * metrics.lineSpacing() <= label->contentsRect().height());
  }
  for (const char* name : {"cmdLever", "cmdBack"}) {
    auto* button = Child<QPushButton>(maze, name);
    const QFontMetrics metrics(button->font());
    // Leaves 4 pixels free on each side, so a 215 x 78 button has 207 x 70 for its caption.
    const QRect inside = button->rect().adjusted(4, 4, -4, -4);
    // Word wrap breaks only between words, so a single word wider than the inside would run over.
    // Each word is measured first, then the wrapped caption as a whole.
    for (const QString& word : button->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
      QVERIFY2(metrics.horizontalAdvance(word) <= inside.width(), qPrintable(word));
    QVERIFY(inside.contains(metrics.boundingRect(inside, Qt::AlignCenter | Qt::TextWordWrap, button->text())));
  }
}

void MineMapTest::cellsLaidOut() {
  qv::frmMaze* maze = OpenAt(61);
  for (int16_t col = 1; col <= 7; ++col)
    for (int16_t row = 1; row <= 7; ++row) {
      QLabel* cell = maze->Cell(qv::GGN(col, row));
      QCOMPARE(cell->parentWidget(), maze->MapArea());
      // The first cell starts at (50, 50) and the last at (374, 374), so the grid ends at 428 both
      // ways with no gaps between cells.
      QCOMPARE(cell->geometry(), QRect((col - 1) * 54 + 50, (row - 1) * 54 + 50, 54, 54));
      QVERIFY(cell->isVisible());
      QVERIFY(!cell->pixmap().isNull());
    }
  QCOMPARE(maze->Marker()->parentWidget(), maze->MapArea());
  QCOMPARE(maze->Marker()->size(), QSize(10, 10));
}

// The holders hold their own files, and the 44 pictures tell one another apart.
void MineMapTest::holdersHoldTheirFiles() {
  qv::frmMaze* maze = OpenAt(61);
  QVERIFY(maze->MissingPictures().empty());
  QCOMPARE(qv::ImagePath, qv::AppPath / "Images");
  std::vector<QImage> seen;
  for (const HolderFile& h : kHolderFiles) {
    const QImage file(QString::fromStdString((game_.base / "Images" / h.file).string()));
    QVERIFY2(!file.isNull(), h.file);
    QCOMPARE(file.size(), QSize(54, 54));
    // A pixmap may hold its pixels in another format than the file, so the file's image is brought
    // to the holder's format before the two are compared.
    QVERIFY2(maze->Holder(h.picture).toImage() == file.convertToFormat(maze->Holder(h.picture).toImage().format()),
             h.file);
    // Without this, two files with the same content could be swapped between holders and no other
    // test would notice. The images are compared as read from disk, each with all those before it.
    for (const QImage& other : seen) QVERIFY2(other != file, h.file);
    seen.push_back(file);
  }
  const QImage dot(QString::fromStdString((game_.base / "Images" / "QV_DOT.bmp").string()));
  QCOMPARE(dot.size(), QSize(10, 10));
  // The file's image takes the same way through a pixmap as the marker's, so any change of format
  // happens on both sides.
  QCOMPARE(maze->Marker()->pixmap().toImage(), QPixmap::fromImage(dot).toImage());
}

void MineMapTest::openedAtTheMineStart() {
  qv::frmMaze* maze = OpenAt(61);
  QVERIFY(maze->Marker()->isVisible());
  QCOMPARE(Marker(), QPoint(91, 415));
  QCOMPARE(Info(), Label("Area 18"));
  for (const FixedCell& a : kAreaCells) QVERIFY2(Shows(a.cell, Areas(a.picture)), qPrintable(QString::number(a.cell)));
  for (int16_t rock : kRockCells) QVERIFY2(Shows(rock, Areas(0)), qPrintable(QString::number(rock)));
  for (const TunnelCell& t : kTunnelCells) QVERIFY2(Shows(t.cell, t.atOne), qPrintable(QString::number(t.cell)));
  QList<int> open, closed;
  // Sorts the table's own expectations into open and closed, and the two lists below then pin
  // them. A wrong entry in the table's first picture column is caught even if the map were wrong
  // in the same way.
  for (const TunnelCell& t : kTunnelCells) (IsOpen(t.atOne) ? open : closed) << t.cell;
  QCOMPARE(open, (QList<int>{44, 40, 48, 30, 22, 28, 34, 36}));
  QCOMPARE(closed, (QList<int>{46, 38, 42, 14, 20, 6, 26, 32, 8}));
  // The play screen waits, hidden but not closed.
  QVERIFY(game_.Play() == play_);
  QVERIFY(!play_->isVisible());
}

// The area at location 73, cell 5, has the Orange lever. Every tunnel is checked after the pull,
// so a lever that also turned another colour's tunnels would fail here.
void MineMapTest::leverInArea73ChangesTheOrangeTunnels() {
  OpenAt(73);
  QCOMPARE(Marker(), MarkerAt(5));
  ClickLever();
  QCOMPARE(qv::Objects[qv::OBJ_ORANGE_LEVER].State, -1);
  for (const TunnelCell& t : kTunnelCells) {
    const bool orange = t.lever == qv::OBJ_ORANGE_LEVER;
    QVERIFY2(Shows(t.cell, orange ? t.atMinusOne : t.atOne), qPrintable(QString::number(t.cell)));
  }
  QCOMPARE(Marker(), MarkerAt(5));
  QVERIFY(Story(play_).contains(qv::ShownText(qv::Messages[432])));

  ClickLever();  // and back again
  for (const TunnelCell& t : kTunnelCells) QVERIFY(Shows(t.cell, t.atOne));
}

void MineMapTest::clickThatMovesNothing_data() {
  QTest::addColumn<int>("cell");
  QTest::newRow("rock") << 2;
  QTest::newRow("tunnel") << 44;
  QTest::newRow("the current area") << 43;
  QTest::newRow("an area without a tunnel to here") << 31;
}

void MineMapTest::clickThatMovesNothing() {
  QFETCH(int, cell);
  OpenAt(61);
  // The move counter gets a value of its own, so that both a turn that counts and a reset to 0
  // would show.
  qv::Counters[0] = 9;
  // Story and label are taken after the opening and before the click, so that only what the click
  // does can make a difference.
  const QString story = Story(play_), info = Info();
  const auto levers = LeverStates();
  ClickCell(int16_t(cell));
  QCOMPARE(qv::CurLoc, int16_t{61});
  QCOMPARE(qv::Counters[0], int16_t{9});
  QCOMPARE(qv::MessageNum, int16_t{0});
  QCOMPARE(Story(play_), story);  // no turn redrew it
  QCOMPARE(LeverStates(), levers);
  QCOMPARE(Marker(), QPoint(91, 415));
  QCOMPARE(Info(), info);
}

// From area 45 the Orange tunnel to area 21 is shut while the levers stand at 1.
void MineMapTest::blockedTunnelRefusesTheMove() {
  OpenAt(63);
  qv::Counters[0] = 9;
  const auto levers = LeverStates();
  // Cell 8 lies between cells 15 and 1 in the first column, and its Orange tunnel is shut at 1.
  // The refused move leaves the counter at 9 but does redraw the story, unlike the clicks of
  // clickThatMovesNothing().
  ClickCell(1);
  QCOMPARE(qv::CurLoc, int16_t{63});
  QCOMPARE(qv::Counters[0], int16_t{9});
  QCOMPARE(LeverStates(), levers);
  QCOMPARE(Marker(), MarkerAt(15));
  QVERIFY(Shows(8, VTC(4)));
  // The refusal is the hidden play screen's story.
  QVERIFY(Story(play_).startsWith(QStringLiteral("RESULT:")));
  QVERIFY(Story(play_).contains(qv::ShownText(qv::Messages[433])));
}

void MineMapTest::moveThroughAnOpenTunnel() {
  OpenAt(61);
  qv::Counters[0] = 9;
  // Cells 43 and 29 are joined by the Orange tunnel in cell 36, open at 1. The move takes the
  // counter from 9 to 10 and the marker up two rows, from 415 to 415 - 108 = 307.
  ClickCell(29);
  QCOMPARE(qv::CurLoc, int16_t{62});
  QCOMPARE(qv::Counters[0], int16_t{10});
  QCOMPARE(Info(), Label("Area 33"));
  QCOMPARE(Marker(), QPoint(91, 307));
  // The play screen was redrawn by the turn, and stays hidden.
  QVERIFY(game_.Play() == play_ && !play_->isVisible());
  QCOMPARE(LabelText(play_, "lblLocation"), QStringLiteral(" LOCATION:  Area 33"));
  QVERIFY(LabelText(play_, "lblTitleBar").endsWith(QStringLiteral("Move  10")));

  ClickCell(43);  // and back through the same tunnel
  QCOMPARE(qv::CurLoc, int16_t{61});
  QCOMPARE(Marker(), QPoint(91, 415));
}

void MineMapTest::leverWhereThereIsNone() {
  // No lever stands at location 66. The pull must leave no object selected, or the next turn would
  // find one waiting.
  OpenAt(66);
  qv::Counters[0] = 9;
  const QString story = Story(play_);
  const auto levers = LeverStates();
  ClickLever();
  QCOMPARE(qv::SelectedObject, int16_t{0});
  QCOMPARE(qv::Counters[0], int16_t{9});
  QCOMPARE(LeverStates(), levers);
  QCOMPARE(Story(play_), story);
  QCOMPARE(Marker(), MarkerAt(45));
}

// Dead, the player stands in no area: no marker, and a click starts nothing.
void MineMapTest::noMarkerAfterADeath() {
  qv::frmMaze* maze = OpenAt(61);
  // Set behind the open map's back, so the marker is still shown until the click makes the map
  // redraw.
  qv::CurLoc = qv::LOC_DEATH;
  // From location 61 this very click would move the player, as moveThroughAnOpenTunnel() shows, so
  // only the death can be what stops it.
  ClickCell(29);
  QCOMPARE(qv::CurLoc, qv::LOC_DEATH);
  QVERIFY(!maze->Marker()->isVisible());
  QCOMPARE(Info(), Label("DEATH"));
  ClickLever();
  QCOMPARE(qv::CurLoc, qv::LOC_DEATH);
}

void MineMapTest::returnShowsTheLastTurn_data() {
  QTest::addColumn<bool>("button");
  QTest::newRow("return button") << true;
  QTest::newRow("closed by the window system") << false;
}

void MineMapTest::returnShowsTheLastTurn() {
  QFETCH(bool, button);
  // The QPointer becomes null when the map is destroyed, which is how the test tells a destroyed
  // map from a hidden one.
  QPointer<qv::frmMaze> maze = OpenAt(63);
  ClickCell(1);  // refused
  const QString story = Story(play_);
  if (button) Click(Child(maze, "cmdBack"));
  else maze->close();
  Flush();
  QVERIFY(!maze && !game_.screens->MineMap());
  QVERIFY(game_.Play() == play_ && play_->isVisible());
  QCOMPARE(Story(play_), story);
  QVERIFY(Story(play_).contains(qv::ShownText(qv::Messages[433])));

  // Each opening builds the map anew.
  qv::NotifyOpenMineMap();
  Flush();
  QVERIFY(game_.screens->MineMap() && !play_->isVisible());
}

void MineMapTest::closingEveryScreenClosesTheMap_data() {
  QTest::addColumn<QString>("entry");
  QTest::newRow("Quit") << "mnuQuit";
  QTest::newRow("Start-Up Screen") << "mnuStartUp";
}

void MineMapTest::closingEveryScreenClosesTheMap() {
  QFETCH(QString, entry);
  qv::frmMaze* maze = OpenAt(61);
  game_.screens->ShowHelp();
  QStringList order;
  // Each form adds its name as it closes, so the list records the order as well as the fact: help,
  // map and play screen last.
  for (qv::Form* form : std::initializer_list<qv::Form*>{game_.screens->Help(), maze, play_})
    connect(form, &qv::Form::closed, this, [&order, form] { order << form->objectName(); });
  QSignalSpy ended(game_.screens.get(), &qv::Screens::allScreensClosed);
  ShowCount shown(play_);
  // Queued before the entry is triggered, because the question comes up and is answered while
  // Trigger() runs.
  game_.dialogs->answers = {QMessageBox::Yes};
  Trigger(play_, entry.toLatin1().constData());

  QCOMPARE(order, (QStringList{"frmHelp", "frmMaze", "frmPLAY"}));
  QVERIFY(!game_.screens->MineMap() && !game_.Play());
  QCOMPARE(shown.count, 0);  // the map's closing brought no play screen back
  if (entry == "mnuQuit") {
    // The signal may come only after the event loop has run again, so the test waits for it. Going
    // to the Start-Up Screen leaves a screen open, and then the signal must not come at all.
    QTRY_COMPARE(ended.count(), 1);
  } else {
    QVERIFY(game_.screens->StartUp() && game_.screens->StartUp()->isVisible());
    QCOMPARE(ended.count(), 0);
  }
}

void MineMapTest::unreadablePicturesAreToldAndChangeNothing_data() {
  QTest::addColumn<QString>("damage");
  // Only a part of the reason told, so the wording around it may vary.
  QTest::addColumn<QString>("reason");
  QTest::newRow("missing") << "missing" << "No such file";
  QTest::newRow("a FIFO with no writer") << "fifo" << "not a regular file";
  QTest::newRow("a device") << "device" << "not a regular file";
  QTest::newRow("a folder") << "folder" << "Is a directory";
  QTest::newRow("far too large") << "large" << "larger than a picture can be";
  QTest::newRow("cut short") << "short" << "not a whole BMP picture";
  QTest::newRow("cut short in its rows") << "half" << "not a whole BMP picture";
  QTest::newRow("not a picture") << "text" << "not a whole BMP picture";
  QTest::newRow("claims a huge size") << "huge" << "claims 5600 x 5600 pixels";
}

// A picture that cannot be read whole, whatever kind of file stands in its
// place, or that claims a size no map picture has, is told; the map opens at
// once with that cell empty, and the game is as it was.
void MineMapTest::unreadablePicturesAreToldAndChangeNothing() {
  QFETCH(QString, damage);
  QFETCH(QString, reason);
  const fs::path images = game_.base / "Images";
  for (const char* name : {"QV_AREA_18.bmp", "QV_HTO_White.bmp"}) {
    const fs::path file = images / name;
    // The two cut kinds shorten the real picture in place; the others need the name free, since
    // mkfifo, for one, fails on a name that exists.
    if (damage != "short" && damage != "half") fs::remove(file);
    // Opening a FIFO to read normally waits until someone writes to it, so a map that merely
    // opened the file would hang here.
    if (damage == "fifo") QVERIFY(mkfifo(file.c_str(), 0600) == 0);
    // This device never comes to an end, so reading until the end would never finish.
    if (damage == "device") fs::create_symlink("/dev/zero", file);
    if (damage == "folder") fs::create_directory(file);
    if (damage == "large") {
      // The file starts like a bitmap and is then stretched to 64 MiB, so its size is what must
      // give it away.
      WriteFile(file, "BM");
      fs::resize_file(file, 64L << 20);  // sparse
    }
    if (damage == "short") fs::resize_file(file, 100);
    // Here the headers can be read whole and only part of the pixel rows is missing.
    if (damage == "half") fs::resize_file(file, fs::file_size(file) / 2);
    if (damage == "text") WriteFile(file, "a picture of the mine, honestly\n");
    if (damage == "huge") WriteFile(file, HugeClaim());
  }
  game_.OpenPlay();
  qv::ResetLevers();
  qv::CurLoc = 61;
  (void)qv::AutoSave();
  // The whole game as text, compared after the opening to show that the failed pictures touched
  // nothing in it.
  const std::string before = qv::GameFileText();
  qv::NotifyOpenMineMap();
  Flush();

  QCOMPARE(QString::fromStdString(qv::GameFileText()), QString::fromStdString(before));
  // One box tells of both files together, not one box for each.
  QCOMPARE(game_.dialogs->asked.size(), size_t{1});
  const Asked& box = game_.dialogs->asked[0];
  QCOMPARE(box.title, QStringLiteral("MAP OF MINE"));
  QCOMPARE(box.buttons, QMessageBox::Ok);
  QCOMPARE(box.icon, qv::Dialogs::Icon::Warning);
  QVERIFY(box.text.contains(QStringLiteral("2 of its pictures")));
  QVERIFY(box.text.contains(QStringLiteral("QV_AREA_18.bmp")));
  QVERIFY(box.text.contains(QStringLiteral("QV_HTO_White.bmp")));
  QVERIFY(!box.text.contains(QStringLiteral("QV_AREA_12.bmp")));

  qv::frmMaze* maze = game_.screens->MineMap();
  QVERIFY(maze && maze->isVisible());
  QCOMPARE(maze->MissingPictures().size(), size_t{2});
  // The missing pictures come in reading order, so the area stands before the tunnel.
  QCOMPARE(maze->MissingPictures()[0].file, images / "QV_AREA_18.bmp");
  for (const qv::UnreadPicture& missing : maze->MissingPictures())
    QVERIFY2(QString::fromStdString(missing.reason).contains(reason), missing.reason.c_str());
  // Cell 43 is Area 18 and cell 44 the White tunnel, the places of the two damaged files. They
  // stay empty but keep their size, so the rest of the grid doesn't shift.
  for (int16_t cell : {int16_t{43}, int16_t{44}}) {
    QVERIFY(CellOf(cell)->pixmap().isNull());
    QCOMPARE(CellOf(cell)->geometry().size(), QSize(54, 54));
  }
  QVERIFY(Shows(45, Areas(14)));
  QCOMPARE(Marker(), QPoint(91, 415));
  QVERIFY(game_.dialogs->answers.empty());

  // The files are read at every opening.
  Click(Child(maze, "cmdBack"));
  Flush();
  for (const char* name : {"QV_AREA_18.bmp", "QV_HTO_White.bmp"}) {
    // remove_all also clears the folder case, and the name must be free before copy_file can put
    // the picture back.
    fs::remove_all(images / name);
    fs::copy_file(fs::path(QV_IMAGES) / name, images / name);
  }
  qv::NotifyOpenMineMap();
  Flush();
  // Still the one box from the first opening: the second had nothing to tell.
  QCOMPARE(game_.dialogs->asked.size(), size_t{1});
  QVERIFY(game_.screens->MineMap()->MissingPictures().empty());
  QVERIFY(Shows(43, Areas(2)));
}

void MineMapTest::wholePicturesOfOtherDepthsAreRead_data() {
  QTest::addColumn<int>("format");
  QTest::newRow("1 bit") << int(QImage::Format_Mono);
  QTest::newRow("8 bits") << int(QImage::Format_Indexed8);
}

// A bitmap whose rows are padded otherwise than the game's own is read
// whole all the same.
void MineMapTest::wholePicturesOfOtherDepthsAreRead() {
  QFETCH(int, format);
  const QString file = QString::fromStdString((game_.base / "Images" / "QV_AREA_18.bmp").string());
  // BMP rows are padded to a multiple of 4 bytes. At 54 pixels, 1 bit each takes 7 bytes and is
  // stored in 8, and 8 bits each take 54 and are stored in 56. The picture is read before it is
  // written back under the same name.
  const QImage picture = QImage(file).convertToFormat(QImage::Format(format));
  QVERIFY(picture.save(file, "BMP"));
  qv::frmMaze* maze = OpenAt(61);
  QVERIFY(maze->MissingPictures().empty());
  // Only the size is compared, as the change of depth may have changed the colours.
  QCOMPARE(maze->Holder(Areas(2)).size(), QSize(54, 54));
}

// A base folder whose name is not UTF-8 still holds every picture.
void MineMapTest::picturesReadInAFolderNamedInAnotherEncoding() {
  // The single byte E9 after "caf" is not valid UTF-8, so a path turned into text and back on its
  // way to the pictures could come to name another folder.
  const fs::path base = game_.base / "caf\xe9";
  fs::create_directories(base / "Saves");
  fs::rename(game_.base / "Images", base / "Images");
  // The game folder is opened again from here, so the current folder has to be changed before
  // OpenGameFolder() and Main() are called, and the map opened after them.
  fs::current_path(base);
  std::string reason;
  QVERIFY2(qv::OpenGameFolder().ok(), "the folder opens");
  qv::Main();
  qv::frmMaze* maze = OpenAt(61);
  QCOMPARE(qv::ImagePath, base / "Images");
  QVERIFY(maze->MissingPictures().empty());
  QVERIFY(game_.dialogs->asked.empty());
  for (const FixedCell& a : kAreaCells) QVERIFY(Shows(a.cell, Areas(a.picture)));
  QVERIFY(!maze->Marker()->pixmap().isNull());
}

// Without the Images folder all 44 pictures are missing: the warning counts
// them, names the folder and a few files, and the real box, OK button and
// all, fits the 800 x 600 screen the game is laid out for.
void MineMapTest::warningWithoutAnyPictureFitsTheScreen() {
  fs::remove_all(game_.base / "Images");
  game_.OpenPlay();
  qv::CurLoc = 61;
  qv::SetDialogs(nullptr);  // the program's own boxes
  QString text;
  QRect box;
  QRect ok;
  // Queued before the map is asked for, because the modal box runs its own event loop and
  // NotifyOpenMineMap() returns only once it is closed. The function then runs inside that loop,
  // measures the box and presses OK. The locals it writes to outlive it.
  QTimer::singleShot(0, this, [&] {
    auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(shown != nullptr);
    text = shown->text();
    box = shown->frameGeometry();
    QAbstractButton* button = shown->button(QMessageBox::Ok);
    // Mapped into the box's own coordinates, so the place of the box on the screen doesn't matter.
    ok = QRect(button->mapTo(shown, QPoint(0, 0)), button->size());
    button->click();
  });
  qv::NotifyOpenMineMap();
  qv::SetDialogs(game_.dialogs.get());
  Flush();

  // An empty text would mean that the timer never met the box.
  QVERIFY(!text.isEmpty());
  QVERIFY2(box.width() <= 800 && box.height() <= 600,
           qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
  QVERIFY(QRect(QPoint(0, 0), box.size()).contains(ok));
  QVERIFY2(text.contains(QStringLiteral("44 of its pictures")), qPrintable(text));
  QVERIFY2(text.contains(QDir::toNativeSeparators(QString::fromStdString((game_.base / "Images").string()))),
           qPrintable(text));
  int named = 0;
  // Each file name found adds 1. The warning must give at least one example but no more than five,
  // since a list of all would make the box too tall.
  for (const HolderFile& h : kHolderFiles) named += text.contains(QString::fromLatin1(h.file));
  QVERIFY2(named >= 1 && named <= 5, qPrintable(text));
  QCOMPARE(game_.screens->MineMap()->MissingPictures().size(), size_t{44});
}

// The rules open the map when the Map of Mine is used in the mine.
void MineMapTest::opensFromTheMapOfMine() {
  constexpr int16_t kMapOfMine = 78;
  play_ = game_.OpenPlay();
  qv::ResetLevers();
  qv::CurLoc = 61;
  qv::PrevLoc = 61;
  qv::Objects[kMapOfMine].Location = qv::LOCATION_CARRIED;
  // Goes through the rules' own turn with the item selected and the use command set, where the
  // other tests ask for the map with NotifyOpenMineMap().
  qv::SelectedItem = kMapOfMine;
  qv::CommandCode = qv::CMD_USE_ITEM;
  qv::MainTurnActions();
  Flush();
  QVERIFY(game_.screens->MineMap());
  QVERIFY(game_.screens->MineMap()->isVisible());
  QVERIFY(game_.Play() == play_ && !play_->isVisible());
  QCOMPARE(Marker(), QPoint(91, 415));
}

// The Map of Mine is chosen and used in the item list, which keeps the focus
// while the map is open; back on the play screen nothing is chosen, and no
// list marks a row as current, the focused one included.
void MineMapTest::noFocusFrameAfterTheReturn() {
  constexpr int16_t kMapOfMine = 78;
  qv::ResetLevers();
  qv::CurLoc = 61;
  qv::PrevLoc = 61;
  // Carried before the play screen is opened, so that the item list already holds the map's row.
  qv::Objects[kMapOfMine].Location = qv::LOCATION_CARRIED;
  play_ = game_.OpenPlay();
  // Keyboard focus goes only to an active window, so the focus checks need this wait, here and
  // again after the return.
  QVERIFY(QTest::qWaitForWindowActive(play_));
  auto* items = Child<QListWidget>(play_, "lstItems");
  // Index counts from 1 and list rows from 0, so an Index of 3 is row 2.
  const int row = qv::Objects[kMapOfMine].Index - 1;
  QVERIFY(row > 0);  // so that a frame on the first row is a stray one
  ClickRow(items, row);
  QCOMPARE(qv::SelectedItem, kMapOfMine);
  QVERIFY(items->hasFocus());
  Click(Child(play_, "lblUseItem"));
  Flush();
  QVERIFY(game_.screens->MineMap());
  Click(Child(game_.screens->MineMap(), "cmdBack"));
  Flush();
  QVERIFY(QTest::qWaitForWindowActive(play_));

  QVERIFY(items->hasFocus());
  QCOMPARE(qv::SelectedItem, int16_t{0});
  for (const char* name : {"lstActions", "lstObjects", "lstItems"}) {
    auto* list = Child<QListWidget>(play_, name);
    // The current row and the selection are separate in a list widget: clearing the selection
    // alone can leave a current row with its focus frame, so both are checked.
    QVERIFY2(list->currentRow() == -1 && list->selectedItems().isEmpty(), name);
  }
}

QV_SCREEN_TEST_MAIN(MineMapTest)
#include "tst_minemap.moc"
