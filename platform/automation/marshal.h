#pragma once
// Conversion between variants and the C++ types that bound members take and return.
// Arguments follow the language's conversion rules (CInt, CLng, ...); an object argument
// that holds no object raises 424, an object of another class 13.

#include "automation/error.h"
#include "automation/object.h"
#include "automation/variant.h"

#include <string>
#include <type_traits>

namespace plat {

// An OLE colour from a variant: the 32-bit pattern of a Long or Integer (system colours are
// negative Longs), or any other number in the range of a signed or unsigned 32-bit value.
uint32_t ColorFromVariant(const Variant& v);

template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Ref<T>> : std::true_type {};

// The object a variant holds, as class X; Nothing gives null, another class raises 13.
template <class X> Ref<X> ObjectAs(const Variant& v) {
    Ref<Object> object = CObj(v);
    if (!object) return nullptr;
    Ref<X> typed = RefCast<X>(object);
    if (!typed) Raise(err::TypeMismatch);
    return typed;
}

template <class V> V FromVariant(const Variant& v) {
    if constexpr (std::is_same_v<V, Variant>)
        return v;
    else if constexpr (std::is_same_v<V, bool>)
        return CBool(v);
    else if constexpr (std::is_same_v<V, int16_t>)
        return CInt(v);
    else if constexpr (std::is_same_v<V, int32_t>)
        return CLng(v);
    else if constexpr (std::is_same_v<V, uint32_t>)
        return ColorFromVariant(v);
    else if constexpr (std::is_same_v<V, uint8_t>)
        return CByte(v);
    else if constexpr (std::is_same_v<V, float>)
        return CSng(v);
    else if constexpr (std::is_same_v<V, double>)
        return CDbl(v);
    else if constexpr (std::is_same_v<V, Currency>)
        return CCur(v);
    else if constexpr (std::is_same_v<V, std::string>)
        return CStr(v);
    else if constexpr (std::is_enum_v<V>)
        return static_cast<V>(CLng(v));
    else if constexpr (IsRef<V>::value) {
        using X = std::remove_pointer_t<decltype(std::declval<V>().get())>;
        if constexpr (std::is_same_v<X, Object>)
            return CObj(v);
        else
            return ObjectAs<X>(v);
    } else
        static_assert(!sizeof(V), "no conversion from Variant to this parameter type");
}

template <class V> Variant ToVariant(const V& value) {
    if constexpr (std::is_same_v<V, uint32_t>)
        return Variant(static_cast<int32_t>(value));
    else if constexpr (std::is_enum_v<V>)
        return Variant(static_cast<std::underlying_type_t<V>>(value));
    else if constexpr (IsRef<V>::value)
        return Variant(Ref<Object>(value));
    else if constexpr (std::is_constructible_v<Variant, const V&>)
        return Variant(value);
    else
        static_assert(!sizeof(V), "no conversion from this result type to Variant");
}

} // namespace plat
