/*
 * Turns the words of the rule formats into codes by their position in one table: a name's code is
 * IDENTIFIER_MIN plus its index. ReadTokens uses that search to make an array of words into the
 * numbers that an expression runs on, where a word outside the table is read as a number.
 */
#include "core/constraints/Identifiers.h"

namespace core {

namespace {

// clang-format off
constexpr StringView kNames[] = {
    u"IDENTIFIER_MIN", u"IDENT_RPD", u"IDENT_LPD", u"IDENT_AND", u"IDENT_OR", u"IDENT_EQU", u"IDENT_NEQU",
    u"IDENT_EVENT", u"IDENT_INVALID", u"IDENT_COPY", u"IDENT_GRT", u"IDENT_LST", u"IDENT_GRTEQ",
    u"IDENT_GRTEQ2", u"IDENT_LSTEQ", u"IDENT_LSTEQ2", u"IDENT_PUSH", u"IDENT_POP", u"IDENT_NOT",
    u"IDENT_EMPTY", u"IDENT_NONE", u"IDENTIFIER_MAX",

    u"MAIN_OPERATOR_MIN", u"M_OPE_ABSTRACTION_CONDITION", u"M_OPE_ABSTRACTION_TARGET", u"M_OPE_VRCHG",
    u"M_OPE_DPICO", u"M_OPE_ICON", u"M_OPE_HINT", u"MAIN_OPERATOR_MAX",

    u"OPTION_OPERATOR_MIN", u"O_OPE_GOUT", u"O_OPE_CHMSG", u"O_OPE_ERMSG", u"O_OPE_TLC", u"O_OPE_HINT",

    u"kPDE_CONTROLTYPE_UNKNOWN", u"kPDE_CONTROLTYPE_GROUP", u"kPDE_CONTROLTYPE_TEXT", u"kPDE_CONTROLTYPE_MENU",
    u"kPDE_CONTROLTYPE_CHKBX", u"kPDE_CONTROLTYPE_RADIO", u"kPDE_CONTROLTYPE_EDIT", u"kPDE_CONTROLTYPE_BUTTON",
    u"kPDE_CONTROLTYPE_MAX",
};
// clang-format on

static_assert(kNames[IDENT_NONE - IDENTIFIER_MIN] == u"IDENT_NONE");
// A name added or taken out before this one would shift the codes away from the enum, and the
// check then stops the build: code 1035 has to sit at index 35.
static_assert(kNames[O_OPE_HINT - IDENTIFIER_MIN] == u"O_OPE_HINT");

} // namespace

constinit const IdentifierTable kIDENTIFYERS1M = kNames;

std::optional<Identifier> FindIdentifier(StringView name, Case comparison, IdentifierTable table)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (CFStringEqualTo(name, table[i], comparison))
            return static_cast<Identifier>(IDENTIFIER_MIN + i);
    }
    return std::nullopt;
}

std::vector<std::int32_t> ReadTokens(const Array& words, IdentifierTable table)
{
    std::vector<std::int32_t> tokens(words.size());
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const auto word = words[i].string();
        // The elements from here on keep their 0, which an expression reads as condition number 0
        // and not as an end mark.
        if (!word)
            break;
        const auto code = FindIdentifier(*word, Case::Exact, table);
        tokens[i] = code ? *code : platform::leadingInteger(*word);
    }
    return tokens;
}

} // namespace core
