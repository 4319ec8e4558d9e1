// Draws the 44 pictures of the mine map and writes them as 24-bit BMP files
// into the folder given: rock, the fourteen area rooms with their numbers,
// the tunnels open and behind an iron door in both directions, and the
// marker. Everything is drawn here; the same pictures come out every run.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kCell = 54;
constexpr int kDot = 10;

struct Rgb {
  double r, g, b;
};

Rgb Scale(Rgb c, double f) { return {c.r * f, c.g * f, c.b * f}; }
Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

class Canvas {
 public:
  Canvas(int width, int height)
      : width_(width), height_(height), pixels_(size_t(width) * size_t(height), Rgb{0, 0, 0}) {}
  int Width() const { return width_; }
  int Height() const { return height_; }
  void Set(int x, int y, Rgb c) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) pixels_[Index(x, y)] = c;
  }
  Rgb Get(int x, int y) const { return pixels_[Index(x, y)]; }

 private:
  size_t Index(int x, int y) const { return size_t(y) * size_t(width_) + size_t(x); }

  int width_, height_;
  std::vector<Rgb> pixels_;
};

uint8_t Channel(double v) { return uint8_t(std::lround(std::fmin(255.0, std::fmax(0.0, v)))); }

void Put16(std::string& out, uint16_t v) {
  out += char(v & 0xFF);
  out += char(v >> 8);
}

void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += char((v >> (8 * i)) & 0xFF);
}

// Uncompressed 24-bit BMP, rows bottom-up and padded to four bytes.
bool WriteBmp(const fs::path& path, const Canvas& canvas) {
  const uint32_t row = uint32_t((canvas.Width() * 3 + 3) / 4 * 4);
  const uint32_t image = row * uint32_t(canvas.Height());
  std::string out;
  out += "BM";
  Put32(out, 54 + image);
  Put32(out, 0);
  Put32(out, 54);
  Put32(out, 40);
  Put32(out, uint32_t(canvas.Width()));
  Put32(out, uint32_t(canvas.Height()));
  Put16(out, 1);
  Put16(out, 24);
  Put32(out, 0);
  Put32(out, image);
  Put32(out, 2835);  // 72 dpi
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (int y = canvas.Height() - 1; y >= 0; --y) {
    uint32_t written = 0;
    for (int x = 0; x < canvas.Width(); ++x, written += 3) {
      const Rgb c = canvas.Get(x, y);
      out += char(Channel(c.b));
      out += char(Channel(c.g));
      out += char(Channel(c.r));
    }
    for (; written < row; ++written) out += '\0';
  }
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), std::streamsize(out.size()));
  return bool(file);
}

// A fixed hash of a lattice point, 0 to 1.
double Hash(int x, int y, int seed) {
  uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + uint32_t(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return double(h & 0xFFFFFF) / double(0xFFFFFF);
}

// Smooth noise that repeats every cell, so rock cells meet without seams.
double Noise(double x, double y, int cells, int seed) {
  const double step = double(kCell) / cells;
  const double fx = x / step, fy = y / step;
  const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  const double tx = fx - x0, ty = fy - y0;
  auto at = [&](int i, int j) { return Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed); };
  auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  const double sx = smooth(tx), sy = smooth(ty);
  const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
  const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
  return top + (bottom - top) * sy;
}

const Rgb kRock{98, 86, 74};
const Rgb kFloor{196, 172, 124};
const Rgb kWall{92, 70, 46};
const Rgb kInk{56, 36, 18};

Rgb RockAt(int x, int y) {
  const double cx = x + 0.5, cy = y + 0.5;
  const double big = Noise(cx, cy, 6, 1), small = Noise(cx, cy, 18, 2);
  Rgb c = Scale(kRock, 0.72 + 0.45 * big + 0.18 * (small - 0.5));
  // Seams between the boulders: where the coarse noise crosses its middle.
  if (std::fabs(Noise(cx, cy, 6, 3) - 0.5) < 0.03) c = Scale(c, 0.7);
  return c;
}

void FillRock(Canvas& canvas) {
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x) canvas.Set(x, y, RockAt(x, y));
}

// A 5 x 7 face for the area numbers.
constexpr const char* kDigits[][7] = {
    {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "},
    {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "},
    {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"},
    {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "},
    {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "},
    {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "},
    {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "},
    {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "},
    {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "},
    {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "},
};
static_assert(std::size(kDigits) == 10);

// Every digit has all seven rows, each five wide.
constexpr bool DigitsWhole() {
  for (const auto& digit : kDigits)
    for (const char* row : digit)
      if (row == nullptr || std::char_traits<char>::length(row) != 5) return false;
  return true;
}
static_assert(DigitsWhole());

// Digits twice their size, with a pale edge so they read on the floor.
void DrawNumber(Canvas& canvas, int number, int left, int top) {
  const std::string text = std::to_string(number);
  constexpr int kScale = 2;
  auto ink = [&](int px, int py) {
    if (px < 0 || py < 0) return false;  // the edge looks one pixel outside
    const int index = px / (6 * kScale);
    const int dx = (px % (6 * kScale)) / kScale, dy = py / kScale;
    if (index < 0 || index >= int(text.size()) || dx >= 5 || dy < 0 || dy >= 7) return false;
    return kDigits[size_t(text[size_t(index)] - '0')][size_t(dy)][size_t(dx)] == '#';
  };
  const int width = int(text.size()) * 6 * kScale, height = 7 * kScale;
  for (int py = -1; py <= height; ++py)
    for (int px = -1; px <= width; ++px) {
      if (ink(px, py)) {
        canvas.Set(left + px, top + py, kInk);
        continue;
      }
      bool edge = false;
      for (int d = 0; d < 4; ++d) edge |= ink(px + (d == 0) - (d == 1), py + (d == 2) - (d == 3));
      if (edge) canvas.Set(left + px, top + py, Mix(canvas.Get(left + px, top + py), Rgb{250, 236, 200}, 0.7));
    }
}

// Distance from a point to the room's outline, a rounded square; negative inside.
double RoomDistance(double x, double y) {
  constexpr double kHalf = 26.0, kRadius = 8.0;
  const double qx = std::fabs(x - 27.0) - (kHalf - kRadius), qy = std::fabs(y - 27.0) - (kHalf - kRadius);
  const double outside = std::hypot(std::fmax(qx, 0.0), std::fmax(qy, 0.0));
  return outside + std::fmin(std::fmax(qx, qy), 0.0) - kRadius;
}

Canvas Area(int number) {
  Canvas canvas(kCell, kCell);
  FillRock(canvas);
  for (int y = 0; y < kCell; ++y)
    for (int x = 0; x < kCell; ++x) {
      const double d = RoomDistance(x + 0.5, y + 0.5);
      if (d > 0) continue;
      Rgb floor = Scale(kFloor, 0.94 + 0.12 * Noise(x + 0.5, y + 0.5, 27, 4));
      // The floor darkens towards the walls, lit from the middle.
      floor = Scale(floor, 1.0 - 0.12 * std::fmax(0.0, 1.0 + d / 10.0));
      canvas.Set(x, y, d > -2.0 ? kWall : floor);
    }
  const int digits = int(std::to_string(number).size());
  DrawNumber(canvas, number, (kCell - (digits * 12 - 2)) / 2, 17);
  return canvas;
}

// A tunnel crosses the cell through its middle; along runs with the tunnel.
void DrawTunnel(Canvas& canvas, Rgb colour, bool horizontal, bool closed) {
  constexpr int kFrom = 19, kTo = 34;  // the passage, walls included
  auto set = [&](int along, int across, Rgb c) {
    if (horizontal) canvas.Set(along, across, c);
    else canvas.Set(across, along, c);
  };
  const Rgb wall = Scale(colour, 0.55);
  for (int along = 0; along < kCell; ++along)
    for (int across = kFrom; across <= kTo; ++across) {
      const bool edge = across - kFrom < 2 || kTo - across < 2;
      const double grain = Hash(along, across, horizontal ? 5 : 6);
      set(along, across, edge ? wall : Scale(colour, 0.9 + 0.1 * grain));
    }
  if (!closed) return;
  // The iron door: a riveted plate with bars, set into the rock on both sides.
  constexpr int kDoorFrom = 21, kDoorTo = 32, kOver = 4;
  const Rgb iron{70, 74, 82}, dark{20, 20, 24}, light{168, 172, 180};
  for (int along = kDoorFrom; along <= kDoorTo; ++along)
    for (int across = kFrom - kOver; across <= kTo + kOver; ++across) {
      const int a = along - kDoorFrom, c = across - (kFrom - kOver);
      const int length = kDoorTo - kDoorFrom, height = kTo - kFrom + 2 * kOver;
      Rgb plate = iron;
      if (a == 1 || c == 1) plate = Mix(iron, light, 0.45);            // lit edge
      if (a == length - 1 || c == height - 1) plate = Scale(iron, 0.6);  // shaded edge
      if (a >= 3 && a <= length - 3 && a % 3 == 0) plate = Scale(iron, 0.55);  // the bars
      if ((c == 3 || c == height - 3) && (a == 2 || a == length - 2)) plate = light;  // rivets
      if (a == 0 || a == length || c == 0 || c == height) plate = dark;
      set(along, across, plate);
    }
}

Canvas Tunnel(Rgb colour, bool horizontal, bool closed) {
  Canvas canvas(kCell, kCell);
  FillRock(canvas);
  DrawTunnel(canvas, colour, horizontal, closed);
  return canvas;
}

// A red stone on the room's floor: where the player stands.
Canvas Marker() {
  Canvas canvas(kDot, kDot);
  for (int y = 0; y < kDot; ++y)
    for (int x = 0; x < kDot; ++x) {
      const double r = std::hypot(x + 0.5 - 5.0, y + 0.5 - 5.0);
      Rgb c = kFloor;
      if (r < 5.0) c = Rgb{120, 0, 0};
      const double shine = std::fmax(0.0, 1.0 - std::hypot(x - 3.0, y - 3.0) / 3.0);  // lit from the top left
      if (r < 4.0) c = Mix(Rgb{232, 24, 16}, Rgb{255, 170, 150}, shine);
      canvas.Set(x, y, c);
    }
  return canvas;
}

struct Colour {
  const char* name;
  Rgb rgb;
};

// Each family holds the colours that run its way through the mine.
constexpr Colour kHorizontal[] = {{"Gray", {138, 142, 150}},
                                  {"Green", {40, 170, 60}},
                                  {"Orange", {240, 132, 20}},
                                  {"Purple", {140, 60, 190}},
                                  {"Red", {210, 36, 36}},
                                  {"White", {246, 246, 240}},
                                  {"Yellow", {240, 214, 40}}};
constexpr Colour kVertical[] = {{"DarkBlue", {30, 50, 150}},
                                {"Gray", {138, 142, 150}},
                                {"LightBlue", {100, 180, 240}},
                                {"Orange", {240, 132, 20}},
                                {"Purple", {140, 60, 190}},
                                {"Red", {210, 36, 36}},
                                {"Yellow", {240, 214, 40}}};
constexpr int kAreaNumbers[] = {12, 18, 21, 24, 27, 30, 33, 36, 39, 42, 45, 48, 51, 54};

// Rock, the areas, each tunnel open and closed, the marker: the map's 44.
static_assert(1 + std::size(kAreaNumbers) + 2 * (std::size(kHorizontal) + std::size(kVertical)) + 1 == 44);

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: qv-mapimages FOLDER\n", stderr);
    return 2;
  }
  const fs::path folder = argv[1];
  std::error_code ec;
  fs::create_directories(folder, ec);
  bool ok = true;
  auto write = [&](const std::string& name, const Canvas& canvas) {
    if (WriteBmp(folder / name, canvas)) return;
    std::fprintf(stderr, "qv-mapimages: cannot write %s\n", (folder / name).string().c_str());
    ok = false;
  };
  Canvas rock(kCell, kCell);
  FillRock(rock);
  write("QV_AREA_0.bmp", rock);
  for (int number : kAreaNumbers) write("QV_AREA_" + std::to_string(number) + ".bmp", Area(number));
  for (const Colour& c : kHorizontal) {
    write(std::string("QV_HTO_") + c.name + ".bmp", Tunnel(c.rgb, true, false));
    write(std::string("QV_HTC_") + c.name + ".bmp", Tunnel(c.rgb, true, true));
  }
  for (const Colour& c : kVertical) {
    write(std::string("QV_VTO_") + c.name + ".bmp", Tunnel(c.rgb, false, false));
    write(std::string("QV_VTC_") + c.name + ".bmp", Tunnel(c.rgb, false, true));
  }
  write("QV_DOT.bmp", Marker());
  return ok ? 0 : 1;
}
