/*
 * Keeps a shape as a grid of in-or-out flags, one per pixel. The factories and set operations
 * build new grids through Add, which ignores points outside, and read them through Contains, which
 * reports such points as not in the shape. Rows and Columns give the occupied extent that colour
 * ramps are stretched over.
 */
#include "shape.h"

namespace artwork {

Shape::Shape(int width, int height)
    : width_(width), height_(height), in_(size_t(width) * height, 0) {}

Shape Shape::Disc(int width, int height, double cx, double cy, double radius) {
    Shape s(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius) s.Add(x, y);
    return s;
}

// All four bounds are inclusive. With radius 2 the limit is 4 + 1 = 5: the corner pixel (2, 2)
// gives 8 and drops out, while its neighbour (2, 1) gives 5 and stays.
Shape Shape::RoundedRect(int width, int height, int x0, int y0, int x1, int y1, int radius) {
    Shape s(width, height);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Distance from the inner rectangle, whose corners are the arcs' centres.
            const int dx =
                x < x0 + radius ? x0 + radius - x : (x > x1 - radius ? x - (x1 - radius) : 0);
            const int dy =
                y < y0 + radius ? y0 + radius - y : (y > y1 - radius ? y - (y1 - radius) : 0);
            // The half pixel keeps a single-pixel step at the arc's ends instead of a spike.
            if (dx * dx + dy * dy <= radius * radius + radius / 2) s.Add(x, y);
        }
    return s;
}

// Seven columns wide and two pixels thick, with arms falling one row per column away from the tip.
Shape Shape::Chevron(int width, int height, int cx, int apexY, bool up) {
    Shape s(width, height);
    for (int dx = -3; dx <= 3; ++dx)
        for (int thick = 0; thick < 2; ++thick) {
            const int y = apexY + (dx < 0 ? -dx : dx) + thick;
            // Pointing down mirrors the rows within the grid, so apexY then counts from the
            // bottom: height 17 and apexY 6 put the tip at row 10.
            s.Add(cx + dx, up ? y : height - 1 - y);
        }
    return s;
}

bool Shape::Contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ && in_[size_t(y) * width_ + x];
}

void Shape::Add(int x, int y) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) in_[size_t(y) * width_ + x] = 1;
}

// Both grids share the origin; pixels of the other that lie beyond this one are dropped.
void Shape::Add(const Shape& other) {
    for (int y = 0; y < other.height_; ++y)
        for (int x = 0; x < other.width_; ++x)
            if (other.Contains(x, y)) Add(x, y);
}

// The outline lies inside the shape: pixels with at least one of their four direct neighbours
// missing. Pixels on the grid's border count too, since Contains is false beyond it.
Shape Shape::Edge() const {
    Shape edge(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (Contains(x, y) && (!Contains(x - 1, y) || !Contains(x + 1, y) ||
                                   !Contains(x, y - 1) || !Contains(x, y + 1)))
                edge.Add(x, y);
    return edge;
}

// The result keeps this grid's size, and the other may be smaller or larger.
Shape Shape::Minus(const Shape& other) const {
    Shape out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (Contains(x, y) && !other.Contains(x, y)) out.Add(x, y);
    return out;
}

namespace {
// First and last index in [0, count) for which `holds` is true; (0, -1) when none is.
template <class Holds> std::pair<int, int> Span(int count, Holds holds) {
    int first = -1, last = -1;
    for (int i = 0; i < count; ++i)
        if (holds(i)) {
            if (first < 0) first = i;
            last = i;
        }
    // Gaps between the first and last hit are not reported.
    return first < 0 ? std::pair{0, -1} : std::pair{first, last};
}
} // namespace

std::pair<int, int> Shape::Rows() const {
    return Span(height_, [&](int y) {
        for (int x = 0; x < width_; ++x)
            if (Contains(x, y)) return true;
        return false;
    });
}

std::pair<int, int> Shape::Columns() const {
    return Span(width_, [&](int x) {
        for (int y = 0; y < height_; ++y)
            if (Contains(x, y)) return true;
        return false;
    });
}

} // namespace artwork
