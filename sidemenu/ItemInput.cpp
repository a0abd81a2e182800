// Mouse input in the item windows picItems(n), one per group: item hover with ItemEnter and
// ItemLeave, the item's tool tip and hand pointer, ItemDown, ItemUp and ItemClick, and the
// control's own mouse events, in the control's pixels, when no item is concerned. The
// element index is the group's position; the group is looked up by it on every access.

#include "sidemenu/xpSideMenu.h"

#include "model/SideMenuGroup.h"
#include "model/SideMenuItem.h"
#include "sidemenu/InputLookup.h"
#include "sidemenu/Lookup.h"
#include "sidemenu/ToolWindow.h"
#include "win32/window.h"

namespace tavrin {

namespace {

using plat::Variant;

// Items are tested only in an enabled group that has some.
int32_t TestedItems(const SideMenuGroup& group) {
    return group.get_Enabled() ? ItemCountOf(group) : 0;
}

bool ItemHit(const SideMenuItem& item, float X, float Y) {
    return Hits(item.get_Where(), X, Y) && item.get_Visible() && item.get_Enabled();
}

} // namespace

// The offsets are those of the windows as placed, in whole pixels: the stored Top of a
// partly open body or of its item window may hold a fraction that the window does not.
void xpSideMenu::ToControlPixels(int16_t Index, float& X, float& Y) {
    plat::POINT origin{0, 0};
    plat::ClientToScreen(picItems(Index).hWnd(), &origin);
    plat::ScreenToClient(hWnd(), &origin);
    X = X + float(origin.x);
    Y = Y + float(origin.y);
}

void xpSideMenu::RaiseControlMouse(plat::DispId event, int16_t Index, int16_t& Button,
                                   int16_t& Shift, float X, float Y) {
    ToControlPixels(Index, X, Y);
    RaiseEvent(event, Button, Shift, X, Y);
}

void xpSideMenu::picItems_MouseMove(int16_t& Index, int16_t& Button, int16_t& Shift, float& X,
                                    float& Y) {
    Trap trap(this, "picItems_MouseMove");
    bool raiseMove = false;
    int32_t count = 0;
    // The item window as the tool-tip facade keys it.
    auto tool = [&] { return Variant(plat::MakeRef<ToolWindow>(picItems(Index).hWnd())); };
    auto key = [&] { return Variant(GroupAt(Index)->get_Key()); };
    trap(10, [&] { raiseMove = true; });
    trap(20, [&] {
        if (!Timer1.Enabled()) Timer1.SetEnabled(true);
    });
    trap(30, [&] {
        if (!OkGroup(HoverGroup)) return;
        plat::Ref<SideMenuGroup> header = GroupAt(HoverGroup);
        header->put_MouseHover(false);
        DrawGroupAtWhere(HoverGroup, *header);
    });
    trap(40, [&] {
        HoverGroup = 0;
        HoverItem = 0;
        NeedsRedraw = false;
    });
    trap(50, [&] { count = TestedItems(*GroupAt(Index)); });
    for (int32_t j = 1; trap && j <= count; ++j) {
        plat::Ref<SideMenuItem> item;
        bool hit = false;
        bool entered = false;
        trap(60, [&] {
            item = ItemOf(*GroupAt(Index), j);
            hit = ItemHit(*item, X, Y);
        });
        if (hit) {
            trap(70, [&] { entered = !Must(item).get_MouseHover(); });
            if (entered) {
                trap(80, [&] {
                    NeedsRedraw = true;
                    RaiseEvent(ev::ItemEnter, int32_t(Index), key(), j,
                               Variant(Must(item).get_Key()));
                });
                trap(90, [&] { ShowTip(tool(), Must(item).get_ToolTip()); });
                trap(100, [&] { raiseMove = false; });
            }
            trap(110, [&] { Must(item).put_MouseHover(true); });
            trap(120, [&] {
                if (HoverItem != 0 && HoverItem != j)
                    ItemOf(*GroupAt(Index), HoverItem)->put_MouseHover(false);
            });
            trap(130, [&] {
                if (Must(item).get_LinkCursor()) ShowHand(picItems(Index));
            });
            trap(140, [&] { HoverItem = j; });
        } else {
            trap(150, [&] {
                if (!Must(item).get_MouseHover()) return;
                NeedsRedraw = true;
                RaiseEvent(ev::ItemLeave, int32_t(Index), key(), j, Variant(item->get_Key()));
                raiseMove = false;
                item->put_MouseHover(false);
            });
        }
    }
    trap(160, [&] {
        if (MousePointer() != plat::vbDefault) ResetPointer(*this);
    });
    trap(170, [&] {
        if (HoverItem != 0) return;
        RemoveTip(tool());
        if (picItems(Index).MousePointer() != plat::vbDefault) ResetPointer(picItems(Index));
    });
    trap(180, [&] {
        if (NeedsRedraw) DrawItems(Index);
    });
    trap(190, [&] {
        if (!raiseMove) return;
        RaiseControlMouse(ev::MouseMove, Index, Button, Shift, X, Y);
    });
}

void xpSideMenu::picItems_MouseDown(int16_t& Index, int16_t& Button, int16_t& Shift, float& X,
                                    float& Y) {
    Trap trap(this, "picItems_MouseDown");
    bool saved = AutoRedraw_;
    bool restored = false;
    bool found = false;
    int32_t count = 0;
    trap(10, [&] {
        saved = AutoRedraw_;
        AutoRedraw_ = false;
    });
    trap(20, [&] { DownItem = 0; });
    trap(30, [&] { count = TestedItems(*GroupAt(Index)); });
    for (int32_t j = 1; trap && j <= count; ++j) {
        plat::Ref<SideMenuItem> item;
        trap(40, [&] {
            item = ItemOf(*GroupAt(Index), j);
            found = ItemHit(*item, X, Y);
        });
        if (!found) continue;
        trap(50, [&] {
            RaiseEvent(ev::ItemDown, int32_t(Index), Variant(GroupAt(Index)->get_Key()), j,
                       Variant(Must(item).get_Key()));
        });
        trap(60, [&] { DownItem = j; });
        break;
    }
    trap(70, [&] { MouseState = "down"; });
    trap(80, [&] {
        AutoRedraw_ = saved;
        restored = true;
    });
    // A reported error ends the procedure, but the control keeps its AutoRedraw.
    if (!restored) AutoRedraw_ = saved;
    trap(90, [&] {
        if (found) return;
        RaiseControlMouse(ev::MouseDown, Index, Button, Shift, X, Y);
    });
}

void xpSideMenu::picItems_MouseUp(int16_t& Index, int16_t& Button, int16_t& Shift, float& X,
                                  float& Y) {
    Trap trap(this, "picItems_MouseUp");
    bool clicked = false;
    // HoverItem is read at each step: the host's ItemUp handler may move the pointer on.
    auto raiseItem = [&](plat::DispId event) {
        const int32_t item = HoverItem;
        RaiseEvent(event, int32_t(Index), Variant(GroupAt(Index)->get_Key()), item,
                   Variant(ItemOf(*GroupAt(Index), item)->get_Key()));
    };
    if (HoverItem > 0) {
        trap(10, [&] { raiseItem(ev::ItemUp); });
        trap(20, [&] {
            if (HoverItem != DownItem) return;
            raiseItem(ev::ItemClick);
            clicked = true;
        });
        trap(30, [&] { DownItem = 0; });
    }
    trap(40, [&] { MouseState = ""; });
    trap(50, [&] {
        if (clicked) return;
        RaiseControlMouse(ev::MouseUp, Index, Button, Shift, X, Y);
        if (MouseInside) RaiseEvent(ev::Click);
    });
}

} // namespace tavrin
