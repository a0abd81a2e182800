#pragma once
// Collection: the language's keyed collection. Items are addressed by 1-based position
// (a number) or by key (a text, even a text of digits); keys are unique and compared
// without regard to case, Unicode letters folded. An empty key means "no key".

#include "automation/dispatch.h"
#include "automation/variant.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace plat {

class Collection : public Dispatchable<Collection> {
  public:
    // Appends the item; raises 457 when the key is already present.
    void Add(Variant item, const std::string& key = {});
    // Raises 5 for a key that is not present and 9 for a position out of range.
    Variant Item(const Variant& index) const;
    void Remove(const Variant& index);
    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }

    // Late binding by name (dispatch.h).
    static const DispatchTable<Collection>& Table();

  private:
    struct Entry {
        Variant item;
        std::string foldedKey; // empty: no key
    };
    size_t PositionOf(const Variant& index) const; // 0-based

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<std::string, const Entry*> byKey_;
};

} // namespace plat
