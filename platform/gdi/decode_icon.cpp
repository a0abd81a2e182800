// ICO and CUR files: a directory of images, each a DIB with an AND mask or a PNG.

#include "gdi/decode_formats.h"

#include <cstring>

namespace plat::decode {

namespace {
struct Entry {
    int32_t width, height;
    uint16_t planesOrHotX, bitsOrHotY;
    uint32_t size, offset;
};
} // namespace

DecodedImage DecodeIcon(std::span<const uint8_t> data) {
    Bytes in{data};
    in.U16(); // reserved
    const bool cursor = in.U16() == 2;
    const uint16_t count = in.U16();
    if (count == 0) Invalid();
    in.Need(6, size_t(count) * 16);
    // The entry shown is the one of the standard icon size, 32 x 32, with the most colours;
    // without one, the first.
    Entry chosen{};
    const auto standard = [](const Entry& e) { return e.width == 32 && e.height == 32; };
    for (uint16_t i = 0; i < count; ++i) {
        Entry e;
        e.width = in.U8();
        e.height = in.U8();
        in.pos += 2; // colour count, reserved
        e.planesOrHotX = in.U16();
        e.bitsOrHotY = in.U16();
        e.size = in.U32();
        e.offset = in.U32();
        if (e.width == 0) e.width = 256;
        if (e.height == 0) e.height = 256;
        const bool moreColours = !cursor && e.bitsOrHotY > chosen.bitsOrHotY;
        if (i == 0 || (standard(e) && (!standard(chosen) || moreColours))) chosen = e;
    }
    in.Need(chosen.offset, chosen.size);
    const auto image = data.subspan(chosen.offset, chosen.size);
    DecodedImage out = image.size() >= 8 && std::memcmp(image.data(), kPngSignature, 8) == 0
                           ? DecodePng(image)
                           : DecodeDib(image, 0, true);
    out.type = PictureType::Icon;
    if (cursor) {
        out.hotSpotX = chosen.planesOrHotX;
        out.hotSpotY = chosen.bitsOrHotY;
    }
    return out;
}

} // namespace plat::decode
