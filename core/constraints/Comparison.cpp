/*
 * Decides one condition: ConditionHolds looks at which kind of value the key has and hands a
 * number to NumberMeets, a text to TextMeets. An operator that the kind or the dialect does not
 * know makes the condition false and raises no error.
 */
#include "core/constraints/Comparison.h"

namespace core {

namespace {

bool NumberMeets(std::int32_t value, const CSTConditionItem& condition, const ComparisonDialect& dialect)
{
    const std::int32_t given = condition.FeatureValue;
    switch (condition.wNextOp) {
    case IDENT_EQU: return given == value;
    case IDENT_NEQU: return given != value;
    // The condition's number stands on the left: with 5 given, this holds for a value of 3 and
    // fails for 5.
    case IDENT_GRT: return dialect.knowsOrder && given > value;
    case IDENT_LST: return dialect.knowsOrder && given < value;
    case IDENT_GRTEQ:
    case IDENT_GRTEQ2: return dialect.knowsOrder && given >= value;
    case IDENT_LSTEQ:
    case IDENT_LSTEQ2: return dialect.knowsOrder && given <= value;
    case IDENT_AND: return dialect.knowsBits && (given & value) != 0;
    // Where the dialect knows bits, this fails only when both numbers are 0.
    case IDENT_OR: return dialect.knowsBits && (given | value) != 0;
    default: return false;
    }
}

bool TextMeets(StringView value, const CSTConditionItem& condition, const ComparisonDialect& dialect)
{
    switch (condition.wNextOp) {
    case IDENT_EQU: return condition.FeatureItem == value;
    case IDENT_NEQU: return condition.FeatureItem != value;
    case IDENT_EMPTY: return dialect.knowsEmpty && value.empty();
    default: return false;
    }
}

} // namespace

bool ConditionHolds(const CSTConditionItem& condition, const ConditionValue& value,
                    const ComparisonDialect& dialect)
{
    if (const auto* number = std::get_if<std::int32_t>(&value))
        return NumberMeets(*number, condition, dialect);
    if (const auto* text = std::get_if<StringView>(&value))
        return TextMeets(*text, condition, dialect);
    // A key without a value fails IDENT_NEQU too, whatever the condition gives.
    return dialect.knowsEmpty && condition.wNextOp == IDENT_EMPTY;
}

} // namespace core
