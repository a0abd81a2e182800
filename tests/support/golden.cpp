/*
 * Compares a drawn surface pixel by pixel with a stored PNG and, when they differ, saves the drawn
 * one under the same file name in the temporary directory. With TAVRIN_UPDATE_GOLDEN set it writes
 * the golden file instead and marks the test as skipped.
 */
#include "support/golden.h"

#include "gdi/picture_decode.h"
#include "gdi/png_encode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace testsupport {

void ExpectGolden(const plat::Surface& got, const std::string& goldenPath) {
    const std::filesystem::path path(goldenPath);
    if (std::getenv("TAVRIN_UPDATE_GOLDEN")) {
        std::filesystem::create_directories(path.parent_path());
        plat::WritePng(path.string(), got.View());
        GTEST_SKIP() << "wrote " << path;
    }
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << "no golden file " << path;
    const std::vector<uint8_t> data(std::istreambuf_iterator<char>(file), {});
    const plat::DecodedImage want = plat::DecodeImage(data);
    // Both sizes must match before the loop, which indexes the surface's pixels by the golden
    // image's count.
    ASSERT_EQ(want.width, got.Width()) << path;
    ASSERT_EQ(want.height, got.Height()) << path;
    size_t differing = 0;
    for (size_t i = 0; i < want.pixels.size(); ++i) differing += want.pixels[i] != got.Pixels()[i];
    if (differing) {
        const auto actual = std::filesystem::temp_directory_path() / path.filename();
        plat::WritePng(actual.string(), got.View());
        ADD_FAILURE() << differing << " pixels differ from " << path << "; got " << actual;
    }
}

} // namespace testsupport
