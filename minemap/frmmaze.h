// The mine-map screen: the 7 x 7 grid of the mine drawn from the levers, a
// marker on the current area, its title, and buttons to pull the lever here
// and to go back to the play screen. It holds no game state: every click is
// a turn of the turn cycle, and the map is redrawn from the state after it.
#pragma once

#include <QPixmap>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "minemap/model.h"
#include "widgets/widgets.h"

class QLabel;

namespace qv {

// A map picture that could not be read, and why.
struct UnreadPicture {
  std::filesystem::path file;
  std::string reason;
};

class frmMaze : public Form {
  Q_OBJECT
 public:
  // Form_Load: the frameless window with the 49 cells, the title and the two
  // buttons; reads the map pictures from Images/, then draws the fixed areas,
  // the tunnels as the levers stand and the marker on the current area.
  frmMaze();

  QWidget* ClientArea() const { return client_; }
  QWidget* MapArea() const { return Picture1; }
  QLabel* Cell(int16_t index) const { return imgGrid[size_t(index)]; }
  QLabel* Marker() const { return imgDot; }
  // The picture a holder loaded; a null pixmap when its file could not be read.
  const QPixmap& Holder(Picture picture) const;
  // The files of the last LoadPictures that could not be read.
  const std::vector<UnreadPicture>& MissingPictures() const { return missing_; }

 private:
  void BuildControls();
  void LoadPictures();
  void SetGrid();
  void RefreshMap();
  void SetTunnels();
  void PlaceDot();
  void DisplayLocation();
  void Show(int16_t cell, Picture picture);

  void imgGrid_Click(int16_t index);
  void cmdLever_Click();
  void cmdBack_Click();

  QWidget* client_ = nullptr;
  QWidget* Picture1 = nullptr;
  QLabel* lblInfo = nullptr;
  WrapButton* cmdLever = nullptr;
  WrapButton* cmdBack = nullptr;
  std::array<ClickLabel*, 50> imgGrid{};  // 1 to 49
  QLabel* imgDot = nullptr;

  // The picture holders, never shown; element 0 of a tunnel family is unused.
  std::array<QPixmap, 15> imgAreas;
  std::array<QPixmap, 8> imgHTC, imgHTO, imgVTC, imgVTO;
  QPixmap dot_;
  std::vector<UnreadPicture> missing_;
};

}  // namespace qv
