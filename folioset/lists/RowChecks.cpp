/*
 * Tests exception rows against the rules for the list editor and marks those that break one. Both
 * checks first clear old marks, since matching only ever sets them, and then go through the rules
 * on the outside and the rows on the inside, so that each rule is prepared once for all rows. The
 * full check covers all lists; the other covers the current list and also records rule positions
 * for later proposals.
 */
#include "folioset/lists/RowChecks.h"

#include "folioset/editor/EditorTable.h"
#include "folioset/lists/RowRules.h"

namespace folioset {

namespace {

/// Calls `visit(position, rule)` for each rule that concerns the list editor and has all its conditions.
template <typename Visitor>
void ForEachRowRule(const CSTHelpTable& table, PrintSession session, Visitor visit)
{
    JobValues job(session);
    const Rules rules = table.walk();
    // The position counts skipped rules too, so it stays usable as an index into ruleSlots and,
    // once recorded in a row, into the rules.
    for (std::size_t position = 0; position < rules.size(); ++position) {
        if (!bListEditEntry(rules[position].Object.FeatureName))
            continue;
        if (auto rule = PrepareRowRule(table, rules[position], job))
            visit(position, *rule);
    }
}

/// Marks the row and its list if the row breaks the rule, and tells whether it does.
bool MarkIfBroken(RowRule& rule, FoliosetRow& row, FoliosetListEntry& list)
{
    // Body rows and the free row are ruled out before any matching.
    if (!row.isException() || !bFLCstMatchConditionArgument(rule, list, row))
        return false;
    row.conflict = true;
    list.conflictMark = true;
    return true;
}

} // namespace

void oFLCstUpdateUIConstraintsFullArgument(FoliosetPluginContext& context)
{
    const CSTHelpTable* table = PDECoreGetCSTHelpTablePtrArgument(context.printSession);
    // Returning here leaves the existing marks as they are.
    if (!table || table->ruleSlots.empty())
        return;

    for (int list = 0; list < kMaxLists; ++list) {
        context.listTable[list].conflictMark = false;
        for (FoliosetRow& row : context.listRows[list])
            row.conflict = false;
    }
    ForEachRowRule(*table, context.printSession, [&](std::size_t, RowRule& rule) {
        for (int list = 0; list < kMaxLists; ++list) {
            for (FoliosetRow& row : context.listRows[list])
                MarkIfBroken(rule, row, context.listTable[list]);
        }
    });
}

void oFLCstUpdateUIConstraintsArgument(FoliosetPluginContext& context)
{
    const CSTHelpTable* table = PDECoreGetCSTHelpTablePtrArgument(context.printSession);
    if (!table)
        return;

    for (FoliosetRow& row : context.currentRows()) {
        row.conflict = false;
        row.changeRules.clear();
    }
    ForEachRowRule(*table, context.printSession, [&](std::size_t position, RowRule& rule) {
        const bool proposesChange = table->ruleSlots[position].instruction == M_OPE_VRCHG;
        for (FoliosetRow& row : context.currentRows()) {
            // MarkIfBroken must stand first: the row has to be marked even if the rule proposes no
            // change or the record is full. A 31st value-change rule still marks the row but is
            // not recorded.
            if (MarkIfBroken(rule, row, context.currentEntry()) && proposesChange
                && row.changeRules.size() < FoliosetRow::kMaxChangeRules)
                row.changeRules.push_back(position);
        }
    });
}

} // namespace folioset
