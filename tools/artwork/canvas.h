#pragma once
// A picture being painted: 0x00BBGGRR pixels with an optional alpha plane, and the few
// drawing operations the artwork needs. Everything is integer or exactly repeatable
// arithmetic, so that two runs paint the same pixels.

#include "shape.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace artwork {

using Colour = std::uint32_t; // 0x00BBGGRR, the system's colour order

constexpr Colour Rgb(int r, int g, int b) {
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16;
}
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kBlack = 0x000000;

// Per channel a + (b - a) * t, rounded to the nearest value; t = 0 gives a, t = 1 gives b.
Colour Mix(Colour a, Colour b, double t);

class Canvas {
  public:
    Canvas(int width, int height, Colour fill);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Colour At(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
    const std::vector<Colour>& Pixels() const { return pixels_; }
    // Empty while every pixel is opaque; else one byte per pixel (0 transparent, 255 opaque).
    const std::vector<uint8_t>& Alpha() const { return alpha_; }
    uint8_t AlphaAt(int x, int y) const {
        return alpha_.empty() ? 255 : alpha_[size_t(y) * width_ + x];
    }

    // Every painting call ignores the parts that fall outside the canvas.
    void Set(int x, int y, Colour c);
    // Makes a pixel fully transparent (its colour becomes black, as under an AND mask).
    void Clear(int x, int y);
    // Both corners included.
    void FillRect(int x0, int y0, int x1, int y1, Colour c);
    // Straight line, both ends included.
    void Line(int x0, int y0, int x1, int y1, Colour c);
    // Colour ramps across the rectangle (corners included): left to right, top to bottom.
    void GradientAcross(int x0, int y0, int x1, int y1, Colour left, Colour right);
    void GradientDown(int x0, int y0, int x1, int y1, Colour top, Colour bottom);
    // Paints the pixels of a shape (placed with its origin at the canvas origin).
    void Fill(const Shape& shape, Colour c);
    // Paints the pixels of a shape with a ramp from its top row to its bottom row, or from
    // its leftmost column to its rightmost.
    void FillDown(const Shape& shape, Colour top, Colour bottom);
    void FillAcross(const Shape& shape, Colour left, Colour right);
    // Paints another canvas over this one with its origin at (x, y); where it is transparent
    // this canvas stays as it was.
    void Draw(const Canvas& source, int x, int y);

  private:
    void FillRamp(const Shape& shape, Colour from, Colour to, bool across);
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    int width_;
    int height_;
    std::vector<Colour> pixels_;
    std::vector<uint8_t> alpha_;
};

} // namespace artwork
