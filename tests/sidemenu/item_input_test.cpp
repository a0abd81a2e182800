// Mouse input in the item windows: item hover with its tool tip and hand pointer, presses
// and releases with ItemDown, ItemUp and ItemClick, and the control's own mouse events in
// the control's pixels.

#include "input_fixture.h"

namespace tavrin::test {
namespace {

// Builds a menu of two groups and drives its item windows with injected input; each test then
// compares the rows recorded by the base fixture, and the control's hover and press fields, with
// what the step should cause. Item 2 of group 1 is the one link item, so the hand pointer can be
// told from the default. Gap and InControl supply the points that miss the items and the
// coordinates expected in the mouse rows.
class ItemInputTest : public MenuInputTest {
  protected:
    void SetUp() override {
        MenuInputTest::SetUp();
        AddGroup("g1", 3);
        AddGroup("g2", 2);
        Item(*Group(1), 2)->put_LinkCursor(true);
        // Anything recorded while the groups were being built is dropped, so a test compares only
        // rows it caused.
        rows.clear();
    }
    plat::PictureBox& Items(int16_t i) { return menu->picItems(i); }
    // The control-surface pixels of a point of item window i.
    std::string InControl(int16_t i, int32_t x, int32_t y) {
        // The point goes through the screen and back with the real window positions, in whole
        // pixels. The text therefore doesn't depend on the Top and Left that the control keeps,
        // and it has the form of the last two arguments in a MouseMove, MouseDown or MouseUp row.
        plat::POINT p{x, y};
        plat::ClientToScreen(Items(i).hWnd(), &p);
        plat::ScreenToClient(menu->hWnd(), &p);
        return std::to_string(p.x) + " " + std::to_string(p.y);
    }
    // A point of item window i between item j and the next one, or below the last one.
    std::pair<int32_t, int32_t> Gap(int16_t i, int32_t j) {
        plat::RECT w = Item(*Group(i), j)->get_Where();
        // An item owns its bottom row too, so bottom + 1 is the first row that misses it.
        return {(w.left + w.right) / 2, w.bottom + 1};
    }
};

// The steps form one walk: each starts with the pointer and hover the step before it left, so
// their order can't be changed. With logMoves on, the rows also show that a move which enters or
// leaves an item raises no MouseMove; only a move that changes no hover does.
TEST_F(ItemInputTest, HoverEntersAndLeavesItemsWithTipAndPointer) {
    logMoves = true;
    const plat::RECT w1 = Item(*Group(1), 1)->get_Where();
    const auto gap = Gap(1, 3); // plain names: lambdas below capture them
    const int32_t gx = gap.first, gy = gap.second;
    struct Step {
        const char* what;
        std::function<void()> move;
        Rows rows;
        int32_t hoverItem;
        std::string tip;
        bool hand;
    };
    const Step steps[] = {
        {"onto item 1", [&] { MoveToItem(1, 1); }, {"ItemEnter 1 g1 1 g1.1"}, 1, "tip g1.1", false},
        {"within item 1",
         [&] { MoveIn(Items(1).hWnd(), w1.left + 2, w1.top + 1); },
         {"MouseMove 0 0 " + InControl(1, w1.left + 2, w1.top + 1)},
         1,
         "tip g1.1",
         false},
        {"onto link item 2",
         [&] { MoveToItem(1, 2); },
         {"ItemLeave 1 g1 1 g1.1", "ItemEnter 1 g1 2 g1.2"},
         2,
         "tip g1.2",
         true},
        // Straight onto a plain item the hand stays.
        {"onto item 3",
         [&] { MoveToItem(1, 3); },
         {"ItemLeave 1 g1 2 g1.2", "ItemEnter 1 g1 3 g1.3"},
         3,
         "tip g1.3",
         true},
        {"below the items",
         [&] { MoveIn(Items(1).hWnd(), gx, gy); },
         {"ItemLeave 1 g1 3 g1.3"},
         0,
         "",
         false},
        {"again below",
         [&] { MoveIn(Items(1).hWnd(), gx, gy); },
         {"MouseMove 0 0 " + InControl(1, gx, gy)},
         0,
         "",
         false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        rows.clear();
        s.move();
        EXPECT_EQ(rows, s.rows);
        EXPECT_EQ(menu->HoverItem, s.hoverItem);
        EXPECT_EQ(ItemTip(1), s.tip);
        EXPECT_EQ(ShowsHand(Items(1)), s.hand);
        // Exactly the hovered item may carry the flag; with hoverItem 0 all three must be clear.
        for (int32_t j = 1; j <= 3; ++j)
            EXPECT_EQ(Item(*Group(1), j)->get_MouseHover(), j == s.hoverItem) << j;
    }
    EXPECT_EQ(Reports(), Rows{});
}

TEST_F(ItemInputTest, EveryEdgeOfAnItemBelongsToIt) {
    // Its right edge is the item window's width, one past the window's last column.
    const plat::RECT w = Item(*Group(1), 2)->get_Where();
    const auto gap = Gap(1, 3); // plain names: lambdas below capture them
    const int32_t gx = gap.first, gy = gap.second;
    struct Case {
        // Top and bottom rows both count as hits, and one pixel beyond either must miss.
        int32_t x, y;
        bool hit;
    } cases[] = {
        {w.left, w.top, true},
        {w.left, w.bottom, true},
        {(w.left + w.right) / 2, w.top, true},
        {w.left, w.top - 1, false},
        {w.left, w.bottom + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        MoveIn(Items(1).hWnd(), gx, gy); // nothing hovered
        MoveIn(Items(1).hWnd(), c.x, c.y);
        EXPECT_EQ(Item(*Group(1), 2)->get_MouseHover(), c.hit);
    }
}

// Neither crossing between header and item window raises a leave event. HoverGroup must still fall
// to 0 on the way in, since the way back has to raise GroupEnter again.
TEST_F(ItemInputTest, EnteringAnItemWindowUnhoversTheHeaderWithoutGroupLeave) {
    MoveToHeader(2);
    ASSERT_TRUE(Group(2)->get_MouseHover());
    rows.clear();
    MoveToItem(2, 1);
    EXPECT_EQ(rows, Rows{"ItemEnter 2 g2 1 g2.1"});
    EXPECT_FALSE(Group(2)->get_MouseHover());
    EXPECT_EQ(menu->HoverGroup, 0);
    rows.clear();
    MoveToHeader(2);
    EXPECT_EQ(rows, Rows{"GroupEnter 2 g2"});
}

TEST_F(ItemInputTest, HoverRepaintsTheItemWindowOnlyWhenAFlagChanges) {
    MoveToItem(1, 1);
    // The mark is painted after the first hover has done its own repaint, so it can only vanish
    // through a later one. Moving within item 1 changes no flag and keeps it; moving to item 2
    // changes two flags and covers it.
    Items(1).BoxFilled(1, 1, 1, 1, 0x123456); // a mark a repaint would cover
    const plat::RECT w1 = Item(*Group(1), 1)->get_Where();
    MoveIn(Items(1).hWnd(), w1.left + 3, w1.top + 2);
    EXPECT_EQ(Items(1).Point(1, 1), 0x123456u);
    MoveToItem(1, 2);
    EXPECT_NE(Items(1).Point(1, 1), 0x123456u);
}

TEST_F(ItemInputTest, PressAndReleaseOnOneItemClickIt) {
    struct Case {
        plat::MouseButton button;
        // Only labels the trace: the item events carry no button, so the same three rows are
        // expected for each case.
        int b;
    } cases[] = {{plat::MouseButton::Left, 1},
                 {plat::MouseButton::Right, 2},
                 {plat::MouseButton::Middle, 4}};
    MoveToItem(1, 2);
    Tick();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b);
        rows.clear();
        Press(c.button);
        EXPECT_EQ(menu->MouseState, "down");
        EXPECT_EQ(menu->DownItem, 2);
        Release(c.button);
        // A click on an item raises the item events alone, without MouseDown, MouseUp or Click of
        // the control.
        EXPECT_EQ(rows,
                  (Rows{"ItemDown 1 g1 2 g1.2", "ItemUp 1 g1 2 g1.2", "ItemClick 1 g1 2 g1.2"}));
        EXPECT_EQ(menu->DownItem, 0);
        EXPECT_EQ(menu->MouseState, "");
    }
}

TEST_F(ItemInputTest, AReleaseOnAnotherItemRaisesNoItemClick) {
    MoveToItem(1, 1);
    Tick();
    rows.clear();
    Press();
    MoveToItem(1, 2); // the item window holds the capture; hover goes on
    const plat::RECT w2 = Item(*Group(1), 2)->get_Where();
    const std::string at = InControl(1, (w2.left + w2.right) / 2, (w2.top + w2.bottom) / 2);
    Release();
    // ItemUp names the item under the pointer, 2, not the pressed one, 1. As the two differ, the
    // control's own MouseUp and Click take the place of ItemClick.
    EXPECT_EQ(rows, (Rows{"ItemDown 1 g1 1 g1.1", "ItemLeave 1 g1 1 g1.1", "ItemEnter 1 g1 2 g1.2",
                          "ItemUp 1 g1 2 g1.2", "MouseUp 1 0 " + at, "Click"}));
}

TEST_F(ItemInputTest, TheClickTestReadsTheHoverAfterItemUp) {
    // The host's ItemUp handler moves the pointer onto item 2: the release is then no
    // longer on the pressed item.
    const plat::RECT w1 = Item(*Group(1), 1)->get_Where();
    // Taken from item 1, where the button is released: MouseUp must report that point even though
    // the handler has moved the pointer by then.
    const std::string at = InControl(1, (w1.left + w1.right) / 2, (w1.top + w1.bottom) / 2);
    site->Events().On("ItemUp", [&](plat::Args&) { MoveToItem(1, 2); });
    MoveToItem(1, 1);
    Tick();
    rows.clear();
    Press();
    Release();
    // The leave and enter rows stand before ItemUp because the handler's move runs inside that
    // event, before its row is recorded. The ItemUp row still names item 1.
    EXPECT_EQ(rows, (Rows{"ItemDown 1 g1 1 g1.1", "ItemLeave 1 g1 1 g1.1", "ItemEnter 1 g1 2 g1.2",
                          "ItemUp 1 g1 1 g1.1", "MouseUp 1 0 " + at, "Click"}));
    EXPECT_EQ(menu->DownItem, 0);
}

TEST_F(ItemInputTest, AReleaseOutsideTheItemsRaisesNoItemUp) {
    MoveToItem(1, 1);
    Press();
    rows.clear();
    MoveOutside(); // still captured by the item window
    Release();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "ItemLeave 1 g1 1 g1.1");
    // Only the start of the row is compared, which leaves the coordinates outside the window open.
    // Two rows in all also means that no Click follows.
    EXPECT_EQ(rows[1].rfind("MouseUp 1 0 ", 0), 0u) << rows[1];
    EXPECT_EQ(menu->DownItem, 1) << "kept until the next press";
}

TEST_F(ItemInputTest, PressesThatHitNoItemAreMouseDownInControlPixels) {
    const plat::RECT w1 = Item(*Group(1), 1)->get_Where();
    const auto gap = Gap(1, 3); // plain names: lambdas below capture them
    const int32_t gx = gap.first, gy = gap.second;
    struct Case {
        const char* what;
        std::function<void()> change;
        int16_t group;
        int32_t x, y;
    } cases[] = {
        {"in the gap", [] {}, 1, gx, gy},
        {"on a disabled item", [&] { Item(*Group(1), 1)->put_Enabled(false); }, 1, w1.left + 2,
         w1.top + 2},
        {"in a disabled group", [&] { Group(1)->put_Enabled(false); }, 1, w1.left + 2, w1.top + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The changes add up: item 1 is still disabled when the third case disables its group as
        // well.
        c.change();
        MoveIn(Items(c.group).hWnd(), c.x, c.y);
        // The move may itself raise hover rows; only those of the press count.
        rows.clear();
        Press();
        EXPECT_EQ(rows, Rows{"MouseDown 1 0 " + InControl(c.group, c.x, c.y)});
        EXPECT_EQ(menu->DownItem, 0);
        EXPECT_EQ(menu->MouseState, "down");
        EXPECT_TRUE(menu->get_AutoRedraw());
        // Ends the press, so the next case doesn't start with the button held.
        Release();
    }
}

TEST_F(ItemInputTest, AutoRedrawIsOffWhileTheHostHandlesItemDown) {
    // Starts as true so that a handler which never ran would fail the test.
    bool seen = true;
    site->Events().On("ItemDown", [&](plat::Args&) { seen = menu->get_AutoRedraw(); });
    MoveToItem(1, 1);
    Press();
    Release();
    EXPECT_FALSE(seen);
    EXPECT_TRUE(menu->get_AutoRedraw());
}

TEST_F(ItemInputTest, ControlPixelsMatchTheSurfaceWithPartlyOpenBodies) {
    // Fractional body heights: group 1's item window sits at a fractional Top in its body,
    // group 2's body at a fractional Top in the control. The windows take whole pixels.
    menu->put_Animated(false);
    Group(1)->put_ExpandState(42);
    Group(2)->put_ExpandState(42);
    menu->Redraw();
    // Preconditions: if a Top were already whole, rounding couldn't shift anything and the
    // comparison below would prove nothing.
    ASSERT_NE(menu->picItems(1).Top(), float(plat::CLng(double(menu->picItems(1).Top()))));
    ASSERT_NE(menu->picGroups(2).Top(), float(plat::CLng(double(menu->picGroups(2).Top()))));
    for (int16_t i : {int16_t(1), int16_t(2)}) {
        SCOPED_TRACE(i);
        const auto [x, y] = Gap(i, Group(i)->get_Items()->Count()); // hits no item
        const std::string at = InControl(i, x, y);
        logMoves = true;
        rows.clear();
        MoveIn(Items(i).hWnd(), x, y);
        Press();
        Release();
        logMoves = false;
        // Move, press and release must all name the same whole-pixel point. A release in the gap
        // raises MouseUp without Click.
        EXPECT_EQ(rows, (Rows{"MouseMove 0 0 " + at, "MouseDown 1 0 " + at, "MouseUp 1 0 " + at}));
    }
}

TEST_F(ItemInputTest, AnErrorInAHostHandlerOfAMoveReportsItsStep) {
    const auto gap = Gap(1, 3); // plain names: lambdas below capture them
    const int32_t gx = gap.first, gy = gap.second;
    struct Case {
        const char* event;
        // `before` sets up the hover the event needs: ItemLeave needs a hovered item, while
        // MouseMove needs the pointer already in the gap, as the move that leaves an item raises
        // ItemLeave instead.
        std::function<void()> before, move;
        std::string line;
    } cases[] = {
        {"ItemEnter", [] {}, [&] { MoveToItem(1, 1); }, "80/picItems_MouseMove"},
        {"ItemLeave", [&] { MoveToItem(1, 1); }, [&] { MoveIn(Items(1).hWnd(), gx, gy); },
         "150/picItems_MouseMove"},
        {"MouseMove", [&] { MoveIn(Items(1).hWnd(), gx, gy); },
         [&] { MoveIn(Items(1).hWnd(), gx, gy); }, "190/picItems_MouseMove"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        MoveIn(Items(1).hWnd(), gx, gy); // nothing hovered
        c.before();
        // Cleared after the preparing moves, so the single report expected below can only come
        // from the move under test.
        plat::ClearMsgBoxRecords();
        site->Events().On(c.event, [](plat::Args&) { plat::Raise(plat::err::ObjectNotSet); });
        c.move();
        // The raising handler is replaced by an empty one before the next case moves the pointer
        // again.
        site->Events().On(c.event, plat::Handler());
        ASSERT_EQ(Reports().size(), 1u);
        EXPECT_NE(Reports()[0].find("Line/Procedure: " + c.line), std::string::npos)
            << Reports()[0];
    }
}

TEST_F(ItemInputTest, AnItemWindowWithoutItsGroupReportsTheLookup) {
    MoveToItem(2, 1);
    // Group 2 goes while its item is still hovered. The removal itself must report nothing, so the
    // report checked later belongs to the mouse handler.
    menu->get_Groups()->Remove(plat::Variant(int32_t(2)));
    ASSERT_EQ(Reports(), Rows{});
    int16_t index = 2, button = 0, shift = 0;
    float x = 5, y = 5;
    // Called directly with index 2, although only group 1 is left in the collection, so the
    // handler's group lookup fails and must end in a report.
    menu->picItems_MouseMove(index, button, shift, x, y);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_NE(Reports()[0].find("Subscript out of range"), std::string::npos) << Reports()[0];
    EXPECT_NE(Reports()[0].find("/picItems_MouseMove"), std::string::npos) << Reports()[0];
}

} // namespace
} // namespace tavrin::test
