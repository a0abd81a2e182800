/*
 * Converts a StdFont into the plain FontSpec, with its point size turned into whole pixels.
 */
#include "gdi/font_spec.h"

#include "automation/font.h"

#include <algorithm>
#include <cmath>

namespace plat {

int32_t EmPixels(double points) {
    // NaN would pass through the clamp and make the integer conversion undefined.
    if (!std::isfinite(points)) return 1;
    const double px = std::floor(points * 96.0 / 72.0 + 0.5);
    return int32_t(std::clamp(px, 1.0, 2048.0));
}

FontSpec FontSpecOf(const StdFont& font) {
    FontSpec spec;
    spec.name = font.Name();
    spec.emPixels = EmPixels(font.SizePoints());
    spec.weight = font.Weight();
    spec.italic = font.Italic();
    spec.underline = font.Underline();
    spec.strikethrough = font.Strikethrough();
    return spec;
}

} // namespace plat
