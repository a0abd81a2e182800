// Comparison of variants as the language compares them.

#include "automation/error.h"
#include "automation/variant.h"

namespace plat {

namespace {

// Orders two variants by first sorting each into text or number, then choosing the comparison that
// suits the pair; the result is -1, 0 or 1. Null, objects and error values have no order and raise
// a type mismatch.
enum class Kind { Number, Text };

Kind KindOf(const Variant& v) {
    switch (v.Type()) {
    case VarType::String:
        return Kind::Text;
    case VarType::Null:
    case VarType::Object:
    case VarType::Error:
        Raise(err::TypeMismatch);
    default:
        return Kind::Number;
    }
}

// Whole numbers and currency compare exactly as scaled 64-bit values.
bool IsExact(VarType t) {
    switch (t) {
    case VarType::Empty:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Boolean:
    case VarType::Byte:
    case VarType::Currency:
        return true;
    default:
        return false;
    }
}

template <class T> int Sign(const T& a, const T& b) {
    // Needs just the less-than operator. Where neither side is less, as with a NaN, the result is
    // 0.
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace

int Compare(const Variant& a, const Variant& b) {
    Kind ka = KindOf(a);
    Kind kb = KindOf(b);
    // Byte order, so case matters: "B" sorts before "a".
    if (ka == Kind::Text && kb == Kind::Text) return Sign(a.AsString(), b.AsString());
    // Text ranks above a number whatever it spells, so "5" against 10 gives 1. Empty is the
    // exception and counts as an empty text.
    if (ka == Kind::Text) return b.IsEmpty() ? Sign(a.AsString(), std::string()) : 1;
    if (kb == Kind::Text) return a.IsEmpty() ? Sign(std::string(), b.AsString()) : -1;
    // One inexact side is enough to send both through double.
    if (IsExact(a.Type()) && IsExact(b.Type())) return Sign(CCur(a).scaled, CCur(b).scaled);
    return Sign(CDbl(a), CDbl(b));
}

} // namespace plat
