// The 23 properties: every put reports its change, also for an equal value, and redraws by
// its rule; values are stored unchecked; fonts are private clones.

#include "menu_fixture.h"

#include "automation/dispatch.h"
#include "model/SideMenuGroup.h"
#include "model/SideMenuGroups.h"
#include "model/SideMenuItems.h"

namespace tavrin::test {
namespace {

using plat::Variant;

// PutSameValueRedraws leans on the fixture's site, which records the reported changes, and on a
// pixel drawn straight onto the menu. Nothing but the put may run between setting up these two and
// reading them, or the result would belong to another call.
class PropertiesTest : public SideMenuTest {
protected:
    // Puts the property's current value back (late-bound) and tells whether the menu was
    // redrawn: a marker pixel survives only when it was not.
    bool PutSameValueRedraws(xpSideMenu& menu, const std::string& name) {
        // Late binding lets one helper serve all the properties by name. The current value is read
        // before the marker is drawn and the record is cleared, so only the put can add to either.
        plat::Dispatch late{Ref<plat::Object>(&menu)};
        Variant value = late.Get(name);
        menu.PSet(3, 3, 0x0000FF);
        site->ClearPropertyChanges();
        if (value.IsObject())
            late.PutRef(name, value);
        else
            late.Put(name, value);
        // The whole list is compared, so a second report or one under another name fails as well
        // as a missing one.
        EXPECT_EQ(site->PropertyChanges(), std::vector<std::string>{name});
        return menu.Point(3, 3) != 0x0000FFu;
    }
};

// The redraws column holds for AutoRedraw on; the second loop of the test expects no redraw
// whatever the column says.
struct RedrawRule {
    const char* name;
    bool redraws;
};

TEST_F(PropertiesTest, EveryPutReportsItsChangeAndRedrawsByItsRule) {
    Ref<xpSideMenu> menu = AddMenu();
    const RedrawRule rules[] = {
        {"Font", true},           {"ForeColor", true},
        {"BackColor", true},      {"GroupsHeaderFrom", true},
        {"GroupsHeaderTo", true}, {"GroupsHeaderSpecialFrom", true},
        {"GroupsHeaderSpecialTo", true}, {"AutoRedraw", true},
        {"Enabled", true},        {"ImageList", false},
        {"ColorStyle", true},     {"HotTracking", false},
        {"Animated", false},      {"AniSpeed1", false},
        {"AniSpeed2", false},     {"OffsetTop", true},
        {"OffsetLeft", true},     {"OffsetRight", true},
        {"OffsetBottom", true},   {"GroupDistance", true},
        {"Gradient", true},       {"GradientColor1", true},
        {"GradientColor2", true},
    };
    for (const RedrawRule& rule : rules)
        EXPECT_EQ(PutSameValueRedraws(*menu, rule.name), rule.redraws) << rule.name;

    // With AutoRedraw off the changes must still be reported, which the helper checks on each put,
    // but the marker has to survive. AutoRedraw is skipped because this loop tests the other
    // properties under that switch.
    menu->put_AutoRedraw(false);
    for (const RedrawRule& rule : rules) {
        if (std::string(rule.name) == "AutoRedraw") continue;
        EXPECT_FALSE(PutSameValueRedraws(*menu, rule.name)) << rule.name;
    }
    EXPECT_EQ(Reports(), std::vector<std::string>{});
}

TEST_F(PropertiesTest, AutoRedrawSwitchedOnRecomputesTheScrollRangeAndRedraws) {
    Ref<xpSideMenu> menu = AddMenu();
    menu->put_AutoRedraw(false);
    plat::Dispatch groups(Ref<plat::Object>(menu->get_Groups()));
    Ref<plat::Object> g = plat::CObj(groups.Call("Add", {Variant("One")}));
    Ref<SideMenuGroup> group = plat::RefCast<SideMenuGroup>(g);
    plat::Dispatch(Ref<plat::Object>(group->get_Items())).Call("Add", {Variant("Item")});
    // A false height is planted while AutoRedraw is off, so no redraw replaces it early. A
    // positive height after the switch can then only come from a new measurement, not from the one
    // made when the item was added.
    group->put_OrHeight(0);
    menu->PSet(3, 3, 0x0000FF);
    menu->put_AutoRedraw(true);
    EXPECT_NE(menu->Point(3, 3), 0x0000FFu);
    EXPECT_GT(group->get_OrHeight(), 0.0f); // measured again
}

TEST_F(PropertiesTest, ValuesAreStoredUncheckedAndColorStyleReachesTheScrollBar) {
    Ref<xpSideMenu> menu = AddMenu();
    menu->put_ColorStyle(cColorStyle(7));
    menu->put_OffsetLeft(-5);
    menu->put_AniSpeed1(0);
    EXPECT_EQ(menu->get_ColorStyle(), 7);
    EXPECT_EQ(menu->get_OffsetLeft(), -5);
    EXPECT_EQ(menu->get_AniSpeed1(), 0);
    // The scroll bar is a control of its own with its own ColorStyle, so its copy is read
    // late-bound. Even the odd 7 must arrive there unchanged; cXPOlive arrives as 2.
    EXPECT_EQ(plat::CLng(menu->VS.Late().Get("ColorStyle")), 7);
    menu->put_ColorStyle(cXPOlive);
    EXPECT_EQ(plat::CLng(menu->VS.Late().Get("ColorStyle")), 2);
}

TEST_F(PropertiesTest, FontIsAPrivateCloneAndNoFontStoresNone) {
    Ref<xpSideMenu> menu = AddMenu();
    auto hosts = plat::MakeRef<plat::StdFont>("Verdana", 11.0);
    menu->putref_Font(hosts);
    // Renaming the caller's font after the put shows whether the menu kept a reference to it: a
    // shared object would now read Courier New.
    hosts->SetName("Courier New");
    EXPECT_EQ(menu->get_Font()->Name(), "Verdana");
    // Two reads give the same pointer, so an edit made through get_Font changes the menu's own
    // font, which the next test relies on.
    EXPECT_EQ(menu->get_Font().get(), menu->get_Font().get()); // the stored object itself
    menu->putref_Font(nullptr);
    EXPECT_FALSE(menu->get_Font());
}

TEST_F(PropertiesTest, FontAndForeColorAreDefaultsOnlyForLaterGroups) {
    Ref<xpSideMenu> menu = AddMenu();
    Ref<SideMenuGroup> before = AddGroup(*menu, "Before");
    menu->putref_Font(Font("Verdana", 11.0));
    menu->put_ForeColor(0x0000FF);
    // Arial is the font the fixture gives the host form; the group took its font when it was added
    // and keeps it when the menu's default changes.
    EXPECT_EQ(before->get_Font()->Name(), "Arial");
    EXPECT_NE(before->get_ForeColor(), 0x0000FFu);
    // A change through the stored font object changes the default silently.
    site->ClearPropertyChanges();
    menu->get_Font()->SetName("Courier New");
    EXPECT_TRUE(site->PropertyChanges().empty());
    Ref<SideMenuGroup> after = AddGroup(*menu, "After");
    EXPECT_EQ(after->get_Font()->Name(), "Courier New");
    EXPECT_EQ(after->get_ForeColor(), 0x0000FFu);
}

TEST_F(PropertiesTest, HeaderColoursRepaintBothBuffers) {
    Ref<xpSideMenu> menu = AddMenu();
    // Equal From and To colours turn each gradient into a flat fill, so the sampled pixel must
    // match exactly. Point (50, 10) lies well inside the 111 x 21 buffer.
    menu->put_GroupsHeaderFrom(0x0000FF);
    menu->put_GroupsHeaderTo(0x0000FF);
    menu->put_GroupsHeaderSpecialFrom(0x00FF00);
    menu->put_GroupsHeaderSpecialTo(0x00FF00);
    EXPECT_EQ(menu->pGroupHeaderDefault.Point(50, 10), 0x0000FFu);
    EXPECT_EQ(menu->pGroupHeaderSpecial.Point(50, 10), 0x00FF00u);
    EXPECT_EQ(menu->pGroupHeaderDefault.ScaleWidth(), 111);
    EXPECT_EQ(menu->pGroupHeaderDefault.ScaleHeight(), 21);
}

} // namespace
} // namespace tavrin::test
