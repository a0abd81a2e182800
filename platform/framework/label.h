#pragma once
// Label: a caption in a font and colour on its back colour, with mouse events and Click.
// An auto-sizing label takes the width of its caption and the height of one line of it in
// its font, whenever the caption or the font changes. The label has no handle of its own
// for the library's code (its window only shows it and takes its mouse input).

#include "framework/child_window.h"
#include "framework/surface.h"

#include <string>

namespace plat {

class Label : public ChildWindowControl, protected DrawingSurface {
  public:
    Label(ControlContainer& owner, std::string name, int16_t index = -1,
          EventHandlers* shared = nullptr);
    ~Label() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);
    using DrawingSurface::BackColor;
    using DrawingSurface::Font;
    using DrawingSurface::ForeColor;
    void SetFont(Ref<StdFont> font);
    void SetForeColor(OLE_COLOR color);
    void SetBackColor(OLE_COLOR color);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // 1 (opaque, the default) fills the label with its BackColor; 0 (transparent) shows the
    // container's surface behind the caption. Other values raise 380.
    int16_t BackStyle() const { return backStyle_; }
    void SetBackStyle(int16_t style);

    void CopyDesignFrom(const Label& design);
    void ShowBackground() override {
        if (backStyle_ == 0) Refresh();
    }

  protected:
    void WindowCreated() override;
    void ResetProperties() override;
    HWND SurfaceWindow() const override { return hwnd_; }

  private:
    // Sizes an auto-sizing label to its caption, then paints it.
    void Refresh();

    std::string caption_;
    bool autoSize_ = false;
    int16_t backStyle_ = 1;
};

} // namespace plat
