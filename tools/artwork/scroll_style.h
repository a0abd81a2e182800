#pragma once
// The scroll bar's colours per style, shared by the thumb's and the arrow buttons' pictures,
// so that thumb and buttons of one style show the same face tones.

#include "catalogue.h"

#include <array>

namespace artwork {

struct ScrollStyle {
    Colour normal, hover, pressed; // face tones of the three states
    Colour shade;                  // darker tone of the style (right edges, outlines)
    Colour gripLight, gripDark;    // the grip's lines: highlight above, shadow below
    Colour chevron;                // the arrow buttons' chevron
    bool darkBottomRow;            // the thumb texture ends in a darker row
};

inline const std::array<ScrollStyle, kStyleCount> kScrollStyles = {{
    // Blue
    {Rgb(0xC3, 0xD4, 0xFC), Rgb(0xD6, 0xE3, 0xFE), Rgb(0xAB, 0xC3, 0xF8), Rgb(0x7C, 0x9F, 0xD3),
     Rgb(0xEE, 0xF4, 0xFE), Rgb(0x8C, 0xB0, 0xF8), Rgb(0x4D, 0x61, 0x85), false},
    // Silver
    {Rgb(0xEE, 0xEE, 0xF3), Rgb(0xF8, 0xF8, 0xFB), Rgb(0xD8, 0xD8, 0xE2), Rgb(0x9D, 0x9E, 0xAC),
     Rgb(0xFF, 0xFF, 0xFF), Rgb(0xA5, 0xA4, 0xB7), Rgb(0x4A, 0x4A, 0x5C), true},
    // Olive
    {Rgb(0xD0, 0xDD, 0xAA), Rgb(0xDE, 0xE8, 0xC0), Rgb(0xB8, 0xCA, 0x8E), Rgb(0x82, 0x90, 0x61),
     Rgb(0xF2, 0xF6, 0xE4), Rgb(0x8F, 0xA4, 0x67), Rgb(0x62, 0x70, 0x45), false},
}};

} // namespace artwork
