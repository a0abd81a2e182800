/*
 * Checks text from font lookup and metrics to the pixels DrawTextA leaves on a surface. Most
 * rendering tests draw the same text on two white Canvas objects, once with the feature under test
 * and once without it or placed by hand, and compare the pixels; the expected positions come from
 * TextWidth and GetTextMetrics. The fixed numbers, such as a line height of 13 for 8 points, hold
 * for Tahoma, which one test expects in Wine's font folder.
 */
#include "automation/font.h"
#include "gdi/dc.h"
#include "gdi/font_face.h"
#include "gdi/text.h"
#include "pixel_art.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

using namespace plat;

namespace {

FontSpec Tahoma(double points, bool bold = false) {
    FontSpec f;
    f.name = "Tahoma";
    f.emPixels = EmPixels(points);
    f.weight = bold ? 700 : 400;
    return f;
}

// A white surface with a device context drawing on it in one font. The surface must stay declared
// before hdc, since members are initialised in that order and CreateSurfaceDC needs the finished
// surface.
struct Canvas {
    std::shared_ptr<Surface> surface;
    HDC hdc;
    explicit Canvas(const FontSpec& font, int32_t w = 120, int32_t h = 30)
        : surface(std::make_shared<Surface>(w, h, 0xFFFFFF)), hdc(CreateSurfaceDC(surface)) {
        SetDCFont(hdc, font);
    }
    ~Canvas() { DeleteDC(hdc); }
    // The rectangle is taken by value, so whatever DrawTextA does to it, the caller's box stays as
    // it was. A count of -1 means the text ends at its terminating zero; the result is the height
    // of the text.
    int32_t Draw(const char* text, RECT r, UINT format) {
        return DrawTextA(hdc, text, -1, &r, format);
    }
    // Counts every pixel that is not white, so a filled background counts as ink too.
    int32_t Ink() const {
        int32_t n = 0;
        for (uint32_t c : surface->Pixels()) n += c != 0xFFFFFF;
        return n;
    }
    // Smallest rectangle around the ink, with right and bottom exclusive: a single pixel at (3, 4)
    // gives {3, 4, 4, 5}. A blank canvas gives the inverted start values, left INT32_MAX and right
    // INT32_MIN.
    RECT InkBounds() const {
        RECT b{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (int32_t y = 0; y < surface->Height(); ++y)
            for (int32_t x = 0; x < surface->Width(); ++x)
                if (surface->At(x, y) != 0xFFFFFF)
                    b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x + 1),
                         std::max(b.bottom, y + 1)};
        return b;
    }
};

constexpr UINT kSingle = DT_SINGLELINE;

} // namespace

TEST(FontMetrics, PointSizesAndTahomaLineHeights) {
    // The em sizes are points * 4 / 3 rounded, as at 96 pixels per inch: 8 points are 10.67, so
    // 11, while 9.75 gives exactly 13.
    const struct {
        double points;
        int32_t em, ascent, height;
    } cases[] = {{8, 11, 11, 13}, {9.75, 13, 13, 16}, {11.25, 15, 15, 18}};
    for (const auto& c : cases) {
        EXPECT_EQ(EmPixels(c.points), c.em) << c.points;
        const TextMetrics m = GetTextMetrics(Tahoma(c.points));
        EXPECT_EQ(m.ascent, c.ascent) << c.points;
        EXPECT_EQ(m.height, c.height) << c.points;
        EXPECT_EQ(TextHeight(Tahoma(c.points), "A"), c.height) << c.points;
    }
    // Three lines of 13 pixels; "\r\n" counts as one break, otherwise this would be 52.
    EXPECT_EQ(TextHeight(Tahoma(8), "one\r\ntwo\nthree"), 39);
    // The width of several lines is that of the widest one.
    EXPECT_EQ(TextWidth(Tahoma(8), "ab\nabab"), TextWidth(Tahoma(8), "abab"));
    EXPECT_EQ(TextWidth(Tahoma(8), ""), 0);
}

TEST(FontMetrics, FontObjectsConvertToPixelSizes) {
    StdFont font("Tahoma", 9.75, true);
    font.SetUnderline(true);
    const FontSpec spec = FontSpecOf(font);
    EXPECT_EQ(spec.name, "Tahoma");
    EXPECT_EQ(spec.emPixels, 13);
    EXPECT_EQ(spec.weight, 700);
    EXPECT_TRUE(spec.underline);
    EXPECT_FALSE(spec.italic);
}

TEST(FontResolution, TahomaComesFromTheWineFontsFolder) {
    // The lower-case "tahoma" shows that case is ignored in family names, and bold has a file of
    // its own rather than a thickened regular face.
    const struct {
        const char* family;
        bool bold;
        const char* file;
    } cases[] = {
        {"Tahoma", false, "/usr/share/wine/fonts/tahoma.ttf"},
        {"tahoma", true, "/usr/share/wine/fonts/tahomabd.ttf"},
    };
    for (const auto& c : cases) EXPECT_EQ(ResolveFont(c.family, c.bold, false).file, c.file);
    const ResolvedFont other = ResolveFont("No Such Family 123", false, false);
    EXPECT_FALSE(other.file.empty());
    // The result names the face really used, not the family asked for.
    EXPECT_NE(other.family, "No Such Family 123");
}

TEST(FontMetrics, UnknownFamiliesFallBackToASansFace) {
    FontSpec f = Tahoma(8);
    f.name = "No Such Family 123";
    EXPECT_GT(TextWidth(f, "Hello"), 0);
    EXPECT_GT(GetTextMetrics(f).height, 0);
}

TEST(TextDecoding, InvalidUtf8ShowsOneReplacementPerBadByte) {
    const FontSpec font = Tahoma(8);
    const std::string bad = "\xEF\xBF\xBD"; // U+FFFD
    const struct {
        const char* text;
        // Valid UTF-8 that must measure the same as the broken text, with one U+FFFD for each byte
        // that can't be decoded. The three bytes ED A0 80 thus give three replacements, not one
        // for the whole sequence.
        std::string same;
    } cases[] = {
        {"\xC3(", bad + "("},                    // lead byte without continuation
        {"\xC0\xAF", bad + bad},                 // overlong form
        {"\xED\xA0\x80", bad + bad + bad},       // surrogate
        {"\xF0\x9F\x98", bad + bad + bad},       // cut-off four-byte form
        {"\xF4\x90\x80\x80", bad + bad + bad + bad}, // beyond Unicode
        {"a\x80" "b", "a" + bad + "b"},          // stray continuation byte
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextWidth(font, c.text), TextWidth(font, c.same)) << c.same.size();
    // If the replacement had no width, the comparisons above would hold for any number of them.
    ASSERT_GT(TextWidth(font, bad), 0);
    EXPECT_NE(TextWidth(font, "\xC3\x84"), TextWidth(font, bad)); // a valid letter
}

TEST(FontRendering, BoldIsVisiblyBoldAtEverySize) {
    for (double points : {8.0, 9.75, 14.25}) {
        Canvas regular(Tahoma(points), 200, 40), bold(Tahoma(points, true), 200, 40);
        regular.Draw("Hello minimum", {0, 0, 200, 40}, kSingle);
        bold.Draw("Hello minimum", {0, 0, 200, 40}, kSingle);
        // Bold must leave over a quarter more ink: with 400 regular pixels it needs at least 501.
        EXPECT_GT(bold.Ink(), regular.Ink() * 5 / 4) << points;
        EXPECT_GT(TextWidth(Tahoma(points, true), "Hello minimum"),
                  TextWidth(Tahoma(points), "Hello minimum"))
            << points;
    }
}

TEST(FontRendering, UnderlineAndStrikethroughAreLinesUnderAndThroughTheText) {
    const FontSpec plainFont = Tahoma(8);
    const TextMetrics m = GetTextMetrics(plainFont);
    const int32_t w = TextWidth(plainFont, "Lines");
    const struct {
        bool underline;
        // At 8 points the ascent is 11, so the underline is row 12 and the strikethrough row 7;
        // drawing from y = 1 puts them on canvas rows 13 and 8.
        int32_t row; // the row of the line, from the text's top
    } cases[] = {{true, m.ascent + 1}, {false, m.ascent - 4}};
    for (const auto& c : cases) {
        FontSpec styled = plainFont;
        (c.underline ? styled.underline : styled.strikethrough) = true;
        Canvas plain(plainFont), lined(styled);
        plain.Draw("Lines", {2, 1, 120, 30}, kSingle);
        lined.Draw("Lines", {2, 1, 120, 30}, kSingle);
        for (int32_t y = 0; y < 30; ++y)
            for (int32_t x = 0; x < 120; ++x) {
                // The line runs over the full advance width of the text, gaps between letters
                // included, and no pixel outside it may differ from the plain text.
                const bool line = y == 1 + c.row && x >= 2 && x < 2 + w;
                EXPECT_EQ(lined.surface->At(x, y), line ? 0u : plain.surface->At(x, y))
                    << c.underline << " " << x << "," << y;
            }
    }
}

TEST(FontRendering, ItalicIsSlantedWithTheSameAdvances) {
    FontSpec italic = Tahoma(11.25);
    italic.italic = true;
    Canvas upright(Tahoma(11.25)), slanted(italic);
    upright.Draw("Italic", {0, 0, 120, 30}, kSingle);
    slanted.Draw("Italic", {0, 0, 120, 30}, kSingle);
    EXPECT_NE(upright.surface->Pixels(), slanted.surface->Pixels());
    EXPECT_GT(slanted.Ink(), 0);
    // Equal advances mean that turning on italic moves no following letter. The loop also visits
    // the literal's terminating zero, so that glyph is compared as well.
    for (char32_t c : U"Italic")
        EXPECT_EQ(FaceFor(italic).GlyphOf(c).advance, FaceFor(Tahoma(11.25)).GlyphOf(c).advance)
            << char(c);
}

TEST(FontRendering, ItalicExtentsIncludeTheOverhang) {
    // A box as wide as the text's extent shows the whole text, its last glyph included.
    const struct {
        double points;
        bool bold;
        const char* text;
    } cases[] = {{14.25, true, "xpSideMenu 6.5.0"}, {11.25, false, "Italic"}, {8, false, "f0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FontSpec font = Tahoma(c.points, c.bold);
        font.italic = true;
        // Advances alone would be too narrow here, because a slanted last glyph can lean past its
        // own advance.
        const int32_t extent = TextWidth(font, c.text);
        Canvas boxed(font, 200), free(font, 200);
        boxed.Draw(c.text, {0, 0, extent, 30}, kSingle);
        // Without clipping, this canvas shows any ink beyond the extent, which would make the two
        // differ.
        free.Draw(c.text, {0, 0, 200, 30}, kSingle | DT_NOCLIP);
        EXPECT_EQ(boxed.surface->Pixels(), free.surface->Pixels());
        EXPECT_EQ(free.InkBounds().right, extent); // no wider than the ink either
    }
}

TEST(FontRendering, GlyphsAreMonochrome) {
    Canvas c(Tahoma(14.25));
    // With red on white, a smoothed edge would show as a third colour.
    SetTextColor(c.hdc, 0x0000FF);
    c.Draw("Ragged", {0, 0, 120, 30}, kSingle);
    for (uint32_t p : c.surface->Pixels()) ASSERT_TRUE(p == 0xFFFFFF || p == 0x0000FF) << p;
}

TEST(DrawTextA, AlignmentMovesTheLineAsAWhole) {
    const FontSpec font = Tahoma(8);
    // The box below is 100 x 26 and h is 13, so centring vertically starts at 2 + 13 / 2 = 8, the
    // half pixel dropped.
    const int32_t w = TextWidth(font, "Menu"), h = GetTextMetrics(font).height;
    const RECT box{10, 2, 110, 28};
    const struct {
        UINT format;
        int32_t x, y;
    } cases[] = {
        {DT_LEFT, 10, 2},
        {DT_CENTER, 10 + (100 - w) / 2, 2},
        {DT_RIGHT, 110 - w, 2},
        {DT_VCENTER, 10, 2 + (26 - h) / 2},
        {DT_CENTER | DT_VCENTER, 10 + (100 - w) / 2, 2 + (26 - h) / 2},
    };
    for (const auto& c : cases) {
        Canvas aligned(font), placed(font);
        EXPECT_EQ(aligned.Draw("Menu", box, kSingle | c.format), h);
        // The rectangle fits the text exactly, so plain top-left drawing puts it where the aligned
        // call should have.
        placed.Draw("Menu", {c.x, c.y, c.x + w, c.y + h}, kSingle);
        EXPECT_EQ(aligned.surface->Pixels(), placed.surface->Pixels()) << c.format;
        EXPECT_GT(aligned.Ink(), 0);
    }
}

TEST(DrawTextA, ClipsToTheRectangle) {
    const FontSpec font = Tahoma(9.75);
    Canvas whole(font), clipped(font);
    whole.Draw("Clipped text", {5, 2, 120, 30}, kSingle);
    // A rectangle that ends inside the fourth letter and above the baseline.
    const RECT cut{5, 2, 5 + TextWidth(font, "Cli") + 2, 2 + GetTextMetrics(font).ascent - 3};
    clipped.Draw("Clipped text", cut, kSingle);
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 120; ++x) {
            const bool inside = x >= cut.left && x < cut.right && y >= cut.top && y < cut.bottom;
            // Inside the cut the pixels must equal the unclipped ones: clipping hides parts of
            // letters but never moves or drops a whole one that still shows.
            EXPECT_EQ(clipped.surface->At(x, y), inside ? whole.surface->At(x, y) : 0xFFFFFF)
                << x << "," << y;
        }
    EXPECT_GT(clipped.Ink(), 0);
    EXPECT_LT(clipped.Ink(), whole.Ink());
    // Rectangles reaching beyond the surface are clipped to it without harm.
    Canvas edge(font);
    // The result is the full line height, 16, although the rectangle is only 15 high and starts
    // above the surface.
    EXPECT_EQ(edge.Draw("Edge", {-1000, -5, 8, 10}, kSingle | DT_RIGHT), 16);
    EXPECT_LE(edge.InkBounds().right, 8);
}

TEST(DrawTextA, AmpersandUnderlinesTheNextCharacterAndDoubledShowsOne) {
    const FontSpec font = Tahoma(8);
    const TextMetrics m = GetTextMetrics(font);
    Canvas marked(font), plain(font);
    marked.Draw("F&ile", {0, 0, 120, 30}, kSingle);
    plain.Draw("File", {0, 0, 120, 30}, kSingle);
    // The two differ only by a run under the "i", one row below the baseline.
    const int32_t x0 = TextWidth(font, "F"), x1 = TextWidth(font, "Fi");
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 120; ++x) {
            const bool underline = y == m.ascent + 1 && x >= x0 && x < x1;
            if (underline)
                EXPECT_EQ(marked.surface->At(x, y), 0u) << x << "," << y;
            else
                EXPECT_EQ(marked.surface->At(x, y), plain.surface->At(x, y)) << x << "," << y;
        }

    Canvas doubled(font), single(font), trailing(font), none(font);
    doubled.Draw("A && B", {0, 0, 120, 30}, kSingle);
    // DT_NOPREFIX takes the ampersand literally, which gives the reference for the doubled one.
    single.Draw("A & B", {0, 0, 120, 30}, kSingle | DT_NOPREFIX);
    EXPECT_EQ(doubled.surface->Pixels(), single.surface->Pixels());
    // An ampersand at the end has no character to mark and leaves no trace.
    trailing.Draw("AB&", {0, 0, 120, 30}, kSingle);
    none.Draw("AB", {0, 0, 120, 30}, kSingle);
    EXPECT_EQ(trailing.surface->Pixels(), none.surface->Pixels());
}

TEST(DrawTextA, OpaqueModeFillsTheTextBox) {
    const FontSpec font = Tahoma(8);
    Canvas c(font);
    SetBkMode(c.hdc, OPAQUE);
    SetBkColor(c.hdc, 0x00FF00);
    c.Draw("Hi", {3, 4, 100, 30}, kSingle);
    const int32_t w = TextWidth(font, "Hi"), h = GetTextMetrics(font).height;
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 120; ++x) {
            // The background covers the text's own width and height, not the whole rectangle
            // given: rows 4 to 16 at this size. Its pixels are green or black text, hence never
            // white.
            const bool box = x >= 3 && x < 3 + w && y >= 4 && y < 4 + h;
            const uint32_t p = c.surface->At(x, y);
            EXPECT_TRUE(box ? p != 0xFFFFFF : p == 0xFFFFFF) << x << "," << y;
        }
}

TEST(DrawTextA, BadArgumentsDrawNothing) {
    Canvas c(Tahoma(8));
    RECT r{0, 0, 50, 20};
    // A missing device context, text or rectangle gives height 0 instead of an error.
    EXPECT_EQ(DrawTextA(0, "x", -1, &r, kSingle), 0);
    EXPECT_EQ(DrawTextA(c.hdc, nullptr, -1, &r, kSingle), 0);
    EXPECT_EQ(DrawTextA(c.hdc, "x", -1, nullptr, kSingle), 0);
    // A count longer than the text stops at its terminating zero; invalid UTF-8 draws.
    EXPECT_EQ(DrawTextA(c.hdc, "ok", 1000, &r, kSingle), 13);
    // Four undecodable bytes around "(" still make one line of 13 pixels.
    EXPECT_EQ(DrawTextA(c.hdc, "\xC3(\xFF\xE2\x82", -1, &r, kSingle), 13);
}

TEST(FontRendering, ThreadsRenderIndependentlyAndAlike) {
    // Each call builds its own surface and device context, so what the threads could share is only
    // the font code beneath.
    auto render = [](std::vector<uint32_t>& out) {
        Canvas c(Tahoma(9.75, true));
        c.Draw("Threads & fonts", {0, 0, 120, 30}, kSingle);
        out = c.surface->Pixels();
    };
    std::vector<uint32_t> a, b, main;
    // std::ref is needed because std::thread copies its arguments, while render writes through a
    // reference. Both joins must come before a and b are read.
    std::thread t1(render, std::ref(a)), t2(render, std::ref(b));
    t1.join();
    t2.join();
    render(main);
    EXPECT_EQ(a, main);
    EXPECT_EQ(b, main);
}
