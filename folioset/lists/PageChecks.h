#pragma once

#include "core/text/PageNumList.h"
#include "folioset/lists/Row.h"

// An exception row's pages must parse, and no two rows may put a sheet at the same page. A blank sheet may
// share its page with a printed one.

namespace folioset {

struct PageCheck {
    std::optional<String> packagedText; ///< the pages in their shortest form, when they pass
    std::optional<String> message;      ///< else the parser's reason
};

/// Checks that item's page text. Without a rule it fails, and gives no reason.
PageCheck CheckRowPages(const RowBuffer&, platform::ItemID, const TextInfo* rule);

/// Parses the item's pages together with those of all rows that it may not overlap.
PageNumResult ListEdit1MDlgCheckPageNumber(const RowBuffer&, platform::ItemID, StringView packagedText,
                                           const TextInfo& rule);

} // namespace folioset
