#pragma once

#include "core/constraints/Expression.h"
#include "core/constraints/RuleTable.h"
#include "core/constraints/ValueCache.h"
#include "folioset/lists/Row.h"

// The rule list's rules as they apply to one row of a list. Unlike the passes over controls they know
// neither IDENT_NOT nor IDENT_EMPTY, and take a key's text before its number.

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
    PrintSession session() const { return m_session; }

private:
    std::optional<String> text(const String& key);
    std::optional<String> cfFLGetPpdSelectionArgument(const String& keyword);

    PrintSession m_session;
    ValueCache m_values;
    std::vector<PPDSelectionItem> m_selections;
};

/// A rule with everything settled that is the same for all rows. It points into the rule table.
struct RowRule {
    struct RowCondition {
        std::size_t number;
        RowField field;
        const CSTConditionItem* condition;
    };

    ConditionResults settled;
    std::vector<RowCondition> rowConditions;
    std::span<const std::int32_t> tokens;
};

/// None for a rule that lacks some of its conditions, and so holds for no row.
std::optional<RowRule> PrepareRowRule(const CSTHelpTable&, const CSTRule&, JobValues&);
bool bFLCstMatchConditionArgument(const RowRule&, const FoliosetRow&);

} // namespace folioset
