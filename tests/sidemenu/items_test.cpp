// Item drawing: rows by icon and text height, Where, hidden items, the border and the
// background picture, and the hosted control kept at the body's bottom.

#include "menu_fixture.h"

#include "framework/picture_box.h"

namespace tavrin::test {
namespace {

// Adds items to the first group of a menu and checks the outcome in two ways: by the rectangle an
// item gives through get_Where, and by pixels read back from the item window. The set-up builds
// the menu and the group for each test, so a test only has to add what it measures. Colours are in
// 0x00BBGGRR order, which makes kRed pure red and 0x00FF00 green. The test of the hosted control
// reads no pixels but the moves its stub has recorded.
constexpr uint32_t kRed = 0x0000FF;

class ItemsTest : public SideMenuTest {
protected:
    void SetUp() override {
        SideMenuTest::SetUp();
        menu = AddMenu();
        group = AddGroup(*menu, "Group");
    }
    // Both references go before the base tears down, so this class no longer holds the group or
    // the menu at that point.
    void TearDown() override {
        group.reset();
        menu.reset();
        SideMenuTest::TearDown();
    }
    plat::PictureBox& ItemWindow() { return menu->picItems(1); }
    // Gives the y values at which column x is red, over the full height of the window. Range names
    // its first and last row, so 24 rows from 8 are Range(8, 31).
    std::vector<int32_t> RedRows(int32_t x) {
        return RowsInColour(ItemWindow(), x, 0, int32_t(ItemWindow().ScaleHeight()), kRed);
    }

    Ref<xpSideMenu> menu;
    Ref<SideMenuGroup> group;
};

TEST_F(ItemsTest, ASizedIconMakesItsRowAsTallAsTheIcon) {
    Ref<SideMenuItem> a = AddItem(*group, "Sized", SolidPicture(16, 16, kRed), 24, Font("Tahoma", 8.0));
    Ref<SideMenuItem> b = AddItem(*group, "Next", nullptr, 0, Font("Tahoma", 8.0));
    const int32_t W = int32_t(ItemWindow().ScaleWidth());
    // The control is 258 wide and the default side margins are 12 and 16: 258 - 12 - 16 = 230.
    EXPECT_EQ(W, 230);
    EXPECT_EQ(a->get_Where(), (plat::RECT{12, 8, W, 32}));
    // The first row ends at 8 + 24 = 32, a gap of 4 follows, and the 13-pixel text line runs from
    // 36 to 49.
    EXPECT_EQ(b->get_Where(), (plat::RECT{12, 36, W, 49}));
    EXPECT_EQ(RedRows(15), Range(8, 31)); // drawn 24 x 24 from (x + 3, y)
    // Column 38 is the icon's last, 15 + 24 - 1, so the picture is stretched from 16 to 24 pixels
    // in width as well as in height.
    EXPECT_EQ(RedRows(38), Range(8, 31));
    EXPECT_EQ(RedRows(39), std::vector<int32_t>{});
    EXPECT_EQ(Reports(), std::vector<std::string>{});
}

TEST_F(ItemsTest, ASmallIconBesideTallerTextIsCentredInTheRow) {
    // Size 0 leaves the picture at its own 12 pixels, so the 16-pixel text line sets the row's
    // height.
    Ref<SideMenuItem> a = AddItem(*group, "Small", SolidPicture(12, 12, kRed), 0, Font("Tahoma", 9.75));
    Ref<SideMenuItem> b = AddItem(*group, "Next", nullptr, 0, Font("Tahoma", 9.75));
    EXPECT_EQ(a->get_Where().bottom - a->get_Where().top, 16);
    EXPECT_EQ(b->get_Where().top, 8 + 16 + 4);
    // The 4 spare pixels are halved: the icon starts at 8 + (16 - 12) / 2 = 10 and fills 12 rows.
    EXPECT_EQ(RedRows(15), Range(10, 21));
}

TEST_F(ItemsTest, AHiddenItemLetsTheNextRowMoveUpAndKeepsItsWhere) {
    Ref<SideMenuItem> a = AddItem(*group, "One", nullptr, 0, Font("Tahoma", 8.0));
    Ref<SideMenuItem> b = AddItem(*group, "Two", nullptr, 0, Font("Tahoma", 8.0));
    Ref<SideMenuItem> c = AddItem(*group, "Three", nullptr, 0, Font("Tahoma", 8.0));
    // Taken before the item is hidden, as the place that the third item has to move into. One row
    // step is 13 for the text plus 4 for the gap.
    const plat::RECT second = b->get_Where();
    EXPECT_EQ(second.top, 8 + 17);
    EXPECT_EQ(c->get_Where().top, 8 + 17 + 17);
    b->put_Visible(false);
    EXPECT_EQ(c->get_Where(), second);
    // Two items now give the same rectangle, so Where alone does not tell which of them is on
    // screen.
    EXPECT_EQ(b->get_Where(), second);
    (void)a;
}

TEST_F(ItemsTest, TheBorderLeavesTheTopOpenAndTheBackgroundSitsBottomRight) {
    group->put_BorderColor(0x00FF00);
    group->putref_Background(SolidPicture(5, 4, kRed));
    AddItem(*group, "One", nullptr, 0, Font("Tahoma", 8.0));
    plat::PictureBox& box = ItemWindow();
    // Read after the item is added, because the body's height depends on its items.
    const float W = box.ScaleWidth(), H = box.ScaleHeight();
    EXPECT_EQ(box.Point(0, 0), 0x00FF00u);
    EXPECT_EQ(box.Point(0, H - 1), 0x00FF00u);
    EXPECT_EQ(box.Point(W / 2, H - 1), 0x00FF00u);
    EXPECT_EQ(box.Point(W - 1, 0), 0x00FF00u);
    // The side lines begin in row 0, so both top corners are green while the middle of that row is
    // not.
    EXPECT_NE(box.Point(W / 2, 0), 0x00FF00u);
    EXPECT_EQ(box.Point(W - 2, H - 2), kRed);
    // The 5 x 4 picture lies just inside the one-pixel border, in columns W - 6 to W - 2 and rows
    // H - 5 to H - 2. The two checks that follow probe one pixel beyond its left and upper edges.
    EXPECT_EQ(box.Point(W - 6, H - 5), kRed);
    EXPECT_NE(box.Point(W - 7, H - 5), kRed);
    EXPECT_NE(box.Point(W - 6, H - 6), kRed);
}

TEST_F(ItemsTest, AHostedControlKeepsItsBottomAtTheBodysBottom) {
    auto hosted = plat::MakeRef<HostedStub>(menu->picGroups(1).hWnd(), 1500.0);
    group->putref_Container(hosted);
    // This run measures the hosted control: 1500 twips at 15 twips a pixel give the 100 expected
    // next.
    menu->CheckScrollBar();
    ASSERT_FLOAT_EQ(group->get_OrHeight(), 100);
    group->put_ExpandState(50);
    menu->Redraw();
    ASSERT_FALSE(hosted->moves.empty());
    EXPECT_DOUBLE_EQ(hosted->moves.back().left, 0);
    // Half of the 100 pixels show, so the control is shifted up by the hidden 50, which is 50 * 15
    // = 750 twips.
    EXPECT_DOUBLE_EQ(hosted->moves.back().top, -750);
    EXPECT_DOUBLE_EQ(hosted->moves.back().width, 230 * 15);
    EXPECT_TRUE(menu->picGroups(1).Visible());
    EXPECT_FALSE(ItemWindow().Visible());
}

// A negative IconSize draws no icon, and the text starts IconSize pixels to the left of
// where an icon would have put it (x + 3 + IconSize).
TEST_F(ItemsTest, ANegativeIconSizeDrawsNoIconAndMovesTheTextLeft) {
    const Variant m = Variant::Missing();
    const Ref<plat::StdFont> font = Font("Tahoma", 9.75);
    // The icon is green and the text red, so one scan can look for the text and another for traces
    // of the icon.
    const Ref<plat::StdPicture> icon = SolidPicture(16, 16, 0x00FF00);
    Ref<SideMenuItem> sized = AddItem(*group, {Variant("W"), m, Variant(icon), Variant(icon), m,
                                               Variant(int32_t(kRed)), Variant(font), m, m, Variant(int16_t(-8))});
    Ref<SideMenuItem> plain = AddItem(*group, {Variant("W"), m, m, m, m, Variant(int32_t(kRed)), Variant(font)});
    // The first column of a row (after the border) that holds text.
    auto firstInk = [&](const plat::RECT& row) {
        // Columns form the outer loop, so the first hit is the leftmost one. The scan leaves out
        // the border column at either end and gives -1 if the row holds no red.
        for (int32_t x = 1; x < row.right - 1; ++x)
            for (int32_t y = row.top; y < row.bottom; ++y)
                if (ItemWindow().Point(float(x), float(y)) == kRed) return x;
        return -1;
    };
    const int32_t plainInk = firstInk(plain->get_Where());
    ASSERT_GT(plainInk, 0);
    // The icon's inset of 3 still counts, so the text begins 5 pixels further left than in the row
    // without an icon.
    EXPECT_EQ(firstInk(sized->get_Where()), plainInk + 3 - 8);
    EXPECT_EQ(sized->get_Where().bottom - sized->get_Where().top,
              plain->get_Where().bottom - plain->get_Where().top); // the text's height
    // Searches the whole body, not just the icon's usual place. ASSERT stops at the first green
    // pixel instead of reporting each one.
    for (int32_t x = 0; x < int32_t(ItemWindow().ScaleWidth()); ++x)
        for (int32_t y = 0; y < int32_t(ItemWindow().ScaleHeight()); ++y)
            ASSERT_NE(ItemWindow().Point(float(x), float(y)), 0x00FF00u) << x << "," << y;
    EXPECT_EQ(Reports(), std::vector<std::string>{});
}

} // namespace
} // namespace tavrin::test
