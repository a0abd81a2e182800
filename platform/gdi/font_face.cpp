#include "gdi/font_face.h"

#include "automation/variant.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

namespace plat {

namespace {

// Bold files that are really bold only at some sizes: outside them the regular face is
// drawn with simulated bold. Debian's Wine Tahoma Bold has bold bitmaps for 9 to 12 pixels
// per em; its other strikes and its outlines have the regular weight.
struct BoldRange {
    const char* family;
    int32_t minPpem, maxPpem;
};
constexpr BoldRange kBoldRanges[] = {{"Tahoma", 9, 12}};

bool BoldFileUsable(const std::string& family, int32_t ppem) {
    for (const auto& r : kBoldRanges)
        if (EqualsNoCase(family, r.family)) return ppem >= r.minPpem && ppem <= r.maxPpem;
    return true;
}

int32_t Scale(double fontUnits, int32_t ppem, int32_t unitsPerEm) {
    return int32_t(std::floor(fontUnits * ppem / unitsPerEm + 0.5));
}

class FreeTypeLibrary {
public:
    FreeTypeLibrary() {
        if (FT_Init_FreeType(&lib_) != 0) lib_ = nullptr;
    }
    ~FreeTypeLibrary() {
        if (lib_) FT_Done_FreeType(lib_);
    }
    FreeTypeLibrary(const FreeTypeLibrary&) = delete;
    FreeTypeLibrary& operator=(const FreeTypeLibrary&) = delete;
    FT_Library get() const { return lib_; }

private:
    FT_Library lib_ = nullptr;
};

class FreeTypeFace final : public FontFace {
public:
    FreeTypeFace(FT_Library lib, const FontSpec& spec) : ppem_(spec.emPixels) {
        const bool wantBold = spec.weight >= 600;
        ResolvedFont font = ResolveFont(spec.name, wantBold, spec.italic);
        face_ = Open(lib, font);
        // The face's own style decides (fontconfig reports requested styles it would
        // synthesise as if the file had them).
        bool boldFace = face_ && IsBold(face_);
        if (wantBold && boldFace && !BoldFileUsable(font.family, ppem_)) {
            if (FT_Face regular = Open(lib, ResolveFont(font.family, false, spec.italic))) {
                FT_Done_Face(face_);
                face_ = regular;
                boldFace = IsBold(face_);
            }
        }
        emboldenSim_ = wantBold && !(boldFace && BoldFileUsable(font.family, ppem_));
        obliqueSim_ = face_ && spec.italic && !(face_->style_flags & FT_STYLE_FLAG_ITALIC);
        if (!face_) {
            metrics_.ascent = ppem_ - ppem_ / 5;
            metrics_.descent = ppem_ / 5;
            metrics_.height = ppem_;
            return;
        }
        FT_Set_Pixel_Sizes(face_, 0, FT_UInt(ppem_));
        ComputeMetrics();
    }
    ~FreeTypeFace() override {
        if (face_) FT_Done_Face(face_);
    }
    FreeTypeFace(const FreeTypeFace&) = delete;
    FreeTypeFace& operator=(const FreeTypeFace&) = delete;

    const FaceMetrics& Metrics() const override { return metrics_; }

    const Glyph& GlyphOf(char32_t codePoint) override {
        auto it = glyphs_.find(codePoint);
        if (it == glyphs_.end()) it = glyphs_.emplace(codePoint, Render(codePoint)).first;
        return it->second;
    }

private:
    static FT_Face Open(FT_Library lib, const ResolvedFont& font) {
        FT_Face face = nullptr;
        if (!lib || font.file.empty() || FT_New_Face(lib, font.file.c_str(), font.index, &face))
            return nullptr;
        return face;
    }

    static bool IsBold(FT_Face face) {
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        if (os2 && os2->version != 0xFFFF) return os2->usWeightClass >= 600;
        return (face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    }

    void ComputeMetrics() {
        const int32_t upem = face_->units_per_EM ? face_->units_per_EM : 2048;
        const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face_, FT_SFNT_OS2));
        if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
            metrics_.ascent = Scale(os2->usWinAscent, ppem_, upem);
            metrics_.descent = Scale(os2->usWinDescent, ppem_, upem);
            metrics_.strikeRow = Scale(os2->yStrikeoutPosition, ppem_, upem);
            metrics_.strikeThickness = std::max(1, Scale(os2->yStrikeoutSize, ppem_, upem));
        } else {
            metrics_.ascent = int32_t((face_->size->metrics.ascender + 32) >> 6);
            metrics_.descent = int32_t((-face_->size->metrics.descender + 32) >> 6);
            metrics_.strikeRow = metrics_.ascent / 3;
        }
        metrics_.height = metrics_.ascent + metrics_.descent;
        metrics_.underlineRow = std::max(1, Scale(-face_->underline_position, ppem_, upem));
        metrics_.underlineThickness =
            std::max(1, Scale(face_->underline_thickness, ppem_, upem));
        // Keep the underline inside the line.
        metrics_.underlineRow = std::clamp(metrics_.underlineRow, 0,
                                           std::max(0, metrics_.descent - 1));
    }

    Glyph Render(char32_t codePoint) {
        Glyph g;
        if (!face_) {
            g.advance = ppem_ / 2;
            return g;
        }
        const FT_UInt index = FT_Get_Char_Index(face_, FT_ULong(codePoint));
        // A slanted glyph is drawn from the outline but keeps the upright glyph's advance
        // (its bitmap's, where there is one), so that slanting never changes text widths.
        int32_t uprightAdvance = 0;
        if (obliqueSim_) {
            if (FT_Load_Glyph(face_, index, FT_LOAD_TARGET_MONO) != 0) return g;
            uprightAdvance = int32_t((face_->glyph->advance.x + 32) >> 6);
        }
        FT_Int32 flags = FT_LOAD_TARGET_MONO;
        if (obliqueSim_) flags |= FT_LOAD_NO_BITMAP;
        if (FT_Load_Glyph(face_, index, flags) != 0) return g;
        FT_GlyphSlot slot = face_->glyph;
        if (obliqueSim_ && slot->format == FT_GLYPH_FORMAT_OUTLINE) FT_GlyphSlot_Oblique(slot);
        if (slot->format != FT_GLYPH_FORMAT_BITMAP &&
            FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0)
            return g;
        const FT_Bitmap& bm = slot->bitmap;
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        g.width = int32_t(bm.width);
        g.height = int32_t(bm.rows);
        g.advance = obliqueSim_ ? uprightAdvance : int32_t((slot->advance.x + 32) >> 6);
        g.mask.assign(size_t(g.width) * size_t(g.height), 0);
        for (int32_t y = 0; y < g.height; ++y) {
            const unsigned char* row = bm.buffer + ptrdiff_t(y) * bm.pitch;
            for (int32_t x = 0; x < g.width; ++x) {
                const bool ink = bm.pixel_mode == FT_PIXEL_MODE_MONO
                                     ? (row[x / 8] & (0x80 >> (x % 8))) != 0
                                     : bm.pixel_mode == FT_PIXEL_MODE_GRAY && row[x] >= 128;
                g.mask[size_t(y) * size_t(g.width) + size_t(x)] = ink;
            }
        }
        if (emboldenSim_) Overstrike(g);
        return g;
    }

    // Simulated bold as the classic desktop draws it: the glyph drawn again one pixel to
    // the right, and one pixel more advance.
    static void Overstrike(Glyph& g) {
        ++g.advance;
        if (g.width == 0) return;
        const int32_t w = g.width + 1;
        std::vector<uint8_t> bold(size_t(w) * size_t(g.height), 0);
        for (int32_t y = 0; y < g.height; ++y)
            for (int32_t x = 0; x < g.width; ++x)
                if (g.mask[size_t(y) * size_t(g.width) + size_t(x)]) {
                    bold[size_t(y) * size_t(w) + size_t(x)] = 1;
                    bold[size_t(y) * size_t(w) + size_t(x) + 1] = 1;
                }
        g.mask = std::move(bold);
        g.width = w;
    }

    int32_t ppem_;
    bool emboldenSim_ = false;
    bool obliqueSim_ = false;
    FT_Face face_ = nullptr;
    FaceMetrics metrics_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

struct ThreadFonts {
    FreeTypeLibrary library; // declared first: destroyed after the faces
    std::map<std::tuple<std::string, int32_t, int32_t, bool>, std::unique_ptr<FreeTypeFace>>
        faces;
    // Text comes mostly in runs of one font: the last face found, for its exact spec.
    FontSpec lastSpec;
    FontFace* last = nullptr;
};

} // namespace

FontFace& FaceFor(const FontSpec& spec) {
    thread_local ThreadFonts fonts;
    if (fonts.last && spec == fonts.lastSpec) return *fonts.last;
    // Underline and strikethrough are drawn by the text layer, so they share the face.
    const auto key = std::make_tuple(FoldCase(spec.name), spec.emPixels,
                                     spec.weight >= 600 ? 700 : 400, spec.italic);
    auto& slot = fonts.faces[key];
    if (!slot) slot = std::make_unique<FreeTypeFace>(fonts.library.get(), spec);
    fonts.lastSpec = spec;
    fonts.last = slot.get(); // the faces stay for the thread's life
    return *slot;
}

} // namespace plat
