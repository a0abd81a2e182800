// The tool-tip window class: its tools and settings, the messages that change them, and the
// subclassing through which it sees the mouse moves of tool windows. Timing and painting
// live in tooltip_timing.cpp and tooltip_paint.cpp.

#include "controls/tooltip.h"

#include "controls/tooltip_state.h"
#include "win32/handle_table.h"
#include "win32/messages.h"
#include "win32/window.h"
#include "win32/window_proc.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace plat {
namespace tooltip_detail {

namespace {
thread_local std::map<HWND, TipState> tTips;
} // namespace

TipState* StateOf(HWND tip) {
    auto it = tTips.find(tip);
    return it == tTips.end() ? nullptr : &it->second;
}

} // namespace tooltip_detail

namespace {

using namespace tooltip_detail;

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
    } else if (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN || msg == WM_MBUTTONDOWN) {
        std::vector<HWND> tips = it->second.tips;
        for (HWND tip : tips)
            Pressed(tip, hwnd);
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
    std::string text = TextFrom(ti.lpszText);
    const bool changed = text != t->text;
    t->text = std::move(text);
    if (changed && s.current == HWND(ti.uId) && Watched(*t)) ShowAnew(tip, s);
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
