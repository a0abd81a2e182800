#pragma once
// The system colour table (Windows XP "Luna" blue values) and the translation of colours:
// a value with the high bit set (0x800000nn) names system colour nn. Every drawing call that
// takes an OLE_COLOR translates it; calls that take plain pixel data do not.

#include "win32/types.h"

#include <cstdint>
#include <optional>

namespace plat {

inline constexpr int32_t COLOR_SCROLLBAR = 0;
inline constexpr int32_t COLOR_WINDOW = 5;
inline constexpr int32_t COLOR_WINDOWTEXT = 8;
inline constexpr int32_t COLOR_HIGHLIGHT = 13;
inline constexpr int32_t COLOR_BTNFACE = 15;
inline constexpr int32_t COLOR_GRAYTEXT = 17;
inline constexpr int32_t COLOR_BTNTEXT = 18;
inline constexpr int32_t COLOR_INFOTEXT = 23;
inline constexpr int32_t COLOR_INFOBK = 24;
inline constexpr int32_t kSysColorCount = 31;

inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// The colour of a system colour index; 0 for an index outside the table.
COLORREF GetSysColor(int32_t index);

// The plain colour an OLE_COLOR stands for; none for an unknown system index or a value of
// an unknown kind (top byte other than 0x00, 0x01, 0x02 or 0x80).
std::optional<COLORREF> TryTranslateColor(OLE_COLOR color);
// The same, raising Invalid property value (380) for a colour that stands for none.
COLORREF TranslateColor(OLE_COLOR color);

} // namespace plat
