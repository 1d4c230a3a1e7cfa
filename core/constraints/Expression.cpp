/*
 * Evaluates a postfix expression over condition results that are already known. EvaluateExpression
 * walks the tokens up to IDENT_NONE or the dialect's limit, loads condition numbers into the
 * Machine and lets it carry out the operators. What the result register holds at the end is the
 * answer.
 */
#include "core/constraints/Expression.h"

#include "core/constraints/Identifiers.h"

#include <algorithm>

namespace core {

namespace {

constexpr std::size_t kStackDepth = 30;

struct Machine {
    bool result = false;
    bool operand = false;
    bool loadsResult = true;
    std::bitset<kStackDepth> stack;
    std::size_t depth = 0;

    void load(bool outcome)
    {
        (loadsResult ? result : operand) = outcome;
        loadsResult = false;
    }

    /// False for a code that is no operator.
    bool operate(std::int32_t code, const ExpressionDialect& dialect)
    {
        switch (code) {
        case IDENT_AND:
        case IDENT_OR:
            result = code == IDENT_AND ? result && operand : result || operand;
            // With a cleared operand, a second IDENT_AND without a new condition gives false, and
            // a second IDENT_OR changes nothing.
            operand = operand && !dialect.clearsOperand;
            return true;
        case IDENT_PUSH:
            if (depth < kStackDepth)
                stack[depth++] = result;
            loadsResult = true;
            return true;
        case IDENT_POP:
            // In "0 1 AND PUSH 2 3 OR POP OR" with only c3 true, the saved false comes back as the
            // operand beside a true result, and the last OR gives true.
            if (depth > 0)
                operand = stack[--depth];
            return true;
        case IDENT_NOT:
            if (dialect.knowsNot)
                result = !result;
            return dialect.knowsNot;
        default: return false;
        }
    }
};

} // namespace

bool EvaluateExpression(std::span<const std::int32_t> tokens, ConditionResults conditions,
                        const ExpressionDialect& dialect, const ExpressionTrace& trace)
{
    // An empty expression thus answers with condition 0; otherwise the first condition number
    // overwrites this value.
    Machine machine{.result = dialect.startsWithFirstCondition && conditions[0]};
    const std::size_t count = std::min(tokens.size(), dialect.maxTokens);
    for (std::size_t position = 0; position < count && tokens[position] != IDENT_NONE; ++position) {
        const std::int32_t token = tokens[position];
        const bool isCondition = token < IDENTIFIER_MIN;
        const bool loadsOperand = isCondition && !machine.loadsResult;
        if (isCondition) {
            // Numbers from 30 to 999 and negative ones make the whole expression false, whatever
            // was worked out before.
            if (token < 0 || std::cmp_greater_equal(token, kMaxConditions))
                return false;
            machine.load(conditions[token]);
        } else if (!machine.operate(token, dialect)) {
            continue;
        }
        if (trace)
            trace({position, token, machine.result, machine.operand, loadsOperand});
    }
    return machine.result;
}

} // namespace core
