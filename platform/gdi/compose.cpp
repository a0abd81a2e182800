#include "gdi/compose.h"

#include "gdi/painter.h"
#include "gdi/sys_color.h"
#include "gdi/window_surface.h"
#include "win32/window.h"

#include <vector>

namespace plat {

namespace {

// Paints the window whose top-left corner lands at `origin` of `out`, inside `clip`.
void ComposeInto(Surface& out, HWND hwnd, POINT origin, const RECT& clip) {
    RECT frame, client;
    if (!GetWindowRect(hwnd, &frame) || !GetClientRect(hwnd, &client)) return;
    const RECT outer{origin.x, origin.y, origin.x + frame.Width(), origin.y + frame.Height()};
    if (IsEmpty(Intersect(outer, clip))) return;

    // The border is what the window has around its client area: one pixel is a plain black
    // line, two pixels the sunken edge of the classic desktop.
    const int32_t border = (frame.Width() - client.right) / 2;
    Painter frameP(out, clip);
    if (border == 1) {
        frameP.Box(outer.left, outer.top, outer.right - 1, outer.bottom - 1, 0x000000);
    } else if (border >= 2) {
        const auto edge = [&](int32_t inset, COLORREF topLeft, COLORREF bottomRight) {
            const int32_t l = outer.left + inset, t = outer.top + inset;
            const int32_t r = outer.right - 1 - inset, b = outer.bottom - 1 - inset;
            frameP.Fill({l, t, r + 1, t + 1}, topLeft);
            frameP.Fill({l, t, l + 1, b + 1}, topLeft);
            frameP.Fill({l, b, r + 1, b + 1}, bottomRight);
            frameP.Fill({r, t, r + 1, b + 1}, bottomRight);
        };
        edge(0, GetSysColor(16), GetSysColor(20)); // shadow / highlight
        edge(1, GetSysColor(21), GetSysColor(22)); // dark shadow / light
    }

    const POINT inner{origin.x + border, origin.y + border};
    const RECT clientClip =
        Intersect(clip, {inner.x, inner.y, inner.x + client.right, inner.y + client.bottom});
    if (IsEmpty(clientClip)) return;
    if (auto surface = GetWindowSurface(hwnd)) {
        static const RopRow copy = *FindRop(SRCCOPY);
        Painter(out, clientClip)
            .Blit(inner.x, inner.y, surface->Width(), surface->Height(), surface->View(), 0, 0,
                  surface->Width(), surface->Height(), copy);
    }
    // Children are listed top first: the bottom one is drawn first.
    const std::vector<HWND> children = ChildWindows(hwnd);
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const HWND child = *it;
        RECT place;
        if (!IsWindowVisible(child) || !GetWindowPlacementRect(child, &place)) continue;
        ComposeInto(out, child, {inner.x + place.left, inner.y + place.top}, clientClip);
    }
}

void ComposeScreenInto(Surface& out, POINT offset) {
    const RECT clip{0, 0, out.Width(), out.Height()};
    Painter(out).Fill(clip, GetSysColor(1)); // the desktop
    const std::vector<HWND> tops = ChildWindows(0);
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        const HWND top = *it;
        RECT frame;
        if (!IsWindowVisible(top) || !GetWindowRect(top, &frame)) continue;
        ComposeInto(out, top, {frame.left - offset.x, frame.top - offset.y}, clip);
    }
}

} // namespace

// Only the descendants' visibility is tested, so a hidden window passed here is still composed.
Surface ComposeWindow(HWND hwnd) {
    RECT frame;
    if (!GetWindowRect(hwnd, &frame)) return Surface();
    Surface out(frame.Width(), frame.Height());
    ComposeInto(out, hwnd, {0, 0}, {0, 0, out.Width(), out.Height()});
    return out;
}

Surface ComposeScreen() {
    Surface out(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    ComposeScreenInto(out, {0, 0});
    return out;
}

COLORREF GetScreenPixel(POINT screen) {
    if (screen.x < 0 || screen.y < 0 || screen.x >= GetSystemMetrics(SM_CXSCREEN) ||
        screen.y >= GetSystemMetrics(SM_CYSCREEN))
        return CLR_INVALID;
    Surface one(1, 1); // the screen composed through a one-pixel window
    ComposeScreenInto(one, screen);
    return one.At(0, 0);
}

} // namespace plat
