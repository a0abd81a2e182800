#pragma once
// Variant: the automation language's dynamically typed value, and the conversion helpers
// (CInt, CLng, CSng, CDbl, CCur, CByte, CBool, CStr) that every file uses instead of casts.
//
// Conversions follow the language: floating point to integer rounds half to even and
// raises Overflow (6) out of range; text that is no number raises Type mismatch (13);
// booleans are -1/0 as numbers and "True"/"False" as text.

#include "automation/object.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace plat {

// Type codes as the automation world numbers them.
enum class VarType : uint16_t {
    Empty = 0,
    Null = 1,
    Integer = 2, // 16-bit
    Long = 3,    // 32-bit
    Single = 4,
    Double = 5,
    Currency = 6,
    String = 8,
    Object = 9,
    Error = 10,
    Boolean = 11,
    Variant = 12, // only in type descriptions: "any"
    Byte = 17,
};

// A fixed-point number with four decimals, stored as value x 10000.
struct Currency {
    int64_t scaled = 0;
    static Currency FromDouble(double value); // rounds half to even; Overflow when out of range
    double ToDouble() const { return static_cast<double>(scaled) / 10000.0; }
    friend bool operator==(Currency a, Currency b) { return a.scaled == b.scaled; }
};

// The error code a missing optional argument carries (DISP_E_PARAMNOTFOUND).
inline constexpr int32_t kParamNotFound = static_cast<int32_t>(0x80020004u);

class Variant {
  public:
    Variant() = default; // Empty
    Variant(int16_t v) : v_(v) {}
    Variant(int32_t v) : v_(v) {}
    Variant(uint8_t v) : v_(v) {}
    Variant(float v) : v_(v) {}
    Variant(double v) : v_(v) {}
    Variant(Currency v) : v_(v) {}
    Variant(bool v) : v_(v) {}
    Variant(std::string v) : v_(std::move(v)) {}
    Variant(std::string_view v) : v_(std::string(v)) {}
    Variant(const char* v) : v_(std::string(v)) {}
    Variant(Ref<Object> v) : v_(std::move(v)) {}
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Variant(Ref<T> v) : v_(Ref<Object>(std::move(v))) {}
    template <class T, class = std::enable_if_t<std::is_base_of_v<Object, T>>>
    Variant(T* v) : v_(Ref<Object>(v)) {}

    static Variant Null();
    static Variant Missing();           // an optional argument that was not passed
    static Variant Error(int32_t code); // an error value
    static Variant Nothing() { return Variant(Ref<Object>()); } // object type, no object

    VarType Type() const;
    bool IsEmpty() const { return Type() == VarType::Empty; }
    bool IsNull() const { return Type() == VarType::Null; }
    bool IsMissing() const; // error value kParamNotFound
    bool IsObject() const { return Type() == VarType::Object; }
    bool IsString() const { return Type() == VarType::String; }
    bool IsNumeric() const; // integer, float, currency, boolean, byte, empty
    bool IsNothing() const; // object type holding no object

    // Raw access; each raises Type mismatch when the variant holds another type.
    const std::string& AsString() const;
    const Ref<Object>& AsObject() const;
    int32_t AsErrorCode() const;

    // The language's VarType() number and TypeName() text.
    std::string TypeName() const;

    friend bool operator==(const Variant&, const Variant&); // same type and same value

  private:
    struct NullTag {
        bool operator==(const NullTag&) const = default;
    };
    struct ErrorTag {
        int32_t code;
        bool operator==(const ErrorTag&) const = default;
    };
    std::variant<std::monostate, NullTag, int16_t, int32_t, float, double, Currency, std::string,
                 Ref<Object>, ErrorTag, bool, uint8_t>
        v_;

    friend struct VariantAccess;
};

// Rounding half to even (banker's rounding), as every conversion to integer does.
double RoundHalfEven(double value);

// Conversions with the language's rules. From text: leading and trailing blanks, a sign,
// decimals, an exponent and &H / &O prefixes are accepted; anything else raises 13.
int16_t CInt(const Variant& v);
int32_t CLng(const Variant& v);
uint8_t CByte(const Variant& v);
float CSng(const Variant& v);
double CDbl(const Variant& v);
Currency CCur(const Variant& v);
bool CBool(const Variant& v);
std::string CStr(const Variant& v);
// The object a variant holds; raises 424 (object required) when it holds none.
// A Nothing variant gives a null reference.
Ref<Object> CObj(const Variant& v);

// Numeric shortcuts for values already held as numbers (no Variant built).
int16_t CInt(double v);
int32_t CLng(double v);
uint8_t CByte(double v);

// Numbers as the language prints them: CStr(0.5) is "0.5", CStr(-3) is "-3", doubles with
// up to 15 significant digits, singles with up to 7, exponents as "1E+20".
std::string FormatNumber(double v, int significantDigits = 15);

// Comparison as the language compares variants: numbers numerically, text with text
// binary; a number is less than a text; Empty is 0 against a number and "" against a text.
// Returns -1, 0 or 1. Null or objects in a comparison raise Type mismatch.
int Compare(const Variant& a, const Variant& b);

// Case-insensitive comparison of UTF-8 text with Unicode letters folded (collection keys,
// member names, property names).
bool EqualsNoCase(std::string_view a, std::string_view b);
// The case-folded form of a UTF-8 text, usable as a map key.
std::string FoldCase(std::string_view text);

} // namespace plat
