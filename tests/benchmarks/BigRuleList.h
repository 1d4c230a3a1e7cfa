#pragma once

#include "tests/support/ScratchPrinter.h"

namespace test {

/// Replaces the rule list by one for Folioset whose rules all concern the list editor. Each has three
/// conditions: two on a row's values, and one on the ticket or the PPD.
void installBigRuleList(const ScratchPrinter&, int ruleCount);

} // namespace test
