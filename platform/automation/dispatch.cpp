/*
 * Carries late-bound calls from a member name or id to a bound C++ member. While a class's table
 * is built, BindRow stores a caller for an interface row and CheckComplete rejects gaps. Later
 * Invoke picks a row through Resolve and runs the caller at the same index, and that caller builds
 * an ArgSlots to pair arguments with parameters. Dispatch and CallByName serve code that holds a
 * plain object reference: they look the name up on the object, then invoke by id. Binding mistakes
 * throw std::logic_error, call mistakes go through Raise.
 */
#include "automation/dispatch.h"

#include "automation/error.h"

#include <stdexcept>

namespace plat {

namespace {

const char* KindName(InvokeKind kind) {
    switch (kind) {
    case InvokeKind::Method:
        return "method";
    case InvokeKind::PropertyGet:
        return "get";
    case InvokeKind::PropertyPut:
        return "put";
    case InvokeKind::PropertyPutRef:
        return "put-ref";
    }
    return "?";
}

[[noreturn]] void BindingError(const InterfaceInfo& info, std::string_view name, InvokeKind kind,
                               const std::string& what) {
    throw std::logic_error(info.name + "." + std::string(name) + " (" + KindName(kind) +
                           "): " + what);
}

} // namespace

ArgSlots::ArgSlots(Args& args, const MemberInfo& member) : args_(args), member_(member) {
    if (member.IsPut()) {
        if (args.empty()) Raise(err::WrongArgumentCount);
        // The last argument of a put is the assigned value, so it is not counted here. The empty
        // check must come first, or the subtraction would wrap around.
        passed_ = args.size() - 1;
    } else {
        passed_ = args.size();
    }
    if (passed_ > member.params.size()) Raise(err::WrongArgumentCount);
}

Variant* ArgSlots::Slot(size_t i) const {
    // The value is taken from the back because optional indexes may be left out. With two row
    // parameters and arguments {3, v}, passed_ is 1: slot 0 is 3, slot 1 is null and slot 2 is v.
    if (member_.IsPut() && i == member_.params.size()) return &args_.back();
    return i < passed_ ? &args_[i] : nullptr;
}

const Variant* ArgSlots::Source(size_t i) const {
    const Variant* slot = Slot(i);
    if (slot && !slot->IsMissing()) return slot;
    // The assigned value of a put is never optional.
    bool isValue = i >= member_.params.size();
    // isValue is tested first because for the value i lies past the end of params.
    if (isValue || !member_.params[i].optional) Raise(err::ArgumentNotOptional);
    const ParamInfo& row = member_.params[i];
    return row.defaultValue ? &*row.defaultValue : nullptr;
}

DispatchCore::DispatchCore(const InterfaceInfo& info)
    : info_(&info), callers_(info.members.size()) {}

void DispatchCore::BindRow(std::string_view name, InvokeKind kind, size_t arity, bool returnsValue,
                           Caller caller) {
    const MemberInfo* row = info_->Find(name, kind);
    if (!row) BindingError(*info_, name, kind, "no such row in the interface");
    // Find returns a pointer into info_->members, so its distance from the start is also the index
    // into callers_.
    size_t index = static_cast<size_t>(row - info_->members.data());
    if (callers_[index]) BindingError(*info_, name, kind, "bound twice");
    // A put's C++ member takes the value as one more parameter: a row with one index expects arity
    // 2.
    size_t expected = row->params.size() + (row->IsPut() ? 1 : 0);
    if (arity != expected)
        BindingError(*info_, name, kind,
                     "member takes " + std::to_string(arity) + " arguments, row has " +
                         std::to_string(expected));
    // Equality means conflict: a result with a void row (true, true), or no result with a typed
    // row (false, false). What a put's member returns is not checked.
    if (!row->IsPut() && returnsValue == row->type.IsVoid())
        BindingError(*info_, name, kind,
                     returnsValue ? "member returns a value, row has none"
                                  : "member returns nothing");
    callers_[index] = std::move(caller);
}

void DispatchCore::CheckComplete() const {
    // An unbound row still holds an empty std::function, which would throw std::bad_function_call
    // at the first call. This check moves the failure to binding time.
    for (size_t i = 0; i < callers_.size(); ++i)
        if (!callers_[i])
            BindingError(*info_, info_->members[i].name, info_->members[i].kind,
                         "row has no member");
}

// Leaves id untouched when the name is unknown.
bool DispatchCore::IdOfName(std::string_view name, DispId& id) const {
    auto found = info_->IdOfName(name);
    if (found) id = *found;
    return found.has_value();
}

// A get may be called as a method and the other way round; a put may stand for a put-ref
// and the other way round (late-bound callers do not always know which one a member is).
const MemberInfo* DispatchCore::Resolve(DispId id, InvokeKind kind) const {
    // The exact kind wins, so a property with both a put and a put-ref row reaches the right one;
    // the fallbacks apply only when that row is absent.
    if (const MemberInfo* m = info_->Find(id, kind)) return m;
    switch (kind) {
    case InvokeKind::Method:
        return info_->Find(id, InvokeKind::PropertyGet);
    case InvokeKind::PropertyGet:
        return info_->Find(id, InvokeKind::Method);
    case InvokeKind::PropertyPut:
        return info_->Find(id, InvokeKind::PropertyPutRef);
    case InvokeKind::PropertyPutRef:
        return info_->Find(id, InvokeKind::PropertyPut);
    }
    return nullptr;
}

Variant DispatchCore::Invoke(Object& self, DispId id, InvokeKind kind, Args& args) const {
    const MemberInfo* member = Resolve(id, kind);
    // A known id without a usable row, such as a put to a read-only property, gives 450; an
    // unknown id gives 438.
    if (!member) Raise(info_->HasId(id) ? err::WrongArgumentCount : err::MemberNotFound);
    const Caller& caller = callers_[static_cast<size_t>(member - info_->members.data())];
    if (!member->IsPut() && member->params.empty() && !args.empty()) {
        // Arguments to a member that takes none go to the default member of its result:
        // Groups(1)(2) is Groups.Group(1).Items.Item(2).
        Args none;
        // Called with an empty list, since ArgSlots would raise 450 for arguments the row has no
        // parameters for.
        Variant result = caller(self, none, *member);
        if (!result.IsObject()) Raise(err::WrongArgumentCount);
        if (result.IsNothing()) Raise(err::ObjectNotSet);
        // Id 0 addresses the default member. The local result keeps its object referenced while
        // the call runs.
        return result.AsObject()->Invoke(0, InvokeKind::PropertyGet, args);
    }
    return caller(self, args, *member);
}

Object& Dispatch::Target() const {
    if (!object_) Raise(err::ObjectNotSet);
    return *object_;
}

DispId Dispatch::IdOf(std::string_view name) const {
    DispId id = 0;
    if (!Target().GetIDOfName(name, id)) Raise(err::MemberNotFound);
    return id;
}

Variant Dispatch::Invoke(DispId id, InvokeKind kind, Args& args) const {
    return Target().Invoke(id, kind, args);
}

Variant Dispatch::Invoke(std::string_view name, InvokeKind kind, Args& args) const {
    return Invoke(IdOf(name), kind, args);
}

// args is a copy, so whatever the member writes to by-reference parameters is lost; Call with an
// lvalue keeps it.
Variant Dispatch::Get(std::string_view name, Args args) const {
    return Invoke(name, InvokeKind::PropertyGet, args);
}

void Dispatch::Put(std::string_view name, Variant value) const {
    // The only entry is the assigned value. On a table-bound object, a property with a required
    // index therefore raises 449 here; CallByName can pass the index before the value.
    Args args{std::move(value)};
    Invoke(name, InvokeKind::PropertyPut, args);
}

void Dispatch::PutRef(std::string_view name, Variant value) const {
    Args args{std::move(value)};
    Invoke(name, InvokeKind::PropertyPutRef, args);
}

Variant Dispatch::Call(std::string_view name, Args& args) const {
    return Invoke(name, InvokeKind::Method, args);
}

Variant Dispatch::Call(std::string_view name, Args&& args) const {
    // The named parameter is an lvalue, so this selects the Args& overload and does not recurse.
    return Call(name, args);
}

Variant CallByName(const Ref<Object>& object, std::string_view name, InvokeKind kind, Args& args) {
    // The temporary Dispatch holds its own reference, so the object outlives the call even if the
    // caller's reference is cleared meanwhile.
    return Dispatch(object).Invoke(name, kind, args);
}

Variant CallByName(const Ref<Object>& object, std::string_view name, InvokeKind kind, Args&& args) {
    return CallByName(object, name, kind, args);
}

} // namespace plat
