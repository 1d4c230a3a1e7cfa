#pragma once

#include "core/constraints/Hints.h"
#include "core/constraints/RuleTable.h"
#include "core/constraints/Scope.h"

// What a rule does when it holds. Its target is the control that shows the key Object.FeatureName. Changed
// choices reach the ticket at once.

namespace core {

/// Does what the rule's instruction says.
void RunAction(const ConstraintScope&, const CSTRule&, const CSTHelpDisplayTarget*);

/// Sets the key to Object's number or text (IDENT_EVENT), or to the ticket's value of the key that Object's
/// text names (IDENT_COPY). A text goes into the ticket even when no control shows the key.
void vValueChangeArgument(const ConstraintScope&, const CSTRule&);

// These two do nothing for a rule without the option O_OPE_GOUT.
/// Disables the target and its related controls.
void vActOptionWithVRCHG(const ConstraintScope&, const CSTRule&);
/// Disables one item of the target, a popup or radio group: the one with Change's number or, when that is
/// negative, with Change's choice keyword.
void vActOptionWithDPICOArgument(const ConstraintScope&, const CSTRule&);

/// Shows the hints of the rule's O_OPE_HINT options, if Object.FeatureItem is empty or names that target.
void vActOptionWithHINTArgument(const ConstraintScope&, const CSTRule&, const CSTHelpDisplayTarget*);

} // namespace core
