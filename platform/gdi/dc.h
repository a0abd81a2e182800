#pragma once
// Device contexts: 32-bit handles bound to a surface, carrying the drawing state that text
// and blits use (font, text and background colours, background mode, stretch mode). A
// handle is an index plus a generation, so a deleted handle, or one whose surface is gone,
// fails cleanly instead of reaching freed memory.

#include "gdi/font_spec.h"
#include "gdi/surface.h"
#include "win32/types.h"

#include <memory>
#include <optional>

namespace plat {

// Background modes.
inline constexpr int32_t TRANSPARENT = 1;
inline constexpr int32_t OPAQUE = 2;
// Stretch modes. They are kept for callers that set and read them back; every mode samples
// the nearest source pixel (see Painter::Blit).
inline constexpr int32_t BLACKONWHITE = 1;
inline constexpr int32_t WHITEONBLACK = 2;
inline constexpr int32_t COLORONCOLOR = 3;
inline constexpr int32_t HALFTONE = 4;

struct DcState {
    std::weak_ptr<Surface> surface;
    FontSpec font;
    OLE_COLOR textColor = 0x000000;
    OLE_COLOR bkColor = 0xFFFFFF;
    // Text is drawn transparently unless a caller asks for an opaque background.
    int32_t bkMode = TRANSPARENT;
    int32_t stretchMode = BLACKONWHITE;
};

// A new device context drawing on `surface`; 0 when the surface is null or the table is full.
HDC CreateSurfaceDC(const std::shared_ptr<Surface>& surface);
BOOL DeleteDC(HDC hdc);

// A copy of the state of a live context whose surface still exists; none otherwise.
std::optional<DcState> GetDCState(HDC hdc);
// The surface of a live context (null when the handle or its surface is gone).
std::shared_ptr<Surface> GetDCSurface(HDC hdc);

// Each setter returns the previous value, or the failure value for a bad handle or value:
// CLR_INVALID for colours (also for a colour that names no system colour), 0 for modes.
COLORREF SetTextColor(HDC hdc, OLE_COLOR color);
COLORREF GetTextColor(HDC hdc);
COLORREF SetBkColor(HDC hdc, OLE_COLOR color);
COLORREF GetBkColor(HDC hdc);
int32_t SetBkMode(HDC hdc, int32_t mode);
int32_t GetBkMode(HDC hdc);
int32_t SetStretchBltMode(HDC hdc, int32_t mode);
int32_t GetStretchBltMode(HDC hdc);
// Selects the font text is drawn in; FALSE for a bad handle.
BOOL SetDCFont(HDC hdc, const FontSpec& font);

} // namespace plat
