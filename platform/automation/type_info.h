#pragma once
// Type information as data: one table per interface (members in interface order with kind,
// DISPID, type, arguments and help string), coclasses, enumerations and the library that
// lists them. The same tables drive late binding (dispatch.h), registration and the
// printable listing (FormatTypeLib).

#include "automation/guid.h"
#include "automation/object.h"
#include "automation/variant.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// The type of a member, a property or an argument.
struct TypeDesc {
    enum class Kind : uint8_t {
        Void,      // no result
        Value,     // a plain automation type (vt)
        Color,     // OLE_COLOR: a 32-bit colour, carried as a Long
        Font,      // StdFont
        Picture,   // StdPicture
        Object,    // any object
        Interface, // an object of the named interface
        Enum,      // a 32-bit value of the named enumeration
    };
    Kind kind = Kind::Void;
    VarType vt = VarType::Empty;
    std::string name; // Interface and Enum

    static TypeDesc Void() { return {}; }
    static TypeDesc Of(VarType vt) { return {Kind::Value, vt, {}}; }
    static TypeDesc Color() { return {Kind::Color, VarType::Long, {}}; }
    static TypeDesc Font() { return {Kind::Font, VarType::Object, {}}; }
    static TypeDesc Picture() { return {Kind::Picture, VarType::Object, {}}; }
    static TypeDesc AnyObject() { return {Kind::Object, VarType::Object, {}}; }
    static TypeDesc Interface(std::string name) {
        return {Kind::Interface, VarType::Object, std::move(name)};
    }
    static TypeDesc Enum(std::string name) { return {Kind::Enum, VarType::Long, std::move(name)}; }

    bool IsVoid() const { return kind == Kind::Void; }
    bool IsObject() const { return vt == VarType::Object; }
    // The type as the listing writes it: "short", "BSTR", "OLE_COLOR", "StdFont*", ...
    std::string Text() const;
};

// Shorthands for tables.
namespace vt {
inline TypeDesc Integer() {
    return TypeDesc::Of(VarType::Integer);
}
inline TypeDesc Long() {
    return TypeDesc::Of(VarType::Long);
}
inline TypeDesc Single() {
    return TypeDesc::Of(VarType::Single);
}
inline TypeDesc Double() {
    return TypeDesc::Of(VarType::Double);
}
inline TypeDesc Currency() {
    return TypeDesc::Of(VarType::Currency);
}
inline TypeDesc String() {
    return TypeDesc::Of(VarType::String);
}
inline TypeDesc Boolean() {
    return TypeDesc::Of(VarType::Boolean);
}
inline TypeDesc Byte() {
    return TypeDesc::Of(VarType::Byte);
}
inline TypeDesc Variant() {
    return TypeDesc::Of(VarType::Variant);
}
} // namespace vt

struct ParamInfo {
    std::string name;
    TypeDesc type;
    bool byRef = false;
    bool optional = false;
    std::optional<plat::Variant> defaultValue; // only for optional arguments

    ParamInfo(std::string n, TypeDesc t) : name(std::move(n)), type(std::move(t)) {}
    ParamInfo ByRef() && {
        byRef = true;
        return std::move(*this);
    }
    ParamInfo Optional() && {
        optional = true;
        return std::move(*this);
    }
    ParamInfo Default(plat::Variant v) && {
        optional = true;
        defaultValue = std::move(v);
        return std::move(*this);
    }
};

inline ParamInfo Param(std::string name, TypeDesc type) {
    return {std::move(name), std::move(type)};
}

// A row of an interface. For a property put or put-ref, `type` is the type of the value
// assigned and `params` holds only the index arguments before it.
struct MemberInfo {
    std::string name;
    InvokeKind kind = InvokeKind::Method;
    DispId id = 0;
    TypeDesc type; // result of a method or get; value of a put
    std::vector<ParamInfo> params;
    std::string help;
    std::string foldedName; // name with case folded, for lookups

    bool IsPut() const {
        return kind == InvokeKind::PropertyPut || kind == InvokeKind::PropertyPutRef;
    }
};

namespace iface {
inline constexpr uint32_t Dual = 1;
inline constexpr uint32_t Hidden = 2;
inline constexpr uint32_t NonExtensible = 4;
inline constexpr uint32_t DispatchOnly = 8; // a dispinterface, as event interfaces are
} // namespace iface

struct InterfaceInfo {
    std::string name;
    Guid guid;
    uint32_t flags = 0;
    std::vector<MemberInfo> members; // in interface order
    std::string help;

    InterfaceInfo(std::string name, Guid guid, uint32_t flags, std::string help = {});

    // Table building: each call appends rows in interface order.
    InterfaceInfo& Method(std::string name, DispId id, TypeDesc result = {},
                          std::vector<ParamInfo> params = {}, std::string help = {});
    InterfaceInfo& Get(std::string name, DispId id, TypeDesc type,
                       std::vector<ParamInfo> params = {}, std::string help = {});
    InterfaceInfo& Put(std::string name, DispId id, TypeDesc type,
                       std::vector<ParamInfo> params = {}, std::string help = {});
    InterfaceInfo& PutRef(std::string name, DispId id, TypeDesc type,
                          std::vector<ParamInfo> params = {}, std::string help = {});
    // A value property (get and put) and an object property (get and put-ref).
    InterfaceInfo& Property(std::string name, DispId id, TypeDesc type, std::string help = {});
    InterfaceInfo& PropertyRef(std::string name, DispId id, TypeDesc type, std::string help = {});
    // An event of a dispinterface: a method without result.
    InterfaceInfo& Event(std::string name, DispId id, std::vector<ParamInfo> params = {},
                         std::string help = {});

    bool Has(uint32_t flag) const { return (flags & flag) != 0; }
    // The DISPID of a member, its name compared without regard to case.
    std::optional<DispId> IdOfName(std::string_view name) const;
    const MemberInfo* Find(DispId id, InvokeKind kind) const;
    const MemberInfo* Find(std::string_view name, InvokeKind kind) const;
    bool HasId(DispId id) const;

  private:
    InterfaceInfo& Add(MemberInfo m);
};

namespace coclass {
inline constexpr uint32_t Creatable = 1;
inline constexpr uint32_t Control = 2;
inline constexpr uint32_t AppObject =
    4; // global: created on first use, members callable unqualified
inline constexpr uint32_t NonCreatable = 8;
} // namespace coclass

struct CoClassInfo {
    std::string name;
    Guid guid;
    uint32_t flags = 0;
    const InterfaceInfo* defaultInterface = nullptr;
    const InterfaceInfo* eventInterface = nullptr; // null when the class raises no events
    std::string help;

    bool Has(uint32_t flag) const { return (flags & flag) != 0; }
};

struct EnumMember {
    std::string name;
    int32_t value = 0;
    std::string help;
};

struct EnumInfo {
    std::string name;
    Guid guid;
    std::vector<EnumMember> members;
    std::string help;
};

struct TypeLibInfo {
    std::string name;
    Guid guid;
    uint16_t major = 1;
    uint16_t minor = 0;
    uint32_t lcid = 0;
    std::string help;
    std::vector<const EnumInfo*> enums;
    std::vector<const InterfaceInfo*> interfaces;
    std::vector<const CoClassInfo*> coclasses;

    const CoClassInfo* FindClass(std::string_view name) const; // case-insensitive
};

// An IDL-like listing of the library: enumerations, interfaces and coclasses with their
// DISPIDs, attributes, arguments and help strings.
std::string FormatTypeLib(const TypeLibInfo& lib);

} // namespace plat
