/*
 * Looks up built-in keys and puts their scrambled bytes in order. What GetAesKey and GetDesKey
 * return is still scrambled, and has to pass through AssembleKeyWord or KeyDecode before a cipher
 * can use it.
 */
#include "core/cipher/KeyTables.h"

#include "core/cipher/BuiltInKeys.h"

namespace core {

namespace {

/// Where each stored byte goes in an AES key word, and each stored half byte in a DES key.
constexpr std::array<std::size_t, 20> kKeyWordPositions{13, 4,  18, 9,  0, 15, 6, 11, 2, 17,
                                                        8,  19, 3,  12, 7, 16, 1, 10, 5, 14};
// Like the table above, this must name each position once; a repeated one would leave another at
// zero.
constexpr std::array<std::size_t, 16> kDesHalfPositions{9, 2, 14, 7, 0, 11, 5, 12, 3, 15, 8, 1, 13, 6, 10, 4};

static_assert(
    kFallbackKeyText.size()
            == std::tuple_size_v<
                AesKeyWord> && kFallbackKeyText.find_first_not_of("0123456789") == std::string_view::npos,
    "CIPHER_FALLBACK_KEY_TEXT must be 20 digits");
// SelectKeyRow falls back to the last row when nothing matches, so that row has to be the default
// key.
static_assert(std::span(AesKeyTb).back().keyID == kDefaultKeyID, "CIPHER_AES_KEYS must end with key id -1");
static_assert(std::span(DesKeyTb).back().keyID == kDefaultKeyID, "CIPHER_DES_KEYS must end with key id -1");

} // namespace

const AesKeyEntry::Stored& GetAesKey(KeyChoice choice)
{
    return SelectKeyRow<AesKeyEntry>(AesKeyTb, choice).stored;
}

AesKeyWord AssembleKeyWord(const AesKeyEntry::Stored& stored)
{
    AesKeyWord word{};
    for (std::size_t i = 0; i < stored.size(); ++i)
        word[kKeyWordPositions[i]] = stored[i];
    return word;
}

std::string_view FallbackKeyText()
{
    return kFallbackKeyText;
}

const DesKeyEntry& GetDesKey(KeyChoice choice)
{
    return SelectKeyRow<DesKeyEntry>(DesKeyTb, choice);
}

DesKey KeyDecode(const DesKeyEntry::Stored& stored)
{
    DesKey key{};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // Each stored byte supplies two values of four bits, the form that MakeKey expects. The
        // first byte's high half goes to position 9 and its low half to position 2.
        key[kDesHalfPositions[2 * i]] = stored[i] >> 4;
        key[kDesHalfPositions[2 * i + 1]] = stored[i] & 0xF;
    }
    return key;
}

} // namespace core
