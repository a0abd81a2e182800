/*
 * Paints the thumb and turns its mouse input into events for the container. Each handler first
 * updates the press or hover state, then raises its event and then repaints, so both the container
 * and RedrawScroll see the new state. RedrawScroll works in layers, texture first, then border,
 * grip and the extra lines of style 1, and later layers cover earlier ones.
 */
#include "scrollbar/VScrollBar.h"

namespace tavrin {

namespace {

// OLE_COLOR keeps its bytes as 0xBBGGRR: 0xD39F7C below is red 7C, green 9F, blue D3.
constexpr plat::OLE_COLOR kWhite = 0xFFFFFF;

// Light, shade and corner shade per colour style.
constexpr std::array<std::array<plat::OLE_COLOR, 3>, 3> kThumbColors{{
    {0xE5EDEE, 0xD39F7C, 0xDCB59A}, // blue
    {0xE5EDEE, 0xAC9E9D, 0x9A8C8B}, // silver
    {0xE5EDEE, 0x619082, 0x75998F}, // olive
}};

} // namespace

const plat::DispatchTable<VScrollBar>& VScrollBar::Table() {
    static const plat::DispatchTable<VScrollBar> table =
        plat::Bind<VScrollBar>(VScrollBarInterface())
            .Get("C", &VScrollBar::get_C)
            .Put("C", &VScrollBar::put_C)
            .Get("En", &VScrollBar::get_En)
            .Put("En", &VScrollBar::put_En);
    return table;
}

// 18 pictures are three styles of six, three textures followed by three grips.
VScrollBar::VScrollBar() : Dispatchable("VScrollBar", 18) {
    SetDesignSize(16, 40);
}

void VScrollBar::UserControl_MouseDown(int16_t& Button, int16_t&, float& X, float& Y) {
    Trap trap = MakeTrap("UserControl_MouseDown");
    trap(10, [&] { MouseState_ = "down"; });
    trap(20, [&] { RaiseEvent("MouseDown", Button, X, Y); });
    trap(30, [&] { RedrawScroll(); });
}

void VScrollBar::UserControl_MouseMove(int16_t& Button, int16_t&, float& X, float& Y) {
    Trap trap = MakeTrap("UserControl_MouseMove");
    trap(10, [&] { MouseOut(UserControlObject(), X, Y); });
    trap(20, [&] { RaiseEvent("MouseMove", Button, X, Y); });
    trap(30, [&] {
        // While pressed, the picture index stays at the pressed one wherever the pointer is, so
        // moves of a drag skip this repaint.
        if (!Pressed()) RedrawScroll();
    });
}

void VScrollBar::UserControl_MouseUp(int16_t&, int16_t&, float& X, float& Y) {
    Trap trap = MakeTrap("UserControl_MouseUp");
    trap(10, [&] {
        // Must precede HoverAfterRelease, which takes the hover capture only for a part that is no
        // longer pressed.
        MouseState_.clear();
        HoverAfterRelease(X, Y); // before the container moves the thumb to its value
    });
    trap(20, [&] { RaiseEvent("MouseUp"); });
    trap(30, [&] { RedrawScroll(); });
}

void VScrollBar::UserControl_Resize() {
    Trap trap = MakeTrap("UserControl_Resize");
    trap(10, [&] { RedrawScroll(); });
}

void VScrollBar::RedrawScroll() {
    Trap trap = MakeTrap("RedrawScroll");
    float SW = 0, SH = 0;
    int32_t k = 0;
    trap(10, [&] {
        SW = ScaleWidth();
        SH = ScaleHeight();
        // A press wins over hover. Style 2 under the pointer gives 2 * 6 + 2 = 14, and its grip is
        // 14 + 3 = 17. The sum is formed in double because C has no range test and could overflow
        // an int32_t.
        k = !MouseState_.empty() ? 1 : MouseInside_ ? 2 : 3;
        ImageIndex_ = plat::CByte(double(C_) * 6 + k);
    });
    trap(20, [&] { Cls(); });
    trap(30, [&] {
        // A style outside 0 to 2 keeps the colours of the last valid one.
        if (C_ >= 0 && C_ <= 2) ThumbColors_ = kThumbColors[size_t(C_)];
    });
    const plat::OLE_COLOR& light = ThumbColors_[0];
    const plat::OLE_COLOR& shade = ThumbColors_[1];
    const plat::OLE_COLOR& cornerShade = ThumbColors_[2];
    // A 16 by 40 thumb gets its texture at (1, 0), stretched to 14 by 39; the border lines that
    // follow cover its rim.
    trap(40, [&] { PaintPicture(*img(ImageIndex_).Picture(), 1, 0, SW - 2, SH - 1); });
    trap(50, [&] { Box(0, 0, SW - 1, SH - 2, kWhite); });
    trap(60, [&] { Line(2, SH - 1, SW - 1, SH - 1, shade); });
    trap(70, [&] {
        PSet(0, SH - 1, light);
        PSet(0, SH - 2, cornerShade);
        PSet(1, SH - 1, cornerShade);
        PSet(SW - 1, SH - 1, light);
        PSet(SW - 1, SH - 2, cornerShade);
    });
    trap(80, [&] {
        // The bar can shrink the thumb to 8 pixels; below 14 the grip is left out.
        if (SH >= 14) {
            plat::Image& grip = img(int16_t(ImageIndex_ + 3));
            float w = grip.Width(), h = grip.Height();
            PaintPicture(*grip.Picture(), (SW - w) / 2, (SH - h) / 2);
        }
    });
    trap(90, [&] {
        // Style 1 replaces parts of the common border, so this step has to stay last. Its choice
        // of lines follows the hover flag alone, not the press.
        if (C_ != 1) return;
        if (!MouseInside_) {
            Line(0, 1, 0, SH - 2, 0xA29594);
            Line(SW - 1, 1, SW - 1, SH - 2, 0xA29594);
            PSet(1, 0, 0xA29594);
            PSet(SW - 1, 0, 0xA29594);
            Line(SW - 2, 2, SW - 2, SH - 3, kWhite);
            Line(1, 0, SW - 2, 0, 0xBFB7B7);
        } else {
            Line(0, 1, 0, SH - 2, 0x65665B);
            Line(SW - 1, 1, SW - 1, SH - 2, 0x65665B);
            Line(2, SH - 1, SW - 1, SH - 1, 0x65665B);
            Line(1, 0, SW - 2, 0, 0x65665B);
        }
        Line(1, SH - 2, SW - 2, SH - 2, 0xDFD1D0);
    });
}

} // namespace tavrin
