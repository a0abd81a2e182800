#pragma once
// FontSpec: what the rasteriser needs to know of a font (family, pixel size of the em,
// weight and styles). Device contexts carry one; StdFont objects convert to one.

#include <cstdint>
#include <string>

namespace plat {

class StdFont;

struct FontSpec {
    std::string name = "Tahoma";
    int32_t emPixels = 11; // em height in pixels at 96 DPI
    int32_t weight = 400;  // 700 is bold; 600 and more count as bold
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    bool operator==(const FontSpec&) const = default;
};

// Em height in pixels of a size in points at 96 DPI: round(points x 96 / 72), halves up,
// kept between 1 and 2048 pixels.
int32_t EmPixels(double points);

FontSpec FontSpecOf(const StdFont& font);

} // namespace plat
