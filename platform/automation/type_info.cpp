#include "automation/type_info.h"

namespace plat {

std::string TypeDesc::Text() const {
    switch (kind) {
    case Kind::Void:
        return "void";
    case Kind::Color:
        return "OLE_COLOR";
    case Kind::Font:
        return "StdFont*";
    case Kind::Picture:
        return "StdPicture*";
    case Kind::Object:
        return "IDispatch*";
    case Kind::Interface:
        return name + "*";
    case Kind::Enum:
        return name;
    case Kind::Value:
        break;
    }
    switch (vt) {
    case VarType::Integer:
        return "short";
    case VarType::Long:
        return "long";
    case VarType::Single:
        return "single";
    case VarType::Double:
        return "double";
    case VarType::Currency:
        return "CURRENCY";
    case VarType::String:
        return "BSTR";
    case VarType::Boolean:
        return "VARIANT_BOOL";
    case VarType::Byte:
        return "unsigned char";
    case VarType::Object:
        return "IDispatch*";
    case VarType::Error:
        return "SCODE";
    default:
        return "VARIANT";
    }
}

InterfaceInfo::InterfaceInfo(std::string n, Guid g, uint32_t f, std::string h)
    : name(std::move(n)), guid(g), flags(f), help(std::move(h)) {}

InterfaceInfo& InterfaceInfo::Add(MemberInfo m) {
    m.foldedName = FoldCase(m.name);
    members.push_back(std::move(m));
    return *this;
}

InterfaceInfo& InterfaceInfo::Method(std::string n, DispId id, TypeDesc result,
                                     std::vector<ParamInfo> params, std::string h) {
    return Add({std::move(n),
                InvokeKind::Method,
                id,
                std::move(result),
                std::move(params),
                std::move(h),
                {}});
}

InterfaceInfo& InterfaceInfo::Get(std::string n, DispId id, TypeDesc type,
                                  std::vector<ParamInfo> params, std::string h) {
    return Add({std::move(n),
                InvokeKind::PropertyGet,
                id,
                std::move(type),
                std::move(params),
                std::move(h),
                {}});
}

InterfaceInfo& InterfaceInfo::Put(std::string n, DispId id, TypeDesc type,
                                  std::vector<ParamInfo> params, std::string h) {
    return Add({std::move(n),
                InvokeKind::PropertyPut,
                id,
                std::move(type),
                std::move(params),
                std::move(h),
                {}});
}

InterfaceInfo& InterfaceInfo::PutRef(std::string n, DispId id, TypeDesc type,
                                     std::vector<ParamInfo> params, std::string h) {
    return Add({std::move(n),
                InvokeKind::PropertyPutRef,
                id,
                std::move(type),
                std::move(params),
                std::move(h),
                {}});
}

InterfaceInfo& InterfaceInfo::Property(std::string n, DispId id, TypeDesc type, std::string h) {
    Get(n, id, type, {}, h);
    return Put(std::move(n), id, std::move(type), {}, std::move(h));
}

InterfaceInfo& InterfaceInfo::PropertyRef(std::string n, DispId id, TypeDesc type, std::string h) {
    Get(n, id, type, {}, h);
    return PutRef(std::move(n), id, std::move(type), {}, std::move(h));
}

InterfaceInfo& InterfaceInfo::Event(std::string n, DispId id, std::vector<ParamInfo> params,
                                    std::string h) {
    return Method(std::move(n), id, TypeDesc::Void(), std::move(params), std::move(h));
}

std::optional<DispId> InterfaceInfo::IdOfName(std::string_view n) const {
    std::string folded = FoldCase(n);
    for (const auto& m : members)
        if (m.foldedName == folded) return m.id;
    return std::nullopt;
}

const MemberInfo* InterfaceInfo::Find(DispId id, InvokeKind kind) const {
    for (const auto& m : members)
        if (m.id == id && m.kind == kind) return &m;
    return nullptr;
}

const MemberInfo* InterfaceInfo::Find(std::string_view n, InvokeKind kind) const {
    std::string folded = FoldCase(n);
    for (const auto& m : members)
        if (m.foldedName == folded && m.kind == kind) return &m;
    return nullptr;
}

bool InterfaceInfo::HasId(DispId id) const {
    for (const auto& m : members)
        if (m.id == id) return true;
    return false;
}

const CoClassInfo* TypeLibInfo::FindClass(std::string_view n) const {
    for (const auto* c : coclasses)
        if (EqualsNoCase(c->name, n)) return c;
    return nullptr;
}

} // namespace plat
