#pragma once
// Font cloning and the two-colour gradient painter shared by the menu and the scroll bar.

#include "automation/font.h"
#include "win32/types.h"

#include <cstdint>
#include <vector>

namespace tavrin {

// A private copy of a font; no font stays no font.
plat::Ref<plat::StdFont> CloneFont(const plat::Ref<plat::StdFont>& f);

// Paints a linear gradient into `rect` of the device context: direction 0 horizontal
// (FromColor at the left), 1 vertical (FromColor at the bottom); any other direction paints
// nothing. Colours are plain 0x00BBGGRR values (high byte ignored, no system colours).
void DrawGradient(plat::HDC hDC, const plat::RECT& rect, uint32_t FromColor, uint32_t ToColor,
                  int32_t Direction);

// The 24-bit bottom-up DIB pixels DrawGradient stretches: one row of w pixels
// (direction 0) or h rows of 4 pixels (direction 1), rows padded to 4 bytes. Empty when
// there is nothing to paint.
std::vector<uint8_t> GradientPixels(int32_t w, int32_t h, uint32_t FromColor, uint32_t ToColor,
                                    int32_t Direction);

} // namespace tavrin
