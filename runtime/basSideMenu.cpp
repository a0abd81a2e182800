#include "runtime/basSideMenu.h"

#include "automation/variant.h"
#include "gdi/blit.h"
#include "gdi/rop.h"
#include "runtime/trap.h"

namespace tavrin {

namespace {
constexpr ObjectKind kKind = ObjectKind::Module;
constexpr std::string_view kName = "basSideMenu";

struct Channels {
    float r, g, b;
};

Channels Split(uint32_t colour) {
    return {float(colour & 0xFF), float((colour & 0xFF00) / 256), float((colour & 0xFF0000) / 65536)};
}

// Writes the rounded accumulators as blue, green, red, then moves them one step on.
void Emit(uint8_t* px, Channels& acc, const Channels& step) {
    px[0] = plat::CByte(double(acc.b));
    px[1] = plat::CByte(double(acc.g));
    px[2] = plat::CByte(double(acc.r));
    acc.r = acc.r + step.r;
    acc.g = acc.g + step.g;
    acc.b = acc.b + step.b;
}
} // namespace

plat::Ref<plat::StdFont> CloneFont(const plat::Ref<plat::StdFont>& f) {
    Trap trap(kKind, kName, "CloneFont");
    plat::Ref<plat::StdFont> result;
    trap(10, [&] {
        if (f) result = f->Clone();
    });
    return result;
}

std::vector<uint8_t> GradientPixels(int32_t w, int32_t h, uint32_t FromColor, uint32_t ToColor,
                                    int32_t Direction) {
    const Channels from = Split(FromColor);
    const Channels to = Split(ToColor);
    Channels acc = from;
    std::vector<uint8_t> bits;
    if (Direction == 0) {
        if (int64_t(3) * w - 1 < 0) return bits;
        const Channels step = {float(double(to.r - from.r) / w), float(double(to.g - from.g) / w),
                               float(double(to.b - from.b) / w)};
        bits.assign((size_t(w) * 3 + 3) / 4 * 4, 0); // one row, padded to 4 bytes
        for (int32_t i = 0; i < w; ++i) Emit(&bits[size_t(i) * 3], acc, step);
    } else if (Direction == 1) {
        if (int64_t(12) * h - 1 < 0) return bits;
        const Channels step = {float(double(to.r - from.r) / h / 4),
                               float(double(to.g - from.g) / h / 4),
                               float(double(to.b - from.b) / h / 4)};
        bits.assign(size_t(h) * 12, 0); // h rows of 4 pixels, bottom row first
        for (int64_t k = 0; k < int64_t(4) * h; ++k) Emit(&bits[size_t(k) * 3], acc, step);
    }
    return bits;
}

void DrawGradient(plat::HDC hDC, const plat::RECT& rect, uint32_t FromColor, uint32_t ToColor,
                  int32_t Direction) {
    Trap trap(kKind, kName, "DrawGradient");
    const plat::RECT r = rect; // the caller's rectangle is copied before use
    const int32_t w = r.right - r.left;
    const int32_t h = r.bottom - r.top;
    std::vector<uint8_t> bits;
    trap(10, [&] { bits = GradientPixels(w, h, FromColor, ToColor, Direction); });
    trap(20, [&] {
        if (bits.empty()) return; // no width, no height or an unknown direction: nothing
        plat::BITMAPINFO info{};
        info.bmiHeader.biWidth = Direction == 0 ? w : 4;
        info.bmiHeader.biHeight = Direction == 0 ? 1 : h;
        const int32_t sw = info.bmiHeader.biWidth;
        const int32_t sh = info.bmiHeader.biHeight;
        // As the platform call's result is not examined, a bad device context paints nothing.
        plat::StretchDIBits(hDC, r.left, r.top, w, h, 0, 0, sw, sh, bits.data(), &info,
                            plat::DIB_RGB_COLORS, plat::SRCCOPY);
    });
}

} // namespace tavrin
