#pragma once
// The common-controls tool-tip window class "tooltips_class32".
//
// A tool-tip window keeps a list of tools. A tool registered with TTF_IDISHWND is a whole
// window (uId is its handle); with TTF_SUBCLASS the tool-tip window subclasses that window
// (GWL_WNDPROC) to see its mouse moves. While the pointer rests over a tool's window the tip
// appears after the initial delay, below the pointer; it goes after the auto-pop delay, when
// the pointer leaves the window, when the tool is removed or its text becomes empty, and
// when a mouse button goes down in the window (then not again until the pointer has left
// and come back). A new text for the tool under the pointer (its owner retargeting one
// window's tool) is shown below the pointer with the full auto-pop time again. A tool
// with an empty text shows no tip. Texts are drawn in Tahoma 8 on the tip colour, wrapped
// at spaces to the maximum tip width when one is set, a word wider than that broken at the
// width (explicit line breaks always count). Texts are drawn as typed: "&" is no mnemonic
// prefix ("&&" shows two) and a tab is the font's glyph for it, with no tab stops.
//
// The window is created as CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, TTS_ALWAYSTIP,
// 0, 0, 0, 0, owner, ...) after InitCommonControls. Its parent becomes its owner: the tip
// is a top-level popup window (so it can be seen while its owner is hidden), and
// ToolTipOwner reads the owner back. The pointer passes through the tip (WS_EX_TRANSPARENT):
// moves over it still reach the window below.
//
// Memory in message parameters: LPARAM is 32 bits wide on this platform, so a record (the
// tool record, a margin rectangle) and a text travel as cookies of a MessageBuffer, a
// per-thread table entry naming the caller's memory and its size for as long as the
// MessageBuffer lives. TOOLINFOA is laid out as the 40-byte record of the first version,
// with its text as such a cookie. Texts read back (TTM_ENUMTOOLSA) are cut to the size of
// the buffer the caller registered, terminating NUL included: nothing is written past it.

#include "win32/types.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace plat {

inline constexpr const char* TOOLTIPS_CLASSA = "tooltips_class32";

// Window style: tips show also while the owner window is inactive (always the case here).
inline constexpr DWORD TTS_ALWAYSTIP = 0x01;

// Tool flags.
inline constexpr UINT TTF_IDISHWND = 0x0001; // uId is the tool's window handle
inline constexpr UINT TTF_SUBCLASS = 0x0010; // watch the tool window's mouse messages

// Delay kinds (wParam of TTM_SETDELAYTIME and TTM_GETDELAYTIME).
inline constexpr WPARAM TTDT_AUTOMATIC = 0; // set: initial = v, auto-pop = 10 v, reshow = v / 5
inline constexpr WPARAM TTDT_RESHOW = 1;    // from one tool's tip to the next
inline constexpr WPARAM TTDT_AUTOPOP = 2;   // how long a tip stays
inline constexpr WPARAM TTDT_INITIAL = 3;   // resting time before a tip shows

// Messages. lParam "record" is the cookie of a MessageBuffer over a TOOLINFOA; "rect" over
// a RECT.
inline constexpr UINT TTM_SETDELAYTIME = 0x0403;   // wParam kind, lParam ms (< 0: default)
inline constexpr UINT TTM_ADDTOOLA = 0x0404;       // record; TRUE when added (FALSE: bad
                                                   // record, or hwnd + uId known already)
inline constexpr UINT TTM_DELTOOLA = 0x0405;       // record (hwnd + uId); TRUE when removed
inline constexpr UINT TTM_UPDATETIPTEXTA = 0x040C; // record (hwnd + uId, new text)
inline constexpr UINT TTM_GETTOOLCOUNT = 0x040D;
inline constexpr UINT TTM_ENUMTOOLSA = 0x040E;      // wParam index, record filled; FALSE past
                                                    // the end. lpszText 0: no text wanted
inline constexpr UINT TTM_SETTIPBKCOLOR = 0x0413;   // wParam colour
inline constexpr UINT TTM_SETTIPTEXTCOLOR = 0x0414; // wParam colour
inline constexpr UINT TTM_GETDELAYTIME = 0x0415;    // wParam kind (automatic: the initial)
inline constexpr UINT TTM_GETTIPBKCOLOR = 0x0416;
inline constexpr UINT TTM_GETTIPTEXTCOLOR = 0x0417;
inline constexpr UINT TTM_SETMAXTIPWIDTH = 0x0418; // lParam pixels (-1: none); the previous
inline constexpr UINT TTM_GETMAXTIPWIDTH = 0x0419;
inline constexpr UINT TTM_SETMARGIN = 0x041A; // rect
inline constexpr UINT TTM_GETMARGIN = 0x041B; // rect

// The tool record: cbSize, uFlags, hwnd, uId, rect, hinst and the text, 40 bytes.
struct TOOLINFOA {
    UINT cbSize = 0;
    UINT uFlags = 0;
    HWND hwnd = 0;   // the window the tool belongs to (its container), or 0
    int32_t uId = 0; // with TTF_IDISHWND: the tool's window handle
    RECT rect;       // not used with TTF_IDISHWND
    HINSTANCE hinst = 0;
    int32_t lpszText = 0; // MessageBuffer cookie of a NUL-terminated text; 0: none
};
static_assert(sizeof(TOOLINFOA) == 40);

// Registers the common-controls window classes of this process (tooltips_class32).
void InitCommonControls();

// Lends memory to a message for the lifetime of this object: Cookie() goes into the
// message parameter, and the receiver reaches the memory through BufferFromCookie on the
// same thread. Neither copyable nor movable.
class MessageBuffer {
  public:
    MessageBuffer(void* data, size_t size);
    template <class T> explicit MessageBuffer(T& record) : MessageBuffer(&record, sizeof(T)) {}
    // A text buffer: the string's bytes and its terminating NUL (its size() + 1 bytes).
    explicit MessageBuffer(std::string& text) : MessageBuffer(text.data(), text.size() + 1) {}
    ~MessageBuffer();
    MessageBuffer(const MessageBuffer&) = delete;
    MessageBuffer& operator=(const MessageBuffer&) = delete;

    int32_t Cookie() const { return cookie_; }

  private:
    int32_t cookie_ = 0;
};

// The memory behind a cookie of this thread; empty for 0 or an unknown cookie.
std::span<std::byte> BufferFromCookie(int32_t cookie);

// ---- For tests and hosts that look at tips.

// The tip a tool-tip window shows now: which tool, its text and the window's rectangle
// (screen pixels). None while it shows nothing, or for a window of another class.
struct ShownToolTip {
    int32_t tool = 0; // the tool's uId
    std::string text;
    RECT rect;
};
std::optional<ShownToolTip> GetShownToolTip(HWND toolTip);
// The window a tool-tip window was created for (its owner); 0 for another window.
HWND ToolTipOwner(HWND toolTip);

} // namespace plat
