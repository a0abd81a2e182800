#pragma once
// Writes the catalogue as a C++ source file for the library: one constant array of pixels
// (and of alpha values for cursors) per picture, row by row, and the table that names them.

#include "catalogue.h"

#include <string>

namespace artwork {

std::string SourceText(const Catalogue& pictures);

} // namespace artwork
