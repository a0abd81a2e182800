#pragma once
// Event handlers written as plain member functions.
//
// An event arrives as Args (its arguments in declaration order, each a Variant). A handler
// such as `void VS_Change()` or `void picItems_MouseMove(int16_t& Index, int16_t& Button,
// int16_t& Shift, float& X, float& Y)` is adapted once into a Handler: each argument is
// converted to the parameter's type with the language's rules, and what the function leaves
// in a non-const reference parameter is written back into Args, where the raiser reads it.

#include "automation/error.h"
#include "automation/object.h"
#include "automation/variant.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace plat {

using Handler = std::function<void(Args&)>;

// Conversion of one event argument to a handler parameter type and back.
template <class T> struct ArgConv;
template <> struct ArgConv<int16_t> {
    static int16_t From(const Variant& v) { return CInt(v); }
};
template <> struct ArgConv<int32_t> {
    static int32_t From(const Variant& v) { return CLng(v); }
};
template <> struct ArgConv<uint8_t> {
    static uint8_t From(const Variant& v) { return CByte(v); }
};
template <> struct ArgConv<float> {
    static float From(const Variant& v) { return CSng(v); }
};
template <> struct ArgConv<double> {
    static double From(const Variant& v) { return CDbl(v); }
};
template <> struct ArgConv<bool> {
    static bool From(const Variant& v) { return CBool(v); }
};
template <> struct ArgConv<std::string> {
    static std::string From(const Variant& v) { return CStr(v); }
};
template <> struct ArgConv<Variant> {
    static Variant From(const Variant& v) { return v; }
};
template <class T> struct ArgConv<Ref<T>> {
    static Ref<T> From(const Variant& v) {
        Ref<Object> o = CObj(v);
        if constexpr (std::is_same_v<T, Object>) {
            return o;
        } else {
            Ref<T> t = RefCast<T>(o);
            if (o && !t) Raise(err::TypeMismatch);
            return t;
        }
    }
};

namespace detail {

template <class P> constexpr bool kWritesBack =
    std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;

template <class... P, class F, size_t... I>
void CallWithArgs(Args& args, F&& call, std::index_sequence<I...>) {
    if (args.size() < sizeof...(P)) Raise(err::WrongArgumentCount);
    std::tuple<std::decay_t<P>...> values{ArgConv<std::decay_t<P>>::From(args[I])...};
    call(std::get<I>(values)...);
    ((kWritesBack<P> ? void(args[I] = Variant(std::get<I>(values))) : void()), ...);
}

} // namespace detail

// A handler calling `fn` on `self`; extra event arguments beyond the function's parameters
// are ignored, fewer raise Wrong number of arguments (450).
template <class C, class... P> Handler BindHandler(C* self, void (C::*fn)(P...)) {
    return [self, fn](Args& args) {
        detail::CallWithArgs<P...>(
            args, [&](auto&... v) { (self->*fn)(v...); }, std::index_sequence_for<P...>{});
    };
}

// The same for any callable with a fixed parameter list (lambdas in tests and hosts).
template <class... P, class F> Handler BindCallable(F fn) {
    return [fn = std::move(fn)](Args& args) mutable {
        detail::CallWithArgs<P...>(
            args, [&](auto&... v) { fn(v...); }, std::index_sequence_for<P...>{});
    };
}

// Raises an event with C++ values: packs them into Args, lets `raise` run the handlers,
// then writes what the handlers left in each entry back into the caller's non-const
// lvalue arguments (the by-reference ones); temporaries and const values are not touched.
template <class A> void ReadBackArg(const Variant& v, A&& target) {
    if constexpr (detail::kWritesBack<A&&>) target = ArgConv<std::remove_cvref_t<A>>::From(v);
}

template <class F, class... A> void RaiseWithArgs(F&& raise, A&&... a) {
    Args args{Variant(a)...};
    raise(args);
    size_t i = 0;
    (ReadBackArg<A>(args[i++], std::forward<A>(a)), ...);
    (void)i;
}

} // namespace plat
