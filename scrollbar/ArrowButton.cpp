/*
 * Implements a scroll arrow that raises its event once on a press and then repeatedly while it
 * stays pressed with the pointer inside. Mouse handlers, and the UC_ methods that imitate them
 * from code, keep the press in MouseState_ and the pointer in LastX_ and LastY_; the timer reads
 * both to decide whether to repeat. VBtnUp and VBtnDown differ only in name, event and interface.
 */
#include "scrollbar/ArrowButton.h"

#include "framework/twips.h"

namespace tavrin {

namespace {

constexpr int32_t kNormal = 1, kHover = 2, kPressed = 3, kDisabled = 4;
constexpr int32_t kFirstDelay = 500; // ms from the press to the first repeat tick
constexpr int32_t kRepeat = 100;     // ms between repeats

template <class T> plat::DispatchTable<T> BindArrowButton(const plat::InterfaceInfo& info) {
    return plat::Bind<T>(info)
        .Method("UC_MDown", &T::UC_MDown)
        .Method("UC_MUp", &T::UC_MUp)
        .Get("C", &T::get_C)
        .Put("C", &T::put_C)
        .Get("En", &T::get_En)
        .Put("En", &T::put_En);
}

} // namespace

ArrowButton::ArrowButton(std::string_view name, std::string_view event)
    : ScrollPart(name, 12), event_(event) {
    SetDesignSize(17, 17);
    Timer1.On("Timer", &ArrowButton::Timer1_Timer);
}

void ArrowButton::InitializeComponent() {
    ScrollPart::InitializeComponent();
    Timer1.SetEnabled(false); // no tick before the first press
}

void ArrowButton::PaintState(int32_t k) {
    // Each value of C_ owns four consecutive pictures, one per state, counted from 1: C_ = 2 with
    // kPressed gives 2 * 4 + 3 = 11.
    PaintPicture(*img(plat::CInt(double(C_) * 4 + k)).Picture(), 0, 0);
}

void ArrowButton::UserControl_InitProperties() {
    Trap trap = MakeTrap("UserControl_InitProperties");
    trap(10, [&] { PaintState(kNormal); });
}

void ArrowButton::UserControl_ReadProperties(plat::PropertyBag&) {
    Trap trap = MakeTrap("UserControl_ReadProperties");
    trap(10, [&] { PaintState(kNormal); });
}

void ArrowButton::UserControl_Resize() {
    Trap trap = MakeTrap("UserControl_Resize");
    trap(10, [&] {
        // The size follows the first picture, whatever the host asked for. At 96 DPI a 17-pixel
        // picture gives 17 * 15 = 255 twips.
        SetWidth(ScaleX(img(1).Width(), plat::ScaleMode::Pixels, plat::ScaleMode::Twips));
    });
    trap(20, [&] {
        SetHeight(ScaleY(img(1).Height(), plat::ScaleMode::Pixels, plat::ScaleMode::Twips));
    });
}

void ArrowButton::UserControl_MouseDown(int16_t&, int16_t&, float&, float&) {
    Trap trap = MakeTrap("UserControl_MouseDown");
    trap(10, [&] { MouseState_ = "down"; });
    trap(20, [&] { PaintState(kPressed); });
    trap(30, [&] { RaiseEvent(event_); });
    trap(40, [&] {
        if (!Pressed()) return; // the event's handler ended the press (a disabled bar)
        // Set again for each press, because the previous one may have left the interval at
        // kRepeat.
        Timer1.SetInterval(kFirstDelay);
        Timer1.SetEnabled(true);
    });
}

void ArrowButton::UserControl_MouseMove(int16_t&, int16_t&, float& X, float& Y) {
    Trap trap = MakeTrap("UserControl_MouseMove");
    trap(10, [&] {
        MouseOut(UserControlObject(), X, Y);
        LastX_ = X;
        LastY_ = Y;
    });
    trap(20, [&] {
        if (!MouseInside_)
            PaintState(kNormal);
        else if (!Pressed())
            PaintState(kHover);
        else
            PaintState(kPressed);
    });
}

void ArrowButton::UserControl_MouseUp(int16_t&, int16_t&, float& X, float& Y) {
    Trap trap = MakeTrap("UserControl_MouseUp");
    trap(10, [&] {
        MouseState_.clear();
        HoverAfterRelease(X, Y);
    });
    trap(20, [&] { PaintState(kNormal); });
    trap(30, [&] { Timer1.SetEnabled(false); });
}

void ArrowButton::Timer1_Timer() {
    Trap trap = MakeTrap("Timer1_Timer");
    trap(10, [&] {
        // The interval doubles as the phase, so kFirstDelay and kRepeat must differ. The tick at
        // 500 ms only switches to 100 ms, so the first repeat comes about 600 ms after the press.
        // With the pointer outside, the timer runs on without raising the event and resumes when
        // the pointer returns.
        if (!Pressed())
            Timer1.SetEnabled(false);
        else if (Timer1.Interval() == kFirstDelay)
            Timer1.SetInterval(kRepeat);
        else if (Timer1.Interval() == kRepeat) {
            MouseOut(UserControlObject(), LastX_, LastY_);
            if (MouseInside_) RaiseEvent(event_);
        }
    });
}

void ArrowButton::UC_MDown() {
    Trap trap = MakeTrap("UC_MDown");
    int16_t button = 1, shift = 0;
    float x = 0, y = 0;
    trap(10, [&] {
        // A press from code counts as a press inside the button, so that its repeat runs
        // until UC_MUp wherever the pointer last was.
        LastX_ = x;
        LastY_ = y;
        UserControl_MouseDown(button, shift, x, y);
    });
    trap(20, [&] {
        // Replaces the pressed picture, so a press from code doesn't show. If the handler has
        // already ended the press, its picture is left alone.
        if (Pressed()) PaintState(kNormal);
    });
}

void ArrowButton::UC_MUp() {
    Trap trap = MakeTrap("UC_MUp");
    int16_t button = 1, shift = 0;
    // A point outside the button, so the release isn't taken for a pointer resting on it.
    float x = -1, y = -1;
    trap(10, [&] { UserControl_MouseUp(button, shift, x, y); });
}

void ArrowButton::DropInput() {
    ScrollPart::DropInput();
    // Stops the repeat here, since no mouse-up may follow.
    Timer1.SetEnabled(false);
}

void ArrowButton::Repaint() {
    PaintState(En_ ? kNormal : kDisabled);
}

const plat::DispatchTable<VBtnUp>& VBtnUp::Table() {
    static const plat::DispatchTable<VBtnUp> table = BindArrowButton<VBtnUp>(VBtnUpInterface());
    return table;
}

VBtnUp::VBtnUp() : Dispatchable("VBtnUp", "ValueUp") {}

const plat::DispatchTable<VBtnDown>& VBtnDown::Table() {
    static const plat::DispatchTable<VBtnDown> table =
        BindArrowButton<VBtnDown>(VBtnDownInterface());
    return table;
}

VBtnDown::VBtnDown() : Dispatchable("VBtnDown", "ValueDown") {}

} // namespace tavrin
