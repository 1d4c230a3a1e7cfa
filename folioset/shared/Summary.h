#pragma once

#include "core/ui/ControlSet.h"

namespace folioset::shared {

using namespace core;

/// A control that has a line in the summary.
struct SummaryKeyEntry {
    std::int32_t controlID = 0;
    StringView labelKey; ///< in the table "Localizable"
    int indent = 0;
};

struct SummaryLines {
    Array titles;
    Array values;
};

/// Appends a line for each enabled control that has a label and a value in the ticket, in the order of the
/// control table. An edit text's line shows `fieldText`, and is left out without one.
void AppendSummary(const SummaryLines&, ControlSet&, std::span<const SummaryKeyEntry>, PrintSession,
                   OptionalText fieldText = std::nullopt);

} // namespace folioset::shared
