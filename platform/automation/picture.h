#pragma once
// StdPicture: the automation picture object (bitmaps and icons). Pixels are 0x00BBGGRR,
// as every colour of the system; an icon's transparency is an alpha plane (0 transparent,
// 255 opaque; icons with an AND mask use only those two values). Decoding files and
// painting pictures live in the drawing layer (gdi/).

#include "automation/dispatch.h"

#include <cstdint>
#include <vector>

namespace plat {

enum class PictureType : int16_t { None = 0, Bitmap = 1, Metafile = 2, Icon = 3 };

class StdPicture : public Dispatchable<StdPicture> {
  public:
    StdPicture() = default; // an empty picture (type None)
    StdPicture(PictureType type, int32_t width, int32_t height, uint32_t fill = 0);

    PictureType Type() const { return type_; }
    int32_t Width() const { return width_; }   // pixels
    int32_t Height() const { return height_; } // pixels
    // Sizes in HIMETRIC (0.01 mm) at 96 DPI, as the automation side reports them.
    int32_t HimetricWidth() const;
    int32_t HimetricHeight() const;
    // A 32-bit handle standing for the picture (0 for an empty picture).
    int32_t Handle() const;

    uint32_t Pixel(int32_t x, int32_t y) const { return pixels_[size_t(y) * width_ + x]; }
    void SetPixel(int32_t x, int32_t y, uint32_t c) { pixels_[size_t(y) * width_ + x] = c; }
    std::vector<uint32_t>& Pixels() { return pixels_; }
    const std::vector<uint32_t>& Pixels() const { return pixels_; }
    // Empty when the picture is fully opaque; else one byte per pixel.
    std::vector<uint8_t>& Alpha() { return alpha_; }
    const std::vector<uint8_t>& Alpha() const { return alpha_; }
    uint8_t AlphaAt(int32_t x, int32_t y) const {
        return alpha_.empty() ? 255 : alpha_[size_t(y) * width_ + x];
    }
    // Hot spot of a cursor picture (mouse icons); (0, 0) otherwise.
    int32_t HotSpotX = 0;
    int32_t HotSpotY = 0;

    // Late binding by name (dispatch.h).
    static const DispatchTable<StdPicture>& Table();

  private:
    PictureType type_ = PictureType::None;
    int32_t width_ = 0;
    int32_t height_ = 0;
    std::vector<uint32_t> pixels_;
    std::vector<uint8_t> alpha_;
};

} // namespace plat
