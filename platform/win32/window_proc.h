#pragma once
// Window procedures, subclassing and synchronous messages.
//
// A window procedure is kept in a process-wide table and stands for itself as a 32-bit
// cookie, so that it fits GetWindowLongA / SetWindowLongA values. A cookie never changes
// and never names another procedure; 0 is no procedure.

#include "win32/types.h"
#include "win32/window.h"

#include <cstdint>

namespace plat {

using LONG = int32_t;

inline constexpr int32_t GWL_WNDPROC = -4;
inline constexpr int32_t GWL_ID = -12;
inline constexpr int32_t GWL_STYLE = -16;
inline constexpr int32_t GWL_EXSTYLE = -20;
inline constexpr int32_t GWL_USERDATA = -21;

// The cookie of a procedure (registered on first use); 0 for nullptr.
int32_t ProcCookie(WNDPROC proc);
// The procedure behind a cookie, or nullptr for 0 or an unknown value.
WNDPROC ProcFromCookie(int32_t cookie);

// GWL_WNDPROC gives the current procedure's cookie; setting it takes a cookie and returns
// the previous one (0 and no change for a cookie that names no procedure). GWL_STYLE,
// GWL_EXSTYLE, GWL_ID and GWL_USERDATA read and write those values. 0 for an invalid
// window or index.
LONG GetWindowLongA(HWND hwnd, int32_t index);
LONG SetWindowLongA(HWND hwnd, int32_t index, LONG value);

// Calls the procedure behind a cookie; 0 when the cookie names none.
LRESULT CallWindowProcA(int32_t proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// Calls the window's current procedure at once and returns its result; 0 for an invalid
// window. May be called from inside a procedure (re-entrant).
LRESULT SendMessageA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
// The default handling: WM_MOUSEWHEEL goes on to the parent; everything else gives 0.
LRESULT DefWindowProcA(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

} // namespace plat
