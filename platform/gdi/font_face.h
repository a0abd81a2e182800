#pragma once
// Font faces: family names resolved through fontconfig, glyphs rasterised by FreeType in
// monochrome (the font's embedded bitmaps where it has them at the size asked for), and
// metrics as the classic desktop computes them. Faces are cached per thread.

#include "gdi/font_spec.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plat {

// A glyph's ink: `mask` holds width x height bytes (1 = ink), placed `left` pixels right of
// the pen and with its top row `top` pixels above the baseline.
struct Glyph {
    int32_t left = 0, top = 0, width = 0, height = 0;
    int32_t advance = 0;
    std::vector<uint8_t> mask;
};

struct FaceMetrics {
    int32_t ascent = 0;  // rows above the baseline
    int32_t descent = 0; // rows from the baseline down
    int32_t height = 0;  // ascent + descent: the line height
    int32_t underlineRow = 1; // rows below the baseline (0 is the first row under it)
    int32_t underlineThickness = 1;
    int32_t strikeRow = 0; // rows above the baseline
    int32_t strikeThickness = 1;
};

class FontFace {
public:
    virtual ~FontFace() = default;
    virtual const FaceMetrics& Metrics() const = 0;
    virtual const Glyph& GlyphOf(char32_t codePoint) = 0;
};

// The face for a font on the calling thread (created on first use, kept for the thread).
FontFace& FaceFor(const FontSpec& spec);

// The font file a family name resolves to, and the family it belongs to. "Tahoma"
// resolves to the Tahoma of the Wine fonts folder; unknown names to a sans face.
struct ResolvedFont {
    std::string file;
    int32_t index = 0;
    std::string family;
};
ResolvedFont ResolveFont(const std::string& family, bool bold, bool italic);

} // namespace plat
