#pragma once
// The library's pictures, in the order they are written out: each with the name the library
// looks it up by, its kind, and (for the toolbox bitmap) its resource number.

#include "canvas.h"

#include <cstdint>
#include <string>
#include <vector>

namespace artwork {

// A bitmap may carry transparency; an icon always does, and a cursor is an icon with a hot
// spot.
enum class Kind { Bitmap, Icon };

struct Picture {
    std::string name;
    Kind kind = Kind::Bitmap;
    Canvas canvas;
    int32_t hotSpotX = 0; // cursors only
    int32_t hotSpotY = 0;
    int32_t resourceId = 0; // 0: not a numbered resource
};

using Catalogue = std::vector<Picture>;

// The three colour styles of the Luna desktop, in the order of the library's colour style
// numbers (0 blue, 1 silver, 2 olive).
inline constexpr int kStyleCount = 3;

// Each family appends its pictures.
void AddHeaderButtons(Catalogue& out); // xpSideMenu: 24 arrow pictures, 24 masks
void AddHandPointer(Catalogue& out);   // xpSideMenu.imgHand
void AddToolboxBitmap(Catalogue& out); // resource 30000
void AddThumbPictures(Catalogue& out); // VScrollBar: textures and grips
void AddArrowButtons(Catalogue& out);  // VBtnUp, VBtnDown
void AddWheelPicture(Catalogue& out);  // Wheel.Image1
// The About dialog's pictures; its lettering uses the font file named.
void AddAboutPictures(Catalogue& out, const std::string& font);

// Every picture of the library, in a fixed order. Throws std::runtime_error when the font
// cannot be used.
Catalogue PaintAll(const std::string& font);

} // namespace artwork
