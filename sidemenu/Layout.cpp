// Layout: the full body height of each group (OrHeight, cached), the content height of the
// menu and with it the scroll bar, and hosting a control of the host in a group's body.

#include "sidemenu/xpSideMenu.h"

#include "framework/twips.h"
#include "model/SideMenuGroup.h"
#include "model/SideMenuItem.h"
#include "model/SideMenuItems.h"
#include "sidemenu/Lookup.h"
#include "win32/window.h"

namespace tavrin {

// Adds 8 above, the taller of text and icon plus 4 for each item, and 8 below. Rows of 16 and 13
// give 8 + 20 + 17 + 8 = 53.
float xpSideMenu::CalcHeight(const plat::Variant& vGroup) {
    Trap trap(this, "CalcHeight");
    float h = 0;
    plat::Ref<SideMenuGroup> group;
    plat::Ref<SideMenuItems> items;
    int32_t count = 0;
    bool empty = true;
    trap(10, [&] {
        group = GroupAt(vGroup);
        items = group->get_Items();
        count = Must(items).Count();
        empty = count == 0 || !group->get_Visible();
    });
    // An empty or hidden group yields 0, which CheckHeightScroll reads as not yet measured, so it
    // asks again next time.
    if (!trap || empty) return 0;
    trap(20, [&] { h = 8; });
    for (int32_t i = 1; trap && i <= count; ++i) {
        ItemLoopIndex = i;
        plat::Ref<SideMenuItem> item;
        int32_t icon = 0;
        float text = 0;
        trap(30, [&] {
            item = Must(items).get_Item(ItemLoopIndex);
            // The normal Icon and Font are measured, not the hover ones, so the cached height does
            // not depend on the pointer.
            plat::Ref<plat::StdPicture> picture = PictureOf(Must(item).get_Icon());
            if (!picture) {
                icon = 0;
            } else if (item->get_IconSize() != 0) {
                // A negative size loses against the text height below, as it does in DrawItems.
                icon = item->get_IconSize();
            } else {
                imgTemp.SetPicture(picture);
                icon = plat::CLng(imgTemp.Height());
            }
        });
        trap(40, [&] {
            lblFnt.SetFont(Must(item).get_Font());
            text = lblFnt.Height();
        });
        trap(50, [&] {
            h = h + (text < float(icon) ? float(icon) : text);
            h = h + 4;
        });
    }
    trap(60, [&] { h = h + 8; });
    return h;
}

// Example: OffsetTop_ 10, HeaderHeight 25, an open group of 53 and a closed one, GroupDistance_ 15
// and OffsetBottom_ 10 take y through 103 and 143 to 138; a ScaleHeight of 100 then gives a Max of
// 38.
void xpSideMenu::CheckHeightScroll() {
    Trap trap(this, "CheckHeightScroll");
    int32_t y = 0;
    int32_t count = 0;
    bool visibleSeen = false;
    trap(10, [&] { y = OffsetTop_; });
    trap(20, [&] { count = GroupCount(); });
    if (count == 0) return; // nothing changes, the scroll bar keeps its state
    for (int32_t p = 1; trap && p <= count; ++p) {
        plat::Ref<SideMenuGroup> group;
        trap(30, [&] {
            group = GroupAt(p);
            plat::Ref<plat::Object> container = group->get_Container();
            if (!container) {
                // Measured by position: a Key put changes the group's Key, not its list key.
                if (group->get_OrHeight() == 0) group->put_OrHeight(CalcHeight(p));
            } else {
                // Read anew on every call, unlike the item heights, so a hosted control that was
                // resized is noticed.
                double twips = plat::CDbl(plat::Dispatch(container).Get("Height"));
                group->put_OrHeight(float(plat::TwipsToPixels(twips)));
            }
        });
        trap(40, [&] {
            if (!Must(group).get_Visible()) return;
            y = plat::CLng(double(y) + HeaderHeight); // 32-bit sums raise Overflow (6)
            // The full OrHeight counts once Expanded is set, though LayoutBody shows just the part
            // that ExpandState opens.
            double sum = double(y) + (group->get_Expanded() ? double(group->get_OrHeight()) : 0.0) +
                         double(GroupDistance_);
            y = plat::CLng(sum);
            visibleSeen = true;
        });
    }
    // Takes back the distance added after the last visible group; with no visible group there is
    // none to take back.
    trap(50, [&] {
        if (visibleSeen) y = plat::CLng(double(y) - GroupDistance_ + OffsetBottom_);
    });
    trap(60, [&] {
        plat::ControlSite& bar = VS.Extender();
        if (ScaleHeight() < float(y)) {
            VS.Late().Put("Max", plat::CLng(double(y) - double(ScaleHeight())));
            bar.SetVisible(true);
            // Redraw reads this Tag, not the visibility, to decide whether to keep room for the
            // bar's width.
            bar.SetTag("true");
        } else {
            bar.SetVisible(false);
            // Redraw subtracts Value from OffsetTop_, so 0 restores the unscrolled position.
            VS.Late().Put("Value", int32_t(0));
            bar.SetTag("false");
        }
    });
}

void xpSideMenu::SetContainer(const plat::Variant& vGroup, plat::Ref<plat::Object>& oChild) {
    Trap trap(this, "SetContainer");
    plat::Ref<SideMenuGroup> group;
    trap(10, [&] {
        group = GroupAt(vGroup);
        group->putref_Container(oChild);
    });
    trap(20, [&] {
        // vGroup may be a key, but picGroups is indexed by position. The window must be in the
        // body before Redraw, because DrawHostedControl places it in the body's coordinates.
        int16_t position = plat::CInt(double(PositionOf(*GroupCollection(), Must(group))));
        plat::HWND child = plat::HWND(plat::CLng(plat::Dispatch(oChild).Get("hwnd")));
        plat::SetParent(child, picGroups(position).hWnd());
    });
    trap(30, [&] { Redraw(); });
}

} // namespace tavrin
