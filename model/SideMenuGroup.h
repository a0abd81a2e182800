#pragma once
// SideMenuGroup: one collapsible group of the menu: the look of its header and body, its
// items, its state, and the fields in which the control keeps layout, animation and hover
// state for it. Made only by SideMenuGroups.Add.

#include "automation/collection.h"
#include "automation/dispatch.h"
#include "automation/font.h"
#include "automation/picture.h"
#include "model/ControlRef.h"
#include "runtime/trap.h"
#include "runtime/typelib.h"
#include "win32/types.h"

#include <cstdint>
#include <string>

namespace tavrin {

class SideMenuItems;

// True only while the control's header click toggles a group's Expanded: the Expanded put
// then leaves ExpandState for the animation to move. Once per thread.
extern thread_local bool ExpandByClick;

class SideMenuGroup : public plat::Dispatchable<SideMenuGroup> {
  public:
    static constexpr ObjectKind kTrapKind = ObjectKind::ClassModule;
    static constexpr std::string_view kTrapName = "SideMenuGroup";

    // Public members, in interface order.
    plat::Variant get_IconDisabled() const;
    void putref_IconDisabled(const plat::Variant& value);
    bool get_Enabled() const;
    void put_Enabled(bool value);
    bool get_Visible() const;
    void put_Visible(bool value); // also recomputes the heights
    uint32_t get_ForeColorDisabled() const;
    void put_ForeColorDisabled(uint32_t value);
    plat::Ref<plat::StdPicture> get_Background() const;
    void putref_Background(const plat::Ref<plat::StdPicture>& value);
    uint32_t get_BackColor() const;
    void put_BackColor(uint32_t value);
    uint32_t get_BorderColor() const;
    void put_BorderColor(uint32_t value);
    plat::Variant get_Icon() const;
    void putref_Icon(const plat::Variant& value);
    plat::Variant get_IconHover() const;
    void putref_IconHover(const plat::Variant& value);
    std::string get_Caption() const;
    void put_Caption(const std::string& value);
    int16_t get_IconSize() const;
    void put_IconSize(int16_t value);
    uint32_t get_ForeColor() const;
    void put_ForeColor(uint32_t value);
    uint32_t get_ForeColorHover() const;
    void put_ForeColorHover(uint32_t value);
    plat::Ref<plat::StdFont> get_Font() const; // the group's own clone
    void putref_Font(const plat::Ref<plat::StdFont>& value);
    plat::Ref<plat::StdFont> get_FontHover() const;
    void putref_FontHover(const plat::Ref<plat::StdFont>& value);
    cSideMenuAlignment get_Alignment() const;
    void put_Alignment(cSideMenuAlignment value);
    int32_t get_Index() const;
    void put_Index(int32_t value);
    std::string get_Tag() const;
    void put_Tag(const std::string& value);
    std::string get_ToolTip() const;
    void put_ToolTip(const std::string& value);
    bool get_Expanded() const;
    void put_Expanded(bool value);
    bool get_SpecialGroup() const;
    void put_SpecialGroup(bool value);
    std::string get_Key() const;
    void put_Key(const std::string& value); // the collection key stays as Add gave it
    plat::Ref<plat::Object> get_Container() const;
    void putref_Container(const plat::Ref<plat::Object>& value); // notifies, no recomputation
    bool get_LinkCursor() const;
    void put_LinkCursor(bool value);
    plat::Ref<SideMenuItems> get_Items(); // a new wrapper on every read
    plat::Ref<plat::StdPicture> get_HeaderPicture() const;
    void putref_HeaderPicture(const plat::Ref<plat::StdPicture>& value);

    // For the library's own classes only (not in the type library); all store only.
    plat::RECT get_Where() const;
    void put_Where(const plat::RECT& value);
    float get_Height() const;
    void put_Height(float value);
    float get_OrHeight() const;
    void put_OrHeight(float value);
    int16_t get_ExpandState() const;
    void put_ExpandState(int16_t value);
    bool get_MouseHover() const;
    void put_MouseHover(bool value);
    void Init(const uint32_t& ItemForeColor, const plat::Ref<plat::StdFont>& ItemFont);
    void SetColl(const plat::Ref<plat::Collection>& ItemCollection);
    // The menu the group belongs to, which its puts notify; given by SideMenuGroups.Add.
    void SetOwner(const MenuOwner& Owner) { Owner_ = Owner; }
    const MenuOwner& get_Owner() const { return Owner_; }

    // The group's item collection; no object until its first item.
    const plat::Ref<plat::Collection>& get_ItemCollection() const { return ItemCollection_; }

    static const plat::DispatchTable<SideMenuGroup>& Table();

  private:
    template <class Store> void Notify(std::string_view name, Store&& store);

    plat::Ref<plat::StdPicture> Background_;
    uint32_t BackColor_ = 0;
    uint32_t BorderColor_ = 0;
    plat::Variant Icon_;
    plat::Variant IconHover_;
    plat::Variant IconDisabled_;
    bool Enabled_ = false;
    bool Visible_ = false;
    std::string Caption_;
    uint32_t ForeColor_ = 0;
    uint32_t ForeColorHover_ = 0;
    uint32_t ForeColorDisabled_ = 0;
    plat::Ref<plat::StdFont> Font_;
    plat::Ref<plat::StdFont> FontHover_;
    cSideMenuAlignment Alignment_ = cSideMenuAlignLeft;
    int32_t Index_ = 0;
    std::string Tag_;
    std::string ToolTip_;
    bool Expanded_ = false;
    bool SpecialGroup_ = false;
    plat::RECT Where_;
    std::string Key_;
    plat::Ref<plat::Object> Container_;
    float Height_ = 0;
    float OrHeight_ = 0;
    int16_t ExpandState_ = 0;
    bool MouseHover_ = false;
    int16_t IconSize_ = 0;
    bool LinkCursor_ = false;
    plat::Ref<plat::StdPicture> HeaderPicture_;
    plat::Ref<plat::Collection> ItemCollection_;
    uint32_t ItemForeColor_ = 0;
    plat::Ref<plat::StdFont> ItemFont_;
    MenuOwner Owner_;
};

} // namespace tavrin
