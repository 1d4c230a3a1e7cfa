#pragma once

#include "core/text/TextInfo.h"

namespace core {

inline constexpr std::int32_t kSmallestPage = 1;
inline constexpr std::int32_t kLargestPage = 9999;
inline constexpr std::size_t kLongestPageNumber = 4;

inline constexpr char16_t kPageItemSeparator = u',';
inline constexpr char16_t kPageRangeSeparator = u'-';

struct PageNumItem {
    std::int32_t first = 0;
    std::int32_t last = 0;
    bool operator==(const PageNumItem&) const = default;
};

/// Ranges in ascending order that neither overlap nor touch.
using PageNumList = std::vector<PageNumItem>;

enum class PageNumError {
    None = 0,
    Malformed = -1,
    Empty = -2,
    TooLong = -4,
    OutOfRange = -5,
    TooMany = -6,
    Duplicate = -7
};

struct PageNumResult {
    std::optional<PageNumList> list;
    PageNumError error = PageNumError::None;
    std::optional<String> message; ///< tells the user why there is no list
};

/// Parses a text such as 1-3,5. The rule may limit how many pages it names.
PageNumResult PageNumListCreate(OptionalText, const TextInfo*);
/// The list in its shortest form; none for an empty list.
std::optional<String> PageNumListCreatePackagedString(const PageNumList&);

struct PageNumExtendedString {
    String text;
    std::vector<String> pages;
};
/// Every page by itself, as in 1,2,3,5; none for an empty list.
std::optional<PageNumExtendedString> PageNumListCreateExtendedString(const PageNumList&);

void PageNumListRelease(std::optional<PageNumList>&);
std::size_t PageNumListGetCount(const PageNumList&);
/// Null past the end.
const PageNumItem* PageNumListGetItemAtIndex(const PageNumList&, std::size_t index);

/// The range between two pages, given in either order.
PageNumItem PageNumCreateItemWithIntValue(std::int32_t, std::int32_t);
// -1 for no item.
std::int32_t PageNumItemGetFirstPage(const PageNumItem*);
std::int32_t PageNumItemGetLastPage(const PageNumItem*);
/// Whether the first item sorts before the second.
bool PageNumCompareListItem(const PageNumItem&, const PageNumItem&);

/// Whether the character may be typed into a page list at the caret.
bool PageNumKeyFilterEx(char32_t code, const TextInfo&, StringView text, std::size_t caret);

} // namespace core
