#include "minemap/pictures.h"

#include "world/file_steps.h"
#include "world/game_folder.h"

namespace qv {

namespace {

constexpr std::string_view kNotWhole = "not a whole BMP picture";
constexpr uint64_t kFileHeader = 14;
constexpr uint64_t kCoreHeader = 12;  // the oldest info header: 16-bit sizes
constexpr uint32_t kPlain = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6;

// The little-endian number of width bytes that starts at byte at.
uint32_t Little(std::string_view bytes, size_t at, size_t width) {
  uint32_t value = 0;
  for (size_t k = width; k-- > 0;) value = value << 8 | uint8_t(bytes[at + k]);
  return value;
}

bool KnownInfoHeader(uint64_t size) {
  switch (size) {
    case kCoreHeader:
    case 40:
    case 52:
    case 56:
    case 64:
    case 108:
    case 124: return true;
    default: return false;
  }
}

bool KnownDepth(uint32_t bits, uint32_t compression) {
  switch (compression) {
    case kPlain: return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kRle8: return bits == 8;
    case kRle4: return bits == 4;
    case kBitFields:
    case kAlphaBitFields: return bits == 16 || bits == 32;
    default: return false;
  }
}

}  // namespace

std::string BitmapFault(std::string_view bytes) {
  if (bytes.size() < kFileHeader + 4 || bytes.substr(0, 2) != "BM") return std::string(kNotWhole);
  const uint64_t pixelsAt = Little(bytes, 10, 4);
  const uint64_t infoSize = Little(bytes, 14, 4);
  if (!KnownInfoHeader(infoSize) || bytes.size() < kFileHeader + infoSize) return std::string(kNotWhole);
  int64_t width = 0, height = 0;
  uint32_t planes = 0, bits = 0, compression = kPlain, imageSize = 0;
  if (infoSize == kCoreHeader) {
    width = Little(bytes, 18, 2);
    height = Little(bytes, 20, 2);
    planes = Little(bytes, 22, 2);
    bits = Little(bytes, 24, 2);
    if (bits == 16 || bits == 32) return std::string(kNotWhole);  // it knew 1, 4, 8 and 24 bits
  } else {
    width = int32_t(Little(bytes, 18, 4));
    height = int32_t(Little(bytes, 22, 4));  // below 0: rows top-down
    planes = Little(bytes, 26, 2);
    bits = Little(bytes, 28, 2);
    compression = Little(bytes, 30, 4);
    imageSize = Little(bytes, 34, 4);
  }
  const bool packed = compression == kRle8 || compression == kRle4;
  if (planes != 1 || !KnownDepth(bits, compression) || width <= 0 || height == 0 || (packed && height < 0))
    return std::string(kNotWhole);
  const int64_t rows = height < 0 ? -height : height;
  // Judged on the claim alone: the decoder would allocate it whole.
  if (width > kMaxPictureSide || rows > kMaxPictureSide)
    return "claims " + std::to_string(width) + " x " + std::to_string(rows) +
           " pixels, larger than a map picture can be (over " + std::to_string(kMaxPictureSide) + " a side)";
  // Qt's reader fills the rows missing from a bitmap cut short with black and
  // reports success. Rows are padded to four bytes; a packed picture's header
  // gives its size, and what it draws is bounded by the claim above.
  const uint64_t pixelBytes = packed ? imageSize : (uint64_t(width) * bits + 31) / 32 * 4 * uint64_t(rows);
  if (pixelsAt < kFileHeader + infoSize || pixelsAt > bytes.size() || pixelBytes > bytes.size() - pixelsAt)
    return std::string(kNotWhole);
  return {};
}

std::string NotAWholePicture(const std::filesystem::path& path) {
  return path.native() + ": " + std::string(kNotWhole);
}

FileResult ReadPicture(const std::string& name, std::string& bytes) {
  // Read as the game file is, so that no kind of file can keep the map
  // waiting, and from the folder the game holds: a folder that took its
  // name is never read.
  FileResult read = ReadBaseFile(kPictureFolder, name, kMaxPictureBytes, "a picture", bytes);
  if (read) {
    if (std::string fault = BitmapFault(bytes); !fault.empty())
      read = FileResult::Failed((ShownFolder() / kPictureFolder / name).native() + ": " + fault);
  }
  if (!read) bytes.clear();
  return read;
}

}  // namespace qv
