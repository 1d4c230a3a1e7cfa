/*
 * Turns rules that carry their own conditions into the flat tables of a rule list entry.
 * Conditions and expression words go into two row tables, and each rule's entry refers to its rows
 * by number.
 */
#include "tests/support/RuleList.h"

#include <algorithm>

namespace test {

using namespace platform;

namespace {

// Appends the row only if no equal one is there, then returns the index of the first match.
// Expressions "0", "0 1 IDENT_AND" and "0" thus get rows 0, 1 and 0.
std::ptrdiff_t rowNumber(const Array& rows, const Array& row)
{
    if (std::ranges::count(rows, Value(row)) == 0)
        rows.append(row);
    return std::ranges::find(rows, Value(row)) - rows.begin();
}

Dictionary option(StringView instruction, int id)
{
    return {{u"instruction", instruction}, {u"id", id}};
}

} // namespace

Dictionary condition(StringView key, StringView operation, StringView text)
{
    // A condition on text carries -1 as its number.
    return condition(key, operation, -1, text);
}

Dictionary condition(StringView key, StringView operation, int number, StringView text)
{
    return {
        {u"FeatureName", key}, {u"wNextOp", operation}, {u"FeatureValue", number}, {u"FeatureItem", text}};
}

Dictionary naming(StringView key, StringView choice)
{
    return condition(key, u"IDENT_NONE", choice);
}

Array words(StringView text)
{
    Array result;
    for (const StringView word : split(text, u' ')) {
        // Repeated spaces yield empty pieces, which must not become tokens.
        if (!word.empty())
            result.append(word);
    }
    return result;
}

Dictionary ruleListEntry(const std::vector<Rule>& rules)
{
    const Array conditionRows;
    const Array tokenRows;
    const Array entries;
    for (const Rule& rule : rules) {
        // The enum's order has to match the OPTION array below: Hint2 is written as index 2 with
        // NumOpt 1. None becomes 3, past the last option, and its NumOpt of 0 says that no option
        // applies.
        entries.append(Dictionary{{u"instruction", rule.instruction},
                                  {u"lpCondition", rowNumber(conditionRows, rule.conditions)},
                                  {u"NumCondition", rule.conditions.size()},
                                  {u"lpCondition2nd", rowNumber(tokenRows, words(rule.expression))},
                                  {u"iStepOfCondition2nd", 0},
                                  {u"lpOpt", static_cast<int>(rule.option)},
                                  {u"NumOpt", rule.option == RuleOption::None ? 0 : 1},
                                  {u"Object", Value(rule.object).deepCopy()},
                                  {u"Change", Value(rule.change).deepCopy()}});
    }
    return {{u"CONDITIONS", conditionRows},
            {u"CONDITIONS2ND", tokenRows},
            {u"OPTION", Array{option(u"O_OPE_GOUT", 0), option(u"O_OPE_HINT", 1), option(u"O_OPE_HINT", 2)}},
            {u"CST", entries}};
}

} // namespace test
