#include "winhelpers/basWheel.h"

#include "automation/error.h"
#include "automation/object.h"
#include "automation/variant.h"
#include "runtime/basControl.h"
#include "runtime/trap.h"
#include "win32/messages.h"
#include "win32/property.h"
#include "win32/window.h"
#include "win32/window_proc.h"
#include "winhelpers/Wheel.h"

namespace tavrin {
namespace {

constexpr ObjectKind kKind = ObjectKind::Module;
constexpr std::string_view kModule = "basWheel";

// The wheel's window must be able to hold the saved procedure: a window hooked without it
// could never get its own procedure back.
void RequireHolder(plat::HWND w) {
    if (!plat::IsWindow(w))
        plat::Raise(plat::err::InvalidCall, "The wheel control has no window to keep the hook in");
}

} // namespace

int16_t HIWORD(int32_t& l) {
    Trap trap(kKind, kModule, "HIWORD");
    int16_t result = 0;
    // The upper word is read as signed: 0xFF880000 gives -120, 0x00780000 gives 120.
    trap(10, [&] { result = plat::HiWordSigned(uint32_t(l)); });
    return result;
}

int16_t LOWORD(int32_t& l) {
    Trap trap(kKind, kModule, "LOWORD");
    int16_t result = 0;
    trap(10, [&] { result = plat::LoWordSigned(uint32_t(l)); });
    return result;
}

void Subclass(Wheel& wheel, int32_t& hWnd) {
    Trap trap(kKind, kModule, "Subclass");
    plat::HWND w = 0;
    bool hooked = false;
    trap(10, [&] { w = wheel.hwnd(); });
    // A saved procedure on the wheel's window is the mark of an existing hook. Hooking again would
    // save WheelProc as the old procedure, and forwarding a message would then call WheelProc
    // without end.
    trap(20, [&] { hooked = plat::GetPropA(w, kOldWheelProcProperty) != 0; });
    if (hooked) return; // this wheel hooks a window already
    trap(30, [&] {
        RequireHolder(w);
        plat::SetPropA(w, kOldWheelProcProperty, plat::GetWindowLongA(hWnd, plat::GWL_WNDPROC));
    });
    trap(40, [&] { plat::SetPropA(w, kWheelPtrProperty, plat::ObjPtr(&wheel)); });
    trap(50, [&] { plat::SetPropA(hWnd, kWheelWndProperty, w); });
    // The swap comes last: from here on messages reach WheelProc, which needs all three
    // properties.
    trap(60, [&] {
        RequireHolder(w);
        plat::SetWindowLongA(hWnd, plat::GWL_WNDPROC, plat::ProcCookie(&WheelProc));
    });
}

void UnSubclass(Wheel& wheel, int32_t& hWnd) {
    Trap trap(kKind, kModule, "UnSubclass");
    plat::HWND w = 0;
    int32_t old = 0;
    trap(10, [&] { w = wheel.hwnd(); });
    trap(20, [&] { old = plat::GetPropA(w, kOldWheelProcProperty); });
    if (old == 0) return;
    // The procedure goes back while the properties still exist; OldWheelProc is removed last,
    // because it marks the wheel as hooked.
    trap(30, [&] { plat::SetWindowLongA(hWnd, plat::GWL_WNDPROC, old); });
    trap(40, [&] { plat::RemovePropA(hWnd, kWheelWndProperty); });
    trap(50, [&] { plat::RemovePropA(w, kWheelPtrProperty); });
    trap(60, [&] { plat::RemovePropA(w, kOldWheelProcProperty); });
}

plat::LRESULT WheelProc(plat::HWND hWnd, plat::UINT uMsg, plat::WPARAM wParam,
                        plat::LPARAM lParam) {
    Trap trap(kKind, kModule, "WheelProc");
    plat::LRESULT result = 0;
    plat::HWND w = 0;
    int32_t p = 0, old = 0;
    trap(10, [&] { w = plat::GetPropA(hWnd, kWheelWndProperty); });
    trap(20, [&] { p = plat::GetPropA(w, kWheelPtrProperty); });
    trap(30, [&] { old = plat::GetPropA(w, kOldWheelProcProperty); });
    if (uMsg == plat::WM_MOUSEWHEEL) {
        // A counted reference for the call: the handler may pump messages and release the
        // control's other references meanwhile.
        plat::Ref<Wheel> wheel;
        trap(40, [&] {
            wheel = plat::RefCast<Wheel>(ObjectFromPtr(p));
            if (!wheel) plat::Raise(plat::err::ObjectNotSet);
        });
        trap(50, [&] { Must(wheel).WndProc(hWnd, int32_t(uMsg), int32_t(wParam), lParam); });
        trap(60, [&] { wheel.reset(); });
        trap(70, [&] { result = 0; });
    } else {
        trap(80, [&] { result = plat::CallWindowProcA(old, hWnd, uMsg, wParam, lParam); });
    }
    return result;
}

} // namespace tavrin
