#pragma once
// The table that tools/artwork generates (artwork_data.cpp in the build tree).

#include "resources/artwork.h"

#include <cstddef>

namespace tavrin::artwork_data {

extern const ArtworkImage kImages[];
extern const size_t kImageCount;

} // namespace tavrin::artwork_data
