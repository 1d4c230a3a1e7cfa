/*
 * Wraps AES and DES for one value at a time: each function takes the bytes by value, checks the
 * length, has the cipher work in place and returns that same buffer, or no bytes when the value is
 * too long.
 */
#include "core/cipher/ValueCiphers.h"

#include "core/cipher/AesCbc.h"
#include "core/cipher/DesEcb.h"

namespace core {

namespace {

constexpr std::size_t kDesTextBytes = 64;
constexpr std::uint8_t kDesFiller = '+';

} // namespace

Data VQAesEncryption(Data value, Padding padding, std::optional<std::string_view> keyText, KeyChoice choice)
{
    if (value.size() >= kMaxStoredBytes)
        return {};
    AesEncryption(value, padding, keyText.value_or(FallbackKeyText()), choice);
    return value;
}

Data VQAesDecryption(Data stored, std::optional<std::string_view> keyText, KeyChoice choice)
{
    if (stored.size() > kMaxStoredBytes)
        return {};
    // The decryption runs first and its length then cuts the buffer; a failure counts as length 0.
    stored.resize(AesDecryption(stored, keyText.value_or(FallbackKeyText()), choice).value_or(0));
    return stored;
}

Data VQDesEncryption(Data value, Padding padding, KeyChoice choice)
{
    if (value.size() > kDesTextBytes)
        return {};
    value.resize(kDesTextBytes, kDesFiller);
    DesEncryption(value, padding, choice);
    return value;
}

Data VQDesDecryption(Data stored, Padding padding, KeyChoice choice)
{
    if (stored.size() > PaddingSizeRevision(kDesTextBytes))
        return {};
    DesDecryption(stored, padding, choice);
    stored.resize(std::min(stored.size(), kDesTextBytes));
    // "AB" was filled up with 62 "+", and the loop takes those off again.
    while (!stored.empty() && stored.back() == kDesFiller)
        stored.pop_back();
    return stored;
}

} // namespace core
