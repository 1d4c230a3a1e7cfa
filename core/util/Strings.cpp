/*
 * Text helpers for comparing, size-checking, normalizing and converting strings, each a function
 * of its arguments with no shared state. Missing text is passed as an empty optional, and each
 * helper that takes one settles that case before it reads the text.
 */
#include "core/util/Strings.h"

#include "core/util/Numbers.h"

namespace core {

bool CFStringIsEmpty(OptionalText text)
{
    return !text || text->empty();
}

bool CFStringEqualTo(OptionalText first, OptionalText second, Case comparison)
{
    if (!first || !second)
        return false;
    return comparison == Case::Exact ? *first == *second : platform::equalIgnoringCase(*first, *second);
}

String TextOrEmpty(StringView text, std::size_t maxBytes, platform::Encoding encoding)
{
    // The encoded bytes are used only as a test that the text fits; what goes back is the text
    // itself, never a shortened one.
    return platform::encode(text, encoding, maxBytes) ? String(text) : String();
}

String CFStringCreateWithIntValue(std::int32_t value)
{
    return platform::format(u"%d", {value});
}

std::optional<String> UTF8CreateChangeEncodingStr(OptionalText text)
{
    if (!text)
        return std::nullopt;
    return platform::normalizedFormC(*text);
}

std::int32_t str2num(std::string_view text)
{
    const bool negative = text.starts_with('-');
    std::int64_t value = 0;
    // Digits are added with the sign already applied, so that INT32_MIN can be reached without
    // passing through a positive number that 32 bits lack. "-12x" goes 0, -1, -12 and stops at the
    // x. Saturating at each digit keeps the next multiplication well inside 64 bits, however long
    // the text is.
    for (const char character : text.substr(negative ? 1 : 0)) {
        if (character < '0' || character > '9')
            break;
        const int digit = character - '0';
        value = Saturated(value * 10 + (negative ? -digit : digit));
    }
    return static_cast<std::int32_t>(value);
}

std::string VQCStringEncode(std::span<const std::uint8_t> bytes)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    text.reserve(2 * bytes.size());
    for (const std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

platform::Data VQCStringDecode(std::string_view text)
{
    if (text.size() % 2 != 0)
        return {};
    const auto half = [](unsigned char digit) { return digit < 'A' ? digit - '0' : digit - 'A' + 10; };
    platform::Data bytes;
    // The first digit of a pair is the high half: "4F" gives 4 * 16 + 15 = 79.
    for (std::size_t i = 0; i < text.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(half(text[i]) * 16 + half(text[i + 1])));
    return bytes;
}

} // namespace core
