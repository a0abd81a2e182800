#pragma once
// The handle types every layer shares. Handles are 32-bit values on this platform; 0 is
// no handle. The windowing layer gives them their meaning (win32/types.h).

#include <cstdint>

namespace plat {

using HWND = int32_t; // 0 is no window
using HDC = int32_t;  // 0 is no device context
using HANDLE = int32_t;
using HKEY = int32_t;
using HINSTANCE = int32_t; // a loaded module

} // namespace plat
