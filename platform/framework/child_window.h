#pragma once
// The base of the child controls that show in their container: picture boxes, labels and
// images. Each has a window of its own inside its container's window (labels and images
// expose no handle), a place and size in the container's pixels (fractions are kept; the
// window takes them rounded half to even), Visible, a mouse pointer, and the mouse events
// MouseDown, MouseMove, MouseUp (Button, Shift, X, Y) and Click.

#include "framework/control.h"
#include "framework/mouse.h"
#include "framework/placement.h"

#include <optional>
#include <string>

namespace plat {

class ChildWindowControl : public Control, public MouseTarget, public Placed {
  public:
    ChildWindowControl(ControlContainer& owner, std::string name, int16_t index,
                       EventHandlers* shared);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    HWND Window() const override { return hwnd_; }

  protected:
    void CreateWindowNow(HWND parent) override;
    void DestroyWindowNow() override;
    void ResetProperties() override;
    // The window now exists with the current place: draw what the control shows.
    virtual void WindowCreated() {}
    // Visible has just been set to true on a window that exists, before it shows.
    virtual void BecomingVisible() {}
    // Extra window styles (a border).
    virtual DWORD WindowStyle() const { return 0; }
    // Takes the design element's place, size and pointer (a new control-array element).
    void CopyPlaceFrom(const ChildWindowControl& design);

    void OnMouseDown(int16_t button, int16_t shift, float x, float y) override;
    void OnMouseMove(int16_t button, int16_t shift, float x, float y) override;
    void OnMouseUp(int16_t button, int16_t shift, float x, float y) override;
    void OnClick() override;
    void OnWindowDestroyed() override { hwnd_ = 0; }
    HWND PointerWindow() const override { return hwnd_; }
    void PlacementChanged() override;

    HWND hwnd_ = 0;

  private:
    bool visible_ = true;
};

} // namespace plat
