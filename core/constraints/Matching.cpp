/*
 * Answers whether a rule holds, judged by the controls, by the session's settings or by settings
 * that the caller lists. RuleHolds does the common work: it judges the conditions with the
 * function it is given, then lets EvaluateExpression join the results. ScopeMeets asks a control
 * first and falls back to SettingsMeet, which tries the ticket's number, then a text, then the
 * default. bMatchLimitedConditionArgument works on lists of settings and looks through both the
 * context's UI constraints and its loaded rules.
 */
#include "core/constraints/Matching.h"

#include "core/constraints/Expression.h"
#include "core/constraints/Selections.h"
#include "core/plugin/Context.h"
#include "core/ppd/Keywords.h"
#include "core/ppd/TicketItems.h"

#include <algorithm>

namespace core {

namespace {

using Settings = std::span<const CstKeyValueItem>;

std::optional<String> FindText(const String& key, PrintSession session, ValueCache* cache)
{
    // kSupportPageSize is looked up afresh on each call, since reading it from the cache is ruled
    // out.
    if (cache && key != keyword::kSupportPageSize) {
        if (const auto cached = cache->find(key))
            return String(*cached);
    }
    auto text = cache ? GetTicketOrTrayChoice(session, key) : GetTicketChoice(session, key);
    // Page size has no fallback here, so its absence reaches SettingsMeet, which judges it by
    // kNoNumber.
    if (!text && key != keyword::kPageSize)
        text = cfGetPpdSelection(session, key);
    if (text && cache)
        cache->add({key, *text});
    return text;
}

bool ScopeMeets(const CSTConditionItem& condition, const ConstraintScope& scope, ValueCache* cache)
{
    // Only a condition with a number of 0 or more looks at the control's value; a key that no
    // control shows is left to the settings.
    if (condition.FeatureValue >= 0) {
        if (const auto target = scope.targetOf(condition.FeatureName))
            return ConditionHolds(condition, target->control.value());
    }
    return SettingsMeet(condition, scope.session, cache);
}

/// The rule is a loaded one when there is a table.
template <typename Judge>
bool RuleHolds(const CSTRule& rule, const CSTHelpTable* table, Judge holds)
{
    if (!table && rule.conditions.size() < rule.conditionCount())
        return false;

    ConditionResults results;
    for (std::size_t i = 0; i < rule.conditionCount(); ++i) {
        const CSTConditionItem* condition = table ? table->condition(rule, i) : &rule.conditions[i];
        // A condition that cannot be found makes the whole rule false, even if the expression does
        // not use it.
        if (!condition)
            return false;
        results[i] = holds(*condition);
    }
    return EvaluateExpression(rule.tokens, results);
}

/// Whether the rule holds on the given settings alone.
bool bUIConstLimitedCond1(const CSTHelpTable& table, const CSTRule& rule, Settings given)
{
    return RuleHolds(rule, &table, [given](const CSTConditionItem& condition) {
        const auto setting = std::ranges::find(given, condition.FeatureName, &CstKeyValueItem::key);
        // A key that is not among the given settings fails, IDENT_NEQU included. The value goes in
        // as a text, so the ordering operators fail here too.
        return setting != given.end() && ConditionHolds(condition, StringView(setting->value));
    });
}

bool Contains(Settings settings, StringView key, OptionalText value)
{
    return std::ranges::any_of(settings, [&](const CstKeyValueItem& setting) {
        return setting.key == key && (!value || setting.value == *value);
    });
}

} // namespace

bool SettingsMeet(const CSTConditionItem& condition, PrintSession session, ValueCache* cache)
{
    const String& key = condition.FeatureName;
    // A number in the ticket decides at once, also for a text condition, whose -1 is then what it
    // is compared with.
    if (const auto number = GetTicketNumber(session, key))
        return ConditionHolds(condition, *number);

    if (condition.FeatureValue == kByText) {
        if (const auto text = FindText(key, session, cache))
            return ConditionHolds(condition, StringView(*text));
        if (key == keyword::kPageSize)
            return ConditionHolds(condition, kNoNumber);
    }

    // With no default either, the key stands for nothing, and only IDENT_EMPTY holds.
    const auto standard = bGetPMTicketDefault(key);
    return ConditionHolds(condition, standard ? ConditionValue(*standard) : ConditionValue());
}

bool bMatchConditionArgument(const ConstraintScope& scope, const CSTRule& builtIn)
{
    return RuleHolds(builtIn, nullptr, [&](const CSTConditionItem& condition) {
        return ScopeMeets(condition, scope, nullptr);
    });
}

bool bMatchConditionWithPlistArgument(const ConstraintScope& scope, const CSTHelpTable& table,
                                      const CSTRule& rule, ValueCache& cache)
{
    return RuleHolds(rule, &table,
                     [&](const CSTConditionItem& condition) { return ScopeMeets(condition, scope, &cache); });
}

bool bMatchLimitedConditionArgument(Settings given, Settings affected, Identifier instruction,
                                    PrintSession session)
{
    const PDECoreContext* context = PDECoreGetContextArgument(session);
    if (!context)
        return false;

    const auto constraintApplies = [&](const UIConstraint& constraint) {
        // An empty choice2 stands for any choice: with option2 "Duplex", whatever value the
        // affected settings give Duplex matches.
        const OptionalText choice = constraint.choice2.empty() ? OptionalText() : constraint.choice2;
        return Contains(given, constraint.option1, constraint.choice1)
               && Contains(affected, constraint.option2, choice);
    };
    const CSTHelpTable* table = context->cstHelpTable.get();
    // This dereferences the table, so it may run only behind the test for one in the last line.
    const auto ruleApplies = [&](const CSTRule& rule) {
        return (instruction == MAIN_OPERATOR_MAX || rule.instruction == instruction)
               && Contains(affected, rule.Change.FeatureName, rule.Change.FeatureItem)
               && bUIConstLimitedCond1(*table, rule, given);
    };
    return std::ranges::any_of(context->uiConstraints.records, constraintApplies)
           || (table && std::ranges::any_of(table->walk(), ruleApplies));
}

} // namespace core
