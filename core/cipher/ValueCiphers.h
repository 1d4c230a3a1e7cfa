#pragma once

#include "core/cipher/KeyTables.h"

// The two ciphers as they apply to one setting's value. What cannot be done gives no bytes.

namespace core {

/// The most that a stored value holds, enciphered or not.
inline constexpr std::size_t kMaxStoredBytes = 2048;

/// Without a key text the fallback key text is used; either counts only for key id 0.
Data VQAesEncryption(Data value, Padding, std::optional<std::string_view> keyText, KeyChoice);
Data VQAesDecryption(Data stored, std::optional<std::string_view> keyText, KeyChoice);

/// A value of at most 64 bytes is filled up to that length with "+", so one that ends in "+" loses that.
Data VQDesEncryption(Data value, Padding, KeyChoice);
Data VQDesDecryption(Data stored, Padding, KeyChoice);

} // namespace core
