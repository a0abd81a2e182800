#pragma once
// What the menu's object model asks of the control that shows it. xpSideMenu implements
// this next to its automation object and hands itself to the model through
// xpSideMenu.Groups; groups and items keep it as their MenuOwner (ControlRef.h).
//
// Every call but ControlhWnd is a trapped procedure of the control that reports its own
// errors and returns normally.

#include "automation/collection.h"
#include "automation/object.h"
#include "runtime/typelib.h"
#include "win32/types.h"

namespace tavrin {

class MenuControl {
  public:
    // Refreshes stale body heights (OrHeight 0) and the scroll range.
    virtual void CheckHeightScroll() = 0;
    // Repaints the whole menu.
    virtual void Redraw() = 0;
    virtual bool get_AutoRedraw() = 0;
    virtual cColorStyle get_ColorStyle() = 0;
    // The bound image list (a host object, called late-bound), or no object.
    virtual plat::Ref<plat::Object> get_ImageList() = 0;
    // The control's keyed collection of SideMenuGroup objects, created when there is none.
    virtual plat::Ref<plat::Collection> GroupCollection() = 0;
    // The control's own window, the one it tags while it is loaded.
    virtual plat::HWND ControlhWnd() const = 0;

  protected:
    MenuControl() = default;
    MenuControl(const MenuControl&) = default;
    MenuControl& operator=(const MenuControl&) = default;
    ~MenuControl() = default; // never deleted through this interface: the object counts
};

} // namespace tavrin
