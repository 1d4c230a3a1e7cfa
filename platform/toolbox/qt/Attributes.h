#pragma once

#include "platform/toolbox/qt/Conversions.h"
#include "platform/toolbox/qt/DefinitionTags.h"

#include <array>

namespace platform {

/// A word of an interface definition.
template <typename T>
struct Word {
    StringView text;
    T meaning;
};

template <typename T, std::size_t count>
std::optional<T> meaningOf(QStringView text, const Word<T> (&words)[count])
{
    for (const Word<T>& word : words) {
        if (text == QStringView(word.text))
            return word.meaning;
    }
    return std::nullopt;
}

/// The attributes of the reader's current element. Each is none when absent; one that is there and makes
/// no sense also stops the reader with an error.
class Attributes {
public:
    explicit Attributes(TagReader& xml)
        : m_xml(xml)
        , m_pieces(xml.pieces())
    {
    }

    String text(const char* name) const { return fromQt(raw(name)); }
    bool flag(const char* name) const { return word(name, kFlags).value_or(false); }
    std::optional<FourCC> code(const char* name) const
    {
        return checked(name, parseFourCC(raw(name).toLatin1().toStdString()));
    }
    std::optional<int> number(const char* name) const { return checked(name, toNumber(raw(name))); }

    template <typename T, std::size_t count>
    std::optional<T> word(const char* name, const Word<T> (&words)[count]) const
    {
        return checked(name, meaningOf(raw(name), words));
    }

    /// So many numbers of pixels. The last two are sizes; any before them are positions and may be negative.
    template <std::size_t count>
    std::optional<std::array<int, count>> pixels(const char* name) const
    {
        std::array<int, count> numbers{};
        const QList<QStringView> pieces = raw(name).split(u' ', Qt::SkipEmptyParts);
        bool isSound = pieces.size() == count;
        for (std::size_t index = 0; isSound && index < count; ++index) {
            numbers[index] = toNumber(pieces[index]).value_or(kMaxPixels + 1);
            isSound = numbers[index] <= kMaxPixels && numbers[index] >= (index + 2 < count ? -kMaxPixels : 0);
        }
        return checked(name, isSound ? std::optional(numbers) : std::nullopt);
    }

private:
    static constexpr int kMaxPixels = 8192;
    static constexpr Word<bool> kFlags[] = {{u"true", true}, {u"false", false}};

    QStringView raw(const char* name) const
    {
        return TagReader::attributeIn(m_pieces, QLatin1StringView(name));
    }

    static std::optional<int> toNumber(QStringView text)
    {
        bool isNumber = false;
        const int number = text.toInt(&isNumber);
        return isNumber ? std::optional(number) : std::nullopt;
    }

    template <typename T>
    std::optional<T> checked(const char* name, std::optional<T> value) const
    {
        if (!value && !raw(name).isEmpty())
            m_xml.raiseError();
        return value;
    }

    TagReader& m_xml;
    QStringView m_pieces;
};

} // namespace platform
