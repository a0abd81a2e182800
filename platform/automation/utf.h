#pragma once
// UTF-8, the "ANSI" code page of this platform, and UTF-16, the system's wide strings.

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// Decodes one UTF-8 sequence at text[pos]; returns its length, or 0 when the bytes there
// are no valid sequence (overlong forms, surrogates and values past U+10FFFF included).
size_t Utf8Decode(std::string_view text, size_t pos, char32_t& cp);
// Appends the UTF-8 form of a code point.
void Utf8Encode(char32_t cp, std::string& out);

// Conversions between the two; what is not valid (a byte outside a sequence, a lone
// surrogate) becomes U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

} // namespace plat
