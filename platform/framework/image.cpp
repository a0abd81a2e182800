/*
 * Keeps a picture and paints it over a copy of the parent's background. Setting a picture resizes
 * and repaints the image, while a hidden one only marks itself stale and paints in
 * BecomingVisible.
 */
#include "framework/image.h"

namespace plat {

Image::Image(ControlContainer& owner, std::string name, int16_t index, EventHandlers* shared)
    : ChildWindowControl(owner, std::move(name), index, shared), picture_(MakeRef<StdPicture>()) {}

Image::~Image() {
    DestroyWindowNow();
}

void Image::SetPicture(Ref<StdPicture> picture) {
    picture_ = picture ? std::move(picture) : MakeRef<StdPicture>();
    // An empty picture leaves the size as it was, so only the background is repainted.
    if (picture_->Type() != PictureType::None)
        Move(Left(), Top(), float(picture_->Width()), float(picture_->Height()));
    Paint();
}

void Image::Paint() {
    if (!hwnd_) return;
    if (!Visible()) {
        stale_ = true;
        return;
    }
    stale_ = false;
    CopyParentBackground();
    if (picture_->Type() != PictureType::None) PaintPicture(*picture_, 0, 0);
}

void Image::WindowCreated() {
    ApplySurfaceProperties();
    Paint();
}

void Image::BecomingVisible() {
    if (stale_) Paint();
}

void Image::ResetProperties() {
    ChildWindowControl::ResetProperties();
    ResetSurfaceProperties();
    picture_ = MakeRef<StdPicture>();
}

void Image::CopyDesignFrom(const Image& design) {
    CopyPlaceFrom(design);
    SetVisible(false);
    // Shares the design's picture object; the size comes from CopyPlaceFrom, not from the picture.
    picture_ = design.picture_;
}

} // namespace plat
