#pragma once
// Globally unique identifiers of type libraries, classes and interfaces, in the registry
// form "{00000000-0000-0000-0000-000000000000}".

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

struct Guid {
    uint32_t data1 = 0;
    uint16_t data2 = 0;
    uint16_t data3 = 0;
    std::array<uint8_t, 8> data4{};

    // Reads the 36-character form, with or without braces, hex digits in either case.
    static std::optional<Guid> Parse(std::string_view text);
    // For tables written in code: a malformed text is a programming error
    // (std::invalid_argument).
    static Guid Of(std::string_view text);

    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", upper case.
    std::string ToString() const;
    bool IsNull() const { return *this == Guid{}; }
    bool operator==(const Guid&) const = default;
};

} // namespace plat
