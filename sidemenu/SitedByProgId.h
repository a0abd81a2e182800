#pragma once
// A user control sited in the side menu that the menu knows only by its class name and
// drives late-bound (the scroll bar VS, the wheel control Wheel1). It is created through
// the class table when the menu loads; while its class is not there, the child is simply
// absent: its Extender() and Object() raise Object variable not set (91), so every call
// made on it fails inside the caller's trap or error-ignoring region.

#include "automation/dispatch.h"
#include "framework/sited_control.h"

#include <string>
#include <string_view>

namespace tavrin {

class SitedByProgId : public plat::SitedControlBase {
public:
    SitedByProgId(plat::ControlContainer& owner, std::string name, std::string_view progId)
        : SitedControlBase(owner, std::move(name)), progId_(progId) {}

    // The control itself, for late-bound calls; raises 91 while it is absent.
    plat::Ref<plat::Object> Object() const;
    plat::Dispatch Late() const { return plat::Dispatch(Object()); }

protected:
    plat::Ref<plat::UserControl> Create() override;
    void LoadWithContainer() override;

private:
    std::string progId_;
};

} // namespace tavrin
