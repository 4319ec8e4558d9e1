// The map's pictures as files: what a BMP file must show in its header before
// the screen may decode it, and the bounded read of one. A header can claim
// far more pixels than its bytes hold (a packed bitmap of a few hundred bytes
// decodes to gigabytes), so the claim is judged before any decoding.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "world/file_steps.h"

namespace qv {

// Far more than any map picture needs; a larger file is not read.
inline constexpr long kMaxPictureBytes = 1L << 20;
// The widest and tallest picture the map decodes. Its cells are 54 pixels
// and the marker 10; a few times that leaves room for redrawn pictures, and
// 44 pictures at this size still decode to under 12 MB.
inline constexpr int64_t kMaxPictureSide = 256;

// Why bytes are no picture the map may decode, in a few words; empty when
// they are: a BMP of a known kind whose claimed size is within
// kMaxPictureSide and, unless packed, whose rows are all there.
std::string BitmapFault(std::string_view bytes);

// The reason for a picture at path that is no whole BMP; also the one for a
// picture that passed the header rules and still did not decode.
std::string NotAWholePicture(const std::filesystem::path& path);

// Below the base folder.
inline constexpr const char* kPictureFolder = "Images";

// Reads the picture name of Images/ in the folder the game holds, a regular
// file of at most kMaxPictureBytes, without ever waiting on it, and applies
// the header rules: bytes then hold what the map may decode; a refusal
// names the file, in one line. With no folder held, or the folder gone, the
// picture is missing.
FileResult ReadPicture(const std::string& name, std::string& bytes);

}  // namespace qv
