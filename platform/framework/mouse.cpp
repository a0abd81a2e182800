#include "framework/mouse.h"

#include "automation/error.h"
#include "win32/input.h"
#include "win32/messages.h"
#include "win32/window.h"
#include "win32/window_proc.h"

#include <mutex>
#include <unordered_map>

namespace plat {

namespace {

constexpr const char* kWindowClass = "TavrinFrameworkWindow";

// Framework windows of this thread and their targets.
thread_local std::unordered_map<HWND, MouseTarget*> tTargets;
// The window that took the latest press (a release over it with no button left is a Click).
thread_local HWND tPressed = 0;

int16_t ButtonsHeld(WPARAM w) {
    int16_t b = 0;
    if (w & MK_LBUTTON) b |= vbLeftButton;
    if (w & MK_RBUTTON) b |= vbRightButton;
    if (w & MK_MBUTTON) b |= vbMiddleButton;
    return b;
}

int16_t ShiftState(WPARAM w) {
    int16_t s = 0;
    if (w & MK_SHIFT) s |= vbShiftMask;
    if (w & MK_CONTROL) s |= vbCtrlMask;
    if ((GetKeyState(VK_MENU) & 0x8000)) s |= vbAltMask;
    return s;
}

int16_t KeyShiftState() {
    int16_t s = 0;
    if ((GetKeyState(VK_SHIFT) & 0x8000)) s |= vbShiftMask;
    if ((GetKeyState(VK_CONTROL) & 0x8000)) s |= vbCtrlMask;
    if ((GetKeyState(VK_MENU) & 0x8000)) s |= vbAltMask;
    return s;
}

int16_t PressedButton(UINT msg) {
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        return vbLeftButton;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        return vbRightButton;
    default:
        return vbMiddleButton;
    }
}

bool InsideClient(HWND hwnd, LPARAM l) {
    RECT r;
    if (!GetClientRect(hwnd, &r)) return false;
    int32_t x = LoWordSigned(uint32_t(l)), y = HiWordSigned(uint32_t(l));
    return x >= 0 && y >= 0 && x < r.right && y < r.bottom;
}

LRESULT Route(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    MouseTarget* target = TargetOfWindow(hwnd);
    if (!target) return DefWindowProcA(hwnd, msg, w, l);
    // A handler may release the last reference to the target's object or destroy the
    // window; the object stays alive until the message is handled, and the window is
    // looked up again before each further step.
    Ref<Object> keep = target->KeepAlive();
    float x = LoWordSigned(uint32_t(l)), y = HiWordSigned(uint32_t(l));
    switch (msg) {
    case WM_MOUSEMOVE:
        target->OnMouseMove(ButtonsHeld(w), ShiftState(w), x, y);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        if (GetCapture() != hwnd) SetCapture(hwnd);
        if (target->TakesFocus() && GetFocus() != hwnd) SetFocus(hwnd);
        tPressed = hwnd;
        target->OnMouseDown(PressedButton(msg), ShiftState(w), x, y);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
        bool allUp = ButtonsHeld(w) == 0;
        if (allUp && GetCapture() == hwnd) ReleaseCapture();
        bool click = allUp && tPressed == hwnd && InsideClient(hwnd, l);
        if (allUp) tPressed = 0;
        target->OnMouseUp(PressedButton(msg), ShiftState(w), x, y);
        if (click && TargetOfWindow(hwnd) == target) target->OnClick();
        return 0;
    }
    case WM_KEYDOWN:
    case WM_KEYUP: {
        int16_t key = int16_t(w & 0xFFFF), shift = KeyShiftState();
        if (msg == WM_KEYDOWN)
            target->OnKeyDown(key, shift);
        else
            target->OnKeyUp(key, shift);
        return key;
    }
    case WM_CHAR: {
        int16_t key = int16_t(w & 0xFFFF);
        target->OnKeyPress(key);
        return key; // the key as the control's code left it (0: swallowed)
    }
    case WM_SIZE:
        target->OnResized();
        return 0;
    case WM_CLOSE:
        target->OnClose();
        return 0;
    default:
        return DefWindowProcA(hwnd, msg, w, l);
    }
}

// A framework window destroyed by someone else (with its parent, or by a test's clean-up)
// leaves no target behind, and its target forgets the handle.
void WatchDestroyedWindows() {
    thread_local bool watching = false;
    if (watching) return;
    watching = true;
    AddWindowListener([](HWND hwnd, WindowEvent event) {
        if (event != WindowEvent::Destroyed) return;
        auto it = tTargets.find(hwnd);
        if (it == tTargets.end()) return;
        MouseTarget* target = it->second;
        tTargets.erase(it);
        if (tPressed == hwnd) tPressed = 0;
        target->OnWindowDestroyed();
    });
}

void RegisterFrameworkClass() {
    static std::once_flag once;
    std::call_once(once, [] {
        WNDCLASSA wc;
        wc.lpfnWndProc = &Route;
        wc.lpszClassName = kWindowClass;
        RegisterClassA(wc);
    });
}

} // namespace

MouseTarget::~MouseTarget() = default;

MouseTarget* TargetOfWindow(HWND hwnd) {
    auto it = tTargets.find(hwnd);
    return it == tTargets.end() ? nullptr : it->second;
}

Ref<StdPicture> CurrentMouseIcon() {
    HWND hwnd = GetCapture();
    if (!hwnd) {
        POINT p;
        GetCursorPos(&p);
        hwnd = WindowFromPoint(p);
    }
    MouseTarget* target = TargetOfWindow(hwnd);
    if (!target || target->MousePointer() != vbCustom) return nullptr;
    return target->MouseIcon();
}

HWND MouseTarget::CreateTargetWindow(HWND parent, RECT place, bool visible,
                                     const std::string& title) {
    RegisterFrameworkClass();
    WatchDestroyedWindows();
    DWORD style = (parent ? WS_CHILD : WS_POPUP) | (visible ? WS_VISIBLE : 0);
    HWND hwnd = CreateWindowExA(0, kWindowClass, title.c_str(), style, place.left, place.top,
                                place.Width(), place.Height(), parent);
    if (!hwnd) Raise(err::OutOfMemory, "The window could not be created");
    tTargets[hwnd] = this;
    return hwnd;
}

void MouseTarget::DestroyTargetWindow(HWND& hwnd) {
    if (!hwnd) return;
    HWND h = std::exchange(hwnd, 0);
    // Descendants that are framework windows forget their targets when their owners unload
    // them; the map entry of this window goes first so no message reaches a dying target.
    tTargets.erase(h);
    if (tPressed == h) tPressed = 0;
    DestroyWindow(h);
}

void MouseTarget::SetMousePointer(int16_t pointer) {
    if (pointer != vbDefault && pointer != vbCustom) Raise(err::InvalidPropertyValue);
    pointer_ = pointer;
    ApplyPointer();
}

void MouseTarget::SetMouseIcon(Ref<StdPicture> icon) {
    if (icon != icon_) {
        icon_ = std::move(icon);
        iconCursor_ = nullptr;
        if (icon_ && icon_->Width() > 0 && icon_->Height() > 0) {
            auto picture = std::make_shared<CursorPicture>();
            picture->width = icon_->Width();
            picture->height = icon_->Height();
            picture->hotX = icon_->HotSpotX;
            picture->hotY = icon_->HotSpotY;
            picture->pixels = icon_->Pixels();
            picture->alpha = icon_->Alpha();
            iconCursor_ = std::move(picture);
        }
    }
    ApplyPointer();
}

void MouseTarget::ApplyPointer() {
    HWND hwnd = PointerWindow();
    if (!hwnd) return;
    // The shape id is the pointer value itself: 0 the default, 99 the custom icon, whose
    // picture goes with it so that a live display can show it.
    SetWindowCursor(hwnd, pointer_, pointer_ == vbCustom ? iconCursor_ : nullptr);
}

} // namespace plat
