#include "platform/foundation/String.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace platform {

namespace {

constexpr char16_t kLastAscii = 0x7F;
constexpr std::int32_t kMaxFormatWidth = 64;
constexpr StringView kDigits = u"0123456789";

constexpr char16_t asciiLowerCase(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z' ? unit - u'A' + u'a' : unit;
}

String formatInteger(std::int64_t number, StringView width)
{
    const int columns = std::min(leadingInteger(width), kMaxFormatWidth);
    const char* pattern = width.starts_with(u'0') ? "%0*lld" : "%*lld";
    return QString::asprintf(pattern, columns, static_cast<long long>(number)).toStdU16String();
}

String formatArgument(const FormatArgument& argument, StringView width)
{
    if (const auto* number = std::get_if<std::int64_t>(&argument))
        return formatInteger(*number, width);
    return String(std::get<StringView>(argument));
}

} // namespace

bool equalIgnoringCase(StringView left, StringView right)
{
    // Case folding keeps a text's length.
    if (left.size() != right.size())
        return false;
    for (std::size_t index = 0; index < left.size(); ++index) {
        if (asciiLowerCase(left[index]) == asciiLowerCase(right[index]))
            continue;
        const bool bothAscii = left[index] <= kLastAscii && right[index] <= kLastAscii;
        return !bothAscii && QStringView(left).compare(QStringView(right), Qt::CaseInsensitive) == 0;
    }
    return true;
}

String normalizedFormC(StringView text)
{
    return QStringView(text).toString().normalized(QString::NormalizationForm_C).toStdU16String();
}

std::vector<StringView> split(StringView text, char16_t separator)
{
    std::vector<StringView> pieces;
    for (std::size_t end = text.find(separator); end != StringView::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::int32_t leadingInteger(StringView text)
{
    while (!text.empty() && QChar::isSpace(text.front()))
        text.remove_prefix(1);
    const int sign = text.starts_with(u'-') ? -1 : 1;
    if (text.starts_with(u'-') || text.starts_with(u'+'))
        text.remove_prefix(1);

    std::int64_t number = 0;
    for (const char16_t digit : text.substr(0, text.find_first_not_of(kDigits)))
        number = std::clamp<std::int64_t>(number * 10 + sign * (digit - u'0'), INT32_MIN, INT32_MAX);
    return static_cast<std::int32_t>(number);
}

std::vector<std::size_t> clusterEnds(StringView text)
{
    std::vector<std::size_t> ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, QStringView(text));
    for (qsizetype end = finder.toNextBoundary(); end > 0; end = finder.toNextBoundary())
        ends.push_back(static_cast<std::size_t>(end));
    return ends;
}

String format(StringView pattern, std::initializer_list<FormatArgument> arguments)
{
    String text;
    const FormatArgument* next = arguments.begin();
    while (true) {
        const std::size_t percent = pattern.find(u'%');
        const std::size_t letter =
            percent == StringView::npos ? percent : pattern.find_first_not_of(kDigits, percent + 1);
        if (letter == StringView::npos)
            return text += pattern;

        text += pattern.substr(0, percent);
        if (pattern[letter] == u'%')
            text += u'%';
        else if (StringView(u"@sd").find(pattern[letter]) == StringView::npos)
            text += pattern.substr(percent, letter + 1 - percent);
        else if (next != arguments.end())
            text += formatArgument(*next++, pattern.substr(percent + 1, letter - percent - 1));
        pattern.remove_prefix(letter + 1);
    }
}

} // namespace platform
