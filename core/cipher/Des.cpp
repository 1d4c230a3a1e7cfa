/*
 * Enciphers or deciphers one 8-byte block with DES, holding bit strings right-aligned in 64-bit
 * integers. MakeKey derives sixteen round keys, and DesMain applies them in the order in which
 * they come. Deciphering is the same run with the keys reversed, so the direction is settled in
 * MakeKey alone. Select does the permuting for both, by tables that count from the left.
 */
#include "core/cipher/Des.h"

#include <algorithm>
#include <utility>

namespace core {

namespace {

using Bits = std::uint64_t;

// The tables of the standard, which numbers bits from 1 at the left.
// clang-format off
constexpr std::uint8_t kInitialPermutation[64] = {
    58, 50, 42, 34, 26, 18, 10,  2, 60, 52, 44, 36, 28, 20, 12,  4,
    62, 54, 46, 38, 30, 22, 14,  6, 64, 56, 48, 40, 32, 24, 16,  8,
    57, 49, 41, 33, 25, 17,  9,  1, 59, 51, 43, 35, 27, 19, 11,  3,
    61, 53, 45, 37, 29, 21, 13,  5, 63, 55, 47, 39, 31, 23, 15,  7,
};
// Undoes the initial permutation: that one brings bit 58 to place 1, and the 58th entry here is 1.
constexpr std::uint8_t kFinalPermutation[64] = {
    40,  8, 48, 16, 56, 24, 64, 32, 39,  7, 47, 15, 55, 23, 63, 31,
    38,  6, 46, 14, 54, 22, 62, 30, 37,  5, 45, 13, 53, 21, 61, 29,
    36,  4, 44, 12, 52, 20, 60, 28, 35,  3, 43, 11, 51, 19, 59, 27,
    34,  2, 42, 10, 50, 18, 58, 26, 33,  1, 41,  9, 49, 17, 57, 25,
};
// Widens 32 bits to eight groups of six, where each group shares its outer bits with its
// neighbours.
constexpr std::uint8_t kExpansion[48] = {
    32,  1,  2,  3,  4,  5,  4,  5,  6,  7,  8,  9,  8,  9, 10, 11, 12, 13, 12, 13, 14, 15, 16, 17,
    16, 17, 18, 19, 20, 21, 20, 21, 22, 23, 24, 25, 24, 25, 26, 27, 28, 29, 28, 29, 30, 31, 32,  1,
};
constexpr std::uint8_t kPermutation[32] = {
    16,  7, 20, 21, 29, 12, 28, 17,  1, 15, 23, 26,  5, 18, 31, 10,
     2,  8, 24, 14, 32, 27,  3,  9, 19, 13, 30,  6, 22, 11,  4, 25,
};
// Leaves out every eighth bit of the key, so those bits have no effect on the round keys.
constexpr std::uint8_t kPermutedChoice1[56] = {
    57, 49, 41, 33, 25, 17,  9,  1, 58, 50, 42, 34, 26, 18,
    10,  2, 59, 51, 43, 35, 27, 19, 11,  3, 60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15,  7, 62, 54, 46, 38, 30, 22,
    14,  6, 61, 53, 45, 37, 29, 21, 13,  5, 28, 20, 12,  4,
};
constexpr std::uint8_t kPermutedChoice2[48] = {
    14, 17, 11, 24,  1,  5,  3, 28, 15,  6, 21, 10, 23, 19, 12,  4, 26,  8, 16,  7, 27, 20, 13,  2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32,
};
// The shifts add up to 28, a full turn of a key half.
constexpr std::uint8_t kKeyShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

/// Each of an S-box's four rows is one number, with a hexadecimal digit for each column.
constexpr Bits kSBoxes[8][4] = {
    {0xE4D12FB83A6C5907, 0x0F74E2D1A6CB9538, 0x41E8D62BFC973A50, 0xFC8249175B3EA06D},
    {0xF18E6B34972DC05A, 0x3D47F28EC01A69B5, 0x0E7BA4D158C6932F, 0xD8A13F42B67C05E9},
    {0xA09E63F51DC7B428, 0xD709346A285ECBF1, 0xD6498F30B12C5AE7, 0x1AD069874FE3B52C},
    {0x7DE3069A1285BC4F, 0xD8B56F03472C1AE9, 0xA690CB7DF13E5284, 0x3F06A1D8945BC72E},
    {0x2C417AB6853FD0E9, 0xEB2C47D150FA3986, 0x421BAD78F9C5630E, 0xB8C71E2D6F09A453},
    {0xC1AF92680D34E75B, 0xAF427C9561DE0B38, 0x9EF528C3704A1DB6, 0x432C95FABE17608D},
    {0x4B2EF08D3C975A61, 0xD0B7491AE35C2F86, 0x14BDC37EAF680592, 0x6BD814A7950FE23C},
    {0xD2846FB1A93E50C7, 0x1FD8A374C56B0E92, 0x7B419CE206ADF358, 0x21E74A8DFC90356B},
};
// clang-format on

constexpr int kKeyHalfWidth = 28;

// The width must be less than 64, as a shift by the full width of the type is undefined.
constexpr Bits LowBits(Bits bits, int width)
{
    return bits & ((Bits{1} << width) - 1);
}

/// The bits that the table names, of an input that is `width` bits wide.
Bits Select(Bits input, int width, Bytes table)
{
    Bits output = 0;
    // The bit named first ends up highest. From the six bits 100001, positions 1 and 6 are shifted
    // down by 5 and 0 and give 11.
    for (const int position : table)
        output = (output << 1) | LowBits(input >> (width - position), 1);
    return output;
}

Bits RotateKeyHalf(Bits half, int shift)
{
    // The mask drops the bits that the left shift pushes past the half's 28, which the right shift
    // has brought back at the low end.
    return LowBits((half << shift) | (half >> (kKeyHalfWidth - shift)), kKeyHalfWidth);
}

Bits CipherFunction(Bits half, Bits roundKey)
{
    const Bits input = Select(half, 32, kExpansion) ^ roundKey;
    Bits output = 0;
    int shift = 48;
    for (const auto& box : kSBoxes) {
        // The first box takes the highest six bits, at shift 42, and the last takes those at shift
        // 0.
        shift -= 6;
        // The outer bits choose the row and the inner four the column. In the first box, 011011
        // means row 1 and column 13; the shift by 60 - 52 = 8 brings down the digit 5.
        const Bits row = Select(input >> shift, 6, {{1, 6}});
        const Bits column = Select(input >> shift, 6, {{2, 3, 4, 5}});
        output = (output << 4) | LowBits(box[row] >> (60 - 4 * column), 4);
    }
    return Select(output, 32, kPermutation);
}

} // namespace

DesRoundKeys MakeKey(const DesKey& key, DesDirection direction)
{
    Bits bits = 0;
    // Each value must be below 16, or it would run into the one before it.
    for (const std::uint8_t value : key)
        bits = (bits << 4) | value;
    bits = Select(bits, 64, kPermutedChoice1);

    Bits c = bits >> kKeyHalfWidth;
    Bits d = LowBits(bits, kKeyHalfWidth);
    DesRoundKeys roundKeys{};
    for (std::size_t round = 0; round < roundKeys.size(); ++round) {
        c = RotateKeyHalf(c, kKeyShifts[round]);
        d = RotateKeyHalf(d, kKeyShifts[round]);
        roundKeys[round] = Select((c << kKeyHalfWidth) | d, 2 * kKeyHalfWidth, kPermutedChoice2);
    }
    if (direction == DesDirection::Decipher)
        std::ranges::reverse(roundKeys);
    return roundKeys;
}

void DesMain(std::span<std::uint8_t, kDesBlockSize> block, const DesRoundKeys& roundKeys)
{
    const Bits input = Select(LoadBigEndian<Bits>(block), 64, kInitialPermutation);
    Bits left = input >> 32;
    Bits right = LowBits(input, 32);
    // The new right half is computed from the old halves before anything is assigned; exchange
    // then hands the old right half to left.
    for (const Bits roundKey : roundKeys)
        left = std::exchange(right, left ^ CipherFunction(right, roundKey));
    // The halves are joined in swapped order, which undoes the last round's exchange. Without
    // this, the run with reversed keys would not decipher.
    StoreBigEndian(Select((right << 32) | left, 64, kFinalPermutation), block);
}

} // namespace core
