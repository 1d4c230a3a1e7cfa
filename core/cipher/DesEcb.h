#pragma once

#include "core/cipher/KeyTables.h"

// DES in ECB mode, under a built-in key. Padding adds 1 to 8 bytes that each hold their number; without it
// a trailing partial block stays as it is.

namespace core {

/// The length with padding.
std::size_t PaddingSizeRevision(std::size_t length);

void DesEncryption(Data&, Padding, KeyChoice);
/// With padding, ends the text with a zero byte where that begins, and gives how many bytes follow the
/// zero. None when no padding was asked for or found.
std::optional<std::size_t> DesDecryption(WritableBytes, Padding, KeyChoice);

} // namespace core
