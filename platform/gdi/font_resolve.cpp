/*
 * Turns a family name and two style flags into a font file by asking fontconfig for its nearest
 * match, and remembers each answer for the life of the process. ResolveFont is the entry point and
 * holds one mutex throughout, which guards both the cache and the fontconfig calls beneath it.
 * Those helpers take no lock themselves, so they must be reached only through it. The
 * configuration is built on the first lookup that misses the cache.
 */
#include "gdi/font_face.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <mutex>
#include <tuple>

namespace plat {

namespace {

// The folder of Debian's Wine fonts, which fontconfig does not search by itself.
constexpr const char* kWineFonts = "/usr/share/wine/fonts";

std::mutex& Mutex() {
    static std::mutex m;
    return m;
}

// The program's own font configuration: the system's, plus the Wine fonts folder. It is
// destroyed at exit, which releases everything fontconfig allocated for it.
class FontConfig {
public:
    FontConfig() : config_(FcConfigCreate()) {
        // A failed creation leaves config_ null, which Match checks and reports as no match.
        if (!config_) return;
        FcConfigParseAndLoad(config_, nullptr, FcTrue);
        FcConfigAppFontAddDir(config_, reinterpret_cast<const FcChar8*>(kWineFonts));
        FcConfigBuildFonts(config_);
    }
    ~FontConfig() {
        if (config_) FcConfigDestroy(config_);
    }
    FontConfig(const FontConfig&) = delete;
    FontConfig& operator=(const FontConfig&) = delete;
    FcConfig* get() const { return config_; }

private:
    FcConfig* config_;
};

FcConfig* Config() {
    static FontConfig config;
    return config.get();
}

bool Match(const std::string& family, bool bold, bool italic, ResolvedFont& out) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Weight, slant and outline are preferences that rank the candidates, not filters, so the font
    // returned may lack the style requested.
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    FcConfig* config = Config();
    if (!config) {
        FcPatternDestroy(pattern);
        return false;
    }
    // Both substitutions must come before FcFontMatch: the first applies the configuration's
    // aliases and rules, the second fills in properties still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return false;
    FcChar8* file = nullptr;
    FcChar8* name = nullptr;
    int index = 0;
    const bool ok = FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch;
    if (ok) {
        // The strings belong to the match pattern, so they are copied before it is destroyed.
        out.file = reinterpret_cast<const char*>(file);
        if (FcPatternGetString(match, FC_FAMILY, 0, &name) == FcResultMatch)
            out.family = reinterpret_cast<const char*>(name);
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        out.index = index;
    }
    FcPatternDestroy(match);
    return ok;
}

} // namespace

ResolvedFont ResolveFont(const std::string& family, bool bold, bool italic) {
    std::lock_guard lock(Mutex());
    static std::map<std::tuple<std::string, bool, bool>, ResolvedFont> cache;
    const auto key = std::make_tuple(family, bold, italic);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    ResolvedFont found;
    // If the fallback fails too, the file stays empty, and that result is cached like any other.
    if (!Match(family, bold, italic, found)) Match("sans-serif", bold, italic, found);
    cache[key] = found;
    return found;
}

} // namespace plat
