// Window classes: registered once per process, names compared without regard to case.

#include "win32/window.h"

#include "win32/window_state.h"

#include <map>
#include <mutex>

namespace plat {
namespace detail {
namespace {

// Changes only A to Z, whatever the locale; other bytes must match exactly.
std::string AsciiFold(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return out;
}

// Classes belong to the process, as their procedures do.
std::mutex classMutex;
// Callers hold classMutex for as long as they use the returned map.
std::map<std::string, WindowClass>& Classes() {
    static std::map<std::string, WindowClass> classes;
    return classes;
}

} // namespace

// Copies the entry under the lock, because another thread may erase it from the map afterwards.
bool FindClass(const char* name, WindowClass& out) {
    std::lock_guard lock(classMutex);
    auto& classes = Classes();
    auto it = classes.find(AsciiFold(name));
    if (it == classes.end()) return false;
    out = it->second;
    return true;
}

} // namespace detail

// Returns 0 for a missing or empty name, a missing procedure, or a name already taken in any
// letter case.
uint16_t RegisterClassA(const WNDCLASSA& wc) {
    if (!wc.lpszClassName || !*wc.lpszClassName || !wc.lpfnWndProc) return 0;
    std::lock_guard lock(detail::classMutex);
    auto& classes = detail::Classes();
    std::string key = detail::AsciiFold(wc.lpszClassName);
    if (classes.count(key)) return 0;
    static uint16_t nextAtom = 0xC000;
    // The atom is drawn after the duplicate check, so a refused registration uses none up.
    // Unregistering does not give one back.
    detail::WindowClass info{wc.lpszClassName, wc.lpfnWndProc, wc.hCursor, nextAtom++};
    classes.emplace(key, info);
    return info.atom;
}

BOOL UnregisterClassA(const char* className, HINSTANCE) {
    if (!className) return FALSE_;
    std::lock_guard lock(detail::classMutex);
    return detail::Classes().erase(detail::AsciiFold(className)) ? TRUE_ : FALSE_;
}

} // namespace plat
