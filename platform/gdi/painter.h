#pragma once
// Painter: the one drawing entry over a surface. Every drawing call of the layer (blits,
// lines, boxes, pixels, glyphs) goes through it, and it clips everything to its clip
// rectangle, which never extends beyond the surface. Colours here are plain 0x00BBGGRR.

#include "gdi/rop.h"
#include "gdi/surface.h"

#include <cstdint>

namespace plat {

// Intersection of two rectangles (empty when they do not overlap).
RECT Intersect(const RECT& a, const RECT& b);
inline bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

class Painter {
public:
    explicit Painter(Surface& surface);
    Painter(Surface& surface, const RECT& clip); // clip is intersected with the surface

    Surface& Target() { return surface_; }
    const RECT& Clip() const { return clip_; }

    void SetPixel(int32_t x, int32_t y, COLORREF c);
    // Fills the half-open rectangle [left, right) x [top, bottom).
    void Fill(const RECT& r, COLORREF c);
    // A line from (x0, y0) to (x1, y1); the first point is drawn and
    // the last is not, so that lines joined end to start draw each pixel once.
    void Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, COLORREF c);
    // Outline and filled box between two corner points; both corners are drawn.
    void Box(int32_t x0, int32_t y0, int32_t x1, int32_t y1, COLORREF c);
    void FillBox(int32_t x0, int32_t y0, int32_t x1, int32_t y1, COLORREF c);

    // Copies the source rectangle (sx, sy, sw, sh) of `src` onto the destination rectangle
    // (dx, dy, dw, dh), combining by `rop`, stretched when the sizes differ. Sampling rule:
    // destination pixel i of a run of dw pixels takes source pixel floor((2i + 1) * sw /
    // (2 * dw)), the source pixel under the destination pixel's centre. A negative width or
    // height on one side mirrors the image along that axis. Destination pixels whose
    // source pixel lies outside the source image are left alone; source alpha is honoured
    // (0 leaves the destination, 255 takes the operation's result, between blends). Runs
    // longer than 2^28 pixels on either side draw nothing.
    void Blit(int32_t dx, int32_t dy, int32_t dw, int32_t dh, const PixelView& src, int32_t sx,
              int32_t sy, int32_t sw, int32_t sh, const RopRow& rop);

    // Sets the pixels of a one-byte-per-pixel coverage mask (non-zero = ink) placed with its
    // top left at (x, y).
    void Mask(int32_t x, int32_t y, const uint8_t* mask, int32_t width, int32_t height,
              COLORREF c);

private:
    Surface& surface_;
    RECT clip_;
};

// Painter::Blit onto `surface` clipped to `clip`, computed pixel by pixel by the sampling
// rule with no shortcuts: slow, the reference Painter::Blit's row paths must match exactly.
void BlitEachPixel(Surface& surface, const RECT& clip, int32_t dx, int32_t dy, int32_t dw,
                   int32_t dh, const PixelView& src, int32_t sx, int32_t sy, int32_t sw,
                   int32_t sh, const RopRow& rop);

} // namespace plat
