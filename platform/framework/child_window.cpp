/*
 * Keeps a child control's place, visibility and pointer apart from its window, so they can be set
 * before the window exists. CreateWindowNow applies the stored values, and later changes go
 * straight to the window while hwnd_ is set. Mouse callbacks are passed on as events to the
 * owner's handlers.
 */
#include "framework/child_window.h"

#include "automation/error.h"
#include "automation/variant.h"
#include "win32/window.h"
#include "win32/window_proc.h"

namespace plat {

ChildWindowControl::ChildWindowControl(ControlContainer& owner, std::string name, int16_t index,
                                       EventHandlers* shared)
    : Control(owner, std::move(name), index, shared) {}

void ChildWindowControl::PlacementChanged() {
    if (hwnd_) MoveWindow(hwnd_, CLng(Left()), CLng(Top()), CLng(Width()), CLng(Height()));
}

void ChildWindowControl::SetVisible(bool visible) {
    // Must be worked out before visible_ is overwritten; BecomingVisible runs only on a change
    // from hidden to visible.
    const bool appearing = visible && !visible_;
    visible_ = visible;
    if (hwnd_ && appearing) BecomingVisible();
    if (hwnd_) ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE);
}

void ChildWindowControl::CreateWindowNow(HWND parent) {
    // Position and size are rounded separately, as in PlacementChanged: Left 1.5 and Width 1.5
    // give a right edge of 2 + 2 = 4, not 3.
    RECT place{CLng(Left()), CLng(Top()), CLng(Left()) + CLng(Width()),
               CLng(Top()) + CLng(Height())};
    hwnd_ = CreateTargetWindow(parent, place, false);
    if (DWORD style = WindowStyle()) {
        SetWindowLongA(hwnd_, GWL_STYLE, LONG(DWORD(GetWindowLongA(hwnd_, GWL_STYLE)) | style));
        MoveWindow(hwnd_, place.left, place.top, place.Width(), place.Height());
    }
    ApplyPointer();
    WindowCreated();
    if (visible_) ShowWindow(hwnd_, SW_SHOW);
}

// hwnd_ is not cleared here but in OnWindowDestroyed.
void ChildWindowControl::DestroyWindowNow() {
    DestroyTargetWindow(hwnd_);
}

void ChildWindowControl::ResetProperties() {
    Place(0, 0, 0, 0);
    // Set directly, since SetVisible would act on a window.
    visible_ = true;
    SetMousePointer(vbDefault);
    SetMouseIcon(nullptr);
}

// Copy before Load, which reads the container to choose the parent window. Visible is not copied.
void ChildWindowControl::CopyPlaceFrom(const ChildWindowControl& design) {
    Place(design.Left(), design.Top(), design.Width(), design.Height());
    SetContainer(design.Container());
    SetMousePointer(design.MousePointer());
    SetMouseIcon(design.MouseIcon());
}

void ChildWindowControl::OnMouseDown(int16_t button, int16_t shift, float x, float y) {
    RaiseEvent("MouseDown", button, shift, x, y);
}

void ChildWindowControl::OnMouseMove(int16_t button, int16_t shift, float x, float y) {
    RaiseEvent("MouseMove", button, shift, x, y);
}

void ChildWindowControl::OnMouseUp(int16_t button, int16_t shift, float x, float y) {
    RaiseEvent("MouseUp", button, shift, x, y);
}

void ChildWindowControl::OnClick() {
    RaiseEvent("Click");
}

} // namespace plat
