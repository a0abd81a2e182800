/*
 * Packs a PixelView into byte rows, has libpng's simplified API encode them in memory, and can
 * save the result. WritePng encodes before it opens the file, so a failed encode leaves an
 * existing file untouched.
 */
#include "gdi/png_encode.h"

#include "automation/error.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace plat {

std::vector<uint8_t> EncodePng(const PixelView& image) {
    const bool alpha = image.alpha != nullptr;
    const size_t channels = alpha ? 4 : 3;
    std::vector<uint8_t> rows(size_t(image.width) * size_t(image.height) * channels);
    uint8_t* p = rows.data();
    for (int32_t y = 0; y < image.height; ++y)
        for (int32_t x = 0; x < image.width; ++x) {
            // Red is the low byte, so shifts of 0, 8 and 16 give R, G, B order: 0x00332211 becomes
            // 11 22 33.
            const uint32_t c = image.At(x, y); // 0x00BBGGRR
            *p++ = uint8_t(c), *p++ = uint8_t(c >> 8), *p++ = uint8_t(c >> 16);
            if (alpha) *p++ = image.AlphaAt(x, y);
        }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only reports the size needed. The row stride of 0 means tightly
    // packed rows, as built above.
    if (!png_image_write_to_memory(&png, nullptr, &size, 0, rows.data(), 0, nullptr))
        Raise(err::OutOfMemory);
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, rows.data(), 0, nullptr))
        Raise(err::OutOfMemory);
    // The second call set size to the bytes really written, which can be fewer than the first call
    // reported.
    out.resize(size);
    return out;
}

void WritePng(const std::string& path, const PixelView& image) {
    const std::vector<uint8_t> data = EncodePng(image);
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file || std::fwrite(data.data(), 1, data.size(), file.get()) != data.size())
        Raise(err::PathFileAccess);
    // Buffered data may reach the disk only on closing, so the result of fclose counts too.
    // Releasing the pointer first prevents a second close.
    if (std::fclose(file.release()) != 0) Raise(err::PathFileAccess);
}

} // namespace plat
