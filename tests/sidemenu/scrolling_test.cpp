// The menu's reactions to its scroll bar (arrows, thumb drags, HotTracking) and to the
// mouse wheel. The offset shows in where the first header was drawn: OffsetTop - Value.

#include "input_fixture.h"

#include "scrollbar/xpVScroll.h"

namespace tavrin::test {
namespace {

class ScrollingTest : public MenuInputTest {
  protected:
    void SetUp() override {
        MenuInputTest::SetUp();
        // Five filled groups are taller than the view, which brings up the scroll bar the tests
        // need; the assertion on Visible below makes sure of it.
        for (int g = 1; g <= 5; ++g)
            AddGroup("g" + std::to_string(g), 3);
        bar = plat::RefCast<xpVScroll>(menu->VS.Object());
        ASSERT_TRUE(bar);
        ASSERT_TRUE(menu->VS.Extender().Visible());
        MoveTo(5, 300);
    }
    void TearDown() override {
        bar.reset();
        MenuInputTest::TearDown();
    }
    int32_t FirstHeaderTop() { return Group(1)->get_Where().top; }
    // Putting the value and then redrawing gives every case a first header that already matches
    // its starting offset.
    void SetOffset(int32_t value) {
        bar->put_Value(value);
        menu->Redraw();
    }
    static void Wheel(int32_t delta) {
        plat::InjectMouseWheel(delta);
        // The injected wheel message is handled in DoEvents, so the caller can read the new offset
        // as soon as this returns.
        plat::DoEvents();
    }

    Ref<xpVScroll> bar;
};

TEST_F(ScrollingTest, EachWheelMessageMovesTheOffsetBy24) {
    const int32_t max = bar->get_Max();
    // A range over 100 keeps the cases apart: 30 + 24 = 54 is not cut off by the maximum, and max
    // - 10 is a start well above zero.
    ASSERT_GT(max, 100);
    struct Case {
        int32_t start, delta, value;
    } cases[] = {
        {0, 120, 0},    {10, 120, 0},          {30, 120, 6},     {30, -120, 54}, {30, 360, 6},
        {30, -360, 54}, {max - 10, -120, max}, {max, -120, max}, {30, 50, 30}, // less than half a
                                                                               // notch: no
                                                                               // direction, no move
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " " + std::to_string(c.delta));
        SetOffset(c.start);
        Wheel(c.delta);
        EXPECT_EQ(bar->get_Value(), c.value);
        EXPECT_EQ(FirstHeaderTop(), 19 - c.value) << "repainted at the new offset";
    }
    EXPECT_EQ(Reports(), Rows{});
}

TEST_F(ScrollingTest, TheWheelDoesNothingWhileTheBarIsHidden) {
    // Removing groups until one is left makes the content fit, and the menu hides its bar.
    while (menu->get_Groups()->Count() > 1)
        menu->get_Groups()->Remove(plat::Variant(int32_t(2)));
    ASSERT_FALSE(menu->VS.Extender().Visible());
    menu->BoxFilled(200, 340, 200, 340, 0x123456); // a mark a repaint would cover
    Wheel(-120);
    EXPECT_EQ(bar->get_Value(), 0);
    EXPECT_EQ(menu->Point(200, 340), 0x123456u);
}

TEST_F(ScrollingTest, ArrowStepsRepaintTheMenuAlsoWhileRepeating) {
    // Nine pixels above the bar's lower end is the down arrow; the press alone moves the offset by
    // 30.
    MoveIn(bar->hWnd(), 8, int32_t(bar->ScaleHeight()) - 9);
    Press();
    EXPECT_EQ(bar->get_Value(), 30);
    EXPECT_EQ(FirstHeaderTop(), 19 - 30);
    Tick(650); // the repeat's first step comes after 600 ms
    EXPECT_EQ(bar->get_Value(), 60);
    EXPECT_EQ(FirstHeaderTop(), 19 - 60);
    Release();
}

TEST_F(ScrollingTest, ADragFollowsLiveOnlyWithHotTracking) {
    for (bool hot : {false, true}) {
        SCOPED_TRACE(hot);
        menu->put_HotTracking(hot);
        // The drag of the previous round left the bar elsewhere, so each round starts again from 0
        // with the first header at 19.
        SetOffset(0);
        const plat::HWND thumb = bar->VScrollBar1->hWnd();
        const int32_t mid = int32_t(bar->VScrollBar1.Extender().Height()) / 2;
        MoveIn(thumb, 8, mid);
        Press();
        MoveIn(thumb, 8, mid + 40);
        const int32_t dragged = bar->get_Value();
        ASSERT_GT(dragged, 0);
        // The bar's value changes during the drag in both rounds. Without HotTracking the header
        // stays at 19 until the release, which repaints the menu in either case.
        EXPECT_EQ(FirstHeaderTop(), hot ? 19 - dragged : 19);
        Release();
        EXPECT_EQ(FirstHeaderTop(), 19 - bar->get_Value());
    }
}

} // namespace
} // namespace tavrin::test
