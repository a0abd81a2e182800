// The scroll bar's arrow buttons, elements 1 to 12 of `img` in VBtnUp and VBtnDown: per
// style (element C * 4 + k) k = 1 normal, 2 hover (lighter), 3 pressed (darker), 4 the grey
// disabled picture, the same in every style. 17 x 17: a square with rounded corners holding
// one chevron; the corners outside it show the track's colours.

#include "scroll_style.h"

namespace artwork {
namespace {

constexpr int kSize = 17;

struct Look {
    Colour face, border, chevron;
};

Canvas Button(const Look& look, bool up) {
    Canvas c(kSize, kSize, kWhite);
    // The track behind the corners: its own left-to-right ramp.
    c.GradientAcross(0, 0, kSize - 1, kSize - 1, Rgb(0xF3, 0xF1, 0xEC), Rgb(0xFE, 0xFE, 0xFB));
    const Shape square = Shape::RoundedRect(kSize, kSize, 0, 0, kSize - 1, kSize - 1, 2);
    c.FillAcross(square, Mix(look.face, kWhite, 0.45), Mix(look.face, look.border, 0.25));
    c.Fill(square.Edge(), look.border);
    c.Fill(Shape::Chevron(kSize, kSize, 8, 6, up), look.chevron);
    return c;
}

void AddButton(Catalogue& out, const std::string& control, bool up) {
    const Look disabled = {Rgb(0xF2, 0xF1, 0xEB), Rgb(0xD8, 0xD6, 0xCC), Rgb(0xC9, 0xC7, 0xBA)};
    for (int style = 0; style < kStyleCount; ++style) {
        const ScrollStyle& st = kScrollStyles[size_t(style)];
        const Look looks[4] = {
            {st.normal, Mix(st.normal, st.shade, 0.5), st.chevron},
            {st.hover, Mix(st.hover, st.shade, 0.4), st.chevron},
            {st.pressed, Mix(st.pressed, st.shade, 0.6), st.chevron},
            disabled,
        };
        for (int k = 1; k <= 4; ++k)
            out.push_back({control + ".img" + std::to_string(style * 4 + k), Kind::Bitmap,
                           Button(looks[k - 1], up)});
    }
}

} // namespace

void AddArrowButtons(Catalogue& out) {
    AddButton(out, "VBtnUp", true);
    AddButton(out, "VBtnDown", false);
}

} // namespace artwork
