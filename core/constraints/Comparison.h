#pragma once

#include "core/constraints/Identifiers.h"

namespace core {

/// As a FeatureValue: what counts is the text.
inline constexpr std::int32_t kByText = -1;

/// A condition: a key, what its value is compared with, and how. A rule's target has the same form.
struct CSTConditionItem {
    String FeatureName;
    String FeatureItem;
    std::int32_t FeatureValue = 0;
    Identifier wNextOp = kNoIdentifier;
};

/// What a condition's key stands for just now: nothing, a number or a text. A text is borrowed.
using ConditionValue = std::variant<std::monostate, std::int32_t, StringView>;

/// The operators that a rule format knows beside IDENT_EQU and IDENT_NEQU. The defaults are the rule list's.
struct ComparisonDialect {
    bool knowsOrder = true; ///< IDENT_GRT, IDENT_LST and their kin, on numbers
    bool knowsEmpty = true; ///< IDENT_EMPTY, which holds for the empty text and for nothing
    bool knowsBits = false; ///< IDENT_AND and IDENT_OR as tests of a number's bits
};

/// A number is compared with FeatureValue, a text with FeatureItem, exactly.
bool ConditionHolds(const CSTConditionItem&, const ConditionValue&, const ComparisonDialect& = {});

} // namespace core
