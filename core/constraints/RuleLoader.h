#pragma once

#include "core/constraints/RuleTable.h"

namespace core {

/// Makes the table of a plug-in's entry of the rule list, dropping what is malformed. Null when the entry
/// lacks "CONDITIONS", "CONDITIONS2ND" or "CST", or one of them is empty.
std::unique_ptr<CSTHelpTable> LoadRuleTable(const Value& entry);

} // namespace core
