// GIF through giflib, reading records up to the first image; its transparent colour (from
// the graphic control extension before it) becomes alpha.

#include "gdi/decode_formats.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace plat::decode {

namespace {

struct Reader {
    std::span<const uint8_t> data;
    size_t pos = 0;
};

int Read(GifFileType* gif, GifByteType* buffer, int count) {
    auto* r = static_cast<Reader*>(gif->UserData);
    const size_t n = std::min(size_t(std::max(count, 0)), r->data.size() - r->pos);
    std::memcpy(buffer, r->data.data() + r->pos, n);
    r->pos += n;
    return int(n);
}

struct Closer {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

void Check(int result) {
    if (result != GIF_OK) Invalid();
}

} // namespace

DecodedImage DecodeGif(std::span<const uint8_t> data) {
    Reader reader{data};
    int error = 0;
    std::unique_ptr<GifFileType, Closer> gif(DGifOpen(&reader, Read, &error));
    if (!gif) Invalid();
    int transparent = -1;
    for (;;) {
        GifRecordType type;
        Check(DGifGetRecordType(gif.get(), &type));
        if (type == TERMINATE_RECORD_TYPE) Invalid(); // no image at all
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            Check(DGifGetExtension(gif.get(), &code, &block));
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4)
                transparent = (block[1] & 1) ? block[4] : -1;
            while (block) Check(DGifGetExtensionNext(gif.get(), &block));
            continue;
        }
        if (type != IMAGE_DESC_RECORD_TYPE) continue;
        Check(DGifGetImageDesc(gif.get()));
        break;
    }
    const GifImageDesc& frame = gif->Image;
    const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!colours) Invalid();
    CheckSize(frame.Width, frame.Height);
    const int32_t width = gif->SWidth > 0 ? gif->SWidth : frame.Width;
    const int32_t height = gif->SHeight > 0 ? gif->SHeight : frame.Height;
    CheckSize(width, height);

    DecodedImage image;
    image.width = width;
    image.height = height;
    const size_t n = size_t(width) * size_t(height);
    image.pixels.assign(n, 0);
    image.alpha.assign(n, 0); // outside the first frame the screen is transparent
    std::vector<GifPixelType> line(size_t(frame.Width));
    // Interlaced images come in four passes of rows.
    static constexpr int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
    const int passes = frame.Interlace ? 4 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const int start = frame.Interlace ? kStart[pass] : 0, step = frame.Interlace ? kStep[pass] : 1;
        for (int row = start; row < frame.Height; row += step) {
            Check(DGifGetLine(gif.get(), line.data(), frame.Width));
            const int64_t y = int64_t(frame.Top) + row;
            if (y < 0 || y >= height) continue;
            for (int col = 0; col < frame.Width; ++col) {
                const int64_t x = int64_t(frame.Left) + col;
                if (x < 0 || x >= width || line[size_t(col)] == transparent) continue;
                const size_t i = size_t(y) * size_t(width) + size_t(x);
                if (line[size_t(col)] < colours->ColorCount) {
                    const GifColorType& c = colours->Colors[line[size_t(col)]];
                    image.pixels[i] = uint32_t(c.Red) | (uint32_t(c.Green) << 8) |
                                      (uint32_t(c.Blue) << 16);
                }
                image.alpha[i] = 255;
            }
        }
    }
    DropOpaqueAlpha(image);
    return image;
}

} // namespace plat::decode
