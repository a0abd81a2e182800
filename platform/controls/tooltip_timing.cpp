// The tool-tip window's timing on the thread's clock: the pointer's rest before a tip
// shows, the auto-pop time, the reshow delay from one tool to the next, and the watch that
// notices the pointer has left the tool.

#include "controls/tooltip_state.h"

#include "win32/input.h"
#include "win32/timer.h"
#include "win32/window.h"

#include <algorithm>

namespace plat::tooltip_detail {
namespace {

constexpr UINT kShowTimer = 1;
constexpr UINT kPopTimer = 2;
constexpr UINT kWatchTimer = 3; // looks whether the pointer is still over the tool
constexpr UINT kWatchInterval = 100;
constexpr int32_t kPointerGap = 20; // the tip's top below the pointer

// The pointer is over the current tool's window (the tip itself lets the pointer through).
bool PointerOverCurrent(const TipState& s) {
    if (!s.current) return false;
    POINT pt;
    GetCursorPos(&pt);
    return WindowFromPoint(pt) == s.current;
}

// The tip shows once the pointer has rested for the pending delay.
void StartShowTimer(HWND tip, const TipState& s) {
    SetTimer(tip, kShowTimer, UINT(std::max(0, s.pendingDelay)));
}

} // namespace

void Hide(HWND tip, TipState& s) {
    KillTimer(tip, kPopTimer);
    if (!s.shown) return;
    s.shown = false;
    SetWindowPos(tip, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
}

void Show(HWND tip, TipState& s, bool inPlace) {
    Tool* t = WatchedTool(s, s.current);
    if (!t || t->text.empty()) {
        Hide(tip, s);
        return;
    }
    Layout l = LayOut(s, t->text);
    RECT now;
    GetWindowRect(tip, &now);
    int32_t x = now.left, y = now.top;
    if (!inPlace) {
        POINT pt;
        GetCursorPos(&pt);
        int32_t screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
        x = std::max(0, std::min(pt.x, screenW - l.width));
        y = pt.y + kPointerGap;
        if (y + l.height > screenH) y = std::max(0, pt.y - l.height);
    }
    SetWindowPos(tip, HWND_TOP, x, y, l.width, l.height, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    Paint(tip, s, l);
    if (!s.shown) {
        s.shown = true;
        SetTimer(tip, kPopTimer, UINT(std::max(0, s.autoPop)));
    }
}

void Refresh(HWND tip, TipState& s) {
    if (s.shown) Show(tip, s, true);
}

void ShowAnew(HWND tip, TipState& s) {
    if (s.shown) {
        Hide(tip, s);
        Show(tip, s, false);
        return;
    }
    GetCursorPos(&s.lastPoint);
    s.popped = false;
    s.pendingDelay = s.initial;
    StartShowTimer(tip, s);
}

void Pressed(HWND tip, HWND window) {
    TipState* s = StateOf(tip);
    if (!s || s->current != window) return;
    Hide(tip, *s);
    KillTimer(tip, kShowTimer);
    s->popped = true;
}

void Leave(HWND tip, TipState& s) {
    Hide(tip, s);
    KillTimer(tip, kShowTimer);
    KillTimer(tip, kWatchTimer);
    s.current = 0;
    s.popped = false;
}

// A mouse move seen in a watched window.
void Relay(HWND tip, HWND window) {
    TipState* s = StateOf(tip);
    if (!s || !WatchedTool(*s, window)) return;
    POINT pt;
    GetCursorPos(&pt);
    if (s->current != window) {
        bool fromShown = s->shown;
        Leave(tip, *s);
        s->current = window;
        s->lastPoint = pt;
        s->pendingDelay = fromShown ? s->reshow : s->initial;
        StartShowTimer(tip, *s);
        SetTimer(tip, kWatchTimer, kWatchInterval);
    } else if (!s->shown && !s->popped && !(pt == s->lastPoint)) {
        // The pointer has to rest for the delay: a move starts it again.
        s->lastPoint = pt;
        StartShowTimer(tip, *s);
    }
}

void OnTimer(HWND tip, TipState& s, UINT id) {
    switch (id) {
    case kShowTimer:
        KillTimer(tip, kShowTimer);
        if (PointerOverCurrent(s))
            Show(tip, s, false);
        else
            Leave(tip, s);
        break;
    case kPopTimer:
        Hide(tip, s);
        s.popped = true;
        break;
    case kWatchTimer:
        if (!PointerOverCurrent(s)) Leave(tip, s);
        break;
    default:
        break;
    }
}

} // namespace plat::tooltip_detail
