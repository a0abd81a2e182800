/*
 * Chooses a picture decoder from the leading bytes of the data. Beside that dispatcher stand
 * helpers in the decode namespace: a size check, a bounds-checked little-endian reader and an
 * alpha cleanup. Failed checks and unrecognised data end in the same Invalid picture error.
 */
#include "gdi/picture_decode.h"

#include "automation/error.h"
#include "gdi/decode_formats.h"

#include <algorithm>
#include <cstring>

namespace plat {

namespace decode {

void Invalid() { Raise(err::InvalidPicture); }

void CheckSize(int64_t width, int64_t height) {
    // The sides are tested first, so the 64-bit product cannot overflow: 16384 x 1024 is exactly
    // 2^24 and passes, 16384 x 1025 fails.
    if (width <= 0 || height <= 0 || width > kMaxPictureSide || height > kMaxPictureSide ||
        width * height > kMaxPicturePixels)
        Invalid();
}

void DropOpaqueAlpha(DecodedImage& image) {
    if (std::all_of(image.alpha.begin(), image.alpha.end(), [](uint8_t a) { return a == 255; }))
        image.alpha.clear();
}

void Bytes::Need(size_t offset, size_t count) const {
    // Compares by subtraction because offset + count could wrap; the first test keeps the
    // subtraction from going below zero.
    if (offset > data.size() || count > data.size() - offset) Invalid();
}
uint8_t Bytes::U8() {
    Need(pos, 1);
    return data[pos++];
}
uint16_t Bytes::U16() {
    // The low byte is read in its own statement because C++ does not fix the order in which the
    // operands of | are evaluated.
    const uint16_t lo = U8();
    return uint16_t(lo | (U8() << 8));
}
uint32_t Bytes::U32() {
    const uint32_t lo = U16();
    return lo | (uint32_t(U16()) << 16);
}

} // namespace decode

DecodedImage DecodeImage(std::span<const uint8_t> data) {
    using namespace decode;
    const auto starts = [&](std::initializer_list<uint8_t> sig) {
        return data.size() >= sig.size() && std::equal(sig.begin(), sig.end(), data.begin());
    };
    if (data.size() >= 8 && std::memcmp(data.data(), kPngSignature, 8) == 0)
        return DecodePng(data);
    if (starts({'B', 'M'})) return DecodeBmp(data);
    if (starts({0, 0, 1, 0}) || starts({0, 0, 2, 0})) return DecodeIcon(data);
    if (starts({0xFF, 0xD8})) return DecodeJpeg(data);
    if (starts({'G', 'I', 'F', '8'})) return DecodeGif(data);
    Invalid();
}

} // namespace plat
