#pragma once
// The steps that SideMenuGroups.Add and SideMenuItems.Add share, for a new group or item.
// Each goes through the object's own puts; the errors they raise are the Add's own.

#include "automation/font.h"
#include "automation/variant.h"
#include "model/IconResolution.h"
#include "model/ModelTrap.h"

#include <cstdint>

namespace tavrin {

// The grey text of disabled groups and items: system colour 17.
inline constexpr uint32_t kGrayText = 0x80000011u;

// Font and FontHover, each the object's own clone; 13 or 424 when font holds no font.
template <class T> void PutFonts(T& object, const plat::Variant& font) {
    object.putref_Font(plat::CFont(font));
    object.putref_FontHover(plat::CFont(font));
}

// ForeColor and ForeColorHover from colour taken as a 32-bit integer; the disabled grey.
template <class T> void PutForeColors(T& object, const plat::Variant& colour) {
    const uint32_t value = static_cast<uint32_t>(plat::CLng(colour));
    object.put_ForeColor(value);
    object.put_ForeColorHover(value);
    object.put_ForeColorDisabled(kGrayText);
}

// Icon: no object for a missing oIcon; else what ResolveIcon finds, or left unset when it
// finds nothing.
template <class T> void PutIcon(T& object, const plat::Variant& oIcon, const ControlRef& Ctl) {
    if (oIcon.IsMissing()) {
        object.putref_Icon(plat::Variant::Nothing());
        return;
    }
    plat::Variant icon = ResolveIcon(oIcon, Ctl);
    if (!icon.IsEmpty()) object.putref_Icon(icon);
}

// IconHover and IconDisabled = Icon; 424 (object required) when no icon was resolved.
template <class T> void CopyIcon(T& object) {
    plat::Variant icon = ObjectVariant(object.get_Icon());
    object.putref_IconHover(icon);
    object.putref_IconDisabled(icon);
}

} // namespace tavrin
