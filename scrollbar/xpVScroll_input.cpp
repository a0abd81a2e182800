// xpVScroll: the track's repaint, the thumb drag, the arrow steps, track paging and the
// layout of the children.

#include "scrollbar/xpVScroll.h"

#include "framework/twips.h"
#include "runtime/basSideMenu.h"
#include "win32/message.h"

namespace tavrin {

namespace {

// The kTrack pair colours the whole track, the kPressed pair only the stretch between the pressed
// arrow's end and the thumb; kPlainTrack stands in for both when Gradient or Enabled is off.
constexpr uint32_t kTrackFrom = 0xECF1F3;
constexpr uint32_t kTrackTo = 0xFBFEFE;
constexpr uint32_t kPressedFrom = 0xD3DEE3;
constexpr uint32_t kPressedTo = 0xFBFEFE;
constexpr plat::OLE_COLOR kPlainTrack = 0xFFFFFF;

float Sng(double v) {
    return plat::CSng(plat::Variant(v));
}

// The thumb as MoveScroll takes it: its extender, bound late by name.
plat::Variant ThumbVariant(const plat::SitedControl<VScrollBar>& thumb) {
    return plat::Variant(plat::Ref<plat::Object>(&thumb.Extender()));
}

} // namespace

// Ends a paging press that has reached its target, places the thumb from Value, paints the track
// and then lets pending messages run. The track comes after the thumb because the pressed stretch
// is measured from the thumb's new position.
void xpVScroll::Redraw() {
    Trap trap(this, "Redraw");
    // Looked up in every statement: a statement skipped under SilentError leaves nothing
    // half set for the next.
    auto thumb = [&] { return &VScrollBar1.Extender(); };
    trap(10, [&] { Cls(); });
    trap(20, [&] {
        if (!TrackPressed_) return;
        // Paging stops once the thumb covers or passes the row that was pressed. With ClickY_ 50
        // and direction up, a thumb top of 80 goes on and one of 48 stops. The thumb is read here
        // before step 30 moves it.
        bool reached = (TrackDirection_ == 1 && thumb()->Top() <= ClickY_) ||
                       (TrackDirection_ == 2 && thumb()->Top() + thumb()->Height() >= ClickY_);
        if (reached) {
            // UserControl_MouseUp ignores its arguments, so dummies will do. It calls Redraw
            // again, but clears TrackPressed_ first, so the nested call does not come back here.
            int16_t button = 1, shift = 0;
            float x = 0, y = 0;
            UserControl_MouseUp(button, shift, x, y);
        }
    });
    trap(30, [&] {
        // During a drag MoveScroll owns the thumb's Top. Placing it from Value would pull it from
        // under the pointer, since without ActiveScrolling Value is not updated until the release.
        if (Dragging_) return;
        IMX_ = GetIMX();
        // Both ends are pinned to the arrows, so rounding in IMX_ leaves no gap there; Min is
        // tested first, so an empty range puts the thumb at the top. In between, with an arrow
        // height of 17, Min 0, Value 30 and IMX_ 0.5, Top becomes 17 + 15 = 32.
        if (Value_ == Min_)
            thumb()->SetTop(VBtnUp1.Extender().Top() + UpHeight());
        else if (Value_ == Max_)
            thumb()->SetTop(VBtnDown1.Extender().Top() - thumb()->Height());
        else
            thumb()->SetTop(Sng(UpHeight() + plat::CLng(double(Value_) - double(Min_)) * IMX_));
    });
    trap(40, [&] {
        if (!Gradient_ || !Enabled_) {
            SetBackColor(kPlainTrack);
            return;
        }
        int32_t width = plat::CLng(ScaleWidth()), height = plat::CLng(ScaleHeight());
        DrawGradient(hDC(), plat::RECT{0, 0, width, height}, kTrackFrom, kTrackTo, 0);
        if (!TrackPressed_) return;
        float top = thumb()->Top(), bottom = top + thumb()->Height();
        // Once the thumb has reached ClickY_ nothing more is painted as pressed, even if
        // TrackPressed_ is still set until the next Redraw.
        if (TrackDirection_ == 1 && top > ClickY_) {
            plat::RECT r{0, plat::CLng(VBtnUp1.Extender().Top() + UpHeight()), width,
                         plat::CLng(top)};
            DrawGradient(hDC(), r, kPressedFrom, kPressedTo, 0);
        } else if (TrackDirection_ == 2 && bottom < ClickY_) {
            // The stretch runs to the bar's full height; its last rows lie under VBtnDown1, which
            // LayoutChildren puts at the bottom.
            plat::RECT r{0, plat::CLng(bottom), width, height};
            DrawGradient(hDC(), r, kPressedFrom, kPressedTo, 0);
        }
    });
    // Handlers run from here can change the bar or call Redraw again, so this stays the last step.
    trap(50, [&] { plat::DoEvents(); });
}

// One drag in three actions: "mousedown" notes the grab point, "mousemove" shifts the thumb,
// "mouseup" ends it. Moves without a preceding "mousedown", or with a Button other than 1, do
// nothing.
void xpVScroll::MoveScroll(std::string Action, plat::Variant Thumb, int16_t Button, float& Y) {
    Trap trap(this, "MoveScroll");
    if (Action == "mousedown") {
        trap(10, [&] {
            Dragging_ = true;
            DragY_ = plat::CLng(Y);
        });
    } else if (Action == "mouseup") {
        trap(20, [&] { Dragging_ = false; });
    } else if (Action == "mousemove" && Dragging_ && Button == 1) {
        auto thumb = [&] { return plat::Dispatch(plat::CObj(Thumb)); };
        float newTop = 0;
        // Y is relative to the thumb, which moves along, so Y less DragY_ is the distance still to
        // go. Grabbed at 5 with Top 40, a move to Y 12 gives 40 - (5 - 12) = 47.
        trap(30, [&] { newTop = Sng(plat::CDbl(thumb().Get("Top")) - (DragY_ - double(Y))); });
        trap(40, [&] {
            double height = plat::CDbl(thumb().Get("Height"));
            // Only the end the thumb is heading for is checked. Downwards, newTop 47 with height
            // 20 against a lower arrow at 60 would end at 67, so Top becomes 40; upwards the limit
            // is the lower edge of the top arrow.
            if (DragY_ - double(Y) <= 0) {
                double limit = VBtnDown1.Extender().Top();
                thumb().Put("Top", newTop + height <= limit ? plat::Variant(newTop)
                                                            : plat::Variant(limit - height));
            } else {
                float upH = UpHeight();
                thumb().Put("Top", plat::Variant(upH <= newTop ? newTop : upH));
            }
        });
        trap(50, [&] {
            if (ActiveScrolling_) ÜberprüfeValue();
        });
        trap(60, [&] { RaiseEvent("Scroll"); });
    }
}

void xpVScroll::VScrollBar1_MouseDown(int16_t& Button, float&, float& Y) {
    Trap trap(this, "VScrollBar1_MouseDown");
    trap(10, [&] { MoveScroll("mousedown", ThumbVariant(VScrollBar1), Button, Y); });
}

void xpVScroll::VScrollBar1_MouseMove(int16_t& Button, float& X, float& Y) {
    Trap trap(this, "VScrollBar1_MouseMove");
    trap(10, [&] {
        // X is relative to the thumb: at a width of 16 it must lie between -130 and 146. A move
        // outside is dropped but Dragging_ stays set, so the drag resumes when the pointer
        // returns.
        if (X > -kDragBand && X < VScrollBar1.Extender().Width() + kDragBand)
            MoveScroll("mousemove", ThumbVariant(VScrollBar1), Button, Y);
    });
}

void xpVScroll::VScrollBar1_MouseUp() {
    Trap trap(this, "VScrollBar1_MouseUp");
    float y = 0;
    // The drag ends first, because Redraw does not place the thumb while Dragging_ is set. Value
    // is then read back from the thumb, and Change comes last so that its handlers find the final
    // Value.
    trap(10, [&] { MoveScroll("mouseup", ThumbVariant(VScrollBar1), 0, y); });
    trap(20, [&] { ÜberprüfeValue(); });
    trap(30, [&] { RaiseEvent("Change"); });
}

void xpVScroll::VBtnDown1_ValueDown() {
    Trap trap(this, "VBtnDown1_ValueDown");
    trap(10, [&] {
        // The sum is formed in double so that it cannot wrap near the int32 limits. Value 90 with
        // Max 100 gives 120 and is cut to 100; Change follows even when Value already stood at
        // Max.
        int32_t next = plat::CLng(double(Value_) + kStep);
        put_Value(next >= Max_ ? Max_ : next);
    });
    trap(20, [&] { RaiseEvent("Change"); });
}

void xpVScroll::VBtnUp1_ValueUp() {
    Trap trap(this, "VBtnUp1_ValueUp");
    trap(10, [&] {
        int32_t next = plat::CLng(double(Value_) - kStep);
        put_Value(next <= Min_ ? Min_ : next);
    });
    trap(20, [&] { RaiseEvent("Change"); });
}

void xpVScroll::UserControl_MouseDown(int16_t&, int16_t&, float&, float& Y) {
    Trap trap(this, "UserControl_MouseDown");
    trap(10, [&] {
        plat::ControlSite& thumb = VScrollBar1.Extender();
        const int32_t direction = Y > thumb.Top() + thumb.Height() ? 2 : Y < thumb.Top() ? 1 : 0;
        if (direction == 0) return;
        ArrowButton& button = direction == 2 ? static_cast<ArrowButton&>(*VBtnDown1)
                                             : static_cast<ArrowButton&>(*VBtnUp1);
        button.UC_MDown();
        // A handler of the first step's Change that disabled the bar has ended the paging.
        if (!Enabled_) return;
        ClickY_ = Y;
        TrackPressed_ = true;
        TrackDirection_ = direction;
    });
    trap(20, [&] { Redraw(); });
}

void xpVScroll::UserControl_MouseUp(int16_t&, int16_t&, float&, float&) {
    Trap trap(this, "UserControl_MouseUp");
    // Both arrows are released, whichever was pressed, so the direction need not be known.
    trap(10, [&] { VBtnUp1->UC_MUp(); });
    trap(20, [&] { VBtnDown1->UC_MUp(); });
    trap(30, [&] {
        TrackPressed_ = false;
        TrackDirection_ = 0;
    });
    trap(40, [&] { Redraw(); });
}

// The order matters: the bar's own width is set first because the thumb's width comes from
// ScaleWidth, and the thumb's Left before its Width. A ScaleWidth of 17 and Left 1 give a thumb 16
// wide.
void xpVScroll::LayoutChildren() {
    using plat::ScaleMode;
    IgnoreErrors(
        [&] { SetWidth(ScaleX(VBtnUp1.Extender().Width(), ScaleMode::Pixels, ScaleMode::Twips)); });
    IgnoreErrors([&] { VBtnDown1.Extender().SetTop(ScaleHeight() - DownHeight()); });
    IgnoreErrors([&] { VScrollBar1.Extender().SetLeft(1); });
    IgnoreErrors(
        [&] { VScrollBar1.Extender().SetWidth(ScaleWidth() - VScrollBar1.Extender().Left()); });
}

void xpVScroll::UserControl_Resize() {
    Trap trap(this, "UserControl_Resize");
    LayoutChildren();
    trap(40, [&] { Redraw(); });
}

} // namespace tavrin
