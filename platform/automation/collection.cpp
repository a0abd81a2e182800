/*
 * Keeps items in insertion order and finds them by position or key. The vector owns the entries,
 * and the map points from folded keys to those same entries, so Add and Remove must update both
 * together. PositionOf turns either kind of index into a vector offset for Item and Remove.
 */
#include "automation/collection.h"

#include "automation/error.h"

#include <algorithm>

namespace plat {

void Collection::Add(Variant item, const std::string& key) {
    std::string folded = FoldCase(key);
    // Checked before anything is stored, so a duplicate leaves the collection unchanged. With
    // "Home" present, "HOME" is refused; items without a key are never duplicates.
    if (!folded.empty() && byKey_.count(folded)) Raise(err::DuplicateKey);
    // Each entry has its own heap block, so the pointer kept in the map stays valid when the
    // vector grows or closes a gap.
    auto entry = std::make_unique<Entry>(Entry{std::move(item), folded});
    if (!folded.empty()) byKey_.emplace(std::move(folded), entry.get());
    entries_.push_back(std::move(entry));
}

// The type of the index decides: the text "2" is looked up as a key, the number 2 as a position. A
// key costs a linear search, because the map stores the entry and not its offset, which would
// change with removals.
size_t Collection::PositionOf(const Variant& index) const {
    if (index.IsString()) {
        auto it = byKey_.find(FoldCase(index.AsString()));
        if (it == byKey_.end()) Raise(err::InvalidCall);
        auto pos = std::find_if(entries_.begin(), entries_.end(),
                                [&](const auto& e) { return e.get() == it->second; });
        return static_cast<size_t>(pos - entries_.begin());
    }
    int32_t position = CLng(index);
    // With three items, 1 to 3 are accepted and become offsets 0 to 2; 0 and 4 raise the error.
    if (position < 1 || position > Count()) Raise(err::SubscriptOutOfRange);
    return static_cast<size_t>(position - 1);
}

Variant Collection::Item(const Variant& index) const {
    return entries_[PositionOf(index)]->item;
}

void Collection::Remove(const Variant& index) {
    size_t pos = PositionOf(index);
    // Take the entry out before it is destroyed: releasing its item may run code that
    // touches this collection again.
    std::unique_ptr<Entry> entry = std::move(entries_[pos]);
    entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(pos));
    // The local entry still holds the folded key after the vector has let go of it, and is
    // destroyed on return, when both containers are already consistent.
    if (!entry->foldedKey.empty()) byKey_.erase(entry->foldedKey);
}

// Item has dispatch id 0, which Automation treats as the default member.
const DispatchTable<Collection>& Collection::Table() {
    static const InterfaceInfo info =
        InterfaceInfo("Collection", Guid::Of("1BA69CE8-B2D8-48D1-ADB4-D9FCDDF8EB09"),
                      iface::DispatchOnly)
            .Method("Item", 0, vt::Variant(), {Param("Index", vt::Variant()).ByRef()})
            .Method("Add", 1, TypeDesc::Void(),
                    {Param("Item", vt::Variant()).ByRef(), Param("Key", vt::String()).Optional()})
            .Method("Count", 2, vt::Long())
            .Method("Remove", 3, TypeDesc::Void(), {Param("Index", vt::Variant()).ByRef()});
    static const DispatchTable<Collection> table = Bind<Collection>(info)
                                                       .Method("Item", &Collection::Item)
                                                       .Method("Add", &Collection::Add)
                                                       .Method("Count", &Collection::Count)
                                                       .Method("Remove", &Collection::Remove);
    return table;
}

} // namespace plat
