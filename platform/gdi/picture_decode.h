#pragma once
// Decoding pictures: BMP (1, 4, 8, 24 and 32 bits), ICO and CUR (AND masks, 32-bit alpha,
// PNG-compressed entries), PNG, JPEG and GIF (first frame). Bad or truncated data raises
// Invalid picture (481); no header's claimed size is allocated before it is checked
// against the limits and, where the format allows, against the data's length.

#include "automation/object.h"
#include "automation/picture.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace plat {

// Largest side and pixel count of a decoded picture.
inline constexpr int32_t kMaxPictureSide = 16384;
inline constexpr int64_t kMaxPicturePixels = int64_t(1) << 24;

// Pixels top-down, 0x00BBGGRR; alpha empty when the picture is fully opaque.
struct DecodedImage {
    PictureType type = PictureType::Bitmap;
    int32_t width = 0, height = 0;
    std::vector<uint32_t> pixels;
    std::vector<uint8_t> alpha;
    int32_t hotSpotX = 0, hotSpotY = 0;
};

// Recognises the format by its first bytes.
DecodedImage DecodeImage(std::span<const uint8_t> data);

Ref<StdPicture> DecodePicture(std::span<const uint8_t> data);
// LoadPicture(path) as the language has it: "" gives an empty picture; a missing file
// raises File not found (53), a folder or unreadable file Path/File access error (75).
Ref<StdPicture> LoadPicture(const std::string& path);

} // namespace plat
