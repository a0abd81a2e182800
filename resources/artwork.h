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
//   TavrinAbout.Picture                    400 x 230 bitmap, the About dialog's background.
//   TavrinAbout.imgText1                   240 x 40 bitmap with a transparent background.
//   TavrinAbout.imgHelp                    24 x 24 icon, the help button.
//   TavrinAbout.Image2, TavrinAbout.Image3 16 x 16 icons: home page, e-mail.
//   TavrinAbout.imgHand                    the same hand pointer as xpSideMenu.imgHand.
//
// Pixels are 24-bit, 0x00BBGGRR, row by row from the top. Icons always carry an alpha
// plane; of the bitmaps only TavrinAbout.imgText1 does. Every alpha value is 0 or 255.

#include "automation/object.h"
#include "automation/picture.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace tavrin {

enum class ArtworkKind : uint8_t {
    Bitmap, // opaque, becomes a bitmap picture
    Icon,   // always with transparency, becomes an icon picture; a cursor has a hot spot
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
    const uint8_t* alpha;   // width * height (0 transparent, 255 opaque); null when opaque
};

// Every picture, in a fixed order.
std::span<const ArtworkImage> AllArtwork();

// The picture of that name or resource number; null when there is none.
const ArtworkImage* FindArtwork(std::string_view name);
const ArtworkImage* FindArtworkResource(int32_t resourceId);

// A new picture object holding a copy of the named picture: a bitmap picture, or for a
// cursor an icon picture with its transparency and hot spot. Each call makes a new object.
// An unknown name raises error 481 (Invalid picture).
plat::Ref<plat::StdPicture> ArtworkPicture(std::string_view name);
// The same for a numbered resource (the toolbox bitmap, 30000); an unknown number raises
// error 326 (Resource with identifier '...' not found).
plat::Ref<plat::StdPicture> ArtworkResourcePicture(int32_t resourceId);

} // namespace tavrin
