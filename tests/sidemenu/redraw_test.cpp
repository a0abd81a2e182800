// Redraw: the stacking of headers and bodies, the scroll offset, the room for the scroll
// bar, groups below the view, and the background.

#include "menu_fixture.h"

#include "framework/picture_box.h"
#include "gdi/window_surface.h"

#include <limits>

namespace tavrin::test {
namespace {

// A function call keeps the four commas inside parentheses; a braced RECT written straight into
// EXPECT_EQ would be split into several macro arguments.
plat::RECT Rect(int32_t l, int32_t t, int32_t r, int32_t b) { return plat::RECT{l, t, r, b}; }

// The expected numbers in the cases share one sum: the first header starts at 19 and is 25 tall,
// an open body adds 76, and a gap of 15 precedes the next header, so the second starts at 19 + 25
// + 76 + 15 = 135.
class RedrawTest : public SideMenuTest {
protected:
    // Two groups on the default-size menu; the first with three rows of 16-pixel icons in
    // Tahoma 8 (OrHeight 76).
    void SetUp() override {
        SideMenuTest::SetUp();
        menu = AddMenu();
        first = AddGroup(*menu, "First");
        for (const char* text : {"a", "b", "c"})
            AddItem(*first, text, SolidPicture(16, 16, 0xFF), 16, Font("Tahoma", 8.0));
        second = AddGroup(*menu, "Second");
        // The cases below build on this height, so a different row measure stops the test here
        // instead of failing in every position.
        ASSERT_FLOAT_EQ(first->get_OrHeight(), 76);
    }
    // The test's own references go first, because the base class then unloads the host form and
    // should not find the menu or its groups still held from here.
    void TearDown() override {
        menu.reset();
        first.reset();
        second.reset();
        SideMenuTest::TearDown();
    }
    // The RECT only carries four numbers: its right field holds the width and its bottom field the
    // height of the body window. It must not be compared with get_Where, which holds real edges.
    plat::RECT Body(int16_t n) {
        plat::PictureBox& b = menu->picGroups(n);
        return Rect(plat::CLng(b.Left()), plat::CLng(b.Top()), plat::CLng(b.Width()), plat::CLng(b.Height()));
    }

    Ref<xpSideMenu> menu;
    Ref<SideMenuGroup> first, second;
};

TEST_F(RedrawTest, GroupsStackWithTheirBodies) {
    menu->Redraw();
    EXPECT_EQ(first->get_Where(), Rect(12, 19, 242, 44));
    EXPECT_EQ(Body(1), Rect(12, 44, 230, 76)); // left, top, width, height
    EXPECT_TRUE(menu->picGroups(1).Visible());
    EXPECT_TRUE(menu->picItems(1).Visible());
    EXPECT_EQ(second->get_Where().top, 135); // 44 + 76 + 15
    EXPECT_FALSE(menu->picGroups(2).Visible()); // no items: no body
    EXPECT_EQ(Reports(), std::vector<std::string>{});
}

// A long menu loads a body and an item window for every group, each as large as the first
// one's; those below the view are never drawn on and hold no pixels.
TEST_F(RedrawTest, WindowsOfGroupsBelowTheViewHoldNoPixels) {
    menu->Redraw();
    std::vector<Ref<SideMenuGroup>> groups{first, second};
    for (int g = 3; g <= 12; ++g) {
        groups.push_back(AddGroup(*menu, "G" + std::to_string(g)));
        for (const char* text : {"a", "b", "c"}) AddItem(*groups.back(), {Variant(text)});
    }
    menu->Redraw();
    auto pixelsHeld = [&](int16_t n) {
        // Either window counts, so a group passes as empty only when both its body and its item
        // window are without pixels.
        return plat::GetWindowSurface(menu->picGroups(n).hWnd())->Allocated() ||
               plat::GetWindowSurface(menu->picItems(n).hWnd())->Allocated();
    };
    EXPECT_TRUE(pixelsHeld(1)) << "the first group's items are drawn";
    int16_t below = 0;
    for (int16_t n = 1; n <= 12; ++n)
        if (groups[size_t(n - 1)]->get_Where().top > 364) {
            // 364 is the height of the view. A header that starts exactly there still counts as in
            // view, so the search wants a top above it and keeps the first group that qualifies.
            below = n;
            break;
        }
    ASSERT_GT(below, 2) << "some groups must lie below the view";
    for (int16_t n = below; n <= 12; ++n) {
        EXPECT_FALSE(menu->picGroups(n).Visible()) << n;
        EXPECT_FALSE(pixelsHeld(n)) << n;
        // The window has its full width although nothing was drawn on it, so missing pixels do not
        // come from a window that was never sized.
        EXPECT_EQ(menu->picItems(n).Width(), menu->picItems(1).Width()) << n;
    }
    EXPECT_EQ(Reports(), std::vector<std::string>{});
}

TEST_F(RedrawTest, APartlyOpenBodyShowsTheBottomOfItsItemWindow) {
    // Half open means 76 * 50 / 100 = 38 for the body. The item window keeps its full 76 and moves
    // up by the hidden part, 38 - 76 = -38, and the second header follows at 44 + 38 + 15 = 97.
    first->put_ExpandState(50);
    menu->Redraw();
    EXPECT_FLOAT_EQ(first->get_Height(), 38);
    EXPECT_EQ(Body(1), Rect(12, 44, 230, 38));
    EXPECT_FLOAT_EQ(menu->picItems(1).Top(), -38);
    EXPECT_FLOAT_EQ(menu->picItems(1).Height(), 76);
    EXPECT_EQ(second->get_Where().top, 97);

    // Fully closed, the body adds nothing and only the gap remains: 44 + 0 + 15 = 59.
    first->put_ExpandState(0);
    menu->Redraw();
    EXPECT_FALSE(menu->picGroups(1).Visible());
    EXPECT_EQ(second->get_Where().top, 59);
}

TEST_F(RedrawTest, TheScrollOffsetMovesEveryHeaderUp) {
    // Max is raised first so that 40 lies inside the bar's range. The offset is then subtracted
    // from both edges: 19 - 40 = -21 and 44 - 40 = 4.
    menu->VS.Late().Put("Max", int32_t(100));
    menu->VS.Late().Put("Value", int32_t(40));
    menu->Redraw();
    EXPECT_EQ(first->get_Where(), Rect(12, -21, 242, 4));
}

TEST_F(RedrawTest, OnlyTheExactTagTrueLeavesRoomForTheScrollBar) {
    plat::ControlSite& bar = menu->VS.Extender();
    ASSERT_FLOAT_EQ(bar.Width(), 17);
    struct Case {
        // The comparison is case-sensitive. With "true" the right edge gives up the width of the
        // bar, 242 - 17 = 225; the other tags leave it at 242.
        const char* tag;
        int32_t right;
    } cases[] = {{"true", 225}, {"TRUE", 242}, {"", 242}, {"false", 242}};
    for (const Case& c : cases) {
        bar.SetTag(c.tag);
        menu->Redraw();
        EXPECT_EQ(first->get_Where().right, c.right) << c.tag;
        EXPECT_EQ(Body(1).right, c.right - 12) << c.tag; // the body width
    }
}

TEST_F(RedrawTest, GroupsBelowTheViewGetARectangleBelowItAndNoBody) {
    // The setter redraws by itself, so no Redraw call is needed. The second header would start at
    // 364 + 25 + 76 + 15 = 480, beyond the view, and gets the stand-by rectangle one pixel below
    // it, 365 to 390.
    menu->put_OffsetTop(364); // the first header starts at ScaleHeight: still drawn
    EXPECT_EQ(first->get_Where(), Rect(12, 364, 242, 389));
    EXPECT_EQ(second->get_Where(), Rect(0, 365, 257, 390));

    menu->put_OffsetTop(365);
    EXPECT_EQ(first->get_Where(), Rect(0, 365, 257, 390));
    EXPECT_EQ(second->get_Where(), Rect(0, 365, 257, 390));
    EXPECT_FALSE(menu->picGroups(1).Visible());
}

TEST_F(RedrawTest, InvisibleGroupsTakeNoRoomAndRemovedGroupsLoseTheirBodies) {
    Ref<SideMenuGroup> third = AddGroup(*menu, "Third");
    AddItem(*third, "x", nullptr, 0, Font("Tahoma", 8.0));
    // With the second group hidden, the third moves up to the place the second had, 135, yet keeps
    // its own body window, number 3.
    second->put_Visible(false);
    EXPECT_EQ(third->get_Where().top, 135);
    EXPECT_TRUE(menu->picGroups(3).Visible());
    menu->get_Groups()->Remove(3);
    EXPECT_FALSE(menu->picGroups(3).Visible());
    menu->get_Groups()->Clear();
    EXPECT_FALSE(menu->picGroups(1).Visible());
    // The point lies inside the rectangle of the former first header (12 to 242, 19 to 44), so a
    // header left over from before Clear would show here.
    EXPECT_EQ(menu->Point(100, 30), 0xE39976u); // only the background
}

TEST_F(RedrawTest, ANarrowControlDrawsHeadersWithoutBodies) {
    // The body width is the control's width less 12 on the left and 16 on the right, here 32 - 28
    // = 4. No body is shown at that width, and it takes no room either: the second header comes
    // right after the first one and the gap.
    Size(12 + 16 + 4, 200); // body width 4
    EXPECT_FALSE(menu->picGroups(1).Visible());
    EXPECT_EQ(second->get_Where().top, 19 + 25 + 15);
}

TEST_F(RedrawTest, GradientBackgroundsRunInTheirDirection) {
    // Without groups, no header or body covers the points that are read.
    menu->get_Groups()->Clear();
    menu->put_GradientColor1(0x0000FF);
    menu->put_GradientColor2(0xFF0000);
    menu->put_Gradient(cSideMenuGradientHor);
    EXPECT_EQ(menu->Point(0, 100), 0x0000FFu); // FromColor at the left
    EXPECT_NE(menu->Point(0, 100), menu->Point(257, 100));
    EXPECT_EQ(menu->Point(10, 0), menu->Point(10, 363));
    menu->put_Gradient(cSideMenuGradient(5)); // any other value: vertical
    EXPECT_EQ(menu->Point(0, 363), 0x0000FFu);  // FromColor at the bottom
    EXPECT_NE(menu->Point(0, 10), menu->Point(0, 363));
}

TEST_F(RedrawTest, NothingIsPaintedWhileLoading) {
    plat::PropertyBag stored;
    stored.WriteProperty("OffsetLeft", "wide"); // ends the load with Loading set
    Ref<xpSideMenu> broken = AddMenu(&stored, "Broken");
    // The green pixel is a marker: had Redraw painted the background, it would be gone.
    broken->PSet(5, 5, 0x00FF00);
    broken->Redraw();
    EXPECT_EQ(broken->Point(5, 5), 0x00FF00u);
}

TEST_F(RedrawTest, AFirstHeaderTopBeyondThe32BitRangeIsReportedAsOverflow) {
    // Automatic redrawing is off so that the extreme offset is not laid out before the scroll
    // value is in place.
    menu->put_AutoRedraw(false);
    menu->put_OffsetTop(std::numeric_limits<int32_t>::min());
    menu->VS.Late().Put("Value", int32_t(10));
    // The first top is the offset less the scroll value, and -2147483648 - 10 no longer fits in 32
    // bits. Had the bar kept 0 instead of 10, the sum would fit and the case would prove nothing.
    ASSERT_EQ(plat::CLng(menu->VS.Late().Get("Value")), 10);
    // Reports from the preparation are dropped, so the single one expected below comes from
    // Redraw.
    plat::ClearMsgBoxRecords();
    menu->Redraw();
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_NE(Reports()[0].find("Error no.: 6"), std::string::npos) << Reports()[0];
    EXPECT_NE(Reports()[0].find("0/Redraw"), std::string::npos) << Reports()[0];
}

} // namespace
} // namespace tavrin::test
