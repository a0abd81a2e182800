#pragma once
// Late binding. A class binds its C++ members to the rows of its interface table once:
//
//     const DispatchTable<Foo>& Foo::Table() {
//         static const DispatchTable<Foo> table = Bind<Foo>(FooInfo())
//             .Get("BackColor", &Foo::get_BackColor)
//             .Put("BackColor", &Foo::put_BackColor)
//             .Method("Add", &Foo::Add);
//         return table;
//     }
//
// and derives from Dispatchable<Foo> (or Dispatchable<Foo, SomeBase>), which implements
// Object::TypeInfo, GetIDOfName and Invoke from that table. Binding throws
// std::logic_error when a row names no member of the interface, a member's arity does not
// match its row, or a row is left without a member.
//
// Invoke converts each argument to the C++ parameter type (marshal.h), gives missing
// optional arguments their table defaults (a Variant parameter without default receives
// Missing, other types their empty value), writes by-reference parameters (non-const C++
// references) back into the caller's Args entry, and raises the language's errors:
// 438 unknown member, 449 argument not optional, 450 wrong number of arguments,
// 13 type mismatch, 424 object required.

#include "automation/marshal.h"
#include "automation/type_info.h"

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace plat {

// The arguments of one call, matched with the parameters of the member's row.
class ArgSlots {
  public:
    // Raises 450 when more arguments are passed than the row takes, or a put has no value.
    ArgSlots(Args& args, const MemberInfo& member);
    // The caller's entry for C++ parameter i, or null when it was not passed.
    Variant* Slot(size_t i) const;
    // The value parameter i receives: the caller's entry, or the row's default for a
    // missing optional argument; null for a missing optional argument without default.
    // Raises 449 when a required argument is missing.
    const Variant* Source(size_t i) const;

  private:
    Args& args_;
    const MemberInfo& member_;
    size_t passed_; // arguments before the assigned value of a put
};

// One parameter's value during a call; by-reference parameters write back on Finish.
template <class A> class ArgHolder {
    using V = std::remove_cvref_t<A>;
    static constexpr bool kByRef =
        std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>;
    static_assert(!std::is_rvalue_reference_v<A>,
                  "bound members take arguments by value or by lvalue reference");

  public:
    ArgHolder(const ArgSlots& slots, size_t i)
        : slot_(slots.Slot(i)), value_(Initial(slots.Source(i))) {}
    V& Get() { return value_; }
    void Finish() {
        if constexpr (kByRef) {
            if (slot_) *slot_ = ToVariant(value_);
        }
    }

  private:
    static V Initial(const Variant* source) {
        if (source) return FromVariant<V>(*source);
        if constexpr (std::is_same_v<V, Variant>)
            return Variant::Missing();
        else
            return V{};
    }
    Variant* slot_;
    V value_;
};

template <class F> struct MemberTraits;
template <class C, class R, class... A> struct MemberTraits<R (C::*)(A...)> {
    using Result = R;
    using Params = std::tuple<A...>;
};
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...) const> : MemberTraits<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...) noexcept> : MemberTraits<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct MemberTraits<R (C::*)(A...) const noexcept> : MemberTraits<R (C::*)(A...)> {};

// Calls a bound member with the arguments of one call.
template <class T, class F, class... A, size_t... I>
Variant CallMember(T& self, F fn, Args& args, const MemberInfo& member, std::tuple<A...>*,
                   std::index_sequence<I...>) {
    ArgSlots slots(args, member);
    [[maybe_unused]] std::tuple<ArgHolder<A>...> holders{ArgHolder<A>(slots, I)...};
    using R = typename MemberTraits<F>::Result;
    Variant result;
    if constexpr (std::is_void_v<R>)
        (self.*fn)(std::get<I>(holders).Get()...);
    else
        result = ToVariant<std::remove_cvref_t<R>>((self.*fn)(std::get<I>(holders).Get()...));
    (std::get<I>(holders).Finish(), ...);
    return result;
}

// The part of a binding that does not depend on the class.
class DispatchCore {
  public:
    using Caller = std::function<Variant(Object& self, Args& args, const MemberInfo& member)>;

    // The interface table must outlive the binding (tables are static).
    explicit DispatchCore(const InterfaceInfo& info);
    const InterfaceInfo& Info() const { return *info_; }
    bool IdOfName(std::string_view name, DispId& id) const;
    Variant Invoke(Object& self, DispId id, InvokeKind kind, Args& args) const;

  protected:
    void BindRow(std::string_view name, InvokeKind kind, size_t arity, bool returnsValue,
                 Caller caller);
    void CheckComplete() const;

  private:
    const MemberInfo* Resolve(DispId id, InvokeKind kind) const;
    const InterfaceInfo* info_;
    std::vector<Caller> callers_; // one per row of info_->members
};

template <class T> class DispatchTable : public DispatchCore {
  public:
    explicit DispatchTable(const InterfaceInfo& info) : DispatchCore(info) {}

    template <class F> void BindMember(std::string_view name, InvokeKind kind, F fn) {
        using Tr = MemberTraits<F>;
        constexpr size_t arity = std::tuple_size_v<typename Tr::Params>;
        BindRow(name, kind, arity, !std::is_void_v<typename Tr::Result>,
                [fn](Object& self, Args& args, const MemberInfo& member) {
                    return CallMember(static_cast<T&>(self), fn, args, member,
                                      static_cast<typename Tr::Params*>(nullptr),
                                      std::make_index_sequence<arity>{});
                });
    }
    void Verify() const { CheckComplete(); }
};

// Builds a DispatchTable<T>; the conversion to the table checks that every row is bound.
template <class T> class Binder {
  public:
    explicit Binder(const InterfaceInfo& info) : table_(info) {}
    template <class F> Binder&& Get(std::string_view name, F fn) && {
        return Add(name, InvokeKind::PropertyGet, fn);
    }
    template <class F> Binder&& Put(std::string_view name, F fn) && {
        return Add(name, InvokeKind::PropertyPut, fn);
    }
    template <class F> Binder&& PutRef(std::string_view name, F fn) && {
        return Add(name, InvokeKind::PropertyPutRef, fn);
    }
    template <class F> Binder&& Method(std::string_view name, F fn) && {
        return Add(name, InvokeKind::Method, fn);
    }
    operator DispatchTable<T>() && {
        table_.Verify();
        return std::move(table_);
    }

  private:
    template <class F> Binder&& Add(std::string_view name, InvokeKind kind, F fn) {
        table_.BindMember(name, kind, fn);
        return std::move(*this);
    }
    DispatchTable<T> table_;
};

template <class T> Binder<T> Bind(const InterfaceInfo& info) {
    return Binder<T>(info);
}

// Implements late binding of T from its table: T provides
// `static const DispatchTable<T>& Table();`.
template <class T, class Base = Object> class Dispatchable : public Base {
  public:
    using Base::Base;
    const InterfaceInfo* TypeInfo() const override { return &T::Table().Info(); }
    bool GetIDOfName(std::string_view name, DispId& id) const override {
        return T::Table().IdOfName(name, id);
    }
    Variant Invoke(DispId id, InvokeKind kind, Args& args) override {
        return T::Table().Invoke(*this, id, kind, args);
    }
};

// Late-bound calls by name, for callers that know an object only as Object. Each raises
// VbError: 91 for no object, 438 for an unknown name, and whatever the member raises.
class Dispatch {
  public:
    explicit Dispatch(Ref<Object> object) : object_(std::move(object)) {}
    const Ref<Object>& object() const { return object_; }

    DispId IdOf(std::string_view name) const;
    Variant Invoke(DispId id, InvokeKind kind, Args& args) const;
    Variant Invoke(std::string_view name, InvokeKind kind, Args& args) const;

    Variant Get(std::string_view name, Args args = {}) const;
    void Put(std::string_view name, Variant value) const;
    void PutRef(std::string_view name, Variant value) const;
    // A method call; by-reference arguments are read back from args.
    Variant Call(std::string_view name, Args& args) const;
    Variant Call(std::string_view name, Args&& args = {}) const;

  private:
    Object& Target() const;
    Ref<Object> object_;
};

Variant CallByName(const Ref<Object>& object, std::string_view name, InvokeKind kind, Args& args);
Variant CallByName(const Ref<Object>& object, std::string_view name, InvokeKind kind,
                   Args&& args = {});

} // namespace plat
