/*
 * Keeps the container's side of a sited user control and pushes changes on to it. Visible and the
 * placement are stored here first and then applied through control_, which is null until siting
 * and after unsiting, so each path tests it. Late-bound ids fall into two ranges: the extender's
 * are shifted up by kExtenderBase, the control's pass unchanged.
 */
#include "framework/site.h"

#include "automation/error.h"
#include "framework/user_control.h"

namespace plat {

namespace {
// The extender's DISPIDs lie above those a control's interface uses.
constexpr DispId kExtenderBase = 0x40000000;
} // namespace

ControlSite::ControlSite(std::string name, Ref<Object> parentObject, std::optional<bool> userMode)
    : name_(std::move(name)), parent_(std::move(parentObject)), userMode_(userMode) {
    members_.Property("Name", [this] { return Variant(name_); })
        .Property(
            "Visible", [this] { return Variant(visible_); },
            [this](const Variant& v) { SetVisible(CBool(v)); })
        .Property(
            "Tag", [this] { return Variant(tag_); }, [this](const Variant& v) { SetTag(CStr(v)); })
        .Property("Parent", [this] { return parent_ ? Variant(parent_) : Variant::Nothing(); });
    AddPlacementMembers(members_);
}

ControlSite::~ControlSite() = default;

UserControl* ControlSite::Control() const {
    return control_.get();
}

void ControlSite::SetVisible(bool visible) {
    visible_ = visible;
    if (control_) control_->ApplyVisible();
}

void ControlSite::ReportChange(std::string_view property) {
    // The comparison ignores case: Max and MAX make one entry, spelled as first reported.
    for (const std::string& name : changes_)
        if (EqualsNoCase(name, property)) return;
    changes_.emplace_back(property);
}

void ControlSite::PlacementChanged() {
    if (control_) control_->ApplyPlacement();
}

bool ControlSite::AmbientUserMode() const {
    // An empty userMode_ means no ambient properties at all, which differs from a UserMode of
    // false.
    if (!userMode_) Raise(kClientSiteNotAvailable, "Client site not available");
    return *userMode_;
}

bool ControlSite::GetIDOfName(std::string_view name, DispId& id) const {
    // The extender is asked first, so its Tag hides a Tag of the control.
    if (members_.Find(name, id)) {
        id += kExtenderBase;
        return true;
    }
    return control_ && control_->GetIDOfName(name, id);
}

Variant ControlSite::Invoke(DispId id, InvokeKind kind, Args& args) {
    // Undoes the shift made by GetIDOfName: member 3 was handed out as 0x40000003.
    if (members_.Has(id - kExtenderBase)) return members_.Invoke(id - kExtenderBase, kind, args);
    if (!control_) Raise(err::MemberNotFound);
    // The member called may unsite the control and clear control_; this reference keeps the object
    // alive until it returns.
    Ref<UserControl> keep = control_;
    return keep->Invoke(id, kind, args);
}

} // namespace plat
