#include "gdi/blit.h"
#include "gdi/sys_color.h"
#include "gdi/dc.h"
#include "gdi/draw.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace plat;

namespace {

struct SurfaceDC {
    std::shared_ptr<Surface> surface;
    HDC hdc;
    SurfaceDC(int32_t w, int32_t h, COLORREF back = 0xFFFFFF)
        : surface(std::make_shared<Surface>(w, h, back)), hdc(CreateSurfaceDC(surface)) {}
    ~SurfaceDC() { DeleteDC(hdc); }
};

// A 24-bit DIB of w x h pixels, rows bottom-up and padded to 4 bytes; pixel(x, y) gives
// the colour of image row y (0 is the top row).
struct Dib {
    BITMAPINFO info{};
    std::vector<uint8_t> bits;
    template <class F> Dib(int32_t w, int32_t h, F pixel) {
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = h;
        const size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
        bits.assign(stride * size_t(h), 0xEE); // padding bytes must not be read as pixels
        for (int32_t y = 0; y < h; ++y)
            for (int32_t x = 0; x < w; ++x) {
                const uint32_t c = pixel(x, y);
                uint8_t* p = bits.data() + stride * size_t(h - 1 - y) + size_t(x) * 3;
                p[0] = uint8_t(c >> 16), p[1] = uint8_t(c >> 8), p[2] = uint8_t(c);
            }
    }
};

// The source index each of n destination pixels takes when m source pixels are stretched.
std::vector<int32_t> SourceIndexes(const Surface& s, int32_t n, bool alongY) {
    std::vector<int32_t> got;
    for (int32_t i = 0; i < n; ++i) got.push_back(int32_t(alongY ? s.At(0, i) : s.At(i, 0)));
    return got;
}

} // namespace

TEST(StretchDIBits, GradientRowStretchedOverTheRectangleHeight) {
    // The horizontal gradient's row: red 0, 64, 128, 191 in one 4-pixel DIB row.
    const uint32_t row[] = {0, 64, 128, 191};
    Dib dib(4, 1, [&](int32_t x, int32_t) { return row[x]; });
    SurfaceDC dc(6, 27, 0x00FF00);
    EXPECT_EQ(StretchDIBits(dc.hdc, 1, 1, 4, 25, 0, 0, 4, 1, dib.bits.data(), &dib.info,
                            DIB_RGB_COLORS, SRCCOPY),
              1);
    for (int32_t y = 0; y < 27; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            const bool inside = x >= 1 && x < 5 && y >= 1 && y < 26;
            EXPECT_EQ(dc.surface->At(x, y), inside ? row[x - 1] : 0x00FF00) << x << "," << y;
        }
}

TEST(StretchDIBits, FourColumnBlockStretchedToTheRectangleWidth) {
    // The vertical gradient's block: 4 columns by 3 rows; memory starts with the bottom row.
    Dib dib(4, 3, [](int32_t x, int32_t y) { return uint32_t(y * 16 + x); });
    SurfaceDC dc(10, 3);
    ASSERT_EQ(StretchDIBits(dc.hdc, 0, 0, 10, 3, 0, 0, 4, 3, dib.bits.data(), &dib.info,
                            DIB_RGB_COLORS, SRCCOPY),
              3);
    // Column x takes source column floor((2x + 1) * 4 / 20).
    const int32_t columns[10] = {0, 0, 1, 1, 1, 2, 2, 3, 3, 3};
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 10; ++x)
            EXPECT_EQ(dc.surface->At(x, y), uint32_t(y * 16 + columns[x])) << x << "," << y;
}

TEST(StretchDIBits, RowPaddingAndBottomUpSourceOrigin) {
    // Width 1: 3 bytes of pixel and 1 byte of padding per row.
    Dib dib(1, 3, [](int32_t, int32_t y) { return 0x112233u * uint32_t(y + 1); });
    SurfaceDC dc(1, 3, 0);
    StretchDIBits(dc.hdc, 0, 0, 1, 3, 0, 0, 1, 3, dib.bits.data(), &dib.info, DIB_RGB_COLORS,
                  SRCCOPY);
    EXPECT_EQ(dc.surface->At(0, 0), 0x112233u);
    EXPECT_EQ(dc.surface->At(0, 2), 0x336699u);
    // Source y counts from the bottom row: (0, 0, 1, 1) is the image's last row.
    SurfaceDC one(1, 1, 0);
    StretchDIBits(one.hdc, 0, 0, 1, 1, 0, 0, 1, 1, dib.bits.data(), &dib.info, DIB_RGB_COLORS,
                  SRCCOPY);
    EXPECT_EQ(one.surface->At(0, 0), 0x336699u);
}

TEST(StretchDIBits, RefusesWhatItDoesNotSupportAndDrawsNothing) {
    Dib dib(2, 2, [](int32_t, int32_t) { return 0x123456u; });
    struct Case {
        const char* what;
        void (*change)(BITMAPINFOHEADER&);
    } cases[] = {
        {"header size", [](BITMAPINFOHEADER& h) { h.biSize = 12; }},
        {"planes", [](BITMAPINFOHEADER& h) { h.biPlanes = 2; }},
        {"bit count", [](BITMAPINFOHEADER& h) { h.biBitCount = 8; }},
        {"compression", [](BITMAPINFOHEADER& h) { h.biCompression = 1; }},
        {"width", [](BITMAPINFOHEADER& h) { h.biWidth = 0; }},
        {"height", [](BITMAPINFOHEADER& h) { h.biHeight = 0; }},
        {"huge", [](BITMAPINFOHEADER& h) { h.biWidth = 1 << 30; }},
    };
    for (const auto& c : cases) {
        Dib bad = dib;
        c.change(bad.info.bmiHeader);
        SurfaceDC dc(2, 2, 0);
        EXPECT_EQ(StretchDIBits(dc.hdc, 0, 0, 2, 2, 0, 0, 2, 2, bad.bits.data(), &bad.info,
                                DIB_RGB_COLORS, SRCCOPY),
                  0)
            << c.what;
        EXPECT_EQ(dc.surface->At(0, 0), 0u) << c.what;
    }
    SurfaceDC dc(2, 2, 0);
    EXPECT_EQ(StretchDIBits(dc.hdc, 0, 0, 2, 2, 0, 0, 2, 2, dib.bits.data(), &dib.info,
                            DIB_RGB_COLORS, 0x00F00021 /* PATCOPY */),
              0);
    EXPECT_EQ(StretchDIBits(dc.hdc, 0, 0, 2, 2, 0, 0, 2, 2, nullptr, &dib.info, DIB_RGB_COLORS,
                            SRCCOPY),
              0);
}

TEST(Stretching, TwentyOneRowsOntoTwentyFiveByCentreSampling) {
    Surface source(1, 21);
    for (int32_t y = 0; y < 21; ++y) source.Set(0, y, uint32_t(y));
    Surface dest(1, 25);
    PaintPicture(dest, source.View(), 0, 0, 1, 25);
    // Row y takes source row floor((2y + 1) * 21 / 50): rows 2, 7, 13 and 18 appear twice.
    const std::vector<int32_t> want = {0,  1,  2,  2,  3,  4,  5,  6,  7,  7,  8,  9, 10,
                                       11, 12, 13, 13, 14, 15, 16, 17, 18, 18, 19, 20};
    EXPECT_EQ(SourceIndexes(dest, 25, true), want);
}

TEST(Stretching, ShrinkingAndMirroringFollowTheSameRule) {
    Surface source(7, 1);
    for (int32_t x = 0; x < 7; ++x) source.Set(x, 0, uint32_t(x));
    Surface shrunk(3, 1), mirrored(7, 1);
    PaintPicture(shrunk, source.View(), 0, 0, 3, 1);
    PaintPicture(mirrored, source.View(), 7, 0, -7, 1);
    EXPECT_EQ(SourceIndexes(shrunk, 3, false), (std::vector<int32_t>{1, 3, 5}));
    EXPECT_EQ(SourceIndexes(mirrored, 7, false), (std::vector<int32_t>{6, 5, 4, 3, 2, 1, 0}));
}

TEST(BitBlt, CopiesBetweenContextsAndWithinOneSurface) {
    SurfaceDC a(4, 1, 0), b(4, 1, 0);
    for (int32_t x = 0; x < 4; ++x) a.surface->Set(x, 0, uint32_t(x + 1));
    EXPECT_EQ(BitBlt(b.hdc, 1, 0, 3, 1, a.hdc, 0, 0, SRCCOPY), TRUE_);
    EXPECT_EQ(SourceIndexes(*b.surface, 4, false), (std::vector<int32_t>{0, 1, 2, 3}));
    // Overlapping copy to the right reads the pixels as they were.
    EXPECT_EQ(BitBlt(a.hdc, 1, 0, 3, 1, a.hdc, 0, 0, SRCCOPY), TRUE_);
    EXPECT_EQ(SourceIndexes(*a.surface, 4, false), (std::vector<int32_t>{1, 1, 2, 3}));
    // Source pixels outside the source image leave the destination alone.
    EXPECT_EQ(BitBlt(b.hdc, 0, 0, 4, 1, a.hdc, 2, 0, SRCCOPY), TRUE_);
    EXPECT_EQ(SourceIndexes(*b.surface, 4, false), (std::vector<int32_t>{2, 3, 2, 3}));
    // Operations without a source need none.
    EXPECT_EQ(BitBlt(b.hdc, 0, 0, 1, 1, 0, 0, 0, WHITENESS), TRUE_);
    EXPECT_EQ(b.surface->At(0, 0), 0xFFFFFFu);
}

TEST(DeviceContext, StaleHandlesAndGoneSurfacesFailCleanly) {
    auto surface = std::make_shared<Surface>(2, 2);
    HDC hdc = CreateSurfaceDC(surface);
    ASSERT_NE(hdc, 0);
    EXPECT_EQ(SetBkMode(hdc, OPAQUE), TRANSPARENT); // transparent text by default
    EXPECT_EQ(SetTextColor(hdc, 0x80000011), 0u);
    EXPECT_EQ(GetTextColor(hdc), 0x99A8ACu); // grey text, translated
    EXPECT_EQ(SetTextColor(hdc, 0x80000063), CLR_INVALID);
    EXPECT_EQ(SetStretchBltMode(hdc, 9), 0);
    EXPECT_EQ(SetStretchBltMode(hdc, COLORONCOLOR), BLACKONWHITE);

    surface.reset(); // the surface's owner let it go
    EXPECT_EQ(BitBlt(hdc, 0, 0, 1, 1, 0, 0, 0, WHITENESS), FALSE_);
    EXPECT_EQ(GetBkMode(hdc), 0);
    EXPECT_EQ(DeleteDC(hdc), TRUE_);
    EXPECT_EQ(DeleteDC(hdc), FALSE_);

    auto other = std::make_shared<Surface>(1, 1);
    HDC reused = CreateSurfaceDC(other);
    EXPECT_NE(reused, hdc); // same slot, new generation
    EXPECT_EQ(GetBkMode(hdc), 0);
    DeleteDC(reused);
}
