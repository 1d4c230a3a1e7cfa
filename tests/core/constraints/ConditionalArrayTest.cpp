/*
 * Checks how a value is picked from an array of conditional entries: they are tried in order and
 * the first whose conditions hold supplies text and number. The entries test a setting of the
 * sample printer, so the operation alone decides whether one holds, and a second entry that holds
 * shows whether the search went on.
 */
#include "core/constraints/ConditionalArray.h"

#include "tests/core/constraints/PaneFixture.h"

namespace test {
namespace {

// The number -1 has the condition compared by its text: IDENT_NEQU "None" holds on the sample
// printer, IDENT_EQU does not.
Dictionary entry(StringView result, StringView operation, StringView expression = {})
{
    const Dictionary unit{
        {u"Name", u"VQPunchUnit"}, {u"Operation", operation}, {u"Value", -1}, {u"STRING", u"None"}};
    return {{u"STRING", result},
            {u"Value", 7},
            {u"Conditions", Array{unit}},
            {u"Conditions2nd", words(expression)}};
}

using ConditionalArray = PaneFixture;

TEST_F(ConditionalArray, TheFirstEntryThatHoldsGivesTheValue)
{
    const Dictionary holds = entry(u"last", u"IDENT_NEQU");
    const Dictionary withoutConditions{{u"STRING", u"unread"}, {u"Conditions2nd", words(u"0 IDENT_NOT")}};
    const Dictionary badCondition = entry(u"first", u"IDENT_NEQU", u"1");
    // The condition at position 1 would hold, and the expression asks for just that one, yet the
    // malformed neighbour at position 0 keeps the entry from being chosen.
    badCondition.set(u"Conditions", Array{u"no condition", holds[u"Conditions"].array().value()[0]});

    // Names of operations and operators count in exact case, and condition number 30 is out of
    // range and makes the entry fail. An entry without conditions can win through "0 IDENT_NOT",
    // but then its text is not read. Something that is no dictionary ends the search, even with a
    // good entry behind it.
    const std::pair<Array, const char*> cases[] = {
        {{entry(u"first", u"IDENT_NEQU"), holds}, "first"},
        {{entry(u"first", u"IDENT_EQU"), holds}, "last"},
        {{entry(u"first", u"IDENT_EQU")}, "none holds"},
        {{entry(u"first", u"ident_nequ"), holds}, "last"},
        {{entry(u"first", u"IDENT_EQU", u"0 IDENT_NOT"), holds}, "first"},
        {{entry(u"first", u"IDENT_EQU", u"0 ident_not"), holds}, "last"},
        {{entry(u"first", u"IDENT_NEQU", u"0 30"), holds}, "last"},
        {{badCondition, holds}, "last"},
        {{withoutConditions, holds}, "no text"},
        {{u"no entry", holds}, "none holds"},
    };
    for (const auto& [entries, expected] : cases) {
        const auto choice = MyCSTItemConditionsArrayGetTrayIndex(entries, scope.session);
        EXPECT_EQ(choice ? platform::toUtf8(choice->STRING.value_or(u"no text")) : "none holds", expected);
    }
    EXPECT_EQ(MyCSTItemConditionsArrayGetTrayIndex({holds}, scope.session).value().Value, 7);
}

} // namespace
} // namespace test
