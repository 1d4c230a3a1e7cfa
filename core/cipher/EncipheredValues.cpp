/*
 * Turns an edit field's text into its stored hexadecimal form and back. Encoding goes through
 * UTF-8, the cipher and the digits, and decoding takes the reverse way. Both get their cipher from
 * CipherFor, so a value can be read back only with the field name, key text and session settings
 * that it was written with. The administrator's key text is stored in the same form and has to be
 * decoded before it can serve for other fields.
 */
#include "core/cipher/EncipheredValues.h"

#include "core/cipher/ValueCiphers.h"
#include "core/plugin/Accessors.h"
#include "core/ppd/TicketChoices.h"
#include "core/settings/Preferences.h"
#include "core/util/Lookups.h"
#include "core/util/Strings.h"

namespace core {

using platform::Encoding;

namespace {

constexpr StringView kCustomKeyEnable = u"CustomAESEnable";
constexpr StringView kCustomKeyText = u"CustomAESKeyInfo";

enum class EncryptionType : std::int32_t { None = 0, Aes = 1, Des = 2 };

/// How the value of one setting is enciphered.
struct Cipher {
    EncryptionType type = EncryptionType::None;
    KeyChoice choice;
    // Present only for AES under an administrator's text; the key id is then kNoKeyID.
    std::optional<std::string> keyText;
};

Cipher CipherFor(StringView key, OptionalText adminKeyText, PrintSession session)
{
    // A field that is not a target gets the type None, so its value is just turned into digits.
    if (!PDECoreIsEncryptionTargetArgument(key, session))
        return {};
    Cipher cipher{EncryptionType{PDECoreGetEncryptionTypeArgument(session)},
                  {PDECoreGetEncryptionKeyIDArgument(session), PDECoreGetEncryptionModelIDArgument(session)}};
    // The key text's own entry is left out, since reading it back would otherwise need the text
    // that it holds.
    if (cipher.type == EncryptionType::Aes && !CFStringIsEmpty(adminKeyText) && key != kCustomKeyText)
        cipher.keyText = platform::encode(*adminKeyText, Encoding::Ascii, kMaxStoredBytes);
    // If the text could not be encoded, the key id stays and the built-in key is used.
    if (cipher.keyText)
        cipher.choice.keyID = kNoKeyID;
    return cipher;
}

Data Encipher(const Data& value, const Cipher& cipher)
{
    switch (cipher.type) {
    case EncryptionType::Aes: return VQAesEncryption(value, Padding::Padded, cipher.keyText, cipher.choice);
    case EncryptionType::Des:
        // An empty value stays empty here, while AES is given empty values as well.
        return value.empty() ? value : VQDesEncryption(value, Padding::Padded, cipher.choice);
    // Also takes type numbers outside the enumeration, which the cast in CipherFor lets through.
    default: return value;
    }
}

Data Decipher(const Data& stored, const Cipher& cipher)
{
    switch (cipher.type) {
    case EncryptionType::Aes: return VQAesDecryption(stored, cipher.keyText, cipher.choice);
    case EncryptionType::Des: return VQDesDecryption(stored, Padding::Padded, cipher.choice);
    default: return stored;
    }
}

} // namespace

std::optional<String> MyCFStringCreateCopyWithEncodeArgument(StringView key, OptionalText value,
                                                             OptionalText adminKeyText, PrintSession session)
{
    // A missing result here is the one case that returns none; text that cannot be encoded below
    // gives an empty string instead.
    const std::optional<String> composed = UTF8CreateChangeEncodingStr(value);
    if (!composed)
        return std::nullopt;
    const std::optional<std::string> bytes = platform::encode(*composed, Encoding::Utf8, kMaxStoredBytes);
    if (!bytes)
        return String();
    const Data stored = Encipher({bytes->begin(), bytes->end()}, CipherFor(key, adminKeyText, session));
    return platform::fromUtf8(VQCStringEncode(stored));
}

String MyCFStringCreateCopyWithDecodeArgument(StringView key, StringView stored, OptionalText adminKeyText,
                                              PrintSession session)
{
    // Allows twice the length, as each stored byte takes two digits.
    const std::optional<std::string> digits = platform::encode(stored, Encoding::Ascii, 2 * kMaxStoredBytes);
    if (!digits)
        return {};
    const Data value = Decipher(VQCStringDecode(*digits), CipherFor(key, adminKeyText, session));
    // Bytes that are not valid UTF-8, as a wrong key can produce, end as the empty text.
    return platform::decode(std::string(value.begin(), value.end()), Encoding::Utf8).value_or(String());
}

std::optional<String> MyCopyCustomEncryptionKeyArgument(PrintSession session)
{
    const OptionalText modelKey = PDECoreGetPPDProductNameArgument(session);
    const OptionalText queueID = PDECoreGetPrintQueueNameArgument(session);
    // The preferences are looked up by both names, so without either there is no custom key.
    if (!modelKey || !queueID)
        return std::nullopt;
    const AdminPList preferences = CreateAdminPListDictionary(*modelKey, *queueID);
    const std::optional<String> stored = StringAt(preferences, kCustomKeyText);
    // A stored text counts only while the enabling entry equals "True".
    if (!stored || !CFStringEqualTo(StringAt(preferences, kCustomKeyEnable), u"True"))
        return std::nullopt;
    // Passes no key text, which agrees with the exception that CipherFor makes for this entry.
    return MyCFStringCreateCopyWithDecodeArgument(kCustomKeyText, *stored, std::nullopt, session);
}

String MyCreateCopyKeyValueArgument(StringView key, StringView stored, PrintSession session)
{
    return MyCFStringCreateCopyWithDecodeArgument(key, stored, MyCopyCustomEncryptionKeyArgument(session),
                                                  session);
}

void MyTicketSetKeyValueArgument(const Dictionary& dictionary, StringView key, StringView value, bool encode,
                                 PrintSession session)
{
    // A plain value is set on its own, and the calls for the pieces are skipped.
    if (!encode) {
        dictionary.set(key, value);
        return;
    }
    const std::optional<String> adminKeyText = MyCopyCustomEncryptionKeyArgument(session);
    const String stored = MyCFStringCreateCopyWithEncodeArgument(key, value, adminKeyText, session).value();
    // Comes before both writes, so that it cannot remove anything that they store for the new
    // value.
    MyTicketClearDivideValueArgumet(dictionary, key);
    dictionary.set(key, stored);
    MyTicketSetDivideValueArgumet(dictionary, key, stored);
}

} // namespace core
