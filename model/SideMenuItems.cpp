/*
 * Gives access to the items of one group through a collection that the wrapper shares with that
 * group. Look-ups go through Current, which prefers the group's collection over the wrapper's own;
 * Items also makes an empty one when there is none, and Add hands it to the group. Changes follow
 * one order: alter the collection, set the group's OrHeight to 0, then let the menu, if Menu finds
 * one, recompute and redraw. Init has to run first, as it supplies the group and the defaults for
 * colour and font.
 */
#include "model/SideMenuItems.h"

#include "model/AddSteps.h"
#include "model/ModelCollection.h"
#include "model/ModelTrap.h"
#include "model/SideMenuGroup.h"
#include "model/SideMenuItem.h"
#include "runtime/basSideMenu.h"

namespace tavrin {

plat::Collection* SideMenuItems::Current() {
    // A wrapper made before the group's first item must not replace the collection that
    // another wrapper has handed to the group since: its items would be lost. So the
    // group's collection, once there, is the one; an empty one this wrapper made for a
    // look-up on the empty group holds nothing and is dropped.
    if (OwnerGroup_ && OwnerGroup_->get_ItemCollection())
        ItemCollection_ = OwnerGroup_->get_ItemCollection();
    // Null when neither the group nor this wrapper has a collection yet. The pointer is borrowed:
    // ItemCollection_ holds the reference.
    return ItemCollection_.get();
}

SideMenuGroup& SideMenuItems::OwnerGroup() const {
    if (!OwnerGroup_) plat::Raise(plat::err::ObjectNotSet);
    return *OwnerGroup_;
}

// Unlike OwnerGroup, this treats a missing group as "no menu" and raises nothing, so callers test
// the result before they redraw.
ControlRef SideMenuItems::Menu() const {
    return OwnerGroup_ ? OwnerGroup_->get_Owner().Find() : ControlRef();
}

plat::Collection& SideMenuItems::Items() {
    // Current has already stored the group's collection in ItemCollection_ if there is one, so the
    // dereference below is valid either way. A collection made here stays unknown to the group
    // until Add calls SetColl.
    if (!Current()) ItemCollection_ = plat::MakeRef<plat::Collection>();
    return *ItemCollection_;
}

plat::Ref<SideMenuItem>
SideMenuItems::Add(const std::string& sText, const std::string& sKey, const plat::Variant& oIcon,
                   const plat::Variant& /*oIconHover*/, cSideMenuAlignment lAlignment,
                   const plat::Variant& lForeColor, const plat::Variant& oFont, bool bEnabled,
                   bool bVisible, int16_t iIconSize, const std::string& sTag,
                   const std::string& sToolTip, bool bLinkCursor) {
    Trap trap(this, "Add");
    ControlRef control;
    plat::Ref<SideMenuItem> item;
    plat::Ref<SideMenuItem> result;
    plat::Variant foreColor = lForeColor;
    plat::Variant font = oFont;
    std::string key = sKey;
    trap(10, [&] { control = Menu(); });
    trap(20, [&] {
        item = plat::MakeRef<SideMenuItem>();
        // The owner is set before any put, because the item's puts notify it.
        if (OwnerGroup_) item->SetOwner(OwnerGroup_->get_Owner());
    });
    trap(30, [&] {
        // Only a missing argument takes the default; a colour passed as 0 stays 0. The cast keeps
        // the 32 bits, so 0x80000005 is carried as -2147483643.
        if (foreColor.IsMissing()) foreColor = plat::Variant(static_cast<int32_t>(ItemForeColor_));
        // Cloned again for each item, so that items made with the default do not share one font
        // object.
        if (font.IsMissing()) font = plat::Variant(CloneFont(ItemFont_));
    });
    trap(40, [&] { Must(item).put_Alignment(lAlignment); });
    trap(50, [&] { PutFonts(Must(item), font); });
    trap(60, [&] { PutForeColors(Must(item), foreColor); });
    trap(70, [&] {
        SideMenuItem& it = Must(item);
        it.put_Enabled(bEnabled);
        it.put_Visible(bVisible);
        it.put_IconSize(iIconSize);
    });
    trap(80, [&] { PutIcon(Must(item), oIcon, control); });
    // Has to follow step 80, since the hover and disabled icons are taken from the resolved Icon.
    trap(90, [&] { CopyIcon(Must(item)); });
    // Counted before step 130 appends the item: with three items present the new one gets 4, its
    // 1-based position.
    trap(100, [&] { Must(item).put_Index(Count() + 1); });
    // Needs the index from step 100. The resulting key goes both to the item and to the
    // collection.
    trap(110, [&] { key = KeyOrIndex(key, Must(item).get_Index()); });
    trap(120, [&] {
        SideMenuItem& it = Must(item);
        it.put_Key(key);
        it.put_Tag(sTag);
        it.put_Text(sText);
        it.put_ToolTip(sToolTip);
        it.put_LinkCursor(bLinkCursor);
    });
    trap(130, [&] {
        Must(item); // an item that was never made is not added
        // A key already present, compared without regard to case, raises 457 here.
        Items().Add(plat::Variant(item), key);
    });
    // Items() has just brought ItemCollection_ up to date, so a group that has a collection gets
    // the same one back, and an empty group gets its first.
    trap(140, [&] { OwnerGroup().SetColl(ItemCollection_); });
    trap(150, [&] { OwnerGroup().put_OrHeight(0); });
    trap(160, [&] { result = item; });
    trap(170, [&] {
        if (ControlRef menu = Menu()) RecomputeAndRedraw(menu);
    });
    return result;
}

void SideMenuItems::Remove(const plat::Variant& Index) {
    Trap trap(this, "Remove");
    // A number is a position and a text is a key: 2 removes the second item, "2" the item with
    // that key.
    trap(10, [&] { Items().Remove(Index); });
    trap(20, [&] { OwnerGroup().put_OrHeight(0); });
    trap(30, [&] {
        if (ControlRef menu = Menu()) RecomputeAndRedraw(menu);
    });
}

int32_t SideMenuItems::Count() {
    Trap trap(this, "Count");
    int32_t result = 0;
    trap(10, [&] {
        const plat::Collection* items = Current();
        // Counting creates no collection; null simply counts as 0.
        result = items ? items->Count() : 0;
    });
    return result;
}

void SideMenuItems::Clear() {
    Trap trap(this, "Clear");
    // Starts as true, so nothing is removed or redrawn unless step 10 has found items.
    bool empty = true;
    trap(10, [&] { empty = Count() == 0; });
    if (empty) return;
    trap(20, [&] { RemoveAll(Items()); });
    trap(30, [&] { OwnerGroup().put_OrHeight(0); });
    trap(40, [&] {
        ControlRef menu = Menu();
        // Leaves only this step's lambda, not Clear itself.
        if (!menu) return;
        menu->CheckHeightScroll();
        menu->Redraw();
    });
}

plat::Ref<SideMenuItem> SideMenuItems::get_Item(const plat::Variant& Index) {
    Trap trap(this, "Item");
    plat::Ref<SideMenuItem> result;
    trap(10, [&] { result = ItemAt(Items(), Index); });
    return result;
}

bool SideMenuItems::Exist(const std::string& Key) {
    // Uses Current rather than Items, so asking for a key does not create a collection.
    return HasKey(Current(), Key);
}

void SideMenuItems::Init(const plat::Ref<plat::Collection>& ItemCollection,
                         const plat::Ref<SideMenuGroup>& Group, const uint32_t& ForeColor,
                         const plat::Ref<plat::StdFont>& Font) {
    Trap trap(this, "Init");
    trap(10, [&] { ItemCollection_ = ItemCollection; });
    trap(20, [&] { OwnerGroup_ = Group; });
    trap(30, [&] { ItemForeColor_ = ForeColor; });
    // Cloned, so that later changes to the caller's font do not alter the default.
    trap(40, [&] { ItemFont_ = CloneFont(Font); });
}

const plat::DispatchTable<SideMenuItems>& SideMenuItems::Table() {
    using I = SideMenuItems;
    // Built once, on the first call. Init is not bound and so cannot be called by name.
    static const plat::DispatchTable<I> table = plat::Bind<I>(SideMenuItemsInterface())
                                                    .Method("Add", &I::Add)
                                                    .Method("Remove", &I::Remove)
                                                    .Method("Count", &I::Count)
                                                    .Method("Clear", &I::Clear)
                                                    .Method("Exist", &I::Exist)
                                                    .Get("Item", &I::get_Item);
    return table;
}

} // namespace tavrin
