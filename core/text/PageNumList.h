#pragma once

#include "core/text/TextInfo.h"

namespace core {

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

} // namespace core
