#pragma once
// Composing windows into one image, as the screen would show them: a window's border and
// surface, then its visible children at their places, bottom of the z-order first, each
// clipped to its parent's client area, recursively.

#include "gdi/surface.h"
#include "win32/types.h"

namespace plat {

// The image of a window (its whole rectangle, border included). An empty surface for an
// invalid window.
Surface ComposeWindow(HWND hwnd);
// The thread's screen: the desktop colour, then the visible top-level windows.
Surface ComposeScreen();
// The composed colour at a screen point; CLR_INVALID outside the screen.
COLORREF GetScreenPixel(POINT screen);

} // namespace plat
