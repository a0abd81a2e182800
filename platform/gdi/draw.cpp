/*
 * Translates OLE colours and passes each drawing call to a temporary Painter whose clip is the
 * whole surface. Reading a pixel bypasses the painter and checks the bounds itself. Painting a
 * picture first settles the raster operation and the missing arguments, then makes a single Blit.
 */
#include "gdi/draw.h"

#include "automation/error.h"
#include "gdi/painter.h"
#include "gdi/sys_color.h"

namespace plat {

void DrawLine(Surface& s, int32_t x0, int32_t y0, int32_t x1, int32_t y1, OLE_COLOR color) {
    Painter(s).Line(x0, y0, x1, y1, TranslateColor(color));
}

void DrawBox(Surface& s, int32_t x0, int32_t y0, int32_t x1, int32_t y1, OLE_COLOR color) {
    Painter(s).Box(x0, y0, x1, y1, TranslateColor(color));
}

void FillBox(Surface& s, int32_t x0, int32_t y0, int32_t x1, int32_t y1, OLE_COLOR color) {
    Painter(s).FillBox(x0, y0, x1, y1, TranslateColor(color));
}

void DrawPixel(Surface& s, int32_t x, int32_t y, OLE_COLOR color) {
    Painter(s).SetPixel(x, y, TranslateColor(color));
}

int64_t ReadPixel(const Surface& s, int32_t x, int32_t y) {
    return s.Contains(x, y) ? int64_t(s.At(x, y)) : -1;
}

void PaintPicture(Surface& s, const PixelView& picture, int32_t x, int32_t y, Opt width,
                  Opt height, Opt srcX, Opt srcY, Opt srcWidth, Opt srcHeight, DWORD code) {
    const auto rop = FindRop(code);
    if (!rop) Raise(err::InvalidCall);
    // The source size is settled first because a missing destination size falls back on it:
    // srcWidth 20 without width paints 20 pixels wide.
    const int32_t sw = srcWidth.value_or(picture.width);
    const int32_t sh = srcHeight.value_or(picture.height);
    Painter(s).Blit(x, y, width.value_or(sw), height.value_or(sh), picture, srcX.value_or(0),
                    srcY.value_or(0), sw, sh, *rop);
}

} // namespace plat
