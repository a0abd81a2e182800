/*
 * Creates pictures filled with one colour and presents their size and handle to automation
 * callers. Pixels are the stored unit; HIMETRIC values are computed on each request.
 */
#include "automation/picture.h"

#include "automation/error.h"
#include "automation/variant.h"

namespace plat {

namespace {
// HIMETRIC units (0.01 mm) per pixel at 96 DPI: 2540 / 96.
int32_t PixelsToHimetric(int32_t px) {
    // The product is a double, so a large px cannot overflow int32_t before the division. 96
    // pixels give 2540, and 16 give 423.33, hence 423.
    return CLng(px * 2540.0 / 96.0);
}
} // namespace

StdPicture::StdPicture(PictureType type, int32_t width, int32_t height, uint32_t fill)
    : type_(type), width_(width), height_(height) {
    // Must precede the allocation: a negative size cast to size_t would become enormous.
    if (width < 0 || height < 0) Raise(err::InvalidCall);
    // The alpha plane stays empty, which makes a new picture opaque, icons included.
    pixels_.assign(size_t(width) * size_t(height), fill);
}

int32_t StdPicture::HimetricWidth() const {
    return PixelsToHimetric(width_);
}
int32_t StdPicture::HimetricHeight() const {
    return PixelsToHimetric(height_);
}

// The picture's cookie: unique while the picture lives and resolvable back to it.
int32_t StdPicture::Handle() const {
    return type_ == PictureType::None ? 0 : ObjPtr(this);
}

const DispatchTable<StdPicture>& StdPicture::Table() {
    static const InterfaceInfo info =
        InterfaceInfo("Picture", Guid::Of("FEB4F559-2854-4654-BC57-F704C6CED64C"),
                      iface::DispatchOnly)
            .Get("Handle", 0, vt::Long())
            .Get("Type", 3, vt::Integer())
            .Get("Width", 4, vt::Long(), {}, "width in HIMETRIC")
            .Get("Height", 5, vt::Long(), {}, "height in HIMETRIC");
    // Width and Height are bound to the HIMETRIC getters, not to the C++ methods of the same
    // names, which return pixels. Without put rows all four members are read-only here.
    static const DispatchTable<StdPicture> table = Bind<StdPicture>(info)
                                                       .Get("Handle", &StdPicture::Handle)
                                                       .Get("Type", &StdPicture::Type)
                                                       .Get("Width", &StdPicture::HimetricWidth)
                                                       .Get("Height", &StdPicture::HimetricHeight);
    return table;
}

} // namespace plat
