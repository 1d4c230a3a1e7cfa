#pragma once

#include "folioset/lists/Row.h"

namespace folioset {

/// What a row can change about the list preview, in the numbers of core/ppd/FeatureCodes.h.
struct RowSheet {
    bool duplex = false;
    bool punch = false;
    std::int32_t punchOption = 0;
    bool staple = false;
    std::int32_t stapleOption = 0;
    bool blankPage = false;
    bool operator==(const RowSheet&) const = default;
};

/// What the list preview last drew; none before its first drawing.
using LEPaperViewCache = std::optional<RowSheet>;

/// How an exception row's sheets come out. The list's own options count where the body has none.
RowSheet SheetOfRow(const FoliosetRow& row, const FoliosetRow& body, OptionalText listPunchOption,
                    OptionalText listStapleOption);

} // namespace folioset
