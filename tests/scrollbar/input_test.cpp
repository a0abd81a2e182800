// xpVScroll driven by injected input on the virtual clock: arrow steps and their repeat,
// track paging, the thumb drag and the disabled bar. Events are rows "<ms> <event> <Value>".

#include "scrollbar_fixture.h"

namespace sbtest {
namespace {

class InputTest : public ScrollBarTest {
  protected:
    // Centres of the parts, in the bar's pixels.
    static constexpr int32_t kUpY = 8;
    static constexpr int32_t kDownY = kHeight - 9;
};

TEST_F(InputTest, ArrowPressesStepByThirtyWithChangeEachTime) {
    struct Case {
        int32_t start;
        int32_t y;
        const char* row;
    } cases[] = {
        {95, kDownY, "0 Change 100"}, {100, kDownY, "0 Change 100"}, {30, kUpY, "0 Change 0"},
        {31, kUpY, "0 Change 1"},     {0, kUpY, "0 Change 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        bar->put_Value(c.start);
        events.clear();
        MoveTo(8, c.y);
        Press();
        Release();
        EXPECT_EQ(events, Rows{c.row});
    }
}

TEST_F(InputTest, HoldingAnArrowRepeatsAfter500AndEvery100Ms) {
    bar->put_Max(1000);
    MoveTo(8, kDownY);
    Press();
    Advance(950);
    Release();
    Advance(500);
    EXPECT_EQ(events, (Rows{
                          "0 Change 30",
                          "600 Change 60",
                          "700 Change 90",
                          "800 Change 120",
                          "900 Change 150",
                      }));
}

TEST_F(InputTest, RepeatPausesWhileThePointerIsOffTheArrow) {
    bar->put_Max(1000);
    MoveTo(8, kDownY);
    Press();
    Advance(650);
    MoveTo(8, kDownY - 40); // off the button, still held
    EXPECT_EQ(bar->VBtnDown1->MouseInside(), false);
    Advance(300); // ticks at 700, 800, 900 find the recorded position outside
    MoveTo(8, kDownY);
    Advance(250);
    Release();
    EXPECT_EQ(events, (Rows{
                          "0 Change 30",
                          "600 Change 60",
                          "1000 Change 90",
                          "1100 Change 120",
                          "1200 Change 150",
                      }));
}

TEST_F(InputTest, TrackPagingBelowTheThumbStopsAtThePressPoint) {
    bar->put_Max(400); // thumb 8 pixels high, 0.805 pixels per unit
    const int32_t clickY = 150;
    MoveTo(8, clickY);
    Press();
    EXPECT_TRUE(bar->TrackPressed());
    EXPECT_EQ(bar->TrackDirection(), 2);
    // The paged-over region below the thumb is darker, the track above it is not.
    int32_t below = int32_t(ThumbTop() + ThumbHeight()) + 2;
    EXPECT_EQ(bar->Point(0, float(below)), 0xD3DEE3u);
    EXPECT_EQ(bar->Point(0, 17), 0xECF1F3u);
    Advance(2000);
    // Steps of 30 (24.15 pixels) until a repaint finds the thumb's bottom at the press
    // point: the step to 180 brings the bottom to 169.9, past 150; the repaint of the next
    // step sees it there and ends the paging, that step made.
    EXPECT_EQ(events, (Rows{
                          "0 Change 30",
                          "600 Change 60",
                          "700 Change 90",
                          "800 Change 120",
                          "900 Change 150",
                          "1000 Change 180",
                          "1100 Change 210",
                      }));
    EXPECT_FALSE(bar->TrackPressed());
    EXPECT_GE(ThumbTop() + ThumbHeight(), clickY);
    EXPECT_EQ(bar->Point(0, float(clickY + 100)), 0xECF1F3u);
    Release();
    EXPECT_EQ(events.size(), 7u);
}

TEST_F(InputTest, ReleasingOverTheTrackStopsPagingAndRepaintsIt) {
    bar->put_Max(400);
    MoveTo(8, 300);
    Press();
    Advance(650);
    EXPECT_EQ(events, (Rows{"0 Change 30", "600 Change 60"}));
    int32_t below = int32_t(ThumbTop() + ThumbHeight()) + 2;
    EXPECT_EQ(bar->Point(0, float(below)), 0xD3DEE3u);
    Release();
    EXPECT_FALSE(bar->TrackPressed());
    EXPECT_EQ(bar->Point(0, float(below)), 0xECF1F3u);
    Advance(1000);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(InputTest, PagingUpAndThePressJustBelowTheThumb) {
    bar->put_Max(400);
    bar->put_Value(400);
    MoveTo(8, 330); // above the thumb (339..347), closer than one step
    Press();
    Advance(1000);
    Release();
    EXPECT_EQ(events, Rows{"0 Change 370"});
    bar->put_Value(0);
    events.clear();
    MoveTo(8, 17 + 8 + 5); // below the thumb (17..25), closer than one step
    Press();
    Advance(1000);
    Release();
    EXPECT_EQ(events, Rows{"1000 Change 30"}); // never also paging up
}

TEST_F(InputTest, WithoutGradientPagingWorksButPaintsNoPressedRegion) {
    bar->put_Max(400);
    bar->put_Gradient(false);
    MoveTo(8, 300);
    Press();
    EXPECT_EQ(bar->Point(0, 200), 0xFFFFFFu);
    Advance(650);
    Release();
    EXPECT_EQ(events, (Rows{"0 Change 30", "600 Change 60"}));
}

class DragTest : public InputTest {
  protected:
    // Grabs the thumb (Max 100: 230 pixels high at 17) at y 50 of the thumb.
    void Grab(MouseButton b = MouseButton::Left) {
        MoveTo(8, 17 + 50);
        Press(b);
        events.clear();
    }
};

TEST_F(DragTest, ActiveScrollingMovesValueWithTheThumb) {
    Grab();
    MoveTo(8, 17 + 60);
    MoveTo(8, 17 + 60); // no movement: Scroll without a change of Value
    Release();
    EXPECT_EQ(events, (Rows{
                          "0 Scroll 10",
                          "0 Scroll 10",
                          "0 Scroll 10",
                          "0 Change 10",
                      }));
    EXPECT_FLOAT_EQ(ThumbTop(), 27);
}

TEST_F(DragTest, TheThumbFollowsThePointerAndSnapsToTheValueAtTheRelease) {
    bar->put_Max(400); // thumb 8 pixels high at 17, 0.805 pixels per unit
    MoveTo(8, 17 + 4);
    Press();
    MoveTo(8, 17 + 4 + 10);
    EXPECT_FLOAT_EQ(ThumbTop(), 27); // where the pointer put it, not 17 + 12 * 0.805
    EXPECT_EQ(bar->get_Value(), 12);
    Release();
    EXPECT_FLOAT_EQ(ThumbTop(), float(17 + 12 * 0.805));
    EXPECT_EQ(events, (Rows{"0 Scroll 12", "0 Scroll 12", "0 Change 12"}));
}

TEST_F(DragTest, WithoutActiveScrollingValueIsSetAtTheRelease) {
    bar->put_ActiveScrolling(false);
    Grab();
    MoveTo(8, 17 + 60);
    MoveTo(8, 17 + 75);
    EXPECT_EQ(bar->get_Value(), 0);
    Release();
    EXPECT_EQ(events, (Rows{
                          "0 Scroll 0",
                          "0 Scroll 0",
                          "0 Scroll 25",
                          "0 Change 25",
                      }));
}

TEST_F(DragTest, TheThumbStopsAtTheEndsAndFreezesOutsideTheBand) {
    Grab();
    MoveTo(8, 17 + 50 + 500); // far below: flush above the down button
    EXPECT_FLOAT_EQ(ThumbTop() + ThumbHeight(), kHeight - 17);
    EXPECT_EQ(bar->get_Value(), 100);
    MoveTo(8, -300); // far above: flush under the up button
    EXPECT_FLOAT_EQ(ThumbTop(), 17);
    // The band: x in the thumb from -129 to width + 129; the thumb starts at x 1 of the bar.
    MoveTo(1 - 130, 17 + 90);
    MoveTo(1 + 16 + 130, 17 + 90);
    EXPECT_FLOAT_EQ(ThumbTop(), 17);
    EXPECT_EQ(bar->get_Value(), 0);
    size_t before = events.size();
    MoveTo(1 - 129, 17 + 90); // back inside: the thumb jumps to follow
    EXPECT_FLOAT_EQ(ThumbTop(), 17 + 40);
    EXPECT_EQ(events.size(), before + 2); // Scroll from the new Value, Scroll of the move
    Release();
    EXPECT_EQ(bar->get_Value(), 40);
}

TEST_F(DragTest, TheRightButtonDragsNothingButTheReleaseStillChanges) {
    Grab(MouseButton::Right);
    EXPECT_TRUE(bar->Dragging());
    MoveTo(8, 17 + 90);
    EXPECT_FLOAT_EQ(ThumbTop(), 17);
    Release(MouseButton::Right);
    EXPECT_FALSE(bar->Dragging());
    EXPECT_EQ(events, Rows{"0 Change 0"});
}

TEST_F(InputTest, DisabledBarHidesTheThumbPaintsWhiteAndTakesNoInput) {
    bar->put_Enabled(false);
    EXPECT_FALSE(bar->VScrollBar1.Extender().Visible());
    EXPECT_FALSE(IsWindowVisible(bar->VScrollBar1->hWnd()));
    EXPECT_FALSE(IsWindowEnabled(bar->hWnd()));
    EXPECT_EQ(bar->Point(8, 100), 0xFFFFFFu);
    const uint32_t grey = ArtworkPixel("VBtnUp.img4", 8, 8);
    EXPECT_EQ(bar->VBtnUp1->Point(8, 8), grey);
    EXPECT_EQ(bar->VBtnDown1->Point(8, 8), ArtworkPixel("VBtnDown.img4", 8, 8));
    for (int32_t y : {kUpY, 100, kDownY}) {
        MoveTo(8, y);
        Press();
        Advance(700);
        Release();
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(bar->get_Value(), 0);
    bar->put_Enabled(true);
    EXPECT_TRUE(IsWindowVisible(bar->VScrollBar1->hWnd()));
    EXPECT_EQ(bar->Point(8, 100), bar->Point(8, 200)); // gradient back, thumb above
}

TEST_F(InputTest, APartHoveredWhenTheBarIsDisabledTakesNoPress) {
    const struct {
        const char* part;
        int32_t y;
    } cases[] = {{"thumb", 100}, {"down arrow", kDownY}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        MoveTo(8, c.y); // hovered: the part holds the capture
        ASSERT_NE(GetCapture(), 0);
        bar->put_Enabled(false);
        EXPECT_EQ(GetCapture(), 0);
        Press();
        Advance(700);
        Release();
        EXPECT_FALSE(bar->Dragging());
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(bar->get_Value(), 0);
        bar->put_Enabled(true);
        MoveTo(40, c.y);
    }
}

TEST_F(InputTest, DisablingTheBarEndsPagingRepeatAndDrag) {
    // A handler of the first event disables the bar; the gesture then goes on as a user
    // would: a further move, time, the release. Nothing more may happen on the disabled bar.
    const struct {
        const char* what;
        int32_t max, pressY, moveY;
        const char* event;
        Rows rows; // without their times
    } cases[] = {
        {"track press", 400, 300, 300, "Change", {"Change 30"}},
        {"arrow held", 1000, kDownY, kDownY, "Change", {"Change 30"}},
        // The move that raised the first Scroll completes with its own Scroll.
        {"thumb drag", 100, 17 + 50, 17 + 60, "Scroll", {"Scroll 10", "Scroll 10"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Site(nullptr);
        bar->put_Max(c.max);
        const int64_t t0 = Now();
        site->Events().On(c.event, [this](Args&) {
            if (bar->get_Enabled()) bar->put_Enabled(false);
        });
        MoveTo(8, c.pressY);
        Press();
        MoveTo(8, c.moveY);
        Advance(1000);
        MoveTo(8, c.moveY - 20);
        Release();
        Advance(500);
        Rows got;
        for (const std::string& row : events)
            got.push_back(row.substr(row.find(' ') + 1));
        EXPECT_EQ(got, c.rows);
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.front().substr(0, events.front().find(' ')), std::to_string(t0));
        EXPECT_FALSE(bar->TrackPressed());
        EXPECT_EQ(bar->TrackDirection(), 0);
        EXPECT_FALSE(bar->Dragging());
        EXPECT_EQ(GetCapture(), 0);
        EXPECT_FALSE(bar->VBtnDown1->Timer1.Enabled());
        EXPECT_TRUE(ShowsArtwork(*bar->VBtnDown1, "VBtnDown.img4"));
        // Enabled again, the bar is idle: the thumb normal, one arrow press one step.
        site->Events().On(c.event, nullptr);
        bar->put_Enabled(true);
        EXPECT_EQ(bar->VScrollBar1->ImageIndex(), 3);
        const int32_t value = bar->get_Value();
        MoveTo(8, kDownY);
        Press();
        Release();
        EXPECT_EQ(bar->get_Value(), value + 30);
        MoveTo(40, kDownY);
    }
}

TEST_F(InputTest, AReleaseOverAPartTakesTheHoverCaptureAgain) {
    const struct {
        const char* part;
        int32_t y;
    } cases[] = {{"thumb", 100}, {"up arrow", kUpY}, {"down arrow", kDownY}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        tavrin::ScrollPart& part = c.y == kUpY     ? static_cast<tavrin::ScrollPart&>(*bar->VBtnUp1)
                                   : c.y == kDownY ? static_cast<tavrin::ScrollPart&>(*bar->VBtnDown1)
                                                   : *bar->VScrollBar1;
        MoveTo(8, c.y);
        Press();
        Release();
        EXPECT_EQ(GetCapture(), part.hWnd());
        EXPECT_TRUE(part.MouseInside());
        MoveTo(40, c.y); // the first move past the edge ends the hover
        EXPECT_EQ(GetCapture(), 0);
        EXPECT_FALSE(part.MouseInside());
    }
    EXPECT_EQ(bar->VScrollBar1->ImageIndex(), 3);
    EXPECT_TRUE(ShowsArtwork(*bar->VBtnDown1, "VBtnDown.img1"));
}

TEST_F(InputTest, ResizeLaysOutTheChildrenAndKeepsTheWidth) {
    site->Move(kLeft, kTop, 40, 100);
    EXPECT_FLOAT_EQ(site->Width(), 17);
    EXPECT_FLOAT_EQ(bar->ScaleWidth(), 17);
    EXPECT_FLOAT_EQ(bar->VBtnDown1.Extender().Top(), 83);
    EXPECT_FLOAT_EQ(bar->VBtnDown1.Extender().Left(), 0);
    EXPECT_FLOAT_EQ(bar->VBtnUp1.Extender().Top(), 0);
    EXPECT_FLOAT_EQ(bar->VScrollBar1.Extender().Left(), 1);
    EXPECT_FLOAT_EQ(bar->VScrollBar1.Extender().Width(), 16);
    EXPECT_FLOAT_EQ(ThumbHeight(), 230); // kept until the next put of Max
}

} // namespace
} // namespace sbtest
