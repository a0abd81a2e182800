/*
 * Checks the built-in artwork tables themselves: which pictures exist, and whether their pixels
 * have the properties the drawing code relies on. FindArtwork, FindArtworkResource and AllArtwork
 * give access to the entries; the small helpers read a pixel, turn a colour into a brightness and
 * build numbered names. Beyond names and sizes, the tests describe the pictures by relations, such
 * as mask against picture, hovered against normal or up against down, so the artwork can change as
 * long as those relations hold. Most families are numbered by style, with a fixed number of
 * pictures per style.
 */
#include "resources/artwork.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace tavrin;

namespace {

// Pixels are stored row by row, so (x, y) is at y * width + x. The range is not checked here and
// the callers keep to the picture's size.
uint32_t At(const ArtworkImage& image, int x, int y) {
    return image.pixels[size_t(y) * image.width + x];
}

// Throws on an unknown name, so the test fails with that name in the message and the callers can
// work with references.
const ArtworkImage& Get(const std::string& name) {
    const ArtworkImage* image = FindArtwork(name);
    if (!image) throw std::runtime_error("no picture " + name);
    return *image;
}

// Sum of the three channels: enough to order tones of one hue.
int Brightness(uint32_t c) {
    // Gives 0 for black up to 765 for white; 0x010203 gives 3 + 2 + 1 = 6. The order of the
    // channels does not matter for the sum.
    return int(c & 0xFF) + int(c >> 8 & 0xFF) + int(c >> 16 & 0xFF);
}

int MeanBrightness(const ArtworkImage& image) {
    long sum = 0;
    for (int i = 0; i < image.width * image.height; ++i)
        sum += Brightness(image.pixels[i]);
    // The division drops the fraction, so two pictures must differ enough in their means for a
    // strict comparison to tell them apart.
    return int(sum / (image.width * image.height));
}

std::string Styled(const char* stem, int element) {
    return stem + std::to_string(element);
}

// Stems without a number. The masks belonging to them put "Mask" between the stem and the style
// number, which is why their names are built separately below.
const char* const kButtonArrays[] = {"xpSideMenu.imgExpandDefault", "xpSideMenu.imgCollapsDefault",
                                     "xpSideMenu.imgExpandSpecial", "xpSideMenu.imgCollapsSpecial"};

} // namespace

TEST(Artwork, EveryNameResolvesWithItsSizeAndKind) {
    struct Family {
        const char* stem;
        // Both ends are included: 0 to 2 is one picture per style, 1 to 12 is four per style.
        int first, last;
        int width, height;
        ArtworkKind kind;
    } families[] = {
        {"xpSideMenu.imgExpandDefault", 0, 2, 19, 38, ArtworkKind::Bitmap},
        {"xpSideMenu.imgCollapsDefault", 0, 2, 19, 38, ArtworkKind::Bitmap},
        {"xpSideMenu.imgExpandSpecial", 0, 2, 19, 38, ArtworkKind::Bitmap},
        {"xpSideMenu.imgCollapsSpecial", 0, 2, 19, 38, ArtworkKind::Bitmap},
        {"xpSideMenu.imgExpandDefaultMask", 0, 2, 19, 38, ArtworkKind::Bitmap},
        {"xpSideMenu.imgCollapsDefaultMask", 0, 2, 19, 38, ArtworkKind::Bitmap},
        {"xpSideMenu.imgExpandSpecialMask", 0, 2, 19, 38, ArtworkKind::Bitmap},
        {"xpSideMenu.imgCollapsSpecialMask", 0, 2, 19, 38, ArtworkKind::Bitmap},
        {"VBtnUp.img", 1, 12, 17, 17, ArtworkKind::Bitmap},
        {"VBtnDown.img", 1, 12, 17, 17, ArtworkKind::Bitmap},
    };
    // Collects the names as they are checked, for the comparison with the complete list at the
    // end.
    std::set<std::string> expected;
    for (const Family& f : families)
        for (int i = f.first; i <= f.last; ++i) {
            const std::string name = Styled(f.stem, i);
            expected.insert(name);
            const ArtworkImage* image = FindArtwork(name);
            // Stops the test here, because the lines below read through the pointer.
            ASSERT_NE(image, nullptr) << name;
            EXPECT_EQ(image->width, f.width) << name;
            EXPECT_EQ(image->height, f.height) << name;
            EXPECT_EQ(image->kind, f.kind) << name;
        }
    // The thumb: per style three 13 x 14 textures, then three 7 x 8 grips.
    for (int i = 1; i <= 18; ++i) {
        const std::string name = Styled("VScrollBar.img", i);
        expected.insert(name);
        // The pictures repeat in groups of six. Number 3 gives 2 and is a texture, number 4 gives
        // 3 and is a grip, and number 7 gives 0 and starts the next style with a texture.
        const bool grip = (i - 1) % 6 >= 3;
        const ArtworkImage& image = Get(name);
        EXPECT_EQ(image.width, grip ? 7 : 13) << name;
        EXPECT_EQ(image.height, grip ? 8 : 14) << name;
    }
    struct Single {
        const char* name;
        int width, height;
        ArtworkKind kind;
    } singles[] = {
        {"xpSideMenu.imgHand", 32, 32, ArtworkKind::Icon},
        {"xpSideMenu.ToolboxBitmap", 16, 15, ArtworkKind::Bitmap},
        {"Wheel.Image1", 32, 32, ArtworkKind::Bitmap},
        {"TavrinAbout.Picture", 400, 230, ArtworkKind::Bitmap},
        {"TavrinAbout.imgText1", 240, 40, ArtworkKind::Bitmap},
        {"TavrinAbout.imgHelp", 24, 24, ArtworkKind::Icon},
        {"TavrinAbout.Image2", 16, 16, ArtworkKind::Icon},
        {"TavrinAbout.Image3", 16, 16, ArtworkKind::Icon},
        {"TavrinAbout.imgHand", 32, 32, ArtworkKind::Icon},
    };
    for (const Single& s : singles) {
        expected.insert(s.name);
        const ArtworkImage& image = Get(s.name);
        EXPECT_EQ(image.width, s.width) << s.name;
        EXPECT_EQ(image.height, s.height) << s.name;
        EXPECT_EQ(image.kind, s.kind) << s.name;
    }

    // Nothing else is listed, no name twice, every colour is a plain 24-bit value, and
    // transparency is all or nothing: icons and the About title have it, nothing else.
    std::set<std::string> listed;
    for (const ArtworkImage& image : AllArtwork()) {
        // The insert reports false for a name already in the set, which is how a duplicate shows.
        EXPECT_TRUE(listed.insert(std::string(image.name)).second) << image.name;
        const bool transparent =
            image.kind == ArtworkKind::Icon || image.name == "TavrinAbout.imgText1";
        // A picture without transparency has no alpha array at all, so the null pointer itself is
        // the sign.
        EXPECT_EQ(image.alpha != nullptr, transparent) << image.name;
        for (int i = 0; i < image.width * image.height; ++i) {
            ASSERT_EQ(image.pixels[i] >> 24, 0u) << image.name << " pixel " << i;
            if (image.alpha) {
                ASSERT_TRUE(image.alpha[i] == 0 || image.alpha[i] == 255) << image.name;
            }
        }
    }
    // Equality works in both directions: it catches a listed picture that nobody expected as well
    // as an expected one that the list lacks.
    EXPECT_EQ(listed, expected);
}

TEST(Artwork, UnknownNamesAndNumbersFindNothing) {
    // Lookup needs the full name with its prefix and exact case, and the numbered ones lie
    // directly outside their ranges: 3 after 0 to 2, 0 and 13 around 1 to 12, 19 after 18.
    for (const char* name : {"", "imgHand", "xpSideMenu.imghand", "xpSideMenu.imgExpandDefault3",
                             "VBtnUp.img0", "VBtnUp.img13", "VScrollBar.img19"})
        EXPECT_EQ(FindArtwork(name), nullptr) << name;
    for (int32_t id : {0, 1, 29999, 30001, -30000})
        EXPECT_EQ(FindArtworkResource(id), nullptr) << id;
}

TEST(Artwork, ToolboxBitmapIsResource30000) {
    const ArtworkImage* bitmap = FindArtworkResource(30000);
    ASSERT_NE(bitmap, nullptr);
    // Compares addresses: the number and the name lead to the same entry, not to two copies.
    EXPECT_EQ(bitmap, FindArtwork("xpSideMenu.ToolboxBitmap"));
    EXPECT_EQ(bitmap->kind, ArtworkKind::Bitmap);
    EXPECT_EQ(bitmap->width, 16);
    EXPECT_EQ(bitmap->height, 15);
}

// The side menu paints a button with the mask (dest = dest OR NOT mask), then the picture
// (dest = dest AND picture). Around the button the header must stay exactly as it was, on
// the button the picture must show in its own colours, in both frames.
TEST(HeaderButtons, MaskedCompositionKeepsTheSurroundAndShowsThePicture) {
    for (const char* stem : kButtonArrays)
        for (int style = 0; style < 3; ++style) {
            const ArtworkImage& picture = Get(Styled(stem, style));
            const ArtworkImage& mask = Get(std::string(stem) + "Mask" + std::to_string(style));
            // Runs over all 38 rows, and so over both frames.
            for (int y = 0; y < 38; ++y)
                for (int x = 0; x < 19; ++x) {
                    const uint32_t m = At(mask, x, y);
                    // A value between black and white would mix header and picture bits in the
                    // formula below, so the mask may contain nothing else.
                    ASSERT_TRUE(m == 0x000000 || m == 0xFFFFFF)
                        << picture.name << " " << x << "," << y;
                    // Row y % 19 is the same row in the upper frame: row 25 is compared with row
                    // 6.
                    ASSERT_EQ(m, At(mask, x, y % 19)) << "frames of " << mask.name << " differ";
                    // A background whose every pixel differs, so a shifted mask shows too.
                    const uint32_t header = (0x2468AC + 0x010307 * uint32_t(y * 19 + x)) & 0xFFFFFF;
                    // Where m is 0, the OR gives 0xFFFFFF and the AND leaves the picture's colour.
                    // Where m is 0xFFFFFF, the OR changes nothing, and the header survives only if
                    // the picture has ones in the header's bits, which a white surround provides.
                    const uint32_t dest = (header | (~m & 0xFFFFFF)) & At(picture, x, y);
                    if (m == 0xFFFFFF)
                        ASSERT_EQ(dest, header) << picture.name << " outside at " << x << "," << y;
                    else
                        ASSERT_EQ(dest, At(picture, x, y))
                            << picture.name << " at " << x << "," << y;
                }
        }
}

TEST(HeaderButtons, MaskIsARoundButtonAboutSixteenPixelsAcross) {
    const ArtworkImage& mask = Get("xpSideMenu.imgExpandDefaultMask0");
    // The start values lie beyond the opposite edges, so the first black pixel sets all four. With
    // no black pixel the width would be -1 - 19 + 1 = -19, and the first check fails.
    int left = 19, right = -1, top = 19, bottom = -1;
    for (int y = 0; y < 19; ++y)
        for (int x = 0; x < 19; ++x)
            if (At(mask, x, y) == 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    EXPECT_GE(right - left + 1, 15);
    EXPECT_LE(right - left + 1, 17);
    // As wide as it is high.
    EXPECT_EQ(right - left, bottom - top);
    // The columns run from 0 to 18, so equal margins mean left = 18 - right: a disc from 1 to 17
    // has one free column on each side.
    EXPECT_EQ(left, 18 - right) << "not centred";
    // Round, not square: the corners of its box are outside.
    EXPECT_EQ(At(mask, left, top), 0xFFFFFFu);
    EXPECT_EQ(At(mask, right, bottom), 0xFFFFFFu);
    // Every mask is the same disc.
    for (const char* stem : kButtonArrays)
        for (int style = 0; style < 3; ++style) {
            const ArtworkImage& other = Get(std::string(stem) + "Mask" + std::to_string(style));
            // Covers 19 * 38 pixels, both frames in one comparison.
            EXPECT_TRUE(std::equal(mask.pixels, mask.pixels + 19 * 38, other.pixels)) << other.name;
        }
}

// The hovered frame differs from the normal one only in the chevrons' colour: the pixels that
// differ have one colour in each frame, form a left-right symmetric double chevron, and point
// down in the "Expand" arrays and up in the "Collaps" arrays.
TEST(HeaderButtons, HoverFrameDiffersOnlyInTheChevrons) {
    // Returns the positions that differ between the frames, scanned row by row. The first entry is
    // therefore in the topmost row and is the leftmost there, which the apex checks below rely on.
    auto chevrons = [](const ArtworkImage& picture) {
        std::vector<std::pair<int, int>> differ;
        for (int y = 0; y < 19; ++y)
            for (int x = 0; x < 19; ++x)
                if (At(picture, x, y) != At(picture, x, y + 19)) differ.push_back({x, y});
        return differ;
    };
    for (int style = 0; style < 3; ++style)
        for (bool special : {false, true}) {
            const char* kind = special ? "Special" : "Default";
            const ArtworkImage& expand =
                Get(Styled(("xpSideMenu.imgExpand" + std::string(kind)).c_str(), style));
            const ArtworkImage& collaps =
                Get(Styled(("xpSideMenu.imgCollaps" + std::string(kind)).c_str(), style));
            const auto down = chevrons(expand), up = chevrons(collaps);
            ASSERT_FALSE(up.empty()) << collaps.name;
            for (const ArtworkImage* picture : {&expand, &collaps}) {
                const auto differ = chevrons(*picture);
                // The first differing pixel sets the colour for its frame, and the others are held
                // against it. The hovered colour is read at the same place 19 rows further down.
                const uint32_t normal = At(*picture, differ[0].first, differ[0].second);
                const uint32_t hovered = At(*picture, differ[0].first, differ[0].second + 19);
                // A set, so that the mirror image of a pixel can be looked up directly.
                std::set<std::pair<int, int>> shape(differ.begin(), differ.end());
                for (const auto& [x, y] : differ) {
                    EXPECT_EQ(At(*picture, x, y), normal) << picture->name << " " << x << "," << y;
                    EXPECT_EQ(At(*picture, x, y + 19), hovered)
                        << picture->name << " " << x << "," << y;
                    // Column x mirrors to 18 - x: 6 needs a partner at 12, while the middle column
                    // 9 is its own partner.
                    EXPECT_TRUE(shape.count({18 - x, y})) << picture->name << " not symmetric";
                }
                if (special) {
                    EXPECT_EQ(normal, 0xFFFFFFu) << picture->name << ": white chevrons";
                } else { // dark chevrons on the white button, lighter when hovered
                    EXPECT_LT(Brightness(normal), Brightness(hovered)) << picture->name;
                }
            }
            // Collaps points up: its topmost chevron row is the single apex pixel.
            EXPECT_EQ(up.front().first, 9);
            // The scan goes by rows, so a second entry in a different row means that the apex is
            // alone in its own.
            EXPECT_NE(up[1].second, up.front().second) << collaps.name << " does not point up";
            // Expand is Collaps mirrored top to bottom.
            std::set<std::pair<int, int>> mirrored;
            // Row y becomes 18 - y, so an apex at row 5 would land at row 13.
            for (const auto& [x, y] : up)
                mirrored.insert({x, 18 - y});
            const std::set<std::pair<int, int>> downShape(down.begin(), down.end());
            EXPECT_EQ(mirrored, downShape) << expand.name;
        }
}

TEST(HeaderButtons, DefaultButtonIsWhiteAndSpecialIsFilled) {
    for (int style = 0; style < 3; ++style) {
        // A point on the disc, clear of outline and chevrons.
        const uint32_t def = At(Get(Styled("xpSideMenu.imgExpandDefault", style)), 4, 6);
        const uint32_t special = At(Get(Styled("xpSideMenu.imgExpandSpecial", style)), 4, 6);
        // White has the sum 765, so at least 720 means nearly white. The filled button has to stay
        // below 576, which leaves a clear gap between the two.
        EXPECT_GE(Brightness(def), 3 * 0xF0) << style;
        EXPECT_LT(Brightness(special), 3 * 0xC0) << style;
    }
}

TEST(HandPointer, HotSpotOnTheFingertipAndTransparentAround) {
    const ArtworkImage& hand = Get("xpSideMenu.imgHand");
    ASSERT_NE(hand.alpha, nullptr);
    EXPECT_EQ(hand.hotSpotX, 5);
    EXPECT_EQ(hand.hotSpotY, 0);
    // The alpha array has the same row-by-row layout as the pixels, 32 per row.
    auto alpha = [&](int x, int y) { return hand.alpha[size_t(y) * 32 + x]; };
    // The hot spot is the top of the outline: nothing opaque above it or left of it in row 0.
    EXPECT_EQ(alpha(5, 0), 255);
    EXPECT_EQ(At(hand, 5, 0), 0x000000u);
    // Columns 0 to 4 are transparent, so the hot spot is the leftmost opaque pixel of the top row.
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(alpha(x, 0), 0) << x;
    int white = 0, black = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const uint8_t a = alpha(x, y);
            ASSERT_TRUE(a == 0 || a == 255) << x << "," << y;
            const uint32_t c = At(hand, x, y);
            if (a == 0) {
                ASSERT_EQ(c, 0u) << "transparent pixels are black, as under an AND mask";
                continue;
            }
            ASSERT_TRUE(c == 0 || c == 0xFFFFFF) << x << "," << y;
            (c == 0 ? black : white)++;
            // The white fill never touches the transparent surround: the outline closes it.
            if (c != 0xFFFFFF) continue;
            // Looks at the four direct neighbours, not the diagonal ones. The range is tested
            // before alpha is read, so white at the very edge of the picture counts as a leak
            // instead of reading outside the array.
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                ASSERT_TRUE(nx >= 0 && ny >= 0 && nx < 32 && ny < 32 && alpha(nx, ny) == 255)
                    << "fill leaks at " << x << "," << y;
            }
        }
    // Makes sure there is a hand at all: a picture without white pixels would pass the loop above
    // without its fill ever being looked at.
    EXPECT_GT(white, 100);
    EXPECT_GT(black, 50);
    for (auto [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}})
        EXPECT_EQ(alpha(x, y), 0);
}

TEST(ArrowButtons, StatesPerStyleAndOneSharedDisabledPicture) {
    for (const char* control : {"VBtnUp.img", "VBtnDown.img"}) {
        // Picture 4, the disabled state of style 0, serves as the reference for the other styles.
        const ArtworkImage& disabled = Get(Styled(control, 4));
        for (int style = 0; style < 3; ++style) {
            // Four pictures per style in the order normal, hover, pressed, disabled: style 1 uses
            // 5, 6, 7 and 8.
            const ArtworkImage& normal = Get(Styled(control, style * 4 + 1));
            const ArtworkImage& hover = Get(Styled(control, style * 4 + 2));
            const ArtworkImage& pressed = Get(Styled(control, style * 4 + 3));
            const ArtworkImage& grey = Get(Styled(control, style * 4 + 4));
            // Compared by the mean of the whole picture, so single pixels may go the other way.
            EXPECT_GT(MeanBrightness(hover), MeanBrightness(normal)) << hover.name;
            EXPECT_LT(MeanBrightness(pressed), MeanBrightness(normal)) << pressed.name;
            EXPECT_TRUE(std::equal(grey.pixels, grey.pixels + 17 * 17, disabled.pixels))
                << grey.name;
        }
        // Grey: no channel far from the others.
        for (int i = 0; i < 17 * 17; ++i) {
            const uint32_t c = disabled.pixels[i];
            const int r = c & 0xFF, g = c >> 8 & 0xFF, b = c >> 16 & 0xFF;
            // The spread between the strongest and the weakest channel is limited: 200, 190, 180
            // has 20 and passes, 200, 190, 170 has 30 and fails.
            ASSERT_LE(std::max({r, g, b}) - std::min({r, g, b}), 24) << disabled.name << " " << i;
        }
    }
}

TEST(ArrowButtons, DownButtonIsTheUpButtonTurnedOver) {
    for (int k = 1; k <= 12; ++k) {
        const ArtworkImage& up = Get(Styled("VBtnUp.img", k));
        const ArtworkImage& down = Get(Styled("VBtnDown.img", k));
        bool differs = false;
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 17; ++x) {
                // Row y of one is row 16 - y of the other. Row 8 is the middle and must be the
                // same in both.
                ASSERT_EQ(At(down, x, y), At(up, x, 16 - y)) << k << " at " << x << "," << y;
                // A picture that looks the same upside down would pass the mirror check without
                // showing a direction, so at least one pixel has to differ.
                differs |= At(down, x, y) != At(up, x, y);
            }
        EXPECT_TRUE(differs) << k << ": no arrow";
    }
}

TEST(ThumbPictures, TexturesShadeAcrossAndStretchDownwards) {
    for (int style = 0; style < 3; ++style) {
        // Holds the brightness of the picture before, so the order of k matters: hover is compared
        // with pressed, then normal with hover.
        int previous = 0;
        for (int k = 1; k <= 3; ++k) { // pressed, hover, normal
            // Six pictures per style, textures first: style 1 has its textures at 7, 8 and 9.
            const ArtworkImage& texture = Get(Styled("VScrollBar.img", style * 6 + k));
            // The same row from top to bottom (silver ends in a darker row).
            const int plain = style == 1 ? 13 : 14;
            // With equal rows the texture can be stretched downwards without its shading changing.
            for (int y = 1; y < plain; ++y)
                for (int x = 0; x < 13; ++x)
                    ASSERT_EQ(At(texture, x, y), At(texture, x, 0))
                        << texture.name << " " << x << "," << y;
            if (style == 1) {
                EXPECT_LT(Brightness(At(texture, 6, 13)), Brightness(At(texture, 6, 0)))
                    << texture.name;
            }
            // Shaded across: lighter at the left, darker at the right.
            EXPECT_GT(Brightness(At(texture, 0, 0)), Brightness(At(texture, 6, 0))) << texture.name;
            EXPECT_LT(Brightness(At(texture, 12, 0)), Brightness(At(texture, 6, 0)))
                << texture.name;
            // Pressed is the darkest, hover the lightest.
            const int b = Brightness(At(texture, 6, 0));
            if (k == 2) {
                EXPECT_GT(b, previous) << texture.name;
            } else if (k == 3) {
                EXPECT_LT(b, previous) << texture.name;
            }
            previous = b;
        }
    }
}

TEST(ThumbPictures, GripsAreFourLinesOnTheTexturesMiddleTone) {
    for (int style = 0; style < 3; ++style)
        for (int k = 1; k <= 3; ++k) {
            const ArtworkImage& texture = Get(Styled("VScrollBar.img", style * 6 + k));
            // Each grip is three numbers after its texture: in style 0, texture 1 goes with grip
            // 4.
            const ArtworkImage& grip = Get(Styled("VScrollBar.img", style * 6 + k + 3));
            const uint32_t middle = At(texture, 6, 0);
            // The grip sits on the thumb's middle: its background is that tone, no seam.
            EXPECT_EQ(At(grip, 6, 0), middle) << grip.name;
            EXPECT_EQ(At(grip, 0, 1), middle) << grip.name;
            int lines = 0;
            for (int y = 0; y < 8; ++y) {
                int marked = 0;
                for (int x = 0; x < 7; ++x)
                    marked += At(grip, x, y) != middle;
                // Five of the seven pixels are enough, which leaves room for lines that stop short
                // of the sides.
                if (marked >= 5) ++lines;
            }
            // Four lines and four shadows fill the 8 rows, so no row may be plain background.
            EXPECT_EQ(lines, 8) << grip.name << ": four lines, each with its shadow";
        }
}

TEST(AboutPictures, TransparentWhereTheDialogShowsThrough) {
    // The title: lettering over a transparent background.
    const ArtworkImage& title = Get("TavrinAbout.imgText1");
    int opaque = 0;
    // Counts the fully opaque pixels. The picture has 240 * 40 = 9600, so the count must lie above
    // 200 and below 3200: enough for lettering, too little for a filled box.
    for (int i = 0; i < title.width * title.height; ++i)
        opaque += title.alpha[i] == 255;
    EXPECT_GT(opaque, 200);
    EXPECT_LT(opaque, title.width * title.height / 3);
    EXPECT_EQ(title.alpha[0], 0);
    // The help button is round: its corners are transparent, its middle is not.
    const ArtworkImage& help = Get("TavrinAbout.imgHelp");
    for (auto [x, y] : {std::pair{0, 0}, {23, 0}, {0, 23}, {23, 23}})
        EXPECT_EQ(help.alpha[y * 24 + x], 0) << x << "," << y;
    // Index 12 * 24 + 12 = 300 is the pixel at (12, 12), in the middle of the 24 x 24 picture.
    EXPECT_EQ(help.alpha[12 * 24 + 12], 255);
    // The dialog's hand is the side menu's.
    const ArtworkImage& hand = Get("xpSideMenu.imgHand");
    const ArtworkImage& aboutHand = Get("TavrinAbout.imgHand");
    // The two hands are found under different names, so pixels, alpha and hot spot are compared
    // separately to keep them from drifting apart.
    EXPECT_TRUE(std::equal(hand.pixels, hand.pixels + 32 * 32, aboutHand.pixels));
    EXPECT_TRUE(std::equal(hand.alpha, hand.alpha + 32 * 32, aboutHand.alpha));
    EXPECT_EQ(aboutHand.hotSpotX, 5);
    EXPECT_EQ(aboutHand.hotSpotY, 0);
}
