// JPEG through libjpeg. Its errors leave by longjmp, so the decoding runs in one function
// whose frames between setjmp and the library hold no C++ objects; damaged data that the
// library would patch over with a warning counts as bad data here.

#include "gdi/decode_formats.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>

namespace plat::decode {

namespace {

struct ErrorHandler {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
};

// Everything the library touches, owned outside the frame that calls setjmp, so that its
// values after a longjmp are the ones the library left.
struct Session {
    jpeg_decompress_struct info;
    ErrorHandler errors;
};

[[noreturn]] void OnError(j_common_ptr c) {
    std::longjmp(reinterpret_cast<ErrorHandler*>(c->err)->jump, 1);
}

void OnMessage(j_common_ptr c, int level) {
    if (level < 0) ++c->err->num_warnings; // counted, not printed
}

void Silent(j_common_ptr) {}

// Decodes into rgb (3 bytes per pixel); false on any error or warning.
bool Decode(Session& session, std::span<const uint8_t> data, std::vector<uint8_t>& rgb,
            int32_t& width, int32_t& height) {
    jpeg_decompress_struct& info = session.info;
    ErrorHandler& errors = session.errors;
    info.err = jpeg_std_error(&errors.mgr);
    errors.mgr.error_exit = OnError;
    errors.mgr.emit_message = OnMessage;
    errors.mgr.output_message = Silent;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    if (info.image_width == 0 || info.image_height == 0 ||
        info.image_width > JDIMENSION(kMaxPictureSide) ||
        info.image_height > JDIMENSION(kMaxPictureSide) ||
        int64_t(info.image_width) * info.image_height > kMaxPicturePixels) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    width = int32_t(info.output_width);
    height = int32_t(info.output_height);
    rgb.resize(size_t(width) * size_t(height) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = rgb.data() + size_t(info.output_scanline) * size_t(width) * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    const bool clean = errors.mgr.num_warnings == 0;
    jpeg_destroy_decompress(&info);
    return clean;
}

} // namespace

DecodedImage DecodeJpeg(std::span<const uint8_t> data) {
    std::vector<uint8_t> rgb;
    DecodedImage image;
    auto session = std::make_unique<Session>();
    if (!Decode(*session, data, rgb, image.width, image.height)) Invalid();
    image.pixels.resize(size_t(image.width) * size_t(image.height));
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const uint8_t* p = rgb.data() + i * 3;
        image.pixels[i] = uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16);
    }
    return image;
}

} // namespace plat::decode
