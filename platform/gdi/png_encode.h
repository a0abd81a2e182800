#pragma once
// Encoding pixels as PNG (8-bit RGB, or RGBA when the view has alpha).

#include "gdi/surface.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// Raises Out of memory (7) when libpng cannot encode the image.
std::vector<uint8_t> EncodePng(const PixelView& image);
// Writes the PNG to `path`; raises Path/File access error (75) when it cannot be written.
void WritePng(const std::string& path, const PixelView& image);

} // namespace plat
