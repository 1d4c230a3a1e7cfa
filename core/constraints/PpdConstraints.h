#pragma once

#include "core/ui/ControlTable.h"

// The PPD's option constraints: a dialog's copy of them, and each pane's share of that.

namespace core {

/// While option1 has choice1, option2 may not have choice2. A choice that the PPD leaves out is empty.
struct UIConstraint {
    String option1;
    String choice1;
    String option2;
    String choice2;
};

struct UIConstraintsPPD {
    std::vector<UIConstraint> records;
};

void UIConstraintsPPDInitializeArgument(UIConstraintsPPD&, PrintSession);
void UIConstraintsPPDFinalize(UIConstraintsPPD&);

/// The constraints that concern a pane, which keeps them. Null until its first update.
using PaneConstraints = std::shared_ptr<const std::vector<UIConstraint>>;
/// The arrays that a context has handed to its panes, in that order.
using UIConstrainstPPDList = std::vector<PaneConstraints::weak_type>;

/// Those of the context's first 4096 constraints that name a key of the table on either side.
PaneConstraints CreateUIConstrainstPPDListForEveryUserPaneArgument(KeyTable, PrintSession);
/// Makes the context forget the arrays. They remain their panes'.
void ReleaseUIConstrainstPPDListForEveryUserPaneArgument(PrintSession);

} // namespace core
