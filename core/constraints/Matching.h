#pragma once

#include "core/constraints/RuleTable.h"
#include "core/constraints/Scope.h"
#include "core/constraints/ValueCache.h"

// Whether conditions and rules hold.

namespace core {

/// Judges a condition by the first source that knows its key: the tickets' numbers; for a text condition,
/// the PPD dictionary and then the PPD's marked choice; the defaults of the ticket's items. A cache is the
/// rule-list pass's, which also looks into the tray list.
bool SettingsMeet(const CSTConditionItem&, PrintSession, ValueCache* = nullptr);

// Here a numeric condition asks the control that shows its key before all those. A rule that lacks some of
// its conditions does not hold.
bool bMatchConditionArgument(const ConstraintScope&, const CSTRule& builtIn);
bool bMatchConditionWithPlistArgument(const ConstraintScope&, const CSTHelpTable&, const CSTRule&,
                                      ValueCache&);

/// Whether the settings `given`, taken by themselves, would bring on a constraint that names one of
/// `affected`: one of the PPD's, or a loaded rule with that instruction (MAIN_OPERATOR_MAX for any) in its
/// Change part.
bool bMatchLimitedConditionArgument(std::span<const CstKeyValueItem> given,
                                    std::span<const CstKeyValueItem> affected, Identifier instruction,
                                    PrintSession);

} // namespace core
