#pragma once
// The arrow buttons of the scroll bar xpVScroll: VBtnUp (its child VBtnUp1, event ValueUp)
// and VBtnDown (its child VBtnDown1, event ValueDown). Both behave alike: four pictures per
// colour style, hover shown with the mouse capture, the event raised once on a press and
// then repeated by Timer1 (500 ms, then every 100 ms) while the pointer position last
// recorded lies inside; UC_MDown / UC_MUp press and release from code (track paging).

#include "automation/dispatch.h"
#include "framework/timer.h"
#include "scrollbar/ScrollPart.h"
#include "scrollbar/interfaces.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

class ArrowButton : public ScrollPart {
  public:
    void UC_MDown();
    void UC_MUp();

    float LastX() const { return LastX_; }
    float LastY() const { return LastY_; }

    void UserControl_InitProperties() override;
    void UserControl_ReadProperties(plat::PropertyBag& PropBag) override;
    void UserControl_Resize() override;
    void UserControl_MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y) override;
    void UserControl_MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y) override;
    void UserControl_MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y) override;
    void Timer1_Timer();
    // Also stops the repeat.
    void DropInput() override;

    plat::Timer Timer1{*this, "Timer1"};

  protected:
    // Pictures C * 4 + k: k = 1 normal, 2 hover, 3 pressed, 4 disabled. `name` is the
    // class ("VBtnUp"), `event` the event it raises ("ValueUp").
    ArrowButton(std::string_view name, std::string_view event);
    void InitializeComponent() override;

  private:
    void Repaint() override;
    // Paints picture k of the current style at (0, 0) at its own size.
    void PaintState(int32_t k);

    std::string_view event_;
    float LastX_ = 0;
    float LastY_ = 0;
};

class VBtnUp : public plat::Dispatchable<VBtnUp, ArrowButton> {
  public:
    static const plat::DispatchTable<VBtnUp>& Table();
    VBtnUp();
    const plat::InterfaceInfo* EventInterface() const override { return &VBtnUpEvents(); }
    std::string ProgId() const override { return std::string(kVBtnUpProgId); }
};

class VBtnDown : public plat::Dispatchable<VBtnDown, ArrowButton> {
  public:
    static const plat::DispatchTable<VBtnDown>& Table();
    VBtnDown();
    const plat::InterfaceInfo* EventInterface() const override { return &VBtnDownEvents(); }
    std::string ProgId() const override { return std::string(kVBtnDownProgId); }
};

} // namespace tavrin
