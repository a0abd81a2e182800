/*
 * Turns a variant into a 32-bit colour, keeping the bit pattern of negative values.
 */
#include "automation/marshal.h"

namespace plat {

uint32_t ColorFromVariant(const Variant& v) {
    switch (v.Type()) {
    case VarType::Integer:
    case VarType::Long:
        return static_cast<uint32_t>(CLng(v));
    default:
        break;
    }
    double d = RoundHalfEven(CDbl(v));
    // Negated so that NaN overflows too.
    if (!(d >= -2147483648.0 && d <= 4294967295.0)) Raise(err::Overflow);
    // Through int64_t, -1 becomes 0xFFFFFFFF.
    return static_cast<uint32_t>(static_cast<int64_t>(d));
}

} // namespace plat
