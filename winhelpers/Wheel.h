#pragma once
// Wheel: the private user control that delivers a window's mouse-wheel messages as the
// event WheelScroll, which the control framework does not raise itself. The side menu
// sites one as its child Wheel1, sets hWndCapture to its own window and calls EnableWheel
// at run time, and DisableWheel first thing when it terminates.
//
// EnableWheel replaces the window procedure of hWndCapture by basWheel's WheelProc (at
// most one window per Wheel); WheelProc hands every WM_MOUSEWHEEL of that window to
// WndProc, which raises WheelScroll(Rotation, Keys, X, Y), and swallows it; every other
// message goes on to the saved procedure. Change hWndCapture only while unhooked.

#include "automation/dispatch.h"
#include "framework/image.h"
#include "framework/user_control.h"
#include "runtime/trap.h"
#include "winhelpers/interfaces.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

class Wheel : public plat::Dispatchable<Wheel, plat::UserControl> {
  public:
    static constexpr ObjectKind kTrapKind = ObjectKind::UserControl;
    static constexpr std::string_view kTrapName = "Wheel";
    static const plat::DispatchTable<Wheel>& Table();

    Wheel();

    // The window to hook (0: none); the put only stores.
    int32_t get_hWndCapture();
    void put_hWndCapture(int32_t v);
    void EnableWheel();
    void DisableWheel();

    // Friends of the library: the control's own window (it holds "WheelPtr" and
    // "OldWheelProc"), and the handler WheelProc calls for each wheel message.
    int32_t hwnd();
    void WndProc(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam);

    // True from EnableWheel until DisableWheel.
    bool WheelActive() const { return WheelActive_; }

    void UserControl_Resize() override;
    void UserControl_Terminate() override;

    const plat::InterfaceInfo* EventInterface() const override { return &WheelEvents(); }
    std::string ProgId() const override { return std::string(kWheelProgId); }

    plat::Image Image1{*this, "Image1"};

  protected:
    void InitializeComponent() override;

  private:
    int32_t hWndCapture_ = 0;
    bool WheelActive_ = false;
};

} // namespace tavrin
