/*
 * Keeps a plug-in's rule table in its context and answers questions about rules.
 * PDECoreCreateCSTHelpTableArgument reads the file, loads the plug-in's entry and stores the
 * result; the rule-list pass then borrows the table as a plain pointer, which
 * PDECoreDeleteCSTHelpTableArgument or another load makes invalid.
 */
#include "core/constraints/RuleTable.h"

#include "core/constraints/Expression.h"
#include "core/constraints/RuleLoader.h"
#include "core/plugin/Context.h"
#include "core/settings/DriverFolder.h"
#include "core/settings/PropertyListFiles.h"

#include <algorithm>

namespace core {

std::size_t CSTRule::conditionCount() const
{
    // A count below 1 gives 0, which also keeps a negative one from turning into a huge size.
    return NumCondition > 0 ? std::min(static_cast<std::size_t>(NumCondition), kMaxConditions) : 0;
}

CSTRule EndRule()
{
    return {.instruction = MAIN_OPERATOR_MIN,
            .Object = {.wNextOp = IDENT_NONE},
            .Change = {.wNextOp = IDENT_NONE}};
}

Rules WalkRules(Rules rules)
{
    // A span without an end rule is walked to its end.
    return {rules.begin(), std::ranges::find(rules, MAIN_OPERATOR_MIN, &CSTRule::instruction)};
}

const CSTConditionItem* CSTHelpTable::condition(const CSTRule& rule, std::size_t number) const
{
    // Counted from the rule's first row: with lpCondition 2, number 3 is slot 43 and number 20 is
    // slot 60, the start of row 3.
    const std::size_t slot = static_cast<std::size_t>(rule.lpCondition) * kSlotsPerRow + number;
    return slot < conditionSlots.size() && conditionSlots[slot] ? &*conditionSlots[slot] : nullptr;
}

Status PDECoreCreateCSTHelpTableArgument(PrintSession session)
{
    PDECoreContext* context = PDECoreGetContextArgument(session);
    const Value entry = PDECoreCreateCustomDictionaryArgument(session);
    if (!context || !entry)
        return kNoError;

    context->cstHelpTable = LoadRuleTable(entry);
    if (context->cstHelpTable)
        return kNoError;

    // The end rule alone makes the walk empty, so the rule-list pass finds a table and does
    // nothing.
    context->cstHelpTable = std::make_unique<CSTHelpTable>();
    context->cstHelpTable->ruleSlots = {EndRule()};
    return kBadArgument;
}

void PDECoreDeleteCSTHelpTableArgument(PrintSession session)
{
    if (PDECoreContext* context = PDECoreGetContextArgument(session))
        context->cstHelpTable.reset();
}

const CSTHelpTable* PDECoreGetCSTHelpTablePtrArgument(PrintSession session)
{
    const PDECoreContext* context = PDECoreGetContextArgument(session);
    return context ? context->cstHelpTable.get() : nullptr;
}

Value PDECoreCreateCustomDictionaryArgument(PrintSession session)
{
    const PDECoreContext* context = PDECoreGetContextArgument(session);
    if (!context)
        return {};
    const auto root = MyPListCreateDictionaryMutableFromPath(PDECoreCopyCSTPlistPathString());
    return root ? (*root)[context->pluginName] : Value();
}

} // namespace core
