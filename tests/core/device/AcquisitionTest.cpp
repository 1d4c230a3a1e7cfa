/*
 * Checks how a printer's answers become the choice of an option. The helpers build a rule list in
 * memory: Condition, Item and Rules nest into the dictionary that Table turns into entries, and
 * Acquire evaluates the first entry against a made-up printer. Conditions compare an answer with a
 * value, a small program of words combines them for each item, and the item that holds gives its
 * name as the choice.
 */
#include "core/device/MibEvaluation.h"

#include <gtest/gtest.h>

namespace core {
namespace {

Dictionary Condition(int oid, StringView operation, const Value& value, OptionalText type = {})
{
    return {{u"OID_Entry", oid}, {u"Operation", operation}, {u"Value", value}, {u"ValueType", type}};
}

Dictionary Item(StringView name, const Array& conditions, StringView program = u"0")
{
    // Skipping empty words makes the empty program an empty array, not an array of one empty text.
    const Array words;
    for (const StringView word : platform::split(program, u' ')) {
        if (!word.empty())
            words.append(word);
    }
    return {{u"Name", name}, {u"Conditions", conditions}, {u"Conditions2nd", words}};
}

Dictionary Rules(const Array& items, const Array& oids = {u"number"}, const Dictionary& debug = {})
{
    return {{u"Enable", true}, {u"item", items}, {u"OID", oids}, {u"DEBUG", debug}};
}

MibOidTable Table(const Dictionary& rulesByOption, const std::vector<String>& options)
{
    return DeviceViewCreateMibOidTable(Dictionary{{u"MIB", rulesByOption}}, options);
}

/// On a printer that knows "number", which is 6, and "text", which is "Big", and that never answers "silent".
std::optional<String> Acquire(const Dictionary& rules)
{
    // The type must fit as well: asking for "number" as text ends in kNoReply, like "silent".
    // "unknown" alone gives kNoSuchName.
    const auto query = [](AsnType type, std::string_view identifier) -> Result<MibValue> {
        if (identifier == "number" && type == AsnType::Integer)
            return MibValue{.integer = 6};
        if (identifier == "text" && type == AsnType::OctetString)
            return MibValue{.text = "Big"};
        return Failure{identifier == "unknown" ? kNoSuchName : kNoReply};
    };
    // Fails at once if the table came out empty, so a broken rule list is not taken for one
    // without a choice.
    return AcquireChoice(Table({{u"Unit", rules}}, {u"Unit"}).at(0), query);
}

const Dictionary kTrue = Condition(0, u"IDENT_EQU", 6);
const Dictionary kFalse = Condition(0, u"IDENT_EQU", 7);

TEST(Acquisition, JudgesConditions)
{
    // With the answer 6, IDENT_AND works on bits: 6 & 3 is 2 and holds, 6 & 9 is 0 and does not.
    // Operators and texts are case-sensitive. An object the printer does not know counts as 0 or
    // as the empty text, whereas no reply, or an index outside the OID list, fails even
    // IDENT_NEQU.
    const std::tuple<StringView, Dictionary, bool> cases[] = {
        {u"number", Condition(0, u"IDENT_AND", 3), true},
        {u"number", Condition(0, u"IDENT_AND", 9), false},
        {u"number", Condition(0, u"IDENT_OR", 0), true},
        {u"number", Condition(0, u"IDENT_NEQU", 6), false},
        {u"number", Condition(0, u"IDENT_GRT", 9), false},
        {u"number", Condition(0, u"ident_equ", 6), false},
        {u"number", Condition(1, u"IDENT_NEQU", 1), false},
        {u"number", Condition(-1, u"IDENT_NEQU", 1), false},
        {u"text", Condition(0, u"IDENT_EQU", u"Big", u"STRING"), true},
        {u"text", Condition(0, u"IDENT_NEQU", u"big", u"STRING"), true},
        {u"unknown", Condition(0, u"IDENT_EQU", 0), true},
        {u"unknown", Condition(0, u"IDENT_OR", 0), false},
        {u"unknown", Condition(0, u"IDENT_EQU", u"", u"OID"), true},
        {u"silent", Condition(0, u"IDENT_NEQU", 1), false},
    };
    for (int number = 0; const auto& [oid, condition, holds] : cases) {
        ++number;
        EXPECT_EQ(Acquire(Rules({Item(u"Yes", {condition})}, {oid})).has_value(), holds) << "case " << number;
    }
}

TEST(Acquisition, RunsPrograms)
{
    // Condition 1 is false, so the expected result takes an odd number of negations.
    String longProgram = u"1";
    for (int i = 0; i < 101; ++i)
        longProgram += u" IDENT_NOT";
    // Condition 0 is true and condition 1 false. In the second program, true and false give false,
    // which is pushed; true and true give true; the popped false is then joined by IDENT_OR, which
    // leaves true. IDENT_NONE ends a program before the negation after it, IDENT_EQU is no step
    // and changes nothing, and an index without a condition, such as 2, counts as false.
    const std::pair<StringView, bool> cases[] = {
        {u"", false},
        {u"0 1 IDENT_AND IDENT_PUSH 0 0 IDENT_AND IDENT_POP IDENT_OR IDENT_NONE", true},
        {u"0 0 IDENT_AND IDENT_AND", true}, // the operand stays
        {u"0 IDENT_NONE IDENT_NOT", true},
        {u"0 1 IDENT_EQU M_OPE_HINT", true},
        {u"0 31", false},
        {u"2 IDENT_NOT", true},
        {longProgram, true},
    };
    for (const auto& [program, holds] : cases) {
        EXPECT_EQ(Acquire(Rules({Item(u"Yes", {kTrue, kFalse}, program)})).has_value(), holds)
            << platform::toUtf8(program);
    }
}

TEST(Acquisition, TakesTheFirstItemThatHolds)
{
    EXPECT_EQ(Acquire(Rules({Item(u"A", {kFalse}), Item(u"B", {kTrue}), Item(u"C", {kTrue})})), u"B");
    // An element that is no dictionary ends the list, so C is not reached although it would hold.
    EXPECT_EQ(Acquire(Rules({Item(u"A", {kFalse}), u"no item", Item(u"C", {kTrue})})), std::nullopt);
}

TEST(Acquisition, TableEndsAtTheFirstOptionWithoutRulesAndSharesItsTypes)
{
    const Dictionary text = Rules({Item(u"Yes", {Condition(1, u"IDENT_EQU", u"", u"STRING")})});
    // B has an empty dictionary and is passed over, while D has none at all and ends the table, so
    // E is missing despite its rules.
    const MibOidTable table =
        Table({{u"A", text}, {u"B", Dictionary()}, {u"C", Rules({}, {u"0", u"1"})}, {u"E", text}},
              {u"A", u"B", u"C", u"D", u"E"});
    EXPECT_FALSE(FindMibEntry(table, u"B"));
    EXPECT_FALSE(FindMibEntry(table, u"E"));
    ASSERT_TRUE(FindMibEntry(table, u"C"));
    EXPECT_EQ(FindMibEntry(table, u"C")->OIDs.at(0).valueType, AsnType::Integer);
    // C has no conditions of its own; the text type at index 1 comes from the condition in A.
    EXPECT_EQ(FindMibEntry(table, u"C")->OIDs.at(1).valueType, AsnType::OctetString);
    // The table takes 32 entries at most and drops the other 8.
    EXPECT_EQ(Table({{u"A", text}}, std::vector<String>(40, u"A")).size(), 32U);
}

TEST(Acquisition, LogsItsStepsOnTheDebugValues)
{
    // The debug values take the place of the printer's answers. The first is 42, so condition 0
    // holds although "silent" does not answer; there is no second, so condition 1 compares an
    // empty text with an empty text and fails.
    const Array conditions{Condition(0, u"IDENT_EQU", 42), Condition(1, u"IDENT_NEQU", u"", u"STRING")};
    const Dictionary rules = Rules(
        {Item(u"A", conditions, u"0 1 IDENT_AND"),
         Item(u"B", conditions, u"0 IDENT_PUSH 0 IDENT_NOT IDENT_EQU IDENT_POP IDENT_OR")},
        {u"silent", u"text"}, {{u"DispEnable", true}, {u"LoopBackEnable", true}, {u"Values", Array{42}}});

    testing::internal::CaptureStderr();
    EXPECT_EQ(Acquire(rules), u"B");
    // The brackets show the two operands after the step; "<-" marks a result on the left, "->" one
    // on the right. Step 4 of item 1 is missing because IDENT_EQU does nothing in a program. The
    // popped true lands on the right, and OR carries it to the left.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Mib Conditions2nd: Get [Unit] Option(From plist)-----------------\n"
              "Mib Conditions2nd:item 0- 0.GET  0 [True /False] <-\n"
              "Mib Conditions2nd:item 0- 1.GET  1 [True /False] ->\n"
              "Mib Conditions2nd:item 0- 2.AND    [False/False] <-\n"
              "Mib Conditions2nd:item 1- 0.GET  0 [True /False] <-\n"
              "Mib Conditions2nd:item 1- 1.PUSH   [True /False] <-push\n"
              "Mib Conditions2nd:item 1- 2.GET  0 [True /False] <-\n"
              "Mib Conditions2nd:item 1- 3.NOT   [False/False] <-\n"
              "Mib Conditions2nd:item 1- 5.POP   [False/True ] <-pop\n"
              "Mib Conditions2nd:item 1- 6.OR     [True /True ] <-\n"
              "Mib Conditions2nd: (B) --------------------------\n");
}

} // namespace
} // namespace core
