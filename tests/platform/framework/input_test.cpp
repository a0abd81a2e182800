// Mouse input routed to user controls and child controls: capture after a press, disabled
// containers, pointers, clicks, events of control-array elements.

#include "probe.h"

#include "framework/control_array.h"
#include "framework/label.h"
#include "framework/picture_box.h"

#include <gtest/gtest.h>

namespace fwtest {
namespace {

using Rows = std::vector<std::string>;

// A user control holding a picture box (the inner 20 x 10 pixels at 10, 10) and a label.
class Panel : public Probe {
  public:
    PictureBox pic{*this, "pic"};
    Label lbl{*this, "lbl"};
    Rows events;

    Panel() {
        SetDesignSize(60, 40);
        pic.On("MouseDown", &Panel::pic_MouseDown);
        pic.On("MouseUp", &Panel::pic_MouseUp);
        lbl.On("Click", &Panel::lbl_Click);
    }
    void InitializeComponent() override {
        pic.SetBorderStyle(0);
        pic.Move(10, 10, 20, 10);
        lbl.Move(40, 0, 20, 10);
    }
    void pic_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y) {
        events.push_back(Row("pic_MouseDown %.0f %.0f %g %g", Button, Shift, X, Y));
    }
    void pic_MouseUp(int16_t& Button, int16_t&, float& X, float& Y) {
        events.push_back(Row("pic_MouseUp %.0f %g %g", Button, X, Y));
    }
    void lbl_Click() { events.push_back("lbl_Click"); }
};

class InputTest : public FrameworkTest {
  protected:
    // A panel sited at (100, 50) of the host form (which sits at the screen's origin).
    Ref<Panel> SitePanel() {
        auto panel = MakeRef<Panel>();
        HostForm().AddControl(panel, "Panel1")->Move(100, 50);
        panel->own.clear();
        return panel;
    }
};

TEST_F(InputTest, PressMoveOutsideAndReleaseReachThePressedWindow) {
    Ref<Panel> panel = SitePanel();
    MoveTo(105, 55);
    Press();
    MoveTo(300, 20); // far outside the control
    Release();
    MoveTo(301, 20); // no capture any more: the move goes to the form
    EXPECT_EQ(panel->own, (Rows{"MouseMove 0 0 5 5", "MouseDown 1 0 5 5", "MouseMove 1 0 200 -30",
                                "MouseUp 1 0 200 -30"}));
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(InputTest, EveryButtonPressesAndTheLastReleaseEndsTheCapture) {
    Ref<Panel> panel = SitePanel();
    MoveTo(105, 55);
    Press(MouseButton::Right);
    Press(MouseButton::Middle);
    Release(MouseButton::Right);
    EXPECT_EQ(GetCapture(), panel->hWnd()); // the middle button is still down
    MoveTo(90, 45);
    Release(MouseButton::Middle);
    EXPECT_EQ(GetCapture(), 0);
    EXPECT_EQ(panel->own, (Rows{"MouseMove 0 0 5 5", "MouseDown 2 0 5 5", "MouseDown 4 0 5 5",
                                "MouseUp 2 0 5 5", "MouseMove 4 0 -10 -5", "MouseUp 4 0 -10 -5"}));
}

TEST_F(InputTest, ChildControlsGetTheirOwnEventsInTheirOwnPixels) {
    Ref<Panel> panel = SitePanel();
    MoveTo(112, 63); // inside pic at (2, 3): the control's surface sees nothing
    Press();
    Release();
    EXPECT_EQ(panel->events, (Rows{"pic_MouseDown 1 0 2 3", "pic_MouseUp 1 2 3"}));
    EXPECT_EQ(panel->own, Rows{});
}

TEST_F(InputTest, DisabledParentBlocksInputToItsChildren) {
    Ref<Panel> panel = SitePanel();
    panel->SetEnabled(false);
    MoveTo(112, 63);
    Press();
    Release();
    MoveTo(105, 55);
    Press();
    Release();
    EXPECT_EQ(panel->events, Rows{});
    EXPECT_EQ(panel->own, Rows{});
    panel->SetEnabled(true);
    Press();
    Release();
    EXPECT_EQ(panel->own, (Rows{"MouseDown 1 0 5 5", "MouseUp 1 0 5 5"}));
}

TEST_F(InputTest, PressGivesAUserControlTheFocusButNotALabel) {
    Ref<Panel> panel = SitePanel();
    SetFocus(form->hWnd());
    MoveTo(145, 55); // the label
    Press();
    Release();
    EXPECT_EQ(GetFocus(), form->hWnd());
    MoveTo(105, 55);
    Press();
    Release();
    EXPECT_EQ(GetFocus(), panel->hWnd());
}

TEST_F(InputTest, ClickNeedsPressAndReleaseOverTheSameControl) {
    Ref<Panel> panel = SitePanel();
    MoveTo(145, 55);
    Press();
    Release();
    Press();
    MoveTo(105, 55); // released outside the label
    Release();
    EXPECT_EQ(panel->events, Rows{"lbl_Click"});
}

TEST_F(InputTest, PointerShownOverAControlFollowsItsMousePointer) {
    Ref<Panel> panel = SitePanel();
    auto hand = MakeRef<StdPicture>(PictureType::Icon, 32, 32);
    panel->SetMouseIcon(hand);
    panel->SetMousePointer(vbCustom);
    MoveTo(105, 55);
    EXPECT_EQ(CurrentCursorShape(), vbCustom);
    EXPECT_EQ(CurrentMouseIcon(), hand);
    MoveTo(112, 63); // over the picture box, which keeps the default pointer
    EXPECT_EQ(CurrentCursorShape(), vbDefault);
    panel->pic.SetMousePointer(vbCustom);
    EXPECT_EQ(CurrentCursorShape(), vbCustom);
    panel->SetMousePointer(vbDefault);
    MoveTo(105, 55);
    EXPECT_EQ(CurrentCursorShape(), vbDefault);
    EXPECT_EQ(CurrentMouseIcon(), nullptr);
    EXPECT_THROW(panel->SetMousePointer(5), VbError);
}

// Elements of a control array raise their events with their Index first.
class Strip : public Probe {
  public:
    ControlArray<PictureBox> cell{*this, "cell", 1};
    Rows events;
    Strip() {
        SetDesignSize(100, 20);
        cell.On("MouseMove", &Strip::cell_MouseMove);
    }
    void InitializeComponent() override {
        cell(1).SetBorderStyle(0);
        cell(1).Move(0, 0, 10, 10);
    }
    void cell_MouseMove(int16_t& Index, int16_t& Button, int16_t&, float& X, float& Y) {
        events.push_back(Row("cell_MouseMove %.0f %.0f %g %g", Index, Button, X, Y));
        X = -1; // by reference: a change must not disturb the framework
    }
};

TEST_F(InputTest, ControlArrayElementsRaiseTheirEventsWithIndexFirst) {
    auto strip = MakeRef<Strip>();
    HostForm().AddControl(strip, "Strip1");
    strip->cell.Load(2);
    strip->cell(2).Move(50, 0);
    strip->cell(2).SetVisible(true);
    MoveTo(3, 4);
    MoveTo(52, 6);
    EXPECT_EQ(strip->events, (Rows{"cell_MouseMove 1 0 3 4", "cell_MouseMove 2 0 2 6"}));
}

} // namespace
} // namespace fwtest
