#pragma once
// Steps that the group list and the item list share: default keys, the key look-up that
// ignores errors, emptying a collection, and typed look-ups for the control's own code.

#include "automation/collection.h"
#include "automation/variant.h"

#include <cstdint>
#include <string>

namespace tavrin {

class SideMenuGroup;
class SideMenuItem;

// The key an Add stores: sKey unchanged, or the decimal text of Index when sKey is empty
// or only spaces.
std::string KeyOrIndex(const std::string& sKey, int32_t Index);

// Whether Key names an entry, looked up as a key only (never as a position), with errors
// ignored: false for "" and for an empty collection.
bool HasKey(const plat::Collection* collection, const std::string& Key);

// Removes position 1 again and again until the collection is empty.
void RemoveAll(plat::Collection& collection);

// The entry for index (a 1-based position, or a key when it is a text) as a group or an
// item. Raise the collection's errors (9 position, 5 key); 13 for an entry of another class.
plat::Ref<SideMenuGroup> GroupAt(const plat::Collection& groups, const plat::Variant& index);
plat::Ref<SideMenuItem> ItemAt(const plat::Collection& items, const plat::Variant& index);

} // namespace tavrin
