#include "core/text/CharacterClasses.h"
#include "core/text/PageNumList.h"
#include "core/text/TextRules.h"

namespace core {

namespace {

constexpr char16_t kSeparators[] = {kPageItemSeparator, kPageRangeSeparator, u'\0'};

/// All of the text when it holds none of the separators.
template <typename Separators>
StringView AfterLast(StringView text, const Separators& separators)
{
    const std::size_t last = text.find_last_of(separators);
    return last == StringView::npos ? text : text.substr(last + 1);
}

} // namespace

bool PageNumKeyFilterEx(char32_t code, const TextInfo& rule, StringView text, std::size_t caret)
{
    if (!UnicodeKeyFilterWithTextInfo(code, rule))
        return false;

    const StringView before = text.substr(0, caret);
    const StringView after = text.substr(before.size());
    const std::size_t digitsBefore = AfterLast(before, kSeparators).size();
    const std::size_t digitsAfter = after.substr(0, after.find_first_of(kSeparators)).size();

    if (digitsBefore == 0 && (code == kPageItemSeparator || code == kPageRangeSeparator || code == U'0'))
        return false;
    if (code == kPageItemSeparator)
        return true;
    if (code == kPageRangeSeparator)
        return AfterLast(before, kPageItemSeparator).find(kPageRangeSeparator) == StringView::npos;
    return digitsBefore + (UnicodeIsDigit(code) ? 1 : 0) + digitsAfter <= kLongestPageNumber;
}

} // namespace core
