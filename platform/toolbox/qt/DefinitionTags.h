#pragma once

#include <QXmlStreamReader>

#include <memory>
#include <vector>

namespace platform {

/// An element's start or end tag; all that a reader of definitions looks at. The rest of the text is passed
/// over as QXmlStreamReader passes over it.
struct Tag {
    bool isStart = false;
    QString name;
    QXmlStreamAttributes attributes;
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

    QStringView name() const { return m_current ? QStringView(m_current->name) : QStringView(); }
    const QXmlStreamAttributes& attributes() const
    {
        static const QXmlStreamAttributes kNone;
        return m_current ? m_current->attributes : kNone;
    }
    void raiseError() { m_failed = true; }
    bool hasError() const { return m_failed; }

private:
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
