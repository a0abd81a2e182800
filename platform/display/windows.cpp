// The real windows: one for each visible top-level window, shown again when its content
// changed.

#include "display/live.h"

#include "gdi/compose.h"
#include "gdi/window_surface.h"
#include "win32/clock.h"
#include "win32/window.h"
#include "win32/window_proc.h"

#include <algorithm>
#include <string>
#include <vector>

namespace plat::display::detail {
namespace {

// Two pictures of one window follow each other no faster than a screen refreshes, so that
// an animation that draws its frames back to back is seen frame by frame.
constexpr int64_t kFrameMs = 15;

// Records are held by value and own nothing: erasing one does not close its SDL window, so
// SyncWindows and DestroyWindows call SDL_DestroyWindow first.
struct RealWindow {
    HWND hwnd = 0;
    SDL_Window* window = nullptr;
    uint32_t id = 0;
    WindowKind kind = WindowKind::Borderless;
    RECT placed; // where the real window was put, screen pixels
    std::string title;
    uint64_t signature = 0; // of the content last shown; 0: show again
    // Starts one frame back so that a first picture at clock time 0 counts as 15 ms old and goes
    // out without a wait.
    int64_t shownAt = -kFrameMs;
};

// Pointers from Find and FindId point into this vector, so they hold only until a record is added
// or erased.
thread_local std::vector<RealWindow> tWindows;

// FNV-1a over the eight bytes of the value, lowest first. The result depends on the order of the
// calls, which is how a mere change of z-order alters a signature.
uint64_t Mix(uint64_t hash, uint64_t value) {
    for (int i = 0; i < 8; ++i) {
        hash ^= (value >> (8 * i)) & 0xFF;
        hash *= 0x100000001B3ull;
    }
    return hash;
}

// What the composed picture of a window depends on: the places, styles and surface versions
// of the window and its visible descendants, in z-order.
void Sign(HWND hwnd, uint64_t& hash) {
    RECT place;
    GetWindowPlacementRect(hwnd, &place);
    hash = Mix(hash, hwnd);
    // The inner casts to uint32_t keep a negative coordinate from sign-extending: a top of -1
    // would otherwise fill the upper half too and wipe out left.
    hash = Mix(hash, uint64_t(uint32_t(place.left)) << 32 | uint32_t(place.top));
    hash = Mix(hash, uint64_t(uint32_t(place.right)) << 32 | uint32_t(place.bottom));
    hash = Mix(hash, uint64_t(uint32_t(GetWindowLongA(hwnd, GWL_STYLE))) << 32 |
                         uint32_t(GetWindowLongA(hwnd, GWL_EXSTYLE)));
    auto surface = GetWindowSurface(hwnd);
    hash = Mix(hash, surface ? surface->Version() : 0);
    for (HWND child : ChildWindows(hwnd))
        if (IsWindowVisible(child)) Sign(child, hash);
}

// Zero is reserved in RealWindow::signature for "show again", so a hash that happens to be 0
// becomes 1.
uint64_t SignatureOf(HWND hwnd) {
    uint64_t hash = 0xCBF29CE484222325ull;
    Sign(hwnd, hash);
    return hash == 0 ? 1 : hash;
}

RealWindow* Find(HWND hwnd) {
    auto it = std::find_if(tWindows.begin(), tWindows.end(),
                           [&](const RealWindow& w) { return w.hwnd == hwnd; });
    return it == tWindows.end() ? nullptr : &*it;
}

RealWindow* FindId(uint32_t id) {
    auto it = std::find_if(tWindows.begin(), tWindows.end(),
                           [&](const RealWindow& w) { return w.id == id; });
    return it == tWindows.end() ? nullptr : &*it;
}

// On failure no record is kept, and the next SyncWindows tries again. Sizes are raised to at least
// 1 for SDL only; `placed` keeps the true rectangle, since Place compares against that.
bool Create(HWND hwnd, const RECT& rect, RealWindow& out) {
    out.hwnd = hwnd;
    out.kind = KindOf(hwnd);
    out.title = GetWindowTextA(hwnd);
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (out.kind != WindowKind::Framed) flags |= SDL_WINDOW_BORDERLESS;
    if (out.kind == WindowKind::ToolTip)
        flags |= SDL_WINDOW_TOOLTIP | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR;
    out.window = SDL_CreateWindow(out.title.c_str(), rect.left, rect.top, std::max(1, rect.Width()),
                                  std::max(1, rect.Height()), flags);
    if (!out.window) return false;
    out.id = SDL_GetWindowID(out.window);
    out.placed = rect;
    SDL_ShowWindow(out.window);
    return true;
}

// Calls SDL only for what differs from the last known place and title, so an unchanged window
// costs no request to the window manager.
void Place(RealWindow& w, const RECT& rect) {
    if (rect.left != w.placed.left || rect.top != w.placed.top)
        SDL_SetWindowPosition(w.window, rect.left, rect.top);
    if (rect.Width() != w.placed.Width() || rect.Height() != w.placed.Height()) {
        SDL_SetWindowSize(w.window, std::max(1, rect.Width()), std::max(1, rect.Height()));
        // A resize invalidates the SDL window surface, so the picture must be copied again even if
        // the content is the same.
        w.signature = 0;
    }
    w.placed = rect;
    std::string title = GetWindowTextA(w.hwnd);
    if (title != w.title) {
        SDL_SetWindowTitle(w.window, title.c_str());
        w.title = std::move(title);
    }
}

// The signature is stored only after the picture went out; when SDL gives no surface, the old one
// stays and the next sync tries again.
void Show(RealWindow& w) {
    uint64_t signature = SignatureOf(w.hwnd);
    if (signature == w.signature) return;
    SDL_Surface* target = SDL_GetWindowSurface(w.window);
    if (!target) return;
    Surface picture = ComposeWindow(w.hwnd);
    // The real window may differ in size from the picture, so only the part common to both is
    // copied.
    const int32_t width = std::min(picture.Width(), target->w);
    const int32_t height = std::min(picture.Height(), target->h);
    // A picture shown 4 ms ago makes this one wait 11 ms. A negative difference, from a clock that
    // now reads earlier, causes no wait.
    int64_t since = CurrentClock().Now() - w.shownAt;
    if (since >= 0 && since < kFrameMs) SDL_Delay(Uint32(kFrameMs - since));
    if (width > 0 && height > 0) {
        if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
        // The source pitch comes from the full picture width, not the clipped one: 150 pixels
        // copied from a picture 200 wide still step 800 bytes per row.
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_XBGR8888, picture.Pixels().data(),
                          picture.Width() * 4, target->format->format, target->pixels,
                          target->pitch);
        if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    }
    SDL_UpdateWindowSurface(w.window);
    w.signature = signature;
    w.shownAt = CurrentClock().Now();
}

} // namespace

// The transparent style is tested first, so a window that also has a caption still counts as a
// tool tip.
WindowKind KindOf(HWND hwnd) {
    if (DWORD(GetWindowLongA(hwnd, GWL_EXSTYLE)) & WS_EX_TRANSPARENT) return WindowKind::ToolTip;
    if (DWORD(GetWindowLongA(hwnd, GWL_STYLE)) & WS_CAPTION) return WindowKind::Framed;
    return WindowKind::Borderless;
}

// Stale real windows go first, then each remaining one is created or placed before it is shown,
// because Show needs the surface at its final size.
void SyncWindows() {
    std::vector<HWND> shown;
    for (HWND top : ChildWindows(0))
        if (IsWindowVisible(top)) shown.push_back(top);
    // Windows hidden or destroyed since lose their real windows.
    std::erase_if(tWindows, [&](RealWindow& w) {
        // A changed kind also drops the real window: the loop below then finds no record and
        // creates one with the flags of the new kind.
        bool keep = std::find(shown.begin(), shown.end(), w.hwnd) != shown.end() &&
                    KindOf(w.hwnd) == w.kind;
        if (!keep) SDL_DestroyWindow(w.window);
        return !keep;
    });
    // Bottom of the z-order first, so that a newer window opens above the older ones.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        RECT rect;
        if (!GetWindowRect(*it, &rect)) continue;
        RealWindow* w = Find(*it);
        if (!w) {
            RealWindow created;
            if (!Create(*it, rect, created)) continue;
            tWindows.push_back(created);
            w = &tWindows.back();
        } else {
            Place(*w, rect);
        }
        Show(*w);
    }
    UpdateCursor();
}

void DestroyWindows() {
    for (RealWindow& w : tWindows)
        SDL_DestroyWindow(w.window);
    tWindows.clear();
}

bool AnyWindow() {
    return !tWindows.empty();
}

// Events can still arrive for a platform window destroyed since the last sync; the IsWindow check
// turns those into 0.
HWND WindowOfId(uint32_t windowId) {
    RealWindow* w = FindId(windowId);
    return w && IsWindow(w->hwnd) ? w->hwnd : 0;
}

SDL_Window* RealWindowOf(HWND hwnd) {
    RealWindow* w = Find(hwnd);
    return w ? w->window : nullptr;
}

// Only marks the window; the next SyncWindows does the drawing.
void Exposed(uint32_t windowId) {
    if (RealWindow* w = FindId(windowId)) w->signature = 0;
}

// A position equal to `placed` is ignored, which also swallows the echo of a move that Place
// itself requested.
void Moved(uint32_t windowId, int32_t x, int32_t y) {
    RealWindow* w = FindId(windowId);
    if (!w || !IsWindow(w->hwnd) || (x == w->placed.left && y == w->placed.top)) return;
    RECT rect;
    if (!GetWindowRect(w->hwnd, &rect)) return;
    // Recorded before MoveWindow so that the next Place sees no difference and does not push the
    // window back at the window manager. A 300x200 window dragged to (140, 90) gets {140, 90, 440,
    // 290}.
    w->placed = RECT{x, y, x + rect.Width(), y + rect.Height()};
    MoveWindow(w->hwnd, x, y, rect.Width(), rect.Height());
}

} // namespace plat::display::detail
