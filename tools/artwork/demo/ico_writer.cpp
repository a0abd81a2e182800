#include "ico_writer.h"

#include <stdexcept>

namespace artwork {
namespace {

void U16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void U32(std::vector<uint8_t>& out, uint32_t v) {
    U16(out, v & 0xFFFF);
    U16(out, v >> 16);
}

} // namespace

std::vector<uint8_t> IcoBytes(const Canvas& canvas) {
    const int w = canvas.Width(), h = canvas.Height();
    if (w < 1 || h < 1 || w > 256 || h > 256)
        throw std::logic_error("an icon is 1 to 256 pixels wide and high");
    const uint32_t maskStride = uint32_t((w + 31) / 32 * 4);
    const uint32_t imageBytes = 40 + uint32_t(w * h * 4) + maskStride * uint32_t(h);

    std::vector<uint8_t> out;
    // Directory: reserved, type 1 (icon), one entry.
    U16(out, 0);
    U16(out, 1);
    U16(out, 1);
    // Entry: width and height (0 means 256), no palette, 1 plane, 32 bits, size, offset.
    out.push_back(uint8_t(w & 0xFF));
    out.push_back(uint8_t(h & 0xFF));
    out.push_back(0);
    out.push_back(0);
    U16(out, 1);
    U16(out, 32);
    U32(out, imageBytes);
    U32(out, 6 + 16);
    // The DIB header; its height counts the colour image and the mask.
    U32(out, 40);
    U32(out, uint32_t(w));
    U32(out, uint32_t(2 * h));
    U16(out, 1);
    U16(out, 32);
    U32(out, 0); // uncompressed
    U32(out, imageBytes - 40);
    U32(out, 0);
    U32(out, 0);
    U32(out, 0);
    U32(out, 0);
    // Pixels bottom-up as blue, green, red, alpha.
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const Colour c = canvas.At(x, y);
            out.push_back(uint8_t(c >> 16));
            out.push_back(uint8_t(c >> 8));
            out.push_back(uint8_t(c));
            out.push_back(canvas.AlphaAt(x, y));
        }
    // The AND mask bottom-up: a set bit where the pixel is transparent.
    for (int y = h - 1; y >= 0; --y) {
        std::vector<uint8_t> row(maskStride, 0);
        for (int x = 0; x < w; ++x)
            if (canvas.AlphaAt(x, y) == 0) row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

} // namespace artwork
