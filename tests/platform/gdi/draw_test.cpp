/*
 * Draws on surfaces a few pixels wide and compares the result pixel by pixel, mostly through
 * test::Art, which turns a surface into rows of characters by the kInk legend. Colours are written
 * 0xBBGGRR, so 0x0000FF is red. Many coordinates are chosen to hit an edge: an excluded end point,
 * a corner outside the surface or the limits of int32_t. Surface storage is tested too: when
 * pixels get allocated and what a resize keeps.
 */
#include "automation/error.h"
#include "gdi/draw.h"
#include "pixel_art.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace plat;

namespace {
// A colour missing here prints as '?', so a wrong blend can't pass for one of these three.
const std::map<uint32_t, char> kInk = {{0xFFFFFF, '.'}, {0x000000, '#'}, {0x0000FF, 'r'}};
}

TEST(Draw, BoxOutlineAndFilledBoxIncludeBothCorners) {
    Surface s(7, 5);
    DrawBox(s, 5, 3, 1, 1, 0x000000); // corners in either order
    EXPECT_EQ(test::Art(s, kInk), ".......\n"
                                  ".#####.\n"
                                  ".#...#.\n"
                                  ".#####.\n"
                                  ".......\n");
    Surface f(4, 3);
    FillBox(f, 1, 0, 2, 1, 0x0000FF);
    EXPECT_EQ(test::Art(f, kInk), ".rr.\n"
                                  ".rr.\n"
                                  "....\n");
}

// A surface of one colour holds no pixels until drawn on; every read, resize and clear
// sees the same colours as if it had held them all along.
TEST(Draw, AOneColourSurfaceHoldsNoPixelsUntilDrawnOn) {
    struct Case {
        const char* what;
        std::function<void(Surface&)> step;
        // Expected right after the step, before View() below allocates the pixels itself.
        bool allocated;
        std::vector<uint32_t> row0; // the first row afterwards
    };
    // Two colours need real pixels: growing a white surface in green allocates, growing it in
    // white does not.
    const Case cases[] = {
        {"new", [](Surface&) {}, false, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
        {"cleared in a new colour", [](Surface& s) { s.SetBackColor(0x0000FF); s.Clear(); }, false,
         {0x0000FF, 0x0000FF, 0x0000FF}},
        {"grown in its own colour", [](Surface& s) { s.Resize(3, 4); }, false, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
        {"grown in another colour", [](Surface& s) { s.SetBackColor(0x00FF00); s.Resize(3, 4); }, true,
         {0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
        {"one pixel set", [](Surface& s) { DrawPixel(s, 1, 0, 0x000000); }, true, {0xFFFFFF, 0x000000, 0xFFFFFF}},
        {"filled", [](Surface& s) { FillBox(s, 0, 0, 2, 1, 0x0000FF); }, true, {0x0000FF, 0x0000FF, 0x0000FF}},
    };
    for (const Case& c : cases) {
        Surface s(3, 2);
        c.step(s);
        EXPECT_EQ(s.Allocated(), c.allocated) << c.what;
        EXPECT_EQ(ReadPixel(s, 0, 0), int64_t(c.row0[0])) << c.what;
        const PixelView v = s.View(); // reading the rows holds them
        EXPECT_TRUE(s.Allocated()) << c.what;
        EXPECT_EQ(std::vector<uint32_t>(v.pixels, v.pixels + 3), c.row0) << c.what;
    }
    // Grown in another colour: the old area keeps its colour, the new one takes the new.
    Surface s(2, 1);
    s.SetBackColor(0x00FF00);
    s.Resize(3, 2);
    EXPECT_EQ(ReadPixel(s, 1, 0), 0xFFFFFF);
    EXPECT_EQ(ReadPixel(s, 2, 0), 0x00FF00);
    EXPECT_EQ(ReadPixel(s, 0, 1), 0x00FF00);
}

TEST(Draw, LinesDrawTheFirstPointAndNotTheLast) {
    Surface s(6, 4);
    DrawLine(s, 0, 0, 5, 0, 0x000000);
    // Five steps across and two down: y is 1 + 2x/5 rounded, giving rows 1, 1, 2, 2, 3 for x = 0
    // to 4; (5, 3) is left out.
    DrawLine(s, 0, 1, 5, 3, 0x0000FF);
    DrawLine(s, 5, 2, 5, 2, 0x000000); // no length, nothing drawn
    EXPECT_EQ(test::Art(s, kInk), "#####.\n"
                                  "rr....\n"
                                  "..rr..\n"
                                  "....r.\n");
}

TEST(Draw, EverythingIsClippedToTheSurface) {
    Surface s(4, 3);
    FillBox(s, -5, -5, 0, 0, 0x000000);
    DrawLine(s, -100000, 2, 2, 2, 0x0000FF);
    // The left edge shows at x = 2 in rows 0 and 1 and the bottom edge in row 1; the top and right
    // edges lie outside.
    DrawBox(s, 2, -1, 10, 1, 0x000000);
    DrawPixel(s, -1, 0, 0x0000FF);
    // Without clipping, index 4 in rows of 4 would be the pixel (0, 1).
    DrawPixel(s, 4, 0, 0x0000FF);
    EXPECT_EQ(test::Art(s, kInk), "#.#.\n"
                                  "..##\n"
                                  "rr..\n");
    // A picture larger than the surface placed at a negative position.
    Surface big(10, 10, 0x000000);
    big.Set(3, 3, 0x0000FF);
    Surface t(3, 2);
    // Surface pixel (x, y) shows picture pixel (x + 2, y + 3), so the red one at (3, 3) lands on
    // (1, 0).
    PaintPicture(t, big.View(), -2, -3);
    EXPECT_EQ(test::Art(t, kInk), "#r#\n"
                                  "###\n");
    EXPECT_EQ(ReadPixel(t, 1, 0), 0x0000FF);
    EXPECT_EQ(ReadPixel(t, -1, 0), -1);
    EXPECT_EQ(ReadPixel(t, 0, 2), -1);
}

TEST(Draw, ExtremeCoordinatesStayExactAndCheap) {
    Surface s(4, 4);
    // The span of 2^32 - 1 overflows int32_t, and walking every point would take billions of
    // steps.
    DrawLine(s, INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 0x000000); // through the diagonal
    // Only the top edge, row 3, is visible; it covers the diagonal's pixel at (3, 3).
    DrawBox(s, INT32_MIN, 3, INT32_MAX, INT32_MAX, 0x0000FF);
    EXPECT_EQ(test::Art(s, kInk), "#...\n"
                                  ".#..\n"
                                  "..#.\n"
                                  "rrrr\n");
    Surface pic(2, 2, 0x000000);
    PaintPicture(s, pic.View(), 0, 0, INT32_MAX, INT32_MAX); // refused, not looped over
    PaintPicture(s, pic.View(), INT32_MIN, INT32_MIN, 2, 2);
    // Both calls return without an error, and the black picture has not reached this white pixel.
    EXPECT_EQ(s.At(1, 0), 0xFFFFFFu);
}

TEST(Draw, SystemColoursAreTranslatedAndUnknownOnesRefused) {
    Surface s(2, 1);
    DrawPixel(s, 0, 0, 0x80000011); // grey text
    EXPECT_EQ(s.At(0, 0), 0x99A8ACu);
    try {
        DrawPixel(s, 1, 0, 0x80000063);
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), err::InvalidPropertyValue);
    }
    EXPECT_EQ(s.At(1, 0), 0xFFFFFFu);
}

TEST(Draw, PicturesWithAlphaAndSourceRectangles) {
    Surface pic(3, 1);
    pic.Set(0, 0, 0x000000);
    pic.Set(1, 0, 0x0000FF);
    pic.Set(2, 0, 0x000000);
    const uint8_t alpha[3] = {0, 255, 128};
    PixelView view = pic.View();
    view.alpha = alpha;
    Surface s(3, 1);
    PaintPicture(s, view, 0, 0);
    EXPECT_EQ(s.At(0, 0), 0xFFFFFFu);
    EXPECT_EQ(s.At(1, 0), 0x0000FFu);
    // Black at alpha 128 keeps 127/255 of the white, and 127 is 0x7F.
    EXPECT_EQ(s.At(2, 0), 0x7F7F7Fu); // half over white
    // Source rectangle (1, 0, 1, 1) stretched to 2 x 1 at x = 1.
    Surface t(3, 1);
    PaintPicture(t, pic.View(), 1, 0, 2, {}, 1, {}, 1);
    EXPECT_EQ(test::Art(t, kInk), ".rr\n");
    EXPECT_THROW(PaintPicture(t, pic.View(), 0, 0, {}, {}, {}, {}, {}, {}, 0x00F00021), VbError);
}

TEST(Surface, ResizeKeepsTheTopLeftAndFillsNewAreaWithTheBackColour) {
    Surface s(3, 2, 0x000000);
    s.Set(0, 0, 0x0000FF);
    s.Set(2, 1, 0x0000FF);
    s.SetBackColor(0xFFFFFF);
    // Pixel (2, 1) is index 5 in rows of 3 but 6 in rows of 4, so the old pixels can't be kept as
    // one block.
    s.Resize(4, 3);
    EXPECT_EQ(test::Art(s, kInk), "r##.\n"
                                  "##r.\n"
                                  "....\n");
    s.Resize(2, 1);
    EXPECT_EQ(test::Art(s, kInk), "r#\n");
    s.Clear();
    EXPECT_EQ(test::Art(s, kInk), "..\n");
    // 2^40 pixels; the product would wrap to 0 in 32 bits.
    EXPECT_THROW(Surface(1 << 20, 1 << 20), VbError);
    EXPECT_EQ(Surface(-3, 2).Width(), 0);
}
