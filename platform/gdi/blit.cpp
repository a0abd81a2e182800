/*
 * Resolves device context handles to surfaces, looks up the raster operation and leaves the pixel
 * work to Painter. BitBlt and StretchBlt share one helper; BitBlt is the case where the source and
 * destination sizes are equal. StretchDIBits instead unpacks its DIB into a temporary pixel buffer
 * and draws from that. Failures are found before anything is drawn, so a call that reports one
 * leaves the destination unchanged.
 */
#include "gdi/blit.h"

#include "gdi/dc.h"
#include "gdi/painter.h"
#include "gdi/rop.h"

#include <cstring>
#include <vector>

namespace plat {

namespace {
// With both source terms zero the result depends on the destination alone, so the source handle
// need not be valid.
bool UsesSource(const RopRow& rop) { return rop.andS != 0 || rop.xorS != 0; }

BOOL Blit(HDC dst, int32_t x, int32_t y, int32_t w, int32_t h, HDC src, int32_t sx, int32_t sy,
          int32_t sw, int32_t sh, DWORD code) {
    // The shared pointer keeps the surface alive until the blit ends, even if its owner lets go
    // meanwhile.
    const auto rop = FindRop(code);
    const auto target = GetDCSurface(dst);
    if (!rop || !target) return FALSE_;
    Painter painter(*target);
    if (!UsesSource(*rop)) {
        // Any source will do; a 1 x 1 one keeps the one blit path.
        const uint32_t none = 0;
        painter.Blit(x, y, w, h, PixelView{&none, nullptr, 1, 1}, 0, 0, 1, 1, *rop);
        return TRUE_;
    }
    const auto source = GetDCSurface(src);
    if (!source) return FALSE_;
    // Surfaces are compared, not handles, because two contexts can be bound to one surface.
    if (source == target) {
        const Surface copy = *source; // the source as it was before the call
        painter.Blit(x, y, w, h, copy.View(), sx, sy, sw, sh, *rop);
    } else {
        painter.Blit(x, y, w, h, source->View(), sx, sy, sw, sh, *rop);
    }
    return TRUE_;
}
} // namespace

BOOL BitBlt(HDC dst, int32_t x, int32_t y, int32_t w, int32_t h, HDC src, int32_t sx,
            int32_t sy, DWORD rop) {
    return Blit(dst, x, y, w, h, src, sx, sy, w, h, rop);
}

BOOL StretchBlt(HDC dst, int32_t x, int32_t y, int32_t w, int32_t h, HDC src, int32_t sx,
                int32_t sy, int32_t sw, int32_t sh, DWORD rop) {
    return Blit(dst, x, y, w, h, src, sx, sy, sw, sh, rop);
}

int32_t StretchDIBits(HDC hdc, int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx,
                      int32_t sy, int32_t sw, int32_t sh, const void* bits,
                      const BITMAPINFO* info, UINT usage, DWORD code) {
    if (!bits || !info || usage != DIB_RGB_COLORS) return 0;
    const BITMAPINFOHEADER& hdr = info->bmiHeader;
    // INT32_MIN is refused because its negation below would not fit in 32 bits.
    if (hdr.biSize != 40 || hdr.biPlanes != 1 || hdr.biBitCount != 24 ||
        hdr.biCompression != BI_RGB || hdr.biWidth <= 0 || hdr.biHeight == 0 ||
        hdr.biHeight == INT32_MIN)
        return 0;
    const auto rop = FindRop(code);
    const auto target = GetDCSurface(hdc);
    if (!rop || !target) return 0;
    int32_t width = hdr.biWidth, height = hdr.biHeight < 0 ? -hdr.biHeight : hdr.biHeight;
    try {
        CheckPixelSize(width, height);
    } catch (...) {
        return 0;
    }
    const bool bottomUp = hdr.biHeight > 0;
    // Rows are padded to a multiple of 4 bytes: 5 pixels take 15 bytes, stored as 16.
    const size_t stride = (size_t(width) * 3 + 3) & ~size_t(3);
    // Unpack to top-down 0x00BBGGRR pixels: memory holds blue, green, red bytes.
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    const auto* bytes = static_cast<const uint8_t*>(bits);
    for (int32_t row = 0; row < height; ++row) {
        const uint8_t* p = bytes + stride * size_t(bottomUp ? height - 1 - row : row);
        uint32_t* out = pixels.data() + size_t(row) * size_t(width);
        for (int32_t col = 0; col < width; ++col, p += 3)
            out[col] = uint32_t(p[2]) | (uint32_t(p[1]) << 8) | (uint32_t(p[0]) << 16);
    }
    // A bottom-up DIB's source origin is its bottom-left corner.
    const int32_t top = bottomUp ? height - sy - sh : sy;
    // For a bottom-up DIB 10 rows high, sy 2 and sh 3 give top 5: rows 5 to 7 from the top are
    // rows 2 to 4 from the bottom.
    Painter(*target).Blit(x, y, w, h, PixelView{pixels.data(), nullptr, width, height}, sx, top,
                          sw, sh, *rop);
    return height;
}

} // namespace plat
