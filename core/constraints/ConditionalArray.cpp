/*
 * Picks the entry of a conditional array that fits the present settings. Each entry in turn is
 * read into conditions and tokens, its conditions are checked against the session, and the postfix
 * expression joins the results. The first entry that holds ends the search, so the order of the
 * array is the order of precedence.
 */
#include "core/constraints/ConditionalArray.h"

#include "core/constraints/Expression.h"
#include "core/constraints/Matching.h"
#include "core/util/Lookups.h"

namespace core {

namespace {

constexpr std::size_t kMaxTextBytes = 255;

using CSTItemCondition = CSTConditionItem;

struct CSTItemConditionsEntry {
    CSTItemChoice choice;
    std::vector<CSTItemCondition> conditions;
    std::vector<std::int32_t> tokens;
};

CSTItemCondition ReadCondition(const Value& element)
{
    // An unknown operation becomes kNoIdentifier, which no comparison accepts, so the condition is
    // false.
    const auto operation = FindIdentifier(StringAt(element, u"Operation").value_or(u""), Case::Exact);
    return {.FeatureName = AsciiAt(element, u"Name", kMaxTextBytes),
            .FeatureItem = AsciiAt(element, u"STRING", kMaxTextBytes),
            .FeatureValue = Int32At(element, u"Value").value_or(0),
            .wNextOp = operation.value_or(kNoIdentifier)};
}

CSTItemConditionsEntry ReadEntry(const Value& element)
{
    CSTItemConditionsEntry entry;
    if (const auto conditions = ArrayAt(element, u"Conditions")) {
        entry.choice = {Int32At(element, u"Value").value_or(0), StringAt(element, u"STRING")};
        for (const Value& condition : *conditions) {
            if (!condition.dictionary() || entry.conditions.size() == kMaxConditions)
                break;
            entry.conditions.push_back(ReadCondition(condition));
        }
    }
    if (const auto words = ArrayAt(element, u"Conditions2nd"))
        entry.tokens = ReadTokens(*words);
    return entry;
}

bool EntryHolds(const CSTItemConditionsEntry& entry, PrintSession session)
{
    ConditionResults results;
    // Bits past the last condition stay false: with two conditions read, token 5 counts as a false
    // one.
    for (std::size_t i = 0; i < entry.conditions.size(); ++i)
        results[i] = SettingsMeet(entry.conditions[i], session);
    return EvaluateExpression(entry.tokens, results);
}

} // namespace

std::optional<CSTItemChoice> MyCSTItemConditionsArrayGetTrayIndex(const CSTItemConditionsArray& entries,
                                                                  PrintSession session)
{
    for (const Value& element : entries) {
        // An element that is no dictionary ends the search as if the array stopped there.
        if (!element.dictionary())
            break;
        const CSTItemConditionsEntry entry = ReadEntry(element);
        if (EntryHolds(entry, session))
            return entry.choice;
    }
    return std::nullopt;
}

} // namespace core
