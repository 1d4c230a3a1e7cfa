#include "platform/foundation/ContentCache.h"
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/PropertyListReading.h"
#include "platform/foundation/PropertyListScalars.h"

#include <QXmlStreamReader>

namespace platform {

namespace reading {

namespace {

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
            return parseDate(text);
        return {};
    }

    QXmlStreamReader m_xml;
};

} // namespace

Value parseAnyList(std::string_view xml)
{
    return Reader(xml).readDocument();
}

} // namespace reading

namespace {

/// The extensions read their lists and the preferences afresh for each thing that they want to know.
constexpr std::size_t kCachedLists = 16;

Value parse(std::string_view xml)
{
    std::optional<Value> plain = reading::parsePlainList(xml);
    return plain ? std::move(*plain) : reading::parseAnyList(xml);
}

} // namespace

Value parsePropertyList(std::string_view xml)
{
    return parsePropertyList(xml, {});
}

Value parsePropertyList(std::string_view xml, std::initializer_list<StringView> path)
{
    static ContentCache<Value> lists(parse, kCachedLists);
    // The cached tree is shared: it is only looked into here, and what leaves is a copy.
    Value part = lists.decode(xml);
    for (const StringView key : path) {
        const std::optional<Dictionary> dictionary = part.dictionary();
        if (!dictionary)
            return {};
        part = (*dictionary)[key];
    }
    return part.deepCopy();
}

} // namespace platform
