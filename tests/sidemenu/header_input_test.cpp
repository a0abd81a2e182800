// Mouse input over the group headers and the leave watch: hover with its tool tip and hand
// pointer, presses and releases, Cancel, the plain mouse events and Click.

#include "input_fixture.h"

namespace tavrin::test {
namespace {

using plat::Variant;

// Injects mouse movement and button presses and compares the event rows the host receives, along
// with tool tips, pointer shape and group state. The fixture adds two groups, the second with a
// link cursor, and the tests aim at their headers or at the empty margin. Rows accumulate across
// calls, so a test clears them before the step it wants to judge. The leave watch runs on Timer1,
// which fires when Tick advances the virtual clock, so a test that depends on it must tick
// explicitly. LeaveWatchTest reuses the same set-up for that timer.
class HeaderInputTest : public MenuInputTest {
  protected:
    void SetUp() override {
        MenuInputTest::SetUp();
        AddGroup("g1", 3);
        AddGroup("g2", 2)->put_LinkCursor(true);
        // Drops whatever adding the groups recorded, so each test starts with no rows.
        rows.clear();
    }
};

TEST_F(HeaderInputTest, HoverFollowsThePointerAcrossHeadersWithTipAndPointer) {
    struct Step {
        const char* what;
        std::function<void()> move;
        Rows rows;
        std::string tip;
        bool hand;
        int32_t hoverGroup;
    };
    // Each step starts where the one before left the pointer, so the expected rows hold only in
    // this order.
    const Step steps[] = {
        {"onto header 1", [&] { MoveToHeader(1); }, {"GroupEnter 1 g1"}, "tip g1", false, 1},
        {"within header 1", [&] { MoveTo(30, 25); }, {}, "tip g1", false, 1},
        // The walk reaches header 1 first and finds it left.
        {"onto link header 2",
         [&] { MoveToHeader(2); },
         {"GroupLeave 1 g1", "GroupEnter 2 g2"},
         "tip g2",
         true,
         2},
        // Header 2 comes after header 1: un-hovered without GroupLeave; the hand stays.
        {"back onto header 1", [&] { MoveToHeader(1); }, {"GroupEnter 1 g1"}, "tip g1", true, 1},
        {"onto the margin", [&] { MoveTo(5, 300); }, {"GroupLeave 1 g1"}, "", false, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        rows.clear();
        s.move();
        EXPECT_EQ(rows, s.rows);
        EXPECT_EQ(HeaderTip(), s.tip);
        EXPECT_EQ(ShowsHand(*menu), s.hand);
        EXPECT_EQ(menu->HoverGroup, s.hoverGroup);
        EXPECT_EQ(Group(1)->get_MouseHover(), s.hoverGroup == 1);
        EXPECT_EQ(Group(2)->get_MouseHover(), s.hoverGroup == 2);
    }
    Ref<QI> tips = plat::RefCast<QI>(menu->Tips);
    // Stops the test here if there is no tool-tip object, because the next lines dereference it.
    ASSERT_TRUE(tips && tips->TipObject());
    EXPECT_EQ(tips->TipObject()->get_DelayTime(2), 5000);
    EXPECT_EQ(tips->TipObject()->get_MaxTipWidth(), 240);
    EXPECT_EQ(Reports(), Rows{});
}

TEST_F(HeaderInputTest, HoveringRepaintsTheHeaderInItsHoverLook) {
    const plat::RECT w = Group(1)->get_Where();
    // Repaints first, so the baseline is the normal look and not something left from set-up.
    menu->Redraw();
    std::vector<uint32_t> normal;
    for (int32_t x = w.left; x <= w.right; ++x)
        for (int32_t y = w.top; y <= w.bottom; ++y)
            normal.push_back(menu->Point(float(x), float(y)));
    // Reads the band in the same column-by-column order as the baseline, so the two vectors
    // compare pixel for pixel.
    auto band = [&] {
        std::vector<uint32_t> now;
        for (int32_t x = w.left; x <= w.right; ++x)
            for (int32_t y = w.top; y <= w.bottom; ++y)
                now.push_back(menu->Point(float(x), float(y)));
        return now;
    };
    MoveToHeader(1);
    EXPECT_NE(band(), normal) << "the hover look differs";
    MoveTo(5, 300);
    EXPECT_EQ(band(), normal) << "the normal look is back";
}

TEST_F(HeaderInputTest, EveryEdgeOfTheHeaderBelongsToIt) {
    Group(1)->put_Expanded(false); // no body window covers the band's last row
    const plat::RECT w = Group(1)->get_Where();
    // Both right and bottom count as inside, unlike the usual Win32 rectangle, where they are
    // exclusive. One pixel beyond the left, top or bottom edge is outside.
    struct Case {
        int32_t x, y;
        bool hovered;
    } cases[] = {
        {w.left, w.top, true},          {w.right, w.bottom, true},  {w.left, w.bottom, true},
        {w.right, w.top, true},         {w.left - 1, w.top, false}, {w.left, w.top - 1, false},
        {w.right, w.bottom + 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        MoveTo(c.x, c.y);
        EXPECT_EQ(Group(1)->get_MouseHover(), c.hovered);
        // Leaves the header after each case, so a hover in the next one cannot be a leftover.
        MoveTo(5, 300);
    }
}

TEST_F(HeaderInputTest, DisabledAndInvisibleHeadersAreNeitherHoveredNorPressed) {
    // The rectangle is taken once, before the group is changed, so both cases aim at the place
    // where the header was drawn.
    const plat::RECT w = Group(2)->get_Where();
    const std::string at =
        std::to_string((w.left + w.right) / 2) + " " + std::to_string((w.top + w.bottom) / 2);
    struct Case {
        const char* what;
        std::function<void(SideMenuGroup&)> change;
    } cases[] = {
        {"disabled", [](SideMenuGroup& g) { g.put_Enabled(false); }},
        {"invisible", [](SideMenuGroup& g) { g.put_Visible(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Ref<SideMenuGroup> group = Group(2);
        c.change(*group);
        rows.clear();
        MoveTo((w.left + w.right) / 2, (w.top + w.bottom) / 2);
        Press();
        Release();
        // The press falls through to the plain mouse events, with the header's midpoint as
        // coordinates. No Click follows, because no Tick has let the leave watch find the pointer
        // inside.
        EXPECT_EQ(rows, (Rows{"MouseDown 1 0 " + at, "MouseUp 1 0 " + at}));
        EXPECT_FALSE(group->get_MouseHover());
        EXPECT_TRUE(group->get_Expanded());
        // Both properties are restored whichever one the case changed, so the next case starts
        // with an enabled, visible group.
        group->put_Enabled(true);
        group->put_Visible(true);
    }
}

TEST_F(HeaderInputTest, APressAndReleaseToggleTheGroupAndClickIt) {
    menu->put_Animated(false);
    // The cases share one group and depend on their order: the left button collapses it, the right
    // one expands it again and the middle one collapses it once more. The last word of a collapse
    // or expand row is the Cancel argument, False as long as no handler sets it.
    struct Case {
        plat::MouseButton button;
        Rows rows;
        bool expanded;
    } cases[] = {
        {plat::MouseButton::Left,
         {"GroupDown 1 g1", "GroupCollapse 1 g1 False", "GroupUp 1 g1", "GroupClick 1 g1"},
         false},
        {plat::MouseButton::Right,
         {"GroupDown 1 g1", "GroupExpand 1 g1 False", "GroupUp 1 g1", "GroupClick 1 g1"},
         true},
        {plat::MouseButton::Middle,
         {"GroupDown 1 g1", "GroupCollapse 1 g1 False", "GroupUp 1 g1", "GroupClick 1 g1"},
         false},
    };
    MoveToHeader(1);
    for (const Case& c : cases) {
        rows.clear();
        Press(c.button);
        Release(c.button);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(Group(1)->get_Expanded(), c.expanded);
        // ExpandState is 100 for a fully open group and 0 for a closed one.
        EXPECT_EQ(Group(1)->get_ExpandState(), c.expanded ? 100 : 0);
        EXPECT_TRUE(menu->get_AutoRedraw());
        EXPECT_EQ(menu->MouseState, "");
    }
}

TEST_F(HeaderInputTest, AutoRedrawIsOffWhileTheHostHandlesThePress) {
    std::vector<bool> seen;
    // Samples the property inside the event, since after the release it is on again and would show
    // nothing.
    auto look = [&](plat::Args&) { seen.push_back(menu->get_AutoRedraw()); };
    site->Events().On("GroupDown", look);
    site->Events().On("GroupCollapse", look);
    site->Events().On("GroupUp", look);
    MoveToHeader(1);
    Press();
    Release();
    // Redraw is off during GroupDown and GroupCollapse and back on by the time of GroupUp.
    EXPECT_EQ(seen, (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(menu->get_AutoRedraw());
}

TEST_F(HeaderInputTest, ACancelledPressLeavesTheGroupAsItWas) {
    // The body height and the second header's place are kept from before the press, to show that a
    // cancelled press moves nothing.
    const float bodyHeight = menu->picGroups(1).Height();
    const plat::RECT second = Group(2)->get_Where();
    // The third argument of GroupCollapse and GroupExpand is Cancel; setting it to true is what
    // makes the recorded row end in True.
    auto cancel = [](plat::Args& args) { args[2] = Variant(true); };
    struct Case {
        const char* what;
        const char* cancelledIn;
        plat::Handler onDown;
    } cases[] = {
        {"cancelled", "GroupCollapse", plat::Handler()},
        // The host opens the group again itself: the press has nothing to take back.
        {"reopened by the host, then cancelled", "GroupExpand",
         [&](plat::Args&) { Group(1)->put_Expanded(true); }},
    };
    MoveToHeader(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        site->Events().On("GroupDown", c.onDown);
        // The event to cancel differs by case: once the host has set Expanded back to true in
        // GroupDown, the press announces GroupExpand instead of GroupCollapse.
        site->Events().On(c.cancelledIn, cancel);
        rows.clear();
        Press();
        Release();
        // Empty handlers replace both, so neither the next case nor the final press is cancelled.
        site->Events().On("GroupDown", plat::Handler());
        site->Events().On(c.cancelledIn, plat::Handler());
        EXPECT_EQ(rows, (Rows{"GroupDown 1 g1", std::string(c.cancelledIn) + " 1 g1 True",
                              "GroupUp 1 g1", "GroupClick 1 g1"}));
        EXPECT_TRUE(Group(1)->get_Expanded());
        EXPECT_EQ(Group(1)->get_ExpandState(), 100);
        menu->Redraw();
        EXPECT_EQ(menu->picGroups(1).Height(), bodyHeight);
        EXPECT_EQ(Group(2)->get_Where().top, second.top);
    }
    // The next press collapses it.
    rows.clear();
    Press();
    Release();
    // Row 0 is GroupDown; with no handler cancelling, row 1 ends in False and the group closes.
    EXPECT_EQ(rows[1], "GroupCollapse 1 g1 False");
    EXPECT_EQ(Group(1)->get_ExpandState(), 0);
}

TEST_F(HeaderInputTest, AHeaderWithoutContentIsClickedButNotToggled) {
    AddGroup("g3", 0, false);
    rows.clear();
    MoveToHeader(3);
    // The first clear drops the rows from adding the group, this one the rows from entering its
    // header.
    rows.clear();
    Press();
    Release();
    ASSERT_EQ(rows.size(), 3u);
    // The row must begin with this text; the coordinates after it depend on the layout and are
    // left open. A group without items gets the plain MouseDown in place of GroupDown, yet its
    // release still brings GroupUp and GroupClick.
    EXPECT_EQ(rows[0].rfind("MouseDown 1 0 ", 0), 0u) << rows[0];
    EXPECT_EQ(rows[1], "GroupUp 3 g3");
    EXPECT_EQ(rows[2], "GroupClick 3 g3");
    EXPECT_FALSE(Group(3)->get_Expanded());
}

TEST_F(HeaderInputTest, AMoveAfterThePressMakesTheReleaseAPlainMouseUp) {
    menu->put_Animated(false);
    MoveToHeader(1);
    rows.clear();
    Tick(); // the leave watch finds the pointer inside
    Press();
    MoveTo(30, 25); // button held: no hover tracking, HoverGroup 0
    Release();
    // The press belongs to the header, but the move sets HoverGroup to 0, so the release no longer
    // finds a group and ends as MouseUp and Click.
    EXPECT_EQ(rows,
              (Rows{"GroupDown 1 g1", "GroupCollapse 1 g1 False", "MouseUp 1 0 30 25", "Click"}));
    EXPECT_TRUE(Group(1)->get_MouseHover()) << "a held button leaves hover as it was";
    // The next move without a button tracks hover again.
    rows.clear();
    MoveTo(5, 300);
    EXPECT_EQ(rows, Rows{"GroupLeave 1 g1"});
}

TEST_F(HeaderInputTest, OnEmptySurfaceClickWaitsForTheLeaveWatch) {
    // Moves are recorded here to show that the one move gives one row and the presses add none.
    logMoves = true;
    MoveTo(5, 300);
    Press();
    Release();
    // The first press and release come before this tick and bring no Click; the second pair comes
    // after it and does.
    Tick();
    Press(plat::MouseButton::Right);
    Release(plat::MouseButton::Right);
    EXPECT_EQ(rows, (Rows{"MouseMove 0 0 5 300", "MouseDown 1 0 5 300", "MouseUp 1 0 5 300",
                          "MouseDown 2 0 5 300", "MouseUp 2 0 5 300", "Click"}));
}

TEST_F(HeaderInputTest, WithoutGroupsAPressIsAMouseDown) {
    menu->get_Groups()->Clear();
    rows.clear();
    MoveTo(40, 30);
    // Without this tick the watch would not have found the pointer inside, and the last row,
    // Click, would not come.
    Tick();
    Press();
    Release();
    EXPECT_EQ(rows, (Rows{"MouseDown 1 0 40 30", "MouseUp 1 0 40 30", "Click"}));
}

// Same groups and set-up under a suite name of its own, for the tests about Timer1.
class LeaveWatchTest : public HeaderInputTest {};

TEST_F(LeaveWatchTest, LeavingTheControlClearsAllHoverOnce) {
    MoveToItem(1, 2);
    MoveToHeader(2); // the item stays hovered from its own window
    ASSERT_TRUE(Item(*Group(1), 2)->get_MouseHover());
    ASSERT_TRUE(ShowsHand(*menu));
    // The watch has to see the pointer inside once; this sets MouseInside, which the second tick
    // then clears.
    Tick();
    EXPECT_TRUE(menu->MouseInside);
    EXPECT_TRUE(menu->Timer1.Enabled());
    rows.clear();
    MoveOutside();
    Tick();
    EXPECT_EQ(rows, Rows{"GroupLeave 2 g2"}); // no ItemLeave
    EXPECT_FALSE(Item(*Group(1), 2)->get_MouseHover());
    EXPECT_FALSE(Group(2)->get_MouseHover());
    EXPECT_FALSE(menu->MouseInside);
    EXPECT_FALSE(menu->Timer1.Enabled());
    EXPECT_EQ(menu->MousePointer(), plat::vbDefault);
    // Hover was cleared, so a repaint is due; NothingHoveredMeansNoRepaint checks the opposite
    // case.
    EXPECT_TRUE(menu->NeedsRedraw);
    // The watch leaves HoverGroup, HoverItem and the tools as they are.
    EXPECT_EQ(menu->HoverGroup, 2);
    EXPECT_EQ(HeaderTip(), "tip g2");
}

TEST_F(LeaveWatchTest, TheWindowsFirstRowAndColumnAreOutsideItsLastOnesInside) {
    // With a client width of w, column w - 1 is the last one inside and column w the first one
    // outside.
    const int32_t w = int32_t(menu->ScaleWidth()), h = int32_t(menu->ScaleHeight());
    struct Case {
        int32_t x, y;
        bool inside;
    } cases[] = {
        {0, 10, false}, {10, 0, false}, {w - 1, h - 1, true}, {1, 1, true}, {w, 10, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        // Each case begins with the pointer known to be inside, so a false MouseInside at the end
        // can only come from the case's own point.
        MoveTo(10, 10);
        Tick();
        ASSERT_TRUE(menu->MouseInside);
        plat::POINT p{c.x, c.y};
        plat::ClientToScreen(menu->hWnd(), &p);
        plat::SetCursorPos(p.x, p.y); // moves no message to the menu when outside
        plat::DoEvents();
        Tick();
        EXPECT_EQ(menu->MouseInside, c.inside);
    }
}

TEST_F(LeaveWatchTest, NothingHoveredMeansNoRepaint) {
    MoveTo(5, 300);
    // Drawn straight onto the surface and not part of the menu's content, so it survives only if
    // nothing repaints.
    menu->BoxFilled(200, 340, 200, 340, 0x123456); // a mark a repaint would cover
    MoveOutside();
    Tick();
    EXPECT_FALSE(menu->NeedsRedraw);
    EXPECT_EQ(menu->Point(200, 340), 0x123456u);
    EXPECT_FALSE(menu->Timer1.Enabled());
}

TEST_F(LeaveWatchTest, AnErrorInTheWatchIsReportedOnceAndStopsIt) {
    MoveToHeader(1);
    MoveOutside();
    site->Events().On("GroupLeave", [](plat::Args&) { plat::Raise(plat::err::ObjectNotSet); });
    // One millisecond is enough for the timer to fire, so five would bring further reports if the
    // watch kept running after the error.
    Tick(5);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_NE(Reports()[0].find("Timer1_Timer"), std::string::npos) << Reports()[0];
    EXPECT_FALSE(menu->Timer1.Enabled());
}

TEST_F(LeaveWatchTest, InADesignerOrWithoutAmbientsTheWatchStopsAtOnce) {
    // False stands for a designer; the empty optional stands for a host that gives no user mode at
    // all.
    for (std::optional<bool> userMode : {std::optional<bool>(false), std::optional<bool>()}) {
        SCOPED_TRACE(userMode.has_value());
        auto designed = plat::MakeRef<xpSideMenu>();
        plat::SiteOptions options;
        options.name = "Designed";
        options.parentWindow = Host().hWnd();
        options.parentObject = Ref<plat::Object>(&Host());
        options.userMode = userMode;
        options.left = 300;
        Ref<plat::ControlSite> designedSite = plat::SiteUserControl(designed, options);
        MoveIn(designed->hWnd(), 20, 300);
        // The move starts the timer in these modes too; it is the first tick that stops it,
        // without ever setting MouseInside.
        ASSERT_TRUE(designed->Timer1.Enabled());
        Tick();
        EXPECT_FALSE(designed->Timer1.Enabled());
        EXPECT_FALSE(designed->MouseInside);
        // Each pass sites its own control, which has to leave the form before the next pass sites
        // another.
        plat::UnsiteUserControl(*designedSite);
    }
}

TEST_F(HeaderInputTest, AnErrorWhileAPressIsHandledLeavesAutoRedrawOn) {
    // GroupDown is raised while AutoRedraw is off, so an error here breaks off the press at the
    // point where the property could stay off.
    site->Events().On("GroupDown", [](plat::Args&) { plat::Raise(plat::err::ObjectNotSet); });
    MoveToHeader(1);
    Press();
    Release();
    // One report for the whole click: the release after the failed press adds none.
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_NE(Reports()[0].find("60/UserControl_MouseDown"), std::string::npos) << Reports()[0];
    EXPECT_TRUE(menu->get_AutoRedraw());
    EXPECT_FALSE(ExpandByClick);
}

} // namespace
} // namespace tavrin::test
