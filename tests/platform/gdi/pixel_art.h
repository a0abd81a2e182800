#pragma once
// Exact-pixel helpers of the drawing tests: a region of a surface as rows of characters,
// so that expectations read as small pictures and failures print what was drawn.

#include "gdi/surface.h"

#include <map>
#include <string>

namespace plat::test {

// One line per row of [left, right) x [top, bottom); each pixel becomes the character the
// legend gives its colour, '?' for colours the legend lacks.
inline std::string Art(const Surface& s, RECT r, const std::map<uint32_t, char>& legend) {
    std::string out;
    for (int32_t y = r.top; y < r.bottom; ++y) {
        for (int32_t x = r.left; x < r.right; ++x) {
            auto it = legend.find(s.At(x, y));
            out += it == legend.end() ? '?' : it->second;
        }
        out += '\n';
    }
    return out;
}

inline std::string Art(const Surface& s, const std::map<uint32_t, char>& legend) {
    return Art(s, {0, 0, s.Width(), s.Height()}, legend);
}

} // namespace plat::test
