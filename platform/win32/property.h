#pragma once
// Window properties: named 32-bit values attached to a window. Names are compared without
// regard to case (Unicode letters folded); an absent property reads as 0.

#include "win32/types.h"

namespace plat {

// FALSE for an invalid window or a missing or empty name.
BOOL SetPropA(HWND hwnd, const char* name, HANDLE value);
HANDLE GetPropA(HWND hwnd, const char* name);
// Removes the property and returns its value (0 when it was not there).
HANDLE RemovePropA(HWND hwnd, const char* name);

} // namespace plat
