#include "framework/script_shell.h"

#include "automation/class_factory.h"
#include "automation/error.h"
#include "automation/variant.h"
#include "win32/registry.h"

#include <cstring>
#include <vector>

namespace plat {

namespace {

constexpr int32_t kNotFound = int32_t(0x80070002u);
constexpr int32_t kInvalidArgument = int32_t(0x80070057u);

const InterfaceInfo& ScriptShellInterface() {
    static const InterfaceInfo info = [] {
        InterfaceInfo i("IWshShell", Guid::Of("929184B7-55BB-4571-A6AC-A6ECFF3A9148"),
                        iface::Dual | iface::NonExtensible);
        i.Method("RegRead", 1000, vt::Variant(), {Param("Name", vt::String()).ByRef()});
        return i;
    }();
    return info;
}

const bool registered = [] {
    RegisterClass(std::string(kScriptShellProgId), Guid::Of("A44B676E-6497-4D7B-A511-6CD8A550BB20"),
                  [] { return Ref<Object>(MakeRef<ScriptShell>()); });
    return true;
}();

bool RootOf(std::string_view name, HKEY& root) {
    static const struct {
        const char* shortName;
        const char* longName;
        HKEY key;
    } roots[] = {{"HKCU", "HKEY_CURRENT_USER", HKEY_CURRENT_USER},
                 {"HKLM", "HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
                 {"HKCR", "HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT}};
    for (const auto& r : roots)
        if (EqualsNoCase(name, r.shortName) || EqualsNoCase(name, r.longName)) {
            root = r.key;
            return true;
        }
    return false;
}

// Closes the key when the read ends, whichever way.
struct OpenKey {
    HKEY key = 0;
    ~OpenKey() {
        if (key) RegCloseKey(key);
    }
};

} // namespace

Variant ScriptShell::RegRead(const std::string& Name) {
    const size_t first = Name.find('\\');
    HKEY root = 0;
    if (first == std::string::npos || !RootOf(std::string_view(Name).substr(0, first), root))
        Raise(kInvalidArgument, "Invalid root in registry key \"" + Name + "\".");
    const size_t last = Name.rfind('\\');
    const std::string subKey = last > first ? Name.substr(first + 1, last - first - 1) : "";
    const std::string valueName = Name.substr(last + 1); // "" after a final "\": the default
    const std::string unableToOpen = "Unable to open registry key \"" + Name + "\" for reading.";

    OpenKey open;
    if (RegOpenKeyExA(root, subKey.c_str(), 0, KEY_QUERY_VALUE, &open.key) != ERROR_SUCCESS)
        Raise(kNotFound, unableToOpen);
    DWORD type = 0, size = 0;
    if (RegQueryValueExA(open.key, valueName.c_str(), nullptr, &type, nullptr, &size) !=
        ERROR_SUCCESS)
        Raise(kNotFound, unableToOpen);
    std::vector<uint8_t> data(size);
    if (size && RegQueryValueExA(open.key, valueName.c_str(), nullptr, &type, data.data(), &size) !=
                    ERROR_SUCCESS)
        Raise(kNotFound, unableToOpen);
    data.resize(size);
    switch (type) {
    case REG_SZ:
    case REG_EXPAND_SZ: {
        std::string text(data.begin(), data.end());
        return Variant(text.substr(0, text.find('\0')));
    }
    case REG_DWORD: {
        if (data.size() != 4) Raise(err::TypeMismatch);
        int32_t value;
        std::memcpy(&value, data.data(), 4);
        return Variant(value);
    }
    default:
        Raise(err::TypeMismatch);
    }
}

const DispatchTable<ScriptShell>& ScriptShell::Table() {
    static const DispatchTable<ScriptShell> table =
        Bind<ScriptShell>(ScriptShellInterface()).Method("RegRead", &ScriptShell::RegRead);
    return table;
}

} // namespace plat
