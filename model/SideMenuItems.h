#pragma once
// SideMenuItems: the short-lived window onto one group's item collection that every read
// of SideMenuGroup.Items returns. It carries the defaults for new items and creates the
// group's collection with the first Add.

#include "automation/collection.h"
#include "automation/dispatch.h"
#include "automation/font.h"
#include "model/ControlRef.h"
#include "runtime/trap.h"
#include "runtime/typelib.h"

#include <cstdint>
#include <string>

namespace tavrin {

class SideMenuGroup;
class SideMenuItem;

class SideMenuItems : public plat::Dispatchable<SideMenuItems> {
  public:
    static constexpr ObjectKind kTrapKind = ObjectKind::ClassModule;
    static constexpr std::string_view kTrapName = "SideMenuItems";

    // Public members, in interface order. A failed Add reports its error and returns no
    // object. oIconHover keeps its place in the interface but has no effect: IconHover (like
    // IconDisabled) is always the resolved Icon.
    plat::Ref<SideMenuItem> Add(const std::string& sText, const std::string& sKey,
                                const plat::Variant& oIcon, const plat::Variant& oIconHover,
                                cSideMenuAlignment lAlignment, const plat::Variant& lForeColor,
                                const plat::Variant& oFont, bool bEnabled, bool bVisible,
                                int16_t iIconSize, const std::string& sTag,
                                const std::string& sToolTip, bool bLinkCursor);
    void Remove(const plat::Variant& Index); // a 1-based position or a key
    int32_t Count();
    void Clear();
    plat::Ref<SideMenuItem> get_Item(const plat::Variant& Index); // the default member
    bool Exist(const std::string& Key);                           // untrapped; errors ignored

    // For the library's own classes only: called by SideMenuGroup.Items.
    void Init(const plat::Ref<plat::Collection>& ItemCollection,
              const plat::Ref<SideMenuGroup>& Group, const uint32_t& ForeColor,
              const plat::Ref<plat::StdFont>& Font);

    static const plat::DispatchTable<SideMenuItems>& Table();

  private:
    // The group's item collection once it has one (also when another wrapper gave it to
    // the group since this one was made); else the one this wrapper holds, or null.
    plat::Collection* Current();
    // The same, made empty here while the group has none.
    plat::Collection& Items();
    // The owner group; raises 91 for a wrapper that was never initialised.
    SideMenuGroup& OwnerGroup() const;
    // The group's menu while it is open; empty when it is closed or there is no group.
    ControlRef Menu() const;

    plat::Ref<plat::Collection> ItemCollection_;
    plat::Ref<SideMenuGroup> OwnerGroup_;
    uint32_t ItemForeColor_ = 0;
    plat::Ref<plat::StdFont> ItemFont_;
};

} // namespace tavrin
