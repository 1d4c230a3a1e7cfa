#pragma once

// How UTF-16 spells the code points beyond U+FFFF.

namespace core::utf16 {

inline constexpr char32_t kFirstHigh = 0xD800;
inline constexpr char32_t kFirstLow = 0xDC00;
/// How many there are of each of the two kinds.
inline constexpr char32_t kSurrogates = 0x400;
inline constexpr char32_t kFirstPaired = 0x10000;
inline constexpr char32_t kLastPaired = 0x10FFFF;

constexpr bool IsHigh(char32_t unit)
{
    return unit >= kFirstHigh && unit < kFirstHigh + kSurrogates;
}

constexpr bool IsLow(char32_t unit)
{
    return unit >= kFirstLow && unit < kFirstLow + kSurrogates;
}

constexpr char32_t Join(char16_t high, char16_t low)
{
    return kFirstPaired + (high - kFirstHigh) * kSurrogates + (low - kFirstLow);
}

constexpr char16_t HighOf(char32_t code)
{
    return static_cast<char16_t>(kFirstHigh + (code - kFirstPaired) / kSurrogates);
}

constexpr char16_t LowOf(char32_t code)
{
    return static_cast<char16_t>(kFirstLow + (code - kFirstPaired) % kSurrogates);
}

} // namespace core::utf16
