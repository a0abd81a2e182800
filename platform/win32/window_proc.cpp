// Window procedures as 32-bit cookies, subclassing through GWL_WNDPROC, and synchronous
// message sending.

#include "win32/window_proc.h"

#include "win32/messages.h"
#include "win32/window_state.h"

#include <mutex>
#include <vector>

namespace plat {
namespace {

// Cookies are 0x5EC00000 + the procedure's index: far from small numbers, so that a stray
// integer is not taken for a procedure by accident.
constexpr int32_t kCookieBase = 0x5EC00000;

std::mutex procMutex;
std::vector<WNDPROC>& Procs() {
    static std::vector<WNDPROC> procs;
    return procs;
}

} // namespace

int32_t ProcCookie(WNDPROC proc) {
    if (!proc) return 0;
    std::lock_guard lock(procMutex);
    auto& procs = Procs();
    for (size_t i = 0; i < procs.size(); ++i)
        if (procs[i] == proc) return kCookieBase + int32_t(i);
    procs.push_back(proc);
    return kCookieBase + int32_t(procs.size() - 1);
}

WNDPROC ProcFromCookie(int32_t cookie) {
    std::lock_guard lock(procMutex);
    auto& procs = Procs();
    int64_t index = int64_t(cookie) - kCookieBase;
    if (index < 0 || index >= int64_t(procs.size())) return nullptr;
    return procs[size_t(index)];
}

LONG GetWindowLongA(HWND hwnd, int32_t index) {
    detail::Window* w = detail::Find(hwnd);
    if (!w) return 0;
    switch (index) {
    case GWL_WNDPROC: return w->procCookie;
    case GWL_ID: return w->id;
    case GWL_STYLE: return LONG(w->style);
    case GWL_EXSTYLE: return LONG(w->exStyle);
    case GWL_USERDATA: return w->userData;
    default: return 0;
    }
}

LONG SetWindowLongA(HWND hwnd, int32_t index, LONG value) {
    detail::Window* w = detail::Find(hwnd);
    if (!w) return 0;
    LONG old = GetWindowLongA(hwnd, index);
    int32_t insetBefore = w->Inset();
    switch (index) {
    case GWL_WNDPROC:
        if (!ProcFromCookie(value)) return 0;
        w->procCookie = value;
        break;
    case GWL_ID: w->id = value; break;
    case GWL_STYLE: w->style = DWORD(value); break;
    case GWL_EXSTYLE: w->exStyle = DWORD(value); break;
    case GWL_USERDATA: w->userData = value; break;
    default: return 0;
    }
    if (w->Inset() != insetBefore) detail::ClientSizeChanged(hwnd); // a border came or went
    return old;
}

LRESULT CallWindowProcA(int32_t proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    WNDPROC fn = ProcFromCookie(proc);
    return fn ? fn(hwnd, msg, wParam, lParam) : 0;
}

LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    detail::Window* w = detail::Find(hwnd);
    if (!w) return 0;
    // The window may be destroyed or re-subclassed inside the call: nothing of it is read
    // afterwards.
    return CallWindowProcA(w->procCookie, hwnd, msg, wParam, lParam);
}

LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_MOUSEWHEEL) {
        HWND parent = GetParent(hwnd);
        if (parent) return SendMessageA(parent, msg, wParam, lParam);
    }
    return 0;
}

} // namespace plat
