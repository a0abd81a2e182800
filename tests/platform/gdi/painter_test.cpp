// Painter::Blit's row paths against the pixel-by-pixel reference: every raster operation,
// alpha on and off, clipping at each edge, negative places, source rectangles reaching out
// of the image, stretching up and down and mirroring.

#include "gdi/painter.h"
#include "gdi/rop.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <string>
#include <vector>

using namespace plat;

namespace {

// These bounds also limit the comparison loops below, so they must match the surfaces that
// Background makes.
constexpr int32_t kSurfaceW = 23, kSurfaceH = 17;

// A source image of varied pixels (top bytes set too, which no result may keep) with an
// alpha plane of 0, 255 and values between.
struct Source {
    int32_t width, height;
    std::vector<uint32_t> pixels;
    std::vector<uint8_t> alpha;
    // The generator is seeded, so the same size and seed give the same pixels and alpha values
    // again.
    Source(int32_t w, int32_t h, uint32_t seed) : width(w), height(h) {
        std::mt19937 random(seed);
        for (int32_t i = 0; i < w * h; ++i) {
            pixels.push_back(uint32_t(random()));
            // A quarter of the pixels become fully transparent and a quarter fully opaque, so both
            // extremes turn up often beside the values between.
            const uint32_t pick = random() % 4;
            alpha.push_back(pick == 0 ? 0 : pick == 1 ? 255 : uint8_t(random()));
        }
    }
    // The view points into this object's vectors, so the Source must outlive it. A null alpha
    // plane means that the picture has no alpha.
    PixelView View(bool withAlpha) const {
        return {pixels.data(), withAlpha ? alpha.data() : nullptr, width, height};
    }
};

// Equal seeds give equal surfaces; Difference relies on this to start both blits from the same
// pixels.
Surface Background(uint32_t seed) {
    Surface s(kSurfaceW, kSurfaceH);
    std::mt19937 random(seed);
    for (int32_t y = 0; y < kSurfaceH; ++y)
        for (int32_t x = 0; x < kSurfaceW; ++x) s.Set(x, y, uint32_t(random()));
    return s;
}

// One blit: destination rectangle, source rectangle and clip. A negative width or height mirrors,
// with the start given at the far end: dx = 12 with dw = -9 covers columns 3 to 11.
struct Case {
    const char* name;
    int32_t dx, dy, dw, dh, sx, sy, sw, sh;
    RECT clip;
};

// Right and bottom are exclusive, so this clip admits the whole surface and only the surface's own
// edges cut anything off.
constexpr RECT kAll{0, 0, kSurfaceW, kSurfaceH};

// The source is 9 x 7.
const Case kCases[] = {
    {"unscaled inside", 3, 2, 9, 7, 0, 0, 9, 7, kAll},
    {"unscaled part of the source", 4, 4, 5, 3, 2, 1, 5, 3, kAll},
    {"clipped at the left", -4, 3, 9, 7, 0, 0, 9, 7, kAll},
    {"clipped at the top", 2, -5, 9, 7, 0, 0, 9, 7, kAll},
    {"clipped at the right", 18, 3, 9, 7, 0, 0, 9, 7, kAll},
    {"clipped at the bottom", 2, 13, 9, 7, 0, 0, 9, 7, kAll},
    {"inside a clip rectangle", 0, 0, 23, 17, 0, 0, 9, 7, {5, 3, 11, 9}},
    {"entirely outside the clip", 14, 10, 9, 7, 0, 0, 9, 7, {0, 0, 10, 8}},
    {"source reaching out left and top", 3, 3, 9, 7, -3, -2, 9, 7, kAll},
    {"source reaching out right and bottom", 3, 3, 9, 7, 4, 3, 9, 7, kAll},
    {"source wholly outside", 3, 3, 9, 7, 12, 0, 9, 7, kAll},
    {"stretched up", 1, 1, 21, 15, 0, 0, 9, 7, kAll},
    {"stretched up from a part", -2, 1, 27, 13, 2, 1, 4, 3, kAll},
    {"stretched down", 2, 2, 4, 3, 0, 0, 9, 7, kAll},
    {"stretched down, source out of range", 2, 2, 5, 4, -4, -3, 13, 11, kAll},
    {"mirrored unscaled", 12, 2, -9, 7, 0, 0, 9, 7, kAll},
    {"mirrored by the source width", 3, 2, 9, 7, 9, 0, -9, 7, kAll},
    {"mirrored vertically", 3, 9, 9, -7, 0, 0, 9, 7, kAll},
    {"mirrored both ways, stretched, clipped", 20, 15, -19, -16, 1, 1, 7, 5, {2, 1, 21, 14}},
    {"mirrored and clipped at the left", 4, 2, -9, 7, 0, 0, 9, 7, kAll},
    {"mirrored source out of range", 3, 2, 9, 7, 11, 0, -9, 7, kAll},
    {"one pixel stretched over the surface", 0, 0, 23, 17, 4, 3, 1, 1, kAll},
};

// Blits with the painter and the reference onto the same background; the first
// differing pixel, or an empty text.
std::string Difference(const Case& c, const PixelView& src, const RopRow& rop, uint32_t seed) {
    // Both start from the same noise, so a pixel that neither blit touches agrees, while a stray
    // write outside the clip or the rectangle shows up as a difference.
    Surface fast = Background(seed), slow = Background(seed);
    Painter(fast, c.clip).Blit(c.dx, c.dy, c.dw, c.dh, src, c.sx, c.sy, c.sw, c.sh, rop);
    BlitEachPixel(slow, c.clip, c.dx, c.dy, c.dw, c.dh, src, c.sx, c.sy, c.sw, c.sh, rop);
    // Scans the whole surface rather than just the destination rectangle, row by row, so the
    // topmost difference is the one reported.
    for (int32_t y = 0; y < kSurfaceH; ++y)
        for (int32_t x = 0; x < kSurfaceW; ++x)
            if (fast.At(x, y) != slow.At(x, y))
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return {};
}

// The 22 cases, 16 raster operations and two alpha settings make 704 comparisons, each on a fresh
// pair of surfaces.
TEST(PainterBlit, RowPathsMatchThePixelByPixelReference) {
    const Source source(9, 7, 1);
    for (const Case& c : kCases)
        for (const RopRow& rop : RopTable())
            for (bool alpha : {false, true})
                EXPECT_EQ(Difference(c, source.View(alpha), rop, 2), "")
                    << c.name << ", " << rop.name << (alpha ? ", alpha" : "");
}

TEST(PainterBlit, RandomRectanglesMatchThePixelByPixelReference) {
    std::mt19937 random(20261226);
    // Both ends are included, so between(-8, 18) has 27 possible results. hi must not be below lo,
    // or the modulus could become zero.
    const auto between = [&](int32_t lo, int32_t hi) {
        return lo + int32_t(random() % uint32_t(hi - lo + 1));
    };
    // A run [start, start + length) written as itself or, one time in four, mirrored: from
    // its far end with a negative length.
    const auto run = [&](int32_t start, int32_t length) {
        // A start of 3 with length 9 becomes 12 with length -9, which still covers columns 3 to
        // 11.
        if (random() % 4 == 0) return std::pair{start + length, -length};
        return std::pair{start, length};
    };
    for (int i = 0; i < 400; ++i) {
        // Source sizes are drawn independently of the destination sizes, so stretching up,
        // stretching down and unscaled copies can all occur.
        const Source source(between(1, 12), between(1, 10), uint32_t(i));
        // Rectangles mostly overlapping the surface, the source and the clip, often
        // reaching past their edges.
        const auto [dx, dw] = run(between(-8, 18), between(1, 26));
        const auto [dy, dh] = run(between(-8, 14), between(1, 22));
        // For a source 5 wide, the run starts between -3 and 4 and is 1 to 8 long, so it can end
        // as far out as 12.
        const auto [sx, sw] = run(between(-3, source.width - 1), between(1, source.width + 3));
        const auto [sy, sh] = run(between(-3, source.height - 1), between(1, source.height + 3));
        // The clip may reach past the surface or miss it: l = -3 with width 3 ends at column 0 and
        // leaves nothing to draw.
        const int32_t l = between(-3, 12), t = between(-3, 9);
        const Case c{"random", dx, dy, dw, dh, sx, sy, sw, sh,
                     {l, t, l + between(3, 26), t + between(3, 20)}};
        // The 16 is the number of entries in the table and has to follow it if the table changes.
        const RopRow& rop = RopTable()[random() % 16];
        const bool alpha = random() % 2 == 0;
        EXPECT_EQ(Difference(c, source.View(alpha), rop, uint32_t(i)), "")
            << "case " << i << ": " << c.dx << ", " << c.dy << ", " << c.dw << ", " << c.dh
            << " from " << c.sx << ", " << c.sy << ", " << c.sw << ", " << c.sh << ", "
            << rop.name << (alpha ? ", alpha" : "");
    }
}

} // namespace

namespace {

TEST(PainterMask, InkLandsOnlyWhereCoveredAndInsideTheClip) {
    constexpr int32_t w = 5, h = 4;
    std::vector<uint8_t> mask(w * h);
    std::mt19937 random(7);
    // Non-zero values of any strength are mixed in because each must give full ink; the mask is a
    // yes-or-no cover, not an alpha plane.
    for (uint8_t& m : mask) m = random() % 3 == 0 ? 0 : uint8_t(random());
    const RECT clip{2, 1, 20, 15};
    // Against the clip, (-3, -2), (21, 3) and (8, -3) fall wholly outside, (-1, 5), (18, 13) and
    // (8, 14) are cut, and (6, 6) fits whole. At (-1, 5), for instance, the mask spans columns -1
    // to 3 and only 2 and 3 remain.
    const POINT places[] = {{-3, -2}, {-1, 5}, {18, 13}, {21, 3}, {8, -3}, {8, 14}, {6, 6}};
    for (const POINT& at : places) {
        Surface s = Background(3);
        // Keeps the untouched pixels, which are the expected value wherever no ink may land.
        const Surface before = s;
        // The top byte of the colour must be dropped, since the check below expects 0x123456.
        Painter(s, clip).Mask(at.x, at.y, mask.data(), w, h, 0xFF123456);
        for (int32_t y = 0; y < kSurfaceH; ++y)
            for (int32_t x = 0; x < kSurfaceW; ++x) {
                const int32_t mx = x - at.x, my = y - at.y;
                // Written out from the definition: inside the clip, inside the mask and covered
                // there. The mask bounds are tested before the array is indexed.
                const bool inked = x >= clip.left && x < clip.right && y >= clip.top &&
                                   y < clip.bottom && mx >= 0 && mx < w && my >= 0 && my < h &&
                                   mask[size_t(my * w + mx)] != 0;
                EXPECT_EQ(s.At(x, y), inked ? 0x123456u : before.At(x, y))
                    << "mask at " << at.x << ", " << at.y << ", pixel " << x << ", " << y;
            }
    }
}

} // namespace
