#pragma once
// The surfaces of windows: every window of the thread gets a persistent surface of its
// client size on first use. It follows the window's resizes (keeping its pixels at the top
// left, new area in the back colour) and goes with the window.

#include "gdi/surface.h"
#include "win32/types.h"

#include <memory>

namespace plat {

// The window's surface (created on first use); null for an invalid window.
std::shared_ptr<Surface> GetWindowSurface(HWND hwnd);

// The window's own device context: the same handle on every call, keeping its font,
// colours and modes until the window is destroyed (then the handle turns invalid).
// 0 for an invalid window.
HDC GetDC(HWND hwnd);
// Nothing to release for a window's own context: returns 1 for it, 0 otherwise.
int32_t ReleaseDC(HWND hwnd, HDC hdc);

} // namespace plat
