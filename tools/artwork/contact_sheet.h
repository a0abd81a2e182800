#pragma once
// A PNG for reviewing the artwork: every picture enlarged, family by family, row by row, and
// the header buttons composed onto header colours the way the side menu draws them.

#include "catalogue.h"

#include <string>

namespace artwork {

// Lays the sheet out; the order of rows and pictures is that of the catalogue.
Canvas ContactSheet(const Catalogue& pictures);

// Writes a canvas as an 8-bit RGB PNG file; false with a message when that fails.
bool WritePng(const Canvas& canvas, const std::string& path, std::string& error);

} // namespace artwork
