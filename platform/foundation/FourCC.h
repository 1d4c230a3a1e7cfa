#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

/// A four-character code, first character in the high byte. Written `"cbox"_cc`.
using FourCC = std::uint32_t;

constexpr std::optional<FourCC> parseFourCC(std::string_view text)
{
    if (text.size() != 4)
        return std::nullopt;
    FourCC code = 0;
    for (const char character : text)
        code = code << 8 | static_cast<unsigned char>(character);
    return code;
}

inline namespace literals {

constexpr FourCC operator""_cc(const char* text, std::size_t length)
{
    return parseFourCC({text, length}).value();
}

} // namespace literals
} // namespace platform
