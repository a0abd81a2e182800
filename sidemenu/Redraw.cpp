// Redraw: the menu's one full repaint. Background, then every group from the top (scrolled
// by the scroll bar's offset): its header on the control's surface, its body window and the
// item window inside it. Groups whose header would start below the view are not drawn.

#include "sidemenu/xpSideMenu.h"

#include "model/SideMenuGroup.h"
#include "model/SideMenuItems.h"
#include "runtime/basSideMenu.h"
#include "sidemenu/Lookup.h"
#include "win32/window.h"

namespace tavrin {

namespace {

void SetBackColorOf(plat::PictureBox& box, uint32_t color) {
    if (box.BackColor() != color) box.SetBackColor(color);
}

} // namespace

void xpSideMenu::Redraw() {
    // One trap without statement numbers: a failure reports line 0.
    Trap trap(this, "Redraw");
    if (Loading_) return;
    int32_t count = 0;
    trap(0, [&] {
        // Setting the back colour fills the whole surface: that is the clearing too.
        if (Gradient_ == cSideMenuGradientOff) {
            SetBackColor(BackColor_);
            return;
        }
        Cls();
        WorkRect = plat::RECT{0, 0, plat::CLng(double(ScaleWidth())), plat::CLng(double(ScaleHeight()))};
        GradientDirection = Gradient_ == cSideMenuGradientHor ? 0 : 1;
        DrawGradient(hDC(), WorkRect, GradientColor1_, GradientColor2_, GradientDirection);
    });
    trap(0, [&] {
        count = GroupCount();
        for (auto& [index, body] : picGroups)
            if (index > count) body->SetVisible(false);
    });
    if (!trap || count == 0) return;
    // The 32-bit difference raises Overflow (6) rather than wrap round.
    trap(0, [&] { CurrentTop = float(plat::CLng(double(OffsetTop_) - plat::CDbl(VS.Late().Get("Value")))); });
    trap(0, [&] {
        plat::ControlSite& bar = VS.Extender();
        ScrollBarSpace = bar.Tag() == "true" ? plat::CInt(double(bar.Width())) : int16_t(0);
    });
    trap(0, [&] {
        for (int32_t n = picGroups.UBound() + 1; n <= count; ++n) {
            picGroups.Load(plat::CInt(double(n)));
            picItems.Load(plat::CInt(double(n)));
            plat::SetParent(picItems(plat::CInt(double(n))).hWnd(), picGroups(plat::CInt(double(n))).hWnd());
        }
    });
    trap(0, [&] {
        WorkRect = plat::RECT{0, plat::CLng(double(ScaleHeight()) + 1), plat::CLng(double(ScaleWidth()) - 1),
                              plat::CLng(double(ScaleHeight()) + 26)};
    });
    for (int32_t p = 1; trap && p <= count; ++p) {
        LoopIndex = p;
        plat::Ref<SideMenuGroup> group;
        bool drawn = false;
        trap(0, [&] {
            group = GroupAt(p);
            if (CurrentTop > ScaleHeight()) {
                // Below the view: CurrentTop stays, so every later group is below it too.
                group->put_Where(WorkRect);
                picGroups(plat::CInt(double(p))).SetVisible(false);
            } else if (!group->get_Visible()) {
                picGroups(plat::CInt(double(p))).SetVisible(false);
            } else {
                drawn = true;
            }
        });
        if (!drawn) continue;
        trap(0, [&] {
            // Drawn by position: after a Key put the group's Key may name another entry.
            DrawGroup(p, OffsetLeft_, CurrentTop,
                      double(ScaleWidth()) - OffsetRight_ - ScrollBarSpace, double(CurrentTop) + HeaderHeight);
        });
        trap(0, [&] { LayoutBody(p, Must(group)); });
    }
}

void xpSideMenu::LayoutBody(int32_t p, SideMenuGroup& group) {
    const int16_t n = plat::CInt(double(p));
    const double width = double(ScaleWidth()) - OffsetRight_ - OffsetLeft_ - ScrollBarSpace;
    const bool hosted = static_cast<bool>(group.get_Container());
    const bool hasItems = group.get_ItemCollection() && group.get_ItemCollection()->Count() > 0;
    plat::PictureBox& body = picGroups(n);
    if (!(hasItems || hosted) || width <= 4) {
        body.SetVisible(false);
        CurrentTop = CurrentTop + HeaderHeight + GroupDistance_;
        return;
    }
    const float left = float(OffsetLeft_);
    const float top = CurrentTop + HeaderHeight;
    group.put_Height(group.get_OrHeight() / 100 * group.get_ExpandState());
    body.Move(left, top, float(double(ScaleWidth()) - OffsetRight_ - left - ScrollBarSpace),
              group.get_Height());
    body.SetVisible(group.get_ExpandState() > 0);
    // A back colour fills its window; an unchanged one is not filled again (the item
    // window covers the body, and DrawItems clears the item window itself).
    SetBackColorOf(body, group.get_BackColor());
    body.SetBorderStyle(0);

    plat::PictureBox& items = picItems(n);
    const float itemsHeight = group.get_OrHeight();
    items.Move(0, body.Height() - itemsHeight, body.Width(), itemsHeight);
    SetBackColorOf(items, body.BackColor());
    items.SetBorderStyle(0);
    items.SetVisible(!hosted);

    CurrentTop = group.get_Height() + CurrentTop + HeaderHeight + GroupDistance_;
    DrawItems(p);
}

} // namespace tavrin
