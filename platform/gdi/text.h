#pragma once
// Text: metrics, measuring and DrawTextA. Text is UTF-8 (this system's "ANSI" code page);
// invalid bytes show as U+FFFD.

#include "gdi/font_spec.h"
#include "win32/types.h"

#include <cstdint>
#include <string_view>

namespace plat {

struct TextMetrics {
    int32_t ascent = 0;
    int32_t descent = 0;
    int32_t height = 0; // ascent + descent
};

TextMetrics GetTextMetrics(const FontSpec& font);
// Width of the widest line and height of all lines (a line ends at LF, CR LF or CR), as
// the text measuring of controls reports them. Empty text is one line high and 0 wide. A
// line's width is the sum of its advances; an italic line's includes the overhang of its
// slanted glyphs, so that a box of that width clips none of them.
int32_t TextWidth(const FontSpec& font, std::string_view text);
int32_t TextHeight(const FontSpec& font, std::string_view text);

// DrawTextA formats. Supported: one line (DT_SINGLELINE), horizontal alignment, vertical
// alignment of the single line, DT_NOCLIP and DT_NOPREFIX. Formats the library does not use
// (word breaking, tab expansion, ellipses, DT_CALCRECT, ...) are not implemented: without
// DT_SINGLELINE the text is still drawn as one line.
inline constexpr UINT DT_TOP = 0x0;
inline constexpr UINT DT_LEFT = 0x0;
inline constexpr UINT DT_CENTER = 0x1;
inline constexpr UINT DT_RIGHT = 0x2;
inline constexpr UINT DT_VCENTER = 0x4;
inline constexpr UINT DT_BOTTOM = 0x8;
inline constexpr UINT DT_SINGLELINE = 0x20;
inline constexpr UINT DT_NOCLIP = 0x100;
inline constexpr UINT DT_NOPREFIX = 0x800;

// Draws `count` bytes of `text` (count -1: up to the terminating zero; a zero byte ends the
// text in any case) into `rect` on `hdc` with the context's font, text colour and
// background mode (OPAQUE fills the text's box with the background colour), clipped to the
// rectangle. Without DT_NOPREFIX "&" underlines the next character and "&&" draws one "&".
// Returns the text height, or 0 for a bad handle or a null text or rectangle.
int32_t DrawTextA(HDC hdc, const char* text, int32_t count, RECT* rect, UINT format);

} // namespace plat
