// The About dialog's pictures: the 400 x 230 background with the family's logo in a white
// band over a tiled blue pattern, the 240 x 40 title on a transparent background, the 24 x 24
// help button, the 16 x 16 home-page and e-mail icons, and the hand pointer again.

#include "catalogue.h"
#include "pixel_art.h"
#include "text.h"

namespace artwork {
namespace {

constexpr Colour kInk = Rgb(0x1A, 0x3C, 0x84); // lettering
constexpr Colour kLunaBlue = Rgb(0x31, 0x6A, 0xC5);

Canvas Background(const std::string& font) {
    Canvas c(400, 230, Rgb(0xD3, 0xDE, 0xF8));
    // An 8 x 8 tile: a lattice of diagonal lines.
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if ((x + y) % 8 == 0 || (x - y + 800) % 8 == 0) c.Set(x, y, Rgb(0xC2, 0xD1, 0xF4));
    // The white band that carries logo and title, with an accent underneath.
    c.GradientDown(0, 42, 399, 45, Rgb(0xD3, 0xDE, 0xF8), kWhite);
    c.FillRect(0, 46, 399, 105, kWhite);
    c.Line(0, 106, 399, 106, kLunaBlue);
    c.Line(0, 107, 399, 107, kLunaBlue);
    c.Line(0, 108, 399, 108, Rgb(0xF7, 0xA5, 0x4A));
    // The logo: a blue tile holding a "T", then the family's name.
    const Shape tile = Shape::RoundedRect(400, 230, 16, 56, 55, 95, 7);
    c.FillDown(tile, Rgb(0x5C, 0x92, 0xF0), Rgb(0x1A, 0x4E, 0xC0));
    c.Fill(tile.Edge(), Rgb(0x12, 0x3E, 0x9A));
    const Typeface letter(font, 30);
    letter.Draw(c, 36 - letter.Width("T") / 2, 76 + letter.CapHeight() / 2, "T", kWhite);
    const Typeface name(font, 22);
    name.Draw(c, 62, 76 + name.CapHeight() / 2, "Tavrin", kInk);
    return c;
}

// The title, drawn on white and then made transparent wherever it stayed white.
Canvas Title(const std::string& font) {
    const std::string_view text = "Steuerelemente im XP-Design";
    Canvas c(240, 40, kWhite);
    int size = 18;
    while (size > 8 && Typeface(font, size).Width(text) > c.Width() - 8)
        --size;
    const Typeface face(font, size);
    face.Draw(c, (c.Width() - face.Width(text)) / 2, (c.Height() + face.CapHeight()) / 2, text,
              kInk);
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            if (c.At(x, y) == kWhite) c.Clear(x, y);
    return c;
}

Canvas HelpButton(const std::string& font) {
    Canvas c(24, 24, kWhite);
    const Shape disc = Shape::Disc(24, 24, 11.5, 11.5, 11.3);
    c.FillDown(disc, Rgb(0x6C, 0xA0, 0xF6), Rgb(0x1C, 0x52, 0xC8));
    c.Fill(disc.Edge(), Rgb(0x12, 0x3E, 0x9A));
    const Typeface face(font, 18);
    face.Draw(c, (24 - face.Width("?")) / 2, (24 + face.CapHeight()) / 2, "?", kWhite);
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
            if (!disc.Contains(x, y)) c.Clear(x, y);
    return c;
}

// clang-format off
constexpr std::string_view kHouse[] = {
    "",
    "       KK",
    "      KrrK",
    "     KrrrrK",
    "    KrrrrrrK",
    "   KrrrrrrrrK",
    "  KrrrrrrrrrrK",
    " KKKKKKKKKKKKKK",
    "   KwwwwwwwwK",
    "   KwbbwwwwwK",
    "   KwbbwKKKwK",
    "   KwwwwKdKwK",
    "   KwwwwKdKwK",
    "   KwwwwKdKwK",
    "  KKKKKKKKKKKK",
};
constexpr std::string_view kEnvelope[] = {
    "",
    "",
    "",
    " KKKKKKKKKKKKKK",
    " KgwwwwwwwwwwgK",
    " KwgwwwwwwwwgwK",
    " KwwgwwwwwwgwwK",
    " KwwwgwwwwgwwwK",
    " KwwwwgwwgwwwwK",
    " KwwwwwggwwwwwK",
    " KwwwwwwwwwwwwK",
    " KwwwwwwwwwwwwK",
    " KKKKKKKKKKKKKK",
};
// clang-format on

} // namespace

void AddAboutPictures(Catalogue& out, const std::string& font) {
    out.push_back({"TavrinAbout.Picture", Kind::Bitmap, Background(font)});
    out.push_back({"TavrinAbout.imgText1", Kind::Bitmap, Title(font)});
    out.push_back({"TavrinAbout.imgHelp", Kind::Icon, HelpButton(font)});
    const Ink house[] = {{'K', Rgb(0x40, 0x40, 0x48)},
                         {'r', Rgb(0xD0, 0x4A, 0x2A)},
                         {'w', Rgb(0xF8, 0xF4, 0xE8)},
                         {'b', Rgb(0x6A, 0x9E, 0xF0)},
                         {'d', Rgb(0x8A, 0x5A, 0x30)}};
    out.push_back({"TavrinAbout.Image2", Kind::Icon, PixelArt(16, 16, kHouse, house)});
    const Ink envelope[] = {
        {'K', Rgb(0x5A, 0x6E, 0x96)}, {'w', Rgb(0xFF, 0xFF, 0xF4)}, {'g', Rgb(0x9A, 0xAA, 0xC8)}};
    out.push_back({"TavrinAbout.Image3", Kind::Icon, PixelArt(16, 16, kEnvelope, envelope)});
    for (const Picture& p : out)
        if (p.name == "xpSideMenu.imgHand") {
            Picture hand = p;
            hand.name = "TavrinAbout.imgHand";
            out.push_back(std::move(hand));
            break;
        }
}

} // namespace artwork
