/*
 * Turns entries of the artwork table into new picture objects: a lookup by name or number finds
 * the entry, a missing one raises an error, and MakePicture copies the pixels, so changing a
 * picture leaves the table as it was.
 */
#include "automation/error.h"
#include "resources/artwork.h"

#include <algorithm>
#include <string>

namespace tavrin {
namespace {

inline constexpr int32_t kResourceNotFound = 326;

plat::Ref<plat::StdPicture> MakePicture(const ArtworkImage& image) {
    const bool icon = image.kind == ArtworkKind::Icon;
    auto picture = plat::MakeRef<plat::StdPicture>(
        icon ? plat::PictureType::Icon : plat::PictureType::Bitmap, image.width, image.height);
    const size_t count = size_t(image.width) * size_t(image.height);
    // The picture must already have room for width * height pixels, as std::copy does not grow its
    // destination.
    std::copy(image.pixels, image.pixels + count, picture->Pixels().begin());
    // Unlike the pixel copy, assign also sets the plane's size.
    if (image.alpha) picture->Alpha().assign(image.alpha, image.alpha + count);
    picture->HotSpotX = image.hotSpotX;
    picture->HotSpotY = image.hotSpotY;
    return picture;
}

} // namespace

plat::Ref<plat::StdPicture> ArtworkPicture(std::string_view name) {
    const ArtworkImage* image = FindArtwork(name);
    // Control must not come back from Raise, as image is dereferenced next.
    if (!image) plat::Raise(plat::err::InvalidPicture);
    return MakePicture(*image);
}

plat::Ref<plat::StdPicture> ArtworkResourcePicture(int32_t resourceId) {
    const ArtworkImage* image = FindArtworkResource(resourceId);
    if (!image)
        plat::Raise(kResourceNotFound,
                    "Resource with identifier '" + std::to_string(resourceId) + "' not found");
    return MakePicture(*image);
}

} // namespace tavrin
