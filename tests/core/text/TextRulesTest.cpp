/*
 * Tests the rules that say which characters and how much width a text may have. Rules come either
 * from a dictionary, as settings would supply them, or from a TextInfo filled in directly. Repair
 * edits the text in place by dropping what the rule refuses and cutting the rest to a width, while
 * the check leaves the text alone and names the first character at fault.
 */
#include "core/text/TextRules.h"

#include <gtest/gtest.h>

using namespace core;

namespace {

String Repaired(String text, const TextInfo& rule, std::ptrdiff_t limit = kNoWidthLimit)
{
    // The repair changes its argument, so a copy is needed to prove that the returned flag is true
    // exactly when the text differs.
    const String before = text;
    const bool changed = MyValidateCFString(text, rule, limit);
    EXPECT_EQ(changed, text != before);
    return text;
}

} // namespace

TEST(TextRules, EachNamedTypeAdmitsItsClass)
{
    // One sample holds characters that tell the classes apart: G is a letter but no hexadecimal
    // digit, and U+00E9 passes umgraph but not graph.
    const String all = u"\t 09AFGaz_,-~\x7F\u00A0\u00A5\u00E9\u3042";
    // Type names are case-sensitive: "Digit" is not recognized and admits everything, as "default"
    // does.
    const std::pair<StringView, StringView> cases[] = {
        {u"default", all},
        {u"Digit", all},
        {u"digit", u"09"},
        {u"xdigit", u"09AF"},
        {u"alpha", u"AFGaz"},
        {u"alnum", u"09AFGaz"},
        {u"csym", u"AFGaz_"},
        {u"graph", u"09AFGaz_,-~\u00A5"},
        {u"print", u" 09AFGaz_,-~\u00A5"},
        {u"ascii", u"\t 09AFGaz_,-~\u00A5"},
        {u"umgraph", u"09AFGaz_,-~\u00A5\u00E9"},
        {u"chapter", u"09,-"},
        {u"pagenum", u"09,-"},
        {u"pagenum2", u"09,-"},
        {u"sindigit", u"09-"},
    };
    for (const auto& [name, admitted] : cases) {
        const auto rule = CreateTextInfoWithDictionary({{u"TextType", name}});
        EXPECT_EQ(Repaired(all, *rule), admitted) << platform::toUtf8(name);
    }
}

TEST(TextRules, ReadsNumbersAndNumeralsAndNothingElse)
{
    // A boolean is not taken as a number, so MinLength stays 0, but the numeral "10" is read. In
    // the array, 45 and "46" become '-' and '.', and false becomes a zero character rather than
    // being skipped. Forbidden is not an array here and so yields nothing.
    const auto rule = CreateTextInfoWithDictionary({{u"MinLength", true},
                                                    {u"MaxLength", u"10"},
                                                    {u"MaxPageCount", 7},
                                                    {u"Permitted", Array{45, u"46", false}},
                                                    {u"Forbidden", u"47"}});
    EXPECT_EQ(rule->MinLength, 0);
    EXPECT_EQ(rule->MaxLength, 10);
    EXPECT_EQ(rule->MaxPageCount, 7);
    EXPECT_EQ(rule->Permitted, String({u'-', u'.', u'\0'}));
    EXPECT_EQ(rule->Forbidden, u"");
}

TEST(TextRules, PermittedWinsOverForbiddenAndBothOverTheClass)
{
    EXPECT_EQ(Repaired(u"1-7x", {.type = TextType::Digit, .Permitted = u"-", .Forbidden = u"-7"}), u"1-");
    // A character beyond U+FFFF matches no entry, neither by its low 16 bits nor by a surrogate.
    EXPECT_EQ(Repaired(u"\U00020041", {.Forbidden = u"A\xD840"}), u"\U00020041");
}

TEST(TextRules, RepairCutsAtTheWidthAndKeepsCharactersWhole)
{
    // Two kana take 2 + 2 = 4 columns and the third would make 6. The cut ends the text there,
    // even though the final a would still fit in 5.
    EXPECT_EQ(Repaired(u"\u3042\u3044\u3046a", {}, 5), u"\u3042\u3044");
    EXPECT_EQ(Repaired(u"e\u0301xy", {}, 2), u"e\u0301x");
    EXPECT_EQ(Repaired(u"ab", {}, 2), u"ab");
    EXPECT_EQ(Repaired(u"ab", {}, 0), u"");
    // Refused characters use up no width, and the combining mark goes with its refused base.
    EXPECT_EQ(Repaired(u"ab\u03011c23", {.type = TextType::Digit}, 2), u"12");
}

TEST(TextRules, CheckNamesTheFirstOffender)
{
    const TextInfo digits{.type = TextType::Digit};
    EXPECT_TRUE(MyCheckCFString(u"12", digits).passes);
    // Empty text fails the check even though the rule sets no minimum length.
    EXPECT_FALSE(MyCheckCFString(u"", digits).passes);
    EXPECT_EQ(MyCheckCFString(u"1\U00020000x", digits).offender, U'\U00020000');
}
