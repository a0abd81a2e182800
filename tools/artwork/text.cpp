/*
 * Measures and paints single-line text through FreeType. The constructor starts the library, opens
 * the face and then sets its pixel size, in that order. Width, CapHeight and Draw each load
 * characters into the face's one glyph slot, so although const they share state, and a glyph's
 * values must be read before the next load.
 */
#include "text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <stdexcept>

namespace artwork {

struct Typeface::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The face goes before the library that owns it. The null checks cover a constructor that
    // threw half way.
    ~Handles() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

Typeface::Typeface(const std::string& path, int pixelSize) : handles_(new Handles) {
    if (FT_Init_FreeType(&handles_->library) != 0)
        throw std::runtime_error("FreeType cannot start");
    if (FT_New_Face(handles_->library, path.c_str(), 0, &handles_->face) != 0)
        throw std::runtime_error("cannot open the font " + path);
    if (FT_Set_Pixel_Sizes(handles_->face, 0, FT_UInt(pixelSize)) != 0)
        throw std::runtime_error("the font " + path + " has no size " + std::to_string(pixelSize));
}

// Defaulted here because the unique_ptr needs the complete Handles to delete it.
Typeface::~Typeface() = default;

int Typeface::Width(std::string_view text) const {
    long width = 0;
    for (unsigned char ch : text)
        if (FT_Load_Char(handles_->face, ch, FT_LOAD_DEFAULT) == 0)
            width += handles_->face->glyph->advance.x;
    // Advances count 64ths of a pixel: a sum of 960 gives 15.
    return int(width >> 6);
}

int Typeface::CapHeight() const {
    if (FT_Load_Char(handles_->face, 'H', FT_LOAD_RENDER) != 0) return 0;
    return handles_->face->glyph->bitmap_top;
}

void Typeface::Draw(Canvas& canvas, int x, int baseline, std::string_view text,
                    Colour colour) const {
    for (unsigned char ch : text) {
        if (FT_Load_Char(handles_->face, ch, FT_LOAD_RENDER) != 0) continue;
        const FT_GlyphSlot glyph = handles_->face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row)
            for (unsigned col = 0; col < bitmap.width; ++col) {
                const unsigned coverage = bitmap.buffer[long(row) * bitmap.pitch + col];
                if (coverage == 0) continue;
                const int px = x + glyph->bitmap_left + int(col);
                // bitmap_top counts upwards from the baseline: baseline 20 and top 9 put row 0 at
                // y = 11.
                const int py = baseline - glyph->bitmap_top + int(row);
                if (px < 0 || py < 0 || px >= canvas.Width() || py >= canvas.Height()) continue;
                canvas.Set(px, py, Mix(canvas.At(px, py), colour, coverage / 255.0));
            }
        x += int(glyph->advance.x >> 6);
    }
}

} // namespace artwork
