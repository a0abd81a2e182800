/*
 * Adds, finds and removes groups in the collection that the control owns, so several wrappers for
 * one control see the same groups. Init must come first, because the other methods reach that
 * collection through OwnerControl_. Add makes a group, gives it its owner and item defaults, fills
 * in its properties, and only then puts it into the collection and has the menu recomputed. Apart
 * from Exist, errors are reported through a trap, and the method returns its zero or empty result.
 */
#include "model/SideMenuGroups.h"

#include "model/AddSteps.h"
#include "model/ModelCollection.h"
#include "model/ModelTrap.h"
#include "model/SideMenuGroup.h"
#include "runtime/basSideMenu.h"

#include <array>

namespace tavrin {

namespace {

// Default body colours of new groups per colour scheme.
struct BodyColours {
    // Normal and special groups have their own pair; bSpecialGroup in Add selects which.
    XP_SideMenu_Constants backNormal, backSpecial, borderNormal, borderSpecial;
};
// Indexed directly by the colour style, so the rows must stay in the numeric order of cColorStyle,
// and a new style needs a row here as well as a wider range check in Add.
constexpr std::array<BodyColours, 3> kBodyColours{{
    {XP_SideMenu_GroupBackNormal_Blue, XP_SideMenu_GroupBackSpecial_Blue,
     XP_SideMenu_GroupBorderNormal_Blue, XP_SideMenu_GroupBorderSpecial_Blue},
    {XP_SideMenu_GroupBackNormal_Silver, XP_SideMenu_GroupBackSpecial_Silver,
     XP_SideMenu_GroupBorderNormal_Silver, XP_SideMenu_GroupBorderSpecial_Silver},
    {XP_SideMenu_GroupBackNormal_Olive, XP_SideMenu_GroupBackSpecial_Olive,
     XP_SideMenu_GroupBorderNormal_Olive, XP_SideMenu_GroupBorderSpecial_Olive},
}};

// A given colour as a 32-bit integer; a missing one from the palette, only while the
// group's menu is open; else the field stays as it is.
void PutBodyColour(const plat::Variant& given, uint32_t paletteColour, SideMenuGroup& group,
                   void (SideMenuGroup::*put)(uint32_t)) {
    // The cast keeps the bits of a negative number, which is how system colours arrive in a signed
    // 32-bit value: -2147483633 becomes 0x8000000F.
    if (!given.IsMissing()) {
        (group.*put)(static_cast<uint32_t>(plat::CLng(given)));
        return;
    }
    if (group.get_Owner().Find()) (group.*put)(paletteColour);
}

} // namespace

plat::Ref<SideMenuGroup>
SideMenuGroups::Add(const std::string& sCaption, const std::string& sKey,
                    const plat::Variant& oIcon, cSideMenuAlignment lAlignment,
                    const plat::Variant& lForeColor, const plat::Variant& oFont,
                    const plat::Variant& lBackColor, const plat::Variant& lBorderColor,
                    const plat::Ref<plat::StdPicture>& oBackground, bool bEnabled, bool bVisible,
                    bool bExpanded, bool bSpecialGroup, int16_t iIconSize, bool bLinkCursor,
                    const std::string& sTag, const std::string& sToolTip) {
    Trap trap(this, "Add");
    plat::Ref<SideMenuGroup> group;
    plat::Ref<SideMenuGroup> result;
    // Working copies, because the steps below replace a missing colour or font and a blank key
    // with defaults.
    plat::Variant foreColor = lForeColor;
    plat::Variant font = oFont;
    std::string key = sKey;
    trap(10, [&] {
        group = plat::MakeRef<SideMenuGroup>();
        // The owner is set before the properties, so the notifying puts below already find the
        // menu, and with AutoRedraw on they ask for repaints before the group is in the
        // collection.
        group->SetOwner(Owner_);
        group->Init(GroupsForeColor_, CloneFont(GroupsFont_));
    });
    trap(20, [&] { CachedColorStyle_ = OwnerControl_->get_ColorStyle(); });
    trap(30, [&] {
        // Missing means the caller left the argument out. The control's colour then goes in as a
        // signed number with the same bits.
        if (foreColor.IsMissing())
            foreColor = plat::Variant(static_cast<int32_t>(GroupsForeColor_));
        if (font.IsMissing()) font = plat::Variant(GroupsFont_);
    });
    trap(40, [&] { Must(group).put_Alignment(lAlignment); });
    trap(50, [&] {
        SideMenuGroup& g = Must(group);
        // Leaves only this step, not Add. For a style outside the table even colours the caller
        // gave are passed over, and both fields stay 0.
        if (CachedColorStyle_ < cXPBlue || CachedColorStyle_ > cXPOlive) return; // no colour at all
        const BodyColours& palette = kBodyColours[static_cast<size_t>(CachedColorStyle_)];
        PutBodyColour(lBackColor, bSpecialGroup ? palette.backSpecial : palette.backNormal, g,
                      &SideMenuGroup::put_BackColor);
        PutBodyColour(lBorderColor, bSpecialGroup ? palette.borderSpecial : palette.borderNormal, g,
                      &SideMenuGroup::put_BorderColor);
    });
    trap(60, [&] {
        SideMenuGroup& g = Must(group);
        g.putref_Background(oBackground);
        g.put_Caption(sCaption);
        g.put_LinkCursor(bLinkCursor);
        g.put_Enabled(bEnabled);
        g.put_Visible(bVisible);
        g.put_Expanded(bExpanded);
    });
    trap(70, [&] { PutFonts(Must(group), font); });
    trap(80, [&] { PutForeColors(Must(group), foreColor); });
    trap(90, [&] { Must(group).put_IconSize(iIconSize); });
    trap(100, [&] { PutIcon(Must(group), oIcon, OwnerControl_); });
    trap(110, [&] { CopyIcon(Must(group)); });
    // The group is not in the collection yet, hence the + 1: with three groups present it gets 4.
    // Remove does not renumber the groups that stay, so this is the position at the time of
    // adding.
    trap(120, [&] { Must(group).put_Index(Count() + 1); });
    // Needs the Index set just above: a blank key for the fourth group becomes "4".
    trap(130, [&] { key = KeyOrIndex(key, Must(group).get_Index()); });
    trap(140, [&] {
        SideMenuGroup& g = Must(group);
        g.put_Key(key);
        g.put_SpecialGroup(bSpecialGroup);
        g.put_Tag(sTag);
        g.put_ToolTip(sToolTip);
    });
    trap(150, [&] {
        SideMenuGroup& g = Must(group);
        // Written directly so that the state matches bExpanded even if ExpandByClick was set when
        // put_Expanded ran. The zero OrHeight after it marks the body as unmeasured, for the
        // recomputation at the end.
        g.put_ExpandState(bExpanded ? 100 : 0);
        g.put_OrHeight(0);
        g.putref_Container(nullptr);
        g.putref_HeaderPicture(nullptr);
    });
    trap(160, [&] {
        Must(group); // a group that was never made is not added
        OwnerControl_->GroupCollection()->Add(plat::Variant(group), key);
    });
    trap(170, [&] { result = group; });
    // Must follow the insertion, or the heights would be worked out without the new group.
    trap(180, [&] { RecomputeAndRedraw(OwnerControl_); });
    return result;
}

// Only takes the group out of the collection. A caller that still holds it keeps a working object
// whose puts go on notifying the same menu.
void SideMenuGroups::Remove(const plat::Variant& Index) {
    Trap trap(this, "Remove");
    trap(10, [&] { OwnerControl_->GroupCollection()->Remove(Index); });
    trap(20, [&] { RecomputeAndRedraw(OwnerControl_); });
}

int32_t SideMenuGroups::Count() {
    Trap trap(this, "Count");
    int32_t result = 0;
    trap(10, [&] { result = OwnerControl_->GroupCollection()->Count(); });
    return result;
}

plat::Ref<SideMenuGroup> SideMenuGroups::get_Group(const plat::Variant& Index) {
    Trap trap(this, "Group");
    plat::Ref<SideMenuGroup> result;
    trap(10, [&] { result = GroupAt(*OwnerControl_->GroupCollection(), Index); });
    return result;
}

void SideMenuGroups::Clear() {
    Trap trap(this, "Clear");
    bool empty = true;
    trap(10, [&] { empty = Count() == 0; });
    if (empty) return;
    trap(20, [&] { RemoveAll(*OwnerControl_->GroupCollection()); });
    // Repaints whatever AutoRedraw says, whereas Add and Remove respect it. An already empty menu
    // returned earlier and is not repainted.
    trap(30, [&] { OwnerControl_->Redraw(); });
}

bool SideMenuGroups::Exist(const std::string& Key) {
    bool found = false;
    // An error leaves found false. Exist("3") asks for the key "3", not for the third group. The
    // temporary reference lives until HasKey returns, so the raw pointer stays valid for the call.
    IgnoreErrors([&] { found = HasKey(OwnerControl_->GroupCollection().get(), Key); });
    return found;
}

void SideMenuGroups::Init(const plat::Ref<plat::StdFont>& Font, const uint32_t& ForeColor,
                          MenuControl& Ctl) {
    Trap trap(this, "Init");
    // Cloned so that changes to the control's font after this point do not alter the defaults of
    // this wrapper.
    trap(10, [&] { GroupsFont_ = CloneFont(Font); });
    trap(20, [&] { GroupsForeColor_ = ForeColor; });
    trap(30, [&] {
        OwnerControl_ = ControlRef(Ctl);
        Owner_ = MenuOwner(Ctl);
    });
}

const plat::DispatchTable<SideMenuGroups>& SideMenuGroups::Table() {
    using G = SideMenuGroups;
    // Built once and shared. Init is not bound, so automation callers cannot point a wrapper at
    // another control.
    static const plat::DispatchTable<G> table = plat::Bind<G>(SideMenuGroupsInterface())
                                                    .Method("Add", &G::Add)
                                                    .Method("Remove", &G::Remove)
                                                    .Method("Count", &G::Count)
                                                    .Get("Group", &G::get_Group)
                                                    .Method("Clear", &G::Clear)
                                                    .Method("Exist", &G::Exist);
    return table;
}

} // namespace tavrin
