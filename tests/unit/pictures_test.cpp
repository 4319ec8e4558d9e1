#include <climits>
#include <cstdint>
#include <string>
#include <string_view>

#include "minemap/pictures.h"
#include "tests/unit/fixture.h"

using namespace qv;
using namespace std::literals;

namespace {

constexpr uint32_t kRle8 = 1, kRle4 = 2, kBitFields = 3;

// A BMP file as the rules see it: the header fields, then a palette for the
// depths that have one, then the rows (or a packed picture's codes).
struct Bmp {
  int32_t width = 54, height = 54;
  uint16_t bits = 24;
  uint32_t compression = 0;
  uint32_t info = 40;
  uint16_t planes = 1;
  std::string_view signature = "BM";
  std::string_view rle = {};
  size_t cut = 0;         // bytes missing from the end
  uint32_t pixelsAt = 0;  // 0: right after the palette
};

void Put(std::string& out, uint32_t value, int width) {
  for (int k = 0; k < width; ++k) out += char(value >> (8 * k) & 0xFF);
}

std::string Bytes(const Bmp& b) {
  const uint32_t palette = b.bits <= 8 ? 4u << b.bits : 0;
  const uint64_t rows = uint64_t(b.height < 0 ? -int64_t(b.height) : b.height);
  std::string pixels(b.rle);
  // A claim beyond the bound gets no rows: they would never be looked at.
  if (b.rle.empty() && b.width > 0 && b.width <= kMaxPictureSide && rows <= uint64_t(kMaxPictureSide))
    pixels.resize((uint64_t(b.width) * b.bits + 31) / 32 * 4 * rows);
  const uint32_t at = b.pixelsAt ? b.pixelsAt : 14 + b.info + palette;
  std::string out(b.signature);
  Put(out, uint32_t(at + pixels.size()), 4);
  Put(out, 0, 4);
  Put(out, at, 4);
  Put(out, b.info, 4);
  if (b.info == 12) {
    Put(out, uint32_t(b.width), 2);
    Put(out, uint32_t(b.height), 2);
    Put(out, b.planes, 2);
    Put(out, b.bits, 2);
  } else {
    Put(out, uint32_t(b.width), 4);
    Put(out, uint32_t(b.height), 4);
    Put(out, b.planes, 2);
    Put(out, b.bits, 2);
    Put(out, b.compression, 4);
    Put(out, uint32_t(pixels.size()), 4);
    out.resize(14 + b.info);
  }
  out.resize(out.size() + palette);
  out += pixels;
  out.resize(out.size() - b.cut);
  return out;
}

const std::string kNotWhole = "not a whole BMP picture";

std::string Claims(std::string_view size) {
  return "claims "s + std::string(size) + " pixels, larger than a map picture can be (over 256 a side)";
}

// The kind of picture that froze the map: 1,080 bytes, over 100 MB decoded.
constexpr Bmp kHuge{.width = 5600, .height = 5600, .bits = 8, .compression = kRle8, .rle = "\0\1"sv};

struct HeaderCase {
  const char* name;
  Bmp bmp;
  std::string fault;  // empty: read
};

// Each header rule, both the files it lets through and those it refuses.
TEST(MapPictures, HeaderRules) {
  const HeaderCase cases[] = {
      {"the game's own, 24 bits", {}, ""},
      {"the marker", {.width = 10, .height = 10}, ""},
      {"1 bit", {.bits = 1}, ""},
      {"4 bits", {.bits = 4}, ""},
      {"8 bits", {.bits = 8}, ""},
      {"16 bits", {.bits = 16}, ""},
      {"32 bits", {.bits = 32}, ""},
      {"32 bits in bit fields", {.bits = 32, .compression = kBitFields, .info = 124}, ""},
      {"rows top-down", {.height = -54}, ""},
      {"the oldest header", {.info = 12}, ""},
      {"packed 8 bits", {.bits = 8, .compression = kRle8, .rle = "\x36\x01\0\1"sv}, ""},
      {"packed 4 bits", {.bits = 4, .compression = kRle4, .rle = "\x36\x11\0\1"sv}, ""},
      {"as large as can be", {.width = 256, .height = -256}, ""},

      {"no BMP signature", {.signature = "MB"}, kNotWhole},
      {"an unknown info header", {.info = 41}, kNotWhole},
      {"no planes", {.planes = 0}, kNotWhole},
      {"no bits", {.bits = 0}, kNotWhole},
      {"7 bits", {.bits = 7}, kNotWhole},
      {"64 bits", {.bits = 64}, kNotWhole},
      {"16 bits in the oldest header", {.bits = 16, .info = 12}, kNotWhole},
      {"packed 8 bits of 24", {.compression = kRle8, .rle = "\0\1"sv}, kNotWhole},
      {"packed as a JPEG", {.compression = 4}, kNotWhole},
      {"packed rows top-down", {.height = -54, .bits = 8, .compression = kRle8, .rle = "\0\1"sv}, kNotWhole},
      {"no width", {.width = 0}, kNotWhole},
      {"a width below 0", {.width = -54}, kNotWhole},
      {"no height", {.height = 0}, kNotWhole},
      {"rows cut short by a byte", {.cut = 1}, kNotWhole},
      {"the rows placed past the end", {.pixelsAt = 100000}, kNotWhole},
      {"the rows placed in the header", {.pixelsAt = 20}, kNotWhole},

      {"packed 8 bits of 5600 x 5600", kHuge, Claims("5600 x 5600")},
      {"packed 4 bits of 5600 x 5600", {.width = 5600, .height = 5600, .bits = 4, .compression = kRle4, .rle = "\0\1"sv},
       Claims("5600 x 5600")},
      {"a pixel too wide", {.width = 257}, Claims("257 x 54")},
      {"a pixel too tall", {.height = 257}, Claims("54 x 257")},
      {"far too tall, top-down", {.width = 1, .height = -5600}, Claims("1 x 5600")},
      {"the tallest top-down claim", {.width = 1, .height = INT32_MIN, .bits = 1}, Claims("1 x 2147483648")},
      {"far too wide in the oldest header", {.width = 60000, .height = 1, .bits = 1, .info = 12}, Claims("60000 x 1")},
  };
  for (const HeaderCase& c : cases) {
    const std::string bytes = Bytes(c.bmp);
    EXPECT_EQ(BitmapFault(bytes), c.fault) << c.name << ", " << bytes.size() << " bytes";
  }
  EXPECT_EQ(Bytes(kHuge).size(), size_t{1080});
}

// A header cut short anywhere is refused, never read past its end.
TEST(MapPictures, EveryCutHeader) {
  for (const uint32_t info : {12u, 40u, 124u}) {
    const std::string bytes = Bytes({.info = info});
    for (size_t size = 0; size < 14 + info; ++size)
      EXPECT_EQ(BitmapFault(bytes.substr(0, size)), kNotWhole) << info << " cut to " << size;
  }
}

using MapPictureFiles = qvtest::GameTest;

// The file is read whole or refused in one line that names it: why the read
// failed, or what the header rules found.
TEST_F(MapPictureFiles, ReadOrRefusedWithTheReason) {
  const std::filesystem::path images = base_ / "Images";
  std::filesystem::create_directories(images);
  const std::string picture = Bytes({});
  qvtest::WriteFile(images / "good.bmp", picture);
  qvtest::WriteFile(images / "huge.bmp", Bytes(kHuge));
  qvtest::WriteFile(images / "large.bmp", picture + std::string(size_t(kMaxPictureBytes), '\0'));
  qvtest::WriteFile(images / "text.bmp", "a picture of the mine, honestly\n");

  std::string bytes;
  EXPECT_TRUE(qvtest::Done(ReadPicture("good.bmp", bytes)));
  EXPECT_EQ(bytes, picture);

  // The file layer's own reasons are passed on as it words them.
  const struct {
    std::string file;
    std::string part;
  } refused[] = {
      {"huge.bmp", (images / "huge.bmp").native() + ": " + Claims("5600 x 5600")},
      {"text.bmp", (images / "text.bmp").native() + ": " + kNotWhole},
      {"large.bmp", "larger than a picture can be"},
      {"none.bmp", "cannot open"},
  };
  for (const auto& r : refused) {
    const FileResult file = ReadPicture(r.file, bytes);
    EXPECT_FALSE(file) << r.file;
    EXPECT_NE(file.reason().find(r.part), std::string::npos) << file.reason();
    EXPECT_NE(file.reason().find((images / r.file).native()), std::string::npos) << file.reason();
    EXPECT_EQ(file.reason().find('\n'), std::string::npos) << file.reason();
    EXPECT_TRUE(bytes.empty()) << r.file;
  }
  EXPECT_EQ(NotAWholePicture(images / "text.bmp"), (images / "text.bmp").native() + ": " + kNotWhole);
}

// The pictures come from the folder the game holds: one renamed is followed,
// and a folder that took its name is never read; once the folder is gone,
// the pictures are missing.
TEST_F(MapPictureFiles, ReadFromTheFolderHeldOnly) {
  const std::filesystem::path moved = base_.string() + ".moved";
  std::filesystem::create_directories(base_ / "Images");
  qvtest::WriteFile(base_ / "Images" / "good.bmp", Bytes({}));
  std::filesystem::rename(base_, moved);
  std::filesystem::create_directories(base_ / "Images");
  qvtest::WriteFile(base_ / "Images" / "good.bmp", "a picture of another folder");
  std::string bytes;
  EXPECT_TRUE(qvtest::Done(ReadPicture("good.bmp", bytes)));
  EXPECT_EQ(bytes, Bytes({}));
  std::filesystem::remove_all(moved);
  const FileResult gone = ReadPicture("good.bmp", bytes);
  EXPECT_FALSE(gone);
  EXPECT_TRUE(bytes.empty());
  std::filesystem::remove_all(base_);
}

}  // namespace
