#include "winhelpers/Wheel.h"

#include "automation/class_factory.h"
#include "automation/variant.h"
#include "resources/artwork.h"
#include "winhelpers/QI.h"
#include "winhelpers/basWheel.h"

namespace tavrin {

const plat::DispatchTable<Wheel>& Wheel::Table() {
    // hwnd and WndProc are not bound here; basWheel calls them directly.
    static const plat::DispatchTable<Wheel> table =
        plat::Bind<Wheel>(WheelInterface())
            .Method("DisableWheel", &Wheel::DisableWheel)
            .Method("EnableWheel", &Wheel::EnableWheel)
            .Get("hWndCapture", &Wheel::get_hWndCapture)
            .Put("hWndCapture", &Wheel::put_hWndCapture);
    return table;
}

Wheel::Wheel() {
    SetDesignSize(32, 32);
}

void Wheel::InitializeComponent() {
    Image1.SetPicture(ArtworkPicture("Wheel.Image1"));
}

int32_t Wheel::get_hWndCapture() {
    Trap trap(this, "hWndCapture");
    int32_t result = 0;
    trap(10, [&] { result = hWndCapture_; });
    return result;
}

void Wheel::put_hWndCapture(int32_t v) {
    Trap trap(this, "hWndCapture");
    trap(10, [&] { hWndCapture_ = v; });
}

void Wheel::EnableWheel() {
    Trap trap(this, "EnableWheel");
    bool none = false;
    trap(10, [&] { none = hWndCapture_ == 0; });
    if (none) return;
    // The flag goes up before the hook is made, so DisableWheel still gets as far as UnSubclass
    // when a step of the hooking fails.
    trap(20, [&] { WheelActive_ = true; });
    trap(30, [&] {
        int32_t target = hWndCapture_;
        Subclass(*this, target);
    });
}

void Wheel::DisableWheel() {
    Trap trap(this, "DisableWheel");
    bool idle = false;
    trap(10, [&] { idle = hWndCapture_ == 0 || !WheelActive_; });
    if (idle) return;
    trap(20, [&] {
        int32_t target = hWndCapture_;
        UnSubclass(*this, target);
    });
    trap(30, [&] { WheelActive_ = false; });
}

int32_t Wheel::hwnd() {
    Trap trap(this, "hwnd");
    int32_t result = 0;
    trap(10, [&] { result = hWnd(); });
    return result;
}

void Wheel::WndProc(int32_t hWnd, int32_t uMsg, int32_t wParam, int32_t lParam) {
    Trap trap(this, "WndProc");
    (void)hWnd, (void)uMsg;
    int16_t Rotation = 0, Keys = 0;
    float X = 0, Y = 0;
    // One wheel notch is 120. With wParam 0xFF880008 the high word is -120, so Rotation is -1, and
    // the low word gives Keys 8.
    trap(10, [&] { Rotation = plat::CInt(double(HIWORD(wParam)) / 120.0); });
    trap(20, [&] { Keys = LOWORD(wParam); });
    // The message carries screen coordinates as signed words, so X and Y can be negative on a
    // monitor left of or above the primary one.
    trap(30, [&] { X = plat::CSng(plat::Variant(LOWORD(lParam))); });
    trap(40, [&] { Y = plat::CSng(plat::Variant(HIWORD(lParam))); });
    trap(50, [&] { RaiseEvent("WheelScroll", Rotation, Keys, X, Y); });
}

void Wheel::UserControl_Resize() {
    Trap trap(this, "UserControl_Resize");
    using plat::ScaleMode;
    // The control takes its picture's size whatever size it was given; the picture is measured in
    // pixels, the control in twips.
    trap(10, [&] { SetWidth(ScaleX(Image1.Width(), ScaleMode::Pixels, ScaleMode::Twips)); });
    trap(20, [&] { SetHeight(ScaleY(Image1.Height(), ScaleMode::Pixels, ScaleMode::Twips)); });
}

void Wheel::UserControl_Terminate() {
    Trap trap(this, "UserControl_Terminate");
    // The saved procedure is kept on this control's own window, so the hook must be undone before
    // that window goes. Without a hook this does nothing.
    trap(10, [&] { DisableWheel(); });
}

void RegisterWindowHelperClasses() {
    plat::RegisterClass(std::string(kWheelProgId),
                        plat::Guid::Of("{3B7F1C20-5A41-4E0B-9C33-7A1E0D5C0500}"),
                        [] { return plat::Ref<plat::Object>(plat::MakeRef<Wheel>()); });
    plat::RegisterClass(std::string(kQIProgId),
                        plat::Guid::Of("{3B7F1C20-5A41-4E0B-9C33-7A1E0D5C0600}"),
                        [] { return plat::Ref<plat::Object>(plat::MakeRef<QI>()); });
}

namespace {
// The class is there as soon as the library is loaded.
const bool kRegistered = (RegisterWindowHelperClasses(), true);
} // namespace

} // namespace tavrin
