#pragma once
// The site of a user control in its container: the extender properties the container keeps
// for it (Name, Visible, Tag, Left, Top, Width, Height, Move, Parent), its ambient
// properties, the container's handlers of the control's events and the record of the
// control's property-change reports.
//
// Positions and sizes are in the container's scale (pixels); fractions are kept. The
// extender is late-bindable: names it does not know are passed on to the control itself,
// as a container's extender does.

#include "automation/object.h"
#include "automation/variant.h"
#include "framework/events.h"
#include "framework/members.h"
#include "framework/placement.h"
#include "win32/types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class UserControl;
struct SiteOptions;

// Error raised when a control reads ambient properties its container does not offer.
inline constexpr int32_t kClientSiteNotAvailable = 398;

class ControlSite : public Object, public Placed {
  public:
    // `parentObject` is what the control sees as Parent; `userMode` its ambient UserMode,
    // or nothing when the container offers no ambient properties.
    ControlSite(std::string name, Ref<Object> parentObject, std::optional<bool> userMode);
    ~ControlSite() override;

    const std::string& Name() const { return name_; }
    // The class the control was created as.
    const std::string& ProgId() const { return progId_; }
    Ref<Object> Parent() const { return parent_; }
    // The sited control; null once it was unsited.
    UserControl* Control() const;

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    // Left, Top, Width, Height and Move (Placed): container pixels.

    // Raises 398 when the container offers no ambient properties.
    bool AmbientUserMode() const;
    bool HasAmbient() const { return userMode_.has_value(); }

    // The container's handlers of the control's events.
    EventHandlers& Events() { return events_; }
    // The names of the properties the control reported through PropertyChanged since the
    // container last cleared them, each once, in the order first reported: what a container
    // still needs to save. A name reported again adds nothing, so the record stays as small
    // as the control's set of properties.
    const std::vector<std::string>& PropertyChanges() const { return changes_; }
    void ClearPropertyChanges() { changes_.clear(); }

    // Late binding: the extender's own members, then the control's.
    bool GetIDOfName(std::string_view name, DispId& id) const override;
    Variant Invoke(DispId id, InvokeKind kind, Args& args) override;

  private:
    friend class UserControl;
    friend Ref<ControlSite> SiteUserControl(Ref<UserControl>, const SiteOptions&);
    friend void UnsiteUserControl(ControlSite&);
    void ReportChange(std::string_view property);
    // The control changed its own size (pixels): the extender follows.
    void SizeChangedByControl(float width, float height) { Place(Left(), Top(), width, height); }
    void PlacementChanged() override;

    std::string name_;
    std::string progId_;
    Ref<Object> parent_;
    std::optional<bool> userMode_;
    Ref<UserControl> control_; // the control knows its site by a plain pointer
    bool visible_ = true;
    std::string tag_;
    EventHandlers events_;
    std::vector<std::string> changes_;
    LateMembers members_;
};

} // namespace plat
