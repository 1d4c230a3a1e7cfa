#pragma once

#include "core/cipher/Bytes.h"

// The block cipher AES, as in FIPS 197.

namespace core {

inline constexpr std::size_t kAesBlockSize = 16;

/// The four columns of the state, each with its first row in the high byte.
using AesBlock = std::array<std::uint32_t, 4>;

struct AesContext {
    /// One more than there are rounds, in the order of their use.
    std::vector<AesBlock> roundKeys;
};

/// The schedule for enciphering; none for a key that has not 16, 24 or 32 bytes.
std::optional<AesContext> VQ_RLN_AES_set_key(Bytes key);
/// Turns it into the schedule for deciphering with the equivalent inverse cipher.
void VQ_RLN_AES_convert_key(AesContext&);

AesBlock VQ_RLN_AES_encrypt(const AesContext&, AesBlock);
AesBlock VQ_RLN_AES_decrypt(const AesContext&, AesBlock);

AesBlock LoadAesBlock(Bytes);
void StoreAesBlock(const AesBlock&, WritableBytes);
AesBlock Xor(AesBlock, const AesBlock&);

} // namespace core
