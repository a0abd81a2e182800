#pragma once
// Event handlers written as plain member functions.
//
// An event arrives as Args (its arguments in declaration order, each a Variant). A handler
// such as `void VS_Change()` or `void picItems_MouseMove(int16_t& Index, int16_t& Button,
// int16_t& Shift, float& X, float& Y)` is adapted once into a Handler: each argument is
// converted to the parameter's type with the language's rules, and what the function leaves
// in a non-const reference parameter is written back into Args, where the raiser reads it.
// Conversions are those of late-bound calls (automation/marshal.h).

#include "automation/error.h"
#include "automation/marshal.h"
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

namespace detail {

template <class P>
constexpr bool kWritesBack =
    std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>;

template <class... P, class F, size_t... I>
void CallWithArgs(Args& args, F&& call, std::index_sequence<I...>) {
    if (args.size() < sizeof...(P)) Raise(err::WrongArgumentCount);
    std::tuple<std::decay_t<P>...> values{FromVariant<std::decay_t<P>>(args[I])...};
    call(std::get<I>(values)...);
    ((kWritesBack<P> ? void(args[I] = ToVariant(std::get<I>(values))) : void()), ...);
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
    if constexpr (detail::kWritesBack<A&&>) target = FromVariant<std::remove_cvref_t<A>>(v);
}

template <class F, class... A> void RaiseWithArgs(F&& raise, A&&... a) {
    Args args{ToVariant(a)...};
    raise(args);
    size_t i = 0;
    (ReadBackArg<A>(args[i++], std::forward<A>(a)), ...);
    (void)i;
}

} // namespace plat
