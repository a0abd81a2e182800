#pragma once
// SideMenuGroups: the short-lived window onto the control's group collection that every
// read of xpSideMenu.Groups returns. It carries the defaults for new groups (a clone of
// the control's font, its fore colour) and the control it serves, which becomes the owner
// of every group it adds; Add decides every default of a new group.

#include "automation/dispatch.h"
#include "automation/font.h"
#include "automation/picture.h"
#include "model/ControlRef.h"
#include "runtime/trap.h"
#include "runtime/typelib.h"

#include <cstdint>
#include <string>

namespace tavrin {

class SideMenuGroup;

class SideMenuGroups : public plat::Dispatchable<SideMenuGroups> {
  public:
    static constexpr ObjectKind kTrapKind = ObjectKind::ClassModule;
    static constexpr std::string_view kTrapName = "SideMenuGroups";

    // Public members, in interface order. A failed Add reports its error and returns no
    // object.
    plat::Ref<SideMenuGroup> Add(const std::string& sCaption, const std::string& sKey,
                                 const plat::Variant& oIcon, cSideMenuAlignment lAlignment,
                                 const plat::Variant& lForeColor, const plat::Variant& oFont,
                                 const plat::Variant& lBackColor, const plat::Variant& lBorderColor,
                                 const plat::Ref<plat::StdPicture>& oBackground, bool bEnabled,
                                 bool bVisible, bool bExpanded, bool bSpecialGroup,
                                 int16_t iIconSize, bool bLinkCursor, const std::string& sTag,
                                 const std::string& sToolTip);
    void Remove(const plat::Variant& Index); // a 1-based position or a key
    int32_t Count();
    plat::Ref<SideMenuGroup> get_Group(const plat::Variant& Index); // the default member
    void Clear();
    bool Exist(const std::string& Key); // untrapped; errors ignored

    // For the library's own classes only: called by xpSideMenu.Groups with the control's
    // Font, its ForeColor and the control itself.
    void Init(const plat::Ref<plat::StdFont>& Font, const uint32_t& ForeColor, MenuControl& Ctl);

    static const plat::DispatchTable<SideMenuGroups>& Table();

  private:
    plat::Ref<plat::StdFont> GroupsFont_;
    uint32_t GroupsForeColor_ = 0;
    cColorStyle CachedColorStyle_ = cXPBlue;
    ControlRef OwnerControl_; // keeps the control while the wrapper is held
    MenuOwner Owner_;         // the same control, for the groups it adds
};

} // namespace tavrin
