#pragma once
// A side menu sited on a host form, in a fresh world per test: its own registry file, no
// message boxes recorded, reports enabled.

#include "automation/dispatch.h"
#include "automation/font.h"
#include "automation/picture.h"
#include "framework/members.h"
#include "framework/form.h"
#include "framework/msg_box.h"
#include "runtime/basError.h"
#include "model/SideMenuGroup.h"
#include "model/SideMenuGroups.h"
#include "model/SideMenuItem.h"
#include "model/SideMenuItems.h"
#include "sidemenu/xpSideMenu.h"
#include "support/message_log.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tavrin::test {

using plat::Ref;
using plat::Variant;

// A picture of one colour.
inline Ref<plat::StdPicture> SolidPicture(int32_t width, int32_t height, uint32_t color) {
    auto picture = plat::MakeRef<plat::StdPicture>(plat::PictureType::Bitmap, width, height);
    for (uint32_t& pixel : picture->Pixels()) pixel = color;
    return picture;
}

inline Ref<plat::StdFont> Font(const char* name, double points) {
    return plat::MakeRef<plat::StdFont>(name, points);
}

// A windowed control of the host as the menu sees it: "hwnd", "Height" (twips) and
// "Move" (Left, Top, Width in twips, recorded). onHeight, when set, runs once at the next
// read of Height, as a host's control may run the host's code there.
class HostedStub : public plat::Object {
public:
    HostedStub(plat::HWND window, double heightTwips) : window_(window), height_(heightTwips) {
        members_.Property("hwnd", [this] { return Variant(int32_t(window_)); })
            .Property("Height",
                      [this] {
                          if (auto step = std::exchange(onHeight, nullptr)) step();
                          return Variant(height_);
                      })
            .Method("Move", [this](plat::Args& args) {
                moves.push_back({plat::CDbl(args.at(0)), plat::CDbl(args.at(1)), plat::CDbl(args.at(2))});
                return Variant();
            });
    }
    bool GetIDOfName(std::string_view name, plat::DispId& id) const override { return members_.Find(name, id); }
    Variant Invoke(plat::DispId id, plat::InvokeKind kind, plat::Args& args) override {
        return members_.Invoke(id, kind, args);
    }
    struct Move {
        double left, top, width;
    };
    std::vector<Move> moves;
    std::function<void()> onHeight;

private:
    plat::HWND window_;
    double height_;
    plat::LateMembers members_;
};

class SideMenuTest : public testsupport::WindowsTest {
protected:
    void SetUp() override {
        testsupport::WindowsTest::SetUp();
        setenv("TAVRIN_REGISTRY", (dir / "registry.txt").c_str(), 1);
        plat::ClearMsgBoxRecords();
        SilentError = 0;
    }
    void TearDown() override {
        if (form) form->Unload();
        form.reset();
        SilentError = 0;
        testsupport::WindowsTest::TearDown();
    }

    // A loaded, shown host form 400 x 400 pixels with a font of its own.
    plat::Form& Host() {
        if (!form) {
            form = plat::MakeRef<plat::Form>();
            form->Move(0, 0, 400 * 15, 400 * 15);
            form->SetFont(plat::MakeRef<plat::StdFont>("Arial", 12.0));
            form->Show();
        }
        return *form;
    }
    // A new side menu on the host form (its stored bag when given).
    Ref<xpSideMenu> AddMenu(plat::PropertyBag* stored = nullptr, const std::string& name = "Menu") {
        auto menu = plat::MakeRef<xpSideMenu>();
        site = Host().AddControl(menu, name, stored);
        return menu;
    }
    // A group added through Groups.Add (further arguments in Add's order).
    static Ref<SideMenuGroup> AddGroup(xpSideMenu& menu, const std::string& caption, plat::Args more = {}) {
        plat::Args args{Variant(caption)};
        args.insert(args.end(), more.begin(), more.end());
        return plat::RefCast<SideMenuGroup>(
            plat::CObj(plat::Dispatch(Ref<plat::Object>(menu.get_Groups())).Call("Add", args)));
    }
    // An item added through the group's Items.Add (arguments in Add's order).
    static Ref<SideMenuItem> AddItem(SideMenuGroup& group, plat::Args args) {
        return plat::RefCast<SideMenuItem>(
            plat::CObj(plat::Dispatch(Ref<plat::Object>(group.get_Items())).Call("Add", args)));
    }
    // An item with a text, an optional icon and icon size, in a font.
    static Ref<SideMenuItem> AddItem(SideMenuGroup& group, const std::string& text, Ref<plat::StdPicture> icon,
                                     int16_t iconSize, Ref<plat::StdFont> font) {
        const Variant m = Variant::Missing();
        return AddItem(group, {Variant(text), m, icon ? Variant(icon) : m, m, m, m, Variant(font), m, m,
                               Variant(iconSize)});
    }
    // Sizes the menu on its form (pixels).
    void Size(float width, float height) { site->Move(0, 0, width, height); }

    // The texts of the error reports shown so far.
    static std::vector<std::string> Reports() {
        std::vector<std::string> texts;
        for (const plat::MsgBoxRecord& r : plat::MsgBoxRecords())
            if (r.title == "Error") texts.push_back(r.text);
        return texts;
    }

    // The rows from `top` up to `bottom` (excluded) of column x of a surface in a colour.
    static std::vector<int32_t> RowsInColour(const plat::DrawingSurface& surface, int32_t x,
                                             int32_t top, int32_t bottom, uint32_t colour) {
        std::vector<int32_t> rows;
        for (int32_t y = top; y < bottom; ++y)
            if (surface.Point(float(x), float(y)) == colour) rows.push_back(y);
        return rows;
    }
    // The numbers from..to, both included.
    static std::vector<int32_t> Range(int32_t from, int32_t to) {
        std::vector<int32_t> r;
        for (int32_t i = from; i <= to; ++i) r.push_back(i);
        return r;
    }

    testsupport::TempDir dir;
    Ref<plat::Form> form;
    Ref<plat::ControlSite> site;
};

} // namespace tavrin::test
