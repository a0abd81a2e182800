// The scroll bar thumb's pictures, elements 1 to 18 of VScrollBar's `img`: per style
// (element C * 6 + k) the body texture for k = 1 pressed, 2 hover, 3 normal, and three
// elements further the grip of the same state.
//
// Textures are 13 x 14: the colour changes across the width (light at the left, the
// style's shade at the right, flat in the middle where the grip sits) and not along the
// height, so that they stretch to any thumb. Grips are 7 x 8: four short lines, each a
// highlight with its shadow one pixel lower and to the right, on the flat middle tone.

#include "scroll_style.h"

namespace artwork {
namespace {

Canvas Texture(const ScrollStyle& st, Colour face) {
    // How far each column leans to white (negative) or to the shade (positive).
    constexpr double kLean[13] = {-0.6, -0.3, 0, 0, 0, 0, 0, 0, 0, 0, 0.2, 0.4, 0.6};
    Canvas c(13, 14, face);
    for (int x = 0; x < 13; ++x) {
        const double t = kLean[x];
        const Colour col = t < 0 ? Mix(face, kWhite, -t) : Mix(face, st.shade, t);
        c.Line(x, 0, x, 13, col);
    }
    if (st.darkBottomRow) c.Line(0, 13, 12, 13, Mix(face, st.shade, 0.5));
    return c;
}

Canvas Grip(const ScrollStyle& st, Colour face) {
    Canvas c(7, 8, face);
    for (int y = 0; y < 8; y += 2) {
        c.Line(0, y, 5, y, st.gripLight);
        c.Line(1, y + 1, 6, y + 1, st.gripDark);
    }
    return c;
}

} // namespace

void AddThumbPictures(Catalogue& out) {
    for (int style = 0; style < kStyleCount; ++style) {
        const ScrollStyle& st = kScrollStyles[size_t(style)];
        const Colour faces[3] = {st.pressed, st.hover, st.normal}; // k = 1, 2, 3
        const int first = style * 6;
        for (int k = 1; k <= 3; ++k) {
            out.push_back({"VScrollBar.img" + std::to_string(first + k), Kind::Bitmap,
                           Texture(st, faces[k - 1])});
        }
        for (int k = 1; k <= 3; ++k) {
            out.push_back({"VScrollBar.img" + std::to_string(first + k + 3), Kind::Bitmap,
                           Grip(st, faces[k - 1])});
        }
    }
}

} // namespace artwork
