#pragma once
// Blits between device contexts and from device-independent bitmaps (DIBs).

#include "win32/types.h"

#include <cstdint>

namespace plat {

// DIB header: uncompressed (BI_RGB) images only. Our own layout, field for field as DIB
// data carries it.
struct BITMAPINFOHEADER {
    uint32_t biSize = 40;
    int32_t biWidth = 0;
    int32_t biHeight = 0; // positive: the first row in memory is the bottom row
    uint16_t biPlanes = 1;
    uint16_t biBitCount = 24;
    uint32_t biCompression = 0;
    uint32_t biSizeImage = 0;
    int32_t biXPelsPerMeter = 0;
    int32_t biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0;
    uint32_t biClrImportant = 0;
};
static_assert(sizeof(BITMAPINFOHEADER) == 40);

struct RGBQUAD {
    uint8_t rgbBlue = 0, rgbGreen = 0, rgbRed = 0, rgbReserved = 0;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};

inline constexpr uint32_t BI_RGB = 0;
inline constexpr UINT DIB_RGB_COLORS = 0;

// Copies (sx, sy, w, h) of the source context onto (x, y) of the destination, combined by
// `rop` (a binary raster operation; FALSE for others). Operations that ignore the source
// (BLACKNESS, WHITENESS, DSTINVERT) accept src 0. Overlapping copies on one surface read
// the source as it was before the call.
BOOL BitBlt(HDC dst, int32_t x, int32_t y, int32_t w, int32_t h, HDC src, int32_t sx,
            int32_t sy, DWORD rop);
// The same with stretching, by the sampling rule of Painter::Blit.
BOOL StretchBlt(HDC dst, int32_t x, int32_t y, int32_t w, int32_t h, HDC src, int32_t sx,
                int32_t sy, int32_t sw, int32_t sh, DWORD rop);

// Stretches the source rectangle of a DIB onto the destination rectangle. Supports 24-bit
// BI_RGB DIBs with one plane and the header size 40, rows padded to 4 bytes; a negative
// height means a top-down DIB. As for DIBs generally, sy counts from the image's bottom row
// for a bottom-up DIB. Pixel colours are plain values (no system colours). Returns the
// number of source rows, or 0 when the call fails (bad handle, header or raster operation).
int32_t StretchDIBits(HDC hdc, int32_t x, int32_t y, int32_t w, int32_t h, int32_t sx,
                      int32_t sy, int32_t sw, int32_t sh, const void* bits,
                      const BITMAPINFO* info, UINT usage, DWORD rop);

} // namespace plat
