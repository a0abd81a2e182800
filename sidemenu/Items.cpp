// Item drawing: one group's item window (border, background picture, one row per visible
// item), or the hosted control moved inside the group's body.

#include "sidemenu/xpSideMenu.h"

#include "framework/twips.h"
#include "gdi/text.h"
#include "model/SideMenuGroup.h"
#include "model/SideMenuItem.h"
#include "model/SideMenuItems.h"
#include "sidemenu/Lookup.h"

#include <string>

namespace tavrin {

// vGroup has to be the group's position: the same value picks the window through CInt and the
// group through GroupAt. Each row is painted and its Where stored in one pass, so the picture and
// the mouse areas stay in step.
void xpSideMenu::DrawItems(const plat::Variant& vGroup) {
    Trap trap(this, "DrawItems");
    int16_t p = 0;
    plat::PictureBox* box = nullptr;
    plat::Ref<SideMenuGroup> group;
    float W = 0, H = 0;
    trap(10, [&] {
        p = plat::CInt(vGroup);
        group = GroupAt(vGroup);
        box = &picItems(p);
        box->Cls();
        W = box->ScaleWidth();
        H = box->ScaleHeight();
    });
    if (!box || !group) return;
    trap(20, [&] {
        plat::Ref<plat::StdPicture> background = group->get_Background();
        // The picture sits in the bottom right corner inside the border: with W = 200 and a width
        // of 50 it starts at 149 and ends at 198, leaving column 199 to the border line.
        if (background)
            box->PaintPicture(*background, W - 1 - float(background->Width()), H - 1 - float(background->Height()));
    });
    trap(30, [&] {
        // Left, bottom and right edges only; the top stays open towards the header. Drawn after
        // the background, so a large picture cannot cover the lines.
        const uint32_t border = group->get_BorderColor();
        box->Box(0, 0, 0, H - 1, border);
        box->Box(0, H - 1, W - 1, H - 1, border);
        box->Box(W - 1, 0, W - 1, H - 1, border);
    });
    bool hosted = false;
    float x = 0, y = 0;
    trap(40, [&] {
        hosted = static_cast<bool>(group->get_Container());
        x = float(OffsetLeft_);
        // CalcHeight reserves the same 8 above the first row; the two must change together.
        y = 8;
    });
    if (hosted) {
        trap(150, [&] { DrawHostedControl(p, *group); });
        return;
    }
    plat::Ref<SideMenuItems> items;
    int32_t count = 0;
    trap(50, [&] {
        items = group->get_Items();
        count = items->Count();
    });
    const bool groupEnabled = group->get_Enabled();
    for (int32_t i = 1; trap && i <= count; ++i) {
        ItemLoopIndex = i;
        plat::Ref<SideMenuItem> item;
        bool visible = false;
        trap(50, [&] {
            item = Must(items).get_Item(ItemLoopIndex);
            visible = Must(item).get_Visible();
        });
        // visible is set last in its step, so a failed look-up also ends here and item is not null
        // below.
        if (!visible) continue;
        SideMenuItem& it = *item;
        const bool enabled = it.get_Enabled() && groupEnabled;
        const bool hovered = enabled && it.get_MouseHover();
        plat::Ref<plat::StdPicture> icon;
        float iconHeight = 0, iconWidth = 0, textLeft = x, rowHeight = 0;
        const int16_t size = it.get_IconSize();
        trap(60, [&] {
            // Nothing falls back to the normal icon: a disabled item without IconDisabled is drawn
            // with none, and its text starts at x.
            icon = PictureOf(!enabled ? it.get_IconDisabled() : hovered ? it.get_IconHover() : it.get_Icon());
            if (!icon) return;
            imgTemp.SetPicture(icon);
            iconHeight = imgTemp.Height();
            // A positive IconSize is the edge of a square: x = 10 and size 16 put the text at 29.
            iconWidth = size == 0 ? imgTemp.Width() : float(size);
            textLeft = x + 3 + iconWidth;
        });
        trap(70, [&] {
            box->SetFont(hovered ? it.get_FontHover() : it.get_Font());
            box->SetForeColor(!enabled ? it.get_ForeColorDisabled() : hovered ? it.get_ForeColorHover()
                                                                              : it.get_ForeColor());
        });
        trap(80, [&] {
            // A negative IconSize leaves the row to the text and draws no icon (below), while
            // the text moves left by it like beside any sized icon.
            if (iconHeight != 0 && size != 0) iconHeight = float(size);
        });
        trap(90, [&] {
            // Measures with the font chosen in step 70, so that step has to come first.
            const float textHeight = box->TextHeight("A");
            rowHeight = iconHeight > textHeight ? iconHeight : textHeight;
        });
        // Half the difference is cut to whole pixels: a 16 high icon in a 25 high row starts 4
        // below y.
        trap(100, [&] {
            if (!(iconHeight > 0) || !icon) return;
            // An icon lower than its row is centred in it.
            const float iconTop = y + float(int32_t((rowHeight - iconHeight) / 2));
            if (size == 0)
                box->PaintPicture(*icon, x + 3, iconTop);
            else
                box->PaintPicture(*icon, x + 3, iconTop, float(size), float(size));
        });
        trap(110, [&] {
            // The mouse handlers test the pointer against this rectangle. With y = 8 and a row of
            // 16 it spans 8 to 24 and the next row starts at 28, so neighbours do not share an
            // edge.
            it.put_Where(plat::RECT{plat::CLng(double(x)), plat::CLng(double(y)), plat::CLng(double(W)),
                                    plat::CLng(double(y + rowHeight))});
        });
        trap(120, [&] {
            const int32_t alignment = it.get_Alignment();
            // TextAlign is a member: an Alignment outside 0 to 2 leaves the last valid one in
            // force.
            if (alignment >= 0 && alignment <= 2) TextAlign = alignment;
        });
        trap(130, [&] {
            plat::RECT text{plat::CLng(double(textLeft)), plat::CLng(double(y)), plat::CLng(double(W)),
                            plat::CLng(double(y + rowHeight))};
            std::string caption = it.get_Text();
            // The item window's context draws text transparently: the background picture
            // shows through a row's text.
            plat::DrawTextA(box->hDC(), caption.c_str(), -1, &text, plat::UINT(TextAlign + 36));
        });
        trap(140, [&] { y = y + rowHeight + 4; });
    }
}

void xpSideMenu::DrawHostedControl(int16_t p, SideMenuGroup& group) {
    // The control keeps its height and rests on the body's lower edge: a body opened to 50 and a
    // control 120 high give a top of -70, so it slides into view as the body opens. Move takes
    // twips, the body measures in pixels.
    plat::PictureBox& body = picGroups(p);
    plat::Dispatch hosted(group.get_Container());
    const double Hb = body.Height(), Wb = body.Width();
    const double Hc = plat::TwipsToPixels(plat::CDbl(hosted.Get("Height")));
    hosted.Call("Move", {plat::Variant(0.0f), plat::Variant(float(plat::PixelsToTwips(Hb - Hc))),
                         plat::Variant(float(plat::PixelsToTwips(Wb)))});
}

} // namespace tavrin
