// Layout: body heights (CalcHeight, the OrHeight cache, hosted controls in twips), the
// content height and the scroll bar, and SetContainer.

#include "menu_fixture.h"

#include "framework/picture_box.h"
#include "win32/window.h"

#include <limits>

namespace tavrin::test {
namespace {

// Checks the heights the menu computes: for one body, for the whole content and for the scroll bar
// that follows from it. The content height starts at the top margin and takes header, body height
// and group distance for each visible group; the bar's Max is what exceeds the control's height.
// Body heights are kept in OrHeight once known, while hosted controls are asked in twips. The
// helpers read the bar from two sides: visibility and tag from its site, Max and Value by name
// from the control itself.
class LayoutTest : public SideMenuTest {
protected:
    plat::ControlSite& Bar(xpSideMenu& menu) { return menu.VS.Extender(); }
    int32_t BarMax(xpSideMenu& menu) { return plat::CLng(menu.VS.Late().Get("Max")); }
    int32_t BarValue(xpSideMenu& menu) { return plat::CLng(menu.VS.Late().Get("Value")); }
};

TEST_F(LayoutTest, ContentHeightShowsTheBarWhenTheControlIsShorterAndHidesItOtherwise) {
    Ref<xpSideMenu> menu = AddMenu();
    Ref<SideMenuGroup> first = AddGroup(*menu, "First");
    Ref<SideMenuGroup> second = AddGroup(*menu, "Second", {Variant::Missing(), Variant::Missing(), Variant::Missing(),
                                                            Variant::Missing(), Variant::Missing(), Variant::Missing(),
                                                            Variant::Missing(), Variant::Missing(), Variant::Missing(),
                                                            Variant::Missing(), Variant(false)});
    ASSERT_FALSE(second->get_Expanded());
    // The group has no items, so 60 can't come from measuring; the check further down that it is
    // still 60 shows that the stored value was used.
    first->put_OrHeight(60); // cached: not measured again
    // 19 + (25 + 60 + 15) + (25 + 0 + 15) - 15 + 15 = 159
    Size(258, 140);
    menu->CheckHeightScroll();
    // 159 of content in a control 140 high leaves 19 to scroll.
    EXPECT_EQ(BarMax(*menu), 19);
    EXPECT_TRUE(Bar(*menu).Visible());
    EXPECT_EQ(Bar(*menu).Tag(), "true");
    EXPECT_FLOAT_EQ(first->get_OrHeight(), 60);

    // Moves the bar off zero first; otherwise the check for the reset to 0 would prove nothing.
    menu->VS.Late().Put("Value", int32_t(10));
    Size(258, 159); // not strictly shorter: hidden, offset back to 0
    EXPECT_FALSE(Bar(*menu).Visible());
    EXPECT_EQ(BarValue(*menu), 0);
    EXPECT_EQ(Bar(*menu).Tag(), "false");

    // With no groups nothing is touched, also after the bar was shown.
    Size(258, 100);
    // At height 100 the 159 pixels no longer fit, so the bar is back before the groups go.
    ASSERT_EQ(Bar(*menu).Tag(), "true");
    menu->get_Groups()->Clear();
    menu->CheckHeightScroll();
    EXPECT_EQ(Bar(*menu).Tag(), "true");
    EXPECT_TRUE(Bar(*menu).Visible());
    EXPECT_EQ(Reports(), std::vector<std::string>{});
}

TEST_F(LayoutTest, InvisibleGroupsAddNothing) {
    Ref<xpSideMenu> menu = AddMenu();
    Ref<SideMenuGroup> a = AddGroup(*menu, "A");
    Ref<SideMenuGroup> b = AddGroup(*menu, "B");
    // Both groups are hidden but still in the collection, so the height is computed here, unlike
    // with an empty collection.
    a->put_Visible(false);
    b->put_Visible(false);
    Size(258, 18); // shorter than OffsetTop 19, the content height with no visible group
    // 19 - 18 = 1. With no visible group the height is the top margin alone, without the bottom
    // margin.
    EXPECT_EQ(BarMax(*menu), 1);
    EXPECT_EQ(Bar(*menu).Tag(), "true");
}

struct RowCase {
    const char* font;
    double points;
    float expected;
};

TEST_F(LayoutTest, CalcHeightCountsTheLargerOfIconAndTextPerRow) {
    // Tahoma 8 has a 13-pixel line, DejaVu Sans 13 a 20-pixel line.
    const RowCase cases[] = {{"Tahoma", 8.0, 76}, {"DejaVu Sans", 13.0, 88}};
    // The icon is 16 high in both cases. Over a 13-pixel line it decides the row: 8 + 3 x (16 + 4)
    // + 8 = 76. Next to a 20-pixel line the text does: 8 + 3 x (20 + 4) + 8 = 88.
    for (const RowCase& c : cases) {
        // The font's first letter goes into the name, so the two menus are called MenuT and MenuD.
        Ref<xpSideMenu> menu = AddMenu(nullptr, std::string("Menu") + c.font[0]);
        Ref<SideMenuGroup> group = AddGroup(*menu, "G");
        for (const char* text : {"a", "b", "c"})
            AddItem(*group, text, SolidPicture(16, 16, 0xFF), 16, Font(c.font, c.points));
        EXPECT_FLOAT_EQ(menu->CalcHeight(1), c.expected) << c.font;
        EXPECT_FLOAT_EQ(group->get_OrHeight(), c.expected) << c.font;
    }
}

TEST_F(LayoutTest, CalcHeightMeasuresIconsWithoutSizeAndSkipsMissingIcons) {
    Ref<xpSideMenu> menu = AddMenu();
    Ref<SideMenuGroup> group = AddGroup(*menu, "G");
    // An icon size without an icon counts for nothing: the row is 13 high, not 16.
    AddItem(*group, "no icon", nullptr, 16, Font("Tahoma", 8.0));           // 13
    AddItem(*group, "tall icon", SolidPicture(8, 30, 0), 0, Font("Tahoma", 8.0)); // 30
    Ref<SideMenuItem> hidden = AddItem(*group, "hidden", nullptr, 0, Font("Tahoma", 8.0));
    hidden->put_Visible(false); // still counted
    EXPECT_FLOAT_EQ(menu->CalcHeight(1), 8 + (13 + 4) + (30 + 4) + (13 + 4) + 8);
    group->put_Visible(false);
    EXPECT_FLOAT_EQ(menu->CalcHeight(1), 0);
    // An unknown key gives 0 just as a hidden group does, but it also leaves a report. The return
    // value alone doesn't tell the two apart.
    EXPECT_FLOAT_EQ(menu->CalcHeight("nothing"), 0);
    std::vector<std::string> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("10/CalcHeight"), std::string::npos) << reports[0];
}

TEST_F(LayoutTest, HostedControlsGiveTheirHeightInTwipsOnEveryRun) {
    Ref<xpSideMenu> menu = AddMenu();
    Ref<SideMenuGroup> a = AddGroup(*menu, "A");
    Ref<SideMenuGroup> b = AddGroup(*menu, "B");
    auto tall = plat::MakeRef<HostedStub>(menu->picGroups(1).hWnd(), 1500.0);
    // 1000 is no multiple of 15, so this body height has a fraction, which OrHeight keeps; the
    // bar's Max is whole.
    auto odd = plat::MakeRef<HostedStub>(menu->picGroups(1).hWnd(), 1000.0);
    a->putref_Container(tall);
    b->putref_Container(odd);
    Size(258, 100);
    EXPECT_FLOAT_EQ(a->get_OrHeight(), 100);
    EXPECT_FLOAT_EQ(b->get_OrHeight(), float(1000.0 / 15.0));
    // 19 + (25 + 100 + 15) = 159, then 159 + 25 = 184, + 66.67 + 15 = 265.67 -> 266; - 15 + 15
    EXPECT_EQ(BarMax(*menu), 266 - 100);
}

TEST_F(LayoutTest, SetContainerMovesTheWindowIntoTheBodyOfThePresentPosition) {
    Ref<xpSideMenu> menu = AddMenu();
    AddGroup(*menu, "A");
    Ref<SideMenuGroup> b = AddGroup(*menu, "B", {Variant("KeyB")});
    Ref<SideMenuGroup> c = AddGroup(*menu, "C");
    ASSERT_TRUE(menu->picGroups.Exists(3));
    menu->get_Groups()->Remove(1); // B is now at position 1
    // After the removal two groups are left, so body 3 belongs to neither and its window can play
    // the hosted control.
    plat::PictureBox& own = menu->picGroups(3);
    Ref<plat::Object> hosted = plat::MakeRef<HostedStub>(own.hWnd(), 1500.0);
    plat::HWND window = own.hWnd();
    menu->SetContainer("KeyB", hosted);
    EXPECT_EQ(b->get_Container().get(), hosted.get());
    // The key leads to the group's position now, 1, and not to the position 2 it was added at.
    EXPECT_EQ(plat::GetParent(window), menu->picGroups(1).hWnd());
    EXPECT_FLOAT_EQ(b->get_OrHeight(), 0); // not measured until the next recomputation
    menu->CheckScrollBar();
    EXPECT_FLOAT_EQ(b->get_OrHeight(), 100);

    menu->SetContainer("none", hosted);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_NE(Reports()[0].find("10/SetContainer"), std::string::npos);
    (void)c;
}

// Margins near the ends of the 32-bit range: the content height overflows and is reported
// as Overflow (6), as every 32-bit sum of the menu is, instead of wrapping round.
TEST_F(LayoutTest, AContentHeightBeyondThe32BitRangeIsReportedAsOverflow) {
    Ref<xpSideMenu> menu = AddMenu();
    AddGroup(*menu, "A");
    menu->put_AutoRedraw(false);
    // The margin already is the largest 32-bit value, so adding the first header exceeds the
    // range.
    menu->put_OffsetTop(std::numeric_limits<int32_t>::max());
    // Cleared after the margin is set, so that the one report counted below comes from
    // CheckScrollBar.
    plat::ClearMsgBoxRecords();
    menu->CheckScrollBar();
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_NE(Reports()[0].find("Error no.: 6"), std::string::npos) << Reports()[0];
    EXPECT_NE(Reports()[0].find("40/CheckHeightScroll"), std::string::npos) << Reports()[0];
}

// The smallest 32-bit offset puts the first body window far above the view: its place is
// clamped by the window layer instead of wrapping round, and nothing is reported.
TEST_F(LayoutTest, TheSmallestOffsetTopPlacesTheBodyFarAboveWithoutWrapping) {
    Ref<xpSideMenu> menu = AddMenu();
    Ref<SideMenuGroup> group = AddGroup(*menu, "A");
    AddItem(*group, {Variant("One")});
    plat::ClearMsgBoxRecords();
    menu->put_OffsetTop(std::numeric_limits<int32_t>::min());
    EXPECT_TRUE(Reports().empty()) << Reports()[0];
    plat::RECT body;
    ASSERT_TRUE(plat::GetWindowPlacementRect(menu->picGroups(1).hWnd(), &body));
    EXPECT_LT(body.top, -(1 << 20));
    EXPECT_GT(body.bottom, body.top);
}

} // namespace
} // namespace tavrin::test
