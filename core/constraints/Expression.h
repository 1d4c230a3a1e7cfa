#pragma once

#include <bitset>
#include <cstdint>
#include <functional>
#include <span>

// The postfix expression that combines a rule's conditions. It has two registers and a stack: the first
// condition number, and the first after each IDENT_PUSH, loads the result; every other loads the operand.
// So "0 1 AND PUSH 2 3 OR POP OR" is (c0 and c1) or (c2 or c3).

namespace core {

inline constexpr std::size_t kMaxConditions = 30;
using ConditionResults = std::bitset<kMaxConditions>;

/// The points on which the rule formats differ. The defaults are those of the rule list.
struct ExpressionDialect {
    bool startsWithFirstCondition = true; ///< else an empty expression never holds
    bool clearsOperand = true;            ///< after IDENT_AND and IDENT_OR
    bool knowsNot = true;                 ///< else IDENT_NOT is skipped like any unknown code
    std::size_t maxTokens = 60;
};

/// A token that did something, and the registers after it.
struct ExpressionStep {
    std::size_t position = 0;
    std::int32_t token = 0;
    bool result = false;
    bool operand = false;
    bool loadedOperand = false; ///< the token is a condition number, and went to the operand
};
using ExpressionTrace = std::function<void(const ExpressionStep&)>;

/// False also when it meets a condition number that no condition can have.
bool EvaluateExpression(std::span<const std::int32_t> tokens, ConditionResults, const ExpressionDialect& = {},
                        const ExpressionTrace& = {});

} // namespace core
