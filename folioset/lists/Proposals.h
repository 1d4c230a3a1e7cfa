#pragma once

#include "core/constraints/RuleTable.h"
#include "folioset/PluginContext.h"

// The changes that would end a row's conflicts, as the value-change rules that it breaks propose them.

namespace folioset {

struct Proposal {
    String key;
    String proposed;
    std::optional<String> current; ///< told for the print type, the tray, punching and stapling
};
using Proposals = std::vector<Proposal>;

Proposals ProposalsFor(const FoliosetRow&, Rules);
/// The heading, an empty line, and one line for each different proposal, in the PPD's words.
String DescribeProposals(StringView heading, const Proposals&, ppd_file_t*);
/// Applies them to that row of the current list, or to the list's own options, and clears the row's mark.
/// Where the row or the list holds no value, it gets none.
void ApplyProposals(const Proposals&, FoliosetRow&, FoliosetPluginContext&);

} // namespace folioset
