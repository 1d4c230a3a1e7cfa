#pragma once

#include "core/cipher/Bytes.h"

// The block cipher DES, as in FIPS 46.

namespace core {

inline constexpr std::size_t kDesBlockSize = 8;

/// The key's 64 bits as 16 values of four bits, the highest first.
using DesKey = std::array<std::uint8_t, 16>;
/// In the order of their use.
using DesRoundKeys = std::array<std::uint64_t, 16>;

enum class DesDirection { Decipher = 0, Encipher = 1 };

DesRoundKeys MakeKey(const DesKey&, DesDirection);
/// One block, in place.
void DesMain(std::span<std::uint8_t, kDesBlockSize>, const DesRoundKeys&);

} // namespace core
