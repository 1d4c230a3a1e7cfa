#pragma once

#include "platform/foundation/PropertyList.h"

#include <QString>

// How both property-list readers make a value of an element's text, so that they read each kind alike.
// Private to the readers.

namespace platform::reading {

inline Value parseInteger(const QString& text)
{
    const int base = text.trimmed().startsWith(u"0x", Qt::CaseInsensitive) ? 16 : 10;
    bool valid = false;
    if (const qlonglong number = text.toLongLong(&valid, base); valid)
        return number;
    // The format allows 64 bits without a sign, too.
    const qulonglong large = text.toULongLong(&valid, base);
    return valid ? Value(static_cast<double>(large)) : Value();
}

inline Value parseReal(const QString& text)
{
    bool valid = false;
    const double number = text.toLower().replace(u"infinity"_qs, u"inf"_qs).toDouble(&valid);
    return valid ? Value(number) : Value();
}

inline Value parseData(const QString& text)
{
    const QByteArray digits = text.simplified().remove(u' ').toLatin1();
    const auto bytes = QByteArray::fromBase64Encoding(digits, QByteArray::AbortOnBase64DecodingErrors);
    return bytes ? Value(Data(bytes.decoded.begin(), bytes.decoded.end())) : Value();
}

/// The parser checks every character but half a surrogate pair, which a document in UTF-16 or UTF-7 can hold.
/// That becomes U+FFFD as the writer would write it, so that a list that is read and written back is
/// unchanged.
inline String textOf(const QString& text)
{
    return withXmlCharactersOnly(StringView(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
}

inline Value parseDate(const QString& text)
{
    return Date{textOf(text.trimmed())};
}

} // namespace platform::reading
