#pragma once
// Image: shows a picture at its own size; its width and height follow the picture (pixels)
// whenever a picture is set. It has mouse events and Click but no handle for the library's
// code. Where the picture is transparent (and everywhere for an empty image) the image
// shows its container's surface as it was when the image was last painted; the image
// paints again when the picture changes and when a form paints its background anew. A
// hidden image (Visible false) puts that painting off until it is made visible: nothing
// shows or composes it meanwhile, and a scratch image whose picture changes often costs
// only the change of size.

#include "automation/picture.h"
#include "framework/child_window.h"
#include "framework/surface.h"

namespace plat {

class Image : public ChildWindowControl, protected DrawingSurface {
  public:
    Image(ControlContainer& owner, std::string name, int16_t index = -1,
          EventHandlers* shared = nullptr);
    ~Image() override;

    // Never null: an image without picture holds an empty one.
    Ref<StdPicture> Picture() const { return picture_; }
    // Null sets the empty picture.
    void SetPicture(Ref<StdPicture> picture);

    void CopyDesignFrom(const Image& design);
    void ShowBackground() override { Paint(); }

  protected:
    void WindowCreated() override;
    void BecomingVisible() override;
    void ResetProperties() override;
    HWND SurfaceWindow() const override { return hwnd_; }

  private:
    // Paints now when visible; otherwise notes that the window shows an older state.
    void Paint();

    Ref<StdPicture> picture_;
    bool stale_ = false; // hidden since a paint was put off
};

} // namespace plat
