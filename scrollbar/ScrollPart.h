#pragma once
// What the thumb (VScrollBar) and the arrow buttons (VBtnUp, VBtnDown) share: the colour
// style C and the flag En, the pressed state and the hover test with the mouse capture,
// and their pictures, held in a control array of hidden images named `img`.

#include "framework/control_array.h"
#include "framework/image.h"
#include "framework/user_control.h"
#include "runtime/trap.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrin {

class ScrollPart : public plat::UserControl {
  public:
    int32_t get_C() const { return C_; }
    // Stores the colour style (no range test) and repaints.
    void put_C(int32_t v);
    bool get_En() const { return En_; }
    // Stores the flag and repaints.
    void put_En(bool v);

    // State, for the scroll bar and tests.
    const std::string& MouseState() const { return MouseState_; }
    bool MouseInside() const { return MouseInside_; }

    // Ends whatever input the part is taking, so that a part of a disabled bar takes no
    // further input: a press is forgotten, the capture it holds (for a press or for its
    // hover) is given up and MouseInside becomes false.
    virtual void DropInput();

    // Pictures 1 .. count, "<class>.img1" ... of the library's artwork.
    plat::ControlArray<plat::Image> img;

  protected:
    // `name` is the class ("VScrollBar", "VBtnUp"), which names its trap reports and its
    // pictures.
    ScrollPart(std::string_view name, int16_t pictures);
    void InitializeComponent() override;

    Trap MakeTrap(std::string_view procName) const {
        return Trap(ObjectKind::UserControl, name_, procName);
    }
    // `control` is the part as its own code passes itself on (its "hWnd", "ScaleWidth" and
    // "ScaleHeight" are read by name). Outside is X < 0, Y < 0, X > ScaleWidth or
    // Y > ScaleHeight (the edges count as inside). Leaving releases the capture and entering
    // takes it, unless the part is pressed; MouseInside follows. True when outside.
    bool MouseOut(const plat::Ref<plat::Object>& control, float& X, float& Y);
    // After a release: a release point inside the part takes the hover capture again, as
    // a move there would (the platform gives the capture up at the release), so that the
    // next move past the edge still reaches the part; MouseInside follows. A point outside
    // leaves the capture alone (a release from code passes one).
    void HoverAfterRelease(float X, float Y);
    bool Pressed() const { return MouseState_ == "down"; }
    // The repaint after a put of C or En.
    virtual void Repaint() = 0;

    std::string_view name_;
    std::string MouseState_; // "down" from a press until the release, else ""
    bool MouseInside_ = false;
    int32_t C_ = 0;
    bool En_ = false;

  private:
    int16_t pictures_;
};

} // namespace tavrin
