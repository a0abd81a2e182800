#pragma once
// Window classes and the window tree of the running thread.
//
// Every thread has its own world: its window table, message queue, timers, clock, cursor
// and capture (two threads, two worlds). A handle is a slot index (low 16 bits) plus the
// slot's generation (high bits): a destroyed window's handle stays invalid even once its
// slot is reused, so a stale handle fails cleanly. 0 is no window.
//
// Positions: a top-level window's rectangle is in screen pixels, a child's in its parent's
// client coordinates. The client area is the window less its border (WS_BORDER one pixel,
// WS_EX_CLIENTEDGE two pixels); without a border both are the same size.

#include "win32/types.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// Window styles.
inline constexpr DWORD WS_POPUP = 0x80000000u;
inline constexpr DWORD WS_CHILD = 0x40000000u;
inline constexpr DWORD WS_VISIBLE = 0x10000000u;
inline constexpr DWORD WS_DISABLED = 0x08000000u;
inline constexpr DWORD WS_BORDER = 0x00800000u;
// A top-level window with a title bar and frame: on a live display the window manager draws
// them around the window's rectangle; the rectangle and its client area stay the same.
inline constexpr DWORD WS_CAPTION = 0x00400000u;
inline constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200u;
// The pointer passes through the window: hit testing (WindowFromPoint, mouse input) skips
// it and its children, as tool tips need.
inline constexpr DWORD WS_EX_TRANSPARENT = 0x00000020u;

struct WNDCLASSA {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    HINSTANCE hInstance = 0;
    int32_t hCursor = 0; // cursor shape id new windows of the class start with
    const char* lpszClassName = nullptr;
};

// Registers a class for this process (names compared without regard to case). Returns a
// non-zero atom, or 0 when the name is empty, the procedure missing or the name taken.
uint16_t RegisterClassA(const WNDCLASSA& wc);
BOOL UnregisterClassA(const char* className, HINSTANCE instance);

// Creates a window of a registered class; x, y in the parent's client coordinates (screen
// for a top-level window). Sends WM_CREATE (lParam = param); a result of -1 destroys the
// window again and gives 0. Also 0 for an unknown class, an invalid parent or WS_CHILD
// without a parent. The new window is the topmost of its siblings.
HWND CreateWindowExA(DWORD exStyle, const char* className, const char* windowName, DWORD style,
                     int32_t x, int32_t y, int32_t width, int32_t height, HWND parent,
                     int32_t id = 0, HINSTANCE instance = 0, LPARAM param = 0);

// Destroys the window and its descendants, children first: each gets WM_DESTROY and then
// WM_NCDESTROY, and the window listeners hear of it; capture, focus, timers, properties and
// queued messages of a destroyed window go with it. FALSE for an invalid handle.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);

HWND GetParent(HWND hwnd); // 0 for a top-level window or an invalid handle
// Makes hwnd a child of newParent (0: top-level) at the top of its new siblings, keeping
// its rectangle's numbers. Returns the old parent; 0 on failure (invalid handles, or a
// new parent that is hwnd itself or one of its descendants).
HWND SetParent(HWND hwnd, HWND newParent);
// Children of a window in z-order, topmost first; for 0 the thread's top-level windows.
std::vector<HWND> ChildWindows(HWND parent);
BOOL IsChild(HWND parent, HWND hwnd); // hwnd is a descendant of parent

BOOL MoveWindow(HWND hwnd, int32_t x, int32_t y, int32_t width, int32_t height,
                BOOL repaint = 1);
inline constexpr HWND HWND_TOP = 0;
inline constexpr HWND HWND_BOTTOM = 1;
inline constexpr UINT SWP_NOSIZE = 0x0001;
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW = 0x0080;
// Moves, sizes, re-orders (HWND_TOP, HWND_BOTTOM or behind a sibling) and shows or hides.
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int32_t x, int32_t y, int32_t width,
                  int32_t height, UINT flags);

BOOL GetWindowRect(HWND hwnd, RECT* rect); // screen pixels
BOOL GetClientRect(HWND hwnd, RECT* rect); // (0, 0, client width, client height)
// The window's rectangle as given to CreateWindowExA / MoveWindow (parent client coordinates).
BOOL GetWindowPlacementRect(HWND hwnd, RECT* rect);
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);

inline constexpr int32_t SW_HIDE = 0;
inline constexpr int32_t SW_SHOWNORMAL = 1;
inline constexpr int32_t SW_SHOWMAXIMIZED = 3;
inline constexpr int32_t SW_SHOW = 5;
// Returns whether the window was visible before. Sends WM_SHOWWINDOW on a change.
BOOL ShowWindow(HWND hwnd, int32_t command);
BOOL IsWindowVisible(HWND hwnd); // the window and all its ancestors are visible
// Returns whether the window was disabled before. Sends WM_ENABLE on a change.
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd); // the window's own flag

std::string GetClassName(HWND hwnd); // "" for an invalid handle
std::string GetWindowTextA(HWND hwnd);
BOOL SetWindowTextA(HWND hwnd, const char* text);

// The deepest visible window under a screen point (children clipped to their parent's
// client area; WS_EX_TRANSPARENT windows skipped), or 0.
HWND WindowFromPoint(POINT screen);

// The screen of this thread (default 1024 x 768).
void SetScreenSize(int32_t width, int32_t height);
inline constexpr int32_t SM_CXSCREEN = 0;
inline constexpr int32_t SM_CYSCREEN = 1;
int32_t GetSystemMetrics(int32_t index);

// Listeners of this thread's windows (the drawing layer keeps its surfaces with them).
// Created: after the window entered the tree, before WM_CREATE. Resized: after its client
// size changed, before WM_SIZE. Destroyed: after WM_NCDESTROY, while the handle is still
// valid. A listener may not create or destroy windows.
enum class WindowEvent { Created, Resized, Destroyed };
using WindowListener = std::function<void(HWND, WindowEvent)>;
int32_t AddWindowListener(WindowListener listener); // returns an id for removal
void RemoveWindowListener(int32_t id);

} // namespace plat
