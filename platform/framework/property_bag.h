#pragma once
// Property bags: what a control stores about itself when its container saves it, and the
// property lists a form file holds (a control's bag and its extender properties).
//
// A stored value is one of: a number of any numeric type (its type is kept), a string, a
// Boolean, a font (a private copy), no object (Nothing), or a reference to another control
// of the same form, kept by that control's name. Property names are identifiers (letters,
// digits, "_", UTF-8 letters; not starting with a digit) and are compared without regard
// to case; entries keep the order in which they were first written.

#include "automation/object.h"
#include "automation/variant.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace plat {

// A reference to a control of the same form, by the control's name.
struct ControlRef {
    std::string name;
    bool operator==(const ControlRef&) const = default;
};

using StoredValue = std::variant<Variant, ControlRef>;

// Same stored value: same type and value; fonts by their attributes (name case included).
bool SameStoredValue(const StoredValue& a, const StoredValue& b);

// True when `name` can name a property or a control: a non-empty identifier of ASCII
// letters, digits, "_" and UTF-8 characters beyond ASCII, not starting with a digit.
bool IsPropertyName(std::string_view name);

// Length in bytes of the well-formed UTF-8 character at `pos` (1 for ASCII), or 0 when the
// bytes there are no well-formed character (overlong, surrogate, beyond U+10FFFF, cut).
size_t Utf8CharLength(std::string_view text, size_t pos);

// An ordered list of named values, names unique without regard to case.
class PropertyList {
public:
    struct Entry {
        std::string name;
        StoredValue value;
    };

    // Null when absent.
    const Entry* Find(std::string_view name) const;
    // Adds the entry at the end, or replaces the value of the entry of that name (which
    // keeps its place and spelling). Fonts are stored as a copy. Raises 5 for a name that
    // is no identifier and 380 for a value no form file can hold (Empty, Null, an error
    // value, a float that is not finite, an object that is no font, a control reference
    // whose name is no identifier); the list is then unchanged.
    void Set(std::string_view name, StoredValue value);
    // True when an entry was removed.
    bool Remove(std::string_view name);

    const std::vector<Entry>& Entries() const { return entries_; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // Same names (spelling included) in the same order with the same values.
    friend bool operator==(const PropertyList& a, const PropertyList& b);

private:
    std::vector<Entry> entries_;
    std::unordered_map<std::string, size_t> index_; // folded name -> position
};

// The bag a control reads its properties from and writes them to.
//
// Reading (name, default) gives the stored value, or the default when nothing is stored.
// A stored font is read as a new font each time; a stored control reference is turned back
// into the control by the resolver.
//
// Writing (name, value, default) stores nothing when the value equals the default, and
// removes what an earlier write stored under that name. Equality is the language's: numbers
// compare by value whatever their types (16-bit 5 equals 32-bit 5; a single equals a double
// only when it holds exactly that value), a Boolean is -1 or 0 against a number (True equals
// -1, so a value read back where the default stands converts to the same number or Boolean),
// strings compare binary, a number never equals a string, fonts compare by their attributes,
// other objects by identity. A missing default never equals a value: the value is stored.
//
// Objects: a font is stored as a copy; Nothing is stored as no object; any other object is
// stored by its name when the namer knows it as a control of the same form. An object the
// namer does not know (or a bag without namer) is refused with error 380 naming the
// property, and the bag keeps what it held before.
class PropertyBag : public Object {
public:
    // The control of this form that carries `name`, or null.
    using ControlResolver = std::function<Ref<Object>(std::string_view name)>;
    // The name of `object` when it is a control sited on the same form, else nothing.
    using ControlNamer = std::function<std::optional<std::string>(const Object& object)>;

    PropertyBag() = default;
    explicit PropertyBag(PropertyList contents) : contents_(std::move(contents)) {}

    void SetControlResolver(ControlResolver resolver) { resolver_ = std::move(resolver); }
    void SetControlNamer(ControlNamer namer) { namer_ = std::move(namer); }

    // A missing default reads as Empty. A stored control reference that the resolver
    // cannot resolve (or a bag without resolver) raises 380 naming property and control.
    Variant ReadProperty(std::string_view name,
                         const Variant& defaultValue = Variant::Missing()) const;
    // Raises 5 for a bad name and 380 for a value that cannot be stored; nothing changes then.
    void WriteProperty(std::string_view name, const Variant& value,
                       const Variant& defaultValue = Variant::Missing());

    const PropertyList& Contents() const { return contents_; }

private:
    PropertyList contents_;
    ControlResolver resolver_;
    ControlNamer namer_;
};

// True when a value written with this default would not be stored (see PropertyBag).
bool EqualsDefault(const Variant& value, const Variant& defaultValue);

} // namespace plat
