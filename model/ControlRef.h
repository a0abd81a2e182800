#pragma once
// A counted reference to the control that a model object notifies: the automation object
// (which keeps it alive) together with its MenuControl side.

#include "model/MenuControl.h"
#include "win32/types.h"

namespace tavrin {

class ControlRef {
  public:
    ControlRef() = default;
    // The control behind an automation object; empty when the object is none or no
    // MenuControl.
    explicit ControlRef(plat::Ref<plat::Object> object);
    // A control given by its interface; the object must derive from plat::Object.
    explicit ControlRef(MenuControl& control);

    explicit operator bool() const { return control_ != nullptr; }
    // Raises 91 (object variable not set) when empty.
    MenuControl* operator->() const;
    const plat::Ref<plat::Object>& object() const { return object_; }
    void reset();

  private:
    plat::Ref<plat::Object> object_;
    MenuControl* control_ = nullptr;
};

// The control tagged on hWnd, as the window tag lookup of basControl finds it: true and
// Ctl replaced by a reference to it, or false with Ctl unchanged (also when the tagged
// object is no MenuControl).
bool ControlFromhWnd(plat::HWND hWnd, ControlRef& Ctl);

} // namespace tavrin
