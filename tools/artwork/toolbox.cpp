// The 16 x 15 toolbox bitmap (resource 30000) that form designers show for the side menu:
// a tiny side menu on the blue desktop backdrop, with a header band and two link rows.

#include "catalogue.h"

namespace artwork {

void AddToolboxBitmap(Catalogue& out) {
    const Colour backdrop = Rgb(0x76, 0x99, 0xE3); // the side menu's default background
    const Colour link = Rgb(0x21, 0x5D, 0xC6);
    Canvas c(16, 15, backdrop);
    // Header band with rounded top corners and its round button.
    c.GradientAcross(1, 2, 14, 5, kWhite, Rgb(0xC5, 0xD2, 0xF0));
    c.Set(1, 2, backdrop);
    c.Set(14, 2, backdrop);
    c.Line(3, 4, 7, 4, link); // caption
    c.FillRect(11, 3, 13, 5, kWhite);
    c.Set(12, 4, link);
    c.Set(11, 3, Rgb(0xB6, 0xC8, 0xF0));
    c.Set(13, 3, Rgb(0xB6, 0xC8, 0xF0));
    c.Set(11, 5, Rgb(0x8A, 0xA6, 0xE2));
    c.Set(13, 5, Rgb(0x8A, 0xA6, 0xE2));
    // Body with a white border.
    c.FillRect(1, 6, 14, 13, kWhite);
    c.FillRect(2, 6, 13, 12, Rgb(0xD6, 0xDF, 0xF7));
    // Two links: an icon and a line of text each.
    for (int top : {7, 10}) {
        c.FillRect(3, top, 4, top + 1, Rgb(0x31, 0x6A, 0xC5));
        c.Line(6, top + 1, top == 7 ? 12 : 10, top + 1, link);
    }
    Picture p{"xpSideMenu.ToolboxBitmap", Kind::Bitmap, c};
    p.resourceId = 30000;
    out.push_back(std::move(p));
}

} // namespace artwork
