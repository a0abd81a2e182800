#pragma once
// What the mouse handlers share: the hit test against a rectangle the drawing stored
// (Where), and a group's items by position.

#include "model/ModelCollection.h"
#include "model/SideMenuGroup.h"
#include "model/SideMenuItem.h"
#include "win32/types.h"

#include <cstdint>

namespace tavrin {

// All four edges belong to the rectangle; the pointer is compared exactly, without rounding.
inline bool Hits(const plat::RECT& where, float X, float Y) {
    const double x = X, y = Y;
    return x >= where.left && x <= where.right && y >= where.top && y <= where.bottom;
}

// Items.Count of a group: 0 until its first item.
inline int32_t ItemCountOf(const SideMenuGroup& group) {
    const plat::Ref<plat::Collection>& items = group.get_ItemCollection();
    return items ? items->Count() : 0;
}

// Item j of a group; raises Subscript out of range (9) for a position it does not have.
inline plat::Ref<SideMenuItem> ItemOf(const SideMenuGroup& group, int32_t j) {
    const plat::Ref<plat::Collection>& items = group.get_ItemCollection();
    if (!items) plat::Raise(plat::err::SubscriptOutOfRange);
    return ItemAt(*items, plat::Variant(j));
}

} // namespace tavrin
