// PNG through libpng's simplified reading interface, which reports errors by result.

#include "gdi/decode_formats.h"

#include <png.h>

namespace plat::decode {

DecodedImage DecodePng(std::span<const uint8_t> data) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data.data(), data.size())) Invalid();
    if (png.width == 0 || png.height == 0 || png.width > uint32_t(kMaxPictureSide) ||
        png.height > uint32_t(kMaxPictureSide) ||
        int64_t(png.width) * png.height > kMaxPicturePixels) {
        // A successful begin leaves libpng holding read state that a successful or failed finish
        // releases, so leaving between the two needs this explicit free.
        png_image_free(&png);
        Invalid();
    }
    // Asks libpng to convert whatever the file holds to four bytes per pixel; it must be set
    // before PNG_IMAGE_SIZE, which computes the buffer size from it.
    png.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgba.data(), 0, nullptr)) Invalid();

    DecodedImage image;
    image.width = int32_t(png.width);
    image.height = int32_t(png.height);
    const size_t n = size_t(image.width) * size_t(image.height);
    image.pixels.resize(n);
    image.alpha.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const uint8_t* p = rgba.data() + i * 4;
        // Red goes in the lowest byte: the bytes 255, 128, 0 become 0x0080FF.
        image.pixels[i] = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
        image.alpha[i] = p[3];
    }
    DropOpaqueAlpha(image);
    return image;
}

} // namespace plat::decode
