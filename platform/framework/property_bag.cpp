#include "framework/property_bag.h"

#include "automation/error.h"
#include "automation/font.h"

#include <cmath>

namespace plat {

namespace {

bool SameFontAttributes(const StdFont& a, const StdFont& b) {
    return a.Name() == b.Name() && a.Size() == b.Size() && a.Weight() == b.Weight() &&
           a.Italic() == b.Italic() && a.Underline() == b.Underline() &&
           a.Strikethrough() == b.Strikethrough() && a.Charset() == b.Charset();
}

const StdFont* AsFont(const Variant& v) {
    return v.IsObject() ? dynamic_cast<const StdFont*>(v.AsObject().get()) : nullptr;
}

bool IsAsciiIdentifierChar(unsigned char c, bool first) {
    if (c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return !first && c >= '0' && c <= '9';
}

constexpr const char* kForeignObject = "an object that is neither a font nor a control of this form";

// The reason a value cannot be stored, or null when it can.
const char* UnstorableReason(const Variant& v) {
    switch (v.Type()) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Currency:
    case VarType::String:
    case VarType::Boolean:
    case VarType::Byte:
        return nullptr;
    case VarType::Single:
    case VarType::Double:
        return std::isfinite(CDbl(v)) ? nullptr : "a number that is not finite";
    case VarType::Object:
        return v.IsNothing() || AsFont(v) ? nullptr : kForeignObject;
    case VarType::Empty:
        return "an empty value";
    case VarType::Null:
        return "a Null value";
    default:
        return "a value of this type";
    }
}

[[noreturn]] void RefuseValue(std::string_view name, const char* reason) {
    Raise(err::InvalidPropertyValue,
          "Property \"" + std::string(name) + "\" cannot store " + reason);
}

[[noreturn]] void RefuseName(std::string_view name) {
    Raise(err::InvalidCall, "\"" + std::string(name) + "\" is no valid property name");
}

} // namespace

size_t Utf8CharLength(std::string_view text, size_t pos) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char c = byte(pos);
    if (c < 0x80) return 1;
    size_t len;
    uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2, cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3, cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4, cp = c & 0x07;
    } else {
        return 0;
    }
    if (pos + len > text.size()) return 0;
    for (size_t i = 1; i < len; ++i) {
        if ((byte(pos + i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(pos + i) & 0x3F);
    }
    const bool overlong = (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000);
    const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
    return overlong || surrogate || cp > 0x10FFFF ? 0 : len;
}

bool IsPropertyName(std::string_view name) {
    if (name.empty()) return false;
    for (size_t i = 0; i < name.size();) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x80) {
            if (!IsAsciiIdentifierChar(c, i == 0)) return false;
            ++i;
            continue;
        }
        const size_t len = Utf8CharLength(name, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

bool SameStoredValue(const StoredValue& a, const StoredValue& b) {
    if (a.index() != b.index()) return false;
    if (const auto* ra = std::get_if<ControlRef>(&a)) return *ra == std::get<ControlRef>(b);
    const Variant& va = std::get<Variant>(a);
    const Variant& vb = std::get<Variant>(b);
    const StdFont* fa = AsFont(va);
    const StdFont* fb = AsFont(vb);
    if (fa || fb) return fa && fb && SameFontAttributes(*fa, *fb);
    return va == vb;
}

// ---- PropertyList ---------------------------------------------------------------------

const PropertyList::Entry* PropertyList::Find(std::string_view name) const {
    auto it = index_.find(FoldCase(name));
    return it == index_.end() ? nullptr : &entries_[it->second];
}

void PropertyList::Set(std::string_view name, StoredValue value) {
    if (!IsPropertyName(name)) RefuseName(name);
    if (const auto* ref = std::get_if<ControlRef>(&value)) {
        if (!IsPropertyName(ref->name))
            RefuseValue(name, "a reference to a control without a valid name");
    } else {
        Variant& v = std::get<Variant>(value);
        if (const char* reason = UnstorableReason(v)) RefuseValue(name, reason);
        if (const StdFont* font = AsFont(v)) v = Variant(font->Clone());
    }
    auto [it, added] = index_.try_emplace(FoldCase(name), entries_.size());
    if (added) {
        entries_.push_back({std::string(name), std::move(value)});
    } else {
        entries_[it->second].value = std::move(value);
    }
}

bool PropertyList::Remove(std::string_view name) {
    auto it = index_.find(FoldCase(name));
    if (it == index_.end()) return false;
    const size_t pos = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    for (auto& [key, at] : index_)
        if (at > pos) --at;
    return true;
}

bool operator==(const PropertyList& a, const PropertyList& b) {
    if (a.entries_.size() != b.entries_.size()) return false;
    for (size_t i = 0; i < a.entries_.size(); ++i) {
        if (a.entries_[i].name != b.entries_[i].name ||
            !SameStoredValue(a.entries_[i].value, b.entries_[i].value))
            return false;
    }
    return true;
}

// ---- PropertyBag ----------------------------------------------------------------------

bool EqualsDefault(const Variant& value, const Variant& defaultValue) {
    if (defaultValue.IsMissing()) return false;
    if (value.IsObject() || defaultValue.IsObject()) {
        if (!value.IsObject() || !defaultValue.IsObject()) return false;
        if (value.AsObject() == defaultValue.AsObject()) return true; // same object, or both Nothing
        const StdFont* a = AsFont(value);
        const StdFont* b = AsFont(defaultValue);
        return a && b && a->SameAs(*b);
    }
    const auto comparable = [](const Variant& v) {
        return v.IsNumeric() || v.IsString();
    };
    if (!comparable(value) || !comparable(defaultValue)) return false;
    return Compare(value, defaultValue) == 0;
}

Variant PropertyBag::ReadProperty(std::string_view name, const Variant& defaultValue) const {
    const PropertyList::Entry* entry = contents_.Find(name);
    if (!entry) return defaultValue.IsMissing() ? Variant() : defaultValue;
    if (const auto* ref = std::get_if<ControlRef>(&entry->value)) {
        Ref<Object> control = resolver_ ? resolver_(ref->name) : nullptr;
        if (!control)
            Raise(err::InvalidPropertyValue, "Property \"" + entry->name +
                                                 "\" refers to the control \"" + ref->name +
                                                 "\", which is not on this form");
        return Variant(std::move(control));
    }
    const Variant& stored = std::get<Variant>(entry->value);
    if (const StdFont* font = AsFont(stored)) return Variant(font->Clone());
    return stored;
}

void PropertyBag::WriteProperty(std::string_view name, const Variant& value,
                                const Variant& defaultValue) {
    if (!IsPropertyName(name)) RefuseName(name);
    if (EqualsDefault(value, defaultValue)) {
        contents_.Remove(name);
        return;
    }
    if (value.IsObject() && !value.IsNothing() && !AsFont(value)) {
        std::optional<std::string> controlName;
        if (namer_) controlName = namer_(*value.AsObject());
        if (!controlName) RefuseValue(name, kForeignObject);
        contents_.Set(name, ControlRef{std::move(*controlName)});
        return;
    }
    contents_.Set(name, value);
}

} // namespace plat
