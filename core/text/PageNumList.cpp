#include "core/text/PageNumList.h"

#include <tuple>

namespace core {

namespace {

constexpr std::int32_t kNoPage = -1;

void AppendItem(String& list, StringView item)
{
    if (!list.empty())
        list += kPageItemSeparator;
    list += item;
}

} // namespace

std::optional<String> PageNumListCreatePackagedString(const PageNumList& list)
{
    if (list.empty())
        return std::nullopt;
    String text;
    for (const auto& [first, last] : list)
        AppendItem(text, platform::format(first == last ? u"%d" : u"%d-%d", {first, last}));
    return text;
}

std::optional<PageNumExtendedString> PageNumListCreateExtendedString(const PageNumList& list)
{
    if (list.empty())
        return std::nullopt;
    PageNumExtendedString extended;
    for (const auto& [first, last] : list) {
        for (std::int64_t page = first; page <= last; ++page)
            AppendItem(extended.text, extended.pages.emplace_back(platform::format(u"%d", {page})));
    }
    return extended;
}

void PageNumListRelease(std::optional<PageNumList>& list)
{
    list.reset();
}

std::size_t PageNumListGetCount(const PageNumList& list)
{
    return list.size();
}

const PageNumItem* PageNumListGetItemAtIndex(const PageNumList& list, std::size_t index)
{
    return index < list.size() ? &list[index] : nullptr;
}

PageNumItem PageNumCreateItemWithIntValue(std::int32_t one, std::int32_t other)
{
    return {std::min(one, other), std::max(one, other)};
}

std::int32_t PageNumItemGetFirstPage(const PageNumItem* item)
{
    return item ? item->first : kNoPage;
}

std::int32_t PageNumItemGetLastPage(const PageNumItem* item)
{
    return item ? item->last : kNoPage;
}

bool PageNumCompareListItem(const PageNumItem& left, const PageNumItem& right)
{
    return std::tie(left.first, left.last) < std::tie(right.first, right.last);
}

} // namespace core
