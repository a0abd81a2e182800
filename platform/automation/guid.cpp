/*
 * Converts GUIDs between text and their fields. Parse packs the hex digits into 16 bytes in text
 * order and assembles the fields by shifting, so the result does not depend on the machine's byte
 * order. Of adds an exception for malformed literals, and ToString writes a form that Parse reads
 * back.
 */
#include "automation/guid.h"

#include <cstdio>
#include <stdexcept>

namespace plat {

namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
} // namespace

std::optional<Guid> Guid::Parse(std::string_view text) {
    // 38 characters are the 36 plus both braces; a single brace gives 37 and fails the next length
    // test.
    if (text.size() == 38) {
        if (text.front() != '{' || text.back() != '}') return std::nullopt;
        text = text.substr(1, 36);
    }
    if (text.size() != 36) return std::nullopt;
    // 32 hex digits in groups of 8-4-4-4-12.
    uint8_t bytes[16];
    size_t digit = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') return std::nullopt;
            // Hyphens do not advance digit, so it ends at 32 and every byte has been written.
            continue;
        }
        int v = HexValue(text[i]);
        if (v < 0) return std::nullopt;
        // The even digit assigns the whole byte and the odd one fills its low half: "4F" gives
        // 0x40, then 0x4F.
        if (digit % 2 == 0)
            bytes[digit / 2] = static_cast<uint8_t>(v << 4);
        else
            bytes[digit / 2] |= static_cast<uint8_t>(v);
        ++digit;
    }
    Guid g;
    g.data1 =
        uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
    g.data2 = static_cast<uint16_t>(bytes[4] << 8 | bytes[5]);
    g.data3 = static_cast<uint16_t>(bytes[6] << 8 | bytes[7]);
    for (size_t i = 0; i < 8; ++i)
        g.data4[i] = bytes[8 + i];
    return g;
}

Guid Guid::Of(std::string_view text) {
    if (auto g = Parse(text)) return *g;
    throw std::invalid_argument("malformed GUID: " + std::string(text));
}

std::string Guid::ToString() const {
    // Needs 38 characters and the terminating null.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                  static_cast<unsigned>(data1), data2, data3, data4[0], data4[1], data4[2],
                  data4[3], data4[4], data4[5], data4[6], data4[7]);
    return buffer;
}

} // namespace plat
