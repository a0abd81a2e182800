#include "contact_sheet.h"

#include <png.h>

#include <algorithm>
#include <cstring>

namespace artwork {
namespace {

// Small pictures are enlarged six times, the About dialog's large ones twice.
int ScaleOf(const Canvas& c) {
    return c.Width() > 100 ? 2 : 6;
}
constexpr int kGap = 8;
constexpr Colour kSheet = Rgb(0x80, 0x80, 0x88);

// Where the picture's name starts with one of these, it opens a new row.
constexpr const char* kRowStarts[] = {
    "xpSideMenu.imgExpandDefault0",
    "xpSideMenu.imgExpandDefaultMask0",
    "xpSideMenu.imgHand",
    "VScrollBar.img1",
    "VBtnUp.img1",
    "VBtnDown.img1",
    "Wheel.Image1",
    "TavrinAbout.Picture",
};

// The side menu's header button drawing: OR with NOT mask, then AND with the picture.
Canvas Composed(const Canvas& picture, const Canvas& mask, Colour header) {
    Canvas c(picture.Width(), picture.Height(), header);
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x)
            c.Set(x, y, (c.At(x, y) | (~mask.At(x, y) & 0xFFFFFF)) & picture.At(x, y));
    return c;
}

// The right end of each header ramp: normal groups, then special groups of each style.
constexpr Colour kHeaderDefault = Rgb(0xC5, 0xD2, 0xF0);
constexpr Colour kHeaderSpecial[kStyleCount] = {Rgb(0x15, 0x52, 0xBC), Rgb(0xE9, 0xE9, 0xF1),
                                                Rgb(0x93, 0xAC, 0x74)};

const Canvas& Find(const Catalogue& pictures, const std::string& name) {
    return std::find_if(pictures.begin(), pictures.end(),
                        [&](const Picture& p) { return p.name == name; })
        ->canvas;
}

// The About dialog's pictures where the dialog places them.
Canvas AboutDialog(const Catalogue& pictures) {
    Canvas c = Find(pictures, "TavrinAbout.Picture");
    c.Draw(Find(pictures, "TavrinAbout.imgText1"), 160, 56);
    c.Draw(Find(pictures, "TavrinAbout.imgHelp"), 368, 8);
    c.Draw(Find(pictures, "TavrinAbout.Image2"), 40, 144);
    c.Draw(Find(pictures, "TavrinAbout.Image3"), 40, 168);
    return c;
}

// Each picture in catalogue order, rows opening at kRowStarts; after the masks a row of the
// header buttons drawn onto header colours, at the end the About dialog composed.
std::vector<std::vector<Canvas>> Rows(const Catalogue& pictures) {
    std::vector<std::vector<Canvas>> rows(1);
    std::vector<Canvas> composed;
    for (const Picture& p : pictures) {
        if (std::any_of(std::begin(kRowStarts), std::end(kRowStarts),
                        [&](const char* s) { return p.name == s; }) &&
            !rows.back().empty())
            rows.emplace_back();
        rows.back().push_back(p.canvas);
        if (p.name.starts_with("xpSideMenu.img") && p.name.find("Mask") == std::string::npos &&
            p.name != "xpSideMenu.imgHand") {
            const std::string mask = p.name.substr(0, p.name.size() - 1) + "Mask" + p.name.back();
            const int style = p.name.back() - '0';
            const bool special = p.name.find("Special") != std::string::npos;
            composed.push_back(Composed(p.canvas, Find(pictures, mask),
                                        special ? kHeaderSpecial[style] : kHeaderDefault));
        }
    }
    rows.insert(rows.begin() + 2, composed);
    rows.push_back({AboutDialog(pictures)});
    return rows;
}

} // namespace

Canvas ContactSheet(const Catalogue& pictures) {
    const auto rows = Rows(pictures);
    int width = 0, height = kGap;
    for (const auto& row : rows) {
        int w = kGap, h = 0;
        for (const Canvas& c : row) {
            w += c.Width() * ScaleOf(c) + kGap;
            h = std::max(h, c.Height() * ScaleOf(c));
        }
        width = std::max(width, w);
        height += h + kGap;
    }
    Canvas sheet(width, height, kSheet);
    int top = kGap;
    for (const auto& row : rows) {
        int left = kGap, h = 0;
        for (const Canvas& c : row) {
            const int scale = ScaleOf(c);
            for (int y = 0; y < c.Height() * scale; ++y)
                for (int x = 0; x < c.Width() * scale; ++x) {
                    const int sx = x / scale, sy = y / scale;
                    // Transparent pixels show a checkerboard.
                    const Colour behind = ((x / 4 + y / 4) % 2) ? Rgb(0xC8, 0xC8, 0xC8) : kWhite;
                    sheet.Set(left + x, top + y, c.AlphaAt(sx, sy) ? c.At(sx, sy) : behind);
                }
            left += c.Width() * scale + kGap;
            h = std::max(h, c.Height() * scale);
        }
        top += h + kGap;
    }
    return sheet;
}

bool WritePng(const Canvas& canvas, const std::string& path, std::string& error) {
    std::vector<uint8_t> rgb;
    rgb.reserve(canvas.Pixels().size() * 3);
    for (Colour c : canvas.Pixels()) {
        rgb.push_back(uint8_t(c));
        rgb.push_back(uint8_t(c >> 8));
        rgb.push_back(uint8_t(c >> 16));
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(canvas.Width());
    image.height = png_uint_32(canvas.Height());
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr)) {
        error = "cannot write " + path + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

} // namespace artwork
