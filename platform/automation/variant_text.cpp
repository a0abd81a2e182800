// Variants as text, the way the language prints them.

#include "automation/error.h"
#include "automation/variant.h"
#include "automation/variant_access.h"

#include <cstdio>

namespace plat {

namespace {

// Works on the integer alone, so no digit is lost to floating point. A scaled value of -12500
// splits into 1 and 2500 and prints as -1.25.
std::string FormatCurrency(Currency c) {
    // Negating in unsigned arithmetic also works for the lowest int64_t, whose magnitude does not
    // fit the signed type.
    uint64_t magnitude =
        c.scaled < 0 ? 0 - static_cast<uint64_t>(c.scaled) : static_cast<uint64_t>(c.scaled);
    std::string text = c.scaled < 0 ? "-" : "";
    text += std::to_string(magnitude / 10000);
    if (uint64_t frac = magnitude % 10000) {
        char digits[8];
        // The padding keeps leading zeros: a remainder of 500 becomes .0500 and then, trimmed,
        // .05.
        std::snprintf(digits, sizeof digits, ".%04u", static_cast<unsigned>(frac));
        std::string f = digits;
        // The remainder is not zero here, so the loop stops at a digit and never reaches the
        // point.
        while (f.back() == '0')
            f.pop_back();
        text += f;
    }
    return text;
}

} // namespace

std::string FormatNumber(double v, int significantDigits) {
    if (v == 0) return "0"; // also -0
    char buffer[64];
    // The G format drops trailing zeros and changes to an exponent once the number needs more
    // digits than allowed, so 1e20 prints as 1E+20.
    std::snprintf(buffer, sizeof buffer, "%.*G", significantDigits, v);
    return buffer;
}

// Empty gives an empty text, but Null raises, and so does an object, with a different error for
// Nothing. A Single gets 7 digits because 15 would show the noise of widening: 0.1 would print as
// 0.100000001490116. The last branch takes the 16-bit, 32-bit and byte integers.
std::string CStr(const Variant& v) {
    using A = VariantAccess;
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, A::NullTag>)
                Raise(err::InvalidUseOfNull);
            else if constexpr (std::is_same_v<T, bool>)
                return x ? "True" : "False";
            else if constexpr (std::is_same_v<T, float>)
                return FormatNumber(x, 7);
            else if constexpr (std::is_same_v<T, double>)
                return FormatNumber(x, 15);
            else if constexpr (std::is_same_v<T, Currency>)
                return FormatCurrency(x);
            else if constexpr (std::is_same_v<T, std::string>)
                return x;
            else if constexpr (std::is_same_v<T, Ref<Object>>)
                Raise(x ? err::TypeMismatch : err::ObjectNotSet);
            else if constexpr (std::is_same_v<T, A::ErrorTag>)
                return "Error " + std::to_string(x.code);
            else
                return std::to_string(static_cast<int32_t>(x));
        },
        A::Storage(v));
}

} // namespace plat
