#include "gdi/painter.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

namespace plat {

RECT Intersect(const RECT& a, const RECT& b) {
    RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (IsEmpty(r)) return RECT{};
    return r;
}

Painter::Painter(Surface& surface)
    : surface_(surface), clip_{0, 0, surface.Width(), surface.Height()} {}

Painter::Painter(Surface& surface, const RECT& clip)
    : surface_(surface), clip_(Intersect(clip, {0, 0, surface.Width(), surface.Height()})) {}

namespace {
// Products of two 32-bit spans need more than 64 bits.
__extension__ typedef __int128 Wide;

// Longest run a blit accepts on either side; longer ones draw nothing.
constexpr int64_t kMaxBlitRun = int64_t(1) << 28;

bool InRange(int64_t v, int32_t size) { return v >= 0 && v < size; }

bool Inside(const RECT& r, int32_t x, int32_t y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

uint32_t Blend(uint32_t over, uint32_t under, uint32_t alpha) {
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t o = (over >> shift) & 0xFF, u = (under >> shift) & 0xFF;
        out |= ((o * alpha + u * (255 - alpha) + 127) / 255) << shift;
    }
    return out;
}

// One axis of a blit: destination start and length, source start and length, after
// turning negative lengths into mirroring.
struct Axis {
    int64_t d, dn, s, sn;
    bool mirror = false;
};

Axis Normalise(int32_t d, int32_t dn, int32_t s, int32_t sn) {
    Axis a{d, dn, s, sn};
    if (a.dn < 0) {
        a.d += a.dn;
        a.dn = -a.dn;
        a.mirror = !a.mirror;
    }
    if (a.sn < 0) {
        a.s += a.sn;
        a.sn = -a.sn;
        a.mirror = !a.mirror;
    }
    return a;
}

// Source coordinate for destination offset i (0 <= i < dn) by the centre-sampling rule.
int64_t Sample(const Axis& a, int64_t i) {
    int64_t j = ((2 * i + 1) * a.sn) / (2 * a.dn); // runs are short enough for 64 bits
    if (a.mirror) j = a.sn - 1 - j;
    return a.s + j;
}

// The axes of a blit and the destination pixels inside the clip; none when nothing draws.
struct Plan {
    Axis ax, ay;
    int64_t x0, x1, y0, y1;
};

std::optional<Plan> Prepare(const RECT& clip, int32_t dx, int32_t dy, int32_t dw, int32_t dh,
                            const PixelView& src, int32_t sx, int32_t sy, int32_t sw,
                            int32_t sh) {
    if (dw == 0 || dh == 0 || sw == 0 || sh == 0 || !src.pixels) return std::nullopt;
    const Axis ax = Normalise(dx, dw, sx, sw), ay = Normalise(dy, dh, sy, sh);
    if (ax.dn > kMaxBlitRun || ax.sn > kMaxBlitRun || ay.dn > kMaxBlitRun || ay.sn > kMaxBlitRun)
        return std::nullopt;
    Plan p{ax, ay, std::max<int64_t>(ax.d, clip.left), std::min<int64_t>(ax.d + ax.dn, clip.right),
           std::max<int64_t>(ay.d, clip.top), std::min<int64_t>(ay.d + ay.dn, clip.bottom)};
    if (p.x0 >= p.x1 || p.y0 >= p.y1) return std::nullopt;
    return p;
}
} // namespace

void Painter::SetPixel(int32_t x, int32_t y, COLORREF c) {
    if (Inside(clip_, x, y)) surface_.Set(x, y, c);
}

void Painter::Fill(const RECT& r, COLORREF c) {
    const RECT f = Intersect(r, clip_);
    for (int32_t y = f.top; y < f.bottom; ++y)
        std::fill(surface_.Row(y) + f.left, surface_.Row(y) + f.right, c & 0xFFFFFF);
}

void Painter::Line(int32_t x0, int32_t y0, int32_t x1, int32_t y1, COLORREF c) {
    // Step k along the longer axis (0 <= k < n, the end point excluded) gives the pixel
    // whose other coordinate is the exact one rounded half up: one formula, so a clipped
    // line costs only the steps inside the clip and draws the same pixels as a whole one.
    const int64_t ddx = int64_t(x1) - x0, ddy = int64_t(y1) - y0;
    const bool xMajor = std::llabs(ddx) >= std::llabs(ddy);
    const int64_t n = xMajor ? std::llabs(ddx) : std::llabs(ddy);
    if (n == 0) return;
    const int64_t major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
    const int64_t majorStep = (xMajor ? ddx : ddy) > 0 ? 1 : -1;
    const int64_t minorLen = xMajor ? ddy : ddx; // signed
    const int64_t lo = xMajor ? clip_.left : clip_.top, hi = xMajor ? clip_.right : clip_.bottom;
    // Steps whose major coordinate lies in [lo, hi).
    int64_t kFirst = majorStep > 0 ? lo - major0 : major0 - (hi - 1);
    int64_t kLast = majorStep > 0 ? hi - 1 - major0 : major0 - lo;
    kFirst = std::max<int64_t>(kFirst, 0);
    kLast = std::min<int64_t>(kLast, n - 1);
    for (int64_t k = kFirst; k <= kLast; ++k) {
        const Wide num = Wide(2 * k) * minorLen + n; // round half up of k * minorLen / n
        const int64_t q = int64_t(num >= 0 ? num / (2 * n) : -((-num + 2 * n - 1) / (2 * n)));
        const int64_t major = major0 + majorStep * k, minor = minor0 + q;
        const int64_t x = xMajor ? major : minor, y = xMajor ? minor : major;
        if (x >= clip_.left && x < clip_.right && y >= clip_.top && y < clip_.bottom)
            surface_.Set(int32_t(x), int32_t(y), c);
    }
}

void Painter::Box(int32_t x0, int32_t y0, int32_t x1, int32_t y1, COLORREF c) {
    const int64_t l = std::min(x0, x1), r = std::max(x0, x1);
    const int64_t t = std::min(y0, y1), b = std::max(y0, y1);
    auto fill = [&](int64_t left, int64_t top, int64_t right, int64_t bottom) {
        const auto clamp = [](int64_t v) {
            return int32_t(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
        };
        Fill({clamp(left), clamp(top), clamp(right), clamp(bottom)}, c);
    };
    fill(l, t, r + 1, t + 1); // top edge
    fill(l, b, r + 1, b + 1); // bottom edge
    fill(l, t, l + 1, b + 1); // left edge
    fill(r, t, r + 1, b + 1); // right edge
}

void Painter::FillBox(int32_t x0, int32_t y0, int32_t x1, int32_t y1, COLORREF c) {
    const int64_t l = std::min(x0, x1), r = int64_t(std::max(x0, x1)) + 1;
    const int64_t t = std::min(y0, y1), b = int64_t(std::max(y0, y1)) + 1;
    Fill({int32_t(l), int32_t(t), int32_t(std::min<int64_t>(r, INT32_MAX)),
          int32_t(std::min<int64_t>(b, INT32_MAX))},
         c);
}

namespace {
// How one destination row combines with its source, decided once per call.
template <bool kCopy>
uint32_t Combine(const RopRow& rop, uint32_t s, uint32_t d) {
    if constexpr (kCopy) return s & 0xFFFFFF;
    else return ApplyRop(rop, s, d);
}

// One destination row of n pixels; col(i) is the source column of pixel i, always inside
// the source row.
template <bool kCopy, bool kAlpha, class Col>
void BlitRow(uint32_t* out, int64_t n, const uint32_t* srcRow, const uint8_t* alphaRow,
             Col col, const RopRow& rop) {
    for (int64_t i = 0; i < n; ++i) {
        const int64_t c = col(i);
        if constexpr (kAlpha) {
            const uint32_t alpha = alphaRow[c];
            if (alpha == 0) continue;
            const uint32_t result = Combine<kCopy>(rop, srcRow[c], out[i]);
            out[i] = alpha == 255 ? result : Blend(result, out[i], alpha);
        } else {
            out[i] = Combine<kCopy>(rop, srcRow[c], out[i]);
        }
    }
}

// One destination row of n pixels from one source pixel (a single column stretched).
template <bool kCopy, bool kAlpha>
void SpreadRow(uint32_t* out, int64_t n, uint32_t source, uint32_t alpha, const RopRow& rop) {
    if (kAlpha && alpha == 0) return;
    for (int64_t i = 0; i < n; ++i) {
        const uint32_t result = Combine<kCopy>(rop, source, out[i]);
        out[i] = !kAlpha || alpha == 255 ? result : Blend(result, out[i], alpha);
    }
}

bool IsCopy(const RopRow& rop) {
    return rop.andS == 0 && rop.andC == 0 && rop.xorS == 0xFFFFFF && rop.xorC == 0;
}
} // namespace

void BlitEachPixel(Surface& surface, const RECT& clip, int32_t dx, int32_t dy, int32_t dw,
                   int32_t dh, const PixelView& src, int32_t sx, int32_t sy, int32_t sw,
                   int32_t sh, const RopRow& rop) {
    const auto plan = Prepare(Intersect(clip, {0, 0, surface.Width(), surface.Height()}), dx, dy,
                              dw, dh, src, sx, sy, sw, sh);
    if (!plan) return;
    const auto& [ax, ay, x0, x1, y0, y1] = *plan;
    for (int64_t y = y0; y < y1; ++y) {
        const int64_t srcY = Sample(ay, y - ay.d);
        if (srcY < 0 || srcY >= src.height) continue;
        uint32_t* row = surface.Row(int32_t(y));
        for (int64_t x = x0; x < x1; ++x) {
            const int64_t srcX = Sample(ax, x - ax.d);
            if (srcX < 0 || srcX >= src.width) continue;
            const uint32_t alpha = src.AlphaAt(int32_t(srcX), int32_t(srcY));
            if (alpha == 0) continue;
            const uint32_t result = ApplyRop(rop, src.At(int32_t(srcX), int32_t(srcY)), row[x]);
            row[x] = alpha == 255 ? result : Blend(result, row[x], alpha);
        }
    }
}

void Painter::Blit(int32_t dx, int32_t dy, int32_t dw, int32_t dh, const PixelView& src,
                   int32_t sx, int32_t sy, int32_t sw, int32_t sh, const RopRow& rop) {
    const auto plan = Prepare(clip_, dx, dy, dw, dh, src, sx, sy, sw, sh);
    if (!plan) return;
    const Axis& ax = plan->ax;
    const Axis& ay = plan->ay;
    int64_t x0 = plan->x0, x1 = plan->x1;
    const int64_t y0 = plan->y0, y1 = plan->y1;

    // Columns: unscaled and unmirrored, the source column is the destination one shifted;
    // otherwise each column's source is computed once for all rows (and a row that takes
    // one source pixel throughout is that pixel spread). Either way the columns
    // whose source lies inside the image form one run (the sampling is monotonic), so the
    // others are cut off here once.
    const bool straight = ax.sn == ax.dn && !ax.mirror;
    const int64_t shift = ax.s - ax.d; // straight: source column of destination column x
    std::vector<int32_t> cols;
    if (straight) {
        x0 = std::max<int64_t>(x0, -shift);
        x1 = std::min<int64_t>(x1, src.width - shift);
    } else {
        while (x0 < x1 && !InRange(Sample(ax, x0 - ax.d), src.width)) ++x0;
        while (x1 > x0 && !InRange(Sample(ax, x1 - 1 - ax.d), src.width)) --x1;
        cols.resize(size_t(std::max<int64_t>(x1 - x0, 0)));
        for (size_t i = 0; i < cols.size(); ++i)
            cols[i] = int32_t(Sample(ax, x0 + int64_t(i) - ax.d));
    }
    if (x0 >= x1) return;
    const int64_t n = x1 - x0;

    const auto rows = [&](auto kernel) {
        for (int64_t y = y0; y < y1; ++y) {
            const int64_t srcY = Sample(ay, y - ay.d);
            if (!InRange(srcY, src.height)) continue;
            const size_t offset = size_t(srcY) * size_t(src.width);
            const uint8_t* alphaRow = src.alpha ? src.alpha + offset : nullptr;
            kernel(surface_.Row(int32_t(y)) + x0, src.pixels + offset, alphaRow);
        }
    };
    const auto run = [&]<bool kCopy, bool kAlpha>() {
        if (straight) {
            const int64_t first = x0 + shift;
            rows([&](uint32_t* out, const uint32_t* s, const uint8_t* a) {
                BlitRow<kCopy, kAlpha>(out, n, s, a, [first](int64_t i) { return first + i; }, rop);
            });
        } else if (cols.front() == cols.back()) {
            const int32_t c = cols.front();
            rows([&](uint32_t* out, const uint32_t* s, const uint8_t* a) {
                SpreadRow<kCopy, kAlpha>(out, n, s[c], kAlpha ? a[c] : 255, rop);
            });
        } else {
            const int32_t* col = cols.data();
            rows([&](uint32_t* out, const uint32_t* s, const uint8_t* a) {
                BlitRow<kCopy, kAlpha>(out, n, s, a, [col](int64_t i) { return col[i]; }, rop);
            });
        }
    };
    const bool copy = IsCopy(rop), alpha = src.alpha != nullptr;
    if (copy && !alpha) run.template operator()<true, false>();
    else if (copy) run.template operator()<true, true>();
    else if (!alpha) run.template operator()<false, false>();
    else run.template operator()<false, true>();
}

void Painter::Mask(int32_t x, int32_t y, const uint8_t* mask, int32_t width, int32_t height,
                   COLORREF c) {
    const RECT area = Intersect({x, y, x + width, y + height}, clip_);
    const uint32_t ink = c & 0xFFFFFF;
    for (int32_t py = area.top; py < area.bottom; ++py) {
        const uint8_t* cover = mask + size_t(py - y) * size_t(width) + size_t(area.left - x);
        uint32_t* row = surface_.Row(py);
        for (int32_t px = area.left; px < area.right; ++px, ++cover)
            if (*cover) row[px] = ink;
    }
}

} // namespace plat
