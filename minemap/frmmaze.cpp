#include "minemap/frmmaze.h"

#include <QLabel>

#include "minemap/pictures.h"
#include "rules/turn.h"
#include "world/game_folder.h"
#include "world/state.h"

namespace qv {

namespace {

constexpr QSize kClientSize(794, 575);
constexpr int kBorder = 1;
// Qt knows no desktop colour; this is the one the screens were drawn against.
const QColor kDesktop(0x00, 0x80, 0x80);
const QColor kBorderColour(0x40, 0x40, 0x40);
constexpr int kPitch = 54;
constexpr int kGridOrigin = 50;
constexpr int kMarkerSize = 10;
constexpr int kMarkerInset = 3;

// The area pictures' numbers, in the order of their holders: rock, then the
// areas by the number in their titles.
constexpr std::array<int, 15> kAreaNumbers{0, 12, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45, 48, 51, 54};
// The colours of each tunnel family, in the order of its holders 1 to 7.
constexpr std::array<const char*, 7> kHorizontalColours{"Gray", "Green", "Orange", "Purple", "Red", "White", "Yellow"};
constexpr std::array<const char*, 7> kVerticalColours{"DarkBlue", "Gray", "LightBlue", "Orange", "Purple", "Red",
                                                      "Yellow"};
constexpr const char* kDotFile = "QV_DOT.bmp";
}  // namespace

frmMaze::frmMaze() {
  setObjectName("frmMaze");
  // No title bar and no frame buttons; the thin border is drawn by the window.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setFixedSize(kClientSize.width() + 2 * kBorder, kClientSize.height() + 2 * kBorder);
  SetBackground(this, QPalette::Window, kBorderColour);
  BuildControls();
  cmdLever->setText(ShownText(QStringLiteral("PULL LEVER\r\nat current location")));
  LoadPictures();
  SetGrid();
  RefreshMap();
}

void frmMaze::BuildControls() {
  client_ = MakeClientArea(this, kClientSize, kDesktop);
  client_->move(kBorder, kBorder);

  const QFont bold = GameFont(13.5, true);

  Picture1 = new QWidget(client_);
  Picture1->setObjectName("Picture1");
  Picture1->setGeometry(24, 26, 507, 489);
  Picture1->setFocusPolicy(Qt::StrongFocus);
  SetBackground(Picture1, QPalette::Window, QColor(0x7D, 0x7D, 0x7D));

  lblInfo = new QLabel(client_);
  SetUpLabel(lblInfo, "lblInfo", QString(), {557, 26, 215, 266}, QColor(0xFF, 0xFF, 0xC0), bold, true,
             Qt::AlignHCenter | Qt::AlignTop);

  cmdLever = new WrapButton(client_);
  Place(cmdLever, "cmdLever", {557, 326, 215, 78}, bold);
  SetBackground(cmdLever, QPalette::Button, QColor(0xC0, 0xC0, 0xC0));

  cmdBack = new WrapButton(QStringLiteral("  RETURN   TO   TEXT SCREEN"), client_);
  Place(cmdBack, "cmdBack", {557, 437, 215, 78}, bold);

  setTabOrder(Picture1, cmdLever);
  setTabOrder(cmdLever, cmdBack);
  Picture1->setFocus();

  // The cells, none shown until SetGrid lays them out.
  for (int16_t n = 1; n <= 49; ++n) {
    auto* cell = new ClickLabel(Picture1);
    cell->setObjectName(QStringLiteral("imgGrid%1").arg(n));
    cell->hide();
    connect(cell, &ClickLabel::clicked, this, [this, n] { imgGrid_Click(n); });
    imgGrid[size_t(n)] = cell;
  }
  imgDot = new QLabel(Picture1);
  imgDot->setObjectName("imgDot");
  imgDot->hide();

  connect(cmdLever, &QPushButton::clicked, this, &frmMaze::cmdLever_Click);
  connect(cmdBack, &QPushButton::clicked, this, &frmMaze::cmdBack_Click);
}

const QPixmap& frmMaze::Holder(Picture picture) const {
  static const QPixmap none;
  const auto pick = [&](const auto& family) -> const QPixmap& {
    const auto k = size_t(picture.index);
    return k < family.size() ? family[k] : none;
  };
  switch (picture.family) {
    case PictureFamily::Areas: return pick(imgAreas);
    case PictureFamily::HTO: return pick(imgHTO);
    case PictureFamily::HTC: return pick(imgHTC);
    case PictureFamily::VTO: return pick(imgVTO);
    case PictureFamily::VTC: return pick(imgVTC);
  }
  return none;
}

void frmMaze::LoadPictures() {
  // In the folder the game holds, wherever it is now; the name is only for
  // telling the player which picture is missing.
  ImagePath = ShownFolder() / kPictureFolder;
  missing_.clear();
  // The model reads the file and judges its header, so that nothing is
  // decoded that could keep the map waiting; an unreadable picture leaves
  // its holder empty, and the owner tells the player.
  const auto load = [this](QPixmap& holder, const std::string& name) {
    const std::filesystem::path path = ImagePath / name;
    holder = QPixmap();
    std::string bytes;
    if (const FileResult read = ReadPicture(name, bytes); !read) {
      missing_.push_back({path, read.reason()});
    } else if (!holder.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), uint(bytes.size()), "BMP")) {
      holder = QPixmap();
      missing_.push_back({path, NotAWholePicture(path)});
    }
  };
  // A tunnel family's files are named by the family and the colour.
  const auto loadTunnels = [&load](std::array<QPixmap, 8>& holders, const std::string& family,
                                   const std::array<const char*, 7>& colours) {
    for (size_t k = 0; k < colours.size(); ++k) load(holders[k + 1], "QV_" + family + "_" + colours[k] + ".bmp");
  };
  for (size_t k = 0; k < kAreaNumbers.size(); ++k)
    load(imgAreas[k], "QV_AREA_" + std::to_string(kAreaNumbers[k]) + ".bmp");
  loadTunnels(imgHTC, "HTC", kHorizontalColours);
  loadTunnels(imgHTO, "HTO", kHorizontalColours);
  loadTunnels(imgVTC, "VTC", kVerticalColours);
  loadTunnels(imgVTO, "VTO", kVerticalColours);
  load(dot_, kDotFile);
}

void frmMaze::Show(int16_t cell, Picture picture) {
  ClickLabel* image = imgGrid[size_t(cell)];
  const QPixmap& pixmap = Holder(picture);
  image->setPixmap(pixmap);
  // Shown unscaled: the cell takes the picture's size.
  if (!pixmap.isNull()) image->resize(pixmap.size());
}

void frmMaze::SetGrid() {
  for (int16_t col = 1; col <= 7; ++col)
    for (int16_t row = 1; row <= 7; ++row) {
      ClickLabel* cell = imgGrid[size_t(GGN(col, row))];
      cell->setGeometry((col - 1) * kPitch + kGridOrigin, (row - 1) * kPitch + kGridOrigin, kPitch, kPitch);
      cell->show();
    }
  // Areas and rock never change; the tunnels wait for SetTunnels.
  for (int16_t n = 1; n <= 49; ++n)
    if (const auto picture = FixedPicture(n)) Show(n, *picture);
}

void frmMaze::RefreshMap() {
  SetTunnels();
  PlaceDot();
  DisplayLocation();
}

void frmMaze::SetTunnels() {
  // A lever at neither 1 nor -1 leaves its tunnels as they were drawn.
  for (int16_t n = 1; n <= 49; ++n)
    if (const auto picture = TunnelPicture(n)) Show(n, *picture);
}

void frmMaze::PlaceDot() {
  const int16_t n = GIN(CurLoc);
  if (n == 0) {
    // No area to stand in (after a death): no marker.
    imgDot->hide();
    return;
  }
  const QLabel* cell = imgGrid[size_t(n)];
  imgDot->setPixmap(dot_);
  imgDot->setGeometry(cell->x() + cell->width() - kMarkerInset - kMarkerSize,
                      cell->y() + cell->height() - kMarkerInset - kMarkerSize, kMarkerSize, kMarkerSize);
  imgDot->raise();
  imgDot->show();
}

void frmMaze::DisplayLocation() {
  const std::string title = CurLoc >= 0 && size_t(CurLoc) < LocInfo.size() ? LocInfo[size_t(CurLoc)].Title : "";
  lblInfo->setText(ShownText(QStringLiteral("\r\nCURRENT LOCATION:\r\n\r\n") + QString::fromStdString(title) +
                             QStringLiteral("\r\n\r\nClick on an adjacent \r\nlocation to move \r\nthrough an "
                                            "\r\nunblocked tunnel.")));
}

void frmMaze::imgGrid_Click(int16_t index) {
  MakeMove(index);
  RefreshMap();
}

void frmMaze::cmdLever_Click() {
  RunCommand(CMD_USE_OBJECT, SelectedAction, GON(CurLoc), SelectedItem);
  RefreshMap();
}

// The owner shows the play screen again when the map closes.
void frmMaze::cmdBack_Click() { close(); }

}  // namespace qv
