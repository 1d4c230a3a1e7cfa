/*
 * Checks the two halves of a rule's condition apart from any dialog: comparing one value with one
 * condition, and combining the outcomes through a postfix expression. Outcomes come in as a bit
 * mask with condition 0 in the lowest bit, and the expression works on a result, an operand and a
 * stack. Most checks turn a series of outcomes into a string of 0 and 1, one digit per input; the
 * dialect structures switch single features off or on.
 */
#include "core/constraints/Comparison.h"
#include "core/constraints/Expression.h"
#include "tests/support/RuleList.h"

#include <gtest/gtest.h>

namespace test {
namespace {

using namespace core;

/// The outcomes for (c1, c0) = 00, 01, 10, 11, while c2 holds and c3 does not.
std::string truthTable(StringView expression, const ExpressionDialect& dialect = {})
{
    // The mask runs from 0100 to 0111: bit 2 stays set, bit 3 clear, and the two low bits count
    // up. Condition 0 alone therefore reads "0101", condition 1 "0011".
    std::string outcomes;
    for (unsigned conditions = 0b0100; conditions <= 0b0111; ++conditions)
        outcomes += EvaluateExpression(ReadTokens(words(expression)), conditions, dialect) ? '1' : '0';
    return outcomes;
}

String repeated(StringView text, int times)
{
    String result;
    while (times-- > 0)
        result += text;
    return result;
}

TEST(Expression, CombinesConditions)
{
    // The first number loads the result, the next the operand. After a push a number loads the
    // result afresh, and a pop fetches the operand, so the seventh row means c0 and not (c1 and
    // c2). A pop from an empty stack keeps the operand, unknown tokens are skipped and IDENT_NONE
    // ends the expression. Number 29 is still valid; 30 or -1 makes the whole expression false.
    const std::pair<StringView, const char*> cases[] = {
        {u"", "0101"},
        {u"1", "0011"},
        {u"0 IDENT_NOT", "1010"},
        {u"0 1 IDENT_AND", "0001"},
        {u"0 1 IDENT_OR", "0111"},
        {u"0 1 IDENT_AND IDENT_PUSH 2 3 IDENT_AND IDENT_POP IDENT_OR", "0001"},
        {u"0 IDENT_PUSH 1 IDENT_PUSH 2 IDENT_POP IDENT_AND IDENT_NOT IDENT_POP IDENT_AND", "0100"},
        {u"0 1 IDENT_POP IDENT_AND", "0001"},
        {u"0 IDENT_EQU 5000 1 IDENT_OR", "0111"},
        {u"0 IDENT_NONE IDENT_NOT 30", "0101"},
        {u"2 29", "1111"},
        {u"2 30", "0000"},
        {u"2 -1", "0000"},
    };
    for (const auto& [expression, outcomes] : cases)
        EXPECT_EQ(truthTable(expression), outcomes) << platform::toUtf8(expression);
}

TEST(Expression, DialectsDiffer)
{
    // 60 numbers and the operator make 61 tokens. The usual limit cuts the last one off, so the
    // negation is lost unless maxTokens is 61.
    const String longOne = repeated(u"0 ", 60) + u"IDENT_NOT";
    const struct {
        StringView expression;
        ExpressionDialect dialect;
        const char* usually;
        const char* inDialect;
    } cases[] = {
        {u"", {.startsWithFirstCondition = false}, "0101", "0000"},
        {u"0 1 IDENT_AND IDENT_AND", {.clearsOperand = false}, "0000", "0001"},
        {u"0 IDENT_NOT", {.knowsNot = false}, "1010", "0101"},
        {longOne, {.maxTokens = 61}, "0101", "1010"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(truthTable(each.expression), each.usually);
        EXPECT_EQ(truthTable(each.expression, each.dialect), each.inDialect);
    }
}

TEST(Expression, IgnoresAPushOntoAFullStack)
{
    // The stack holds 30 values. After 29 pushes c1 still fits and the pop returns it, giving
    // "0011". After 30 the push of c1 is dropped and the pop returns c0, giving "0101".
    const auto pushes = [](int count) {
        return u"0 " + repeated(u"IDENT_PUSH ", count) + u"1 IDENT_PUSH 2 IDENT_POP IDENT_AND";
    };
    EXPECT_EQ(truthTable(pushes(29)), "0011");
    EXPECT_EQ(truthTable(pushes(30)), "0101");
}

TEST(Expression, TracesTheStepsThatDoSomething)
{
    using Step = std::tuple<std::size_t, std::int32_t, bool, bool, bool>;
    std::vector<Step> steps;
    EvaluateExpression(
        ReadTokens(words(u"0 IDENT_EQU 1 IDENT_OR IDENT_NONE 0")), 0b10, {}, [&](const ExpressionStep& step) {
            steps.emplace_back(step.position, step.token, step.result, step.operand, step.loadedOperand);
        });
    // Position 1 is missing because IDENT_EQU does nothing in an expression, and IDENT_NONE stops
    // the run before the final 0. The operator's step shows the operand already cleared.
    EXPECT_EQ(steps, (std::vector<Step>{{0, 0, false, false, false},
                                        {2, 1, false, true, true},
                                        {3, IDENT_OR, true, false, false}}));
}

TEST(Comparison, OperatorsByKindOfValue)
{
    // The type of the value decides whether the condition's 5 or its "On" is compared. Order reads
    // from the condition's side: IDENT_GRT holds for 2 because 5 > 2. The last value is absent and
    // fails even IDENT_NEQU. With knowsBits, IDENT_AND tests for common bits: 5 & 2 is 0, 5 & 7 is
    // not.
    const ConditionValue values[] = {2, 5, 7, StringView(u"On"), StringView(u"on"), StringView(), {}};
    const struct {
        Identifier operation;
        const char* outcomes;
        ComparisonDialect dialect;
    } cases[] = {
        {IDENT_EQU, "0101000"},
        {IDENT_NEQU, "1010110"},
        {IDENT_GRT, "1000000"},
        {IDENT_LST, "0010000"},
        {IDENT_GRTEQ, "1100000"},
        {IDENT_GRTEQ2, "1100000"},
        {IDENT_LSTEQ, "0110000"},
        {IDENT_LSTEQ2, "0110000"},
        {IDENT_EMPTY, "0000011"},
        {IDENT_AND, "0000000"},
        {kNoIdentifier, "0000000"},
        {IDENT_EMPTY, "0000000", {.knowsEmpty = false}},
        {IDENT_GRT, "0000000", {.knowsOrder = false}},
        {IDENT_AND, "0110000", {.knowsBits = true}},
        {IDENT_OR, "1110000", {.knowsBits = true}},
    };
    for (const auto& each : cases) {
        std::string outcomes;
        for (const ConditionValue& value : values)
            outcomes += ConditionHolds({u"Key", u"On", 5, each.operation}, value, each.dialect) ? '1' : '0';
        EXPECT_EQ(outcomes, each.outcomes) << each.operation;
    }
}

} // namespace
} // namespace test
