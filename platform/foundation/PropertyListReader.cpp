#include "platform/foundation/ContentCache.h"
#include "platform/foundation/PropertyList.h"

#include <QXmlStreamReader>

namespace platform {

namespace {

/// The extensions read their lists and the preferences afresh for each thing that they want to know.
constexpr std::size_t kCachedLists = 16;

Value parseInteger(const QString& text)
{
    const int base = text.trimmed().startsWith(u"0x", Qt::CaseInsensitive) ? 16 : 10;
    bool valid = false;
    if (const qlonglong number = text.toLongLong(&valid, base); valid)
        return number;
    // The format allows 64 bits without a sign, too.
    const qulonglong large = text.toULongLong(&valid, base);
    return valid ? Value(static_cast<double>(large)) : Value();
}

Value parseReal(const QString& text)
{
    bool valid = false;
    const double number = text.toLower().replace(u"infinity"_qs, u"inf"_qs).toDouble(&valid);
    return valid ? Value(number) : Value();
}

Value parseData(const QString& text)
{
    const QByteArray digits = text.simplified().remove(u' ').toLatin1();
    const auto bytes = QByteArray::fromBase64Encoding(digits, QByteArray::AbortOnBase64DecodingErrors);
    return bytes ? Value(Data(bytes.decoded.begin(), bytes.decoded.end())) : Value();
}

/// The parser checks every character but half a surrogate pair, which a document in UTF-16 or UTF-7 can hold.
/// That becomes U+FFFD as the writer would write it, so that a list that is read and written back is
/// unchanged.
String textOf(const QString& text)
{
    return withXmlCharactersOnly(StringView(reinterpret_cast<const char16_t*>(text.utf16()), text.size()));
}

/// Each read starts on an element's start tag, ends on its end tag, and fails with the missing value.
class Reader {
public:
    explicit Reader(std::string_view xml)
        : m_xml(QByteArray::fromRawData(xml.data(), std::ssize(xml)))
    {
        m_xml.setNamespaceProcessing(false);
    }

    Value readDocument()
    {
        if (!nextChild() || m_xml.name() != u"plist" || !nextChild())
            return {};
        const Value root = readValue(0);
        if (!root || nextChild())
            return {};
        while (!m_xml.atEnd())
            m_xml.readNext();
        return m_xml.hasError() ? Value() : root;
    }

private:
    /// Goes to the next element inside the current one; false at its end and after an error.
    bool nextChild()
    {
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isStartElement() || m_xml.isEndElement())
                return m_xml.isStartElement();
            if (m_xml.isCharacters() && !m_xml.isWhitespace())
                m_xml.raiseError();
            if (m_xml.isDTD() && !m_xml.entityDeclarations().empty())
                m_xml.raiseError();
        }
        return false;
    }

    Value readValue(int depth)
    {
        const bool isDictionary = m_xml.name() == u"dict";
        if (!isDictionary && m_xml.name() != u"array")
            return readScalar();
        if (depth == kMaxPropertyListDepth)
            return {};
        return isDictionary ? readDictionary(depth + 1) : readArray(depth + 1);
    }

    Value readDictionary(int depth)
    {
        const Dictionary dictionary;
        while (nextChild()) {
            if (m_xml.name() != u"key")
                return {};
            const QString key = m_xml.readElementText();
            Value value = nextChild() ? readValue(depth) : Value();
            if (!value)
                return {};
            dictionary.set(textOf(key), std::move(value));
        }
        return dictionary;
    }

    Value readArray(int depth)
    {
        const Array array;
        while (nextChild()) {
            Value item = readValue(depth);
            if (!item)
                return {};
            array.append(std::move(item));
        }
        return array;
    }

    Value readScalar()
    {
        const QString text = m_xml.readElementText();
        const QStringView type = m_xml.name();
        if (type == u"string")
            return textOf(text);
        if (type == u"integer")
            return parseInteger(text);
        if (type == u"real")
            return parseReal(text);
        if (type == u"true" || type == u"false")
            return type == u"true";
        if (type == u"data")
            return parseData(text);
        if (type == u"date")
            return Date{textOf(text.trimmed())};
        return {};
    }

    QXmlStreamReader m_xml;
};

Value parse(std::string_view xml)
{
    return Reader(xml).readDocument();
}

} // namespace

Value parsePropertyList(std::string_view xml)
{
    static ContentCache<Value> lists(parse, kCachedLists);
    return lists.decode(xml).deepCopy();
}

} // namespace platform
