/*
 * Enciphers and deciphers single 16-byte blocks with AES, using S-boxes that are computed at
 * compile time. VQ_RLN_AES_set_key expands a key into a schedule that suits enciphering; for
 * deciphering, VQ_RLN_AES_convert_key must then be called on it once. Both directions run through
 * Transform and differ in the Direction that they pass. The context doesn't record which of the
 * two it is ready for, so the caller has to keep them apart.
 */
#include "core/cipher/Aes.h"

#include <algorithm>
#include <bit>

namespace core {

namespace {

using Byte = std::uint8_t;
using Word = std::uint32_t;
using SBox = std::array<Byte, 256>;

constexpr std::size_t kColumns = 4;

/// The product in the field GF(2^8) with the modulus x^8 + x^4 + x^3 + x + 1.
constexpr Byte Multiply(Byte a, Byte b)
{
    Byte product = 0;
    // Adds, by XOR, a doubled copy of a for each set bit of b. For 0x80 times 2, the first pass
    // adds nothing and turns a into 0x1B, which the second adds.
    for (; b != 0; b >>= 1) {
        product ^= (b & 1) * a;
        // When the doubling pushes out a high bit, XOR with 0x1B reduces the result modulo the
        // field's polynomial.
        a = static_cast<Byte>((a << 1) ^ (a >> 7) * 0x1B);
    }
    return product;
}

/// Each byte's inverse in the field, through the affine transformation. The powers of 3 are all the bytes
/// but 0, and the powers of its inverse are their inverses.
constexpr SBox MakeSBox()
{
    constexpr Byte kGenerator = 0x03;
    constexpr Byte kGeneratorInverse = 0xF6;
    constexpr Byte kAffineConstant = 0x63;
    // Sets element 0 alone. Zero has no inverse and the loop below never reaches it, so its entry
    // is the bare constant.
    SBox box{kAffineConstant};
    Byte power = 1;
    Byte inverse = 1;
    // The test has to come last, since power starts at the value that ends the loop. For power 1
    // the entry is 0x63 ^ 0x1F = 0x7C.
    do {
        box[power] = kAffineConstant;
        for (int shift = 0; shift <= 4; ++shift)
            box[power] ^= std::rotl(inverse, shift);
        power = Multiply(power, kGenerator);
        inverse = Multiply(inverse, kGeneratorInverse);
    } while (power != 1);
    return box;
}

constexpr SBox Inverted(const SBox& box)
{
    SBox inverse{};
    // Fills each element just because an S-box holds every byte value once.
    for (std::size_t byte = 0; byte < box.size(); ++byte)
        inverse[box[byte]] = static_cast<Byte>(byte);
    return inverse;
}

/// The cipher and the equivalent inverse cipher take the same steps, with other constants.
struct Direction {
    SBox sBox;
    std::size_t rowShift;       ///< how many columns the second row moves to the left
    std::array<Byte, 4> mixRow; ///< the first row of the matrix that mixes a column
};
constexpr Direction kCipher{MakeSBox(), 1, {0x02, 0x03, 0x01, 0x01}};
// Three columns to the left are one to the right in a state of four, so this undoes the cipher's
// row shift.
constexpr Direction kInverseCipher{Inverted(kCipher.sBox), 3, {0x0E, 0x0B, 0x0D, 0x09}};

template <typename Function>
Word ForEachByte(Word word, Function function)
{
    Word result = 0;
    for (int shift = 0; shift < 32; shift += 8)
        result |= Word{function(static_cast<Byte>(word >> shift))} << shift;
    return result;
}

Word SubWord(Word word, const SBox& box)
{
    return ForEachByte(word, [&](Byte byte) { return box[byte]; });
}

AesBlock SubBytesAndShiftRows(const AesBlock& state, const Direction& direction)
{
    constexpr Word kFirstRow = 0xFF000000;
    AesBlock result{};
    for (std::size_t column = 0; column < kColumns; ++column) {
        Word shifted = 0;
        // Gathers one column from four. When enciphering, column 3 takes its row 2 from column (3
        // + 2) % 4 = 1. Substituting after the move is fine, as it treats each byte alone.
        for (std::size_t row = 0; row < sizeof(Word); ++row)
            shifted |= state[(column + row * direction.rowShift) % kColumns] & (kFirstRow >> 8 * row);
        result[column] = SubWord(shifted, direction.sBox);
    }
    return result;
}

AesBlock MixColumns(const AesBlock& state, const Direction& direction)
{
    AesBlock result{};
    for (std::size_t column = 0; column < kColumns; ++column) {
        Word rotated = state[column];
        // Each row of the matrix is the one above moved one place to the right. Rotating the
        // column instead lets one factor serve all four rows in a pass.
        for (const Byte factor : direction.mixRow) {
            result[column] ^= ForEachByte(rotated, [&](Byte byte) { return Multiply(byte, factor); });
            rotated = std::rotl(rotated, 8);
        }
    }
    return result;
}

AesBlock Transform(const AesContext& context, AesBlock state, const Direction& direction)
{
    const std::vector<AesBlock>& keys = context.roundKeys;
    state = Xor(state, keys.front());
    // The last round has no MixColumns and is therefore outside the loop. With 11 keys, the first
    // is added beforehand, rounds 1 to 9 run here and key 10 ends the work.
    for (std::size_t round = 1; round + 1 < keys.size(); ++round)
        state = Xor(MixColumns(SubBytesAndShiftRows(state, direction), direction), keys[round]);
    return Xor(SubBytesAndShiftRows(state, direction), keys.back());
}

} // namespace

std::optional<AesContext> VQ_RLN_AES_set_key(Bytes key)
{
    const std::size_t keyWords = key.size() / sizeof(Word);
    if (key.size() % sizeof(Word) != 0 || (keyWords != 4 && keyWords != 6 && keyWords != 8))
        return std::nullopt;
    // Key lengths of 4, 6 and 8 words give 10, 12 and 14 rounds.
    const std::size_t rounds = keyWords + 6;
    AesContext context{std::vector<AesBlock>(rounds + 1)};
    // Views the round keys as one run of words: word 5 is column 1 of round key 1.
    const auto w = [&](std::size_t i) -> Word& { return context.roundKeys[i / kColumns][i % kColumns]; };

    for (std::size_t i = 0; i < keyWords; ++i)
        w(i) = LoadBigEndian<Word>(key.subspan(i * sizeof(Word)));
    Byte roundConstant = 1;
    for (std::size_t i = keyWords; i < kColumns * (rounds + 1); ++i) {
        Word word = w(i - 1);
        if (i % keyWords == 0) {
            word = SubWord(std::rotl(word, 8), kCipher.sBox) ^ (Word{roundConstant} << 24);
            // Doubles in the field, not as a number: 0x80 is followed by 0x1B, which a 16-byte key
            // reaches.
            roundConstant = Multiply(roundConstant, 2);
        } else if (keyWords > 6 && i % keyWords == 4) {
            word = SubWord(word, kCipher.sBox);
        }
        w(i) = w(i - keyWords) ^ word;
    }
    return context;
}

void VQ_RLN_AES_convert_key(AesContext& context)
{
    std::vector<AesBlock>& keys = context.roundKeys;
    std::ranges::reverse(keys);
    // The inverse cipher mixes the state before it adds these keys, so they must be mixed too. The
    // first and last keys are added without mixing and stay as they are. A second call would not
    // bring the old schedule back.
    for (std::size_t round = 1; round + 1 < keys.size(); ++round)
        keys[round] = MixColumns(keys[round], kInverseCipher);
}

AesBlock VQ_RLN_AES_encrypt(const AesContext& context, AesBlock block)
{
    return Transform(context, block, kCipher);
}

AesBlock VQ_RLN_AES_decrypt(const AesContext& context, AesBlock block)
{
    return Transform(context, block, kInverseCipher);
}

// Needs at least 16 bytes and ignores those after them, so callers can pass the rest of a longer
// buffer.
AesBlock LoadAesBlock(Bytes bytes)
{
    AesBlock block{};
    for (std::size_t column = 0; column < kColumns; ++column)
        block[column] = LoadBigEndian<Word>(bytes.subspan(column * sizeof(Word)));
    return block;
}

void StoreAesBlock(const AesBlock& block, WritableBytes bytes)
{
    for (std::size_t column = 0; column < kColumns; ++column)
        StoreBigEndian(block[column], bytes.subspan(column * sizeof(Word)));
}

AesBlock Xor(AesBlock block, const AesBlock& other)
{
    std::ranges::transform(block, other, block.begin(), std::bit_xor());
    return block;
}

} // namespace core
