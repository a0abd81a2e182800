// The registry calls over the file-backed store. An open key is its root and path, so a
// handle stays meaningful while other processes change the file.

#include "win32/registry.h"

#include "automation/variant.h"
#include "win32/handle_table.h"
#include "win32/registry_store.h"

#include <cstring>
#include <vector>

namespace plat {
namespace {

using detail::Hive;
using detail::RegKey;
using detail::RegValue;

// Implements keys and values with handles that stand for a path, not for a loaded key. A call
// turns its handle into an OpenKey with Resolve; reading then loads a Hive of its own, while
// changes run as a callback inside ModifyHive, and both find the key again with Walk. A RegKey
// pointer is therefore good only within the hive of that call, and a handle can outlive its key.
// The access rights are those asked for when the handle was opened.
struct OpenKey {
    int root = 0;
    std::vector<std::string> path;
    REGSAM access = 0;
};

detail::HandleTable<OpenKey>& Keys() {
    static detail::HandleTable<OpenKey> table;
    return table;
}

// The three predefined roots, 0x80000000 to 0x80000002, map to indexes 0 to 2 with full access and
// need no table entry. For other handles the caller gets a copy of the entry, so it can extend the
// path without changing the open handle.
bool Resolve(HKEY key, OpenKey& out) {
    for (int i = 0; i < 3; ++i) {
        if (key == static_cast<HKEY>(0x80000000u + unsigned(i))) {
            out = OpenKey{i, {}, KEY_ALL_ACCESS};
            return true;
        }
    }
    return Keys().Use(key, [&](OpenKey& k) { out = k; });
}

// Splits "a\b\c" into its names; empty names (doubled or outer "\") are skipped. False for
// a name with control characters.
bool SplitPath(const char* subKey, std::vector<std::string>& out) {
    // A null subKey counts as empty and adds no names, which makes the path that of the key
    // itself.
    std::string s = subKey ? subKey : "";
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find('\\', start);
        if (end == std::string::npos) end = s.size();
        std::string name = s.substr(start, end - start);
        for (unsigned char c : name)
            if (c < 32) return false;
        // Appends to what is there: Open passes a list that already holds the base key's path.
        if (!name.empty()) out.push_back(name);
        start = end + 1;
    }
    return true;
}

// Follows the folded names down from the root and gives null at the first missing one. The result
// points into hive and must not outlive it.
RegKey* Walk(Hive& hive, const OpenKey& k) {
    RegKey* key = &hive.roots[k.root];
    for (const auto& name : k.path) {
        auto it = key->subkeys.find(FoldCase(name));
        if (it == key->subkeys.end()) return nullptr;
        key = &it->second;
    }
    return key;
}

// The key of a handle in a freshly read hive: ERROR_KEY_DELETED when it is gone.
LSTATUS Locate(Hive& hive, const OpenKey& k, RegKey*& key) {
    key = Walk(hive, k);
    return key ? ERROR_SUCCESS : ERROR_KEY_DELETED;
}

// Text is stored without its closing NUL, which is put back here: "ab" reads as 3 bytes.
std::string ValueBytes(const RegValue& v) {
    if (v.type == REG_SZ || v.type == REG_EXPAND_SZ) return v.data + '\0';
    return v.data;
}

LSTATUS Open(HKEY key, const char* subKey, REGSAM access, HKEY* result, bool create, DWORD* disposition) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = 0;
    OpenKey base;
    if (!Resolve(key, base)) return ERROR_INVALID_HANDLE;
    OpenKey target = base;
    // The new handle gets the rights asked for, not those of the base handle.
    target.access = access;
    if (!SplitPath(subKey, target.path)) return ERROR_INVALID_PARAMETER;
    bool createdNew = false;
    LSTATUS rc;
    if (create) {
        // Creating needs this right whenever subKey names something, even if that key turns out to
        // exist; an empty subKey just opens the base key again.
        if (target.path.size() > base.path.size() && !(base.access & KEY_CREATE_SUB_KEY))
            return ERROR_ACCESS_DENIED;
        rc = detail::ModifyHive([&](Hive& hive, bool& changed) {
            RegKey* k;
            // The base key must still exist; only the keys below it are created.
            if (LSTATUS r = Locate(hive, base, k)) return r;
            // With base path "A" and subKey "B\C" the loop runs for indexes 1 and 2: B is found or
            // made in A, then C in B.
            for (size_t i = base.path.size(); i < target.path.size(); ++i) {
                RegKey& sub = k->subkeys[FoldCase(target.path[i])];
                // The lookup inserts an empty key when there is none. Since SplitPath yields no
                // empty names, an empty name marks a key that was just inserted.
                if (sub.name.empty()) {
                    sub.name = target.path[i];
                    changed = createdNew = true;
                }
                k = &sub;
            }
            return ERROR_SUCCESS;
        });
    } else {
        Hive hive;
        rc = detail::LoadHive(hive);
        RegKey* k = nullptr;
        if (rc == ERROR_SUCCESS) rc = Locate(hive, base, k);
        // Kept apart from the base key's check: a vanished base key gives ERROR_KEY_DELETED, a
        // missing sub key ERROR_FILE_NOT_FOUND.
        if (rc == ERROR_SUCCESS && !Walk(hive, target)) rc = ERROR_FILE_NOT_FOUND;
    }
    if (rc != ERROR_SUCCESS) return rc;
    if (disposition) *disposition = createdNew ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = Keys().Add(std::move(target));
    return ERROR_SUCCESS;
}

} // namespace

LSTATUS RegOpenKeyExA(HKEY key, const char* subKey, DWORD, REGSAM access, HKEY* result) {
    return Open(key, subKey, access, result, false, nullptr);
}

LSTATUS RegCreateKeyExA(HKEY key, const char* subKey, DWORD, const char*, DWORD, REGSAM access,
                        const void*, HKEY* result, DWORD* disposition) {
    return Open(key, subKey, access, result, true, disposition);
}

LSTATUS RegQueryValueExA(HKEY key, const char* valueName, DWORD*, DWORD* type, uint8_t* data,
                         DWORD* dataSize) {
    OpenKey k;
    if (!Resolve(key, k)) return ERROR_INVALID_HANDLE;
    if (!(k.access & KEY_QUERY_VALUE)) return ERROR_ACCESS_DENIED;
    if (data && !dataSize) return ERROR_INVALID_PARAMETER;
    Hive hive;
    if (LSTATUS rc = detail::LoadHive(hive)) return rc;
    RegKey* found;
    if (LSTATUS rc = Locate(hive, k, found)) return rc;
    auto it = found->values.find(FoldCase(valueName ? valueName : ""));
    if (it == found->values.end()) return ERROR_FILE_NOT_FOUND;
    std::string bytes = ValueBytes(it->second);
    if (type) *type = it->second.type;
    if (!dataSize) return ERROR_SUCCESS;
    // The capacity is saved before the size overwrites it. For the stored text "ab" a buffer of 2
    // bytes gets ERROR_MORE_DATA and the size 3.
    DWORD room = *dataSize;
    *dataSize = DWORD(bytes.size());
    if (!data) return ERROR_SUCCESS;
    if (room < bytes.size()) return ERROR_MORE_DATA;
    std::memcpy(data, bytes.data(), bytes.size());
    return ERROR_SUCCESS;
}

LSTATUS RegSetValueExA(HKEY key, const char* valueName, DWORD, DWORD type, const uint8_t* data,
                       DWORD dataSize) {
    OpenKey k;
    if (!Resolve(key, k)) return ERROR_INVALID_HANDLE;
    if (!(k.access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    if (!data && dataSize > 0) return ERROR_INVALID_PARAMETER;
    if (type == REG_DWORD && dataSize != 4) return ERROR_INVALID_PARAMETER;
    RegValue v;
    v.name = valueName ? valueName : "";
    v.type = type;
    v.data.assign(reinterpret_cast<const char*>(data), data ? dataSize : 0);
    // ValueBytes adds one NUL on reading, so all closing ones go: "ab" with two NULs is stored as
    // 2 bytes and read back as 3.
    if (type == REG_SZ || type == REG_EXPAND_SZ)
        while (!v.data.empty() && v.data.back() == '\0') v.data.pop_back();
    return detail::ModifyHive([&](Hive& hive, bool& changed) {
        RegKey* found;
        if (LSTATUS rc = Locate(hive, k, found)) return rc;
        std::string folded = FoldCase(v.name);
        auto it = found->values.find(folded);
        if (it != found->values.end()) v.name = it->second.name; // keeps the name's first spelling
        // The folded name is the map key, while v.name carries the spelling to keep.
        found->values[folded] = v;
        changed = true;
        return ERROR_SUCCESS;
    });
}

LSTATUS RegDeleteValueA(HKEY key, const char* valueName) {
    OpenKey k;
    if (!Resolve(key, k)) return ERROR_INVALID_HANDLE;
    if (!(k.access & KEY_SET_VALUE)) return ERROR_ACCESS_DENIED;
    return detail::ModifyHive([&](Hive& hive, bool& changed) {
        RegKey* found;
        if (LSTATUS rc = Locate(hive, k, found)) return rc;
        // When nothing was erased, changed stays false and the caller gets an error.
        changed = found->values.erase(FoldCase(valueName ? valueName : "")) != 0;
        return changed ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
}

LSTATUS RegDeleteKeyA(HKEY key, const char* subKey) {
    OpenKey k;
    if (!Resolve(key, k)) return ERROR_INVALID_HANDLE;
    std::vector<std::string> names;
    if (!SplitPath(subKey, names)) return ERROR_INVALID_PARAMETER;
    if (names.empty()) return ERROR_INVALID_PARAMETER; // a root or the key itself
    OpenKey parent = k;
    // Takes all names but the last: for "a\b\c" the parent ends in "a\b", and "c" is looked up in
    // it below.
    parent.path.insert(parent.path.end(), names.begin(), names.end() - 1);
    return detail::ModifyHive([&](Hive& hive, bool& changed) {
        RegKey* base;
        if (LSTATUS rc = Locate(hive, k, base)) return rc;
        RegKey* p = Walk(hive, parent);
        if (!p) return ERROR_FILE_NOT_FOUND;
        auto it = p->subkeys.find(FoldCase(names.back()));
        if (it == p->subkeys.end()) return ERROR_FILE_NOT_FOUND;
        // Only sub keys block the deletion; values go with the key.
        if (!it->second.subkeys.empty()) return ERROR_ACCESS_DENIED;
        p->subkeys.erase(it);
        changed = true;
        return ERROR_SUCCESS;
    });
}

LSTATUS RegCloseKey(HKEY key) {
    OpenKey root;
    // Closing a root does nothing. The empty path alone does not prove a root, because opening one
    // with an empty subKey stores a table entry that also has no path and has to be removed.
    if (Resolve(key, root) && root.path.empty() && key < 0) return ERROR_SUCCESS;
    return Keys().Remove(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

} // namespace plat
