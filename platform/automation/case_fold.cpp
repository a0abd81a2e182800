// Case folding of UTF-8 text with Unicode letters, for keys and member names.

#include "automation/utf.h"
#include "automation/variant.h"

#include <cwctype>
#include <locale.h>
#include <wctype.h>

namespace plat {

namespace {

locale_t Utf8Locale() {
    static locale_t loc = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t(0));
    return loc;
}

// Upper then lower case, so that letters with several forms (final sigma, long s) meet.
char32_t Fold(char32_t cp) {
    locale_t loc = Utf8Locale();
    if (loc == locale_t(0)) return cp >= 'A' && cp <= 'Z' ? cp + 32 : cp;
    wint_t upper = towupper_l(static_cast<wint_t>(cp), loc);
    return static_cast<char32_t>(towlower_l(upper, loc));
}

} // namespace

std::string FoldCase(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp;
        size_t len = Utf8Decode(text, pos, cp);
        if (len == 0) {
            out += text[pos++];
            continue;
        }
        Utf8Encode(Fold(cp), out);
        pos += len;
    }
    return out;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return FoldCase(a) == FoldCase(b);
}

} // namespace plat
