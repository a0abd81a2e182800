#pragma once
// basWheel: the window procedure that Wheel installs on the window it hooks, and the
// hooking itself. The link is kept in three window properties:
//   "WheelWnd"      on the hooked window: the Wheel control's own window;
//   "WheelPtr"      on the Wheel's window: a cookie for the Wheel object (no reference);
//   "OldWheelProc"  on the Wheel's window: the hooked window's previous procedure.
// The module keeps no data of its own.

#include "win32/types.h"

#include <cstdint>

namespace tavrin {

class Wheel;

inline constexpr const char* kWheelWndProperty = "WheelWnd";
inline constexpr const char* kWheelPtrProperty = "WheelPtr";
inline constexpr const char* kOldWheelProcProperty = "OldWheelProc";

// The high and the low 16 bits of a value, sign-extended.
int16_t HIWORD(int32_t& l);
int16_t LOWORD(int32_t& l);

// Hooks hWnd for the wheel, unless the wheel hooks a window already.
void Subclass(Wheel& wheel, int32_t& hWnd);
// Gives hWnd back the procedure saved by Subclass and removes the three properties.
void UnSubclass(Wheel& wheel, int32_t& hWnd);

// The procedure of a hooked window.
plat::LRESULT WheelProc(plat::HWND hWnd, plat::UINT uMsg, plat::WPARAM wParam, plat::LPARAM lParam);

} // namespace tavrin
