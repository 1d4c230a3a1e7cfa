/*
 * Reads a plain XML property list in one pass over its bytes and gives up at the first doubt, so
 * that the caller can turn to parseAnyList. After the wrapper is checked, readChild goes down
 * through readDictionary and readArray, which call it again for what they hold. Text is decoded to
 * UTF-16 and then made into values by the scalar parsers that the full reader uses as well. All
 * reads share the position m_at, and a failed one may leave it moved, so a failure has to end the
 * whole read rather than lead to another try.
 */
#include "platform/foundation/PropertyList.h"
#include "platform/foundation/PropertyListReading.h"
#include "platform/foundation/PropertyListScalars.h"

namespace platform::reading {

namespace {

/// The quick reader. Each read gives none at the first thing that it does not know or that is wrong.
class PlainReader {
public:
    explicit PlainReader(std::string_view xml)
        : m_xml(xml)
    {
    }

    std::optional<Value> readDocument()
    {
        // A declaration has to match byte for byte at the very start, or be absent. Any other,
        // such as one in single quotes, is still there when readStartTag runs and fails it,
        // because "?" begins no name.
        for (const std::string_view declaration :
             {R"(<?xml version="1.0" encoding="UTF-8"?>)", R"(<?xml version="1.0"?>)"}) {
            if (m_xml.starts_with(declaration)) {
                m_at = declaration.size();
                break;
            }
        }
        std::string_view name;
        bool isEmpty = false;
        if (!skipMisc() || !readStartTag(name, isEmpty) || name != "plist" || isEmpty || !skipMisc())
            return std::nullopt;
        std::optional<Value> root = readChild(0);
        // A second root fails at readEndTag, and anything but blanks and comments after the end
        // tag leaves m_at short of the size.
        if (!root || !skipMisc() || !readEndTag("plist") || !skipMisc() || m_at != m_xml.size())
            return std::nullopt;
        return root;
    }

private:
    // A carriage return is not counted as a blank: XML has it read as a line feed, which this
    // reader does not do. As readCharacter refuses it too, a list that holds one goes to the full
    // reader.
    static bool isSpace(char byte) { return byte == ' ' || byte == '\t' || byte == '\n'; }
    static bool isLetter(char byte) { return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z'); }
    static bool isDigit(char byte) { return byte >= '0' && byte <= '9'; }

    bool at(std::string_view text) const { return m_xml.substr(m_at).starts_with(text); }
    bool take(std::string_view text)
    {
        if (!at(text))
            return false;
        m_at += text.size();
        return true;
    }
    void skipSpace()
    {
        while (m_at < m_xml.size() && isSpace(m_xml[m_at]))
            ++m_at;
    }

    /// One character of text, from UTF-8, if it is one that XML allows and that no reader changes.
    bool readCharacter(String& text)
    {
        const auto byte = [&](std::size_t offset) { return static_cast<std::uint8_t>(m_xml[m_at + offset]); };
        const std::size_t left = m_xml.size() - m_at;
        // This reads without a check, so at least one byte must be left; the callers test for the
        // end first.
        const std::uint8_t lead = byte(0);
        std::size_t length = 0;
        char32_t code = 0;
        if (lead < 0x80) {
            if ((lead < 0x20 && lead != '\t' && lead != '\n') || lead == 0x7F)
                return false;
            length = 1;
            code = lead;
        } else {
            // The gaps are deliberate: 0xC0 and 0xC1 could only begin overlong forms, and 0xF5 and
            // up would pass U+10FFFF.
            if (lead >= 0xC2 && lead <= 0xDF)
                length = 2;
            else if (lead >= 0xE0 && lead <= 0xEF)
                length = 3;
            else if (lead >= 0xF0 && lead <= 0xF4)
                length = 4;
            else
                return false;
            if (left < length)
                return false;
            // The shift leaves just the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for two,
            // three or four bytes. For E2 82 AC the code goes from 0x2 to 0x82 to 0x20AC.
            code = lead & (0x7F >> length);
            for (std::size_t index = 1; index < length; ++index) {
                if ((byte(index) & 0xC0) != 0x80)
                    return false;
                code = (code << 6) | (byte(index) & 0x3F);
            }
            // The smallest code that needs each length, indexed by the length. E0 9F BF decodes to
            // 0x7FF, which is below 0x800 and so refused as overlong.
            const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
            // Controls, surrogates and non-characters are left to the full reader, whatever XML says of them.
            const bool isOdd = code <= 0x9F || (code >= 0xD800 && code <= 0xDFFF)
                               || (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
            if (code < least[length] || code > 0x10FFFF || isOdd)
                return false;
        }
        m_at += length;
        if (code >= 0x10000) {
            // Splits the code into a surrogate pair: U+1F600 less 0x10000 is 0xF600, which gives
            // 0xD83D and 0xDE00.
            text += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            text += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            text += static_cast<char16_t>(code);
        }
        return true;
    }

    /// Blanks and comments, up to the next tag or the end.
    bool skipMisc()
    {
        for (;;) {
            skipSpace();
            // Anything that is not a comment ends the skipping with success. Stray text between
            // elements is therefore caught by the tag read that follows.
            if (!take("<!--"))
                return true;
            String ignored;
            // XML forbids "--" inside a comment, so the loop stops at the first one and it must be
            // the start of "-->".
            while (!at("--")) {
                if (m_at == m_xml.size() || !readCharacter(ignored))
                    return false;
            }
            if (!take("-->"))
                return false;
        }
    }

    std::string_view readName()
    {
        const std::size_t start = m_at;
        if (m_at < m_xml.size() && isLetter(m_xml[m_at])) {
            while (m_at < m_xml.size() && (isLetter(m_xml[m_at]) || isDigit(m_xml[m_at])))
                ++m_at;
        }
        // Empty when no letter comes first. A name with other characters, such as "a-b", is cut at
        // the hyphen, and the caller then fails on what is left.
        return m_xml.substr(start, m_at - start);
    }

    bool readStartTag(std::string_view& name, bool& isEmpty)
    {
        if (!take("<") || (name = readName()).empty())
            return false;
        std::vector<std::string_view> attributes;
        for (;;) {
            const std::size_t before = m_at;
            skipSpace();
            isEmpty = take("/>");
            if (isEmpty || take(">"))
                return true;
            // XML wants a blank before each attribute, so one that follows the last quote directly
            // is refused.
            const bool isSpaced = m_at != before;
            const std::string_view attribute = readName();
            // No attribute that XML itself may read, and none twice.
            const bool isReserved = attribute.size() >= 3
                                    && QLatin1StringView(attribute.substr(0, 3))
                                               .compare(QLatin1StringView("xml"), Qt::CaseInsensitive)
                                           == 0;
            // The equals sign and the double quote must follow at once. Blanks around the sign or
            // single quotes are good XML, but are left to the full reader.
            if (!isSpaced || attribute.empty() || isReserved
                || std::ranges::find(attributes, attribute) != attributes.end() || !take("=\""))
                return false;
            attributes.push_back(attribute);
            String ignored;
            while (!take("\"")) {
                if (m_at == m_xml.size() || m_xml[m_at] == '<' || m_xml[m_at] == '&'
                    || !readCharacter(ignored))
                    return false;
            }
        }
    }

    bool readEndTag(std::string_view name)
    {
        if (!take("</") || readName() != name)
            return false;
        skipSpace();
        return take(">");
    }

    /// The text of an element that holds nothing else, through its end tag.
    bool readText(std::string_view name, String& text)
    {
        static constexpr std::pair<std::string_view, char16_t> kEntities[] = {
            {"&lt;", u'<'}, {"&gt;", u'>'}, {"&amp;", u'&'}, {"&quot;", u'"'}, {"&apos;", u'\''}};
        // Stops at any "<", so a comment, a CDATA section or a child element inside the text fails
        // in readEndTag.
        while (!at("<")) {
            if (m_at == m_xml.size() || at("]]>"))
                return false;
            if (m_xml[m_at] != '&') {
                if (!readCharacter(text))
                    return false;
                continue;
            }
            const auto* entity =
                std::ranges::find_if(kEntities, [&](const auto& known) { return at(known.first); });
            // Character references end up here as well, so a list in which writeText put "&#13;"
            // is read by the full reader.
            if (entity == std::end(kEntities))
                return false;
            m_at += entity->first.size();
            text += entity->second;
        }
        return readEndTag(name);
    }

    /// The value whose start tag comes next.
    std::optional<Value> readChild(int depth)
    {
        std::string_view name;
        bool isEmpty = false;
        if (!readStartTag(name, isEmpty))
            return std::nullopt;
        if (name == "dict" || name == "array") {
            // The root has depth 0, so 64 containers may be nested and the next is refused, even
            // an empty one. The full reader applies the same limit.
            if (depth == kMaxPropertyListDepth)
                return std::nullopt;
            if (isEmpty)
                return name == "dict" ? Value(Dictionary()) : Value(Array());
            return name == "dict" ? readDictionary(depth + 1) : readArray(depth + 1);
        }
        String text;
        // An empty element counts as one with empty text: a string is then empty, while an integer
        // fails to parse.
        if (!isEmpty && !readText(name, text))
            return std::nullopt;
        // The full reader's own reading of each kind of text, of the units as they are: U+FEFF at the start
        // is a character of the text, not a byte-order mark to drop.
        const QString qtText = QStringView(text).toString();
        Value value;
        if (name == "string")
            value = std::move(text);
        else if (name == "integer")
            value = parseInteger(qtText);
        else if (name == "real")
            value = parseReal(qtText);
        else if (name == "true" || name == "false")
            value = name == "true";
        else if (name == "data")
            value = parseData(qtText);
        else if (name == "date")
            value = parseDate(qtText);
        // The value is still missing here when the element's name is unknown or its text did not
        // parse; either way the whole list is refused.
        return value ? std::optional(value) : std::nullopt;
    }

    /// Whether another child comes before the end tag of `name`, which this reads.
    bool nextChild(std::string_view name, bool& ended)
    {
        // There are two answers: the return value tells whether the read went well, and `ended`
        // whether the container is over.
        if (!skipMisc())
            return false;
        ended = at("</");
        return !ended || readEndTag(name);
    }

    std::optional<Value> readDictionary(int depth)
    {
        const Dictionary dictionary;
        for (bool ended = false;;) {
            if (!nextChild("dict", ended))
                return std::nullopt;
            if (ended)
                return dictionary;
            std::string_view name;
            bool isEmpty = false;
            String key;
            // A key must be followed by its value: `ended` is true here if the dictionary closes
            // right after the key.
            if (!readStartTag(name, isEmpty) || name != "key" || (!isEmpty && !readText(name, key))
                || !nextChild("dict", ended) || ended)
                return std::nullopt;
            std::optional<Value> value = readChild(depth);
            if (!value)
                return std::nullopt;
            dictionary.set(key, std::move(*value));
        }
    }

    std::optional<Value> readArray(int depth)
    {
        const Array array;
        for (bool ended = false;;) {
            if (!nextChild("array", ended))
                return std::nullopt;
            if (ended)
                return array;
            std::optional<Value> item = readChild(depth);
            if (!item)
                return std::nullopt;
            array.append(std::move(*item));
        }
    }

    // A view of the caller's bytes, into which the names point as well, so the bytes must outlive
    // the reader.
    std::string_view m_xml;
    std::size_t m_at = 0;
};

} // namespace

std::optional<Value> parsePlainList(std::string_view xml)
{
    return PlainReader(xml).readDocument();
}

} // namespace platform::reading
