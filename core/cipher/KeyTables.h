#pragma once

#include "core/cipher/Des.h"

#include <algorithm>

// The built-in keys. They are build settings, and are kept scrambled.

namespace core {

inline constexpr std::int32_t kNoKeyID = 0;
inline constexpr std::int32_t kDefaultKeyID = -1;
inline constexpr std::int32_t kAnyModelID = 0;

/// How a printer model selects a built-in key.
struct KeyChoice {
    std::int32_t keyID = kNoKeyID;
    std::int32_t modelID = kAnyModelID;
};

template <std::size_t size>
struct KeyEntry {
    using Stored = std::array<std::uint8_t, size>;

    std::int32_t keyID;
    std::int32_t modelID;
    Stored stored;
};

using AesKeyWord = std::array<std::uint8_t, 20>;
using AesKeyEntry = KeyEntry<20>;
using DesKeyEntry = KeyEntry<8>;

/// The first row for the model in the first run of rows with the key id; else the table's last row.
template <typename Entry>
const Entry& SelectKeyRow(std::span<const Entry> table, KeyChoice choice)
{
    auto row = std::ranges::find(table, choice.keyID, &Entry::keyID);
    for (; row != table.end() && row->keyID == choice.keyID; ++row) {
        if (choice.modelID == kAnyModelID || row->modelID == choice.modelID)
            return *row;
    }
    return table.back();
}

const AesKeyEntry::Stored& GetAesKey(KeyChoice);
AesKeyWord AssembleKeyWord(const AesKeyEntry::Stored&);
/// The AES key text of a model without a key id.
std::string_view FallbackKeyText();

const DesKeyEntry& GetDesKey(KeyChoice);
DesKey KeyDecode(const DesKeyEntry::Stored&);

} // namespace core
