#pragma once
// PictureBox: a child window with a drawing surface (pixel scale) that keeps what is drawn
// into it, also while hidden; its Image is what it shows. BorderStyle 1 (fixed single, the
// default) draws a one-pixel border that takes client area; 0 has none.

#include "framework/child_window.h"
#include "framework/surface.h"

namespace plat {

class PictureBox : public ChildWindowControl, public DrawingSurface {
  public:
    PictureBox(ControlContainer& owner, std::string name, int16_t index = -1,
               EventHandlers* shared = nullptr);
    ~PictureBox() override;

    HWND hWnd() const { return hwnd_; }
    int16_t BorderStyle() const { return borderStyle_; }
    // 0 or 1; other values raise 380.
    void SetBorderStyle(int16_t style);

    // What is drawn, as a new picture (also while the box is hidden).
    Ref<StdPicture> Image() const { return Snapshot(); }

    // A new control-array element takes the design element's properties, hidden.
    void CopyDesignFrom(const PictureBox& design);

  protected:
    void WindowCreated() override;
    DWORD WindowStyle() const override;
    void ResetProperties() override;
    HWND SurfaceWindow() const override { return hwnd_; }

  private:
    int16_t borderStyle_ = 1;
};

} // namespace plat
