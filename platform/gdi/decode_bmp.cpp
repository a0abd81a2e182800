// BMP files and the DIBs inside icons, parsed by hand: the headers are small and fixed.

#include "gdi/decode_formats.h"

#include <bit>

namespace plat::decode {

namespace {

constexpr uint32_t kRgb = 0, kBitfields = 3;

// One channel of a BI_BITFIELDS pixel, scaled to 8 bits.
struct Channel {
    uint32_t mask = 0;
    int shift = 0;
    uint32_t max = 0;
    explicit Channel(uint32_t m) : mask(m) {
        if (!m) return;
        shift = std::countr_zero(m);
        max = m >> shift;
    }
    uint32_t Of(uint32_t px) const {
        return max ? (((px & mask) >> shift) * 255 + max / 2) / max : 0;
    }
};

} // namespace

DecodedImage DecodeDib(std::span<const uint8_t> dib, size_t pixelOffset, bool icon) {
    Bytes in{dib};
    const uint32_t headerSize = in.U32();
    int64_t width, height;
    uint16_t bpp;
    uint32_t compression = kRgb, colorsUsed = 0;
    size_t paletteEntry = 4;
    if (headerSize == 12) { // the old core header
        width = in.U16();
        height = int16_t(in.U16());
        in.U16(); // planes
        bpp = in.U16();
        paletteEntry = 3;
    } else if (headerSize == 40 || headerSize == 52 || headerSize == 56 || headerSize == 108 ||
               headerSize == 124) {
        width = in.I32();
        height = in.I32();
        in.U16(); // planes
        bpp = in.U16();
        compression = in.U32();
        in.pos += 12; // image size, resolution
        colorsUsed = in.U32();
    } else {
        Invalid();
    }
    uint32_t masks[4] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0};
    in.pos = headerSize;
    if (compression == kBitfields) {
        if (bpp != 32) Invalid();
        // The masks follow a 40-byte header, or are part of the longer ones.
        in.pos = 40;
        for (int i = 0; i < 3; ++i) masks[i] = in.U32();
        if (headerSize >= 56) masks[3] = in.U32();
        in.pos = std::max<size_t>(headerSize, 52);
    } else if (compression != kRgb) {
        Invalid(); // run-length and embedded formats are not supported
    }
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) Invalid();
    const bool topDown = height < 0 && !icon;
    if (height < 0) height = -height;
    if (icon) height /= 2; // colour image and AND mask
    CheckSize(width, height);

    // Colour table.
    std::vector<uint32_t> palette;
    if (bpp <= 8) {
        const uint32_t full = 1u << bpp;
        const uint32_t stored = colorsUsed == 0 ? full : colorsUsed;
        if (stored > 4096) Invalid();
        in.Need(in.pos, size_t(stored) * paletteEntry);
        for (uint32_t i = 0; i < std::min(stored, full); ++i) {
            const uint8_t* p = dib.data() + in.pos + size_t(i) * paletteEntry;
            palette.push_back(uint32_t(p[2]) | (uint32_t(p[1]) << 8) | (uint32_t(p[0]) << 16));
        }
        in.pos += size_t(stored) * paletteEntry;
    }
    if (pixelOffset == 0) pixelOffset = in.pos;

    const size_t w = size_t(width), h = size_t(height);
    const size_t stride = ((w * bpp + 31) / 32) * 4;
    in.Need(pixelOffset, stride * h);
    DecodedImage image;
    image.type = icon ? PictureType::Icon : PictureType::Bitmap;
    image.width = int32_t(width);
    image.height = int32_t(height);
    image.pixels.resize(w * h);
    std::vector<uint8_t> alpha(w * h, 255);
    bool anyAlpha = false;
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]), alphaBits(masks[3]);
    for (size_t row = 0; row < h; ++row) {
        const uint8_t* src = dib.data() + pixelOffset + stride * row;
        const size_t y = topDown ? row : h - 1 - row;
        uint32_t* out = image.pixels.data() + y * w;
        for (size_t x = 0; x < w; ++x) {
            if (bpp <= 8) {
                const unsigned bit = unsigned(x * bpp);
                const unsigned index = (src[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
                out[x] = index < palette.size() ? palette[index] : 0;
            } else if (bpp == 24) {
                const uint8_t* p = src + x * 3;
                out[x] = uint32_t(p[2]) | (uint32_t(p[1]) << 8) | (uint32_t(p[0]) << 16);
            } else {
                const uint8_t* p = src + x * 4;
                const uint32_t px = uint32_t(p[0]) | (uint32_t(p[1]) << 8) |
                                    (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
                out[x] = red.Of(px) | (green.Of(px) << 8) | (blue.Of(px) << 16);
                // An icon's fourth byte is its alpha; a bitmap's only with an alpha mask.
                const uint32_t a = icon ? p[3] : masks[3] ? alphaBits.Of(px) : 255;
                alpha[y * w + x] = uint8_t(a);
                anyAlpha = anyAlpha || (icon && p[3] != 0);
            }
        }
    }
    if (icon && !anyAlpha) {
        // The AND mask: 1 bit per pixel, 1 = transparent. 32-bit icons may omit it.
        const size_t maskStride = ((w + 31) / 32) * 4;
        const size_t maskOffset = pixelOffset + stride * h;
        if (maskOffset + maskStride * h <= dib.size()) {
            for (size_t row = 0; row < h; ++row) {
                const uint8_t* src = dib.data() + maskOffset + maskStride * row;
                for (size_t x = 0; x < w; ++x)
                    alpha[(h - 1 - row) * w + x] = (src[x / 8] >> (7 - x % 8)) & 1 ? 0 : 255;
            }
        } else if (bpp != 32) {
            Invalid();
        } else {
            std::fill(alpha.begin(), alpha.end(), 255);
        }
    }
    image.alpha = std::move(alpha);
    if (!icon && !masks[3]) image.alpha.clear();
    DropOpaqueAlpha(image);
    return image;
}

DecodedImage DecodeBmp(std::span<const uint8_t> data) {
    Bytes in{data};
    in.pos = 10;
    const uint32_t pixelOffset = in.U32();
    if (pixelOffset < 14 + 12) Invalid();
    return DecodeDib(data.subspan(14), pixelOffset - 14, false);
}

} // namespace plat::decode
