/*
 * Sites a user control in a container, saves it and takes it down again. The site holds the
 * reference that owns the control and the control points back to the site, so siting sets both
 * links and unsiting clears both. Creation by ProgID ends in the other overload, and a failure
 * while siting goes through the same teardown as a normal unload.
 */
#include "framework/hosting.h"

#include "automation/class_factory.h"
#include "automation/error.h"
#include "framework/first_error.h"
#include "framework/user_control.h"
#include "win32/window.h"

namespace plat {

Ref<ControlSite> SiteUserControl(Ref<UserControl> control, const SiteOptions& options) {
    if (!control) Raise(err::ObjectRequired);
    if (control->site_) Raise(err::InvalidCall, "The control is sited already");
    auto site = MakeRef<ControlSite>(options.name, options.parentObject, options.userMode);
    site->control_ = control;
    site->progId_ = options.progId.empty() ? control->ProgId() : options.progId;
    control->site_ = site.get();
    site->Place(options.left, options.top, options.width.value_or(float(control->designWidth_)),
                options.height.value_or(float(control->designHeight_)));
    site->visible_ = options.visible;
    try {
        // The window starts at the design size, whatever size was asked for: at 10, 20 with a 100
        // by 50 design it spans 10, 20 to 110, 70. A requested width of 200 takes effect only in
        // ApplyPlacement, after the properties are loaded.
        RECT place{CLng(site->Left()), CLng(site->Top()),
                   CLng(site->Left()) + control->designWidth_,
                   CLng(site->Top()) + control->designHeight_};
        control->hwnd_ = control->CreateTargetWindow(options.parentWindow, place, false);
        if (!control->enabled_) EnableWindow(control->hwnd_, FALSE_);
        control->ApplySurfaceProperties();
        control->ApplyPointer();
        control->LoadChildren();
        control->InitializeComponent();
        if (options.stored)
            control->UserControl_ReadProperties(*options.stored);
        else
            control->UserControl_InitProperties();
        // The container now sizes the control; Resize runs once even when the size stays.
        control->initialized_ = true;
        // The count tells whether ApplyPlacement already ran Resize: 3 before and 3 after means it
        // did not, so it is called directly.
        int32_t before = control->resizes_;
        control->ApplyPlacement();
        if (control->resizes_ == before) control->UserControl_Resize();
        control->ApplyVisible();
    } catch (...) {
        // Terminate runs here only if initialized_ was set, so a control whose ReadProperties
        // failed never sees it.
        UnsiteUserControl(*site);
        throw;
    }
    return site;
}

Ref<ControlSite> SiteUserControl(std::string_view progId, const SiteOptions& options) {
    Ref<Object> object = CreateObject(progId);
    Ref<UserControl> control = RefCast<UserControl>(object);
    if (!control) Raise(err::TypeMismatch, "The object is no user control");
    SiteOptions withClass = options;
    // Overrides any progId in the caller's options.
    withClass.progId = std::string(progId);
    return SiteUserControl(std::move(control), withClass);
}

void SaveUserControl(ControlSite& site, PropertyBag& bag) {
    if (UserControl* control = site.Control()) {
        // Keeps the control alive should its own code unsite it meanwhile.
        Ref<UserControl> keep(control);
        control->UserControl_WriteProperties(bag);
    }
}

void UnsiteUserControl(ControlSite& site) {
    // This reference outlasts the reset of the site's own below.
    Ref<UserControl> control = site.control_;
    if (!control) return;
    // Terminate runs while the windows still exist (its code may unhook them); the children,
    // the window and the site go even when it fails, and its error is raised afterwards.
    FirstError error;
    if (control->initialized_) error.Run([&] { control->UserControl_Terminate(); });
    control->initialized_ = false;
    error.Run([&] { control->UnloadChildren(); });
    control->DestroyTargetWindow(control->hwnd_);
    control->site_ = nullptr;
    site.control_.reset();
    error.Rethrow();
}

} // namespace plat
