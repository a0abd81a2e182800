#pragma once
// What the tool-tip window class keeps per window, shared by its three files: the tool list
// and its messages (tooltip.cpp), the timing of show and hide (tooltip_timing.cpp) and the
// painting (tooltip_paint.cpp). Private to the class.

#include "controls/tooltip.h"
#include "gdi/sys_color.h"

#include <cstdint>
#include <string>
#include <vector>

namespace plat::tooltip_detail {

constexpr int32_t kDefaultInitial = 500;
constexpr int32_t kDefaultAutoPop = 5000;
constexpr int32_t kDefaultReshow = 100;

struct Tool {
    UINT flags = 0;
    HWND hwnd = 0;
    int32_t id = 0;
    RECT rect;
    HINSTANCE hinst = 0;
    std::string text;
};

struct TipState {
    HWND owner = 0;
    std::vector<Tool> tools;
    COLORREF back = GetSysColor(COLOR_INFOBK);
    COLORREF fore = GetSysColor(COLOR_INFOTEXT);
    int32_t initial = kDefaultInitial;
    int32_t autoPop = kDefaultAutoPop;
    int32_t reshow = kDefaultReshow;
    int32_t maxWidth = -1;
    RECT margin;
    // Pointer tracking: the watched window under the pointer, and what its tip does.
    HWND current = 0;
    bool shown = false;
    bool popped = false; // the tip went after its auto-pop time: not again until re-entry
    int32_t pendingDelay = 0;
    POINT lastPoint;
};

// The state of a tool-tip window of this thread; null for another window.
TipState* StateOf(HWND tip);

inline Tool* FindTool(TipState& s, HWND hwnd, int32_t id) {
    for (Tool& t : s.tools)
        if (t.hwnd == hwnd && t.id == id) return &t;
    return nullptr;
}

inline bool Watched(const Tool& t) {
    return (t.flags & TTF_IDISHWND) && (t.flags & TTF_SUBCLASS);
}

// The watched tool of a window (the first, when several name it).
inline Tool* WatchedTool(TipState& s, HWND window) {
    for (Tool& t : s.tools)
        if (Watched(t) && HWND(t.id) == window) return &t;
    return nullptr;
}

// ---- painting (tooltip_paint.cpp)

struct Layout {
    std::vector<std::string> lines;
    int32_t width = 0;
    int32_t height = 0;
    int32_t lineHeight = 0;
};

// The tip's lines and size for a text, with the window's margins and maximum width.
Layout LayOut(const TipState& s, const std::string& text);
// Draws a laid-out tip on the tip window's surface.
void Paint(HWND tip, const TipState& s, const Layout& l);

// ---- timing (tooltip_timing.cpp)

void Hide(HWND tip, TipState& s);
// Shows the current tool's tip below the pointer, or re-lays it out where it is.
void Show(HWND tip, TipState& s, bool inPlace);
// Lays a shown tip out again after its text or settings changed.
void Refresh(HWND tip, TipState& s);
// The current tool's text has changed, as when its owner retargets one window's tool to
// what is now under the pointer: a shown tip moves below the pointer with its full auto-pop
// time; one not shown (still waiting, or gone after its time) waits the initial delay.
void ShowAnew(HWND tip, TipState& s);
// A mouse button went down in a watched window: its tip goes, or is no longer waited for,
// until the pointer leaves the window and comes back.
void Pressed(HWND tip, HWND window);
// The pointer has left the current tool: the tip goes and the timers stop.
void Leave(HWND tip, TipState& s);
// A mouse move seen in a watched window.
void Relay(HWND tip, HWND window);
void OnTimer(HWND tip, TipState& s, UINT id);

} // namespace plat::tooltip_detail
