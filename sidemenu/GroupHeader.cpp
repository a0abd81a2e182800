// Group headers: the two shared colour ramps (DrawGroupHeader) and one header band with its
// corners, icon, caption and expand/collapse button (DrawGroup).

#include "sidemenu/xpSideMenu.h"

#include "gdi/rop.h"
#include "gdi/text.h"
#include "model/SideMenuGroup.h"
#include "runtime/basSideMenu.h"
#include "sidemenu/Lookup.h"

#include <algorithm>
#include <string>

namespace tavrin {

namespace {

// Source rows of the ramp buffers, stretched to the header band's rows.
constexpr float kRampRows = 21;
constexpr float kBandRows = 25;
// Also the height of one frame in the button pictures, where the hover frame starts at row 19.
constexpr float kButtonSize = 19;

} // namespace

// Fills the two buffers that DrawGroup copies its header bands from, so a change of the header
// colours shows only after this has run and the headers are drawn again.
void xpSideMenu::DrawGroupHeader() {
    Trap trap(this, "DrawGroupHeader");
    plat::RECT r{};
    trap(10, [&] {
        // The rectangle is measured on the default buffer and used for the special one too;
        // DrawGroup likewise takes its width B from the default buffer alone.
        r = plat::RECT{0, 0, plat::CLng(double(pGroupHeaderDefault.ScaleWidth())),
                       plat::CLng(double(pGroupHeaderDefault.ScaleHeight()))};
    });
    trap(20, [&] { DrawGradient(pGroupHeaderDefault.hDC(), r, GroupsHeaderFrom_, GroupsHeaderTo_, 0); });
    trap(30, [&] {
        DrawGradient(pGroupHeaderSpecial.hDC(), r, GroupsHeaderSpecialFrom_, GroupsHeaderSpecialTo_, 0);
    });
}

void xpSideMenu::DrawGroup(const plat::Variant& vGroup, const plat::Variant& vLeft, const plat::Variant& vTop,
                           const plat::Variant& vRight, const plat::Variant& vBottom) {
    Trap trap(this, "DrawGroup");
    double Left = 0, Top = 0, Right = 0, Bottom = 0;
    int32_t W = 0;
    plat::Ref<SideMenuGroup> found;
    auto group = [&]() -> SideMenuGroup& {
        if (!found) found = GroupAt(vGroup);
        return Must(found);
    };
    bool enabled = false, hovered = false;
    plat::RECT caption{};
    int32_t frameY = 0;
    std::string name;

    trap(10, [&] {
        Left = plat::CDbl(vLeft);
        Top = plat::CDbl(vTop);
        Right = plat::CDbl(vRight);
        Bottom = plat::CDbl(vBottom);
        BoxFilled(float(Left), float(Top), float(Right), float(Bottom), BackColor_);
    });
    trap(20, [&] { W = plat::CLng(Right - Left); });
    trap(30, [&] {
        plat::Ref<plat::StdPicture> picture = group().get_HeaderPicture();
        if (picture) {
            PaintPicture(*picture, float(Left), float(Top), float(Right - Left), float(Bottom - Top));
            return;
        }
        plat::PictureBox& buffer = group().get_SpecialGroup() ? pGroupHeaderSpecial : pGroupHeaderDefault;
        plat::Ref<plat::StdPicture> ramp = buffer.Image();
        const int32_t B = plat::CLng(double(pGroupHeaderDefault.Width()));
        const float top = float(Top);
        PaintPicture(*ramp, float(Left), top, 3.0f, kBandRows, 0.0f, 0.0f, 3.0f, kRampRows);
        // Headers narrower than the ramp's fixed right part (W < B - 4) get no middle part,
        // and the right part is cut at the header's left edge.
        const int32_t middle = W - (B - 5);
        if (middle > 0)
            PaintPicture(*ramp, float(Left + 3), top, float(middle), kBandRows, 3.0f, 0.0f, 1.0f, kRampRows);
        const double rightX = Right - (B - 5) - 1;
        const double cut = std::max(0.0, Left - rightX);
        const double rightWidth = (B - 4) - cut;
        if (rightWidth > 0)
            PaintPicture(*ramp, float(rightX + cut), top, float(rightWidth), kBandRows, float(4 + cut), 0.0f,
                         float(rightWidth), kRampRows);
    });
    trap(40, [&] {
        const float l = float(Left), t = float(Top), r = float(Right);
        for (auto [x, y] : {std::pair{l, t}, {l + 1, t}, {l, t + 1}, {r, t}, {r - 1, t}, {r, t + 1}})
            PSet(x, y, BackColor_);
    });
    trap(50, [&] {
        TextLeft = float(Left + 13);
        SideMenuGroup& g = group();
        enabled = g.get_Enabled();
        hovered = enabled && g.get_MouseHover();
        plat::Ref<plat::StdPicture> icon =
            PictureOf(!enabled ? g.get_IconDisabled() : hovered ? g.get_IconHover() : g.get_Icon());
        if (!icon) return;
        imgTemp.SetPicture(icon);
        TextLeft = float(Left + 3);
        const int16_t size = g.get_IconSize();
        if (size == 0) {
            const float w = imgTemp.Width(), h = imgTemp.Height();
            PaintPicture(*icon, float(Left + 3), float(Bottom - 1 - h));
            TextLeft = float(Left + 3 + w);
        } else {
            // A negative IconSize draws no icon and moves the caption left by it, as it moves
            // an item's text.
            if (size > 0) PaintPicture(*icon, float(Left + 3), float(Bottom - 4 - size), float(size), float(size));
            TextLeft = float(Left + 3 + size);
        }
    });
    trap(60, [&] {
        group().put_Where(plat::RECT{plat::CLng(Left), plat::CLng(Top), plat::CLng(Right), plat::CLng(Bottom)});
    });
    trap(70, [&] {
        caption = plat::RECT{plat::CLng(double(TextLeft)), plat::CLng(Top),
                             plat::CLng(double(ScaleWidth()) - OffsetRight_), plat::CLng(Bottom)};
    });
    trap(80, [&] {
        SideMenuGroup& g = group();
        SetFont(hovered ? g.get_FontHover() : g.get_Font());
        SetForeColor(!enabled ? g.get_ForeColorDisabled() : hovered ? g.get_ForeColorHover() : g.get_ForeColor());
    });
    trap(90, [&] {
        const int32_t alignment = group().get_Alignment();
        if (alignment >= 0 && alignment <= 2) TextAlign = alignment;
    });
    trap(100, [&] {
        std::string text = group().get_Caption();
        plat::DrawTextA(hDC(), text.c_str(), -1, &caption, plat::UINT(TextAlign + 36));
    });
    trap(110, [&] { frameY = group().get_MouseHover() ? 19 : 0; });
    trap(120, [&] {
        const bool expanded = group().get_Expanded();
        name = std::string(expanded ? "imgCollaps" : "imgExpand") +
               (group().get_SpecialGroup() ? "Special" : "Default");
    });
    const float x = float(Right - 23), y = float(Top + 2);
    // A band narrower than the button gets none: it would reach into the margin on its left.
    if (x < Left) return;
    trap(130, [&] {
        plat::Ref<plat::StdPicture> mask = ButtonPictures(name + "Mask")(plat::CInt(double(ColorStyle_))).Picture();
        PaintPicture(*mask, x, y, kButtonSize, kButtonSize, 0.0f, float(frameY), kButtonSize, kButtonSize,
                     plat::MERGEPAINT);
    });
    trap(140, [&] {
        plat::Ref<plat::StdPicture> picture = ButtonPictures(name)(plat::CInt(double(ColorStyle_))).Picture();
        PaintPicture(*picture, x, y, kButtonSize, kButtonSize, 0.0f, float(frameY), kButtonSize, kButtonSize,
                     plat::SRCAND);
    });
}

} // namespace tavrin
