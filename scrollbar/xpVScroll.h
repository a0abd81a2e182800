#pragma once
// xpVScroll: the library's private vertical scroll bar in the Windows XP look, 17 pixels
// wide: the arrow buttons VBtnUp1 (top) and VBtnDown1 (bottom) and the thumb VScrollBar1
// over the bar's own surface, the track. The side menu sites one as its child VS and binds
// to it late (Max, Value, ColorStyle; events Change and Scroll).
//
// Puts of Value, Min and Max raise no event. Change follows every arrow or paging step and
// the end of every thumb drag; Scroll follows every accepted drag move and every change of
// Value read back from the thumb.

#include "automation/dispatch.h"
#include "framework/property_bag.h"
#include "framework/sited_control.h"
#include "framework/user_control.h"
#include "runtime/trap.h"
#include "scrollbar/ArrowButton.h"
#include "scrollbar/VScrollBar.h"
#include "scrollbar/interfaces.h"

#include <cstdint>
#include <string>

namespace tavrin {

class xpVScroll : public plat::Dispatchable<xpVScroll, plat::UserControl> {
  public:
    static constexpr ObjectKind kTrapKind = ObjectKind::UserControl;
    static constexpr std::string_view kTrapName = "xpVScroll";
    static const plat::DispatchTable<xpVScroll>& Table();

    // Change of Value per arrow step, per paging step and per repeat.
    static constexpr int32_t kStep = 30;
    // A drag move counts only while the pointer is less than this far beside the thumb.
    static constexpr float kDragBand = 130;

    xpVScroll();

    // ---- properties (get returns the field unchanged)
    int32_t get_Min() const { return Min_; }
    void put_Min(int32_t v);
    int32_t get_Max() const { return Max_; }
    void put_Max(int32_t v);
    int32_t get_Value() const { return Value_; }
    void put_Value(int32_t v);
    bool get_Gradient() const { return Gradient_; }
    void put_Gradient(bool v);
    int32_t get_ColorStyle() const { return ColorStyle_; }
    void put_ColorStyle(int32_t v);
    bool get_ActiveScrolling() const { return ActiveScrolling_; }
    void put_ActiveScrolling(bool v);
    int32_t get_SmallChange() const { return SmallChange_; }
    void put_SmallChange(int32_t v);
    int32_t get_LargeChange() const { return LargeChange_; }
    void put_LargeChange(int32_t v);
    bool get_Enabled() const { return Enabled_; }
    void put_Enabled(bool v);
    // Shows the About dialog modally; while no dialog class is registered the call fails
    // with error 429, which is reported.
    void About();

    // ---- state, for the side menu's tests and ours
    bool Dragging() const { return Dragging_; }
    bool TrackPressed() const { return TrackPressed_; }
    int32_t TrackDirection() const { return TrackDirection_; }
    double IMX() const { return IMX_; }
    float ThumbHeight() const { return ThumbHeight_; }

    // ---- lifecycle and input
    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(plat::PropertyBag& PropBag) override;
    void UserControl_WriteProperties(plat::PropertyBag& PropBag) override;
    void UserControl_Resize() override;
    void UserControl_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y) override;
    void UserControl_MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y) override;

    // Handlers of the children's events.
    void VScrollBar1_MouseDown(int16_t& Button, float& X, float& Y);
    void VScrollBar1_MouseMove(int16_t& Button, float& X, float& Y);
    void VScrollBar1_MouseUp();
    void VBtnDown1_ValueDown();
    void VBtnUp1_ValueUp();

    const plat::InterfaceInfo* EventInterface() const override { return &xpVScrollEvents(); }
    std::string ProgId() const override { return std::string(kxpVScrollProgId); }

    plat::SitedControl<VBtnUp> VBtnUp1{*this, "VBtnUp1"};
    plat::SitedControl<VBtnDown> VBtnDown1{*this, "VBtnDown1"};
    plat::SitedControl<VScrollBar> VScrollBar1{*this, "VScrollBar1"};

    // Travel of the thumb in pixels per value unit; 0 when the range overflows.
    double GetIMX();
    // Sets Value from the thumb's position; raises Scroll when Value changed.
    void ÜberprüfeValue();
    // Sets the thumb's height from the bar's height and Max (at least 8 pixels).
    void ÜberprüfeHeight();

  private:
    void Redraw();
    void MoveScroll(std::string Action, plat::Variant Thumb, int16_t Button, float& Y);
    // The children's layout of UserControl_Resize, every statement ignoring errors.
    void LayoutChildren();
    // Brings Value into Min..Max after a change of the range (no event).
    void ClampValue();
    // Heights of the arrow buttons (their extenders, the bar's pixels).
    float UpHeight() const;
    float DownHeight() const;

    int32_t Min_ = 0;
    int32_t Max_ = 0;
    int32_t Value_ = 0;
    bool Gradient_ = false;
    int32_t ColorStyle_ = 0;
    bool ActiveScrolling_ = false;
    int32_t SmallChange_ = 0;
    int32_t LargeChange_ = 0;
    bool Enabled_ = false;
    bool Dragging_ = false;
    int32_t DragY_ = 0;
    double IMX_ = 0;
    float ThumbHeight_ = 0;
    float ClickY_ = 0;
    bool TrackPressed_ = false;
    int32_t TrackDirection_ = 0; // 0 none, 1 up, 2 down
};

} // namespace tavrin
