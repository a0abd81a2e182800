// Mouse input on the control's own surface, where the group headers are drawn: hover with
// GroupEnter and GroupLeave, the header's tool tip and hand pointer, a press that toggles a
// group and animates it, a release with GroupUp and GroupClick, and the plain mouse events
// when no header is concerned. The timer Timer1, started by every move, is the leave watch:
// the framework tells nobody that the pointer left the control.

#include "sidemenu/xpSideMenu.h"

#include "framework/form.h"
#include "model/SideMenuGroup.h"
#include "model/SideMenuItem.h"
#include "sidemenu/InputLookup.h"
#include "sidemenu/Lookup.h"
#include "win32/input.h"
#include "win32/window.h"
#include "winhelpers/QI.h"
#include "winhelpers/frmToolTip.h"

namespace tavrin {

namespace {

using plat::Variant;

constexpr int16_t kTipDisplayMs = 5000;
constexpr int16_t kTipWidth = 240;

// The hover test of a header: on its band, enabled and visible.
bool HeaderHovered(const SideMenuGroup& group, float X, float Y) {
    return Hits(group.get_Where(), X, Y) && group.get_Enabled() && group.get_Visible();
}

// The press test adds content: items or a hosted control.
bool HeaderPressed(const SideMenuGroup& group, float X, float Y) {
    // An empty group still hovers, but pressing its header does not toggle it and counts as a
    // plain MouseDown.
    return HeaderHovered(group, X, Y) && (ItemCountOf(group) >= 1 || group.get_Container());
}

// Expanded put with ExpandByClick set, which is cleared again whatever the put did.
void PutExpandedByClick(SideMenuGroup& group, bool expanded) {
    struct Flag {
        Flag() { ExpandByClick = true; }
        // The destructor runs even when put_Expanded throws. It sets false rather than the earlier
        // value, so these calls must not be nested.
        ~Flag() { ExpandByClick = false; }
    } flag;
    group.put_Expanded(expanded);
}

} // namespace

// Creates the tool tip object on first use and also replaces whatever else Tips may hold. The
// returned reference stays valid because Tips keeps the object alive.
QI& xpSideMenu::TipsFacade() {
    plat::Ref<QI> tips = plat::RefCast<QI>(Tips);
    if (!tips) {
        tips = plat::MakeRef<QI>();
        Tips = tips;
    }
    return *tips;
}

void xpSideMenu::ShowTip(const Variant& control, std::string text) {
    int16_t delay = kTipDisplayMs, width = kTipWidth;
    TipsFacade().Create(Variant(plat::Ref<plat::Object>(&plat::DefaultInstance<frmToolTip>())),
                        control, text, delay, width);
}

void xpSideMenu::RemoveTip(const Variant& control) {
    TipsFacade().Remove(control);
}

void xpSideMenu::ShowHand(plat::MouseTarget& target) {
    target.SetMousePointer(plat::vbCustom);
    target.SetMouseIcon(imgHand.Picture());
}

// Undoes ShowHand. The callers take a pointer other than vbDefault as the sign that there is
// something to undo.
void xpSideMenu::ResetPointer(plat::MouseTarget& target) {
    target.SetMousePointer(plat::vbDefault);
    target.SetMouseIcon(nullptr);
}

// Repaints one header in place, without a layout pass, in the rectangle its last DrawGroup stored.
void xpSideMenu::DrawGroupAtWhere(int32_t position, const SideMenuGroup& group) {
    const plat::RECT where = group.get_Where();
    DrawGroup(position, where.left, where.top, where.right, where.bottom);
}

// Group positions count from 1: with three groups 1 to 3 pass, while 0, the "no group" value of
// HoverGroup, and 4 fail. A comparison that fails with an error also yields false.
bool xpSideMenu::OkGroup(Variant vGroup) {
    Trap trap(this, "OkGroup");
    bool ok = false;
    trap(10, [&] {
        ok = plat::Compare(vGroup, Variant(int32_t(1))) >= 0 &&
             plat::Compare(vGroup, Variant(GroupCount())) <= 0;
    });
    return ok;
}

void xpSideMenu::UserControl_MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y) {
    Trap trap(this, "UserControl_MouseMove");
    int32_t P = 0;
    int32_t count = 0;
    bool walk = false;
    trap(10, [&] {
        // A move without a button proves that the press is over, even if its release was handled
        // while GroupAnimation ran its messages and MouseState was set to "down" only afterwards.
        if (Button == 0) MouseState = "";
    });
    trap(20, [&] {
        if (!Timer1.Enabled()) Timer1.SetEnabled(true);
    });
    trap(30, [&] {
        // P remembers the group hovered so far; HoverGroup stays 0 unless the walk below finds a
        // header.
        P = HoverGroup;
        HoverGroup = 0;
    });
    trap(40, [&] {
        count = GroupCount();
        // While a press is held the groups are not walked, so none is entered or left.
        walk = count > 0 && MouseState != "down";
    });
    for (int32_t i = 1; trap && walk && i <= count; ++i) {
        plat::Ref<SideMenuGroup> group;
        bool hovered = false;
        bool entered = false;
        trap(50, [&] {
            group = GroupAt(i);
            hovered = HeaderHovered(*group, X, Y);
        });
        if (hovered) {
            trap(60, [&] {
                // GroupEnter, tip and repaint happen once per entry, not on every move. The flag
                // is set before the repaint because DrawGroup reads it to choose the hover look.
                entered = !Must(group).get_MouseHover();
                if (entered) group->put_MouseHover(true);
            });
            if (entered) {
                trap(70, [&] { RaiseEvent(ev::GroupEnter, i, Variant(Must(group).get_Key())); });
                trap(80, [&] { ShowTip(Variant(UserControlObject()), Must(group).get_ToolTip()); });
                trap(90, [&] { DrawGroupAtWhere(i, Must(group)); });
                trap(100, [&] {
                    if (Must(group).get_LinkCursor()) ShowHand(*this);
                });
                trap(110, [&] {
                    // The walk stops at the hovered group and so never reaches a previous one
                    // further down. Going from group 3 to group 1 it ends at 1, and P = 3 loses
                    // its hover look here.
                    if (!OkGroup(P) || P == i) return;
                    plat::Ref<SideMenuGroup> before = GroupAt(P);
                    before->put_MouseHover(false);
                    DrawGroupAtWhere(P, *before);
                });
            }
            trap(120, [&] { HoverGroup = i; });
            break; // the groups after the hovered one are not visited
        }
        // Reached for groups that are not under the pointer; only one that still carries the hover
        // flag is left and repainted. The flag is cleared first so that DrawGroup paints the
        // normal look.
        trap(130, [&] {
            if (!Must(group).get_MouseHover()) return;
            group->put_MouseHover(false);
            RaiseEvent(ev::GroupLeave, i, Variant(group->get_Key()));
            DrawGroupAtWhere(i, *group);
        });
    }
    trap(140, [&] {
        // No header is under the pointer, so the tip and the hand pointer go.
        if (HoverGroup != 0) return;
        RemoveTip(Variant(UserControlObject()));
        if (MousePointer() != plat::vbDefault) ResetPointer(*this);
    });
    // Unlike MouseDown and MouseUp, this event is raised over a header as well.
    trap(150, [&] { RaiseEvent(ev::MouseMove, Button, Shift, X, Y); });
}

// Toggles the first group whose header was hit, lets handlers veto through Cancel, and animates
// the result. Handlers and the animation's messages can run other procedures of the control before
// this one ends.
void xpSideMenu::UserControl_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y) {
    Trap trap(this, "UserControl_MouseDown");
    bool saved = AutoRedraw_;
    bool restored = false;
    bool pressed = false;
    int32_t count = 0;
    trap(10, [&] {
        // A press handled during the animation saves and restores the false set here; the outer
        // call then puts the original value back.
        saved = AutoRedraw_;
        AutoRedraw_ = false;
    });
    trap(20, [&] { count = GroupCount(); });
    for (int32_t i = 1; trap && i <= count; ++i) {
        plat::Ref<SideMenuGroup> group;
        trap(30, [&] {
            group = GroupAt(i);
            pressed = HeaderPressed(*group, X, Y);
        });
        // The loop ends at the first hit, so after it pressed tells whether a header took the
        // press; step 110 relies on that.
        if (!pressed) continue;
        bool Cancel = false;
        bool before = false;
        trap(40, [&] { Cancel = false; });
        trap(50, [&] {
            // Expanded changes before the events are raised, so their handlers already see the new
            // state. A collapsed group has before false, becomes expanded and raises GroupExpand.
            before = Must(group).get_Expanded();
            PutExpandedByClick(*group, !before);
        });
        trap(60, [&] { RaiseEvent(ev::GroupDown, i, Variant(Must(group).get_Key())); });
        trap(70, [&] {
            const Variant key(Must(group).get_Key());
            // Read again rather than derived from before, since a GroupDown handler may have
            // changed it.
            if (group->get_Expanded())
                RaiseEvent(ev::GroupExpand, i, key, Cancel);
            else
                RaiseEvent(ev::GroupCollapse, i, key, Cancel);
        });
        trap(80, [&] {
            if (!Cancel) {
                GroupAnimation(i, Must(group).get_Expanded());
                return;
            }
            // A cancelled press leaves the group as it was: Expanded back to its value
            // before the press (unless a handler restored it already), the body unmoved.
            if (Must(group).get_Expanded() != before) PutExpandedByClick(*group, before);
        });
        break;
    }
    // Stops the hover walk in UserControl_MouseMove until the release or the first move without a
    // button.
    trap(90, [&] { MouseState = "down"; });
    trap(100, [&] {
        AutoRedraw_ = saved;
        restored = true;
    });
    // A reported error ends the procedure, but the control keeps its AutoRedraw.
    if (!restored) AutoRedraw_ = saved;
    trap(110, [&] {
        if (!pressed) RaiseEvent(ev::MouseDown, Button, Shift, X, Y);
    });
}

// Over a hovered header GroupUp and GroupClick replace MouseUp and Click. If the group no longer
// has its hover flag, GroupUp is followed by the plain MouseUp.
void xpSideMenu::UserControl_MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y) {
    Trap trap(this, "UserControl_MouseUp");
    bool clicked = false;
    int32_t g = 0;
    trap(10, [&] {
        // Kept in a local because a GroupUp handler can cause a move that changes HoverGroup; 0
        // then stands for no valid group.
        g = HoverGroup;
        if (OkGroup(g))
            RaiseEvent(ev::GroupUp, g, Variant(GroupAt(g)->get_Key()));
        else
            g = 0;
    });
    trap(20, [&] {
        if (g == 0) return;
        plat::Ref<SideMenuGroup> group = GroupAt(g);
        if (!group->get_MouseHover()) return;
        RaiseEvent(ev::GroupClick, g, Variant(group->get_Key()));
        clicked = true;
    });
    trap(30, [&] { MouseState = ""; });
    trap(40, [&] {
        if (clicked) return;
        RaiseEvent(ev::MouseUp, Button, Shift, X, Y);
        // MouseInside holds what the last timer tick found, not a fresh test.
        if (MouseInside) RaiseEvent(ev::Click);
    });
}

void xpSideMenu::Timer1_Timer() {
    Trap trap(this, "Timer1_Timer");
    bool stop = false;
    int32_t count = 0;
    trap(10, [&] {
        bool userMode = false;
        // If UserMode cannot be read it counts as false, as at design time, and the watch is
        // switched off.
        IgnoreErrors([&] { userMode = Ambient().UserMode(); });
        if (userMode) return;
        Timer1.SetEnabled(false);
        stop = true;
    });
    if (stop) return;
    trap(20, [&] {
        plat::RECT r{};
        plat::POINT p{};
        plat::GetWindowRect(hWnd(), &r);
        plat::GetCursorPos(&p);
        // Screen coordinates, edges excluded: with left 100 and right 300, x counts as inside from
        // 101 to 299. Inside, the procedure ends with the timer running, so the next tick looks
        // again.
        if (r.left < p.x && p.x < r.right && r.top < p.y && p.y < r.bottom) {
            MouseInside = true;
            stop = true;
        }
    });
    if (stop) return;
    trap(30, [&] { MouseInside = false; });
    // Collects whether any group or item lost its hover, so that one Redraw at the end covers them
    // all.
    trap(40, [&] { NeedsRedraw = false; });
    trap(50, [&] { count = GroupCount(); });
    for (TimerGroupIndex = int32_t(1); trap && plat::CLng(TimerGroupIndex) <= count;
         TimerGroupIndex = plat::CLng(TimerGroupIndex) + 1) {
        plat::Ref<SideMenuGroup> group;
        int32_t items = 0;
        trap(60, [&] {
            group = GroupAt(TimerGroupIndex);
            // Leaves only this statement: the items are still visited and the flag cleared for
            // groups without hover, as an item can be hovered while its header is not.
            if (!group->get_MouseHover()) return;
            NeedsRedraw = true;
            RaiseEvent(ev::GroupLeave, plat::CLng(TimerGroupIndex), Variant(group->get_Key()));
        });
        trap(70, [&] { items = ItemCountOf(Must(group)); });
        for (TimerItemIndex = int32_t(1); trap && plat::CLng(TimerItemIndex) <= items;
             TimerItemIndex = plat::CLng(TimerItemIndex) + 1) {
            trap(80, [&] {
                plat::Ref<SideMenuItem> item = ItemOf(Must(group), plat::CLng(TimerItemIndex));
                // The flag must be read before the next line clears it, or the item would keep its
                // hover look on screen.
                if (item->get_MouseHover()) NeedsRedraw = true;
                item->put_MouseHover(false);
            });
        }
        // Cleared after GroupLeave, so a handler of that event still finds MouseHover true here,
        // unlike in UserControl_MouseMove.
        trap(90, [&] { Must(group).put_MouseHover(false); });
    }
    trap(100, [&] {
        if (MousePointer() != plat::vbDefault) ResetPointer(*this);
    });
    trap(110, [&] {
        if (NeedsRedraw) Redraw();
    });
    // The leave has been dealt with; the next move over the control starts the watch again.
    trap(120, [&] { Timer1.SetEnabled(false); });
    // After a reported error the watch stops all the same: every further tick would report
    // it again.
    if (trap.ended()) IgnoreErrors([&] { Timer1.SetEnabled(false); });
}

} // namespace tavrin
