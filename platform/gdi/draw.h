#pragma once
// The drawing methods of surfaces as controls and picture boxes offer them: lines, boxes,
// pixels and pictures. Colours are OLE_COLORs (system colours are translated; a colour that
// names none raises Invalid property value, 380); everything is clipped to the surface.

#include "automation/object.h"
#include "gdi/rop.h"
#include "gdi/surface.h"

#include <cstdint>
#include <optional>

namespace plat {

class StdPicture;

// A line from (x0, y0) to (x1, y1): the first point is drawn, the last one is not.
void DrawLine(Surface& s, int32_t x0, int32_t y0, int32_t x1, int32_t y1, OLE_COLOR color);
// Box outline and filled box between two corners, both corners drawn.
void DrawBox(Surface& s, int32_t x0, int32_t y0, int32_t x1, int32_t y1, OLE_COLOR color);
void FillBox(Surface& s, int32_t x0, int32_t y0, int32_t x1, int32_t y1, OLE_COLOR color);
void DrawPixel(Surface& s, int32_t x, int32_t y, OLE_COLOR color);
// The colour at (x, y), or -1 outside the surface.
int64_t ReadPixel(const Surface& s, int32_t x, int32_t y);

// Paints `picture` (honouring its alpha) at (x, y), stretched to width x height, from the
// source rectangle (srcX, srcY, srcWidth, srcHeight), combined by `rop`, as the picture
// methods of controls take their arguments: a missing width or height takes the source
// rectangle's; a missing source part takes the whole picture (from 0, to its full size).
// A raster operation that is no binary one raises Invalid procedure call (5).
using Opt = std::optional<int32_t>;
void PaintPicture(Surface& s, const PixelView& picture, int32_t x, int32_t y, Opt width = {},
                  Opt height = {}, Opt srcX = {}, Opt srcY = {}, Opt srcWidth = {},
                  Opt srcHeight = {}, DWORD rop = SRCCOPY);

// The pixels of a picture, for painting it (valid while the picture lives unchanged).
PixelView ViewOf(const StdPicture& picture);
// A bitmap picture holding a copy of what the surface shows.
Ref<StdPicture> PictureOf(const Surface& surface);

} // namespace plat
