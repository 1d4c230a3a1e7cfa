#pragma once

#include <QXmlStreamReader>

#include <memory>
#include <vector>

namespace platform {

/// An element's start or end tag; all that a reader of definitions looks at. The rest of the text is passed
/// over as QXmlStreamReader passes over it.
struct Tag {
    bool isStart = false;
    /// A start tag's name, then each attribute's name and value, each piece ended by a zero, which XML
    /// cannot carry; one string keeps a bundle's tags small.
    QString pieces;
};

/// The tags of a text's root element in order, made once for a text that is read many times. When the text
/// goes wrong before the root ends, the tags stop there and `malformed` is set. What follows the root is not
/// read, as a reader that stops at the root's end tag never reads it.
struct DefinitionTags {
    std::vector<Tag> tags;
    bool malformed = false;
};

std::shared_ptr<const DefinitionTags> tagsOf(std::string_view xml);

/// Goes through the tags as QXmlStreamReader goes through the text's tokens, with the same calls: the error
/// of a malformed text is met where the reader would meet it, and one raised stops the reading as there.
class TagReader {
public:
    explicit TagReader(std::shared_ptr<const DefinitionTags> tags)
        : m_tags(std::move(tags))
    {
    }

    /// False at an end tag and after an error.
    bool readNextStartElement() { return readNext() && m_current->isStart; }

    void skipCurrentElement()
    {
        for (int depth = 1; depth > 0 && readNext();)
            depth += m_current->isStart ? 1 : -1;
    }

    QStringView name() const { return pieceAt(pieces(), 0); }
    /// The current start tag's name and attributes, as `Tag::pieces`; they stay while the reader goes on.
    QStringView pieces() const { return m_current ? QStringView(m_current->pieces) : QStringView(); }
    void raiseError() { m_failed = true; }
    bool hasError() const { return m_failed; }

    /// The value of the attribute of that name among a tag's pieces, or nothing.
    static QStringView attributeIn(QStringView pieces, QLatin1StringView name)
    {
        // Past the tag's name; each piece ends with a zero, so no search runs past the end.
        for (qsizetype at = pieces.indexOf(QChar(0)) + 1; at > 0 && at < pieces.size();) {
            qsizetype end = at;
            bool isSame = true;
            for (; pieces[end] != QChar(0); ++end) {
                const qsizetype index = end - at;
                isSame = isSame && index < name.size()
                         && pieces[end].unicode() == static_cast<unsigned char>(name.data()[index]);
            }
            isSame = isSame && end - at == name.size();
            const qsizetype valueStart = end + 1;
            for (end = valueStart; pieces[end] != QChar(0); ++end) {}
            if (isSame)
                return pieces.sliced(valueStart, end - valueStart);
            at = end + 1;
        }
        return {};
    }

private:
    static QStringView pieceAt(QStringView pieces, qsizetype at)
    {
        const QStringView rest = pieces.sliced(std::min(at, pieces.size()));
        return rest.first(std::max<qsizetype>(rest.indexOf(QChar(0)), 0));
    }

    bool readNext()
    {
        if (m_failed)
            return false;
        if (m_next == m_tags->tags.size()) {
            m_failed = m_tags->malformed;
            return false;
        }
        m_current = &m_tags->tags[m_next++];
        return true;
    }

    std::shared_ptr<const DefinitionTags> m_tags;
    std::size_t m_next = 0;
    const Tag* m_current = nullptr;
    bool m_failed = false;
};

} // namespace platform
