#pragma once

#include "core/constraints/Comparison.h"

// The driver's own constraints, beyond the PPD's. The file's format is described in docs/rule-list.md.

namespace core {

struct CSTOptionRecord {
    Identifier instruction = kNoIdentifier;
    std::int32_t id = 0; ///< for O_OPE_HINT, the hint's number
};

struct CSTRule {
    Identifier instruction = kNoIdentifier;
    std::int32_t lpCondition = 0; ///< in a loaded rule, the row of the table that its conditions start in
    std::int8_t NumCondition = 0;
    std::span<const CSTConditionItem> conditions; ///< in a built-in rule
    std::int32_t iStepOfCondition2nd = 0;
    std::span<const std::int32_t> tokens;
    CSTConditionItem Object; ///< the target, and for a value change its new value
    CSTConditionItem Change; ///< the item to disable, or the change to propose for a list row
    std::span<const CSTOptionRecord> options;

    /// NumCondition, held to what an expression can name.
    std::size_t conditionCount() const;
};

using Rules = std::span<const CSTRule>;

/// What closes a built-in table: `const std::array cstDefinition{EndRule()};`.
CSTRule EndRule();
/// The rules before the end rule. A rule's position is its index here.
Rules WalkRules(Rules);

/// A plug-in's entry of the rule list. Its rules point into it, so it stays where it is made.
struct CSTHelpTable {
    static constexpr std::size_t kMaxRows = 100;
    static constexpr std::size_t kSlotsPerRow = 20;

    CSTHelpTable() = default;
    CSTHelpTable(const CSTHelpTable&) = delete;
    CSTHelpTable& operator=(const CSTHelpTable&) = delete;

    Rules walk() const { return WalkRules(ruleSlots); }
    /// Null for an empty slot. The rows are one run, so a rule's conditions may go on in the next row.
    const CSTConditionItem* condition(const CSTRule&, std::size_t number) const;

    std::vector<std::optional<CSTConditionItem>> conditionSlots;
    std::vector<std::vector<std::int32_t>> tokenRows;
    std::vector<CSTOptionRecord> optionSlots;
    std::vector<CSTRule> ruleSlots; ///< up to the first that could not be read, which hides the rest
};

/// Loads the plug-in's entry into its context. Without an entry there is no table; a format error gives
/// kBadArgument and a table without rules.
Status PDECoreCreateCSTHelpTableArgument(PrintSession);
void PDECoreDeleteCSTHelpTableArgument(PrintSession);
const CSTHelpTable* PDECoreGetCSTHelpTablePtrArgument(PrintSession);

/// The plug-in's entry of the rule list, of whatever type. Reads the file.
Value PDECoreCreateCustomDictionaryArgument(PrintSession);

} // namespace core
