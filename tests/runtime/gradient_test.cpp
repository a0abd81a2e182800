#include "runtime/basSideMenu.h"

#include <gtest/gtest.h>

#include <vector>

using namespace tavrin;

namespace {
// Red channel of every pixel of a gradient DIB, in memory order.
std::vector<int> Reds(const std::vector<uint8_t>& bits, int count) {
    std::vector<int> reds;
    for (int i = 0; i < count; ++i) reds.push_back(bits[size_t(i) * 3 + 2]);
    return reds;
}
} // namespace

TEST(GradientPixels, HorizontalStepsRoundHalfToEven) {
    // 0 to 255 over four pixels: steps of 63.75 give 0, 63.75, 127.5, 191.25.
    auto bits = GradientPixels(4, 10, 0x000000, 0x0000FF, 0);
    ASSERT_EQ(bits.size(), 12u);
    EXPECT_EQ(Reds(bits, 4), (std::vector<int>{0, 64, 128, 191}));
}

TEST(GradientPixels, RowsArePaddedAndChannelsInBlueGreenRedOrder) {
    auto bits = GradientPixels(5, 1, 0x00332211, 0x00332211, 0);
    ASSERT_EQ(bits.size(), 16u); // 15 bytes padded to 16
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(bits[size_t(i) * 3 + 0], 0x33);
        EXPECT_EQ(bits[size_t(i) * 3 + 1], 0x22);
        EXPECT_EQ(bits[size_t(i) * 3 + 2], 0x11);
    }
    EXPECT_EQ(bits[15], 0);
}

TEST(GradientPixels, VerticalRunsThroughFourPixelsPerRowFromTheBottom) {
    // 0 to 80 over 2 rows: step 80 / 2 / 4 = 10 per pixel, bottom row first.
    auto bits = GradientPixels(7, 2, 0x000000, 0x000050, 1);
    ASSERT_EQ(bits.size(), 24u);
    EXPECT_EQ(Reds(bits, 8), (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70}));
}

TEST(GradientPixels, HighByteIgnoredAndNothingForEmptyOrUnknown) {
    // A system colour index is painted as its three low bytes.
    auto bits = GradientPixels(1, 1, 0x80000011, 0x80000011, 0);
    ASSERT_EQ(bits.size(), 4u);
    EXPECT_EQ(bits[0], 0x00);
    EXPECT_EQ(bits[2], 0x11);

    struct Case {
        int w, h, direction;
    } empty[] = {{0, 5, 0}, {-3, 5, 0}, {5, 0, 1}, {5, -1, 1}, {5, 5, 2}, {5, 5, -1}};
    for (const auto& c : empty)
        EXPECT_TRUE(GradientPixels(c.w, c.h, 0, 0xFFFFFF, c.direction).empty())
            << c.w << "x" << c.h << " direction " << c.direction;
}

#include "gdi/dc.h"
#include "gdi/surface.h"

#include <memory>

TEST(DrawGradient, PaintsTheRectangleThroughOneStretchedDib) {
    auto surface = std::make_shared<plat::Surface>(6, 5, 0x123456);
    const plat::HDC dc = plat::CreateSurfaceDC(surface);
    DrawGradient(dc, plat::RECT{1, 1, 5, 4}, 0x000000, 0x0000FF, 0);
    for (int y = 1; y < 4; ++y) {
        EXPECT_EQ(surface->At(1, y), 0u);
        EXPECT_EQ(surface->At(2, y), 64u);
        EXPECT_EQ(surface->At(3, y), 128u);
        EXPECT_EQ(surface->At(4, y), 191u);
    }
    EXPECT_EQ(surface->At(0, 1), 0x123456u); // outside the rectangle
    EXPECT_EQ(surface->At(5, 1), 0x123456u);
    EXPECT_EQ(surface->At(1, 4), 0x123456u);

    // Vertical: FromColor at the bottom, every column of a row alike.
    DrawGradient(dc, plat::RECT{0, 0, 6, 5}, 0x00FF0000, 0x00000000, 1);
    EXPECT_EQ(surface->At(0, 4) >> 16, 0xFFu);
    EXPECT_LT(surface->At(0, 0) >> 16, surface->At(0, 4) >> 16);

    // Direction 2 paints nothing.
    const auto before = surface->Pixels();
    DrawGradient(dc, plat::RECT{0, 0, 6, 5}, 0, 0xFFFFFF, 2);
    EXPECT_EQ(surface->Pixels(), before);
    plat::DeleteDC(dc);
}
