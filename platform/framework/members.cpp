/*
 * Keeps late-bound members in a vector whose positions serve as their DISPIDs. Find turns a name
 * into an id, and Invoke uses that id to pick the row and run its getter, setter or method.
 */
#include "framework/members.h"

#include "automation/error.h"

namespace plat {

LateMembers& LateMembers::Property(std::string name, std::function<Variant()> get,
                                   std::function<void(const Variant&)> put) {
    members_.push_back({std::move(name), std::move(get), std::move(put), nullptr});
    return *this;
}

LateMembers& LateMembers::Method(std::string name, std::function<Variant(Args&)> call) {
    members_.push_back({std::move(name), nullptr, nullptr, std::move(call)});
    return *this;
}

bool LateMembers::Find(std::string_view name, DispId& id) const {
    for (size_t i = 0; i < members_.size(); ++i) {
        if (EqualsNoCase(members_[i].name, name)) {
            // The third row gets id 3. With duplicate names the earliest row wins.
            id = DispId(i + 1);
            return true;
        }
    }
    return false;
}

Variant LateMembers::Invoke(DispId id, InvokeKind kind, Args& args) const {
    if (!Has(id)) Raise(err::MemberNotFound);
    const LateMember& m = members_[size_t(id) - 1];
    switch (kind) {
    case InvokeKind::Method:
        // A method call prefers the row's method and falls back to its getter.
        if (m.call) return m.call(args);
        [[fallthrough]]; // a property read as a method call, as the language allows
    case InvokeKind::PropertyGet:
        if (m.get) {
            if (!args.empty()) Raise(err::WrongArgumentCount);
            return m.get();
        }
        // A property get on a row without a getter runs its method, arguments included.
        if (m.call && kind == InvokeKind::PropertyGet) return m.call(args);
        break;
    case InvokeKind::PropertyPut:
    case InvokeKind::PropertyPutRef:
        // A property registered without a put ends in MemberNotFound.
        if (m.put) {
            if (args.size() != 1) Raise(err::WrongArgumentCount);
            m.put(args[0]);
            return Variant();
        }
        break;
    }
    Raise(err::MemberNotFound);
}

} // namespace plat
