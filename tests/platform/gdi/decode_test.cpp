#include "automation/error.h"
#include "gdi/draw.h"
#include "gdi/picture_decode.h"
#include "gdi/png_encode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

using namespace plat;

namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, as these formats store numbers; bits above the 16th are dropped, so callers may
// pass a wider value.
void Put16(Bytes& b, uint32_t v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

// A DIB of `bpp` bits: header, palette, rows bottom-up padded to 4 bytes. `value(x, y)` is
// a palette index for up to 8 bits, else 0xAABBGGRR. In an icon the height is doubled and
// the AND mask (mask(x, y) true = transparent) follows.
template <class V, class M>
Bytes Dib(int bpp, int w, int h, const std::vector<uint32_t>& palette, V value, bool icon,
          M mask) {
    Bytes b;
    Put32(b, 40);
    Put32(b, uint32_t(w));
    Put32(b, uint32_t(icon ? 2 * h : h));
    Put16(b, 1);
    Put16(b, uint32_t(bpp));
    for (int i = 0; i < 4; ++i) Put32(b, 0); // compression, image size, resolution
    Put32(b, uint32_t(palette.size()));
    Put32(b, 0);
    // Palette entries are stored blue, green, red, zero, while the colours here keep red in the
    // low byte, so the two ends are swapped. Red 0x0000FF becomes 0x00FF0000 and is written as 00
    // 00 FF 00.
    for (uint32_t c : palette) Put32(b, ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF));
    // Rounds the row's bits up to whole 32-bit units: 5 pixels of 24 bits are 120 bits, (120 + 31)
    // / 32 = 4 units, so 16 bytes with one of padding.
    const size_t stride = ((size_t(w) * bpp + 31) / 32) * 4;
    for (int y = h - 1; y >= 0; --y) {
        Bytes row(stride, 0);
        for (int x = 0; x < w; ++x) {
            const uint32_t v = value(x, y);
            if (bpp <= 8) {
                const int bit = x * bpp;
                // The leftmost pixel sits in the highest bits of its byte. At 4 bits, x = 0 shifts
                // by 4 into the upper half and x = 1 shifts by 0 into the lower half.
                row[size_t(bit / 8)] |= uint8_t(v << (8 - bpp - bit % 8));
            } else {
                row[size_t(x) * (bpp / 8) + 0] = uint8_t(v >> 16);
                row[size_t(x) * (bpp / 8) + 1] = uint8_t(v >> 8);
                row[size_t(x) * (bpp / 8) + 2] = uint8_t(v);
                if (bpp == 32) row[size_t(x) * 4 + 3] = uint8_t(v >> 24);
            }
        }
        b.insert(b.end(), row.begin(), row.end());
    }
    if (icon) {
        // The mask has one bit per pixel whatever the colour depth, so its rows need their own
        // stride: 3 pixels still take 4 bytes.
        const size_t maskStride = ((size_t(w) + 31) / 32) * 4;
        for (int y = h - 1; y >= 0; --y) {
            Bytes row(maskStride, 0);
            for (int x = 0; x < w; ++x)
                if (mask(x, y)) row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
            b.insert(b.end(), row.begin(), row.end());
        }
    }
    return b;
}

// paletteBytes must match the palette already inside dib, because the pixel offset written here
// counts from the start of the file. With 16 colours it is 64, giving 14 + 40 + 64 = 118.
Bytes BmpFile(const Bytes& dib, size_t paletteBytes) {
    Bytes b = {'B', 'M'};
    Put32(b, uint32_t(14 + dib.size()));
    Put32(b, 0);
    Put32(b, uint32_t(14 + 40 + paletteBytes));
    b.insert(b.end(), dib.begin(), dib.end());
    return b;
}

// An icon or cursor file with one entry holding `image`.
Bytes IconFile(const Bytes& image, int w, int h, bool cursor, int hotX = 0, int hotY = 0) {
    Bytes b;
    Put16(b, 0);
    Put16(b, cursor ? 2 : 1);
    Put16(b, 1);
    b.push_back(uint8_t(w));
    b.push_back(uint8_t(h));
    b.push_back(0);
    b.push_back(0);
    // These two fields depend on the file kind: a cursor keeps its hot spot here, an icon its
    // plane count and bits per pixel.
    Put16(b, uint32_t(cursor ? hotX : 1));
    Put16(b, uint32_t(cursor ? hotY : 32));
    Put32(b, uint32_t(image.size()));
    // The image follows the 6-byte file header and the single 16-byte entry, so it starts at 22.
    Put32(b, 22);
    b.insert(b.end(), image.begin(), image.end());
    return b;
}

// Looks beside this source file, so the working directory does not matter. A file that cannot be
// opened yields empty bytes, which then fail to decode.
Bytes ReadFile(const char* name) {
    const auto path = std::filesystem::path(__FILE__).parent_path() / "data" / name;
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

// Returns 0 for a decoded picture, else the error's number. Only VbError is caught; another
// exception, such as a failed allocation, escapes and fails the test.
int ErrorOf(const Bytes& data) {
    try {
        DecodeImage(data);
        return 0;
    } catch (const VbError& e) {
        return e.number();
    }
}

const std::vector<uint32_t> kPalette16 = {0x000000, 0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF,
                                          0x808080, 0x123456, 0x654321, 0x111111, 0x222222,
                                          0x333333, 0x444444, 0x555555, 0x666666, 0x777777,
                                          0x888888};

auto NoMask = [](int, int) { return false; };

} // namespace

TEST(DecodeBmp, EveryBitDepth) {
    const int w = 5, h = 3; // odd width: every row needs padding
    for (int bpp : {1, 4, 8, 24, 32}) {
        // Gives 2, 16 and 16 colours for 1, 4 and 8 bits, and none above. The 8-bit case thus has
        // a palette shorter than 256, so the count in the header matters.
        const size_t colours = bpp <= 8 ? std::min<size_t>(size_t(1) << bpp, 16) : 0;
        std::vector<uint32_t> palette(kPalette16.begin(), kPalette16.begin() + ptrdiff_t(colours));
        auto index = [&](int x, int y) { return uint32_t(x + 2 * y) % uint32_t(colours ? colours : 1); };
        auto colour = [&](int x, int y) {
            // The three channels grow at different rates, so a swapped channel or a shifted pixel
            // changes the value: (4, 2) is 0x050A0F + 2 = 0x050A11.
            return bpp <= 8 ? palette[index(x, y)] : 0x010203u * uint32_t(x + 1) + uint32_t(y);
        };
        auto value = [&](int x, int y) {
            return bpp <= 8 ? index(x, y) : colour(x, y) | 0x7F000000; // 4th byte not alpha
        };
        const DecodedImage img =
            DecodeImage(BmpFile(Dib(bpp, w, h, palette, value, false, NoMask), colours * 4));
        ASSERT_EQ(img.width, w) << bpp;
        ASSERT_EQ(img.height, h) << bpp;
        EXPECT_EQ(img.type, PictureType::Bitmap);
        EXPECT_TRUE(img.alpha.empty()) << bpp;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                EXPECT_EQ(img.pixels[size_t(y * w + x)], colour(x, y)) << bpp << " " << x << "," << y;
    }
}

TEST(DecodeIcon, AndMaskAlphaIconsCursorsAndPngEntries) {
    // 4-bit icon with an AND mask: the left column is transparent.
    auto mask = [](int x, int) { return x == 0; };
    // Pixel x holds index x + 1, so the masked column has a real colour too and only the mask can
    // make it transparent.
    const Bytes dib4 = Dib(4, 3, 2, kPalette16, [](int x, int) { return uint32_t(x + 1); }, true, mask);
    DecodedImage ico = DecodeImage(IconFile(dib4, 3, 2, false));
    EXPECT_EQ(ico.type, PictureType::Icon);
    // One alpha byte per pixel of the 3 x 2 image: a set mask bit gives 0, a clear one 255.
    ASSERT_EQ(ico.alpha.size(), 6u);
    EXPECT_EQ(ico.alpha[0], 0);
    EXPECT_EQ(ico.alpha[1], 255);
    EXPECT_EQ(ico.pixels[2], kPalette16[3]);

    // 32-bit icon: the fourth byte is the alpha, the AND mask is ignored.
    const Bytes dib32 = Dib(32, 2, 1, {}, [](int x, int) { return x ? 0x80FF0000u : 0xFF0000FFu; },
                            true, [](int, int) { return true; });
    DecodedImage alpha = DecodeImage(IconFile(dib32, 2, 1, false));
    EXPECT_EQ(alpha.pixels, (std::vector<uint32_t>{0x0000FF, 0xFF0000}));
    EXPECT_EQ(alpha.alpha, (std::vector<uint8_t>{255, 128}));

    // Painted, the icon's transparent column leaves the surface as it was.
    Ref<StdPicture> picture = DecodePicture(IconFile(dib4, 3, 2, false));
    Surface under(3, 2, 0x00FF00);
    PaintPicture(under, ViewOf(*picture), 0, 0);
    EXPECT_EQ(under.Pixels(), (std::vector<uint32_t>{0x00FF00, kPalette16[2], kPalette16[3],
                                                      0x00FF00, kPalette16[2], kPalette16[3]}));

    DecodedImage cur = DecodeImage(IconFile(dib4, 3, 2, true, 2, 1));
    EXPECT_EQ(cur.hotSpotX, 2);
    EXPECT_EQ(cur.hotSpotY, 1);

    Surface s(2, 2, 0x00FF00);
    const uint8_t a[4] = {255, 0, 255, 255};
    PixelView view = s.View();
    view.alpha = a;
    // An icon entry may hold a complete PNG in place of a DIB; its own alpha must come through,
    // and the result still counts as an icon.
    DecodedImage png = DecodeImage(IconFile(EncodePng(view), 2, 2, false));
    EXPECT_EQ(png.type, PictureType::Icon);
    EXPECT_EQ(png.alpha, (std::vector<uint8_t>{255, 0, 255, 255}));
}

TEST(DecodePng, RoundTripWithAndWithoutAlpha) {
    Surface s(3, 2);
    // The largest product, 0x102030 * 5 = 0x50A0F0, keeps each channel within its byte, so there
    // is no carry between channels.
    for (int i = 0; i < 6; ++i) s.Set(i % 3, i / 3, 0x102030u * uint32_t(i));
    DecodedImage opaque = DecodeImage(EncodePng(s.View()));
    EXPECT_EQ(opaque.pixels, s.Pixels());
    EXPECT_TRUE(opaque.alpha.empty());
    // Values next to both ends show that alpha keeps its full 8 bits: 1 must not become 0, nor 254
    // become 255.
    const uint8_t a[6] = {0, 1, 2, 253, 254, 255};
    PixelView view = s.View();
    view.alpha = a;
    DecodedImage translucent = DecodeImage(EncodePng(view));
    EXPECT_EQ(translucent.alpha, Bytes(a, a + 6));
}

TEST(DecodeJpegAndGif, SmallFilesMadeForTheTests) {
    // 16 x 8: left half red, right half blue (lossy: compare within a tolerance).
    DecodedImage jpg = DecodeImage(ReadFile("halves.jpg"));
    ASSERT_EQ(jpg.width, 16);
    ASSERT_EQ(jpg.height, 8);
    // Compares channel by channel, so that a difference in one cannot be hidden by another; up to
    // 24 steps out of 255 are accepted.
    auto near = [](uint32_t got, uint32_t want) {
        for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 24) return false;
        return true;
    };
    // Columns 1 and 14 lie well away from the edge between columns 7 and 8, where lossy
    // compression may blend the two colours.
    EXPECT_TRUE(near(jpg.pixels[1], 0x0000FF)) << std::hex << jpg.pixels[1];
    EXPECT_TRUE(near(jpg.pixels[14], 0xFF0000)) << std::hex << jpg.pixels[14];

    // 4 x 3, first of two frames: index (x + y) % 3 of red, green, blue; blue transparent.
    DecodedImage gif = DecodeImage(ReadFile("frames.gif"));
    ASSERT_EQ(gif.width, 4);
    ASSERT_EQ(gif.height, 3);
    // The third entry is a filler: transparent pixels are checked for alpha only, not for colour.
    const uint32_t colours[3] = {0x0000FF, 0x00FF00, 0};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const int i = (x + y) % 3;
            EXPECT_EQ(gif.alpha[size_t(y * 4 + x)], i == 2 ? 0 : 255) << x << "," << y;
            if (i != 2) {
                EXPECT_EQ(gif.pixels[size_t(y * 4 + x)], colours[i]) << x << "," << y;
            }
        }
}

TEST(DecodeErrors, TruncatedFilesRaiseInvalidPicture) {
    Surface s(4, 4, 0x336699);
    const struct {
        const char* what;
        Bytes data;
        size_t tail; // bytes at the end whose loss still leaves a whole picture
    } files[] = {
        {"bmp", BmpFile(Dib(24, 3, 3, {}, [](int, int) { return 0x123456u; }, false, NoMask), 0), 0},
        {"ico", IconFile(Dib(8, 2, 2, kPalette16, [](int, int) { return 1u; }, true, NoMask), 2, 2, false), 0},
        {"png", EncodePng(s.View()), 12}, // the end chunk
        {"jpg", ReadFile("halves.jpg"), 0},
        {"gif", ReadFile("frames.gif"), 40}, // the second frame and the trailer
    };
    for (const auto& f : files) {
        // The whole file must decode first. Otherwise a missing or badly built one would give 481
        // at every length and the loop below would prove nothing.
        ASSERT_EQ(ErrorOf(f.data), 0) << f.what;
        // Tries each length from empty up to one byte short of the part that is needed. For the
        // PNG, losing exactly the 12 bytes of the end chunk is not tried, but losing 13 must fail.
        for (size_t n = 0; n + f.tail < f.data.size(); ++n)
            EXPECT_EQ(ErrorOf(Bytes(f.data.begin(), f.data.begin() + ptrdiff_t(n))), 481)
                << f.what << " cut to " << n;
    }
    EXPECT_EQ(ErrorOf({'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'}), 481);
}

TEST(DecodeErrors, LyingHeadersAreCheckedBeforeAllocating) {
    const Bytes bmp = BmpFile(Dib(24, 3, 3, {}, [](int, int) { return 0u; }, false, NoMask), 0);
    const Bytes bmp8 =
        BmpFile(Dib(8, 2, 2, kPalette16, [](int, int) { return 1u; }, false, NoMask), 64);
    // Overwrites four bytes, low byte first, in its own copy, so the valid base files can be
    // reused for each case.
    const auto patch32 = [](Bytes b, size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
        return b;
    };
    const Bytes ico = IconFile(Dib(8, 2, 2, kPalette16, [](int, int) { return 1u; }, true, NoMask), 2, 2, false);
    // In a BMP, 10 is the pixel offset, 14 the header size, 18 the width and 46 the palette count;
    // in the icon, 14 is the image size and 18 its offset. A width of 100 needs 3 rows of 300
    // bytes where 36 are stored, and 255 palette entries need 1020 bytes in a file of 126.
    const struct {
        const char* what;
        Bytes data;
    } cases[] = {
        {"bmp huge width", patch32(bmp, 18, 60000)},
        {"bmp width past the data", patch32(bmp, 18, 100)},
        {"bmp negative width", patch32(bmp, 18, 0xFFFFFFF0u)},
        {"bmp header size", patch32(bmp, 14, 99)},
        {"bmp pixel offset", patch32(bmp, 10, 0xFFFFFFF0u)},
        {"bmp palette count", patch32(bmp8, 46, 0x7FFFFFFF)},
        {"bmp palette past the data", patch32(bmp8, 46, 255)},
        {"ico entry offset", patch32(ico, 18, 0x7FFFFFFF)},
        {"ico entry size", patch32(ico, 14, 0xFFFFFFFF)},
        {"ico no entries", [&] { Bytes b = ico; b[4] = b[5] = 0; return b; }()},
        {"gif huge screen", [] { Bytes b = ReadFile("frames.gif"); b[6] = b[7] = b[8] = b[9] = 0xFF; return b; }()},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.data), 481) << c.what;
}

// Seeded corruption of valid files: every result is a picture or error 481, never a crash
// (the suite runs under the address and undefined-behaviour sanitizers).
TEST(DecodeErrors, CorruptedBytesNeverCrash) {
    Surface s(6, 5, 0x445566);
    const Bytes files[] = {
        BmpFile(Dib(4, 7, 5, kPalette16, [](int x, int y) { return uint32_t(x ^ y) & 15; }, false, NoMask), 64),
        IconFile(Dib(32, 4, 4, {}, [](int x, int) { return 0x80000000u | uint32_t(x); }, true, NoMask), 4, 4, false),
        EncodePng(s.View()),
        ReadFile("halves.jpg"),
        ReadFile("frames.gif"),
    };
    for (size_t f = 0; f < std::size(files); ++f) {
        // A fixed seed for each file makes a failure repeatable from the file and round numbers in
        // the message, independent of the other files.
        std::mt19937 random(uint32_t(1234 + f));
        for (int round = 0; round < 300; ++round) {
            Bytes data = files[f];
            // One to four bytes are replaced. A position may repeat or receive its old value, and
            // pixel data may change harmlessly, so success is as valid as 481.
            const int changes = 1 + int(random() % 4);
            for (int k = 0; k < changes; ++k) data[random() % data.size()] = uint8_t(random());
            const int error = ErrorOf(data);
            EXPECT_TRUE(error == 0 || error == 481) << "file " << f << " round " << round;
        }
    }
}

TEST(LoadPicture, FilesAsTheLanguageLoadsThem) {
    const auto dir = std::filesystem::temp_directory_path() / "gdi_load_picture_test";
    // A directory left behind by an interrupted run is accepted as it is.
    std::filesystem::create_directories(dir);
    const auto file = (dir / "pic.bmp").string();
    {
        const Bytes bmp = BmpFile(Dib(24, 5, 2, {}, [](int, int) { return 0x0000FFu; }, false, NoMask), 0);
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before it is loaded.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bmp.data()),
                                                    std::streamsize(bmp.size()));
    }
    Ref<StdPicture> pic = LoadPicture(file);
    EXPECT_EQ(pic->Type(), PictureType::Bitmap);
    EXPECT_EQ(pic->Width(), 5);
    EXPECT_EQ(pic->Height(), 2);
    // Himetric units are hundredths of a millimetre, 2540 to the inch: 5 * 2540 / 96 = 132.3,
    // rounded to 132.
    EXPECT_EQ(pic->HimetricWidth(), 132); // 5 px at 96 DPI
    EXPECT_EQ(pic->Pixel(4, 1), 0x0000FFu);
    EXPECT_EQ(LoadPicture("")->Type(), PictureType::None);

    // Tells three failures apart: no such file gives 53, a directory in place of a file 75, and a
    // readable file that is no picture 481. The bad file is written while the table is built, so
    // it exists before the loop runs.
    const struct {
        std::string path;
        int error;
    } cases[] = {
        {(dir / "missing.bmp").string(), 53},
        {dir.string(), 75},
        {[&] {
             const auto bad = (dir / "bad.bmp").string();
             std::ofstream(bad) << "BMnot really";
             return bad;
         }(),
         481},
    };
    for (const auto& c : cases) {
        try {
            LoadPicture(c.path);
            // Reached only when loading raised nothing, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.path;
        } catch (const VbError& e) {
            EXPECT_EQ(e.number(), c.error) << c.path;
        }
    }
    std::filesystem::remove_all(dir);
}
