// The side menu's round expand/collapse buttons: 19 x 38 pictures of two 19 x 19 frames
// (normal above, hovered below) and their masks. The picture is pure white outside the
// disc and the mask black exactly on the disc, so that OR-ing NOT mask and then AND-ing the
// picture leaves the header around the button untouched.

#include "catalogue.h"

#include <array>

namespace artwork {
namespace {

constexpr int kFrame = 19;
constexpr int kCentre = 9;

struct ButtonStyle {
    Colour ringLight, ringDark;       // outline, upper left and lower right
    Colour faceBottom;                // "Default": white fading to this at the bottom
    Colour chevron, chevronHover;     // "Default" chevrons
    Colour specialTop, specialBottom; // "Special" fill
    Colour specialRingLight, specialRingDark;
    Colour specialChevronHover; // "Special" chevrons are white, this when hovered
};

const std::array<ButtonStyle, kStyleCount> kStyles = {{
    // Blue
    {Rgb(0xB6, 0xC8, 0xF0), Rgb(0x8A, 0xA6, 0xE2), Rgb(0xE6, 0xED, 0xFC), Rgb(0x21, 0x5D, 0xC6),
     Rgb(0x42, 0x8E, 0xFF), Rgb(0x4C, 0x86, 0xE6), Rgb(0x1B, 0x55, 0xC4), Rgb(0x7C, 0xA6, 0xEE),
     Rgb(0x0F, 0x3F, 0xA8), Rgb(0xB8, 0xD2, 0xFF)},
    // Silver
    {Rgb(0xC4, 0xC3, 0xD2), Rgb(0x9A, 0x99, 0xAE), Rgb(0xEC, 0xEC, 0xF2), Rgb(0x3D, 0x3D, 0x4F),
     Rgb(0x7E, 0x7C, 0x9C), Rgb(0xA8, 0xA7, 0xBD), Rgb(0x76, 0x75, 0x8F), Rgb(0xC4, 0xC3, 0xD4),
     Rgb(0x62, 0x61, 0x7A), Rgb(0xDD, 0xDC, 0xEA)},
    // Olive
    {Rgb(0xC2, 0xD0, 0x9E), Rgb(0x97, 0xAB, 0x6A), Rgb(0xF0, 0xF4, 0xE1), Rgb(0x56, 0x66, 0x2D),
     Rgb(0x8C, 0xA8, 0x50), Rgb(0x9D, 0xB6, 0x74), Rgb(0x6A, 0x86, 0x3F), Rgb(0xBC, 0xCE, 0x95),
     Rgb(0x55, 0x6E, 0x2E), Rgb(0xE4, 0xED, 0xC5)},
}};

// The button's disc: about 16 pixels across, centred in the frame.
Shape Disc() {
    return Shape::Disc(kFrame, kFrame, kCentre, kCentre, 8.4);
}

// Two stacked chevrons, pointing up or down.
Shape Chevrons(bool up) {
    Shape s = Shape::Chevron(kFrame, kFrame, kCentre, 5, up);
    s.Add(Shape::Chevron(kFrame, kFrame, kCentre, 9, up));
    return s;
}

Canvas Frame(const ButtonStyle& st, bool special, bool up, bool hovered) {
    Canvas c(kFrame, kFrame, kWhite);
    const Shape disc = Disc();
    if (special)
        c.FillDown(disc, st.specialTop, st.specialBottom);
    else
        c.FillDown(disc, kWhite, st.faceBottom);
    // The outline is lighter at the upper left and darker at the lower right.
    const Shape ring = disc.Edge();
    const Colour light = special ? st.specialRingLight : st.ringLight;
    const Colour dark = special ? st.specialRingDark : st.ringDark;
    for (int y = 0; y < kFrame; ++y)
        for (int x = 0; x < kFrame; ++x)
            if (ring.Contains(x, y)) c.Set(x, y, Mix(light, dark, (x + y) / (2.0 * (kFrame - 1))));
    const Colour chevron = special ? (hovered ? st.specialChevronHover : kWhite)
                                   : (hovered ? st.chevronHover : st.chevron);
    c.Fill(Chevrons(up), chevron);
    return c;
}

Canvas TwoFrames(const Canvas& normal, const Canvas& hovered) {
    Canvas c(kFrame, 2 * kFrame, kWhite);
    c.Draw(normal, 0, 0);
    c.Draw(hovered, 0, kFrame);
    return c;
}

struct ArrayKind {
    const char* name;
    bool special;
    bool up; // the "Collaps" arrays point up: the group is open
};
constexpr ArrayKind kArrays[] = {
    {"imgExpandDefault", false, false},
    {"imgCollapsDefault", false, true},
    {"imgExpandSpecial", true, false},
    {"imgCollapsSpecial", true, true},
};

} // namespace

void AddHeaderButtons(Catalogue& out) {
    const std::string owner = "xpSideMenu.";
    for (const ArrayKind& a : kArrays)
        for (int style = 0; style < kStyleCount; ++style) {
            const ButtonStyle& st = kStyles[size_t(style)];
            out.push_back(
                {owner + a.name + std::to_string(style), Kind::Bitmap,
                 TwoFrames(Frame(st, a.special, a.up, false), Frame(st, a.special, a.up, true))});
        }
    Canvas maskFrame(kFrame, kFrame, kWhite);
    maskFrame.Fill(Disc(), kBlack);
    for (const ArrayKind& a : kArrays)
        for (int style = 0; style < kStyleCount; ++style)
            out.push_back({owner + a.name + "Mask" + std::to_string(style), Kind::Bitmap,
                           TwoFrames(maskFrame, maskFrame)});
}

} // namespace artwork
