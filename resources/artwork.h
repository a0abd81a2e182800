#pragma once
// The library's own pictures, painted at build time by tools/artwork and compiled in.
//
// Names are "<control>.<child><element>", compared exactly (case matters):
//
//   xpSideMenu.imgExpandDefault0 .. 2      19 x 38 bitmaps: two 19 x 19 frames, rows 0-18
//   xpSideMenu.imgCollapsDefault0 .. 2     normal, rows 19-37 hovered; element = colour
//   xpSideMenu.imgExpandSpecial0 .. 2      style (0 blue, 1 silver, 2 olive). White outside
//   xpSideMenu.imgCollapsSpecial0 .. 2     the round button.
//   xpSideMenu.imgExpandDefaultMask0 .. 2  the masks of the twelve pictures above, element
//   xpSideMenu.imgCollapsDefaultMask0 .. 2 for element, same frames: black on the button,
//   xpSideMenu.imgExpandSpecialMask0 .. 2  white elsewhere.
//   xpSideMenu.imgCollapsSpecialMask0 .. 2
//   xpSideMenu.imgHand                     32 x 32 cursor, hot spot (5, 0), transparent
//                                          around the hand.
//   xpSideMenu.ToolboxBitmap               16 x 15 bitmap, also resource number 30000.
//   VScrollBar.img1 .. img18               thumb: element C * 6 + k is the 13 x 14 texture,
//                                          C * 6 + k + 3 the 7 x 8 grip; k = 1 pressed,
//                                          2 hover, 3 normal.
//   VBtnUp.img1 .. img12                   17 x 17 arrow buttons: element C * 4 + k, k = 1
//   VBtnDown.img1 .. img12                 normal, 2 hover, 3 pressed, 4 disabled (the same
//                                          grey picture in every style).
//   Wheel.Image1                           32 x 32 bitmap.
//
// Bitmaps are opaque 24-bit pictures; pixels are 0x00BBGGRR, row by row from the top.

#include "automation/object.h"
#include "automation/picture.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace tavrin {

enum class ArtworkKind : uint8_t {
    Bitmap, // opaque, becomes a bitmap picture
    Cursor, // with transparency and a hot spot, becomes an icon picture
};

struct ArtworkImage {
    std::string_view name;
    ArtworkKind kind;
    int32_t width;
    int32_t height;
    int32_t hotSpotX; // cursors only, else 0
    int32_t hotSpotY;
    int32_t resourceId;     // the resource number, 0 for pictures that have none
    const uint32_t* pixels; // width * height
    const uint8_t* alpha;   // width * height (0 transparent, 255 opaque); null for bitmaps
};

// Every picture, in a fixed order.
std::span<const ArtworkImage> AllArtwork();

// The picture of that name or resource number; null when there is none.
const ArtworkImage* FindArtwork(std::string_view name);
const ArtworkImage* FindArtworkResource(int32_t resourceId);

} // namespace tavrin
