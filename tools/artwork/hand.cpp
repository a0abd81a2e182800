// The pointer shown over links: a pointing hand, 32 x 32, hot spot on the fingertip (5, 0).
// Drawn as pixel art: 'X' black outline, '.' white fill, ' ' transparent.

#include "catalogue.h"
#include "pixel_art.h"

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
    const Ink inks[] = {{'X', kBlack}, {'.', kWhite}};
    out.push_back({"xpSideMenu.imgHand", Kind::Icon, PixelArt(kSize, kSize, kHand, inks), 5, 0});
}

} // namespace artwork
