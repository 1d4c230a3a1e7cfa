#pragma once

#include "core/constraints/Hints.h"
#include "core/constraints/PpdConstraints.h"
#include "core/constraints/RuleTable.h"
#include "core/constraints/Scope.h"

// Every update applies all constraints from scratch: the controls are enabled again, then each pass disables
// what it forbids. A choice that has become forbidden is moved, in its control and in the ticket.

namespace core {

/// A main pane's passes, in their order: the page-size support value, the built-in pass, the rule-list pass
/// and the PPD pass, with hints in the frame. Fills `paneArray` on the pane's first update.
void ApplyPaneConstraints(const ConstraintScope&, Rules builtIn, PaneConstraints& paneArray);
/// A sub-dialog's: the built-in pass, then the PPD pass with the main pane's array, if that has one by now.
void ApplyDialogConstraints(const ConstraintScope&, Rules builtIn);

/// The reset pass. A popup with a single item is disabled instead, and the hint goes back to number 0.
void UIConstraintsPPDEnableAllControlsArgument(const ConstraintScope&, const CSTHelpDisplayTarget*);
/// The built-in pass: the reset pass, then the pane's own rules.
void UpdateUIConstraintsSOLIDArgument(const ConstraintScope&, Rules builtIn, const CSTHelpDisplayTarget*);
/// The rule-list pass; nothing when the context has no rule table.
void UpdateUIConstraintsPLISTArgument(const ConstraintScope&, const CSTHelpDisplayTarget*);
/// The PPD pass.
void UpdateUIConstraintsPPDArgument(const ConstraintScope&, std::span<const UIConstraint>);

} // namespace core
