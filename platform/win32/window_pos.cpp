// Window positions and sizes, coordinates, hit testing and the screen.

#include "win32/window.h"

#include "win32/messages.h"
#include "win32/window_state.h"
#include "win32/window_proc.h"

#include <algorithm>

namespace plat {
namespace detail {
namespace {

// Computes where windows lie, moves and re-orders them, and finds the window under a point.
// Rectangles are stored relative to the parent's client area, and ClientOrigin adds up the chain
// of parents whenever screen coordinates are needed. SetWindowPos changes the stored order and
// rectangle first and sends messages afterwards, so handlers see the finished state. The screen
// size is kept per thread.
struct Screen {
    int32_t width = 1024;
    int32_t height = 768;
};

thread_local Screen screen;

void SendSizeMessages(Window& w, const RECT& old, POINT oldClient) {
    HWND h = w.handle;
    // Worked out before any message, because a size handler may destroy the window and leave w
    // dangling. The move message therefore looks the window up again and reports its position at
    // that moment.
    bool moved = old.left != w.rect.left || old.top != w.rect.top;
    if (oldClient.x != w.ClientWidth() || oldClient.y != w.ClientHeight()) ClientSizeChanged(h);
    if (moved) {
        if (Window* again = Find(h)) SendMessageA(h, WM_MOVE, 0, MAKELPARAM(again->rect.left, again->rect.top));
    }
}

} // namespace

// For a top-level window at (100, 50) with an inset of 1 the origin is (101, 51); a child at (10,
// 10) without a border then has (111, 61).
POINT ClientOrigin(const Window& w) {
    POINT p{w.rect.left + w.Inset(), w.rect.top + w.Inset()};
    if (const Window* parent = Find(w.parent)) {
        POINT o = ClientOrigin(*parent);
        p.x += o.x;
        p.y += o.y;
    }
    return p;
}

} // namespace detail

using detail::Find;
using detail::Window;

BOOL MoveWindow(HWND hwnd, int32_t x, int32_t y, int32_t width, int32_t height, BOOL) {
    // Without SWP_NOZORDER the 0 would mean HWND_TOP and raise the window.
    return SetWindowPos(hwnd, 0, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int32_t x, int32_t y, int32_t width,
                  int32_t height, UINT flags) {
    Window* w = Find(hwnd);
    if (!w) return FALSE_;
    if (!(flags & SWP_NOZORDER)) {
        auto& siblings = detail::SiblingList(w->parent);
        // Checked before the list is touched, so a refused call changes nothing. insertAfter must
        // share the window's parent.
        if (insertAfter != HWND_TOP && insertAfter != HWND_BOTTOM &&
            std::find(siblings.begin(), siblings.end(), insertAfter) == siblings.end())
            return FALSE_;
        // Placing a window behind itself keeps the order. Without this test the window would be
        // erased first and then not found as the place to insert.
        if (insertAfter != hwnd) {
            siblings.erase(std::remove(siblings.begin(), siblings.end(), hwnd), siblings.end());
            if (insertAfter == HWND_TOP)
                siblings.insert(siblings.begin(), hwnd);
            else if (insertAfter == HWND_BOTTOM)
                siblings.push_back(hwnd);
            else
                siblings.insert(std::find(siblings.begin(), siblings.end(), insertAfter) + 1, hwnd);
        }
    }
    RECT old = w->rect;
    POINT oldClient{w->ClientWidth(), w->ClientHeight()};
    // Computed in 64 bits and clamped: no coordinate wraps round.
    const bool move = !(flags & SWP_NOMOVE);
    const bool size = !(flags & SWP_NOSIZE);
    // A part that is not to change is passed on with its present value.
    w->rect = detail::ClampedRect(move ? x : w->rect.left, move ? y : w->rect.top,
                                  size ? width : w->rect.Width(), size ? height : w->rect.Height());
    detail::SendSizeMessages(*w, old, oldClient);
    // Both calls look the handle up again, since a size or move handler may have destroyed the
    // window. With both flags set, hiding comes last.
    if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, SW_SHOW);
    if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
    return TRUE_;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
    Window* w = Find(hwnd);
    if (!w || !rect) return FALSE_;
    POINT origin{w->rect.left, w->rect.top};
    // The parent's client origin is used, not the window's own, which would add this window's
    // border as well.
    if (Window* parent = Find(w->parent)) {
        POINT o = detail::ClientOrigin(*parent);
        origin.x += o.x;
        origin.y += o.y;
    }
    *rect = RECT{origin.x, origin.y, origin.x + w->rect.Width(), origin.y + w->rect.Height()};
    return TRUE_;
}

BOOL GetClientRect(HWND hwnd, RECT* rect) {
    Window* w = Find(hwnd);
    if (!w || !rect) return FALSE_;
    *rect = RECT{0, 0, w->ClientWidth(), w->ClientHeight()};
    return TRUE_;
}

BOOL GetWindowPlacementRect(HWND hwnd, RECT* rect) {
    Window* w = Find(hwnd);
    if (!w || !rect) return FALSE_;
    *rect = w->rect;
    return TRUE_;
}

BOOL ClientToScreen(HWND hwnd, POINT* point) {
    Window* w = Find(hwnd);
    if (!w || !point) return FALSE_;
    POINT o = detail::ClientOrigin(*w);
    point->x += o.x;
    point->y += o.y;
    return TRUE_;
}

BOOL ScreenToClient(HWND hwnd, POINT* point) {
    Window* w = Find(hwnd);
    if (!w || !point) return FALSE_;
    POINT o = detail::ClientOrigin(*w);
    point->x -= o.x;
    point->y -= o.y;
    return TRUE_;
}

namespace {

bool Contains(const RECT& r, POINT p) {
    // Right and bottom are exclusive: from 0 to 10, 9 is inside and 10 is not. Neighbours that
    // touch never share a point, and an empty rectangle contains none.
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

HWND HitChildren(const std::vector<HWND>& list, POINT p) {
    // The list runs from the topmost window down, so the first one containing the point wins and
    // those beneath it are not tried.
    for (HWND h : list) {
        Window* w = Find(h);
        if (!w || !(w->style & WS_VISIBLE) || (w->exStyle & WS_EX_TRANSPARENT)) continue;
        RECT screen;
        GetWindowRect(h, &screen);
        if (!Contains(screen, p)) continue;
        POINT o = detail::ClientOrigin(*w);
        RECT client{o.x, o.y, o.x + w->ClientWidth(), o.y + w->ClientHeight()};
        // On the border the window itself is hit, even where a child's rectangle reaches under it.
        if (Contains(client, p))
            if (HWND deeper = HitChildren(w->children, p)) return deeper;
        return h;
    }
    return 0;
}

} // namespace

HWND WindowFromPoint(POINT screen) { return HitChildren(detail::TopLevel(), screen); }

void SetScreenSize(int32_t width, int32_t height) {
    // Sizes below 1 become 1. Existing windows are neither moved nor told.
    detail::screen.width = std::max(1, width);
    detail::screen.height = std::max(1, height);
}

int32_t GetSystemMetrics(int32_t index) {
    if (index == SM_CXSCREEN) return detail::screen.width;
    if (index == SM_CYSCREEN) return detail::screen.height;
    return 0;
}

} // namespace plat
