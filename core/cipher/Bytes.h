/*
 * Gives the ciphers their byte views, and conversions between integers and big-endian bytes that
 * don't depend on the machine's byte order.
 */
#pragma once

#include "platform/foundation/Value.h"

#include <array>
#include <span>

namespace core {

using platform::Data;
using Bytes = std::span<const std::uint8_t>;
using WritableBytes = std::span<std::uint8_t>;

enum class Padding { None, Padded };

/// The number in the first bytes.
template <std::unsigned_integral Word>
constexpr Word LoadBigEndian(Bytes bytes)
{
    Word word = 0;
    for (const std::uint8_t byte : bytes.first(sizeof(Word)))
        word = word << 8 | byte;
    return word;
}

template <std::unsigned_integral Word>
constexpr void StoreBigEndian(Word word, WritableBytes bytes)
{
    // Tests before it decrements, so that the unsigned index stops after 0.
    for (std::size_t i = sizeof(Word); i-- > 0; word >>= 8)
        bytes[i] = static_cast<std::uint8_t>(word);
}

} // namespace core
