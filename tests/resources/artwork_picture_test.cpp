/*
 * Checks the step from the static artwork tables to picture objects. ArtworkPicture builds an
 * object from a name and ArtworkResourcePicture from a number, and the tests compare the result
 * with the entry that FindArtwork returns: type, size, pixels, alpha and hot spot. Unlike the
 * plain lookup, which gives null, these two calls raise a VbError for something unknown, and
 * ErrorOf turns that into a number to compare.
 */
#include "automation/error.h"
#include "resources/artwork.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace tavrin;

namespace {

// Returns 0 when the call raises nothing. Exceptions of other types are not caught and fail the
// test that made the call.
int32_t ErrorOf(auto call) {
    try {
        call();
    } catch (const plat::VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace

TEST(ArtworkPicture, BitmapsCarryTheirPixelsAndNoTransparency) {
    for (const char* name : {"xpSideMenu.imgCollapsSpecial2", "VScrollBar.img6", "Wheel.Image1"}) {
        const ArtworkImage& image = *FindArtwork(name);
        const auto picture = ArtworkPicture(name);
        ASSERT_TRUE(picture) << name;
        EXPECT_EQ(picture->Type(), plat::PictureType::Bitmap) << name;
        EXPECT_EQ(picture->Width(), image.width) << name;
        EXPECT_EQ(picture->Height(), image.height) << name;
        EXPECT_TRUE(std::equal(picture->Pixels().begin(), picture->Pixels().end(), image.pixels,
                               image.pixels + image.width * image.height))
            << name;
        // An opaque picture has an empty alpha array, not one filled with 255.
        EXPECT_TRUE(picture->Alpha().empty()) << name;
    }
}

TEST(ArtworkPicture, HandIsAnIconWithItsHotSpotAndTransparency) {
    const auto hand = ArtworkPicture("xpSideMenu.imgHand");
    ASSERT_TRUE(hand);
    EXPECT_EQ(hand->Type(), plat::PictureType::Icon);
    EXPECT_EQ(hand->Width(), 32);
    EXPECT_EQ(hand->Height(), 32);
    EXPECT_EQ(hand->HotSpotX, 5);
    EXPECT_EQ(hand->HotSpotY, 0);
    // Within row 0 the corner is transparent while the hot spot itself, at x = 5, is opaque.
    EXPECT_EQ(hand->AlphaAt(0, 0), 0);
    EXPECT_EQ(hand->AlphaAt(5, 0), 255);
}

TEST(ArtworkPicture, TransparentBitmapKeepsItsAlpha) {
    const auto title = ArtworkPicture("TavrinAbout.imgText1");
    EXPECT_EQ(title->Type(), plat::PictureType::Bitmap);
    const ArtworkImage& image = *FindArtwork("TavrinAbout.imgText1");
    // Must hold before the comparison below, which reads as many values from the table as the
    // picture's alpha has.
    ASSERT_EQ(title->Alpha().size(), size_t(image.width * image.height));
    EXPECT_TRUE(std::equal(title->Alpha().begin(), title->Alpha().end(), image.alpha));
}

TEST(ArtworkPicture, EachCallGivesANewObject) {
    auto first = ArtworkPicture("VBtnUp.img1");
    const auto second = ArtworkPicture("VBtnUp.img1");
    EXPECT_NE(first.get(), second.get());
    // Writing to one object must touch neither the other object nor the shared table. The pixel in
    // column 8 of row 8 has index 8 * 17 + 8 = 144, as the picture is 17 wide.
    first->SetPixel(8, 8, 0x123456);
    EXPECT_EQ(second->Pixel(8, 8), FindArtwork("VBtnUp.img1")->pixels[8 * 17 + 8]);
    // A picture made after the write still has the old colour too.
    EXPECT_EQ(ArtworkPicture("VBtnUp.img1")->Pixel(8, 8), second->Pixel(8, 8));
}

TEST(ArtworkPicture, ToolboxBitmapByResourceNumber) {
    const auto bitmap = ArtworkResourcePicture(30000);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->Type(), plat::PictureType::Bitmap);
    EXPECT_EQ(bitmap->Width(), 16);
    EXPECT_EQ(bitmap->Height(), 15);
}

TEST(ArtworkPicture, UnknownNamesAndNumbersRaise) {
    // The style numbers end at 2, so 3 is just past the last one. Unknown names give error 481,
    // while unknown resource numbers give 326.
    EXPECT_EQ(ErrorOf([] { ArtworkPicture("xpSideMenu.imgExpandDefault3"); }), 481);
    EXPECT_EQ(ErrorOf([] { ArtworkPicture(""); }), 481);
    EXPECT_EQ(ErrorOf([] { ArtworkResourcePicture(30001); }), 326);
    // Written out instead of using ErrorOf because the text is checked as well, and it has to
    // contain the number that was asked for.
    try {
        ArtworkResourcePicture(101);
        // Without this line the test would pass silently if the call returned normally.
        FAIL() << "no error raised";
    } catch (const plat::VbError& e) {
        EXPECT_EQ(e.description(), "Resource with identifier '101' not found");
    }
}
