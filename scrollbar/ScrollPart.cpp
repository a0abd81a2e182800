/*
 * Keeps the press and hover state of a scroll bar part and loads the pictures its painting draws
 * from. Moves run through MouseOut, which takes or gives up the mouse capture as the pointer
 * crosses the edge. The puts of C and En end in the derived class's Repaint.
 */
#include "scrollbar/ScrollPart.h"

#include "automation/dispatch.h"
#include "resources/artwork.h"
#include "win32/input.h"

namespace tavrin {

ScrollPart::ScrollPart(std::string_view name, int16_t pictures)
    : img(*this, "img", 1, pictures), name_(name), pictures_(pictures) {}

void ScrollPart::InitializeComponent() {
    for (int16_t i = 1; i <= pictures_; ++i) {
        plat::Image& element = img(i);
        element.SetVisible(false);
        // The index is part of the artwork name: i = 3 of VScrollBar loads "VScrollBar.img3".
        element.SetPicture(ArtworkPicture(std::string(name_) + ".img" + std::to_string(i)));
    }
}

void ScrollPart::put_C(int32_t v) {
    Trap trap = MakeTrap("C");
    trap(10, [&] { C_ = v; });
    trap(20, [&] { Repaint(); });
}

void ScrollPart::put_En(bool v) {
    Trap trap = MakeTrap("En");
    trap(10, [&] { En_ = v; });
    trap(20, [&] { Repaint(); });
}

void ScrollPart::DropInput() {
    MouseState_.clear();
    MouseInside_ = false;
    // Another window may hold the capture, so it is released only when it belongs to this part.
    if (hWnd() && plat::GetCapture() == hWnd()) plat::ReleaseCapture();
}

namespace {

// The hover test's rule: outside is left of, above, right of or below the control's inner
// area; its edges count as inside.
bool Outside(const plat::Ref<plat::Object>& control, float X, float Y) {
    plat::Dispatch part(control);
    return X < 0 || Y < 0 || X > plat::CSng(part.Get("ScaleWidth")) ||
           Y > plat::CSng(part.Get("ScaleHeight"));
}

} // namespace

void ScrollPart::HoverAfterRelease(float X, float Y) {
    MouseInside_ = !Outside(UserControlObject(), X, Y);
    // Callers clear MouseState_ first; while it still reads "down" no capture is taken.
    if (MouseInside_ && !Pressed()) plat::SetCapture(hWnd());
}

bool ScrollPart::MouseOut(const plat::Ref<plat::Object>& control, float& X, float& Y) {
    Trap trap = MakeTrap("MouseOut");
    bool outside = false;
    trap(10, [&] {
        outside = Outside(control, X, Y);
    });
    trap(20, [&] {
        if (outside) {
            // During a press the capture stays untouched, so a drag beyond the edge keeps reaching
            // the part.
            if (!Pressed()) plat::ReleaseCapture();
            MouseInside_ = false;
        } else {
            if (!Pressed()) plat::SetCapture(plat::CLng(plat::Dispatch(control).Get("hWnd")));
            MouseInside_ = true;
        }
    });
    return outside;
}

} // namespace tavrin
