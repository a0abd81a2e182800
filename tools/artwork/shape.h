#pragma once
// A set of pixels on a grid: the outline of a button, a rounded square, a chevron. Masks are
// made from the same shape that the picture is painted through, so the two always agree.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace artwork {

class Shape {
  public:
    Shape(int width, int height);

    // A disc: the pixels whose centres lie within `radius` of (cx, cy).
    static Shape Disc(int width, int height, double cx, double cy, double radius);
    // A square with rounded corners over (x0, y0)-(x1, y1), corners included: the pixels
    // within `radius` of the rectangle shrunk by `radius` on each side.
    static Shape RoundedRect(int width, int height, int x0, int y0, int x1, int y1, int radius);

    // A chevron seven pixels wide and two thick with its apex at (cx, apexY), pointing up;
    // pointing down it is mirrored about the grid's middle row.
    static Shape Chevron(int width, int height, int cx, int apexY, bool up);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const;
    void Add(int x, int y); // ignores points outside the grid
    void Add(const Shape& other);
    // Its pixels that touch (side by side, not diagonally) a pixel outside it.
    Shape Edge() const;
    // Its pixels that are not in `other`.
    Shape Minus(const Shape& other) const;
    // Top and bottom rows holding pixels, leftmost and rightmost columns; (0, -1) when empty.
    std::pair<int, int> Rows() const;
    std::pair<int, int> Columns() const;

  private:
    int width_;
    int height_;
    std::vector<uint8_t> in_;
};

} // namespace artwork
