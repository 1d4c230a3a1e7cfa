/*
 * Writes a tree of values as an XML property list in memory. writeValue picks the form by type
 * and, for containers, is called again by writeDictionary and writeArray for what they hold. False
 * from any level goes straight up to serializePropertyList, which then drops the partial output.
 * Strings, keys and dates go through writeText, which first replaces what XML cannot carry.
 */
#include "platform/foundation/PropertyList.h"

#include <QLocale>
#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>

namespace platform {

namespace {

// QXmlStreamWriter takes a positive indent as spaces and a negative one as tabs.
constexpr int kOneTab = -1;

bool isXmlCharacter(char16_t unit)
{
    // Surrogates lie inside the last range and pass, since one unit does not show whether its pair
    // is whole. U+FFFE and U+FFFF fall outside.
    return unit == u'\t' || unit == u'\n' || unit == u'\r' || (unit >= u' ' && unit <= u'\uFFFD');
}

void writeText(QXmlStreamWriter& xml, const QString& element, StringView text)
{
    xml.writeStartElement(element);
    const String carried = withXmlCharactersOnly(text);
    // A reference goes before each piece but the first, so "a\rb" is written as "a&#13;b". The
    // pieces are views into `carried`, which must live as long as they do.
    const std::vector<StringView> pieces = split(carried, u'\r');
    for (const StringView& piece : pieces) {
        // A reader turns a carriage return that is written as itself into a line feed.
        if (&piece != &pieces.front())
            xml.writeEntityReference(u"#13"_qs);
        xml.writeCharacters(QStringView(piece).toString());
    }
    xml.writeEndElement();
}

void writeNumber(QXmlStreamWriter& xml, const Value& number)
{
    // The shortest form has just the digits needed to read back the same double.
    if (number.isReal())
        xml.writeTextElement(u"real"_qs,
                             QString::number(*number.real(), 'g', QLocale::FloatingPointShortest));
    else
        xml.writeTextElement(u"integer"_qs, QString::number(*number.integer()));
}

void writeData(QXmlStreamWriter& xml, const Data& data)
{
    xml.writeTextElement(u"data"_qs, QString::fromLatin1(QByteArrayView(data).toByteArray().toBase64()));
}

bool writeValue(QXmlStreamWriter&, const Value&, int depth);

bool writeDictionary(QXmlStreamWriter& xml, const Dictionary& dictionary, int depth)
{
    xml.writeStartElement(u"dict"_qs);
    for (const auto& [key, value] : dictionary) {
        writeText(xml, u"key"_qs, key);
        if (!writeValue(xml, value, depth))
            return false;
    }
    xml.writeEndElement();
    return true;
}

bool writeArray(QXmlStreamWriter& xml, const Array& array, int depth)
{
    xml.writeStartElement(u"array"_qs);
    for (const Value& item : array) {
        if (!writeValue(xml, item, depth))
            return false;
    }
    xml.writeEndElement();
    return true;
}

bool writeValue(QXmlStreamWriter& xml, const Value& value, int depth)
{
    // The readers' limit, counted alike from 0 at the root: 64 nested containers are written, and
    // one more makes the whole call fail.
    const bool mayNest = depth < kMaxPropertyListDepth;
    switch (value.type()) {
    case Value::Type::Dictionary: return mayNest && writeDictionary(xml, *value.dictionary(), depth + 1);
    case Value::Type::Array: return mayNest && writeArray(xml, *value.array(), depth + 1);
    case Value::Type::String: writeText(xml, u"string"_qs, *value.string()); return true;
    case Value::Type::Number: writeNumber(xml, value); return true;
    case Value::Type::Boolean:
        xml.writeEmptyElement(*value.boolean() ? u"true"_qs : u"false"_qs);
        return true;
    case Value::Type::Data: writeData(xml, *value.data()); return true;
    case Value::Type::Date: writeText(xml, u"date"_qs, value.date()->iso8601); return true;
    case Value::Type::Missing:
    case Value::Type::Url: break;
    }
    return false;
}

} // namespace

String withXmlCharactersOnly(StringView text)
{
    // Half pairs must be dealt with here, by the trip through UTF-8, because isXmlCharacter would
    // let them pass.
    String carried = QStringView(text).isValidUtf16() ? String(text) : fromUtf8(toUtf8(text));
    std::ranges::replace_if(carried, std::not_fn(isXmlCharacter), u'\uFFFD');
    return carried;
}

std::optional<std::string> serializePropertyList(const Value& value)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(kOneTab);
    xml.writeStartDocument();
    xml.writeStartElement(u"plist"_qs);
    xml.writeAttribute(u"version"_qs, u"1.0"_qs);
    if (!writeValue(xml, value, 0))
        return std::nullopt;
    // This also closes the plist element, which has no end call of its own.
    xml.writeEndDocument();
    if (xml.hasError())
        return std::nullopt;
    return bytes.toStdString();
}

} // namespace platform
