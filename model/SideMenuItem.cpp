/*
 * Holds the look and state of one menu item and tells the menu when they change. A put that
 * affects the drawing stores its value, finds the menu through Owner_, and redraws it when
 * AutoRedraw is on; if the menu is closed, it ends after the store. Index, Tag, ToolTip, Key,
 * LinkCursor, Where and MouseHover are stored without any notice. The getters copy their field
 * under a trap and return a zero or empty value if that fails.
 */
#include "model/SideMenuItem.h"

#include "model/ModelTrap.h"
#include "runtime/basSideMenu.h"

namespace tavrin {

// Used for changes of look, which need a repaint but no new heights. The callable does the actual
// store and runs inside the trap, so an error it raises is reported under the property's name.
template <class Store> void SideMenuItem::Notify(std::string_view name, Store&& store) {
    NotifyingPut(this, name, Owner_, Recompute::No, std::forward<Store>(store));
}

cSideMenuAlignment SideMenuItem::get_Alignment() const {
    return TrappedGet(this, "Alignment", Alignment_);
}
void SideMenuItem::put_Alignment(cSideMenuAlignment value) {
    Notify("Alignment", [&] { Alignment_ = value; });
}

int16_t SideMenuItem::get_IconSize() const {
    return TrappedGet(this, "IconSize", IconSize_);
}
void SideMenuItem::put_IconSize(int16_t value) {
    Notify("IconSize", [&] { IconSize_ = value; });
}

plat::Variant SideMenuItem::get_Icon() const {
    return TrappedGet(this, "Icon", Icon_);
}
void SideMenuItem::putref_Icon(const plat::Variant& value) {
    // A value without an object, such as a text, raises 424 before the assignment, so the item
    // keeps its previous icon. Nothing passes and empties the field.
    Notify("Icon", [&] { Icon_ = ObjectVariant(value); });
}

plat::Variant SideMenuItem::get_IconHover() const {
    return TrappedGet(this, "IconHover", IconHover_);
}
void SideMenuItem::putref_IconHover(const plat::Variant& value) {
    // Stored apart from Icon: changing the normal icon later does not carry over to this one.
    Notify("IconHover", [&] { IconHover_ = ObjectVariant(value); });
}

plat::Variant SideMenuItem::get_IconDisabled() const {
    return TrappedGet(this, "IconDisabled", IconDisabled_);
}
void SideMenuItem::putref_IconDisabled(const plat::Variant& value) {
    Notify("IconDisabled", [&] { IconDisabled_ = ObjectVariant(value); });
}

bool SideMenuItem::get_Enabled() const {
    return TrappedGet(this, "Enabled", Enabled_);
}
void SideMenuItem::put_Enabled(bool value) {
    Notify("Enabled", [&] { Enabled_ = value; });
}

bool SideMenuItem::get_Visible() const {
    return TrappedGet(this, "Visible", Visible_);
}
void SideMenuItem::put_Visible(bool value) {
    // An item that appears or disappears changes how much room its group needs, so this put asks
    // for CheckHeightScroll before the redraw. Using Notify here would skip that request. With
    // AutoRedraw off the heights are still checked and only the repaint is left out.
    NotifyingPut(this, "Visible", Owner_, Recompute::Yes, [&] { Visible_ = value; });
}

uint32_t SideMenuItem::get_ForeColorDisabled() const {
    return TrappedGet(this, "ForeColorDisabled", ForeColorDisabled_);
}
void SideMenuItem::put_ForeColorDisabled(uint32_t value) {
    Notify("ForeColorDisabled", [&] { ForeColorDisabled_ = value; });
}

std::string SideMenuItem::get_Text() const {
    return TrappedGet(this, "Text", Text_);
}
void SideMenuItem::put_Text(const std::string& value) {
    // Asks for a redraw but not for CheckHeightScroll, even when the new text is longer or shorter
    // than the old.
    Notify("Text", [&] { Text_ = value; });
}

int32_t SideMenuItem::get_Index() const {
    return TrappedGet(this, "Index", Index_);
}
void SideMenuItem::put_Index(int32_t value) {
    // Renumbers nothing else: the item's place in its collection and the Index of its neighbours
    // are untouched.
    StoringPut(this, "Index", Index_, value);
}

uint32_t SideMenuItem::get_ForeColor() const {
    return TrappedGet(this, "ForeColor", ForeColor_);
}
void SideMenuItem::put_ForeColor(uint32_t value) {
    Notify("ForeColor", [&] { ForeColor_ = value; });
}

uint32_t SideMenuItem::get_ForeColorHover() const {
    return TrappedGet(this, "ForeColorHover", ForeColorHover_);
}
void SideMenuItem::put_ForeColorHover(uint32_t value) {
    Notify("ForeColorHover", [&] { ForeColorHover_ = value; });
}

plat::Ref<plat::StdFont> SideMenuItem::get_Font() const {
    return TrappedGet(this, "Font", Font_);
}
void SideMenuItem::putref_Font(const plat::Ref<plat::StdFont>& value) {
    // The item gets its own clone, so one font object can be given to many items and then changed
    // without affecting them. Setting a property on the font that get_Font returns does change the
    // item, but does not come through here and so causes no redraw.
    Notify("Font", [&] { Font_ = CloneFont(value); });
}

plat::Ref<plat::StdFont> SideMenuItem::get_FontHover() const {
    return TrappedGet(this, "FontHover", FontHover_);
}
void SideMenuItem::putref_FontHover(const plat::Ref<plat::StdFont>& value) {
    // A second clone, so making the hover font bold, for example, leaves the normal font alone
    // even when both came from the same object.
    Notify("FontHover", [&] { FontHover_ = CloneFont(value); });
}

std::string SideMenuItem::get_Tag() const {
    return TrappedGet(this, "Tag", Tag_);
}
void SideMenuItem::put_Tag(const std::string& value) {
    StoringPut(this, "Tag", Tag_, value);
}

std::string SideMenuItem::get_ToolTip() const {
    return TrappedGet(this, "ToolTip", ToolTip_);
}
void SideMenuItem::put_ToolTip(const std::string& value) {
    StoringPut(this, "ToolTip", ToolTip_, value);
}

std::string SideMenuItem::get_Key() const {
    return TrappedGet(this, "Key", Key_);
}
void SideMenuItem::put_Key(const std::string& value) {
    // Changes the stored text only. The key under which a collection files an entry is fixed when
    // it is added, so look-ups by key do not follow this put.
    StoringPut(this, "Key", Key_, value);
}

bool SideMenuItem::get_LinkCursor() const {
    return TrappedGet(this, "LinkCursor", LinkCursor_);
}
void SideMenuItem::put_LinkCursor(bool value) {
    // Takes effect without a repaint, since only the field changes.
    StoringPut(this, "LinkCursor", LinkCursor_, value);
}

plat::RECT SideMenuItem::get_Where() const {
    return TrappedGet(this, "Where", Where_);
}
void SideMenuItem::put_Where(const plat::RECT& value) {
    // Records a rectangle and nothing more: it neither moves the item nor redraws it, so writing
    // it during layout cannot set off another repaint.
    StoringPut(this, "Where", Where_, value);
}

bool SideMenuItem::get_MouseHover() const {
    return TrappedGet(this, "MouseHover", MouseHover_);
}
void SideMenuItem::put_MouseHover(bool value) {
    // Sets the flag without a repaint; code that wants the hover look to show must ask the control
    // to redraw.
    StoringPut(this, "MouseHover", MouseHover_, value);
}

const plat::DispatchTable<SideMenuItem>& SideMenuItem::Table() {
    using I = SideMenuItem;
    // Built on the first call and shared by all items. The names must match those in the item
    // interface, and icons and fonts are bound with PutRef because they are assigned as objects.
    // Where and MouseHover have no entry, which keeps them out of reach of automation callers.
    static const plat::DispatchTable<I> table =
        plat::Bind<I>(SideMenuItemInterface())
            .Get("Alignment", &I::get_Alignment)
            .Put("Alignment", &I::put_Alignment)
            .Get("IconSize", &I::get_IconSize)
            .Put("IconSize", &I::put_IconSize)
            .Get("Icon", &I::get_Icon)
            .PutRef("Icon", &I::putref_Icon)
            .Get("IconHover", &I::get_IconHover)
            .PutRef("IconHover", &I::putref_IconHover)
            .Get("IconDisabled", &I::get_IconDisabled)
            .PutRef("IconDisabled", &I::putref_IconDisabled)
            .Get("Enabled", &I::get_Enabled)
            .Put("Enabled", &I::put_Enabled)
            .Get("Visible", &I::get_Visible)
            .Put("Visible", &I::put_Visible)
            .Get("ForeColorDisabled", &I::get_ForeColorDisabled)
            .Put("ForeColorDisabled", &I::put_ForeColorDisabled)
            .Get("Text", &I::get_Text)
            .Put("Text", &I::put_Text)
            .Get("Index", &I::get_Index)
            .Put("Index", &I::put_Index)
            .Get("ForeColor", &I::get_ForeColor)
            .Put("ForeColor", &I::put_ForeColor)
            .Get("ForeColorHover", &I::get_ForeColorHover)
            .Put("ForeColorHover", &I::put_ForeColorHover)
            .Get("Font", &I::get_Font)
            .PutRef("Font", &I::putref_Font)
            .Get("FontHover", &I::get_FontHover)
            .PutRef("FontHover", &I::putref_FontHover)
            .Get("Tag", &I::get_Tag)
            .Put("Tag", &I::put_Tag)
            .Get("ToolTip", &I::get_ToolTip)
            .Put("ToolTip", &I::put_ToolTip)
            .Get("Key", &I::get_Key)
            .Put("Key", &I::put_Key)
            .Get("LinkCursor", &I::get_LinkCursor)
            .Put("LinkCursor", &I::put_LinkCursor);
    return table;
}

} // namespace tavrin
