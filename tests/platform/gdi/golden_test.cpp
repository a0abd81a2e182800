#include "gdi/dc.h"
#include "gdi/picture_decode.h"
#include "gdi/png_encode.h"
#include "gdi/text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

using namespace plat;

namespace {

std::filesystem::path Golden(const char* name) {
    return std::filesystem::path(__FILE__).parent_path() / "golden" / name;
}

// Compares a surface with its golden PNG. With TAVRIN_UPDATE_GOLDEN set the golden file is
// written instead (look at it before keeping it).
void ExpectGolden(const Surface& got, const char* name) {
    const auto path = Golden(name);
    if (std::getenv("TAVRIN_UPDATE_GOLDEN")) {
        WritePng(path.string(), got.View());
        GTEST_SKIP() << "wrote " << path;
    }
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << "no golden file " << path;
    const std::vector<uint8_t> data(std::istreambuf_iterator<char>(file), {});
    const DecodedImage want = DecodeImage(data);
    ASSERT_EQ(want.width, got.Width());
    ASSERT_EQ(want.height, got.Height());
    size_t differing = 0;
    for (size_t i = 0; i < want.pixels.size(); ++i) differing += want.pixels[i] != got.Pixels()[i];
    if (differing) {
        const auto actual = std::filesystem::temp_directory_path() / name;
        WritePng(actual.string(), got.View());
        ADD_FAILURE() << differing << " pixels differ from " << path << "; got " << actual;
    }
}

} // namespace

// A line of 8-point Tahoma as the classic desktop draws it: crisp bitmap glyphs, a bold
// line, a mnemonic underline and a grey-text line.
TEST(GoldenText, Tahoma8PointLines) {
    auto surface = std::make_shared<Surface>(260, 48, 0xFFFFFF);
    const HDC hdc = CreateSurfaceDC(surface);
    FontSpec font;
    font.emPixels = EmPixels(8);
    RECT r{4, 2, 256, 15};
    SetDCFont(hdc, font);
    DrawTextA(hdc, "The quick brown fox jumps over the lazy dog.", -1, &r, DT_SINGLELINE);
    font.weight = 700;
    SetDCFont(hdc, font);
    r = {4, 17, 256, 30};
    DrawTextA(hdc, "Bold: Systemsteuerung && &Datei, 0123456789", -1, &r, DT_SINGLELINE);
    font.weight = 400;
    SetDCFont(hdc, font);
    SetTextColor(hdc, 0x80000011);
    r = {4, 32, 256, 45};
    DrawTextA(hdc, "Grey text: \xC3\x84nderungen \xC3\xBC" "ber gr\xC3\xB6\xC3\x9F" "ere Ma\xC3\x9F" "e", -1, &r,
              DT_SINGLELINE | DT_CENTER);
    DeleteDC(hdc);
    ExpectGolden(*surface, "tahoma8.png");
}
