#pragma once
// Hosting a user control: what a container does with it from creation to release.
//
//   SiteUserControl   creates the control's window in the container's window, gives it its
//                     site (extender, ambient properties, event handlers), runs
//                     InitProperties (a new instance) or ReadProperties (a stored one), then
//                     sizes and shows it (Resize);
//   SaveUserControl   runs WriteProperties into a bag;
//   UnsiteUserControl runs Terminate, destroys the window and releases the control.

#include "automation/object.h"
#include "framework/property_bag.h"
#include "framework/site.h"
#include "win32/types.h"

#include <optional>
#include <string>
#include <string_view>

namespace plat {

class UserControl;

struct SiteOptions {
    std::string name;
    // The class the control was created as (kept for saving); empty: the control's own.
    std::string progId;
    HWND parentWindow = 0;    // the container's window
    Ref<Object> parentObject; // what the control sees as Parent
    // The ambient UserMode (false in a designer); nothing: no ambient properties at all.
    std::optional<bool> userMode = true;
    // The stored properties; null for a new instance.
    PropertyBag* stored = nullptr;
    // Place and size in the container's pixels; a missing size is the control's own.
    float left = 0;
    float top = 0;
    std::optional<float> width;
    std::optional<float> height;
    bool visible = true;
};

Ref<ControlSite> SiteUserControl(Ref<UserControl> control, const SiteOptions& options);
// Creates the control through its class factory (429 for an unknown ProgID, 13 when the
// object is no user control) and sites it.
Ref<ControlSite> SiteUserControl(std::string_view progId, const SiteOptions& options);
void SaveUserControl(ControlSite& site, PropertyBag& bag);
// Harmless on a site whose control is gone already.
void UnsiteUserControl(ControlSite& site);

} // namespace plat
