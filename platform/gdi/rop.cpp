#include "gdi/rop.h"

#include <array>

namespace plat {

namespace {

constexpr uint32_t S = 0xFFFFFF; // mask taking the source bit
constexpr uint32_t I = 0xFFFFFF; // mask inverting (constant one)

//                              code        name          andS andC xorS xorC
constexpr std::array<RopRow, 16> kRops{{
    {BLACKNESS, "BLACKNESS", 0, 0, 0, 0},         // 0
    {NOTSRCERASE, "NOTSRCERASE", S, I, S, I},     // NOT (S OR D)
    {0x00220326, "DSna", S, I, 0, 0},             // D AND NOT S
    {NOTSRCCOPY, "NOTSRCCOPY", 0, 0, S, I},       // NOT S
    {SRCERASE, "SRCERASE", S, 0, S, 0},           // S AND NOT D
    {DSTINVERT, "DSTINVERT", 0, I, 0, I},         // NOT D
    {SRCINVERT, "SRCINVERT", 0, I, S, 0},         // S XOR D
    {0x007700E6, "DSan", S, 0, 0, I},             // NOT (S AND D)
    {SRCAND, "SRCAND", S, 0, 0, 0},               // S AND D
    {0x00990066, "DSxn", 0, I, S, I},             // NOT (S XOR D)
    {0x00AA0029, "D", 0, I, 0, 0},                // D (nothing changes)
    {MERGEPAINT, "MERGEPAINT", S, 0, S, I},       // NOT S OR D
    {SRCCOPY, "SRCCOPY", 0, 0, S, 0},             // S
    {0x00DD0228, "SDno", S, I, 0, I},             // S OR NOT D
    {SRCPAINT, "SRCPAINT", S, I, S, 0},           // S OR D
    {WHITENESS, "WHITENESS", 0, 0, 0, I},         // 1
}};

} // namespace

std::span<const RopRow> RopTable() { return kRops; }

std::optional<RopRow> FindRop(DWORD code) {
    // A binary operation's index byte repeats its low nibble in the high nibble (it does
    // not depend on the pattern); its value is 0x11 times the row number.
    const uint32_t index = (code >> 16) & 0xFF;
    if ((index >> 4) != (index & 0xF)) return std::nullopt;
    return kRops[index & 0xF];
}

} // namespace plat
