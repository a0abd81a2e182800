#include "framework/picture_box.h"

#include "automation/error.h"
#include "win32/window.h"
#include "win32/window_proc.h"

namespace plat {

PictureBox::PictureBox(ControlContainer& owner, std::string name, int16_t index,
                       EventHandlers* shared)
    : ChildWindowControl(owner, std::move(name), index, shared) {}

PictureBox::~PictureBox() {
    DestroyWindowNow();
}

void PictureBox::SetBorderStyle(int16_t style) {
    if (style != 0 && style != 1) Raise(err::InvalidPropertyValue);
    borderStyle_ = style;
    if (!hwnd_) return;
    DWORD current = DWORD(GetWindowLongA(hwnd_, GWL_STYLE));
    SetWindowLongA(hwnd_, GWL_STYLE, LONG(style ? current | WS_BORDER : current & ~WS_BORDER));
    // The same rectangle again, so that the client area follows the new border.
    RECT r;
    GetWindowPlacementRect(hwnd_, &r);
    MoveWindow(hwnd_, r.left, r.top, r.Width(), r.Height());
}

DWORD PictureBox::WindowStyle() const {
    return borderStyle_ ? WS_BORDER : 0;
}

void PictureBox::WindowCreated() {
    ApplySurfaceProperties();
}

void PictureBox::ResetProperties() {
    ChildWindowControl::ResetProperties();
    ResetSurfaceProperties();
    borderStyle_ = 1;
}

void PictureBox::CopyDesignFrom(const PictureBox& design) {
    CopyPlaceFrom(design);
    SetVisible(false);
    borderStyle_ = design.borderStyle_;
    SetBackColor(design.BackColor());
    SetForeColor(design.ForeColor());
    SetFont(design.Font());
}

} // namespace plat
