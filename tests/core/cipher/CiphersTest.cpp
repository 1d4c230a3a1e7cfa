/*
 * Checks the hash and the two block ciphers at three levels: single blocks against published
 * vectors, whole values against the openssl program, and the choice and assembly of keys against
 * small tables made up here. Data is mostly enciphered in place and then deciphered from the same
 * buffer, so a test's later lines depend on the earlier ones. Hexadecimal text is in capitals
 * throughout, as VQCStringEncode gives it.
 */
#include "core/cipher/AesCbc.h"
#include "core/cipher/DesEcb.h"
#include "core/cipher/Sha256.h"
#include "core/cipher/ValueCiphers.h"
#include "tests/core/cipher/Openssl.h"

#include <numeric>
#include <random>
#include <set>

namespace test {
namespace {

using namespace core;

constexpr auto hex = VQCStringEncode;
constexpr auto unhex = VQCStringDecode;
// Model 0 takes the first row with that key ID, as the test of SelectKeyRow shows.
constexpr KeyChoice kModelKey{30, 0};

TEST(Sha256, GivesTheDigestsOfFips180)
{
    EXPECT_EQ(hex(VQ_RLN_SHA256(bytesOf("abc"))),
              "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
    EXPECT_EQ(hex(VQ_RLN_SHA256(bytesOf("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"))),
              "248D6A61D20638B8E5C026930C3E6039A33CE45964FF2167F6ECEDD419DB06C1");

    // Static so that the lambda can count without a capture. It is set to 0 apart from its
    // definition because a repeated run of the test would otherwise go on from the old count.
    static int blocks;
    blocks = 0;
    Sha256Context context = VQ_RLN_SHA256_Init();
    // Puts a counting function in place of the block function and passes each block on to the real
    // one.
    VQ_RLN_SHA256_Setup(context, [](Sha256Context& each, Bytes block) {
        ++blocks;
        sha256_block(each, block);
    });
    // A piece of 1000 bytes is 15 blocks and 40 bytes, so the context must carry a remainder from
    // one call to the next.
    for (int piece = 0; piece < 1000; ++piece)
        VQ_RLN_SHA256_Update(context, Data(1000, 'a'));
    EXPECT_EQ(hex(VQ_RLN_SHA256_Final(context)),
              "CDC76E5C9914FB9281A1C7E284D73E67F1809A48A497200E046D39CCC7112CD0");
    // A million bytes fill 15,625 blocks exactly, so the final padding takes one block more.
    EXPECT_EQ(blocks, 1'000'000 / 64 + 1);
}

TEST(Aes, GivesTheBlocksOfFips197)
{
    // The first 16 and 24 bytes of this key serve as the shorter keys.
    const Data key = unhex("000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F");
    const AesBlock plain{0x00112233, 0x44556677, 0x8899AABB, 0xCCDDEEFF};
    const std::pair<std::size_t, AesBlock> cases[] = {
        {16, {0x69C4E0D8, 0x6A7B0430, 0xD8CDB780, 0x70B4C55A}},
        {24, {0xDDA97CA4, 0x864CDFE0, 0x6EAF70A0, 0xEC0D7191}},
        {32, {0x8EA2B7CA, 0x516745BF, 0xEAFC4990, 0x4B496089}},
    };
    for (const auto& [length, enciphered] : cases) {
        AesContext context = VQ_RLN_AES_set_key(Bytes(key).first(length)).value();
        EXPECT_EQ(VQ_RLN_AES_encrypt(context, plain), enciphered) << length;
        // Turns the key schedule into the one for deciphering, in place. The context cannot
        // encipher after this, so the order of the two checks is fixed.
        VQ_RLN_AES_convert_key(context);
        EXPECT_EQ(VQ_RLN_AES_decrypt(context, enciphered), plain) << length;
    }
    // AES has keys of 16, 24 and 32 bytes only.
    EXPECT_FALSE(VQ_RLN_AES_set_key(Bytes(key).first(20)));
}

TEST(Aes, ChainsAsInSp800_38AAcrossCallsAndLeavesAPartialBlock)
{
    // Four blocks and two bytes. The last two, ABCD, come out unchanged in both directions.
    const std::string plain = "6BC1BEE22E409F96E93D7E117393172AAE2D8A571E03AC9C9EB76FAC45AF8E51"
                              "30C81C46A35CE411E5FBC1191A0A52EFF69F2445DF4F9B17AD2B417BE66C3710"
                              "ABCD";
    const AesBlock vector{0x00010203, 0x04050607, 0x08090A0B, 0x0C0D0E0F};
    AesContext context =
        VQ_RLN_AES_set_key(unhex("603DEB1015CA71BE2B73AEF0857D77811F352C073B6108D72D9810A30914DFF4")).value();
    Data data = unhex(plain);
    // One block, then three blocks with the two odd bytes. The second call gives the right result
    // only if the first has left its last enciphered block in chain.
    const std::array pieces{WritableBytes(data).first(16), WritableBytes(data).subspan(16)};

    AesBlock chain = vector;
    for (const WritableBytes piece : pieces)
        VQ_RLN_AES_cbc_encrypt_com(context, piece, piece, chain, VQ_RLN_AES_encrypt);
    EXPECT_EQ(hex(data), "F58C4C04D6E5F1BA779EABFB5F7BFBD69CFC4E967EDB808D679F777BC6702C7D"
                         "39F23369A9D9BACFA530E26304231461B2EB05E2C39BE9FCDA6C19078C6A9D1B"
                         "ABCD");

    VQ_RLN_AES_convert_key(context);
    // Deciphering starts from the same vector again, as chain has moved on.
    chain = vector;
    for (const WritableBytes piece : pieces)
        VQ_RLN_AES_cbc_decrypt_com(context, piece, piece, chain, VQ_RLN_AES_decrypt);
    EXPECT_EQ(hex(data), plain);
}

TEST(Aes, PadsWithOneLessThanTheCountAndAgreesWithOpenssl)
{
    const std::string keyText = "twenty bytes of text, and more";
    // Only the first 20 of the 30 characters go to openssl, so equal results show that the rest of
    // the text plays no part in the key.
    const std::string arguments = aesArguments(bytesOf(keyText.substr(0, 20)));
    // Each pair is a length and the bytes needed to reach the next full block. 37 bytes get 11
    // more, each of value 10, and make 48; 16 bytes get a whole block of value 15.
    for (const auto& [length, added] : {std::pair{0, 16}, {15, 1}, {16, 16}, {37, 11}}) {
        const Data value(length, 'v');
        Data padded = value;
        padded.resize(length + added, added - 1);
        const Data stored = openssl(arguments, padded);
        EXPECT_EQ(VQAesEncryption(value, Padding::Padded, keyText, {}), stored) << length;
        EXPECT_EQ(VQAesDecryption(stored, keyText, {}), value) << length;
    }
}

TEST(Aes, ZeroesPaddingAndRefusesMoreOfItThanThereIsData)
{
    // The last byte is one less than the padding's length. 15 means 16 bytes and leaves 16 of the
    // 32; 31 means 32 and leaves none; 32 and 255 would mean 33 and 256, more than there is, and
    // are refused.
    for (const auto& [last, length] :
         {std::pair<int, std::optional<std::size_t>>{15, 16}, {31, 0}, {32, {}}, {255, {}}}) {
        Data data(32, last);
        AesEncryption(data, Padding::None, "key", {});
        EXPECT_EQ(AesDecryption(data, "key", {}), length) << last;
        // The fill byte is not zero, so what is still counted is what was not zeroed. After a
        // refusal all 32 deciphered bytes are still there.
        EXPECT_EQ(std::ranges::count(data, last), length.value_or(32)) << last;
    }
    EXPECT_EQ(AesDecryption({}, "key", {}), std::nullopt);
}

TEST(Aes, TakesTheKeyIdBeforeTheKeyTextBeforeTheFallback)
{
    const auto stored = [](std::optional<std::string_view> keyText, KeyChoice choice) {
        return VQAesEncryption(bytesOf("value"), Padding::Padded, keyText, choice);
    };
    // With a key ID given, the key text makes no difference.
    EXPECT_EQ(stored("key", kModelKey), stored({}, kModelKey));
    EXPECT_EQ(stored({}, {}), stored(FallbackKeyText(), {}));
    // Zero bytes after the text change nothing, so a short text counts as one filled up with
    // zeros.
    EXPECT_EQ(stored("key", {}), stored(std::string_view("key\0\0", 5), {}));
    // The three sources must give three results, or the equalities above would prove nothing.
    EXPECT_EQ(std::set({stored("key", {}), stored({}, {}), stored({}, kModelKey)}).size(), 3U);
}

TEST(KeyTables, SelectARowOfTheFirstRunOrTheDefault)
{
    // Key 5 has a run of two rows and a stray one after key 6. A search ends with the first run,
    // so model 4 in that stray row is not found and gives the default row, as do the unknown model
    // 3 and the unknown key 7.
    const DesKeyEntry table[] = {{5, 1, {}}, {5, 2, {}}, {6, 3, {}}, {5, 4, {}}, {-1, 0, {}}};
    const std::pair<KeyChoice, int> cases[] = {{{5, 0}, 0}, {{5, 2}, 1}, {{6, 0}, 2},
                                               {{5, 3}, 4}, {{5, 4}, 4}, {{7, 0}, 4}};
    for (const auto& [choice, row] : cases)
        EXPECT_EQ(&SelectKeyRow<DesKeyEntry>(table, choice) - table, row)
            << choice.keyID << ' ' << choice.modelID;
}

TEST(KeyTables, UnscramblingLosesNothing)
{
    // The values all differ, so a byte lost or taken twice would spoil the permutation.
    AesKeyEntry::Stored bytes{};
    std::iota(bytes.begin(), bytes.end(), 1);
    EXPECT_TRUE(std::ranges::is_permutation(AssembleKeyWord(bytes), bytes));

    DesKey halves{};
    std::iota(halves.begin(), halves.end(), 0);
    // The eight bytes hold each hexadecimal digit once, so their halves must be the numbers 0 to
    // 15 in some order.
    EXPECT_TRUE(
        std::ranges::is_permutation(KeyDecode({0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}), halves));
}

TEST(Des, GivesThePublishedBlocks)
{
    // A DesKey holds one hexadecimal digit in each element, 16 for the 8 bytes.
    const struct {
        DesKey key;
        std::string plain;
        std::string enciphered;
    } cases[] = {
        {{0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}, "8000000000000000", "95F8A5E5DD31D900"},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, "4E6F772069732074", "3FA40E8A984D4815"},
        {{1, 3, 3, 4, 5, 7, 7, 9, 9, 11, 11, 12, 13, 15, 15, 1}, "0123456789ABCDEF", "85E813540F0AB405"},
    };
    for (const auto& [key, plain, enciphered] : cases) {
        Data block = unhex(plain);
        DesMain(WritableBytes(block).first<8>(), MakeKey(key, DesDirection::Encipher));
        EXPECT_EQ(hex(block), enciphered);
        // Works on the block just enciphered and must bring back the plain one.
        DesMain(WritableBytes(block).first<8>(), MakeKey(key, DesDirection::Decipher));
        EXPECT_EQ(hex(block), plain);
    }
}

TEST(Des, PadsAndAgreesWithOpensslOnEnoughBlocksToReachEveryTableEntry)
{
    std::string key;
    // Writes the key's halves as the hexadecimal digits that openssl takes after -K.
    for (const std::uint8_t half : KeyDecode(GetDesKey(kModelKey).stored))
        key += "0123456789ABCDEF"[half];
    // 250 blocks and 3 bytes, so that five bytes of padding are needed.
    Data plain(2003);
    std::ranges::generate(plain, std::mt19937());

    Data data = plain;
    DesEncryption(data, Padding::Padded, kModelKey);
    // Triple DES with one key thrice is DES, and needs no legacy provider.
    EXPECT_EQ(data, openssl("enc -des-ede3-ecb -K " + key + key + key, plain));
    // The padding is five bytes of value 5. Deciphering turns the first of them into 0, leaves the
    // other four and returns 4; the buffer keeps its 2008 bytes.
    EXPECT_EQ(DesDecryption(data, Padding::Padded, kModelKey), 4U);
    plain.insert(plain.end(), {0, 5, 5, 5, 5});
    EXPECT_EQ(data, plain);
}

} // namespace
} // namespace test
