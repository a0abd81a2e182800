#pragma once
// The decoders of the individual formats and what they share (internal to pictures).

#include "gdi/picture_decode.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace plat::decode {

[[noreturn]] void Invalid(); // raises Invalid picture (481)
// Raises 481 unless 0 < w, h <= kMaxPictureSide and w x h <= kMaxPicturePixels.
void CheckSize(int64_t width, int64_t height);
// Drops the alpha plane when every pixel is opaque.
void DropOpaqueAlpha(DecodedImage& image);

// Little-endian reads that raise 481 past the end of the data.
struct Bytes {
    std::span<const uint8_t> data;
    size_t pos = 0;
    uint8_t U8();
    uint16_t U16();
    uint32_t U32();
    int32_t I32() { return int32_t(U32()); }
    void Need(size_t offset, size_t count) const; // [offset, offset + count) lies inside
};

inline constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

DecodedImage DecodeBmp(std::span<const uint8_t> data);
// A DIB (header, colours, pixels) as icons and BMP files hold it; in an icon the height
// counts the colour image and the AND mask, which follows the pixels.
DecodedImage DecodeDib(std::span<const uint8_t> dib, size_t pixelOffset, bool icon);
DecodedImage DecodeIcon(std::span<const uint8_t> data);
DecodedImage DecodePng(std::span<const uint8_t> data);
DecodedImage DecodeJpeg(std::span<const uint8_t> data);
DecodedImage DecodeGif(std::span<const uint8_t> data);

} // namespace plat::decode
