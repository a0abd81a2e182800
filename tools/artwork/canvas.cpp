/*
 * Paints into a row-major colour plane. Single pixels are written through Set and Clear, which
 * drop coordinates outside the canvas, so the larger operations need no clipping of their own. The
 * alpha plane stays empty until the first Clear creates it; from then on both calls keep the two
 * planes in step. Ramps turn a row or column into a fraction with Step and blend with Mix.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace artwork {

Colour Mix(Colour a, Colour b, double t) {
    Colour out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int ca = int(a >> shift & 0xFF);
        const int cb = int(b >> shift & 0xFF);
        const int c = int(std::lround(ca + (cb - ca) * t));
        // A t outside 0 to 1 can overshoot; the clamp keeps one channel from spilling into its
        // neighbour's bits.
        out |= Colour(std::clamp(c, 0, 255)) << shift;
    }
    return out;
}

Canvas::Canvas(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(size_t(width) * height, fill) {}

void Canvas::Set(int x, int y, Colour c) {
    if (!Inside(x, y)) return;
    pixels_[size_t(y) * width_ + x] = c & 0xFFFFFF;
    // Painting over a cleared pixel makes it opaque again.
    if (!alpha_.empty()) alpha_[size_t(y) * width_ + x] = 255;
}

void Canvas::Clear(int x, int y) {
    if (!Inside(x, y)) return;
    // Pixels painted before the first Clear must start out opaque.
    if (alpha_.empty()) alpha_.assign(pixels_.size(), 255);
    pixels_[size_t(y) * width_ + x] = kBlack;
    alpha_[size_t(y) * width_ + x] = 0;
}

void Canvas::FillRect(int x0, int y0, int x1, int y1, Colour c) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            Set(x, y, c);
}

void Canvas::Line(int x0, int y0, int x1, int y1, Colour c) {
    // Bresenham: exact integer steps, both ends painted.
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        Set(x0, y0, c);
        if (x0 == x1 && y0 == y1) return;
        const int e2 = 2 * error;
        // Both tests use the error saved in e2, so one pass can step diagonally: (0, 0) to (2, 1)
        // paints (0, 0), (1, 1), (2, 1).
        if (e2 >= dy) error += dy, x0 += sx;
        if (e2 <= dx) error += dx, y0 += sy;
    }
}

namespace {
double Step(int i, int first, int last) {
    // A ramp one pixel long takes its first colour instead of dividing by zero.
    return last == first ? 0.0 : double(i - first) / (last - first);
}
} // namespace

void Canvas::GradientAcross(int x0, int y0, int x1, int y1, Colour left, Colour right) {
    for (int x = x0; x <= x1; ++x) {
        const Colour c = Mix(left, right, Step(x, x0, x1));
        for (int y = y0; y <= y1; ++y)
            Set(x, y, c);
    }
}

void Canvas::GradientDown(int x0, int y0, int x1, int y1, Colour top, Colour bottom) {
    for (int y = y0; y <= y1; ++y)
        FillRect(x0, y, x1, y, Mix(top, bottom, Step(y, y0, y1)));
}

void Canvas::Fill(const Shape& shape, Colour c) {
    FillDown(shape, c, c);
}

void Canvas::FillDown(const Shape& shape, Colour top, Colour bottom) {
    FillRamp(shape, top, bottom, false);
}

void Canvas::FillAcross(const Shape& shape, Colour left, Colour right) {
    FillRamp(shape, left, right, true);
}

void Canvas::FillRamp(const Shape& shape, Colour from, Colour to, bool across) {
    // The ramp spans the shape's occupied rows or columns, not its whole grid, so both end colours
    // appear in full.
    const auto [first, last] = across ? shape.Columns() : shape.Rows();
    for (int y = 0; y < shape.Height(); ++y)
        for (int x = 0; x < shape.Width(); ++x)
            if (shape.Contains(x, y)) Set(x, y, Mix(from, to, Step(across ? x : y, first, last)));
}

void Canvas::Draw(const Canvas& source, int x, int y) {
    for (int sy = 0; sy < source.Height(); ++sy)
        for (int sx = 0; sx < source.Width(); ++sx)
            if (source.AlphaAt(sx, sy) != 0) Set(x + sx, y + sy, source.At(sx, sy));
}

} // namespace artwork
