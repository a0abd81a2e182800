/*
 * Measures and draws text with the faces FaceFor returns. Measuring splits the text into lines,
 * decodes each from UTF-8 and takes the widest extent. Drawing treats the text as one line, strips
 * "&" prefixes, places it by the format flags and sends glyph masks and filled bars through a
 * Painter. TextWidth counts "&" as a character and includes a slanted face's overhang, while
 * DrawTextA aligns by the advances alone.
 */
#include "gdi/text.h"

#include "gdi/dc.h"
#include "gdi/font_face.h"
#include "gdi/painter.h"
#include "gdi/sys_color.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace plat {

namespace {

// Bad input never stops the decoding: a byte that starts no valid sequence becomes U+FFFD and the
// scan moves on by one byte, so C3 41 gives U+FFFD and then "A".
std::u32string DecodeUtf8(std::string_view s) {
    static constexpr uint8_t kLeadBits[] = {0x7F, 0x1F, 0x0F, 0x07};
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000}; // shorter forms are invalid
    std::u32string out;
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<uint8_t>(s[i]);
        const int extra = b < 0x80            ? 0
                          : (b >> 5) == 0x06 ? 1
                          : (b >> 4) == 0x0E ? 2
                          : (b >> 3) == 0x1E ? 3
                                             : -1;
        // The last continuation byte must lie inside the string. A lead byte with extra = -1 fails
        // first, before it could index the tables.
        bool ok = extra >= 0 && i + size_t(extra) < s.size();
        char32_t cp = ok ? char32_t(b & kLeadBits[extra]) : 0;
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<uint8_t>(s[i + size_t(k)]);
            ok = (c >> 6) == 2;
            // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
            cp = (cp << 6) | (c & 0x3F);
        }
        // Rejects overlong forms, surrogates and values past the Unicode range; C0 80 decodes to
        // 0, below the two-byte minimum of 0x80.
        if (ok && (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        out += ok ? cp : U'\uFFFD';
        i += ok ? size_t(extra) + 1 : 1;
    }
    return out;
}

// A line to draw: its characters and which of them a "&" marked for underlining.
struct Line {
    std::u32string chars;
    std::vector<bool> mnemonic;
};

// Keeps chars and mnemonic equally long, as DrawTextA indexes both with one counter. "&File" gives
// "File" with the F marked; "&&" gives one unmarked "&".
Line ParsePrefixes(const std::u32string& s, bool prefixes) {
    Line line;
    for (size_t i = 0; i < s.size(); ++i) {
        if (prefixes && s[i] == U'&') {
            if (i + 1 >= s.size()) break; // a lone "&" at the end shows nothing
            ++i;
            line.chars += s[i];
            line.mnemonic.push_back(s[i] != U'&');
            continue;
        }
        line.chars += s[i];
        line.mnemonic.push_back(false);
    }
    return line;
}

int32_t LineWidth(FontFace& face, const std::u32string& chars) {
    int64_t w = 0;
    // Summed in 64 bits and clamped on return, so a very long line cannot overflow.
    for (char32_t c : chars) w += face.GlyphOf(c).advance;
    return int32_t(std::min<int64_t>(w, INT32_MAX));
}

// The extent of a line: the sum of its advances, and for a slanted face also the overhang,
// the ink its glyphs lean out past the last advance, so that a box as wide as the extent
// shows the whole line. Upright faces keep the advances alone.
int32_t LineExtent(FontFace& face, const std::u32string& chars, bool italic) {
    if (!italic) return LineWidth(face, chars);
    int64_t pen = 0, right = 0;
    for (char32_t c : chars) {
        const Glyph& g = face.GlyphOf(c);
        // Glyphs without ink, such as a space, do not count here. A single glyph with left 2,
        // width 11 and advance 10 gives right = 13 and pen = 10, so the extent is 13.
        if (g.width > 0) right = std::max(right, pen + g.left + g.width);
        pen += g.advance;
    }
    return int32_t(std::min<int64_t>(std::max(pen, right), INT32_MAX));
}

// "\r\n" counts as one break. There is always at least one line, so empty text has the height of
// one line, and a trailing break adds an empty line. The views point into the caller's text.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Rounds down where plain division rounds toward zero: -3 gives -2, not -1. Centring thus rounds
// the same way when the text is wider than its rectangle.
int64_t FloorHalf(int64_t v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

} // namespace

TextMetrics GetTextMetrics(const FontSpec& font) {
    const FaceMetrics& m = FaceFor(font).Metrics();
    return {m.ascent, m.descent, m.height};
}

int32_t TextWidth(const FontSpec& font, std::string_view text) {
    FontFace& face = FaceFor(font);
    int32_t widest = 0;
    for (auto line : SplitLines(text))
        widest = std::max(widest, LineExtent(face, DecodeUtf8(line), font.italic));
    return widest;
}

int32_t TextHeight(const FontSpec& font, std::string_view text) {
    return FaceFor(font).Metrics().height * int32_t(SplitLines(text).size());
}

int32_t DrawTextA(HDC hdc, const char* text, int32_t count, RECT* rect, UINT format) {
    if (!text || !rect) return 0;
    const auto state = GetDCState(hdc);
    const auto surface = GetDCSurface(hdc);
    if (!state || !surface) return 0;
    // A negative count means the text ends at its NUL; otherwise count is an upper limit and an
    // earlier NUL still ends it.
    const size_t length = count < 0 ? std::strlen(text) : strnlen(text, size_t(count));

    FontFace& face = FaceFor(state->font);
    const FaceMetrics& m = face.Metrics();
    const Line line = ParsePrefixes(DecodeUtf8({text, length}), !(format & DT_NOPREFIX));
    const int32_t width = LineWidth(face, line.chars);

    const RECT r = *rect;
    int64_t x = r.left, y = r.top;
    // Centring wins when both flags are set. With left 0, right 100 and width 31, x is 69 / 2 =
    // 34.
    if (format & DT_CENTER)
        x = FloorHalf(int64_t(r.left) + r.right - width);
    else if (format & DT_RIGHT)
        x = int64_t(r.right) - width;
    // The vertical flags act only together with DT_SINGLELINE; otherwise the text stays at the
    // top.
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        y = FloorHalf(int64_t(r.top) + r.bottom - m.height);
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
        y = int64_t(r.bottom) - m.height;
    // Half the int32_t range leaves headroom for the 32-bit additions to the pen and baseline
    // below.
    if (x < INT32_MIN / 2 || x > INT32_MAX / 2 || y < INT32_MIN / 2 || y > INT32_MAX / 2)
        return m.height; // nowhere near any surface

    Painter painter = (format & DT_NOCLIP) ? Painter(*surface) : Painter(*surface, r);
    // A colour that cannot be translated falls back to black ink, or to a white background,
    // instead of raising an error.
    const COLORREF ink = TryTranslateColor(state->textColor).value_or(0);
    // The background goes first, since it would cover glyphs already drawn.
    if (state->bkMode == OPAQUE)
        painter.Fill({int32_t(x), int32_t(y), int32_t(x + width), int32_t(y + m.height)},
                     TryTranslateColor(state->bkColor).value_or(0xFFFFFF));

    const int32_t baseline = int32_t(y) + m.ascent;
    const int32_t underlineTop = baseline + m.underlineRow;
    int32_t pen = int32_t(x);
    for (size_t i = 0; i < line.chars.size(); ++i) {
        const Glyph& g = face.GlyphOf(line.chars[i]);
        // g.top counts rows upward from the baseline, hence the subtraction.
        painter.Mask(pen + g.left, baseline - g.top, g.mask.data(), g.width, g.height, ink);
        if (line.mnemonic[i])
            painter.Fill({pen, underlineTop, pen + g.advance, underlineTop + m.underlineThickness},
                         ink);
        pen += g.advance;
    }
    // The pen now stands after the last advance, so these bars span the whole line.
    if (state->font.underline)
        painter.Fill({int32_t(x), underlineTop, pen, underlineTop + m.underlineThickness}, ink);
    if (state->font.strikethrough) {
        const int32_t top = baseline - m.strikeRow;
        painter.Fill({int32_t(x), top, pen, top + m.strikeThickness}, ink);
    }
    return m.height;
}

} // namespace plat
