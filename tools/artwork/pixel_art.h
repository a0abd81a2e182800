#pragma once
// Small pictures drawn as rows of characters, one character a pixel, each standing for an
// ink; ' ' (and the space beyond a short row) is transparent.

#include "canvas.h"

#include <span>
#include <string_view>

namespace artwork {

struct Ink {
    char key;
    Colour colour;
};

// Throws std::logic_error for a character that names no ink.
Canvas PixelArt(int width, int height, std::span<const std::string_view> rows,
                std::span<const Ink> inks);

} // namespace artwork
