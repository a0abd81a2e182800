// The expand/collapse animation driven by header presses: ExpandState frame by frame at
// the two speeds, the jump with Animated off, the end layout, and a release that arrives
// while the frames run.

#include "input_fixture.h"

#include "win32/messages.h"
#include "win32/window_proc.h"

namespace tavrin::test {
namespace {

// Every resize of a group's body window is one frame: the probe records the group's
// ExpandState then.
thread_local std::vector<int>* probeFrames = nullptr;
thread_local SideMenuGroup* probeGroup = nullptr;
thread_local int32_t probeOldProc = 0;

plat::LRESULT FrameProbe(plat::HWND hwnd, plat::UINT msg, plat::WPARAM wParam,
                         plat::LPARAM lParam) {
    if (msg == plat::WM_SIZE && probeFrames && probeGroup)
        probeFrames->push_back(probeGroup->get_ExpandState());
    return plat::CallWindowProcA(probeOldProc, hwnd, msg, wParam, lParam);
}

class AnimationTest : public MenuInputTest {
  protected:
    void SetUp() override {
        MenuInputTest::SetUp();
        AddGroup("g1", 4);
        AddGroup("g2", 1);
        group = Group(1);
        probeGroup = group.get();
        probeFrames = &frames;
        probeOldProc = plat::SetWindowLongA(menu->picGroups(1).hWnd(), plat::GWL_WNDPROC,
                                            plat::ProcCookie(&FrameProbe));
        MoveToHeader(1);
        rows.clear();
    }
    void TearDown() override {
        probeFrames = nullptr;
        probeGroup = nullptr;
        group.reset();
        MenuInputTest::TearDown();
    }
    void Click() {
        frames.clear();
        rows.clear();
        Press();
        Release();
    }
    // Where group 2's header starts when group 1's body is open (or closed).
    int32_t SecondHeaderTop(bool open) const {
        return 19 + HeaderHeight + (open ? plat::CLng(double(group->get_OrHeight())) : 0) + 15;
    }

    Ref<SideMenuGroup> group;
    std::vector<int> frames;
};

TEST_F(AnimationTest, CollapseAndExpandStepAtTheTwoSpeeds) {
    ASSERT_GT(group->get_OrHeight(), 40.0f); // every frame changes the body's pixel height
    Click();
    EXPECT_EQ(rows, (Rows{"GroupDown 1 g1", "GroupCollapse 1 g1 False", "GroupUp 1 g1",
                          "GroupClick 1 g1"}));
    EXPECT_EQ(frames,
              (std::vector<int>{93, 86, 79, 72, 65, 58, 51, 44, 37, 30, 25, 20, 15, 10, 5, 0}));
    EXPECT_FALSE(group->get_Expanded());
    EXPECT_FALSE(menu->picGroups(1).Visible());
    EXPECT_EQ(Group(2)->get_Where().top, SecondHeaderTop(false));

    Click();
    EXPECT_EQ(rows, (Rows{"GroupDown 1 g1", "GroupExpand 1 g1 False", "GroupUp 1 g1",
                          "GroupClick 1 g1"}));
    EXPECT_EQ(frames, (std::vector<int>{5, 10, 15, 20, 25, 30, 35, 42, 49, 56, 63, 70, 77, 84, 91,
                                        98, 100}));
    EXPECT_TRUE(menu->picGroups(1).Visible());
    EXPECT_FLOAT_EQ(menu->picGroups(1).Height(), group->get_OrHeight());
    EXPECT_EQ(Group(2)->get_Where().top, SecondHeaderTop(true));
    EXPECT_EQ(Reports(), Rows{});
}

TEST_F(AnimationTest, SpeedsDecideTheFrames) {
    struct Case {
        int16_t speed1, speed2;
        int16_t start;
        std::vector<int> collapse;
    } cases[] = {
        {100, 100, 100, {0}},
        {5, 7, 50, {43, 36, 29, 24, 19, 14, 9, 4, 0}},
        // A speed of 0 would never arrive: the group jumps to the end state instead.
        {0, 7, 50, {43, 36, 29, 0}},
        {5, 0, 100, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.speed1) + "/" + std::to_string(c.speed2));
        menu->put_AniSpeed1(c.speed1);
        menu->put_AniSpeed2(c.speed2);
        group->put_ExpandState(c.start);
        menu->Redraw();
        Click();
        EXPECT_EQ(frames, c.collapse);
        EXPECT_EQ(group->get_ExpandState(), 0);
        group->put_Expanded(true);
    }
}

TEST_F(AnimationTest, SlowFirstSpeedTakesThirtyFiveFramesToTheSwitch) {
    menu->put_AniSpeed1(1);
    group->put_Expanded(false);
    Click();
    ASSERT_EQ(frames.size(), 45u);
    EXPECT_EQ(frames[34], 35);
    EXPECT_EQ(std::vector<int>(frames.begin() + 35, frames.end()),
              (std::vector<int>{42, 49, 56, 63, 70, 77, 84, 91, 98, 100}));
}

TEST_F(AnimationTest, WithAnimatedOffTheGroupJumps) {
    menu->put_Animated(false);
    Click();
    EXPECT_EQ(frames, std::vector<int>{0});
    EXPECT_EQ(Group(2)->get_Where().top, SecondHeaderTop(false));
    Click();
    EXPECT_EQ(frames, std::vector<int>{100});
    EXPECT_EQ(Group(2)->get_Where().top, SecondHeaderTop(true));
}

TEST_F(AnimationTest, AGroupAtItsEndStateGetsNoFrame) {
    // The host opens the group again in GroupCollapse: the animation has nowhere to go.
    site->Events().On("GroupCollapse", [&](plat::Args&) { group->put_Expanded(true); });
    Click();
    EXPECT_EQ(rows[1], "GroupCollapse 1 g1 False");
    EXPECT_EQ(frames, std::vector<int>{});
    EXPECT_EQ(group->get_ExpandState(), 100);
}

TEST_F(AnimationTest, AReleaseDuringTheFramesIsHandledBeforeThePressEnds) {
    std::vector<int> atUp;
    site->Events().On("GroupUp", [&](plat::Args&) { atUp.push_back(group->get_ExpandState()); });
    // The user lets go while the host handles GroupCollapse: the release waits in the
    // queue for the first frame's pumping.
    site->Events().On("GroupCollapse",
                      [](plat::Args&) { plat::InjectMouseUp(plat::MouseButton::Left); });
    frames.clear();
    Press();
    EXPECT_EQ(rows, (Rows{"GroupDown 1 g1", "GroupCollapse 1 g1 False", "GroupUp 1 g1",
                          "GroupClick 1 g1"}));
    EXPECT_EQ(atUp, std::vector<int>{93}) << "after the first frame";
    EXPECT_EQ(frames.size(), 16u);
    EXPECT_EQ(group->get_ExpandState(), 0);
    // The press handler ended after the release: MouseState is "down" until the next move.
    EXPECT_EQ(menu->MouseState, "down");
    MoveTo(5, 300);
    EXPECT_EQ(menu->MouseState, "");
}

// A second press while the frames of a first run: it toggles its group and animates it to
// its end inside the first run's pumping. On another header the first run then goes on
// to its own end; on the same header the second run has taken the group over, and the
// first one ends, so that the body ends as Expanded says.
TEST_F(AnimationTest, APressDuringTheFramesAnimatesItsGroupToTheEnd) {
    struct Case {
        int32_t second; // the header pressed during the first run
        int16_t g1, g2; // ExpandState at the end
        bool g1Expanded;
    } cases[] = {{1, 100, 100, true}, {2, 0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("second press on header " + std::to_string(c.second));
        group->put_Expanded(true);
        Group(2)->put_Expanded(true);
        menu->Redraw();
        bool pressed = false;
        // While the host handles the first GroupCollapse, the user clicks again: the
        // input waits in the queue for the first frame's pumping.
        site->Events().On("GroupCollapse", [&](plat::Args&) {
            if (pressed) return;
            pressed = true;
            plat::InjectMouseUp(plat::MouseButton::Left);
            plat::RECT w = Group(c.second)->get_Where();
            plat::POINT p{(w.left + w.right) / 2, (w.top + w.bottom) / 2};
            plat::ClientToScreen(menu->hWnd(), &p);
            plat::InjectMouseMove(p.x, p.y);
            plat::InjectMouseDown(plat::MouseButton::Left);
            plat::InjectMouseUp(plat::MouseButton::Left);
        });
        MoveToHeader(1);
        Press();
        EXPECT_TRUE(pressed);
        EXPECT_EQ(group->get_ExpandState(), c.g1);
        EXPECT_EQ(Group(2)->get_ExpandState(), c.g2);
        EXPECT_EQ(group->get_Expanded(), c.g1Expanded);
        EXPECT_EQ(menu->picGroups(1).Visible(), c.g1 > 0);
        EXPECT_EQ(Reports(), Rows{});
        site->Events().On("GroupCollapse", nullptr);
        MoveToHeader(1);
    }
}

TEST_F(AnimationTest, PositionsThatNameNoGroupAnimateNothing) {
    for (int32_t position : {0, 3, -1}) {
        menu->GroupAnimation(position, false);
        EXPECT_EQ(group->get_ExpandState(), 100);
    }
    EXPECT_EQ(frames, std::vector<int>{});
    EXPECT_EQ(Reports(), Rows{});
}

} // namespace
} // namespace tavrin::test
