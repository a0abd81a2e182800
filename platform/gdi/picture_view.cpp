/*
 * Converts between pictures and pixel data. ViewOf borrows the picture's buffers, so its view must
 * not outlive them; PictureOf copies the surface's pixels.
 */
#include "gdi/draw.h"

#include "automation/picture.h"

namespace plat {

PixelView ViewOf(const StdPicture& picture) {
    return PixelView{picture.Pixels().data(),
                     picture.Alpha().empty() ? nullptr : picture.Alpha().data(), picture.Width(),
                     picture.Height()};
}

Ref<StdPicture> PictureOf(const Surface& surface) {
    auto picture = MakeRef<StdPicture>(PictureType::Bitmap, surface.Width(), surface.Height());
    picture->Pixels() = surface.Pixels();
    return picture;
}

} // namespace plat
