/*
 * Finds pictures by linear search of the compiled-in table and returns pointers into it, so
 * callers own nothing and a match is shared, not copied.
 */
#include "resources/artwork.h"

#include "resources/artwork_table.h"

#include <algorithm>

namespace tavrin {

std::span<const ArtworkImage> AllArtwork() {
    return {artwork_data::kImages, artwork_data::kImageCount};
}

const ArtworkImage* FindArtwork(std::string_view name) {
    const auto all = AllArtwork();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const ArtworkImage& image) { return image.name == name; });
    return it == all.end() ? nullptr : &*it;
}

const ArtworkImage* FindArtworkResource(int32_t resourceId) {
    // Pictures without a number store 0, so without this check a search for 0 could return the
    // first of them.
    if (resourceId == 0) return nullptr;
    const auto all = AllArtwork();
    const auto it = std::find_if(all.begin(), all.end(), [&](const ArtworkImage& image) {
        return image.resourceId == resourceId;
    });
    return it == all.end() ? nullptr : &*it;
}

} // namespace tavrin
