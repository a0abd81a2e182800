#pragma once
// A counted reference to the control that a model object notifies: the automation object
// (which keeps it alive) together with its MenuControl side.

#include "model/MenuControl.h"
#include "win32/types.h"

#include <cstdint>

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

// The menu a group or item belongs to, held without a reference, so that the model never
// keeps its menu alive nor forms a cycle with the menu's group collection. The menu is found
// only while it is open: alive and still tagged on its own window. A closed menu is simply
// gone, and the object that outlived it notifies nothing.
class MenuOwner {
  public:
    MenuOwner() = default; // no menu
    explicit MenuOwner(MenuControl& control);

    // A counted reference to the menu while it is open; empty otherwise.
    ControlRef Find() const;

  private:
    int32_t cookie_ = 0; // the menu object's cookie; 0 for none
};

// The control tagged on hWnd, as the window tag lookup of basControl finds it: true and
// Ctl replaced by a reference to it, or false with Ctl unchanged (also when the tagged
// object is no MenuControl).
bool ControlFromhWnd(plat::HWND hWnd, ControlRef& Ctl);

} // namespace tavrin
