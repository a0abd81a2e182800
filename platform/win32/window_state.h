#pragma once
// Inside the windows layer only: the data of one window and the thread's window table.

#include "win32/types.h"
#include "win32/window.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace plat {
struct CursorPicture;
}

namespace plat::detail {

struct Window {
    HWND handle = 0;
    std::string className;
    std::string text;
    DWORD style = 0;
    DWORD exStyle = 0;
    HWND parent = 0;
    std::vector<HWND> children; // z-order, topmost first
    RECT rect;                  // parent client coordinates (screen for top-level)
    int32_t procCookie = 0;
    int32_t id = 0;
    int32_t userData = 0;
    int32_t cursor = 0;
    std::shared_ptr<const CursorPicture> cursorPicture; // the picture of a custom shape
    std::vector<std::pair<std::string, int32_t>> props; // folded name, value
    bool destroying = false;
    bool needsPaint = false;

    int32_t Inset() const {
        return ((style & WS_BORDER) ? 1 : 0) + ((exStyle & WS_EX_CLIENTEDGE) ? 2 : 0);
    }
    int32_t ClientWidth() const { return std::max(0, rect.Width() - 2 * Inset()); }
    int32_t ClientHeight() const { return std::max(0, rect.Height() - 2 * Inset()); }
};

// Window coordinates and sizes lie within +-kCoordinateLimit, so that sums along a chain
// of parents (client origins, screen rectangles) stay within 32 bits. Larger requests are
// clamped: a window that far off the screen looks the same either way.
inline constexpr int64_t kCoordinateLimit = int64_t(1) << 24;
// A window rectangle at (x, y) of width x height (a negative size counts as 0), clamped.
inline RECT ClampedRect(int64_t x, int64_t y, int64_t width, int64_t height) {
    auto limit = [](int64_t v, int64_t low) {
        return int32_t(std::clamp(v, low, kCoordinateLimit));
    };
    const int32_t left = limit(x, -kCoordinateLimit);
    const int32_t top = limit(y, -kCoordinateLimit);
    return RECT{left, top, left + limit(width, 0), top + limit(height, 0)};
}

// The live window behind a handle, or nullptr for 0, a stale or an invalid handle.
Window* Find(HWND hwnd);
// Top-level windows of the thread, topmost first.
std::vector<HWND>& TopLevel();
// The list a window sits in: its parent's children, or the top-level windows for 0.
std::vector<HWND>& SiblingList(HWND parent);

struct WindowClass {
    std::string name;
    WNDPROC proc = nullptr;
    int32_t cursor = 0;
    uint16_t atom = 0;
};
bool FindClass(const char* name, WindowClass& out);
// The screen position of a window's client origin.
POINT ClientOrigin(const Window& w);

// Tells the listeners and the window (WM_SIZE) that its client size changed.
void ClientSizeChanged(HWND hwnd);

// Hooks the other files of the layer register so that a destroyed window leaves nothing
// behind (timers, capture, focus).
void ForgetWindowInput(HWND hwnd);
void ForgetWindowTimers(HWND hwnd);

} // namespace plat::detail
