// Header drawing: the band, the ramp or the header picture, corners, the icon by state,
// the caption's place and alignment, and the button by state and colour style.

#include "menu_fixture.h"

#include "framework/image.h"

namespace tavrin::test {
namespace {

// Draws a single group header at fixed coordinates and reads the pixels back to check the band,
// icon, caption start and button. Draw clears the surface and calls DrawGroup directly, and the
// small readers return regions, the button square or the red rows of a column. Automatic redraw is
// switched off in SetUp, so what a test reads comes from its own calls. Test icons are solid red,
// which makes their place measurable as a run of red rows.
constexpr uint32_t kRed = 0x0000FF;
// Red is in the lowest byte and green in the one above, the order of a Win32 COLORREF.
constexpr uint32_t kGreen = 0x00FF00;

class HeaderTest : public SideMenuTest {
protected:
    void SetUp() override {
        SideMenuTest::SetUp();
        menu = AddMenu();
        group = AddGroup(*menu, "Caption");
        menu->put_AutoRedraw(false); // only the calls of the test draw
    }
    void TearDown() override {
        // The references are released before the base class tears down the form that hosts the
        // menu.
        group.reset();
        menu.reset();
        SideMenuTest::TearDown();
    }
    // One header at Top 100 on a cleared surface.
    void Draw() {
        menu->Cls();
        menu->DrawGroup(1, 12, 100, 242, 125);
    }
    // Right and bottom are included, and pixels run row by row, so two results compare only when
    // taken with the same bounds.
    std::vector<uint32_t> Pixels(int32_t left, int32_t top, int32_t right, int32_t bottom) {
        std::vector<uint32_t> pixels;
        for (int32_t y = top; y <= bottom; ++y)
            for (int32_t x = left; x <= right; ++x) pixels.push_back(menu->Point(float(x), float(y)));
        return pixels;
    }
    // The button is a square of 19 by 19 pixels: columns 219 to 237 and rows 102 to 120 in the
    // band that Draw uses.
    std::vector<uint32_t> Button() { return Pixels(242 - 23, 102, 242 - 5, 120); }
    // The rows of column x that are red.
    std::vector<int32_t> RedRows(int32_t x) { return RowsInColour(*menu, x, 95, 130, kRed); }

    Ref<xpSideMenu> menu;
    Ref<SideMenuGroup> group;
};

TEST_F(HeaderTest, TheBandRecordsWhereAndStartsTheCaptionWithoutIcon) {
    Draw();
    EXPECT_EQ(group->get_Where(), (plat::RECT{12, 100, 242, 125}));
    // Without an icon the caption starts 13 pixels into the band, at 25.
    EXPECT_FLOAT_EQ(menu->TextLeft, 12 + 13);
    // Corners in the control's BackColor, the ramp's white start next to them.
    for (auto [x, y] : {std::pair{12, 100}, {13, 100}, {12, 101}, {242, 100}, {241, 100}, {242, 101}})
        EXPECT_EQ(menu->Point(float(x), float(y)), 0xE39976u) << x << "," << y;
    EXPECT_EQ(menu->Point(14, 100), menu->pGroupHeaderDefault.Point(2, 0));
    EXPECT_EQ(menu->Point(100, 124), menu->pGroupHeaderDefault.Point(3, 20)); // the middle: column 3
    EXPECT_EQ(menu->Point(241, 110), menu->pGroupHeaderDefault.Point(110, 10)); // the ramp's end
    EXPECT_EQ(menu->Point(242, 110), 0xE39976u); // the band's last column
}

TEST_F(HeaderTest, IconsSitOnTheBottomAtNaturalSizeAndHigherWhenSized) {
    group->putref_Icon(Variant(SolidPicture(16, 16, kRed)));
    group->put_IconSize(0);
    Draw();
    EXPECT_EQ(RedRows(15), Range(108, 123));
    EXPECT_EQ(RedRows(30), Range(108, 123));
    EXPECT_EQ(RedRows(31), std::vector<int32_t>{});
    EXPECT_EQ(RedRows(14), std::vector<int32_t>{});
    EXPECT_FLOAT_EQ(menu->TextLeft, 12 + 19);

    group->put_IconSize(16);
    Draw();
    EXPECT_EQ(RedRows(15), Range(105, 120));
    EXPECT_FLOAT_EQ(menu->TextLeft, 12 + 19);

    group->put_IconSize(-4); // no icon; the caption moves left by the size, as an item's text
    Draw();
    EXPECT_EQ(RedRows(15), std::vector<int32_t>{});
    EXPECT_FLOAT_EQ(menu->TextLeft, 12 + 3 - 4);
}

TEST_F(HeaderTest, EachStateShowsOnlyItsOwnIcon) {
    group->putref_Icon(Variant(SolidPicture(16, 16, kRed)));
    // Only the hover and disabled icons are removed. The normal icon stays set, so any fallback to
    // it would show as red rows.
    group->putref_IconHover(Variant::Nothing());
    group->putref_IconDisabled(Variant::Nothing());
    group->put_MouseHover(true);
    Draw();
    EXPECT_EQ(RedRows(15), std::vector<int32_t>{});
    EXPECT_FLOAT_EQ(menu->TextLeft, 12 + 13);
    // Hover is taken back first, so the second drawing tests the disabled state alone.
    group->put_MouseHover(false);
    group->put_Enabled(false);
    Draw();
    EXPECT_EQ(RedRows(15), std::vector<int32_t>{});
    EXPECT_FLOAT_EQ(menu->TextLeft, 12 + 13);
}

TEST_F(HeaderTest, TheButtonFrameFollowsTheHoverAlsoWhenDisabled) {
    Draw();
    const std::vector<uint32_t> normal = Button();
    group->put_MouseHover(true);
    Draw();
    const std::vector<uint32_t> hovered = Button();
    EXPECT_NE(normal, hovered);
    // The group is disabled while still hovered, and the button must keep its hover look.
    group->put_Enabled(false);
    Draw();
    EXPECT_EQ(Button(), hovered);
}

TEST_F(HeaderTest, AnAlignmentOutsideTheEnumerationKeepsThePreviousOne) {
    // The starting value is set on the menu directly; 5 is no valid alignment and must leave it at
    // 2, while centre turns it into 1.
    menu->TextAlign = 2;
    group->put_Alignment(cSideMenuAlignment(5));
    Draw();
    EXPECT_EQ(menu->TextAlign, 2);
    group->put_Alignment(cSideMenuAlignCenter);
    Draw();
    EXPECT_EQ(menu->TextAlign, 1);
}

TEST_F(HeaderTest, AHeaderPictureIsStretchedOverTheBandWithCornersInBackColor) {
    group->putref_HeaderPicture(SolidPicture(10, 5, kGreen));
    // The ramp is made red so that any part of it showing through the green picture would be
    // noticed.
    menu->put_GroupsHeaderFrom(kRed);
    menu->put_GroupsHeaderTo(kRed);
    Draw();
    EXPECT_EQ(menu->Point(100, 101), kGreen);
    EXPECT_EQ(menu->Point(14, 124), kGreen);
    EXPECT_EQ(menu->Point(12, 100), 0xE39976u);
    EXPECT_EQ(menu->Point(241, 100), 0xE39976u);
}

TEST_F(HeaderTest, TheSpecialExpandedGroupShowsItsStylesCollapseButton) {
    group->put_SpecialGroup(true);
    menu->put_ColorStyle(cXPOlive);
    ASSERT_TRUE(group->get_Expanded());
    Draw();
    // On the button's disc (black in the mask) the picture shows in its own colours.
    auto on = [&](int16_t element) {
        const plat::StdPicture& mask = *menu->imgCollapsSpecialMask(element).Picture();
        const plat::StdPicture& picture = *menu->imgCollapsSpecial(element).Picture();
        size_t disc = 0, same = 0;
        for (int32_t y = 0; y < 19; ++y)
            for (int32_t x = 0; x < 19; ++x) {
                // Pixels are stored row by row, 19 to a row. Those not black in the mask lie
                // outside the disc and are not compared.
                if (mask.Pixels()[size_t(y * 19 + x)] != 0) continue;
                ++disc;
                same += menu->Point(float(242 - 23 + x), float(102 + y)) == picture.Pixels()[size_t(y * 19 + x)];
            }
        return std::pair{disc, same};
    };
    auto [disc, same] = on(2);
    // Guards the next check: with an empty disc, 0 equal to 0 would pass without comparing
    // anything.
    EXPECT_GT(disc, 100u);
    EXPECT_EQ(same, disc);
    EXPECT_LT(on(0).second, disc); // another style's button differs
}

TEST_F(HeaderTest, AColorStyleWithoutButtonDrawsEverythingElse) {
    // The styles with buttons are 0 to 2, so 3 makes the button step fail.
    menu->put_ColorStyle(cColorStyle(3));
    // Clears earlier records, so the single report counted below belongs to this drawing.
    plat::ClearMsgBoxRecords();
    Draw();
    // The band's place is recorded even though the drawing ends in an error.
    EXPECT_EQ(group->get_Where(), (plat::RECT{12, 100, 242, 125}));
    std::vector<std::string> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("130/DrawGroup"), std::string::npos) << reports[0];
}

TEST_F(HeaderTest, DrawingAHeaderAgainGivesTheSamePixels) {
    group->putref_Icon(Variant(SolidPicture(16, 16, kRed)));
    // Calls DrawGroup without the clearing that Draw does, so traces of the hover look would
    // remain visible if the second normal drawing did not cover them.
    menu->DrawGroup(1, 12, 100, 242, 125);
    const std::vector<uint32_t> first = Pixels(12, 100, 242, 125);
    group->put_MouseHover(true);
    menu->DrawGroup(1, 12, 100, 242, 125);
    group->put_MouseHover(false);
    menu->DrawGroup(1, 12, 100, 242, 125);
    EXPECT_EQ(Pixels(12, 100, 242, 125), first);
}

TEST_F(HeaderTest, NarrowHeadersStayInsideTheirBand) {
    menu->put_BackColor(0x123456);
    menu->Cls();
    menu->DrawGroup(1, 50, 100, 90, 125); // 40 pixels: less than the ramp's right part
    // The band's top row: the caption, which runs on to the control's right margin, is
    // centred lower, so these pixels do not depend on the caption font's widths.
    EXPECT_EQ(menu->Point(49, 101), 0xE39976u);
    EXPECT_NE(menu->Point(52, 101), 0xE39976u);
    EXPECT_EQ(menu->Point(91, 101), 0xE39976u);
    EXPECT_EQ(Reports(), std::vector<std::string>{});
}

TEST_F(HeaderTest, TheButtonStaysInsideNarrowBandsOrIsLeftOut) {
    // A plain green band without caption: the button's pixels depend on nothing else.
    group->putref_HeaderPicture(SolidPicture(10, 5, kGreen));
    group->put_Caption("");
    Draw();
    const std::vector<uint32_t> button = Button();
    const uint32_t margin = menu->Point(5, 110);
    struct Case {
        int32_t width;
        bool shown;
    } cases[] = {{40, true}, {23, true}, {22, false}, {5, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        menu->Cls();
        menu->DrawGroup(1, 50, 100, 50 + c.width, 125);
        for (int32_t x = 20; x < 50; ++x)
            ASSERT_EQ(menu->Point(float(x), 110), margin) << x;
        if (c.shown)
            EXPECT_EQ(Pixels(50 + c.width - 23, 102, 50 + c.width - 5, 120), button);
        else
            EXPECT_EQ(Pixels(50, 102, 50 + c.width - 1, 120), // the picture's columns
                      std::vector<uint32_t>(size_t(c.width) * 19, kGreen));
    }
    EXPECT_EQ(Reports(), std::vector<std::string>{});
}

} // namespace
} // namespace tavrin::test
