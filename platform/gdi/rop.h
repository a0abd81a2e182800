#pragma once
// Raster operations of blits: how a source pixel S combines with the destination pixel D.
// The sixteen binary operations (those that use no brush) are data: each row gives masks so
// that result = (D AND a) XOR x, with a = (S AND andS) XOR andC and x = (S AND xorS) XOR xorC,
// computed bit by bit on all 24 colour bits.

#include "win32/types.h"

#include <cstdint>
#include <optional>
#include <span>

namespace plat {

inline constexpr DWORD BLACKNESS = 0x00000042;
inline constexpr DWORD NOTSRCERASE = 0x001100A6;
inline constexpr DWORD NOTSRCCOPY = 0x00330008;
inline constexpr DWORD SRCERASE = 0x00440328;
inline constexpr DWORD DSTINVERT = 0x00550009;
inline constexpr DWORD SRCINVERT = 0x00660046;
inline constexpr DWORD SRCAND = 0x008800C6;
inline constexpr DWORD MERGEPAINT = 0x00BB0226;
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr DWORD SRCPAINT = 0x00EE0086;
inline constexpr DWORD WHITENESS = 0x00FF0062;

struct RopRow {
    DWORD code;       // the full 32-bit raster-operation code
    const char* name; // the usual name, or the operation in reverse Polish form
    uint32_t andS, andC, xorS, xorC;
};

// The sixteen rows, ordered by the operation's index byte (bits 16 to 23 of the code).
std::span<const RopRow> RopTable();

// The row of a raster-operation code, found by its index byte; none for the operations
// that need a brush or pattern (those are not supported).
std::optional<RopRow> FindRop(DWORD code);

inline uint32_t ApplyRop(const RopRow& rop, uint32_t s, uint32_t d) {
    const uint32_t a = (s & rop.andS) ^ rop.andC;
    const uint32_t x = (s & rop.xorS) ^ rop.xorC;
    return ((d & a) ^ x) & 0xFFFFFF;
}

} // namespace plat
