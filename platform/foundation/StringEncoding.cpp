#include "platform/foundation/String.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>

namespace platform {

namespace {

/// Each text stands alone, and a byte order mark at its start is a character like any other.
constexpr auto kWholeText = QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

template <typename Text>
struct Converted {
    Text text;
    bool exact = true;
};

/// Null for an encoding that is just the first characters of Unicode.
const char* converterName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Ascii:
    case Encoding::IsoLatin1: break;
    case Encoding::Utf8: return "UTF-8";
    case Encoding::MacRoman: return "macintosh";
    case Encoding::WindowsLatin1: return "windows-1252";
    case Encoding::MacJapanese: return "Shift_JIS";
    }
    return nullptr;
}

/// Whether each character is one byte of the same value. Nearly all texts are ASCII, and so they are.
template <typename Unit>
bool needsNoConverter(std::basic_string_view<Unit> text, Encoding encoding)
{
    const unsigned last = encoding == Encoding::IsoLatin1 ? 0xFF : 0x7F;
    return std::ranges::all_of(text, [=](std::make_unsigned_t<Unit> unit) { return unit <= last; });
}

Converted<String> toUnicode(std::string_view bytes, Encoding encoding)
{
    if (needsNoConverter(bytes, encoding)) {
        const auto* first = reinterpret_cast<const unsigned char*>(bytes.data());
        return {String(first, first + bytes.size())};
    }
    if (!converterName(encoding))
        return {.exact = false};
    QStringDecoder decoder(converterName(encoding), kWholeText);
    const QString text = decoder(QByteArrayView(bytes));
    return {text.toStdU16String(), !decoder.hasError()};
}

Converted<std::string> fromUnicode(StringView text, Encoding encoding)
{
    if (needsNoConverter(text, encoding))
        return {std::string(text.begin(), text.end())};
    if (!converterName(encoding))
        return {.exact = false};
    QStringEncoder encoder(converterName(encoding), kWholeText);
    const QByteArray bytes = encoder(QStringView(text));
    return {bytes.toStdString(), !encoder.hasError()};
}

} // namespace

std::optional<String> decode(std::string_view bytes, Encoding encoding)
{
    Converted<String> decoded = toUnicode(bytes, encoding);
    if (!decoded.exact)
        return std::nullopt;
    return std::move(decoded.text);
}

std::optional<std::string> encode(StringView text, Encoding encoding, std::size_t maxBytes)
{
    Converted<std::string> encoded = fromUnicode(text, encoding);
    if (!encoded.exact || encoded.text.size() > maxBytes)
        return std::nullopt;
    return std::move(encoded.text);
}

std::string encodeLossy(StringView text, Encoding encoding)
{
    if (std::optional<std::string> exact = encode(text, encoding))
        return std::move(*exact);

    // The converters have substitutes of their own, and not all of them are '?'.
    std::string bytes;
    while (!text.empty()) {
        const bool isPair =
            text.size() > 1 && QChar::isHighSurrogate(text[0]) && QChar::isLowSurrogate(text[1]);
        const StringView character = text.substr(0, isPair ? 2 : 1);
        bytes += encode(character, encoding).value_or("?");
        text.remove_prefix(character.size());
    }
    return bytes;
}

String fromUtf8(std::string_view bytes)
{
    return toUnicode(bytes, Encoding::Utf8).text;
}

std::string toUtf8(StringView text)
{
    return fromUnicode(text, Encoding::Utf8).text;
}

} // namespace platform
