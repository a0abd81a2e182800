/*
 * Checks the raster operations first as plain arithmetic, comparing FindRop and ApplyRop with
 * formulas written out here, and then in use, where two PaintPicture calls combine a mask and a
 * picture on a patterned surface.
 */
#include "gdi/dc.h"
#include "gdi/draw.h"
#include "gdi/rop.h"
#include "pixel_art.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace plat;

TEST(RopTable, EveryBinaryOperationMatchesItsFormulaBitForBit) {
    using F = std::function<uint32_t(uint32_t, uint32_t)>;
    // These are all 16 functions of one source bit and one destination bit.
    const struct {
        DWORD code;
        F f;
    } formulas[] = {
        {BLACKNESS, [](uint32_t, uint32_t) { return 0u; }},
        {NOTSRCERASE, [](uint32_t s, uint32_t d) { return ~(s | d); }},
        {0x00220326, [](uint32_t s, uint32_t d) { return d & ~s; }},
        {NOTSRCCOPY, [](uint32_t s, uint32_t) { return ~s; }},
        {SRCERASE, [](uint32_t s, uint32_t d) { return s & ~d; }},
        {DSTINVERT, [](uint32_t, uint32_t d) { return ~d; }},
        {SRCINVERT, [](uint32_t s, uint32_t d) { return s ^ d; }},
        {0x007700E6, [](uint32_t s, uint32_t d) { return ~(s & d); }},
        {SRCAND, [](uint32_t s, uint32_t d) { return s & d; }},
        {0x00990066, [](uint32_t s, uint32_t d) { return ~(s ^ d); }},
        {0x00AA0029, [](uint32_t, uint32_t d) { return d; }},
        {MERGEPAINT, [](uint32_t s, uint32_t d) { return ~s | d; }},
        {SRCCOPY, [](uint32_t s, uint32_t) { return s; }},
        {0x00DD0228, [](uint32_t s, uint32_t d) { return s | ~d; }},
        {SRCPAINT, [](uint32_t s, uint32_t d) { return s | d; }},
        {WHITENESS, [](uint32_t, uint32_t) { return 0xFFFFFFu; }},
    };
    // Pairing 0x000000 and 0xFFFFFF puts all four source and destination combinations on every
    // bit; the mixed values would expose swapped or shifted channels.
    const uint32_t samples[] = {0x000000, 0xFFFFFF, 0x0F0F0F, 0xF0F0F0, 0x123456, 0xA5C3E1};
    // With the lookups below this makes the match two-way: an operation added to the table needs a
    // formula here.
    ASSERT_EQ(RopTable().size(), std::size(formulas));
    for (const auto& row : formulas) {
        const auto rop = FindRop(row.code);
        ASSERT_TRUE(rop) << std::hex << row.code;
        EXPECT_EQ(rop->code, row.code);
        // ~ also sets the top byte, which is no part of a colour: ~0x123456 is 0xFFEDCBA9,
        // compared as 0xEDCBA9.
        for (uint32_t s : samples)
            for (uint32_t d : samples)
                EXPECT_EQ(ApplyRop(*rop, s, d), row.f(s, d) & 0xFFFFFF)
                    << rop->name << " s=" << std::hex << s << " d=" << d;
    }
}

TEST(RopTable, OperationsNeedingAPatternAreRefused) {
    EXPECT_FALSE(FindRop(0x00F00021)); // PATCOPY
    EXPECT_FALSE(FindRop(0x005A0049)); // PATINVERT
    EXPECT_TRUE(FindRop(SRCAND));
}

// A button drawn as the header does it: the black-on-white mask with MERGEPAINT whitens
// the button's area only, then the picture (white around the button) with SRCAND shows the
// button and leaves everything around it as it was.
TEST(RopMasking, MergePaintThenSrcAndLeavesTheSurroundUntouched) {
    Surface dest(5, 3);
    // All 15 pixels differ, from 0x102030 to 0x142436, so a shifted or partly repainted surround
    // shows.
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x) dest.Set(x, y, 0x102030 + uint32_t(x * 0x010101 + y));
    const Surface before = dest;

    Surface mask(3, 3, 0xFFFFFF), picture(3, 3, 0xFFFFFF);
    mask.Set(1, 1, 0x000000);
    mask.Set(2, 1, 0x000000);
    picture.Set(1, 1, 0x3366CC);
    picture.Set(2, 1, 0x000000);

    // MERGEPAINT is ~s | d: white mask pixels keep d, black ones give white. SRCAND then turns
    // that white into the picture's colour, 0xFFFFFF & 0x3366CC = 0x3366CC. In the opposite order
    // the button would end up white.
    PaintPicture(dest, mask.View(), 1, 0, {}, {}, {}, {}, {}, {}, MERGEPAINT);
    PaintPicture(dest, picture.View(), 1, 0, {}, {}, {}, {}, {}, {}, SRCAND);

    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 5; ++x) {
            // Painting at x = 1 moves the mask's black pixels (1, 1) and (2, 1) to x = 2 and 3.
            const bool button = y == 1 && (x == 2 || x == 3);
            const uint32_t want = !button ? before.At(x, y) : x == 2 ? 0x3366CC : 0x000000;
            EXPECT_EQ(dest.At(x, y), want) << x << "," << y;
        }
}
