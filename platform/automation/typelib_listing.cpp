// The printable, IDL-like listing of a type library, written from its tables.

#include "automation/type_info.h"

#include <cstdio>

namespace plat {

namespace {

// Puts the text in double quotes, with a backslash before each quote or backslash inside it, so
// that a"b becomes "a\"b". Without the escape an inner quote would end the literal early.
std::string Quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The cast to unsigned makes a negative id print as its bit pattern: -4 becomes 0xfffffffc. Eight
// digits, the prefix and the terminator take 11 of the 16 bytes.
std::string Hex(DispId id) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08x", static_cast<unsigned>(id));
    return buffer;
}

// A GUID without braces, as uuid(...) takes it.
std::string Uuid(const Guid& g) {
    std::string s = g.ToString();
    // Drops the first and the last character, so the text from ToString must be at least two
    // characters long.
    return s.substr(1, s.size() - 2);
}

// Strings and objects are taken out before the final CStr, which would give a string without its
// quotes and raises for an object. A Null default still reaches CStr and raises there.
std::string DefaultText(const Variant& v) {
    if (v.IsString()) return Quote(v.AsString());
    // Going through CInt gives -1 or 0, where CStr on the Boolean itself would give True or False.
    if (v.Type() == VarType::Boolean) return CStr(CInt(v));
    if (v.IsObject()) return v.IsNothing() ? "0" : "<object>"; // an object default is a pointer
    return CStr(v);
}

// "[\n  a,\n  b\n]" attribute block at the given indent.
std::string Attributes(const std::vector<std::string>& items, const std::string& indent) {
    std::string out = indent + "[\n";
    // Every item but the last gets a comma. An empty list leaves just the two bracket lines.
    for (size_t i = 0; i < items.size(); ++i)
        out += indent + "  " + items[i] + (i + 1 < items.size() ? ",\n" : "\n");
    return out + indent + "]\n";
}

// A by-reference optional parameter n of type T with default 5 becomes "[in, out, optional,
// defaultvalue(5)] T* n". The default is written whenever one is present, whether or not the
// parameter is marked optional.
std::string ParamText(const ParamInfo& p) {
    std::string attrs = p.byRef ? "in, out" : "in";
    if (p.optional) attrs += ", optional";
    if (p.defaultValue) attrs += ", defaultvalue(" + DefaultText(*p.defaultValue) + ")";
    return "[" + attrs + "] " + p.type.Text() + (p.byRef ? "* " : " ") + p.name;
}

// The declared return type is fixed by the kind of interface, void or HRESULT, so the member's own
// type can only appear as an extra last parameter named rhs.
std::string MemberText(const MemberInfo& m, bool dispinterface) {
    std::string attrs = "id(" + Hex(m.id) + ")";
    // The accessors of one property may share a name, and this attribute tells them apart. A plain
    // method needs none.
    switch (m.kind) {
    case InvokeKind::PropertyGet:
        attrs += ", propget";
        break;
    case InvokeKind::PropertyPut:
        attrs += ", propput";
        break;
    case InvokeKind::PropertyPutRef:
        attrs += ", propputref";
        break;
    case InvokeKind::Method:
        break;
    }
    if (!m.help.empty()) attrs += ", helpstring(" + Quote(m.help) + ")";
    std::vector<std::string> params;
    for (const auto& p : m.params)
        params.push_back(ParamText(p));
    // Puts are tested first, since their type is that of the value coming in. For the rest a
    // non-void type goes out through a retval pointer, and a void member gets no extra parameter.
    // The addition comes after the declared parameters, so property indexes stay in front of the
    // value.
    if (m.IsPut())
        params.push_back("[in] " + m.type.Text() + " rhs");
    else if (!m.type.IsVoid())
        params.push_back("[out, retval] " + m.type.Text() + "* rhs");
    std::string list;
    for (size_t i = 0; i < params.size(); ++i)
        list += (i ? ", " : "") + params[i];
    std::string result = dispinterface ? "void " : "HRESULT ";
    return "        [" + attrs + "]\n        " + result + m.name + "(" + list + ");\n";
}

std::string EnumText(const EnumInfo& e) {
    std::string attrs = "uuid(" + Uuid(e.guid) + ")";
    if (!e.help.empty()) attrs += ", helpstring(" + Quote(e.help) + ")";
    std::string out = "    typedef [" + attrs + "]\n    enum {\n";
    for (size_t i = 0; i < e.members.size(); ++i) {
        const auto& m = e.members[i];
        out += "        ";
        if (!m.help.empty()) out += "[helpstring(" + Quote(m.help) + ")] ";
        // Each value is written out, so the listing does not rely on implicit counting from the
        // member before.
        out += m.name + " = " + std::to_string(m.value) + (i + 1 < e.members.size() ? ",\n" : "\n");
    }
    return out + "    } " + e.name + ";\n";
}

// Each flag is tested on its own, so several attributes can stand together. DispatchOnly adds no
// attribute: it picks the dispinterface form and, through MemberText, the void return type.
std::string InterfaceText(const InterfaceInfo& i) {
    bool dispinterface = i.Has(iface::DispatchOnly);
    std::vector<std::string> attrs = {"uuid(" + Uuid(i.guid) + ")"};
    if (!i.help.empty()) attrs.push_back("helpstring(" + Quote(i.help) + ")");
    if (i.Has(iface::Hidden)) attrs.push_back("hidden");
    if (i.Has(iface::Dual)) attrs.push_back("dual");
    if (i.Has(iface::NonExtensible)) attrs.push_back("nonextensible");
    std::string out = Attributes(attrs, "    ");
    std::string members;
    for (const auto& m : i.members)
        members += MemberText(m, dispinterface);
    // The properties section stays empty because property accessors are listed as propget, propput
    // and propputref functions under methods.
    if (dispinterface)
        return out + "    dispinterface " + i.name + " {\n    properties:\n    methods:\n" +
               members + "    };\n";
    return out + "    interface " + i.name + " : IDispatch {\n" + members + "    };\n";
}

std::string CoClassText(const CoClassInfo& c) {
    std::vector<std::string> attrs = {"uuid(" + Uuid(c.guid) + ")"};
    if (!c.help.empty()) attrs.push_back("helpstring(" + Quote(c.help) + ")");
    if (c.Has(coclass::AppObject)) attrs.push_back("appobject");
    if (c.Has(coclass::Control)) attrs.push_back("control");
    if (c.Has(coclass::NonCreatable)) attrs.push_back("noncreatable");
    std::string out = Attributes(attrs, "    ") + "    coclass " + c.name + " {\n";
    // Either interface may be null, and its line is then left out. Only the name is written here;
    // the body comes from the library's interface list.
    if (c.defaultInterface)
        out += "        [default] interface " + c.defaultInterface->name + ";\n";
    if (c.eventInterface)
        out += "        [default, source] dispinterface " + c.eventInterface->name + ";\n";
    return out + "    };\n";
}

} // namespace

// Enums come first, then interfaces, then coclasses, so that a coclass names interfaces already
// listed above it. The entries of the three lists are dereferenced without a test and must not be
// null.
std::string FormatTypeLib(const TypeLibInfo& lib) {
    std::vector<std::string> attrs = {
        "uuid(" + Uuid(lib.guid) + ")",
        "version(" + std::to_string(lib.major) + "." + std::to_string(lib.minor) + ")",
        "lcid(" + std::to_string(lib.lcid) + ")",
    };
    if (!lib.help.empty()) attrs.push_back("helpstring(" + Quote(lib.help) + ")");
    std::string out = Attributes(attrs, "") + "library " + lib.name + "\n{\n";
    for (const auto* e : lib.enums)
        out += "\n" + EnumText(*e);
    for (const auto* i : lib.interfaces)
        out += "\n" + InterfaceText(*i);
    for (const auto* c : lib.coclasses)
        out += "\n" + CoClassText(*c);
    return out + "};\n";
}

} // namespace plat
