/*
 * Turns a path or bytes in memory into a StdPicture. LoadPicture checks the path and size, reads
 * the whole file and passes the bytes to DecodePicture, which moves the decoded pixels and alpha
 * into a new picture.
 */
#include "gdi/picture_decode.h"

#include "automation/error.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace plat {

namespace {
// Larger files are refused before they are read.
constexpr uintmax_t kMaxPictureFile = uintmax_t(256) << 20;
} // namespace

Ref<StdPicture> DecodePicture(std::span<const uint8_t> data) {
    DecodedImage image = DecodeImage(data);
    auto picture = MakeRef<StdPicture>(image.type, image.width, image.height);
    picture->Pixels() = std::move(image.pixels);
    picture->Alpha() = std::move(image.alpha);
    picture->HotSpotX = image.hotSpotX;
    picture->HotSpotY = image.hotSpotY;
    return picture;
}

Ref<StdPicture> LoadPicture(const std::string& path) {
    if (path.empty()) return MakeRef<StdPicture>();
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // A missing file is reported through the status value itself, so ec is not consulted until the
    // size query.
    if (!std::filesystem::exists(status)) Raise(err::FileNotFound);
    if (!std::filesystem::is_regular_file(status)) Raise(err::PathFileAccess);
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) Raise(err::PathFileAccess);
    // Tested before the buffer is allocated; a file of exactly 256 MiB still passes.
    if (size > kMaxPictureFile) Raise(err::OutOfMemory);
    std::ifstream file(path, std::ios::binary);
    if (!file) Raise(err::PathFileAccess);
    std::vector<uint8_t> data(static_cast<size_t>(size));
    file.read(reinterpret_cast<char*>(data.data()), std::streamsize(data.size()));
    // A file that shrank after its size was taken gives a short read, which must not be decoded
    // with a tail of zeros.
    if (file.gcount() != std::streamsize(data.size())) Raise(err::PathFileAccess);
    return DecodePicture(data);
}

} // namespace plat
