/*
 * Decides whether a constraint rule holds for a row. PrepareRowRule settles the conditions on the
 * job through JobValues and notes, for those on the list or row, which field to compare.
 * bFLCstMatchConditionArgument then tests these fields for one list and row and evaluates the
 * rule's expression, keeping the outcome in the RowRule for later rows. A prepared rule is thus
 * valid only as long as the job's settings and the rule table stay unchanged.
 */
#include "folioset/lists/RowRules.h"

#include "core/constraints/Selections.h"
#include "core/ppd/Keywords.h"
#include "folioset/PluginContext.h"

#include <algorithm>

namespace folioset {

namespace {

constexpr ComparisonDialect kRowComparison{.knowsEmpty = false};
constexpr ExpressionDialect kRowExpression{.clearsOperand = false, .knowsNot = false};

/// Where a key of the list editor has its value: in the row or in its list. With neither it has none, and
/// meets no condition.
struct RowValueEntry {
    StringView key;
    RowField field = nullptr;
    ListField listField = nullptr;
};

// The count is kept by hand: with fewer entries than this, the spare ones would have an empty key.
constexpr std::size_t iCountPPDinDataBrowser = 10;
constexpr std::array<RowValueEntry, iCountPPDinDataBrowser> gstPPDinDB{{
    {key::kPrintType, &FoliosetRow::printType},
    {key::kInputSlot, &FoliosetRow::inputSlot},
    {key::kPunchSet, &FoliosetRow::punch},
    {.key = key::kPunchOption, .listField = &FoliosetListEntry::punchOption},
    {key::kIndexPrint},
    {key::kTabPosition},
    {key::kTextOnTab, &FoliosetRow::textOnTab},
    {key::kStapleSet, &FoliosetRow::staple},
    {.key = key::kStapleOption, .listField = &FoliosetListEntry::stapleOption},
    {key::kFinishStapling, &FoliosetRow::finishStapling},
}};

// A missing value fails whatever comparison the condition makes.
bool TextMeets(const std::optional<String>& text, const CSTConditionItem& condition)
{
    return text && ConditionHolds(condition, StringView(*text), kRowComparison);
}

} // namespace

JobValues::JobValues(PrintSession session)
    : m_session(session)
{
}

bool JobValues::meet(const CSTConditionItem& condition)
{
    // Text that is found decides alone: if it fails the condition, the number is not tried.
    if (const auto found = text(condition.FeatureName))
        return TextMeets(found, condition);
    const std::int32_t number = GetTicketNumber(m_session, condition.FeatureName).value_or(kNoNumber);
    return number != kNoNumber && ConditionHolds(condition, number, kRowComparison);
}

// Looks in the cache, then the ticket, then the PPD selections. A key found in none of them is not
// remembered, so it is looked up again next time.
std::optional<String> JobValues::text(const String& key)
{
    if (const auto cached = m_values.find(key))
        return String(*cached);
    if (auto chosen = GetTicketChoice(m_session, key)) {
        m_values.add({key, *chosen});
        return chosen;
    }
    // The page size gets no PPD selection in place of a ticket choice; meet then goes on to its
    // number.
    return key != keyword::kPageSize ? cfFLGetPpdSelectionArgument(key) : std::nullopt;
}

std::optional<String> JobValues::cfFLGetPpdSelectionArgument(const String& keyword)
{
    const auto cached = std::ranges::find(m_selections, keyword, &PPDSelectionItem::keyword);
    if (cached != m_selections.end())
        return cached->choice;
    auto choice = cfGetPpdSelection(m_session, keyword);
    if (choice)
        m_selections.push_back({keyword, *choice});
    return choice;
}

std::optional<RowRule> PrepareRowRule(const CSTHelpTable& table, const CSTRule& rule, JobValues& job)
{
    RowRule prepared{.tokens = rule.tokens};
    for (std::size_t number = 0; number < rule.conditionCount(); ++number) {
        const CSTConditionItem* condition = table.condition(rule, number);
        if (!condition)
            return std::nullopt;

        // A key listed with neither field, such as key::kTabPosition, takes none of the branches
        // below: the job is not asked, and its result stays as initialised.
        const auto* source = std::ranges::find(gstPPDinDB, condition->FeatureName, &RowValueEntry::key);
        if (source == gstPPDinDB.end())
            prepared.settled[number] = job.meet(*condition);
        else if (source->field)
            prepared.rowConditions.push_back({number, source->field, condition});
        else if (source->listField)
            prepared.listConditions.push_back({number, source->listField, condition});
    }
    return prepared;
}

bool bFLCstMatchConditionArgument(RowRule& rule, const FoliosetListEntry& list, const FoliosetRow& row)
{
    // Works on a copy, so that one row's results do not carry over to the next.
    ConditionResults results = rule.settled;
    std::size_t combination = 0;
    std::size_t varying = 0;
    const auto meet = [&](std::size_t number, const std::optional<String>& value,
                          const CSTConditionItem& condition) {
        const bool holds = TextMeets(value, condition);
        results[number] = holds;
        // Each result becomes the lowest bit: true, false, true gives binary 101, which is 5. The
        // conditions come in the same order for each row, so a bit keeps its meaning.
        combination = combination << 1 | std::size_t{holds};
        ++varying;
    };
    for (const auto& [number, field, condition] : rule.listConditions)
        meet(number, list.*field, *condition);
    for (const auto& [number, field, condition] : rule.rowConditions)
        meet(number, row.*field, *condition);

    // Six conditions give 64 combinations, the size of both bitsets. With more, the index could
    // run past them, so the rule is evaluated directly.
    if (varying > RowRule::kMostRemembered)
        return EvaluateExpression(rule.tokens, results, kRowExpression);
    if (!rule.evaluated[combination]) {
        rule.evaluated[combination] = true;
        rule.held[combination] = EvaluateExpression(rule.tokens, results, kRowExpression);
    }
    return rule.held[combination];
}

} // namespace folioset
