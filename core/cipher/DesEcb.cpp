/*
 * Runs DES over a buffer in place, each block independently of the others, under a built-in key
 * that is unscrambled for every call. Padding is added before enciphering and looked for after
 * deciphering.
 */
#include "core/cipher/DesEcb.h"

namespace core {

namespace {

void TransformBlocks(WritableBytes data, KeyChoice choice, DesDirection direction)
{
    const DesRoundKeys roundKeys = MakeKey(KeyDecode(GetDesKey(choice).stored), direction);
    for (; data.size() >= kDesBlockSize; data = data.subspan(kDesBlockSize))
        DesMain(data.first<kDesBlockSize>(), roundKeys);
}

} // namespace

std::size_t PaddingSizeRevision(std::size_t length)
{
    // Whole blocks grow by one more: 5 becomes 8, and 8 becomes 16.
    return length - length % kDesBlockSize + kDesBlockSize;
}

void DesEncryption(Data& data, Padding padding, KeyChoice choice)
{
    if (padding == Padding::Padded) {
        const std::size_t padded = PaddingSizeRevision(data.size());
        data.resize(padded, static_cast<std::uint8_t>(padded - data.size()));
    }
    TransformBlocks(data, choice, DesDirection::Encipher);
}

std::optional<std::size_t> DesDecryption(WritableBytes data, Padding padding, KeyChoice choice)
{
    const WritableBytes blocks = data.first(data.size() - data.size() % kDesBlockSize);
    TransformBlocks(blocks, choice, DesDirection::Decipher);
    if (padding == Padding::None || blocks.empty())
        return std::nullopt;

    const std::size_t added = blocks.back();
    if (added < 1 || added > kDesBlockSize)
        return std::nullopt;
    // For "abc" and five bytes of 5, this puts the zero at index 3, and 4 bytes follow it.
    blocks[blocks.size() - added] = 0;
    return added - 1;
}

} // namespace core
