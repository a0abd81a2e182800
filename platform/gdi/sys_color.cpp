#include "gdi/sys_color.h"

#include "automation/error.h"

#include <array>

namespace plat {

namespace {
constexpr COLORREF Rgb(uint32_t r, uint32_t g, uint32_t b) { return r | (g << 8) | (b << 16); }

constexpr std::array<COLORREF, kSysColorCount> kLuna{
    Rgb(212, 208, 200), // 0 scroll bar
    Rgb(0, 78, 152),    // 1 desktop
    Rgb(0, 84, 227),    // 2 active caption
    Rgb(122, 150, 223), // 3 inactive caption
    Rgb(255, 255, 255), // 4 menu
    Rgb(255, 255, 255), // 5 window
    Rgb(0, 0, 0),       // 6 window frame
    Rgb(0, 0, 0),       // 7 menu text
    Rgb(0, 0, 0),       // 8 window text
    Rgb(255, 255, 255), // 9 caption text
    Rgb(212, 208, 200), // 10 active border
    Rgb(212, 208, 200), // 11 inactive border
    Rgb(128, 128, 128), // 12 application workspace
    Rgb(49, 106, 197),  // 13 highlight
    Rgb(255, 255, 255), // 14 highlight text
    Rgb(236, 233, 216), // 15 button face
    Rgb(172, 168, 153), // 16 button shadow
    Rgb(172, 168, 153), // 17 grey text
    Rgb(0, 0, 0),       // 18 button text
    Rgb(216, 228, 248), // 19 inactive caption text
    Rgb(255, 255, 255), // 20 button highlight
    Rgb(113, 111, 100), // 21 3-D dark shadow
    Rgb(241, 239, 226), // 22 3-D light
    Rgb(0, 0, 0),       // 23 tool-tip text
    Rgb(255, 255, 225), // 24 tool-tip background
    Rgb(181, 181, 181), // 25 alternate button face
    Rgb(0, 0, 128),     // 26 hot-tracked item
    Rgb(61, 149, 255),  // 27 active caption gradient
    Rgb(157, 185, 235), // 28 inactive caption gradient
    Rgb(49, 106, 197),  // 29 menu highlight
    Rgb(236, 233, 216), // 30 menu bar
};
} // namespace

COLORREF GetSysColor(int32_t index) {
    return index >= 0 && index < kSysColorCount ? kLuna[size_t(index)] : 0;
}

std::optional<COLORREF> TryTranslateColor(OLE_COLOR color) {
    switch (color >> 24) {
    case 0x00:
    case 0x01: // palette index and palette-relative colours: a true-colour surface has no
    case 0x02: // palette, so their colour bits are taken as they stand
        return color & 0xFFFFFF;
    case 0x80:
        if ((color & 0xFFFFFF) < uint32_t(kSysColorCount)) return kLuna[color & 0xFF];
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

COLORREF TranslateColor(OLE_COLOR color) {
    if (auto c = TryTranslateColor(color)) return *c;
    Raise(err::InvalidPropertyValue);
}

} // namespace plat
