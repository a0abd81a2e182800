// The tool-tip window class: its tools and settings, the subclassing of tool windows, the
// show / auto-pop / leave timing on the thread's clock, and the drawing of the tip.

#include "controls/tooltip.h"

#include "gdi/dc.h"
#include "gdi/draw.h"
#include "gdi/sys_color.h"
#include "gdi/text.h"
#include "gdi/window_surface.h"
#include "win32/handle_table.h"
#include "win32/input.h"
#include "win32/messages.h"
#include "win32/timer.h"
#include "win32/window.h"
#include "win32/window_proc.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <string_view>
#include <vector>

namespace plat {
namespace {

// ---- buffers lent to messages

thread_local detail::HandleTable<std::span<std::byte>> tBuffers;

// The text of a buffer, up to its first NUL (never past the buffer's end); "" for 0.
std::string TextFrom(int32_t cookie) {
    std::span<std::byte> b = BufferFromCookie(cookie);
    const char* p = reinterpret_cast<const char*>(b.data());
    size_t n = 0;
    while (n < b.size() && p[n] != '\0')
        ++n;
    return std::string(p, n);
}

// Copies text into a buffer, cut to fit with its NUL.
void TextTo(int32_t cookie, const std::string& text) {
    std::span<std::byte> b = BufferFromCookie(cookie);
    if (b.empty()) return;
    size_t n = std::min(text.size(), b.size() - 1);
    std::memcpy(b.data(), text.data(), n);
    b[n] = std::byte{0};
}

// Records are copied in and out, so that a buffer of any alignment is read safely.
template <class T> bool ReadRecord(LPARAM cookie, T& out) {
    std::span<std::byte> b = BufferFromCookie(cookie);
    if (b.size() < sizeof(T)) return false;
    std::memcpy(&out, b.data(), sizeof(T));
    return true;
}
template <class T> void WriteRecord(LPARAM cookie, const T& in) {
    std::span<std::byte> b = BufferFromCookie(cookie);
    if (b.size() >= sizeof(T)) std::memcpy(b.data(), &in, sizeof(T));
}

// ---- the state of each tool-tip window of the thread

constexpr int32_t kDefaultInitial = 500;
constexpr int32_t kDefaultAutoPop = 5000;
constexpr int32_t kDefaultReshow = 100;
constexpr UINT kShowTimer = 1;
constexpr UINT kPopTimer = 2;
constexpr UINT kWatchTimer = 3; // looks whether the pointer is still over the tool
constexpr UINT kWatchInterval = 100;
constexpr int32_t kBorder = 1;
constexpr int32_t kPadX = 2;
constexpr int32_t kPadY = 1;
constexpr int32_t kPointerGap = 20; // the tip's top below the pointer
constexpr COLORREF kFrameColor = 0x000000;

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

thread_local std::map<HWND, TipState> tTips;

TipState* StateOf(HWND tip) {
    auto it = tTips.find(tip);
    return it == tTips.end() ? nullptr : &it->second;
}

Tool* FindTool(TipState& s, HWND hwnd, int32_t id) {
    for (Tool& t : s.tools)
        if (t.hwnd == hwnd && t.id == id) return &t;
    return nullptr;
}

bool Watched(const Tool& t) {
    return (t.flags & TTF_IDISHWND) && (t.flags & TTF_SUBCLASS);
}

// The watched tool of a window (the first, when several name it).
Tool* WatchedTool(TipState& s, HWND window) {
    for (Tool& t : s.tools)
        if (Watched(t) && HWND(t.id) == window) return &t;
    return nullptr;
}

// ---- layout and drawing

FontSpec TipFont() {
    return FontSpec{"Tahoma", EmPixels(8), 400};
}

// The lines of a text: split at line ends, and wrapped at spaces to maxWidth when set.
std::vector<std::string> TipLines(const std::string& text, int32_t maxWidth) {
    const FontSpec font = TipFont();
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        std::string paragraph = text.substr(start, end - start);
        if (maxWidth <= 0) {
            lines.push_back(paragraph);
        } else {
            std::string line;
            size_t pos = 0;
            while (pos <= paragraph.size()) {
                size_t space = paragraph.find(' ', pos);
                if (space == std::string::npos) space = paragraph.size();
                std::string word = paragraph.substr(pos, space - pos);
                std::string wider = line.empty() ? word : line + " " + word;
                if (!line.empty() && TextWidth(font, wider) > maxWidth) {
                    lines.push_back(line);
                    line = word;
                } else {
                    line = wider;
                }
                pos = space + 1;
            }
            lines.push_back(line);
        }
        if (end == text.size()) break;
        start =
            end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    return lines;
}

struct Layout {
    std::vector<std::string> lines;
    int32_t width = 0;
    int32_t height = 0;
    int32_t lineHeight = 0;
};

Layout LayOut(const TipState& s, const std::string& text) {
    Layout l;
    const FontSpec font = TipFont();
    l.lines = TipLines(text, s.maxWidth);
    l.lineHeight = GetTextMetrics(font).height;
    int32_t textWidth = 0;
    for (const std::string& line : l.lines)
        textWidth = std::max(textWidth, TextWidth(font, line));
    l.width = textWidth + 2 * (kBorder + kPadX) + s.margin.left + s.margin.right;
    l.height = l.lineHeight * int32_t(l.lines.size()) + 2 * (kBorder + kPadY) + s.margin.top +
               s.margin.bottom;
    return l;
}

void Paint(HWND tip, const TipState& s, const Layout& l) {
    auto surface = GetWindowSurface(tip);
    if (!surface) return;
    FillBox(*surface, 0, 0, l.width - 1, l.height - 1, s.back);
    DrawBox(*surface, 0, 0, l.width - 1, l.height - 1, kFrameColor);
    HDC dc = GetDC(tip);
    SetDCFont(dc, TipFont());
    SetTextColor(dc, s.fore);
    SetBkMode(dc, TRANSPARENT);
    int32_t x = kBorder + kPadX + s.margin.left;
    int32_t y = kBorder + kPadY + s.margin.top;
    for (const std::string& line : l.lines) {
        RECT r{x, y, l.width - kBorder - kPadX - s.margin.right, y + l.lineHeight};
        DrawTextA(dc, line.c_str(), -1, &r, DT_SINGLELINE | DT_NOPREFIX | DT_LEFT);
        y += l.lineHeight;
    }
}

void Hide(HWND tip, TipState& s) {
    KillTimer(tip, kPopTimer);
    if (!s.shown) return;
    s.shown = false;
    SetWindowPos(tip, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_HIDEWINDOW);
}

// Shows the current tool's tip below the pointer (or re-lays it out where it is).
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

// The pointer is over the current tool's window (the tip itself lets the pointer through).
bool PointerOverCurrent(const TipState& s) {
    if (!s.current) return false;
    POINT pt;
    GetCursorPos(&pt);
    return WindowFromPoint(pt) == s.current;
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
        SetTimer(tip, kShowTimer, UINT(std::max(0, s->pendingDelay)));
        SetTimer(tip, kWatchTimer, kWatchInterval);
    } else if (!s->shown && !s->popped && !(pt == s->lastPoint)) {
        // The pointer has to rest for the delay: a move starts it again.
        s->lastPoint = pt;
        SetTimer(tip, kShowTimer, UINT(std::max(0, s->pendingDelay)));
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

// ---- subclassing of tool windows

LRESULT ToolWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

struct WatchEntry {
    int32_t oldProc = 0;
    std::vector<HWND> tips;
};
thread_local std::map<HWND, WatchEntry> tWatches;
thread_local bool tListening = false;

void ListenForDestroyedWindows() {
    if (tListening) return;
    tListening = true;
    AddWindowListener([](HWND hwnd, WindowEvent e) {
        if (e == WindowEvent::Destroyed) tWatches.erase(hwnd);
    });
}

void Watch(HWND window, HWND tip) {
    if (!IsWindow(window)) return;
    ListenForDestroyedWindows();
    auto it = tWatches.find(window);
    if (it != tWatches.end()) {
        auto& tips = it->second.tips;
        if (std::find(tips.begin(), tips.end(), tip) == tips.end()) tips.push_back(tip);
        return;
    }
    int32_t ours = ProcCookie(&ToolWindowProc);
    WatchEntry entry;
    entry.oldProc = GetWindowLongA(window, GWL_WNDPROC);
    entry.tips.push_back(tip);
    tWatches[window] = entry;
    SetWindowLongA(window, GWL_WNDPROC, ours);
}

// The tip no longer watches the window. The previous procedure goes back only while ours
// is still the window's procedure: a procedure installed over ours saved ours, so ours
// stays in the chain and keeps passing messages on.
void Unwatch(HWND window, HWND tip) {
    auto it = tWatches.find(window);
    if (it == tWatches.end()) return;
    auto& tips = it->second.tips;
    tips.erase(std::remove(tips.begin(), tips.end(), tip), tips.end());
    if (!tips.empty()) return;
    if (GetWindowLongA(window, GWL_WNDPROC) == ProcCookie(&ToolWindowProc)) {
        SetWindowLongA(window, GWL_WNDPROC, it->second.oldProc);
        tWatches.erase(it);
    }
}

void UnwatchUnlessUsed(TipState& s, HWND tip, HWND window) {
    if (!WatchedTool(s, window)) Unwatch(window, tip);
}

LRESULT ToolWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto it = tWatches.find(hwnd);
    if (it == tWatches.end()) return DefWindowProcA(hwnd, msg, wParam, lParam);
    int32_t old = it->second.oldProc;
    if (msg == WM_MOUSEMOVE) {
        std::vector<HWND> tips = it->second.tips;
        for (HWND tip : tips)
            Relay(tip, hwnd);
    }
    return CallWindowProcA(old, hwnd, msg, wParam, lParam);
}

// ---- the messages

LRESULT AddTool(HWND tip, TipState& s, LPARAM lParam) {
    TOOLINFOA ti;
    if (!ReadRecord(lParam, ti) || ti.cbSize < sizeof(TOOLINFOA)) return FALSE_;
    if (FindTool(s, ti.hwnd, ti.uId)) return FALSE_;
    s.tools.push_back(Tool{ti.uFlags, ti.hwnd, ti.uId, ti.rect, ti.hinst, TextFrom(ti.lpszText)});
    if (Watched(s.tools.back())) Watch(HWND(ti.uId), tip);
    return TRUE_;
}

LRESULT DelTool(HWND tip, TipState& s, LPARAM lParam) {
    TOOLINFOA ti;
    if (!ReadRecord(lParam, ti) || ti.cbSize < sizeof(TOOLINFOA)) return FALSE_;
    Tool* t = FindTool(s, ti.hwnd, ti.uId);
    if (!t) return FALSE_;
    bool watched = Watched(*t);
    s.tools.erase(s.tools.begin() + (t - s.tools.data()));
    if (!watched) return TRUE_;
    if (s.current == HWND(ti.uId) && !WatchedTool(s, s.current)) Leave(tip, s);
    UnwatchUnlessUsed(s, tip, HWND(ti.uId));
    return TRUE_;
}

LRESULT UpdateText(HWND tip, TipState& s, LPARAM lParam) {
    TOOLINFOA ti;
    if (!ReadRecord(lParam, ti) || ti.cbSize < sizeof(TOOLINFOA)) return 0;
    Tool* t = FindTool(s, ti.hwnd, ti.uId);
    if (!t) return 0;
    t->text = TextFrom(ti.lpszText);
    if (s.current == HWND(ti.uId)) Refresh(tip, s);
    return 0;
}

LRESULT EnumTools(TipState& s, WPARAM index, LPARAM lParam) {
    TOOLINFOA ti;
    if (!ReadRecord(lParam, ti) || ti.cbSize < sizeof(TOOLINFOA)) return FALSE_;
    if (index >= s.tools.size()) return FALSE_;
    const Tool& t = s.tools[index];
    ti.uFlags = t.flags;
    ti.hwnd = t.hwnd;
    ti.uId = t.id;
    ti.rect = t.rect;
    ti.hinst = t.hinst;
    if (ti.lpszText) TextTo(ti.lpszText, t.text);
    WriteRecord(lParam, ti);
    return TRUE_;
}

LRESULT SetDelay(TipState& s, WPARAM kind, LPARAM value) {
    switch (kind) {
    case TTDT_AUTOMATIC:
        s.initial = value < 0 ? kDefaultInitial : value;
        s.autoPop = value < 0 ? kDefaultAutoPop
                              : int32_t(std::min<int64_t>(int64_t(value) * 10, INT32_MAX));
        s.reshow = value < 0 ? kDefaultReshow : value / 5;
        break;
    case TTDT_RESHOW:
        s.reshow = value < 0 ? kDefaultReshow : value;
        break;
    case TTDT_AUTOPOP:
        s.autoPop = value < 0 ? kDefaultAutoPop : value;
        break;
    case TTDT_INITIAL:
        s.initial = value < 0 ? kDefaultInitial : value;
        break;
    default:
        break;
    }
    return 0;
}

LRESULT GetDelay(const TipState& s, WPARAM kind) {
    switch (kind) {
    case TTDT_AUTOMATIC:
    case TTDT_INITIAL:
        return s.initial;
    case TTDT_RESHOW:
        return s.reshow;
    case TTDT_AUTOPOP:
        return s.autoPop;
    default:
        return 0;
    }
}

LRESULT OnMessage(HWND tip, TipState& s, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case TTM_ADDTOOLA:
        return AddTool(tip, s, lParam);
    case TTM_DELTOOLA:
        return DelTool(tip, s, lParam);
    case TTM_UPDATETIPTEXTA:
        return UpdateText(tip, s, lParam);
    case TTM_GETTOOLCOUNT:
        return LRESULT(s.tools.size());
    case TTM_ENUMTOOLSA:
        return EnumTools(s, wParam, lParam);
    case TTM_SETDELAYTIME:
        return SetDelay(s, wParam, lParam);
    case TTM_GETDELAYTIME:
        return GetDelay(s, wParam);
    case TTM_SETTIPBKCOLOR:
        s.back = COLORREF(wParam);
        Refresh(tip, s);
        return 0;
    case TTM_SETTIPTEXTCOLOR:
        s.fore = COLORREF(wParam);
        Refresh(tip, s);
        return 0;
    case TTM_GETTIPBKCOLOR:
        return LRESULT(s.back);
    case TTM_GETTIPTEXTCOLOR:
        return LRESULT(s.fore);
    case TTM_SETMAXTIPWIDTH: {
        int32_t previous = s.maxWidth;
        s.maxWidth = lParam;
        Refresh(tip, s);
        return previous;
    }
    case TTM_GETMAXTIPWIDTH:
        return s.maxWidth;
    case TTM_SETMARGIN:
        if (ReadRecord(lParam, s.margin)) Refresh(tip, s);
        return 0;
    case TTM_GETMARGIN:
        WriteRecord(lParam, s.margin);
        return 0;
    case WM_TIMER:
        OnTimer(tip, s, UINT(wParam));
        return 0;
    default:
        return DefWindowProcA(tip, msg, wParam, lParam);
    }
}

LRESULT ToolTipProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CREATE) {
        // The parent given at creation is the owner: the tip itself is a top-level popup.
        TipState& s = tTips[hwnd];
        s.owner = GetParent(hwnd);
        if (s.owner) SetParent(hwnd, 0);
        SetWindowLongA(hwnd, GWL_STYLE, LONG(DWORD(GetWindowLongA(hwnd, GWL_STYLE)) | WS_POPUP));
        SetWindowLongA(hwnd, GWL_EXSTYLE,
                       LONG(DWORD(GetWindowLongA(hwnd, GWL_EXSTYLE)) | WS_EX_TRANSPARENT));
        return 0;
    }
    TipState* s = StateOf(hwnd);
    if (!s) return DefWindowProcA(hwnd, msg, wParam, lParam);
    if (msg == WM_DESTROY) {
        std::vector<HWND> windows;
        for (const Tool& t : s->tools)
            if (Watched(t)) windows.push_back(HWND(t.id));
        tTips.erase(hwnd);
        for (HWND w : windows)
            Unwatch(w, hwnd);
        return 0;
    }
    return OnMessage(hwnd, *s, msg, wParam, lParam);
}

} // namespace

MessageBuffer::MessageBuffer(void* data, size_t size)
    : cookie_(tBuffers.Add(std::span<std::byte>(static_cast<std::byte*>(data), size))) {}

MessageBuffer::~MessageBuffer() {
    tBuffers.Remove(cookie_);
}

std::span<std::byte> BufferFromCookie(int32_t cookie) {
    std::span<std::byte> out;
    if (cookie) tBuffers.Use(cookie, [&](std::span<std::byte>& b) { out = b; });
    return out;
}

void InitCommonControls() {
    static std::once_flag once;
    std::call_once(once, [] {
        WNDCLASSA wc;
        wc.lpfnWndProc = &ToolTipProc;
        wc.lpszClassName = TOOLTIPS_CLASSA;
        RegisterClassA(wc);
    });
}

std::optional<ShownToolTip> GetShownToolTip(HWND toolTip) {
    TipState* s = StateOf(toolTip);
    if (!s || !s->shown) return std::nullopt;
    const Tool* t = WatchedTool(*s, s->current);
    if (!t) return std::nullopt;
    ShownToolTip shown;
    shown.tool = t->id;
    shown.text = t->text;
    GetWindowRect(toolTip, &shown.rect);
    return shown;
}

HWND ToolTipOwner(HWND toolTip) {
    TipState* s = StateOf(toolTip);
    return s ? s->owner : 0;
}

} // namespace plat
