#pragma once
// The basic value types of the windowing and drawing calls. This platform is a 32-bit one
// as far as the library can see: handles, message parameters and results are 32-bit values.

#include "automation/handles.h"

#include <cstdint>

namespace plat {

using BOOL = int32_t;
using UINT = uint32_t;
using DWORD = uint32_t;
using WPARAM = uint32_t;
using LPARAM = int32_t;
using LRESULT = int32_t;
using COLORREF = uint32_t; // 0x00BBGGRR
using OLE_COLOR = uint32_t; // a COLORREF, or a system colour index with the high bit set

inline constexpr BOOL TRUE_ = 1;
inline constexpr BOOL FALSE_ = 0;

struct POINT {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const POINT&) const = default;
};

struct RECT {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
    bool operator==(const RECT&) const = default;
};

} // namespace plat
