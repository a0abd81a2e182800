// Window properties, kept with the window and gone with it.

#include "win32/property.h"

#include "automation/variant.h"
#include "win32/window_state.h"

#include <algorithm>
#include <string>

namespace plat {
namespace {

using PropList = std::vector<std::pair<std::string, int32_t>>;

// Keeps name and value pairs in a list inside the window's own state. Lookup compares names
// exactly, so SetPropA, GetPropA and RemovePropA fold the case before they call it; SetPropA
// overwrites an entry it finds, which keeps each folded name in the list once.
PropList::iterator Lookup(PropList& props, const std::string& key) {
    return std::find_if(props.begin(), props.end(), [&](auto& p) { return p.first == key; });
}

} // namespace

BOOL SetPropA(HWND hwnd, const char* name, HANDLE value) {
    detail::Window* w = detail::Find(hwnd);
    if (!w || !name || !*name) return FALSE_;
    std::string key = FoldCase(name);
    auto it = Lookup(w->props, key);
    if (it != w->props.end())
        it->second = value;
    else
        w->props.emplace_back(std::move(key), value);
    return TRUE_;
}

HANDLE GetPropA(HWND hwnd, const char* name) {
    detail::Window* w = detail::Find(hwnd);
    if (!w || !name) return 0;
    auto it = Lookup(w->props, FoldCase(name));
    // A property stored with value 0 cannot be told from an absent one here.
    return it != w->props.end() ? it->second : 0;
}

HANDLE RemovePropA(HWND hwnd, const char* name) {
    detail::Window* w = detail::Find(hwnd);
    if (!w || !name) return 0;
    auto it = Lookup(w->props, FoldCase(name));
    if (it == w->props.end()) return 0;
    // Read first, because erase invalidates the iterator.
    HANDLE value = it->second;
    w->props.erase(it);
    return value;
}

} // namespace plat
