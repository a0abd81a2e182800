#include "model/ControlRef.h"

#include "automation/error.h"
#include "runtime/basControl.h"

namespace tavrin {

ControlRef::ControlRef(plat::Ref<plat::Object> object)
    : control_(dynamic_cast<MenuControl*>(object.get())) {
    if (control_) object_ = std::move(object);
}

// Relies on object_ being declared before control_, and so initialised first.
ControlRef::ControlRef(MenuControl& control)
    : object_(dynamic_cast<plat::Object*>(&control)), control_(object_ ? &control : nullptr) {}

MenuControl* ControlRef::operator->() const {
    if (!control_) plat::Raise(plat::err::ObjectNotSet);
    return control_;
}

void ControlRef::reset() {
    control_ = nullptr;
    object_.reset();
}

MenuOwner::MenuOwner(MenuControl& control)
    : cookie_(plat::ObjPtr(dynamic_cast<plat::Object*>(&control))) {}

ControlRef MenuOwner::Find() const {
    ControlRef menu(ObjectFromPtr(cookie_)); // empty once the menu is destroyed
    if (!menu) return {};
    ControlRef tagged;
    // The menu's own window must still carry its tag (it is removed when the menu closes).
    if (!ControlFromhWnd(menu->ControlhWnd(), tagged) || tagged.object() != menu.object())
        return {};
    return menu;
}

bool ControlFromhWnd(plat::HWND hWnd, ControlRef& Ctl) {
    plat::Ref<plat::Object> found;
    // Calls the overload that fills a plain object reference.
    if (!ControlFromhWnd(hWnd, found)) return false;
    ControlRef control(std::move(found));
    if (!control) return false;
    Ctl = std::move(control);
    return true;
}

} // namespace tavrin
