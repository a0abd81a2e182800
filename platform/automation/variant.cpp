#include "automation/variant.h"

#include "automation/error.h"
#include "automation/type_info.h"
#include "automation/variant_access.h"

namespace plat {

namespace {
// The class name of an object: its interface's name without the leading "_" that marks a
// default interface ("_xpSideMenu" is an xpSideMenu).
std::string ObjectTypeName(const Ref<Object>& object) {
    if (!object) return "Nothing";
    const InterfaceInfo* info = object->TypeInfo();
    if (!info || info->name.empty()) return "Object";
    // All leading underscores go, and a name made of nothing else is kept whole.
    size_t start = info->name.find_first_not_of('_');
    return start == std::string::npos ? info->name : info->name.substr(start);
}
} // namespace

Variant Variant::Null() {
    Variant v;
    v.v_ = NullTag{};
    return v;
}

// A missing argument is an ordinary error value with a reserved code, so its Type is Error and it
// equals Error(kParamNotFound).
Variant Variant::Missing() {
    return Error(kParamNotFound);
}

Variant Variant::Error(int32_t code) {
    Variant v;
    v.v_ = ErrorTag{code};
    return v;
}

VarType Variant::Type() const {
    // Indexes follow the order of the alternatives in v_.
    static constexpr VarType types[] = {
        VarType::Empty,  VarType::Null,   VarType::Integer,  VarType::Long,
        VarType::Single, VarType::Double, VarType::Currency, VarType::String,
        VarType::Object, VarType::Error,  VarType::Boolean,  VarType::Byte,
    };
    // This checks the count only. Two alternatives swapped in v_ would still compile and give
    // wrong types, so the table must be reordered with them.
    static_assert(std::size(types) == std::variant_size_v<VariantAccess::Storage_t>);
    return types[v_.index()];
}

bool Variant::IsMissing() const {
    const auto* e = std::get_if<ErrorTag>(&v_);
    return e && e->code == kParamNotFound;
}

bool Variant::IsNumeric() const {
    switch (Type()) {
    case VarType::Empty:
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Boolean:
    case VarType::Byte:
        return true;
    default:
        return false;
    }
}

// False for an Empty variant too: only the object alternative with a null reference counts.
bool Variant::IsNothing() const {
    const auto* o = std::get_if<Ref<Object>>(&v_);
    return o && !*o;
}

// The reference points into the variant, so it must not be used after the variant is destroyed or
// assigned another type.
const std::string& Variant::AsString() const {
    if (const auto* s = std::get_if<std::string>(&v_)) return *s;
    Raise(err::TypeMismatch);
}

const Ref<Object>& Variant::AsObject() const {
    if (const auto* o = std::get_if<Ref<Object>>(&v_)) return *o;
    Raise(err::TypeMismatch);
}

int32_t Variant::AsErrorCode() const {
    if (const auto* e = std::get_if<ErrorTag>(&v_)) return e->code;
    Raise(err::TypeMismatch);
}

std::string Variant::TypeName() const {
    switch (Type()) {
    case VarType::Empty:
        return "Empty";
    case VarType::Null:
        return "Null";
    case VarType::Integer:
        return "Integer";
    case VarType::Long:
        return "Long";
    case VarType::Single:
        return "Single";
    case VarType::Double:
        return "Double";
    case VarType::Currency:
        return "Currency";
    case VarType::String:
        return "String";
    case VarType::Object:
        return ObjectTypeName(AsObject());
    case VarType::Error:
        return "Error";
    case VarType::Boolean:
        return "Boolean";
    case VarType::Byte:
        return "Byte";
    // Type never returns this code, as its table has no such entry.
    case VarType::Variant:
        break;
    }
    return "Variant";
}

// The alternatives must match before values are compared, so Integer 1 differs from Long 1, while
// two Nulls are equal. Compare follows the language's rules instead.
bool operator==(const Variant& a, const Variant& b) {
    return a.v_ == b.v_;
}

} // namespace plat
