#include "core/plugin/Module.h"
#include "core/text/CharacterClasses.h"
#include "core/text/DisplayText.h"
#include "core/text/PageNumList.h"
#include "core/util/Strings.h"

#include <algorithm>
#include <set>

namespace core {

namespace {

/// How many of the pages that are given twice a message names.
constexpr std::size_t kDuplicatesShown = 5;

struct PageNumParseState {
    std::int64_t largestTotal = 0; ///< 0 for no limit
    std::int64_t total = 0;
    PageNumList items;
    std::set<std::int32_t> duplicates; ///< at most one more than is shown
    PageNumError error = PageNumError::None;
    std::optional<String> message;
};

String DuplicatesText(const std::set<std::int32_t>& pages)
{
    String text;
    std::size_t named = 0;
    for (const std::int32_t page : pages) {
        if (!text.empty())
            text += kPageItemSeparator;
        text += named++ < kDuplicatesShown ? CFStringCreateWithIntValue(page) : String(kEllipsis);
    }
    return text;
}

String MessageFor(PageNumError error, const PageNumParseState& state)
{
    const auto message = [](StringView key, std::initializer_list<platform::FormatArgument> arguments) {
        return platform::format(Localized(key, StringTable::Core), arguments);
    };
    switch (error) {
    case PageNumError::Empty: return message(u"PageNumEmptyAlert", {});
    case PageNumError::TooMany: return message(u"PageNumMaxItemAlert", {state.largestTotal});
    case PageNumError::Duplicate:
        return message(u"PageNumDuplicateAlert", {DuplicatesText(state.duplicates)});
    default: return message(u"PageNumRangeAlert", {kSmallestPage, kLargestPage});
    }
}

/// Gives no value, so that a step can fail with one statement.
std::nullopt_t PageNumSetError(PageNumParseState& state, PageNumError error)
{
    state.error = error;
    state.message = MessageFor(error, state);
    return std::nullopt;
}

std::optional<std::int32_t> PageNumParseGetIntValue(PageNumParseState& state, StringView number)
{
    if (number.size() > kLongestPageNumber)
        return PageNumSetError(state, PageNumError::TooLong);
    // A page takes no sign and no white space: a number that starts otherwise reads as 0.
    const std::int32_t page =
        !number.empty() && UnicodeIsDigit(number.front()) ? platform::leadingInteger(number) : 0;
    if (page < kSmallestPage || page > kLargestPage)
        return PageNumSetError(state, PageNumError::OutOfRange);
    return page;
}

std::optional<PageNumItem> ParseItem(PageNumParseState& state, StringView text)
{
    const auto numbers = platform::split(text, kPageRangeSeparator);
    if (numbers.size() > 2 || numbers.front().empty() || numbers.back().empty())
        return PageNumSetError(state, PageNumError::Malformed);

    const auto from = PageNumParseGetIntValue(state, numbers.front());
    const auto to = from ? PageNumParseGetIntValue(state, numbers.back()) : std::nullopt;
    if (!to)
        return std::nullopt;

    const PageNumItem item = PageNumCreateItemWithIntValue(*from, *to);
    state.total += item.last - item.first + 1;
    if (state.largestTotal > 0 && state.total > state.largestTotal)
        return PageNumSetError(state, PageNumError::TooMany);
    return item;
}

std::optional<PageNumList> MergeItems(PageNumParseState& state)
{
    std::sort(state.items.begin(), state.items.end(), PageNumCompareListItem);
    PageNumList merged;
    for (const PageNumItem& item : state.items) {
        if (merged.empty() || item.first > merged.back().last + 1) {
            merged.push_back(item);
            continue;
        }
        PageNumItem& range = merged.back();
        const std::int32_t lastShared = std::min(range.last, item.last);
        for (auto page = item.first; page <= lastShared && state.duplicates.size() <= kDuplicatesShown;
             ++page)
            state.duplicates.insert(page);
        range.last = std::max(range.last, item.last);
    }
    if (!state.duplicates.empty())
        return PageNumSetError(state, PageNumError::Duplicate);
    return merged;
}

std::optional<PageNumList> Parse(PageNumParseState& state, OptionalText text)
{
    if (CFStringIsEmpty(text))
        return PageNumSetError(state, PageNumError::Empty);
    for (const StringView piece : platform::split(*text, kPageItemSeparator)) {
        const auto item = ParseItem(state, piece);
        if (!item)
            return std::nullopt;
        state.items.push_back(*item);
    }
    return MergeItems(state);
}

} // namespace

PageNumResult PageNumListCreate(OptionalText text, const TextInfo* rule)
{
    PageNumParseState state;
    if (rule && rule->type == TextType::Chapter)
        state.largestTotal = rule->MaxPageCount;
    auto list = Parse(state, text);
    return {std::move(list), state.error, std::move(state.message)};
}

} // namespace core
