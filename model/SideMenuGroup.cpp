/*
 * Holds the look, state and item defaults of one group and tells the menu when they change. Apart
 * from Items, which builds a wrapper, the getters copy a field out under a trap and give a zero or
 * empty value if that fails. Puts that affect the drawing store first, then find the menu through
 * Owner_ and redraw it when AutoRedraw is on; bookkeeping puts such as Index, Tag and the layout
 * fields only store. Visible and Expanded also have the heights recomputed. Init must run before
 * Items is read, because get_Items passes on the defaults it stores.
 */
#include "model/SideMenuGroup.h"

#include "model/ModelTrap.h"
#include "model/SideMenuItems.h"
#include "runtime/basSideMenu.h"

namespace tavrin {

// Starts false on each thread, so an Expanded put from ordinary code moves ExpandState straight to
// 0 or 100. Whoever sets it must clear it after the toggle, or later puts on that thread would
// leave ExpandState where it was.
thread_local bool ExpandByClick = false;

// Fixes the choice of no height recomputation for puts that change only the look. The store runs
// before the menu is looked up, so the value is kept even when the menu is closed. Visible calls
// NotifyingPut itself because it needs the other choice.
template <class Store> void SideMenuGroup::Notify(std::string_view name, Store&& store) {
    NotifyingPut(this, name, Owner_, Recompute::No, std::forward<Store>(store));
}

plat::Variant SideMenuGroup::get_IconDisabled() const {
    return TrappedGet(this, "IconDisabled", IconDisabled_);
}
void SideMenuGroup::putref_IconDisabled(const plat::Variant& value) {
    // ObjectVariant runs before the assignment, so a number or text raises 424 inside the trapped
    // store and the old icon stays. Nothing is accepted and leaves the group without this icon.
    Notify("IconDisabled", [&] { IconDisabled_ = ObjectVariant(value); });
}

bool SideMenuGroup::get_Enabled() const {
    return TrappedGet(this, "Enabled", Enabled_);
}
void SideMenuGroup::put_Enabled(bool value) {
    Notify("Enabled", [&] { Enabled_ = value; });
}

bool SideMenuGroup::get_Visible() const {
    return TrappedGet(this, "Visible", Visible_);
}
void SideMenuGroup::put_Visible(bool value) {
    // Showing or hiding a group changes the space the menu needs, so CheckHeightScroll comes
    // before the redraw. It runs even when AutoRedraw is off; that switch holds back only the
    // repaint.
    NotifyingPut(this, "Visible", Owner_, Recompute::Yes, [&] { Visible_ = value; });
}

uint32_t SideMenuGroup::get_ForeColorDisabled() const {
    return TrappedGet(this, "ForeColorDisabled", ForeColorDisabled_);
}
void SideMenuGroup::put_ForeColorDisabled(uint32_t value) {
    Notify("ForeColorDisabled", [&] { ForeColorDisabled_ = value; });
}

plat::Ref<plat::StdPicture> SideMenuGroup::get_Background() const {
    return TrappedGet(this, "Background", Background_);
}
void SideMenuGroup::putref_Background(const plat::Ref<plat::StdPicture>& value) {
    // Keeps a reference to the caller's picture, whereas the font puts store a clone. No object is
    // a valid value and means no background picture.
    Notify("Background", [&] { Background_ = value; });
}

uint32_t SideMenuGroup::get_BackColor() const {
    return TrappedGet(this, "BackColor", BackColor_);
}
void SideMenuGroup::put_BackColor(uint32_t value) {
    // SideMenuGroups::Add picks a default for this colour from the scheme once; nothing in this
    // class picks it again if the scheme changes later.
    Notify("BackColor", [&] { BackColor_ = value; });
}

uint32_t SideMenuGroup::get_BorderColor() const {
    return TrappedGet(this, "BorderColor", BorderColor_);
}
void SideMenuGroup::put_BorderColor(uint32_t value) {
    Notify("BorderColor", [&] { BorderColor_ = value; });
}

plat::Variant SideMenuGroup::get_Icon() const {
    return TrappedGet(this, "Icon", Icon_);
}
void SideMenuGroup::putref_Icon(const plat::Variant& value) {
    // Sets this one icon only; IconHover and IconDisabled keep what they had. A value that holds
    // no object is refused as in putref_IconDisabled.
    Notify("Icon", [&] { Icon_ = ObjectVariant(value); });
}

plat::Variant SideMenuGroup::get_IconHover() const {
    return TrappedGet(this, "IconHover", IconHover_);
}
void SideMenuGroup::putref_IconHover(const plat::Variant& value) {
    Notify("IconHover", [&] { IconHover_ = ObjectVariant(value); });
}

std::string SideMenuGroup::get_Caption() const {
    return TrappedGet(this, "Caption", Caption_);
}
void SideMenuGroup::put_Caption(const std::string& value) {
    Notify("Caption", [&] { Caption_ = value; });
}

int16_t SideMenuGroup::get_IconSize() const {
    return TrappedGet(this, "IconSize", IconSize_);
}
void SideMenuGroup::put_IconSize(int16_t value) {
    Notify("IconSize", [&] { IconSize_ = value; });
}

uint32_t SideMenuGroup::get_ForeColor() const {
    return TrappedGet(this, "ForeColor", ForeColor_);
}
void SideMenuGroup::put_ForeColor(uint32_t value) {
    Notify("ForeColor", [&] { ForeColor_ = value; });
}

uint32_t SideMenuGroup::get_ForeColorHover() const {
    return TrappedGet(this, "ForeColorHover", ForeColorHover_);
}
void SideMenuGroup::put_ForeColorHover(uint32_t value) {
    Notify("ForeColorHover", [&] { ForeColorHover_ = value; });
}

plat::Ref<plat::StdFont> SideMenuGroup::get_Font() const {
    return TrappedGet(this, "Font", Font_);
}
void SideMenuGroup::putref_Font(const plat::Ref<plat::StdFont>& value) {
    // The clone cuts the tie to the caller's font, so later changes to that object do not reach
    // the group. get_Font hands out the clone itself: changing its properties alters the group's
    // font without passing through here, so no redraw follows until something else asks for one.
    Notify("Font", [&] { Font_ = CloneFont(value); });
}

plat::Ref<plat::StdFont> SideMenuGroup::get_FontHover() const {
    return TrappedGet(this, "FontHover", FontHover_);
}
void SideMenuGroup::putref_FontHover(const plat::Ref<plat::StdFont>& value) {
    // Cloned on its own, so Font and FontHover remain separate objects even when both are set from
    // the same font.
    Notify("FontHover", [&] { FontHover_ = CloneFont(value); });
}

cSideMenuAlignment SideMenuGroup::get_Alignment() const {
    return TrappedGet(this, "Alignment", Alignment_);
}
void SideMenuGroup::put_Alignment(cSideMenuAlignment value) {
    Notify("Alignment", [&] { Alignment_ = value; });
}

int32_t SideMenuGroup::get_Index() const {
    return TrappedGet(this, "Index", Index_);
}
void SideMenuGroup::put_Index(int32_t value) {
    // Changes the number only. The group keeps its place in the control's collection, and look-ups
    // by position do not consult this field.
    StoringPut(this, "Index", Index_, value);
}

std::string SideMenuGroup::get_Tag() const {
    return TrappedGet(this, "Tag", Tag_);
}
void SideMenuGroup::put_Tag(const std::string& value) {
    StoringPut(this, "Tag", Tag_, value);
}

std::string SideMenuGroup::get_ToolTip() const {
    return TrappedGet(this, "ToolTip", ToolTip_);
}
void SideMenuGroup::put_ToolTip(const std::string& value) {
    StoringPut(this, "ToolTip", ToolTip_, value);
}

bool SideMenuGroup::get_Expanded() const {
    return TrappedGet(this, "Expanded", Expanded_);
}
// Written out instead of using NotifyingPut because ExpandState has to be settled between finding
// the menu and recomputing heights. That order lets the recomputation and the redraw meet the new
// state, not the old one.
void SideMenuGroup::put_Expanded(bool value) {
    Trap trap(this, "Expanded");
    ControlRef control;
    trap(10, [&] { Expanded_ = value; });
    trap(20, [&] { control = Owner_.Find(); });
    if (!control) return; // ExpandState keeps its value
    trap(30, [&] {
        // From ordinary code, true gives 100 (fully open) and false gives 0 at once. While
        // ExpandByClick is set, a closed group toggled open has Expanded true but ExpandState
        // still 0, which the animation then raises.
        if (!ExpandByClick) ExpandState_ = value ? 100 : 0;
    });
    trap(40, [&] { control->CheckHeightScroll(); });
    trap(50, [&] {
        if (control->get_AutoRedraw()) control->Redraw();
    });
}

bool SideMenuGroup::get_SpecialGroup() const {
    return TrappedGet(this, "SpecialGroup", SpecialGroup_);
}
void SideMenuGroup::put_SpecialGroup(bool value) {
    // Changes the flag alone. The body and border colours that Add chose for a normal or special
    // group stay, so a caller who wants the other palette must set them too.
    Notify("SpecialGroup", [&] { SpecialGroup_ = value; });
}

std::string SideMenuGroup::get_Key() const {
    return TrappedGet(this, "Key", Key_);
}
void SideMenuGroup::put_Key(const std::string& value) {
    StoringPut(this, "Key", Key_, value);
}

plat::Ref<plat::Object> SideMenuGroup::get_Container() const {
    return TrappedGet(this, "Container", Container_);
}
void SideMenuGroup::putref_Container(const plat::Ref<plat::Object>& value) {
    Notify("Container", [&] { Container_ = value; });
}

bool SideMenuGroup::get_LinkCursor() const {
    return TrappedGet(this, "LinkCursor", LinkCursor_);
}
void SideMenuGroup::put_LinkCursor(bool value) {
    StoringPut(this, "LinkCursor", LinkCursor_, value);
}

// The group passes a counted reference to itself along with its current collection, which may be
// no object when the group has no items yet. Because the wrapper is new each time, two reads give
// different wrappers, and comparing them by identity says nothing about the group.
plat::Ref<SideMenuItems> SideMenuGroup::get_Items() {
    Trap trap(this, "Items");
    plat::Ref<SideMenuItems> wrapper;
    plat::Ref<SideMenuItems> result;
    trap(10, [&] { wrapper = plat::MakeRef<SideMenuItems>(); });
    trap(20, [&] {
        Must(wrapper).Init(ItemCollection_, plat::Ref<SideMenuGroup>(this), ItemForeColor_,
                           ItemFont_);
    });
    trap(30, [&] { result = wrapper; });
    return result;
}

plat::Ref<plat::StdPicture> SideMenuGroup::get_HeaderPicture() const {
    return TrappedGet(this, "HeaderPicture", HeaderPicture_);
}
void SideMenuGroup::putref_HeaderPicture(const plat::Ref<plat::StdPicture>& value) {
    Notify("HeaderPicture", [&] { HeaderPicture_ = value; });
}

plat::RECT SideMenuGroup::get_Where() const {
    return TrappedGet(this, "Where", Where_);
}
void SideMenuGroup::put_Where(const plat::RECT& value) {
    // Like the other layout fields below, this only stores: a notifying put here would ask for a
    // redraw each time the control records a position.
    StoringPut(this, "Where", Where_, value);
}

float SideMenuGroup::get_Height() const {
    return TrappedGet(this, "Height", Height_);
}
void SideMenuGroup::put_Height(float value) {
    StoringPut(this, "Height", Height_, value);
}

float SideMenuGroup::get_OrHeight() const {
    return TrappedGet(this, "OrHeight", OrHeight_);
}
void SideMenuGroup::put_OrHeight(float value) {
    // A value of 0 marks the body height as stale. Nothing is measured here; the next
    // CheckHeightScroll refreshes it.
    StoringPut(this, "OrHeight", OrHeight_, value);
}

int16_t SideMenuGroup::get_ExpandState() const {
    return TrappedGet(this, "ExpandState", ExpandState_);
}
void SideMenuGroup::put_ExpandState(int16_t value) {
    // Runs from 0 (closed) to 100 (open) in the values this library's puts give it. It is not
    // range-checked and does not touch Expanded, so the two can differ during an animation.
    StoringPut(this, "ExpandState", ExpandState_, value);
}

bool SideMenuGroup::get_MouseHover() const {
    return TrappedGet(this, "MouseHover", MouseHover_);
}
void SideMenuGroup::put_MouseHover(bool value) {
    StoringPut(this, "MouseHover", MouseHover_, value);
}

// The font is stored as given, without a clone, so the caller should pass one it does not go on
// changing; SideMenuGroups::Add passes a fresh clone.
void SideMenuGroup::Init(const uint32_t& ItemForeColor, const plat::Ref<plat::StdFont>& ItemFont) {
    Trap trap(this, "Init");
    trap(10, [&] { ItemForeColor_ = ItemForeColor; });
    trap(20, [&] { ItemFont_ = ItemFont; });
}

void SideMenuGroup::SetColl(const plat::Ref<plat::Collection>& ItemCollection) {
    // Gives the group its item collection once there is one. Wrappers that get_Items makes after
    // this call receive the new collection.
    StoringPut(this, "SetColl", ItemCollection_, ItemCollection);
}

const plat::DispatchTable<SideMenuGroup>& SideMenuGroup::Table() {
    using G = SideMenuGroup;
    // Built once, on the first call, and shared by all groups. Properties that hold objects are
    // bound with PutRef and plain values with Put, so a new property must use the matching form.
    // Where, Height, OrHeight, ExpandState and MouseHover are left out on purpose: they are
    // reached only from C++.
    static const plat::DispatchTable<G> table =
        plat::Bind<G>(SideMenuGroupInterface())
            .Get("IconDisabled", &G::get_IconDisabled)
            .PutRef("IconDisabled", &G::putref_IconDisabled)
            .Get("Enabled", &G::get_Enabled)
            .Put("Enabled", &G::put_Enabled)
            .Get("Visible", &G::get_Visible)
            .Put("Visible", &G::put_Visible)
            .Get("ForeColorDisabled", &G::get_ForeColorDisabled)
            .Put("ForeColorDisabled", &G::put_ForeColorDisabled)
            .Get("Background", &G::get_Background)
            .PutRef("Background", &G::putref_Background)
            .Get("BackColor", &G::get_BackColor)
            .Put("BackColor", &G::put_BackColor)
            .Get("BorderColor", &G::get_BorderColor)
            .Put("BorderColor", &G::put_BorderColor)
            .Get("Icon", &G::get_Icon)
            .PutRef("Icon", &G::putref_Icon)
            .Get("IconHover", &G::get_IconHover)
            .PutRef("IconHover", &G::putref_IconHover)
            .Get("Caption", &G::get_Caption)
            .Put("Caption", &G::put_Caption)
            .Get("IconSize", &G::get_IconSize)
            .Put("IconSize", &G::put_IconSize)
            .Get("ForeColor", &G::get_ForeColor)
            .Put("ForeColor", &G::put_ForeColor)
            .Get("ForeColorHover", &G::get_ForeColorHover)
            .Put("ForeColorHover", &G::put_ForeColorHover)
            .Get("Font", &G::get_Font)
            .PutRef("Font", &G::putref_Font)
            .Get("FontHover", &G::get_FontHover)
            .PutRef("FontHover", &G::putref_FontHover)
            .Get("Alignment", &G::get_Alignment)
            .Put("Alignment", &G::put_Alignment)
            .Get("Index", &G::get_Index)
            .Put("Index", &G::put_Index)
            .Get("Tag", &G::get_Tag)
            .Put("Tag", &G::put_Tag)
            .Get("ToolTip", &G::get_ToolTip)
            .Put("ToolTip", &G::put_ToolTip)
            .Get("Expanded", &G::get_Expanded)
            .Put("Expanded", &G::put_Expanded)
            .Get("SpecialGroup", &G::get_SpecialGroup)
            .Put("SpecialGroup", &G::put_SpecialGroup)
            .Get("Key", &G::get_Key)
            .Put("Key", &G::put_Key)
            .Get("Container", &G::get_Container)
            .PutRef("Container", &G::putref_Container)
            .Get("LinkCursor", &G::get_LinkCursor)
            .Put("LinkCursor", &G::put_LinkCursor)
            .Get("Items", &G::get_Items)
            .Get("HeaderPicture", &G::get_HeaderPicture)
            .PutRef("HeaderPicture", &G::putref_HeaderPicture);
    return table;
}

} // namespace tavrin
