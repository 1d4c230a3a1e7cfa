#pragma once

#include "core/util/Strings.h"

// The words of all rule formats.

namespace core {

/// A word's code. Not scoped, since expressions mix these with condition numbers, which are all lower.
enum Identifier : std::int32_t {
    kNoIdentifier = 0,

    IDENTIFIER_MIN = 1000,
    IDENT_AND = 1003,
    IDENT_OR = 1004,
    IDENT_EQU = 1005,
    IDENT_NEQU = 1006,
    IDENT_EVENT = 1007, ///< a value change that sets the given value
    IDENT_COPY = 1009,  ///< one that copies another key's
    // "Greater" and "less" are said of the condition's number, not of the value that it is compared with.
    IDENT_GRT = 1010,
    IDENT_LST = 1011,
    IDENT_GRTEQ = 1012,
    IDENT_GRTEQ2 = 1013,
    IDENT_LSTEQ = 1014,
    IDENT_LSTEQ2 = 1015,
    IDENT_PUSH = 1016,
    IDENT_POP = 1017,
    IDENT_NOT = 1018,
    IDENT_EMPTY = 1019,
    IDENT_NONE = 1020, ///< ends an expression

    MAIN_OPERATOR_MIN = 1022, ///< ends a list of rules
    M_OPE_VRCHG = 1025,       ///< change a value, then gray out
    M_OPE_DPICO = 1026,       ///< disable one item of a popup or radio group
    M_OPE_HINT = 1028,
    MAIN_OPERATOR_MAX = 1029, ///< in a question: any instruction

    O_OPE_GOUT = 1031,
    O_OPE_HINT = 1035,
};

/// Names in the order of their codes, from IDENTIFIER_MIN. Those not listed above are known and do nothing.
using IdentifierTable = std::span<const StringView>;
extern const IdentifierTable kIDENTIFYERS1M;

std::optional<Identifier> FindIdentifier(StringView name, Case, IdentifierTable = kIDENTIFYERS1M);

/// An array of names (in exact case) and condition numbers. From the first element that is no string on,
/// the tokens are 0.
std::vector<std::int32_t> ReadTokens(const Array&, IdentifierTable = kIDENTIFYERS1M);

} // namespace core
