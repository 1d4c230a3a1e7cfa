/*
 * Checks how values are stored as hexadecimal text and read back through a dialog's session. The
 * key's name, the context's encryption type and an optional key text together decide the form, and
 * the tests change one of them at a time. Text that cannot be stored or read gives an empty string
 * and no error. The last tests go on to the machine-wide file and the ticket, and to random
 * damage.
 */
#include "core/cipher/EncipheredValues.h"

#include "core/cipher/KeyTables.h"
#include "tests/core/cipher/Openssl.h"
#include "tests/support/FixturePlugIn.h"

#include <random>

namespace test {
namespace {

using namespace core;

constexpr std::int32_t kAes = 1;
constexpr std::int32_t kDes = 2;
constexpr StringView kTarget = u"Secret";
constexpr StringView kKeyInfo = u"CustomAESKeyInfo";

class EncipheredValues : public testing::Test {
protected:
    // Only kTarget is entered as a key to encipher. Other names get the plain hexadecimal form.
    EncipheredValues()
    {
        dialog.start();
        dialog.context().encryptTargetKeys->append(kTarget);
    }

    String encode(StringView value, OptionalText keyText = {}, StringView key = kTarget) const
    {
        return MyCFStringCreateCopyWithEncodeArgument(key, value, keyText, dialog.session()).value();
    }

    String decode(StringView stored, OptionalText keyText = {}, StringView key = kTarget) const
    {
        return MyCFStringCreateCopyWithDecodeArgument(key, stored, keyText, dialog.session());
    }

    // Must stay above the dialog, whose initializer makes its job from the printer.
    ScratchPrinter printer;
    DialogFixture dialog{printer.createJob(), fixturePlugIn()};
};

TEST_F(EncipheredValues, OtherKeysAndUnknownTypesAreComposedUtf8InHexadecimal)
{
    // The letter and its combining accent become the single character é, whose UTF-8 is C3 A9. The
    // key differs from kTarget only in case, and that is enough not to be enciphered.
    EXPECT_EQ(encode(u"e\u0301", {}, u"secret"), u"C3A9");
    EXPECT_EQ(MyCFStringCreateCopyWithEncodeArgument(kTarget, {}, {}, dialog.session()), std::nullopt);

    dialog.context().encryptionType = 3;
    EXPECT_EQ(decode(u"C3A9"), u"é");
    // 2048 bytes is the limit for this form; one more gives an empty result.
    const String longest(2048, u'a');
    EXPECT_EQ(decode(encode(longest)), longest);
    EXPECT_EQ(encode(longest + u'a'), u"");
    // Refused are an odd number of digits, half a UTF-8 sequence, small hexadecimal letters, a
    // character that is no digit, and one byte over the limit.
    for (const String& stored :
         std::vector<String>{u"", u"414", u"C3", u"6a", u"41é", encode(longest) + u"61"})
        EXPECT_EQ(decode(stored), u"") << platform::toUtf8(stored);
}

TEST_F(EncipheredValues, StoredFormsHaveTheirSizesAndLimits)
{
    // AES adds 1 to 16 bytes and writes two digits a byte: 15 letters make 16 bytes and 32 digits,
    // while 8 of é are already 16 bytes and need 64. 2047 bytes give 4096 digits, and 2048 would
    // go beyond. DES gives 144 digits for each value from 1 to 64 bytes. The value of \x03 bytes
    // must not be mistaken for padding.
    const struct {
        std::int32_t type;
        String value;
        std::size_t digits;
    } cases[] = {
        {kAes, u"", 32},
        {kAes, String(15, u'a'), 32},
        {kAes, String(8, u'é'), 64},
        {kAes, String(2047, u'a'), 4096},
        {kAes, String(2048, u'a'), 0},
        {kDes, u"", 0},
        {kDes, u"+a+b", 144},
        {kDes, String(64, u'\x03'), 144},
        {kDes, String(65, u'a'), 0},
    };
    for (const auto& [type, value, digits] : cases) {
        dialog.context().encryptionType = type;
        const String stored = encode(value);
        EXPECT_EQ(stored.size(), digits) << type << ' ' << value.size();
        // A value too long to store has an empty stored form, which must read back as empty.
        EXPECT_EQ(decode(stored), digits != 0 ? value : u"") << type << ' ' << value.size();
    }
    // The type is still DES here, and two digits more than its 144 make the text unreadable.
    EXPECT_EQ(decode(encode(u"a") + u"00"), u"") << "more than DES stores";
}

TEST_F(EncipheredValues, OpensslReadsAndWritesTheStoredFormFromTheKeyWordAlone)
{
    const std::string arguments = aesArguments(AssembleKeyWord(GetAesKey({30, 0})));
    // 13 bytes are filled up to 16 with three bytes of 2, one less than their count.
    EXPECT_EQ(openssl(arguments + " -d", VQCStringDecode(platform::toUtf8(encode(u"thirteen byte")))),
              bytesOf("thirteen byte\2\2\2"));
    const auto stored = [&](std::string_view padded) {
        return platform::fromUtf8(VQCStringEncode(openssl(arguments, bytesOf(padded))));
    };
    EXPECT_EQ(decode(stored("fourteen bytes\1\1")), u"fourteen bytes");
    // The text fills a block without padding. Its last byte, g, is 103 and would mean 104 bytes of
    // padding, so the value is refused.
    EXPECT_EQ(decode(stored("too much padding")), u"");
}

TEST_F(EncipheredValues, AnAdministratorsKeyTextCountsOnlyWhenItIsAsciiAndNotForItselfOrDes)
{
    EXPECT_NE(encode(u"value", u"key"), encode(u"value"));
    EXPECT_EQ(decode(encode(u"value", u"key"), u"key"), u"value");
    // An empty text, one that is not ASCII and one of 2049 characters are ignored, as if none had
    // been given.
    for (const String& unusable : {String(), String(u"clé"), String(2049, u'k')})
        EXPECT_EQ(encode(u"value", unusable), encode(u"value"));
    // This entry holds the key text itself, so it has to be readable before the text is known.
    EXPECT_EQ(encode(u"value", u"key", kKeyInfo), encode(u"value"));
    dialog.context().encryptionType = kDes;
    EXPECT_EQ(encode(u"value", u"key"), encode(u"value"));
}

TEST_F(EncipheredValues, TheMachineWideFileGivesTheKeyTextForStoringAndLoading)
{
    // Writes the file afresh with the given switch and reads the key text back. The text is stored
    // enciphered, under its own key and without a key text.
    const auto keyTextWith = [&](const Value& enable) {
        printer.writeList(
            u"/Library/Preferences/trevalospren.printers.761.Sample.plist",
            Dictionary{{u"CustomAESEnable", enable}, {String(kKeyInfo), encode(u"ours", {}, kKeyInfo)}});
        return MyCopyCustomEncryptionKeyArgument(dialog.session());
    };
    EXPECT_EQ(MyCopyCustomEncryptionKeyArgument(dialog.session()), std::nullopt);
    // The switch must be text: a boolean true does not turn it on, but TRUE in capitals does.
    EXPECT_EQ(keyTextWith(true), std::nullopt);
    EXPECT_EQ(keyTextWith(u"False"), std::nullopt);
    EXPECT_EQ(keyTextWith(u"TRUE"), u"ours");

    const Dictionary ticket;
    // 200 letters become 208 bytes and so 416 digits, which the ticket holds both whole and in two
    // numbered parts.
    MyTicketSetKeyValueArgument(ticket, kTarget, String(200, u'a'), true, dialog.session());
    EXPECT_EQ(ticket[u"Secret#01"].string().value() + ticket[u"Secret#02"].string().value(),
              ticket[kTarget].string());
    MyTicketSetKeyValueArgument(ticket, kTarget, u"short", true, dialog.session());
    // The whole ticket is compared, so the numbered parts of the longer value must be gone. The
    // file written last still supplies the key text.
    EXPECT_EQ(ticket, (Dictionary{{String(kTarget), encode(u"short", u"ours")}}));
    EXPECT_EQ(MyCreateCopyKeyValueArgument(kTarget, *ticket[kTarget].string(), dialog.session()), u"short");
    // With false the value goes in as plain text.
    MyTicketSetKeyValueArgument(ticket, kTarget, u"as it is", false, dialog.session());
    EXPECT_EQ(ticket[kTarget].string(), u"as it is");
}

TEST_F(EncipheredValues, DamagedTextOfAnyLengthNeverGivesMoreThanItHolds)
{
    std::mt19937 random;
    for (const std::int32_t type : {kAes, kDes}) {
        dialog.context().encryptionType = type;
        // Grows the text by one character a round, up to 299. Three of the 19 characters are not
        // digits of the stored form. Two digits make a byte, so a result may have at most half the
        // length, and an odd length must give nothing.
        for (String stored; stored.size() < 300; stored += u"0123456789ABCDEFg ~"[random() % 19])
            EXPECT_LE(decode(stored).size(), stored.size() % 2 == 0 ? stored.size() / 2 : 0);
    }
}

} // namespace
} // namespace test
