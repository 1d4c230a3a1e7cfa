/*
 * Computes SHA-256 digests, in one call or in steps. A context goes through Init, any number of
 * Updates and Final; Append gathers the bytes in its buffer and passes each full block to the
 * context's block function. That is sha256_block unless VQ_RLN_SHA256_Setup replaces it, which
 * should happen before any data is added if the replacement is to see the whole message. After
 * Final the context holds a finished chain, so a new message needs a new Init.
 */
#include "core/cipher/Sha256.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace core {

namespace {

using Word = std::uint32_t;
using std::rotr;

constexpr std::size_t kRounds = 64;
constexpr std::uint8_t kEndOfMessage = 0x80;

// clang-format off
constexpr std::array<Word, 8> kInitialChain{
    0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19,
};
constexpr std::array<Word, kRounds> kRoundConstants{
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
};
// clang-format on

std::array<Word, kRounds> MessageSchedule(Bytes block)
{
    std::array<Word, kRounds> w{};
    for (std::size_t t = 0; t < 16; ++t)
        w[t] = LoadBigEndian<Word>(block.subspan(t * sizeof(Word)));
    // Each further word is built from four earlier ones, the farthest 16 back, so they must be
    // made in order. The sums wrap modulo 2^32, as the algorithm requires.
    for (std::size_t t = 16; t < kRounds; ++t) {
        const Word sigma0 = rotr(w[t - 15], 7) ^ rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
        const Word sigma1 = rotr(w[t - 2], 17) ^ rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
        w[t] = sigma1 + w[t - 7] + sigma0 + w[t - 16];
    }
    return w;
}

void Compress(std::array<Word, 8>& chain, Bytes block)
{
    const std::array<Word, kRounds> w = MessageSchedule(block);
    std::array<Word, 8> working = chain;
    for (std::size_t t = 0; t < kRounds; ++t) {
        // Copies the eight words, so that working can be assigned below while the old values are
        // still being read.
        const auto [a, b, c, d, e, f, g, h] = working;
        // Each bit of e selects the bit of f or of g; majority takes the value that at least two
        // of a, b and c share.
        const Word choice = (e & f) ^ (~e & g);
        const Word majority = (a & b) ^ (a & c) ^ (b & c);
        const Word t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + choice + kRoundConstants[t] + w[t];
        const Word t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + majority;
        // All words move one place on; just the first and the fifth get new values.
        working = {t1 + t2, a, b, c, d + t1, e, f, g};
    }
    std::ranges::transform(chain, working, chain.begin(), std::plus());
}

void Append(Sha256Context& context, std::uint8_t byte)
{
    context.buffer[context.fill++] = byte;
    // Emptying the buffer as soon as it is full keeps fill a valid index for the next byte.
    if (context.fill == kSha256BlockSize) {
        context.blockFunction(context, context.buffer);
        context.fill = 0;
    }
}

} // namespace

Sha256Digest VQ_RLN_SHA256(Bytes data)
{
    Sha256Context context = VQ_RLN_SHA256_Init();
    VQ_RLN_SHA256_Update(context, data);
    const Sha256Digest digest = VQ_RLN_SHA256_Final(context);
    // Wipes the copied message bytes, which can be key material, as in the AES key derivation. The
    // compiler could drop a plain memset on a variable that is about to end.
    explicit_bzero(&context, sizeof context);
    return digest;
}

Sha256Context VQ_RLN_SHA256_Init()
{
    return {.chain = kInitialChain, .blockFunction = sha256_block};
}

void VQ_RLN_SHA256_Setup(Sha256Context& context, Sha256Context::BlockFunction blockFunction)
{
    context.blockFunction = blockFunction;
}

void VQ_RLN_SHA256_Update(Sha256Context& context, Bytes data)
{
    context.bitCount += 8 * data.size();
    for (const std::uint8_t byte : data)
        Append(context, byte);
}

Sha256Digest VQ_RLN_SHA256_Final(Sha256Context& context)
{
    std::array<std::uint8_t, sizeof context.bitCount> length{};
    // Taken before the padding. The padding goes through Append and not through Update, so it is
    // not counted in the length.
    StoreBigEndian(context.bitCount, length);
    Append(context, kEndOfMessage);
    // Leaves just enough room for the length. After 3 bytes, the marker is at 3 and the zeros fill
    // 4 to 55. After 60 bytes the zeros first complete that block, then run to 55 in another.
    while (context.fill != kSha256BlockSize - length.size())
        Append(context, 0);
    // The last of these bytes fills the buffer, so the final block is processed before the chain
    // is read.
    for (const std::uint8_t byte : length)
        Append(context, byte);

    Sha256Digest digest{};
    for (std::size_t i = 0; i < context.chain.size(); ++i)
        StoreBigEndian(context.chain[i], std::span(digest).subspan(i * sizeof(Word)));
    return digest;
}

void sha256_block(Sha256Context& context, Bytes blocks)
{
    // Compress reads just the first block of what it is given, so the whole remainder can be
    // passed. A partial block at the end is ignored.
    for (; blocks.size() >= kSha256BlockSize; blocks = blocks.subspan(kSha256BlockSize))
        Compress(context.chain, blocks);
}

} // namespace core
