/*
 * Enciphers and deciphers buffers in place with AES in CBC mode. The outer calls choose a 20-byte
 * key word, whose halves are hashed into the key and the initialization vector, and the inner
 * loops carry the chain from block to block. Since the vector comes from the key word, it isn't
 * stored with the data.
 */
#include "core/cipher/AesCbc.h"

#include "core/cipher/Sha256.h"

#include <algorithm>

namespace core {

namespace {

constexpr std::size_t kHalfWord = std::tuple_size_v<AesKeyWord> / 2;

Aes256Key KeyOf(const AesKeyWord& word)
{
    return VQ_RLN_SHA256(Bytes(word).first(kHalfWord));
}

AesBlock InitializationVectorOf(const AesKeyWord& word)
{
    return LoadAesBlock(VQ_RLN_SHA256(Bytes(word).last(kHalfWord)));
}

AesKeyWord ChooseKeyWord(std::string_view keyText, KeyChoice choice)
{
    // With a key id the key text is ignored.
    if (choice.keyID != kNoKeyID)
        return AssembleKeyWord(GetAesKey(choice));
    AesKeyWord word{};
    // Longer text is cut off, and shorter text leaves zeros: "abc" gives three bytes and 17 zeros.
    std::ranges::copy(keyText.substr(0, word.size()), word.begin());
    return word;
}

} // namespace

void VQ_RLN_AES_cbc_encrypt_com(const AesContext& context, Bytes in, WritableBytes out, AesBlock& chain,
                                AesBlockFunction encipher)
{
    for (std::size_t at = 0; at + kAesBlockSize <= in.size(); at += kAesBlockSize) {
        chain = encipher(context, Xor(LoadAesBlock(in.subspan(at)), chain));
        StoreAesBlock(chain, out.subspan(at));
    }
}

void VQ_RLN_AES_cbc_decrypt_com(const AesContext& context, Bytes in, WritableBytes out, AesBlock& chain,
                                AesBlockFunction decipher)
{
    for (std::size_t at = 0; at + kAesBlockSize <= in.size(); at += kAesBlockSize) {
        // Must be read before the store, which overwrites it when in and out are the same; the
        // next block still needs it as its chain.
        const AesBlock ciphertext = LoadAesBlock(in.subspan(at));
        StoreAesBlock(Xor(decipher(context, ciphertext), chain), out.subspan(at));
        chain = ciphertext;
    }
}

void VQ_RLN_AES_CBC_Encrypt(Data& data, Padding padding, const Aes256Key& key, AesBlock initializationVector)
{
    if (padding == Padding::Padded) {
        // Between 1 and 16, so whole blocks grow too: 5 bytes get 11 bytes of value 10, and 16
        // bytes get 16 of value 15.
        const std::size_t added = kAesBlockSize - data.size() % kAesBlockSize;
        data.resize(data.size() + added, static_cast<std::uint8_t>(added - 1));
    }
    // Holds a value for each key of this type, as 32 bytes is a valid length.
    const AesContext context = VQ_RLN_AES_set_key(key).value();
    VQ_RLN_AES_cbc_encrypt_com(context, data, data, initializationVector, VQ_RLN_AES_encrypt);
}

std::optional<std::size_t> VQ_RLN_AES_CBC_Decrypt(WritableBytes data, const Aes256Key& key,
                                                  AesBlock initializationVector)
{
    AesContext context = VQ_RLN_AES_set_key(key).value();
    VQ_RLN_AES_convert_key(context);
    VQ_RLN_AES_cbc_decrypt_com(context, data, data, initializationVector, VQ_RLN_AES_decrypt);

    // The last byte is one less than the padding's length, hence >= and not >. When this gives
    // none, the buffer has already been deciphered.
    if (data.empty() || data.back() >= data.size())
        return std::nullopt;
    const std::size_t added = data.back() + 1U;
    std::ranges::fill(data.last(added), 0);
    return data.size() - added;
}

void VQ_RLN_AES_CBC_EncryptWord(Data& data, Padding padding, const AesKeyWord& word)
{
    VQ_RLN_AES_CBC_Encrypt(data, padding, KeyOf(word), InitializationVectorOf(word));
}

std::optional<std::size_t> VQ_RLN_AES_CBC_DecryptWord(WritableBytes data, const AesKeyWord& word)
{
    return VQ_RLN_AES_CBC_Decrypt(data, KeyOf(word), InitializationVectorOf(word));
}

void AesEncryption(Data& data, Padding padding, std::string_view keyText, KeyChoice choice)
{
    VQ_RLN_AES_CBC_EncryptWord(data, padding, ChooseKeyWord(keyText, choice));
}

std::optional<std::size_t> AesDecryption(WritableBytes data, std::string_view keyText, KeyChoice choice)
{
    return VQ_RLN_AES_CBC_DecryptWord(data, ChooseKeyWord(keyText, choice));
}

} // namespace core
