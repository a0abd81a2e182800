/*
 * Ties the life of a nested control to that of its container. Loading turns the stored design
 * values into SiteOptions, creates the control and sites it; unloading unsites it. site_ also
 * serves as the loaded flag, so a repeated load or unload returns at once. Handlers bound by name
 * live in events_, not in the site, and so outlast a reload.
 */
#include "framework/sited_control.h"

#include "framework/user_control.h"

namespace plat {

SitedControlBase::SitedControlBase(ControlContainer& owner, std::string name)
    : ContainerChild(owner), name_(std::move(name)) {}

SitedControlBase::~SitedControlBase() {
    try {
        // An exception that left the destructor would end the program.
        UnloadWithContainer();
    } catch (const std::exception&) {
        // A failing Terminate has nobody to tell while its container is destroyed.
    }
}

ControlSite& SitedControlBase::Extender() const {
    if (!site_) Raise(err::ObjectNotSet);
    return *site_;
}

UserControl* SitedControlBase::ControlPointer() const {
    UserControl* control = site_ ? site_->Control() : nullptr;
    if (!control) Raise(err::ObjectNotSet);
    return control;
}

void SitedControlBase::SetDesignPlace(float left, float top, std::optional<float> width,
                                      std::optional<float> height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

void SitedControlBase::LoadWithContainer() {
    if (site_) return;
    SiteOptions options;
    options.name = name_;
    options.parentWindow = container_ ? container_->Window() : Owner().hWnd();
    options.parentObject = Owner().ContainerObject();
    try {
        options.userMode = Owner().ContainerUserMode();
    } catch (const VbError&) {
        options.userMode = std::nullopt; // the container itself has no ambient properties
    }
    options.stored = &designBag_;
    options.left = left_;
    options.top = top_;
    options.width = width_;
    options.height = height_;
    site_ = SiteUserControl(Create(), options);
    // The site's events are forwarded by name, without a DISPID, to the handlers bound through On.
    site_->Events().OnAny(
        [this](std::string_view event, Args& args) { events_.Raise(event, kNoDispId, args); });
}

void SitedControlBase::UnloadWithContainer() {
    if (!site_) return;
    // Moved to a local first, so code that runs during unsiting already finds the control not
    // loaded, while the site itself lives until the call ends.
    Ref<ControlSite> site = std::move(site_);
    site_.reset();
    UnsiteUserControl(*site);
}

} // namespace plat
