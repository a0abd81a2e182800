// The demo's 16 x 16 icons, drawn as pixel art over one shared set of inks in the manner of
// the desktop's own small icons: a dark outline, a light upper left, a shaded lower right.
// The drawings keep the rightmost column free, so that a caption that follows an icon
// directly does not touch it.

#include "demo_icons.h"

#include "../pixel_art.h"

#include <array>
#include <string_view>

namespace artwork {
namespace {

// Turns letter grids into a list of named 16 x 16 canvases, one per entry of a table. A grid row
// is a string read from the left, where a letter selects an ink and a space leaves the pixel
// blank. Rows may stop early, and the arrays may list fewer than sixteen, since the rest are empty
// strings. The painter walks the table in order and, where an entry names a second grid, lays that
// one over the first.
constexpr int kSize = 16;

// Letters are case-sensitive: 'b' is the blue face and 'B' its outline. The set is shared, so
// changing one ink recolours unrelated icons; 'l', for instance, is the screen's glare, the disc's
// shine and the picture's sky.
constexpr Ink kInks[] = {
    {'K', Rgb(0x3A, 0x3A, 0x3A)}, // outline
    {'w', kWhite},
    {'S', Rgb(0xE6, 0xE6, 0xE6)}, // greys, light to dark
    {'s', Rgb(0xBE, 0xBE, 0xBE)},
    {'g', Rgb(0x8C, 0x8C, 0x8C)},
    {'G', Rgb(0x5E, 0x5E, 0x5E)},
    {'o', Rgb(0xAA, 0x7A, 0x1C)}, // folders: outline, highlight, face, shade
    {'Y', Rgb(0xFF, 0xF2, 0xB4)},
    {'y', Rgb(0xFC, 0xD6, 0x5E)},
    {'d', Rgb(0xE2, 0xAA, 0x32)},
    {'B', Rgb(0x12, 0x3E, 0xA8)}, // blues: outline, face, light
    {'b', Rgb(0x30, 0x6E, 0xE6)},
    {'l', Rgb(0x8C, 0xB8, 0xFF)},
    {'E', Rgb(0x1E, 0x6E, 0x1E)}, // greens: dark, face
    {'e', Rgb(0x3E, 0xAE, 0x3E)},
    {'r', Rgb(0xE0, 0x3E, 0x26)}, // red
    {'n', Rgb(0xFF, 0xE6, 0x1E)}, // yellow and orange
    {'N', Rgb(0xF0, 0x96, 0x12)},
    {'m', Rgb(0xF6, 0xEE, 0xD2)}, // a letter's paper and its fold
    {'M', Rgb(0xB4, 0x9A, 0x68)},
};

using Rows = std::array<std::string_view, kSize>;

// clang-format off
constexpr Rows kFolder = {
    "",
    "",
    " oooo",
    "oYYYYo",
    "oYyyyYooooooo",
    "oYyyyyyyyyyyyo",
    "oYyyyyyyyyyyyo",
    "oYyoooooooooooo",
    "oYoYYYYYYYYYYYo",
    "oYoYyyyyyyyyydo",
    "ooYyyyyyyyyyydo",
    "ooYyyyyyyyyyydo",
    "oYyyyyyyyyyyddo",
    "oYdddddddddddo",
    " oooooooooooo",
    "",
};

// Drawn over the folder: a new folder's sparkle, a page in "My Documents".
constexpr Rows kSparkle = {
    "          n",
    "        n nNn n",
    "         nNnNn",
    "        nNNwNNn",
    "         nNnNn",
    "          nNn n",
    "           n",
};

// Sits in rows 1 to 9, columns 4 to 12, so it hides the middle of the folder and the front's top
// edge in row 7, while the folder's sides stay visible. The right edge steps from column 10 to 12
// over the first three rows, which cuts the corner.
constexpr Rows kPage = {
    "",
    "    KKKKKKK",
    "    KwwwwwwK",
    "    KwgggwwwK",
    "    KwwwwwwwK",
    "    KwgggggwK",
    "    KwwwwwwwK",
    "    KwgggggwK",
    "    KwwwwwwwK",
    "    KKKKKKKKK",
};

constexpr Rows kPrinter = {
    "",
    "    KKKKKKK",
    "    KwwwwwK",
    "    KwgggwK",
    "    KwwwwwK",
    "  KKKKKKKKKKK",
    " KSSSSSSSSSSSK",
    " KSwwwwwwwwwsK",
    " KSssssssseesK",
    " KSssssssssssK",
    " KgKKKKKKKKKgK",
    " KgKwwwwwwwKgK",
    " KGKwgggggwKGK",
    "  KKwwwwwwwKK",
    "    KKKKKKK",
    "",
};

// 'M' draws both outline and folds: the flap's lines start at columns 3 and 11 in row 4 and meet
// in row 7, where the lower folds branch off towards the bottom corners.
constexpr Rows kMail = {
    "",
    "",
    "",
    " MMMMMMMMMMMMM",
    " MmMwwwwwwwMmM",
    " MmmMwwwwwMmmM",
    " MmmmMwwwMmmmM",
    " MmmMmMMMmMmmM",
    " MmMmmmmmmmMmM",
    " MMmmmmmmmmmMM",
    " MmmmmmmmmmmmM",
    " MmmmmmmmmmmmM",
    " MMMMMMMMMMMMM",
    "",
    "",
    "",
};

// The glare shrinks from three pixels to one over rows 4 to 6, giving the screen its light upper
// left.
constexpr Rows kComputer = {
    "",
    " KKKKKKKKKKKK",
    " KSSSSSSSSSSsK",
    " KSBBBBBBBBBsK",
    " KSBlllbbbbBsK",
    " KSBllbbbbbBsK",
    " KSBlbbbbbbBsK",
    " KSBbbbbbbbBsK",
    " KSBBBBBBBBBsK",
    " KSsssssssssgK",
    "  KKKKKKKKKKK",
    "     KsssK",
    "   KKKKKKKKK",
    "  KSSSSSSSSsK",
    "  KKKKKKKKKKK",
    "",
};

constexpr Rows kInfo = {
    "",
    "    BBBBBB",
    "   BllllbbB",
    "  BllwwwwbbB",
    " BllbwwwwbbbB",
    " BlbbbbbbbbbB",
    " BlbbwwwwbbbB",
    " BbbbbwwwbbbB",
    " BbbbbwwwbbbB",
    " BbbbbwwwbbbB",
    " BbbbbwwwbbbB",
    "  BbbwwwwwbB",
    "   BbbbbbbbB",
    "    BBBBBB",
    "",
    "",
};

constexpr Rows kHelp = {
    "",
    "    BBBBBB",
    "   BllllbbB",
    "  BlbwwwwbbB",
    " BlbwwbbwwbbB",
    " BlbbbbbwwbbB",
    " BbbbbbwwbbbB",
    " BbbbbwwbbbbB",
    " BbbbbwwbbbbB",
    " BbbbbbbbbbbB",
    " BbbbbwwbbbbB",
    "  BbbbwwbbbB",
    "   BbbbbbbbB",
    "    BBBBBB",
    "",
    "",
};

// The two spaces inside the inner ring are the disc's hole; they stay transparent, so the
// background shows through.
constexpr Rows kPrograms = {
    "",
    "     KKKKK",
    "   KKsSSSsKK",
    "  KsSwwwlSSsK",
    "  KSwwwllSSSK",
    " KsSwwlKKKSSsK",
    " KSSSlK  KSSSK",
    " KSSSSK  KsssK",
    " KSSSSK  KsssK",
    " KsSSSSKKKsssK",
    "  KsSSSSsssgK",
    "  KsssssssggK",
    "   KKsgggsKK",
    "     KKKKK",
    "",
    "",
};

// The slider tracks are columns 3, 7 and 11. Row 9 is shared: its dark run is the top of the green
// knob and the bottom of the red one, so moving either knob means redrawing that row.
constexpr Rows kSettings = {
    "",
    " KKKKKKKKKKKKK",
    " KwwwwwwwwwwwK",
    " KwgwwwgwwwgwK",
    " KwgwwwgwwwgwK",
    " KKKKwwgwwwgwK",
    " KbbKwwgwwwgwK",
    " KKKKwwgwwKKKK",
    " KwgwwwgwwKrrK",
    " KwgwwKKKKKKKK",
    " KwgwwKeeKwgwK",
    " KwgwwKKKKwgwK",
    " KwgwwwgwwwgwK",
    " KwwwwwwwwwwwK",
    " KKKKKKKKKKKKK",
    "",
};

constexpr Rows kWeb = {
    "",
    "    BBBBBB",
    "   BlleeeblB",
    "  BleeeeebllB",
    " BleeeeeebbllB",
    " BleeeeebbbblB",
    " BbeeeebbbeebB",
    " BbbeebbbeeeeB",
    " BbbbebbbeeeeB",
    " BbbbbbbbeeebB",
    " BbbbbbbbbeebB",
    "  BbbbbbbbebB",
    "   BbbbbbbbB",
    "    BBBBBB",
    "",
    "",
};

// The globe is drawn again here, one row higher than in kWeb, to leave room for the monitor in
// front. Edits to kWeb do not carry over.
constexpr Rows kNetwork = {
    "    BBBBBB",
    "   BlleeeblB",
    "  BleeeeebllB",
    " BleeeeeebbllB",
    " BbeeeeebbbblB",
    " BbbeebbbbeebB",
    " BbbbebKKKKKKK",
    "  BbbbbKSSSSsK",
    "   BbbbKSBBBsK",
    "    BBBKSBlBsK",
    "       KSBBBsK",
    "       KSssssK",
    "        KKKKK",
    "         KsK",
    "       KKKKKKK",
    "",
};

constexpr Rows kPicture = {
    "",
    "",
    " KKKKKKKKKKKKK",
    " KlllllllllllK",
    " KllllllllnnlK",
    " KlllllllnnnnK",
    " KwwllllllnnlK",
    " KlwwwllllllbK",
    " KlllllleelllK",
    " KllleeeEeeelK",
    " KleeEeeeeEeeK",
    " KeeEEeeeEEeeK",
    " KEEEEEEEEEEEK",
    " KKKKKKKKKKKKK",
    "",
    "",
};
// clang-format on

struct Drawing {
    // Becomes the icon's file name, so it must be unique: a repeated name would overwrite the
    // earlier file.
    const char* name;
    // Refers to the grid without copying it, which lets three entries share kFolder.
    const Rows& rows;
    const Rows* over = nullptr; // painted over the first
};

// Table order is the order of the returned icons. An entry without a third value keeps a null
// overlay and is painted from one grid.
constexpr Drawing kDrawings[] = {
    {"folder", kFolder},     {"newfolder", kFolder, &kSparkle}, {"documents", kFolder, &kPage},
    {"printer", kPrinter},   {"mail", kMail},                   {"computer", kComputer},
    {"info", kInfo},         {"help", kHelp},                   {"programs", kPrograms},
    {"settings", kSettings}, {"web", kWeb},                     {"network", kNetwork},
    {"picture", kPicture},
};

} // namespace

std::vector<DemoIcon> PaintDemoIcons() {
    std::vector<DemoIcon> icons;
    for (const Drawing& d : kDrawings) {
        Canvas c = PixelArt(kSize, kSize, d.rows, kInks);
        // The overlay gets its own canvas first, because Draw skips transparent source pixels and
        // so keeps the folder around it. In row 4 of "newfolder" the sparkle covers columns 9 to
        // 13: the first four replace the folder's outline, the last lands on a blank pixel.
        if (d.over) c.Draw(PixelArt(kSize, kSize, *d.over, kInks), 0, 0);
        icons.push_back({d.name, c});
    }
    return icons;
}

} // namespace artwork
