// The tool-tip window's painting: lines wrapped to the maximum width, the tip's size, and
// the frame, background and text drawn on its surface.

#include "controls/tooltip_state.h"

#include "automation/utf.h"
#include "gdi/dc.h"
#include "gdi/draw.h"
#include "gdi/text.h"
#include "gdi/window_surface.h"

#include <algorithm>

namespace plat::tooltip_detail {
namespace {

constexpr int32_t kBorder = 1;
constexpr int32_t kPadX = 2;
constexpr int32_t kPadY = 1;
constexpr COLORREF kFrameColor = 0x000000;

FontSpec TipFont() {
    return FontSpec{"Tahoma", EmPixels(8), 400};
}

// The length of the longest start of `line` (whole characters, at least one) that fits
// into maxWidth.
size_t FittingPrefix(const FontSpec& font, const std::string& line, int32_t maxWidth) {
    // The end of the character at `at`; a byte that starts no valid sequence counts alone.
    auto nextChar = [&](size_t at) {
        char32_t cp = 0;
        return at + std::max<size_t>(1, Utf8Decode(line, at, cp));
    };
    size_t fits = nextChar(0);
    for (size_t at = fits; at < line.size();) {
        at = nextChar(at);
        if (TextWidth(font, line.substr(0, at)) > maxWidth) break;
        fits = at;
    }
    return fits;
}

// The lines of a text: split at line ends, and wrapped at spaces to maxWidth when set; a
// word wider than maxWidth by itself is broken at the width.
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
                while (TextWidth(font, line) > maxWidth) {
                    const size_t cut = FittingPrefix(font, line, maxWidth);
                    lines.push_back(line.substr(0, cut));
                    line.erase(0, cut);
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

} // namespace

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

} // namespace plat::tooltip_detail
