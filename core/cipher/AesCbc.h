#pragma once

#include "core/cipher/Aes.h"
#include "core/cipher/KeyTables.h"

// AES in CBC mode, from the bare chain up to the choice of a key word.
//
// Padding adds 1 to 16 bytes that each hold their number less one. Deciphering always removes padding: it
// zeroes those bytes, unchecked, and gives the plain length, or none when they would be more than the data.

namespace core {

using Aes256Key = std::array<std::uint8_t, 32>;
using AesBlockFunction = AesBlock (*)(const AesContext&, AesBlock);

/// Whole blocks only; `in` and `out` may be the same. `chain` ends as the last ciphertext block.
void VQ_RLN_AES_cbc_encrypt_com(const AesContext&, Bytes in, WritableBytes out, AesBlock& chain,
                                AesBlockFunction);
void VQ_RLN_AES_cbc_decrypt_com(const AesContext&, Bytes in, WritableBytes out, AesBlock& chain,
                                AesBlockFunction);

void VQ_RLN_AES_CBC_Encrypt(Data&, Padding, const Aes256Key&, AesBlock initializationVector);
std::optional<std::size_t> VQ_RLN_AES_CBC_Decrypt(WritableBytes, const Aes256Key&,
                                                  AesBlock initializationVector);

/// The key is the SHA-256 digest of the word's first half; that of its second half begins with the vector.
void VQ_RLN_AES_CBC_EncryptWord(Data&, Padding, const AesKeyWord&);
std::optional<std::size_t> VQ_RLN_AES_CBC_DecryptWord(WritableBytes, const AesKeyWord&);

/// The key word is the built-in one that the ids select, or for key id 0 the key text's first 20 bytes.
void AesEncryption(Data&, Padding, std::string_view keyText, KeyChoice);
std::optional<std::size_t> AesDecryption(WritableBytes, std::string_view keyText, KeyChoice);

} // namespace core
