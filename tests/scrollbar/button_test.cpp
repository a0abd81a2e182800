// The arrow buttons VBtnUp and VBtnDown: pictures by state and style, their size, presses
// from code and with other mouse buttons.

#include "scrollbar_fixture.h"

namespace sbtest {
namespace {

class ButtonTest : public ScrollBarTest {
  protected:
    tavrin::VBtnDown& Down() const { return *bar->VBtnDown1; }
    void MoveToDown(int32_t x, int32_t y) const {
        POINT p = ScreenOf(Down().hWnd(), x, y);
        InjectMouseMove(p.x, p.y);
        DoEvents();
    }
};

TEST_F(ButtonTest, PicturesFollowHoverAndPress) {
    EXPECT_TRUE(ShowsArtwork(Down(), "VBtnDown.img1"));
    EXPECT_TRUE(ShowsArtwork(*bar->VBtnUp1, "VBtnUp.img1"));
    MoveToDown(8, 8);
    EXPECT_EQ(GetCapture(), Down().hWnd());
    EXPECT_TRUE(ShowsArtwork(Down(), "VBtnDown.img2"));
    Press();
    EXPECT_TRUE(ShowsArtwork(Down(), "VBtnDown.img3"));
    MoveToDown(8, -5); // held, pointer off the button
    EXPECT_TRUE(ShowsArtwork(Down(), "VBtnDown.img1"));
    MoveToDown(17, 17); // the edges count as inside
    EXPECT_TRUE(ShowsArtwork(Down(), "VBtnDown.img3"));
    Release();
    EXPECT_TRUE(ShowsArtwork(Down(), "VBtnDown.img1")); // hover returns with the next move
    MoveToDown(9, 8);
    EXPECT_TRUE(ShowsArtwork(Down(), "VBtnDown.img2"));
    MoveToDown(30, 8);
    EXPECT_EQ(GetCapture(), 0);
    EXPECT_TRUE(ShowsArtwork(Down(), "VBtnDown.img1"));
}

TEST_F(ButtonTest, StyleAndEnabledPickThePicture) {
    struct Case {
        int32_t c;
        bool en;
        const char* picture;
    } cases[] = {
        {1, true, "VBtnDown.img5"},  {1, false, "VBtnDown.img8"},  {2, true, "VBtnDown.img9"},
        {0, false, "VBtnDown.img4"}, {2, false, "VBtnDown.img12"},
    };
    for (const Case& c : cases) {
        Down().put_En(c.en);
        Down().put_C(c.c);
        EXPECT_TRUE(ShowsArtwork(Down(), c.picture)) << c.c << " " << c.en;
    }
    // The disabled picture is one grey picture in every style.
    EXPECT_TRUE(ShowsArtwork(Down(), "VBtnDown.img4"));
    EXPECT_TRUE(ShowsArtwork(Down(), "VBtnDown.img8"));
}

TEST_F(ButtonTest, AnySizeGivenBecomes17By17) {
    for (auto [w, h] : {std::pair{40.0f, 30.0f}, {5.0f, 5.0f}}) {
        bar->VBtnUp1.Extender().Move(0, 0, w, h);
        EXPECT_FLOAT_EQ(bar->VBtnUp1.Extender().Width(), 17);
        EXPECT_FLOAT_EQ(bar->VBtnUp1.Extender().Height(), 17);
        EXPECT_FLOAT_EQ(bar->VBtnUp1->ScaleWidth(), 17);
    }
}

TEST_F(ButtonTest, OtherMouseButtonsPressAndRepeatToo) {
    bar->put_Max(1000);
    MoveToDown(8, 8);
    for (MouseButton b : {MouseButton::Right, MouseButton::Middle}) {
        Press(b);
        Advance(650);
        Release(b);
    }
    EXPECT_EQ(events, (Rows{"0 Change 30", "600 Change 60", "650 Change 90", "1250 Change 120"}));
}

TEST_F(ButtonTest, PressFromCodeStepsAtOnceLooksNormalAndRepeatsUntilReleased) {
    bar->put_Max(1000);
    MoveToDown(8, 8);
    MoveToDown(8, 40); // the button's last recorded position now lies outside it
    Down().UC_MDown();
    EXPECT_EQ(events, Rows{"0 Change 30"});
    EXPECT_TRUE(ShowsArtwork(Down(), "VBtnDown.img1"));
    Advance(750);
    Down().UC_MUp();
    Advance(500);
    EXPECT_EQ(events, (Rows{"0 Change 30", "600 Change 60", "700 Change 90"}));
    EXPECT_EQ(Down().MouseState(), "");
    Down().UC_MUp(); // harmless on a released button
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(ButtonTest, APressFromCodeWithoutPicturesReportsEachStepAndRaisesNothing) {
    Down().put_C(3);
    ClearMsgBoxRecords();
    Down().UC_MDown();
    // The press ends before its event and timer; the normal picture painted after it fails
    // too.
    EXPECT_EQ(ReportedLines(), (Rows{"340 20/UserControl_MouseDown", "340 20/UC_MDown"}));
    EXPECT_EQ(Down().MouseState(), "down");
    Advance(1000);
    EXPECT_TRUE(events.empty());
    Down().UC_MUp();
}

} // namespace
} // namespace sbtest
