/*
 * Lets scripts write, read and delete registry keys and values. Each function checks its
 * arguments, splits the key path with ParseKeyPath and works on the key with the platform's
 * registry calls. Failing status codes become script errors through Failed, except that "not
 * found" is an ordinary answer when reading or deleting. No key stays open between calls.
 */
#include "registry.h"

#include "guard.h"

#include "automation/variant.h"
#include "win32/registry.h"

#include <cstring>
#include <lua.hpp>
#include <vector>

namespace host {

namespace {

struct KeyPath {
    plat::HKEY root;
    std::string subKey;
};

// Splits at the first backslash only: "HKCU\Software\Tavrin" gives the root HKEY_CURRENT_USER and
// the sub key "Software\Tavrin". Root names match in any case.
KeyPath ParseKeyPath(const std::string& path) {
    static const struct {
        const char* name;
        plat::HKEY root;
    } roots[] = {
        {"HKEY_CLASSES_ROOT", plat::HKEY_CLASSES_ROOT},   {"HKCR", plat::HKEY_CLASSES_ROOT},
        {"HKEY_CURRENT_USER", plat::HKEY_CURRENT_USER},   {"HKCU", plat::HKEY_CURRENT_USER},
        {"HKEY_LOCAL_MACHINE", plat::HKEY_LOCAL_MACHINE}, {"HKLM", plat::HKEY_LOCAL_MACHINE}};
    size_t slash = path.find('\\');
    std::string rootName = path.substr(0, slash);
    for (const auto& root : roots)
        if (plat::EqualsNoCase(rootName, root.name))
            return {root.root, slash == std::string::npos ? "" : path.substr(slash + 1)};
    throw ScriptError("unknown registry root in \"" + path + "\"");
}

[[noreturn]] void Failed(const char* function, const std::string& path, plat::LSTATUS status) {
    throw ScriptError(std::string(function) + ": \"" + path + "\" failed with error " +
                      std::to_string(status));
}

// An open key, closed when it goes out of scope.
class OpenKey {
  public:
    ~OpenKey() {
        if (key) plat::RegCloseKey(key);
    }
    // Zero means not open, so a failed open leaves nothing to close. Keep this object a local: a
    // copy would close the same handle twice.
    plat::HKEY key = 0;
};

// All argument checks, the path included, come before the key is created, so a bad argument leaves
// the registry as it was.
int RegSet(lua_State* L) {
    std::string path = CheckString(L, 1, "RegSet");
    std::string name = OptString(L, 2, "RegSet").value_or("");
    std::optional<std::string> typeName = OptString(L, 4, "RegSet");
    // Looks at the actual Lua type, so the string "5" counts as text and is stored as REG_SZ
    // unless a type is given.
    bool number = lua_type(L, 3) == LUA_TNUMBER;
    if (!number && lua_type(L, 3) != LUA_TSTRING)
        throw ScriptError("bad argument #3 to 'RegSet' (string or number expected)");
    plat::DWORD type = number ? plat::REG_DWORD : plat::REG_SZ;
    // A given type overrides the choice made from the value; its name must match exactly, in
    // capitals.
    if (typeName) {
        if (*typeName == "REG_SZ")
            type = plat::REG_SZ;
        else if (*typeName == "REG_EXPAND_SZ")
            type = plat::REG_EXPAND_SZ;
        else if (*typeName == "REG_DWORD")
            type = plat::REG_DWORD;
        else
            throw ScriptError("RegSet: unknown value type " + *typeName);
    }
    std::vector<uint8_t> data;
    if (type == plat::REG_DWORD) {
        lua_Integer value = 0;
        // The order matters: value is read only once the argument is known to be an integer. The
        // range covers signed and unsigned readings, so -1 and 4294967295 both pass and store the
        // same four bytes. The float 5.0 is refused.
        if (!number || !lua_isinteger(L, 3) || (value = lua_tointeger(L, 3)) < INT32_MIN ||
            value > UINT32_MAX)
            throw ScriptError("RegSet: a REG_DWORD value must be a 32-bit integer");
        uint32_t bits = uint32_t(value);
        // Lowest byte first, whatever the machine's own order: 258 (0x102) becomes 02 01 00 00.
        for (int i = 0; i < 4; ++i)
            data.push_back(uint8_t(bits >> (8 * i)));
    } else {
        // A number reaches this branch when a text type was asked for; lua_tostring turns 12 into
        // "12".
        std::string text = lua_tostring(L, 3);
        data.assign(text.begin(), text.end());
    }
    KeyPath key = ParseKeyPath(path);
    OpenKey open;
    plat::LSTATUS status = plat::RegCreateKeyExA(key.root, key.subKey.c_str(), 0, nullptr, 0,
                                                 plat::KEY_WRITE, nullptr, &open.key, nullptr);
    if (status != plat::ERROR_SUCCESS) Failed("RegSet", path, status);
    status = plat::RegSetValueExA(open.key, name.c_str(), 0, type, data.data(),
                                  plat::DWORD(data.size()));
    if (status != plat::ERROR_SUCCESS) Failed("RegSet", path, status);
    return 0;
}

// Returns nil both when the key is absent and when only the value is; other failures raise an
// error.
int RegGet(lua_State* L) {
    std::string path = CheckString(L, 1, "RegGet");
    std::string name = OptString(L, 2, "RegGet").value_or("");
    KeyPath key = ParseKeyPath(path);
    OpenKey open;
    plat::LSTATUS status =
        plat::RegOpenKeyExA(key.root, key.subKey.c_str(), 0, plat::KEY_READ, &open.key);
    if (status == plat::ERROR_FILE_NOT_FOUND) {
        lua_pushnil(L);
        return 1;
    }
    if (status != plat::ERROR_SUCCESS) Failed("RegGet", path, status);
    plat::DWORD type = 0, size = 0;
    // With no buffer this call only reports the size; the second call below fetches the bytes.
    status = plat::RegQueryValueExA(open.key, name.c_str(), nullptr, &type, nullptr, &size);
    if (status == plat::ERROR_FILE_NOT_FOUND) {
        lua_pushnil(L);
        return 1;
    }
    if (status != plat::ERROR_SUCCESS) Failed("RegGet", path, status);
    std::vector<uint8_t> data(size);
    status = plat::RegQueryValueExA(open.key, name.c_str(), nullptr, &type, data.data(), &size);
    if (status != plat::ERROR_SUCCESS) Failed("RegGet", path, status);
    // The second call sets size again, so the buffer is cut to what was really delivered.
    data.resize(size);
    // A REG_DWORD of any other length falls through and is returned as raw bytes.
    if (type == plat::REG_DWORD && data.size() == 4) {
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i)
            bits |= uint32_t(data[size_t(i)]) << (8 * i);
        lua_pushinteger(L, lua_Integer(bits));
    } else {
        size_t length = data.size();
        // Testing length first keeps back() off an empty buffer. One NUL at most is removed, and
        // only from text types; other data is returned whole.
        if ((type == plat::REG_SZ || type == plat::REG_EXPAND_SZ) && length && !data.back())
            --length; // the closing NUL
        lua_pushlstring(L, reinterpret_cast<const char*>(data.data()), length);
    }
    return 1;
}

int RegDelete(lua_State* L) {
    std::string path = CheckString(L, 1, "RegDelete");
    // Here an absent name differs from an empty one: nil deletes the key itself, "" its default
    // value.
    std::optional<std::string> name = OptString(L, 2, "RegDelete");
    KeyPath key = ParseKeyPath(path);
    plat::LSTATUS status;
    if (name) {
        OpenKey open;
        status =
            plat::RegOpenKeyExA(key.root, key.subKey.c_str(), 0, plat::KEY_SET_VALUE, &open.key);
        // When the open fails, its status is kept and judged below, so a missing key is treated
        // like a missing value.
        if (status == plat::ERROR_SUCCESS) status = plat::RegDeleteValueA(open.key, name->c_str());
    } else {
        status = plat::RegDeleteKeyA(key.root, key.subKey.c_str());
    }
    if (status != plat::ERROR_SUCCESS && status != plat::ERROR_FILE_NOT_FOUND)
        Failed("RegDelete", path, status);
    // True when something was deleted, false when there was nothing to delete.
    lua_pushboolean(L, status == plat::ERROR_SUCCESS);
    return 1;
}

} // namespace

void OpenRegistry(lua_State* L) {
    const luaL_Reg functions[] = {{"RegSet", Guarded<RegSet>},
                                  {"RegGet", Guarded<RegGet>},
                                  {"RegDelete", Guarded<RegDelete>},
                                  {nullptr, nullptr}};
    luaL_setfuncs(L, functions, 0);
}

} // namespace host
