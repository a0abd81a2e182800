#include "sidemenu/SitedByProgId.h"

#include "automation/class_factory.h"
#include "framework/user_control.h"

namespace tavrin {

plat::Ref<plat::Object> SitedByProgId::Object() const {
    return plat::Ref<plat::Object>(ControlPointer());
}

plat::Ref<plat::UserControl> SitedByProgId::Create() {
    plat::Ref<plat::UserControl> control = plat::RefCast<plat::UserControl>(plat::CreateObject(progId_));
    if (!control) plat::Raise(plat::err::TypeMismatch);
    return control;
}

void SitedByProgId::LoadWithContainer() {
    try {
        SitedControlBase::LoadWithContainer();
    } catch (const plat::VbError&) {
        // The class is not available: the child stays absent and the calls on it fail.
    }
}

} // namespace tavrin
