#pragma once
// Injected pointer input for behaviour tests, each step delivered at once (DoEvents).

#include "win32/input.h"
#include "win32/message.h"
#include "win32/window.h"

#include <cstdint>

namespace testsupport {

// The screen point of a point in a window's client pixels.
inline plat::POINT ScreenOf(plat::HWND hwnd, int32_t x, int32_t y) {
    plat::POINT p{x, y};
    plat::ClientToScreen(hwnd, &p);
    return p;
}

inline void MoveTo(int32_t screenX, int32_t screenY) {
    plat::InjectMouseMove(screenX, screenY);
    plat::DoEvents();
}
inline void MoveTo(plat::HWND hwnd, int32_t x, int32_t y) {
    const plat::POINT p = ScreenOf(hwnd, x, y);
    MoveTo(p.x, p.y);
}
inline void Press(plat::MouseButton b = plat::MouseButton::Left) {
    plat::InjectMouseDown(b);
    plat::DoEvents();
}
inline void Release(plat::MouseButton b = plat::MouseButton::Left) {
    plat::InjectMouseUp(b);
    plat::DoEvents();
}

} // namespace testsupport
