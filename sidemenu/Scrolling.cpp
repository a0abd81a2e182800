// The menu's reactions to scrolling: the scroll bar's Change and Scroll, and the wheel
// messages that Wheel1 takes from the control's own window. The scroll offset is the bar's
// Value; the repaint places the groups by it.

#include "sidemenu/xpSideMenu.h"

#include "win32/message.h"

namespace tavrin {

namespace {

// Pixels the offset moves per wheel message, whatever the number of notches in it.
constexpr int32_t kWheelStep = 24;

} // namespace

void xpSideMenu::VS_Change() {
    Trap trap(this, "VS_Change");
    trap(10, [&] { Redraw(); });
}

void xpSideMenu::VS_Scroll() {
    Trap trap(this, "VS_Scroll");
    trap(10, [&] {
        if (HotTracking_) VS_Change();
    });
}

void xpSideMenu::Wheel1_WheelScroll(int16_t& Rotation, int16_t& Keys, float& X, float& Y) {
    Trap trap(this, "Wheel1_WheelScroll");
    (void)Keys, (void)X, (void)Y;
    bool scrolls = false;
    // A message of at most half a notch gives no direction: it moves nothing.
    trap(10, [&] { scrolls = VS.Extender().Visible() && Rotation != 0; });
    if (!scrolls) return;
    trap(20, [&] {
        const int32_t value = plat::CLng(VS.Late().Get("Value"));
        VS.Late().Put("Value", Rotation > 0 ? value - kWheelStep : value + kWheelStep);
    });
    trap(30, [&] { Redraw(); });
    trap(40, [&] { plat::DoEvents(); });
}

} // namespace tavrin
