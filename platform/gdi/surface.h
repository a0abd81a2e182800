#pragma once
// Surface: a persistent 32-bit pixel image owned by a window or an off-screen picture box.
// Pixels are 0x00BBGGRR; the top byte is always 0. Nothing redraws a surface by itself:
// what was drawn stays until it is drawn over.
//
// A surface that is all one colour (new, or cleared, and not drawn on since) holds no
// pixel memory: its pixels are allocated when something first draws on it or reads its
// rows, so the many hidden windows of a long menu cost no more than their size.

#include "win32/types.h"

#include <cstdint>
#include <cstddef>
#include <vector>

namespace plat {

// Largest side and largest pixel count of any surface or decoded picture; larger requests
// raise Out of memory (7) instead of allocating without bound.
inline constexpr int32_t kMaxSurfaceSide = 16384;
inline constexpr int64_t kMaxSurfacePixels = int64_t(1) << 26;

// A read-only view of pixels (a surface, a picture or a decoded DIB). `alpha` is null for
// fully opaque pixels, else one byte per pixel (0 transparent, 255 opaque).
struct PixelView {
    const uint32_t* pixels = nullptr;
    const uint8_t* alpha = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    uint32_t At(int32_t x, int32_t y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }
    uint8_t AlphaAt(int32_t x, int32_t y) const {
        return alpha ? alpha[size_t(y) * size_t(width) + size_t(x)] : 255;
    }
};

class Surface {
public:
    // A surface of w x h pixels filled with the back colour (a plain 0x00BBGGRR value).
    // Negative sizes count as 0.
    explicit Surface(int32_t width = 0, int32_t height = 0, COLORREF back = 0xFFFFFF);

    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    COLORREF BackColor() const { return back_; }
    void SetBackColor(COLORREF back) { back_ = back & 0xFFFFFF; }

    // New size; the existing pixels stay at the top left, new area takes the back colour.
    void Resize(int32_t width, int32_t height);
    // Every pixel to the back colour.
    void Clear();

    bool Contains(int32_t x, int32_t y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }
    uint32_t At(int32_t x, int32_t y) const { return allocated_ ? pixels_[Index(x, y)] : fill_; }
    void Set(int32_t x, int32_t y, uint32_t c) {
        ++version_;
        Allocate()[Index(x, y)] = c & 0xFFFFFF;
    }
    uint32_t* Row(int32_t y) {
        ++version_;
        return Allocate().data() + size_t(y) * size_t(width_);
    }
    // Counts the write accesses (Set, Row, Clear, Resize), so that a reader can tell whether
    // the pixels may have changed since it last looked.
    uint64_t Version() const { return version_; }
    const std::vector<uint32_t>& Pixels() const { return Allocate(); }
    PixelView View() const { return {Allocate().data(), nullptr, width_, height_}; }
    // Whether the pixels are held in memory (false while the surface is all one colour).
    bool Allocated() const { return allocated_; }

private:
    size_t Index(int32_t x, int32_t y) const { return size_t(y) * size_t(width_) + size_t(x); }
    // The pixels, filled with the one colour on first use.
    std::vector<uint32_t>& Allocate() const;

    int32_t width_ = 0;
    int32_t height_ = 0;
    COLORREF back_ = 0xFFFFFF;
    // While not allocated, every pixel is fill_.
    mutable std::vector<uint32_t> pixels_;
    mutable bool allocated_ = false;
    COLORREF fill_ = 0xFFFFFF;
    uint64_t version_ = 0;
};

// Raises Out of memory (7) when w x h exceeds the surface limits; negative sizes give 0.
void CheckPixelSize(int32_t& width, int32_t& height);

} // namespace plat
