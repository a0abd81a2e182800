// The header buttons drawn the way the side menu draws them, as picture objects through the
// drawing layer: the mask's frame with MERGEPAINT, then the picture's frame with SRCAND, at
// (Right - 23, Top + 2).

#include "gdi/draw.h"
#include "resources/artwork.h"

#include <gtest/gtest.h>

#include <string>

using namespace tavrin;

// MERGEPAINT computes dest OR NOT source and SRCAND computes dest AND source. A black mask pixel
// first turns the header white, and the AND then leaves the picture's colour. A white mask pixel
// changes nothing, and the AND keeps the header there as long as the picture is white at that
// place.
TEST(HeaderButtonDrawing, BothFramesComposeOntoAHeaderThroughTheDrawingLayer) {
    constexpr int right = 60, top = 10; // a header rectangle's right edge and top
    for (const char* stem : {"xpSideMenu.imgExpandDefault", "xpSideMenu.imgCollapsSpecial"})
        for (int style = 0; style < 3; ++style)
            for (int frameTop : {0, 19}) {
                const std::string name = stem + std::to_string(style);
                const ArtworkImage& picture = *FindArtwork(name);
                const ArtworkImage& mask =
                    *FindArtwork(std::string(stem) + "Mask" + std::to_string(style));
                const auto picturePicture = ArtworkPicture(picture.name);
                const auto maskPicture = ArtworkPicture(mask.name);
                plat::Surface header(80, 40);
                for (int y = 0; y < 40; ++y)
                    for (int x = 0; x < 80; ++x)
                        header.Set(x, y, 0x3060C0 + 0x010203 * uint32_t(x + y));
                const plat::Surface before = header;
                // The mask has to come first: the AND needs a white ground under the button to
                // give the picture's own colours.
                plat::PaintPicture(header, plat::ViewOf(*maskPicture), right - 23, top + 2, 19, 19,
                                   0, frameTop, 19, 19, plat::MERGEPAINT);
                plat::PaintPicture(header, plat::ViewOf(*picturePicture), right - 23, top + 2, 19,
                                   19, 0, frameTop, 19, 19, plat::SRCAND);
                for (int y = 0; y < 40; ++y)
                    for (int x = 0; x < 80; ++x) {
                        // The frame covers x from 37 to 55 and y from 12 to 30. Pixels outside it
                        // are compared too, so drawing beyond the frame fails.
                        const int fx = x - (right - 23), fy = y - (top + 2);
                        const bool inFrame = fx >= 0 && fy >= 0 && fx < 19 && fy < 19;
                        // Rows are 19 pixels wide and the second frame starts 19 rows down: fx =
                        // 5, fy = 2 with frameTop = 19 reads index 21 * 19 + 5 = 404.
                        const bool onButton =
                            inFrame && mask.pixels[size_t(fy + frameTop) * 19 + size_t(fx)] == 0;
                        const uint32_t expected =
                            onButton ? picture.pixels[size_t(fy + frameTop) * 19 + size_t(fx)]
                                     : before.At(x, y);
                        ASSERT_EQ(header.At(x, y), expected)
                            << name << " frame " << frameTop << " at " << x << "," << y;
                    }
            }
}
