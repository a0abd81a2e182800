#pragma once
// A side menu on the test form driven by injected input on the virtual clock. The events
// the host sees are recorded one row per event: the name and the arguments as texts
// ("GroupEnter 1 g1"); MouseMove rows only while logMoves is set.

#include "menu_fixture.h"

#include "automation/dispatch.h"
#include "model/SideMenuGroup.h"
#include "model/SideMenuGroups.h"
#include "model/SideMenuItem.h"
#include "model/SideMenuItems.h"
#include "sidemenu/ToolWindow.h"
#include "win32/clock.h"
#include "win32/input.h"
#include "win32/message.h"
#include "win32/window.h"
#include "winhelpers/QI.h"

#include <string>
#include <vector>

namespace tavrin::test {

using Rows = std::vector<std::string>;

class MenuInputTest : public SideMenuTest {
  protected:
    void SetUp() override {
        SideMenuTest::SetUp();
        menu = AddMenu();
        site->Events().OnAny([this](std::string_view name, plat::Args& args) {
            if (name == "MouseMove" && !logMoves) return;
            std::string row(name);
            for (const plat::Variant& a : args)
                row += " " + plat::CStr(a);
            rows.push_back(row);
        });
    }
    void TearDown() override {
        menu.reset();
        SideMenuTest::TearDown();
    }

    // A group keyed `key` with `items` items keyed "<key>.1", "<key>.2" ...
    Ref<SideMenuGroup> AddGroup(const std::string& key, int items, bool expanded = true) {
        plat::Dispatch groups(Ref<plat::Object>(menu->get_Groups()));
        Ref<SideMenuGroup> group = plat::RefCast<SideMenuGroup>(
            groups.Call("Add", {plat::Variant(key), plat::Variant(key)}).AsObject());
        EXPECT_TRUE(group);
        group->put_ToolTip("tip " + key);
        for (int j = 1; j <= items; ++j) {
            const std::string itemKey = key + "." + std::to_string(j);
            plat::Dispatch(Ref<plat::Object>(group->get_Items()))
                .Call("Add", {plat::Variant(itemKey), plat::Variant(itemKey)});
            Item(*group, j)->put_ToolTip("tip " + itemKey);
        }
        group->put_Expanded(expanded);
        return group;
    }
    Ref<SideMenuGroup> Group(int32_t i) { return menu->get_Groups()->get_Group(plat::Variant(i)); }
    static Ref<SideMenuItem> Item(SideMenuGroup& group, int32_t j) {
        return group.get_Items()->get_Item(plat::Variant(j));
    }

    // Input: the pointer to a point of a window's client area, presses and releases.
    static void MoveIn(plat::HWND hwnd, int32_t x, int32_t y) {
        plat::POINT p{x, y};
        plat::ClientToScreen(hwnd, &p);
        plat::InjectMouseMove(p.x, p.y);
        plat::DoEvents();
    }
    void MoveTo(int32_t x, int32_t y) { MoveIn(menu->hWnd(), x, y); }
    void MoveToHeader(int32_t i) {
        plat::RECT w = Group(i)->get_Where();
        MoveTo((w.left + w.right) / 2, (w.top + w.bottom) / 2);
    }
    void MoveToItem(int32_t i, int32_t j) {
        plat::RECT w = Item(*Group(i), j)->get_Where();
        MoveIn(menu->picItems(int16_t(i)).hWnd(), (w.left + w.right) / 2, (w.top + w.bottom) / 2);
    }
    // A point on the form outside the menu.
    void MoveOutside() { MoveIn(Host().hWnd(), 390, 390); }
    static void Press(plat::MouseButton b = plat::MouseButton::Left) {
        plat::InjectMouseDown(b);
        plat::DoEvents();
    }
    static void Release(plat::MouseButton b = plat::MouseButton::Left) {
        plat::InjectMouseUp(b);
        plat::DoEvents();
    }
    static void Tick(int64_t ms = 1) { plat::CurrentVirtualClock()->Advance(ms); }

    // The tool-tip text of a window's tool; "" while Tips has no tool for it.
    std::string TipOf(plat::Variant control) {
        Ref<QI> tips = plat::RefCast<QI>(menu->Tips);
        if (!tips || !tips->TipObject()) return "";
        return tips->TipObject()->get_ToolText(control);
    }
    std::string HeaderTip() { return TipOf(plat::Variant(menu->UserControlObject())); }
    std::string ItemTip(int16_t i) {
        return TipOf(plat::Variant(plat::MakeRef<ToolWindow>(menu->picItems(i).hWnd())));
    }
    bool ShowsHand(const plat::MouseTarget& target) const {
        return target.MousePointer() == plat::vbCustom &&
               target.MouseIcon() == menu->imgHand.Picture();
    }

    Ref<xpSideMenu> menu;
    Rows rows;
    bool logMoves = false;
};

} // namespace tavrin::test
