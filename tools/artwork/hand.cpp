// The pointer shown over links: a pointing hand, 32 x 32, hot spot on the fingertip (5, 0).
// Drawn as pixel art: 'X' black outline, '.' white fill, ' ' transparent.

#include "catalogue.h"

#include <array>
#include <string_view>

namespace artwork {
namespace {

constexpr int kSize = 32;

// clang-format off
constexpr std::array<std::string_view, 23> kHand = {
    "     XX",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..X",
    "    X..XXX",
    "    X..X..XXX",
    "    X..X..X..XXX",
    "    X..X..X..X..X",
    " XX X..X..X..X..X",
    "X..XX...........X",
    "X...X...........X",
    " X..............X",
    " X..............X",
    "  X.............X",
    "  X............X",
    "   X...........X",
    "   X..........X",
    "    X.........X",
    "    X.........X",
    "     X.......X",
    "     X.......X",
    "     XXXXXXXXX",
};
// clang-format on

} // namespace

void AddHandPointer(Catalogue& out) {
    Canvas c(kSize, kSize, kBlack);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const std::string_view row = size_t(y) < kHand.size() ? kHand[size_t(y)] : "";
            const char p = size_t(x) < row.size() ? row[size_t(x)] : ' ';
            if (p == 'X')
                c.Set(x, y, kBlack);
            else if (p == '.')
                c.Set(x, y, kWhite);
            else
                c.Clear(x, y);
        }
    out.push_back({"xpSideMenu.imgHand", Kind::Cursor, c, 5, 0});
}

} // namespace artwork
