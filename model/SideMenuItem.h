#pragma once
// SideMenuItem: one link-like entry in a group's body: icons, text, fonts, colours,
// alignment, tool tip, and the fields in which the control keeps the item's drawn
// rectangle and hover state. Made only by SideMenuItems.Add.

#include "automation/dispatch.h"
#include "automation/font.h"
#include "model/ControlRef.h"
#include "runtime/trap.h"
#include "runtime/typelib.h"
#include "win32/types.h"

#include <cstdint>
#include <string>

namespace tavrin {

class SideMenuItem : public plat::Dispatchable<SideMenuItem> {
  public:
    static constexpr ObjectKind kTrapKind = ObjectKind::ClassModule;
    static constexpr std::string_view kTrapName = "SideMenuItem";

    // Public members, in interface order.
    cSideMenuAlignment get_Alignment() const;
    void put_Alignment(cSideMenuAlignment value);
    int16_t get_IconSize() const;
    void put_IconSize(int16_t value);
    plat::Variant get_Icon() const;
    void putref_Icon(const plat::Variant& value);
    plat::Variant get_IconHover() const;
    void putref_IconHover(const plat::Variant& value);
    plat::Variant get_IconDisabled() const;
    void putref_IconDisabled(const plat::Variant& value);
    bool get_Enabled() const;
    void put_Enabled(bool value);
    bool get_Visible() const;
    void put_Visible(bool value); // recomputes the heights; the group's OrHeight stays
    uint32_t get_ForeColorDisabled() const;
    void put_ForeColorDisabled(uint32_t value);
    std::string get_Text() const;
    void put_Text(const std::string& value);
    int32_t get_Index() const;
    void put_Index(int32_t value);
    uint32_t get_ForeColor() const;
    void put_ForeColor(uint32_t value);
    uint32_t get_ForeColorHover() const;
    void put_ForeColorHover(uint32_t value);
    plat::Ref<plat::StdFont> get_Font() const; // the item's own clone
    void putref_Font(const plat::Ref<plat::StdFont>& value);
    plat::Ref<plat::StdFont> get_FontHover() const;
    void putref_FontHover(const plat::Ref<plat::StdFont>& value);
    std::string get_Tag() const;
    void put_Tag(const std::string& value);
    std::string get_ToolTip() const;
    void put_ToolTip(const std::string& value);
    std::string get_Key() const;
    void put_Key(const std::string& value); // the collection key stays as Add gave it
    bool get_LinkCursor() const;
    void put_LinkCursor(bool value);

    // For the library's own classes only (not in the type library); both store only.
    plat::RECT get_Where() const;
    void put_Where(const plat::RECT& value);
    bool get_MouseHover() const;
    void put_MouseHover(bool value);
    // The menu the item belongs to, which its puts notify; given by SideMenuItems.Add.
    void SetOwner(const MenuOwner& Owner) { Owner_ = Owner; }

    static const plat::DispatchTable<SideMenuItem>& Table();

  private:
    template <class Store> void Notify(std::string_view name, Store&& store);

    plat::Variant Icon_;
    plat::Variant IconHover_;
    plat::Variant IconDisabled_;
    bool Enabled_ = false;
    bool Visible_ = false;
    std::string Text_;
    int32_t Index_ = 0;
    uint32_t ForeColor_ = 0;
    uint32_t ForeColorHover_ = 0;
    uint32_t ForeColorDisabled_ = 0;
    plat::Ref<plat::StdFont> Font_;
    plat::Ref<plat::StdFont> FontHover_;
    std::string Tag_;
    std::string ToolTip_;
    plat::RECT Where_;
    std::string Key_;
    bool LinkCursor_ = false;
    bool MouseHover_ = false;
    int16_t IconSize_ = 0;
    cSideMenuAlignment Alignment_ = cSideMenuAlignLeft;
    MenuOwner Owner_;
};

} // namespace tavrin
