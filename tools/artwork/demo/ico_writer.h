#pragma once
// Icon files: one 32-bit image with its alpha and the AND mask derived from it, so that
// readers with and without alpha show the same outline.

#include "../canvas.h"

#include <cstdint>
#include <vector>

namespace artwork {

// The bytes of an .ico file holding the canvas (at most 256 x 256 pixels).
std::vector<uint8_t> IcoBytes(const Canvas& canvas);

} // namespace artwork
