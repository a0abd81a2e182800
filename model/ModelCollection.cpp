/*
 * Small steps over the keyed collections behind the group and item lists. Add gets its key from
 * KeyOrIndex, and the typed look-ups pass the collection's entry through ObjectAs.
 */
#include "model/ModelCollection.h"

#include "automation/marshal.h"
#include "model/SideMenuGroup.h"
#include "model/SideMenuItem.h"
#include "runtime/trap.h"

namespace tavrin {

namespace {
std::string TrimSpaces(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}
} // namespace

// Only the emptiness test trims: " a " is stored with its spaces, while "  " with Index 3 becomes
// "3".
std::string KeyOrIndex(const std::string& sKey, int32_t Index) {
    if (TrimSpaces(sKey).empty()) return plat::CStr(plat::Variant(Index));
    return sKey;
}

bool HasKey(const plat::Collection* collection, const std::string& Key) {
    if (Key.empty() || !collection || collection->Count() == 0) return false;
    return IgnoreErrors([&] { collection->Item(plat::Variant(Key)); });
}

// Later entries move down after each removal, so position 1 exists until the count is 0.
void RemoveAll(plat::Collection& collection) {
    while (collection.Count() > 0)
        collection.Remove(plat::Variant(int32_t(1)));
}

plat::Ref<SideMenuGroup> GroupAt(const plat::Collection& groups, const plat::Variant& index) {
    return plat::ObjectAs<SideMenuGroup>(groups.Item(index));
}

plat::Ref<SideMenuItem> ItemAt(const plat::Collection& items, const plat::Variant& index) {
    return plat::ObjectAs<SideMenuItem>(items.Item(index));
}

} // namespace tavrin
