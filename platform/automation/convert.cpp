// Conversions of variants to numbers and booleans with the language's rules.

#include "automation/error.h"
#include "automation/variant.h"
#include "automation/variant_access.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <locale.h>

namespace plat {

namespace {

// A number taken from a variant: currency stays exact (four decimals, scaled), every other
// kind is carried as a double, which holds all 32-bit integers exactly.
struct Number {
    bool isCurrency = false;
    int64_t scaled = 0;
    double value = 0;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// "&H1F" and "&O17" (or "&17"): up to 16 bits of digits give a 16-bit value, up to 32 bits
// a 32-bit one, as the language reads such literals (&HFFFF is -1, &H0000FFFF is 65535).
double ParseHexOct(std::string_view s) {
    int base = 8;
    size_t pos = 1;
    if (pos < s.size() && (s[pos] == 'H' || s[pos] == 'h')) {
        base = 16;
        ++pos;
    } else if (pos < s.size() && (s[pos] == 'O' || s[pos] == 'o')) {
        ++pos;
    }
    if (pos == s.size()) Raise(err::TypeMismatch);
    uint64_t value = 0;
    size_t digits = 0;
    for (; pos < s.size(); ++pos, ++digits) {
        char c = s[pos];
        int d;
        if (IsDigit(c))
            d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            Raise(err::TypeMismatch);
        if (d >= base) Raise(err::TypeMismatch);
        value = value * base + d;
        if (value > 0xFFFFFFFFu) Raise(err::Overflow);
    }
    bool shortForm = base == 16 ? digits <= 4 : value <= 0xFFFF;
    if (shortForm) return static_cast<int16_t>(static_cast<uint16_t>(value));
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

locale_t CLocale() {
    static locale_t c = newlocale(LC_NUMERIC_MASK, "C", locale_t(0));
    return c;
}

// Text to number: blanks around, a sign, digits with one decimal point, an exponent with
// E or D. Anything else is a type mismatch; a number beyond a double overflows.
double ParseNumber(std::string_view text) {
    std::string_view s = Trim(text);
    if (!s.empty() && s.front() == '&') return ParseHexOct(s);
    std::string clean;
    size_t pos = 0;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) clean += s[pos++];
    size_t mantissaDigits = 0;
    bool point = false;
    for (; pos < s.size(); ++pos) {
        char c = s[pos];
        if (IsDigit(c)) {
            ++mantissaDigits;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
        clean += c;
    }
    if (mantissaDigits == 0) Raise(err::TypeMismatch);
    if (pos < s.size() && (s[pos] == 'E' || s[pos] == 'e' || s[pos] == 'D' || s[pos] == 'd')) {
        clean += 'e';
        ++pos;
        if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) clean += s[pos++];
        size_t expDigits = 0;
        for (; pos < s.size() && IsDigit(s[pos]); ++pos, ++expDigits)
            clean += s[pos];
        if (expDigits == 0) Raise(err::TypeMismatch);
    }
    if (pos != s.size()) Raise(err::TypeMismatch);
    errno = 0;
    double value = strtod_l(clean.c_str(), nullptr, CLocale());
    if (errno == ERANGE && std::isinf(value)) Raise(err::Overflow);
    return value;
}

Number NumberOf(const Variant& v) {
    using A = VariantAccess;
    return std::visit(
        [](const auto& x) -> Number {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, A::NullTag>)
                Raise(err::InvalidUseOfNull);
            else if constexpr (std::is_same_v<T, bool>)
                return {false, 0, x ? -1.0 : 0.0};
            else if constexpr (std::is_same_v<T, Currency>)
                return {true, x.scaled, 0};
            else if constexpr (std::is_same_v<T, std::string>)
                return {false, 0, ParseNumber(x)};
            else if constexpr (std::is_same_v<T, Ref<Object>>)
                Raise(x ? err::TypeMismatch : err::ObjectNotSet);
            else if constexpr (std::is_same_v<T, A::ErrorTag>)
                Raise(err::TypeMismatch);
            else
                return {false, 0, static_cast<double>(x)};
        },
        A::Storage(v));
}

// Currency to a whole number, half to even, exactly.
int64_t RoundCurrency(int64_t scaled) {
    int64_t q = scaled / 10000;
    int64_t r = scaled % 10000; // same sign as scaled
    int64_t step = scaled < 0 ? -1 : 1;
    int64_t half = r < 0 ? -r : r;
    if (half > 5000 || (half == 5000 && (q % 2) != 0)) q += step;
    return q;
}

template <class T> T ToWhole(double value) {
    double r = RoundHalfEven(value);
    // The negated comparison also catches NaN.
    if (!(r >= static_cast<double>(std::numeric_limits<T>::min()) &&
          r <= static_cast<double>(std::numeric_limits<T>::max())))
        Raise(err::Overflow);
    return static_cast<T>(r);
}

template <class T> T ToWhole(const Number& n) {
    if (!n.isCurrency) return ToWhole<T>(n.value);
    int64_t q = RoundCurrency(n.scaled);
    if (q < std::numeric_limits<T>::min() || q > std::numeric_limits<T>::max())
        Raise(err::Overflow);
    return static_cast<T>(q);
}

double ToDouble(const Number& n) {
    return n.isCurrency ? Currency{n.scaled}.ToDouble() : n.value;
}

bool EqualsWord(std::string_view s, std::string_view word) {
    if (s.size() != word.size()) return false;
    for (size_t i = 0; i < s.size(); ++i) {
        char a = s[i] >= 'a' && s[i] <= 'z' ? char(s[i] - 32) : s[i];
        char b = word[i] >= 'a' && word[i] <= 'z' ? char(word[i] - 32) : word[i];
        if (a != b) return false;
    }
    return true;
}

} // namespace

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    double floor = std::floor(value);
    double diff = value - floor;
    if (diff > 0.5) return floor + 1;
    if (diff < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

// Scales the value's 15 significant decimal digits (what the language shows of a double),
// not its binary approximation, so that 0.00015 becomes 2 ten-thousandths and not 1.
Currency Currency::FromDouble(double value) {
    // 2^63 is exactly representable; the range is [-2^63, 2^63).
    double rough = RoundHalfEven(value * 10000.0);
    if (!(rough >= -9223372036854775808.0 && rough < 9223372036854775808.0)) Raise(err::Overflow);
    if (value == 0) return Currency{0};
    char text[32];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(value)); // d.dddddddddddddde±XX
    int64_t digits = 0;
    for (const char* p = text; *p && *p != 'e'; ++p)
        if (IsDigit(*p)) digits = digits * 10 + (*p - '0');
    int exponent = std::atoi(std::strchr(text, 'e') + 1);
    // value = digits * 10^(exponent - 14), so scaled = digits * 10^(exponent - 10).
    int shift = exponent - 10;
    int64_t scaled = 0;
    if (shift >= 0) {
        // |value| < 2^63 / 10^4 bounds the shift; the rough check above ruled out overflow
        // except at the very edge, where the exact product is checked.
        scaled = digits;
        for (int i = 0; i < shift; ++i) {
            if (scaled > std::numeric_limits<int64_t>::max() / 10) Raise(err::Overflow);
            scaled *= 10;
        }
    } else if (shift > -16) {
        int64_t divisor = 1;
        for (int i = 0; i < -shift; ++i)
            divisor *= 10;
        int64_t q = digits / divisor;
        int64_t r = digits % divisor;
        if (r * 2 > divisor || (r * 2 == divisor && q % 2 != 0)) ++q;
        scaled = q;
    }
    return Currency{value < 0 ? -scaled : scaled};
}

int16_t CInt(double v) {
    return ToWhole<int16_t>(v);
}
int32_t CLng(double v) {
    return ToWhole<int32_t>(v);
}
uint8_t CByte(double v) {
    return ToWhole<uint8_t>(v);
}

int16_t CInt(const Variant& v) {
    return ToWhole<int16_t>(NumberOf(v));
}
int32_t CLng(const Variant& v) {
    return ToWhole<int32_t>(NumberOf(v));
}
uint8_t CByte(const Variant& v) {
    return ToWhole<uint8_t>(NumberOf(v));
}

double CDbl(const Variant& v) {
    return ToDouble(NumberOf(v));
}

float CSng(const Variant& v) {
    double d = CDbl(v);
    if (std::isfinite(d) && std::fabs(d) > FLT_MAX) Raise(err::Overflow);
    return static_cast<float>(d);
}

Currency CCur(const Variant& v) {
    Number n = NumberOf(v);
    return n.isCurrency ? Currency{n.scaled} : Currency::FromDouble(n.value);
}

bool CBool(const Variant& v) {
    if (v.IsString()) {
        std::string_view s = Trim(v.AsString());
        if (EqualsWord(s, "True")) return true;
        if (EqualsWord(s, "False")) return false;
    }
    Number n = NumberOf(v);
    return n.isCurrency ? n.scaled != 0 : n.value != 0;
}

Ref<Object> CObj(const Variant& v) {
    if (!v.IsObject()) Raise(err::ObjectRequired);
    return v.AsObject();
}

} // namespace plat
