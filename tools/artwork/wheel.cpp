// The Wheel control's 32 x 32 picture: a computer mouse with its wheel picked out in blue,
// and arrows for the two directions the wheel turns.

#include "catalogue.h"

namespace artwork {

void AddWheelPicture(Catalogue& out) {
    const Colour face = Rgb(0xEC, 0xE9, 0xD8); // the desktop's button face
    const Colour outline = Rgb(0x55, 0x55, 0x5F);
    const Colour blue = Rgb(0x31, 0x6A, 0xC5);
    Canvas c(32, 32, face);

    // Body: a rounded, slightly shaded shell with the two buttons parted at the top.
    const Shape body = Shape::RoundedRect(32, 32, 6, 3, 21, 29, 6);
    c.FillAcross(body, kWhite, Rgb(0xC8, 0xC8, 0xD0));
    c.Fill(body.Edge(), outline);
    c.Line(7, 12, 20, 12, outline);
    c.Line(13, 4, 13, 11, outline);
    c.Line(14, 4, 14, 11, outline);

    // The wheel between the buttons.
    const Shape wheel = Shape::RoundedRect(32, 32, 12, 6, 15, 13, 1);
    c.FillDown(wheel, Rgb(0x8C, 0xB4, 0xF2), Rgb(0x1E, 0x4E, 0xA8));
    c.Fill(wheel.Edge(), Rgb(0x1A, 0x3C, 0x84));

    // Up and down arrows beside the body.
    for (int i = 0; i < 4; ++i) {
        c.Line(27 - i, 4 + i, 27 + i, 4 + i, blue);
        c.Line(27 - i, 15 - i, 27 + i, 15 - i, blue);
    }
    c.FillRect(26, 8, 28, 11, blue);
    out.push_back({"Wheel.Image1", Kind::Bitmap, c});
}

} // namespace artwork
