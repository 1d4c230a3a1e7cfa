/*
 * Writes generated rules for Folioset over a scratch printer's rule list. They differ only in
 * their conditions; object and change are the same in each.
 */
#include "tests/benchmarks/BigRuleList.h"

#include "tests/support/RuleList.h"

namespace test {

using namespace platform;

void installBigRuleList(const ScratchPrinter& printer, int ruleCount)
{
    // 4 x 5 x 5 sets of conditions, which is as many rows as a table has.
    constexpr StringView printTypes[] = {u"Same", u"Single", u"Double", u"Blank"};
    constexpr StringView trays[] = {u"Tray1", u"Tray2", u"Tray3", u"Tray4", u"Bypass"};
    constexpr StringView jobKeys[] = {u"MediaType", u"VQDuplex", u"Finisher", u"Fold", u"PageSize"};

    std::vector<Rule> rules;
    rules.reserve(ruleCount);
    // The index is read as three digits. Rule 57 takes Single (57 % 4 = 1), Bypass (14 % 5 = 4)
    // and Finisher (57 / 20 = 2). From rule 100 on the conditions repeat.
    for (int i = 0; i < ruleCount; ++i) {
        // The expression is postfix and names the conditions by position.
        rules.push_back({.conditions = {condition(u"FL-PrintType", u"IDENT_EQU", printTypes[i % 4]),
                                        condition(u"FL-InputSlot", u"IDENT_EQU", trays[i / 4 % 5]),
                                        condition(jobKeys[i / 20 % 5], u"IDENT_NEQU", u"None")},
                         .expression = u"0 1 IDENT_AND 2 IDENT_AND",
                         .object = naming(u"FL-PrintType"),
                         .change = naming(u"FL-PrintType", u"Same")});
    }
    printer.writeList(ScratchPrinter::kRuleList, Dictionary{{u"Folioset", ruleListEntry(rules)}});
}

} // namespace test
