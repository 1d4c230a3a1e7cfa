#pragma once

#include "core/cipher/Bytes.h"

// SHA-256, as in FIPS 180-2.

namespace core {

inline constexpr std::size_t kSha256BlockSize = 64;

using Sha256Digest = std::array<std::uint8_t, 32>;

struct Sha256Context {
    /// Takes whole blocks into the chaining words.
    using BlockFunction = void (*)(Sha256Context&, Bytes blocks);

    std::array<std::uint32_t, 8> chain{};
    std::uint64_t bitCount = 0;
    std::array<std::uint8_t, kSha256BlockSize> buffer{};
    std::size_t fill = 0;
    BlockFunction blockFunction = nullptr;
};

Sha256Digest VQ_RLN_SHA256(Bytes);

Sha256Context VQ_RLN_SHA256_Init();
/// Puts another block function in the place of sha256_block.
void VQ_RLN_SHA256_Setup(Sha256Context&, Sha256Context::BlockFunction);
void VQ_RLN_SHA256_Update(Sha256Context&, Bytes);
Sha256Digest VQ_RLN_SHA256_Final(Sha256Context&);

void sha256_block(Sha256Context&, Bytes blocks);

} // namespace core
