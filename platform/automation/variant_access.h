#pragma once
// Internal: direct access to a Variant's storage for the conversion and comparison code of
// this folder. Not for use outside platform/automation/.

#include "automation/variant.h"

namespace plat {

struct VariantAccess {
    static const auto& Storage(const Variant& v) { return v.v_; }
    static auto& Storage(Variant& v) { return v.v_; }
    using Storage_t = decltype(Variant::v_);
    using NullTag = Variant::NullTag;
    using ErrorTag = Variant::ErrorTag;
};

// Kinds of value the conversions tell apart.
template <class T>
constexpr bool kIsIntegral = std::is_same_v<T, int16_t> || std::is_same_v<T, int32_t> ||
                             std::is_same_v<T, uint8_t> || std::is_same_v<T, bool>;

} // namespace plat
