#pragma once
// VScrollBar: the thumb of the scroll bar xpVScroll (its child VScrollBar1). It paints
// itself in three states (normal, hover, pressed) and three colour styles, tracks the
// pointer with the mouse capture and passes its mouse events on to its container; it never
// moves itself. En is stored only.

#include "automation/dispatch.h"
#include "scrollbar/ScrollPart.h"
#include "scrollbar/interfaces.h"

#include <array>
#include <cstdint>
#include <string>

namespace tavrin {

class VScrollBar : public plat::Dispatchable<VScrollBar, ScrollPart> {
  public:
    static const plat::DispatchTable<VScrollBar>& Table();

    // Textures C * 6 + k, grips C * 6 + k + 3 (k = 1 pressed, 2 hover, 3 normal).
    VScrollBar();

    uint8_t ImageIndex() const { return ImageIndex_; }

    void UserControl_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y) override;
    void UserControl_MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y) override;
    void UserControl_MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y) override;
    void UserControl_Resize() override;

    const plat::InterfaceInfo* EventInterface() const override { return &VScrollBarEvents(); }
    std::string ProgId() const override { return std::string(kVScrollBarProgId); }

  private:
    void Repaint() override { RedrawScroll(); }
    void RedrawScroll();

    uint8_t ImageIndex_ = 0;
    // Light, shade and corner shade of the current style.
    std::array<plat::OLE_COLOR, 3> ThumbColors_{};
};

} // namespace tavrin
