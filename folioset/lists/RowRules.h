#pragma once

#include "core/constraints/Expression.h"
#include "core/constraints/RuleTable.h"
#include "core/constraints/ValueCache.h"
#include "folioset/lists/Row.h"

#include <bitset>

// The rule list's rules as they apply to one row of a list. A row has the settings of its own and the punch
// and staple option of its list. Unlike the passes over controls they know neither IDENT_NOT nor
// IDENT_EMPTY, and take a key's text before its number.

namespace folioset {

struct PPDSelectionItem {
    String keyword;
    String choice;
};

/// The job's own settings, each read once for one check.
class JobValues {
public:
    explicit JobValues(PrintSession);

    bool meet(const CSTConditionItem&);

private:
    std::optional<String> text(const String& key);
    std::optional<String> cfFLGetPpdSelectionArgument(const String& keyword);

    PrintSession m_session;
    ValueCache m_values;
    std::vector<PPDSelectionItem> m_selections;
};

struct FoliosetListEntry;
using ListField = std::optional<String> FoliosetListEntry::*;

/// A rule with everything settled that is the same for all lists and rows. It points into the rule table.
struct RowRule {
    template <typename Field>
    struct Varying {
        std::size_t number;
        Field field;
        const CSTConditionItem* condition;
    };

    ConditionResults settled;
    std::vector<Varying<ListField>> listConditions;
    std::vector<Varying<RowField>> rowConditions;
    std::span<const std::int32_t> tokens;

    // What the expression gave for each combination of the list's and the row's conditions that has come
    // up, so that all rows that meet the same of them share one evaluation. A rule with more of them than
    // this is evaluated for each row.
    static constexpr std::size_t kMostRemembered = 6;
    std::bitset<std::size_t{1} << kMostRemembered> evaluated;
    std::bitset<std::size_t{1} << kMostRemembered> held;
};

/// None for a rule that lacks some of its conditions, and so holds for no row.
std::optional<RowRule> PrepareRowRule(const CSTHelpTable&, const CSTRule&, JobValues&);
bool bFLCstMatchConditionArgument(RowRule&, const FoliosetListEntry&, const FoliosetRow&);

} // namespace folioset
