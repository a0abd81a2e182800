/*
 * Implements the surface's size limits, delayed pixel allocation, resizing and clearing. A surface
 * begins as a size and fill_; Allocate turns these into pixels once, after which the vector alone
 * decides what each pixel is.
 */
#include "gdi/surface.h"

#include "automation/error.h"

#include <algorithm>

namespace plat {

// Clamped sizes are written back through the references, so callers must go on with those values.
void CheckPixelSize(int32_t& width, int32_t& height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width > kMaxSurfaceSide || height > kMaxSurfaceSide ||
        int64_t(width) * height > kMaxSurfacePixels)
        Raise(err::OutOfMemory);
}

Surface::Surface(int32_t width, int32_t height, COLORREF back)
    : back_(back & 0xFFFFFF), fill_(back & 0xFFFFFF) {
    CheckPixelSize(width, height);
    width_ = width;
    height_ = height;
}

// Works on mutable members so that const readers can call it. It leaves version_ alone, since no
// visible pixel changes.
std::vector<uint32_t>& Surface::Allocate() const {
    if (!allocated_) {
        pixels_.assign(size_t(width_) * size_t(height_), fill_);
        allocated_ = true;
    }
    return pixels_;
}

void Surface::Resize(int32_t width, int32_t height) {
    CheckPixelSize(width, height);
    if (width == width_ && height == height_) return;
    ++version_;
    // All one colour and growing into the same colour: still one colour.
    if (!allocated_ && fill_ == back_) {
        width_ = width;
        height_ = height;
        return;
    }
    // If back_ changed since the last clear, the old area must become real pixels of fill_ before
    // the new area takes back_.
    Allocate();
    std::vector<uint32_t> next(size_t(width) * size_t(height), back_);
    const int32_t keepW = std::min(width, width_);
    const int32_t keepH = std::min(height, height_);
    // Rows are copied one by one because the two widths differ. Index still uses the old width_,
    // so the members change only after this loop.
    for (int32_t y = 0; y < keepH; ++y)
        std::copy_n(pixels_.begin() + ptrdiff_t(Index(0, y)), keepW,
                    next.begin() + ptrdiff_t(size_t(y) * size_t(width)));
    pixels_ = std::move(next);
    width_ = width;
    height_ = height;
}

void Surface::Clear() {
    ++version_;
    fill_ = back_;
    // Pixels already held are kept for the next drawing; a surface without them stays so.
    if (allocated_) std::fill(pixels_.begin(), pixels_.end(), back_);
}

} // namespace plat
