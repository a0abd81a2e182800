/*
 * Turns rows of text into a canvas pixel by pixel, looking each character up in the ink list,
 * where the first matching key wins.
 */
#include "pixel_art.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace artwork {

Canvas PixelArt(int width, int height, std::span<const std::string_view> rows,
                std::span<const Ink> inks) {
    Canvas c(width, height, kBlack);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Missing rows read as blank: 13 rows on a 16-pixel-high canvas leave the last three
            // transparent. Surplus rows and characters are ignored.
            const std::string_view row = size_t(y) < rows.size() ? rows[size_t(y)] : "";
            const char key = size_t(x) < row.size() ? row[size_t(x)] : ' ';
            if (key == ' ') {
                c.Clear(x, y);
                continue;
            }
            const auto ink =
                std::find_if(inks.begin(), inks.end(), [&](const Ink& i) { return i.key == key; });
            if (ink == inks.end())
                throw std::logic_error(std::string("pixel art: no ink for '") + key + "'");
            c.Set(x, y, ink->colour);
        }
    return c;
}

} // namespace artwork
