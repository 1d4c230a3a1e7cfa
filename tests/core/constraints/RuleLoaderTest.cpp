/*
 * Feeds rule lists to the loader and checks which conditions, rules, tokens and options reach the
 * table, and where its fixed limits lie. Many tests build a sound entry with threeRules, spoil a
 * value in place and load the result. Those on RuleTable go through a session or a dialog, where a
 * malformed entry and an absent one end differently. The last test runs the passes on randomly
 * damaged lists.
 */
#include "core/constraints/RuleLoader.h"

#include "tests/core/constraints/PaneFixture.h"

#include <gmock/gmock.h>

#include <random>

namespace test {
namespace {

using testing::ElementsAre;

Array arrayAt(const Dictionary& entry, StringView key)
{
    // The returned Array refers to the one inside the entry, so a change made through it changes
    // the entry.
    return entry[key].array().value();
}

Array copies(std::size_t count, const Value& value)
{
    Array array;
    // Deep copies keep the elements independent, so changing one leaves its siblings as they are.
    while (array.size() < count)
        array.append(value.deepCopy());
    return array;
}

/// Rules that each have a row of two conditions.
Dictionary threeRules()
{
    const auto rule = [](int number) {
        // The operator in lower case is recognised as well, so a sound row gives "xx".
        return Rule{
            .conditions = {condition(u"A", u"IDENT_EQU", number), condition(u"B", u"ident_nequ", number)}};
    };
    return ruleListEntry({rule(0), rule(1), rule(2)});
}

/// The first two slots of each rule's row: "x" for a condition, "0" for one without operator, "-" for none.
std::string slots(const CSTHelpTable& table)
{
    std::string text;
    for (const CSTRule& rule : table.walk()) {
        for (const CSTConditionItem* slot : {table.condition(rule, 0), table.condition(rule, 1)})
            text += !slot ? '-' : slot->wNextOp == kNoIdentifier ? '0' : 'x';
    }
    return text;
}

TEST(RuleLoader, ABadConditionEmptiesItsRowOrEndsAllConditions)
{
    // Each value goes into the second condition of the middle rule. An unknown operator empties
    // that row and spares the next: "xx--xx". A missing FeatureItem leaves a slot without operator
    // and ends the loading, so the last row is gone too: "xxx0--".
    const std::tuple<StringView, Value, const char*> cases[] = {
        {u"wNextOp", u"", "xxx0xx"},       {u"wNextOp", u"EQUALS", "xx--xx"}, {u"wNextOp", 1005, "xx--xx"},
        {u"FeatureValue", u"1", "xx--xx"}, {u"FeatureItem", {}, "xxx0--"},    {u"FeatureName", 7, "xxx0--"},
    };
    for (const auto& [key, value, expected] : cases) {
        const Dictionary entry = threeRules();
        arrayAt(entry, u"CONDITIONS")[1].array().value()[1].dictionary()->set(key, value);
        EXPECT_EQ(slots(*LoadRuleTable(entry)), expected) << platform::toUtf8(key);
    }

    const Dictionary entry = threeRules();
    // A row that is no array, or that has an element other than a dictionary, comes out empty; the
    // row after it still loads.
    arrayAt(entry, u"CONDITIONS").set(0, u"no row");
    arrayAt(entry, u"CONDITIONS")[1].array()->set(1, u"no condition");
    EXPECT_EQ(slots(*LoadRuleTable(entry)), "----xx");
}

TEST(RuleLoader, ADroppedRuleHidesThoseAfterIt)
{
    // The change hits the middle one of three rules, and the walk ends at the first dropped rule,
    // so 1 means dropped and 3 accepted. For lpCondition, -1 and 100 are out of range and 99 is
    // the last row; lpOpt may be missing or too large without costing the rule.
    const std::tuple<StringView, Value, std::size_t> cases[] = {
        {u"instruction", u"M_OPE_VRCH", 1},
        {u"instruction", u"MAIN_OPERATOR_MIN", 1},
        {u"instruction", u"", 3},
        {u"instruction", u"m_ope_icon", 3},
        {u"iStepOfCondition2nd", {}, 1},
        {u"lpCondition", -1, 1},
        {u"lpCondition", 100, 1},
        {u"lpCondition", 99, 3},
        {u"lpCondition2nd", -1, 1},
        {u"lpCondition2nd", 100, 1},
        {u"lpCondition2nd", 99, 3},
        {u"lpOpt", {}, 3},
        {u"lpOpt", 10, 3},
        {u"NumCondition", u"2", 1},
        {u"NumOpt", {}, 1},
        {u"Object", Dictionary(), 1},
        {u"Change", condition(u"A", u"unknown", 0), 1},
    };
    for (const auto& [key, value, walked] : cases) {
        const Dictionary entry = threeRules();
        arrayAt(entry, u"CST")[1].dictionary()->set(key, value);
        EXPECT_EQ(LoadRuleTable(entry)->walk().size(), walked) << platform::toUtf8(key);
    }
}

TEST(RuleLoader, ReadsTokens)
{
    const Dictionary entry = threeRules();
    // These 32 characters are too many for a token, which gives 0 although the text starts with 7.
    const String tooLong = u"7" + String(31, u' ');
    // Unknown words and the empty text become 0, and "-2x" gives the number it starts with. The 5
    // is no text: it leaves a 0 and ends the row, so the "6" after it is not read.
    arrayAt(entry, u"CONDITIONS2ND").set(0, Array{u"3", u"ident_and", u"AND", u"", u"-2x", tooLong, 5, u"6"});
    const auto table = LoadRuleTable(entry);
    EXPECT_THAT(table->tokenRows[0], ElementsAre(3, IDENT_AND, 0, 0, -2, 0, 0));
}

TEST(RuleLoader, PacksTheOptionsAndKeepsRulesWithinThem)
{
    const Dictionary entry = threeRules();
    const auto idsOf = [&](int first, int count) {
        arrayAt(entry, u"CST")[0].dictionary()->set(u"lpOpt", first);
        arrayAt(entry, u"CST")[0].dictionary()->set(u"NumOpt", count);
        const auto table = LoadRuleTable(entry);
        std::vector<int> ids;
        for (const CSTOptionRecord& option : table->walk()[0].options)
            ids.push_back(option.instruction == O_OPE_GOUT ? -1 : option.id);
        return ids;
    };
    arrayAt(entry, u"OPTION")[1].dictionary()->remove(u"id");
    // Option 2 is found at index 1: the records are packed, with no gap for the one that lost its
    // id.
    EXPECT_THAT(idsOf(0, 127), ElementsAre(-1, 2));
    // The count acts like a signed byte: 127 stays, 257 comes out as 1, and 128 turns negative and
    // selects nothing.
    EXPECT_THAT(idsOf(1, 257), ElementsAre(2));
    EXPECT_THAT(idsOf(0, 128), ElementsAre());
    // Two records are packed, so index 2 is already past the end.
    EXPECT_THAT(idsOf(2, 1), ElementsAre());
    EXPECT_THAT(idsOf(-1, 2), ElementsAre());

    entry.remove(u"OPTION");
    // Without a list there is still the O_OPE_GOUT record, and the count of 3 is cut down to it.
    EXPECT_THAT(idsOf(0, 3), ElementsAre(-1));
}

TEST(RuleLoader, KeepsToItsLimits)
{
    const Dictionary entry = threeRules();
    // The name of 63 one-byte letters is kept. The item, 32 letters of two bytes each in UTF-8,
    // makes 64 bytes and is left empty rather than cut.
    const Dictionary longTexts = condition(String(63, u'k'), u"IDENT_EQU", String(32, u'é'));
    // One row and five conditions per row more than the table takes; the next line adds one rule
    // too many.
    entry.set(u"CONDITIONS", copies(101, copies(25, longTexts)));
    entry.set(u"CST", copies(201, arrayAt(entry, u"CST")[0]));
    const auto table = LoadRuleTable(entry);

    EXPECT_EQ(table->walk().size(), 200);
    EXPECT_EQ(table->condition({}, 0)->FeatureName.size(), 63);
    EXPECT_TRUE(table->condition({}, 0)->FeatureItem.empty());
    // Rows of 20 slots lie end to end: row 98, slot 20 is 98 * 20 + 20 = 1980, the same as row 99,
    // slot 0. Slot 1999 is the last, and 2000 gives null.
    EXPECT_EQ(table->condition({.lpCondition = 98}, 20), table->condition({.lpCondition = 99}, 0));
    EXPECT_NE(table->condition({.lpCondition = 99}, 19), nullptr);
    EXPECT_EQ(table->condition({.lpCondition = 99}, 20), nullptr);
}

using RuleTable = PaneFixture;

TEST_F(RuleTable, AFormatErrorLeavesATableWithoutRules)
{
    std::vector<Value> entries{u"no dictionary"};
    for (const StringView key : {u"CONDITIONS", u"CONDITIONS2ND", u"CST"}) {
        for (const Value& value : {Value(), Value(Array()), Value(Dictionary())})
            entries.emplace_back(threeRules()).dictionary()->set(key, value);
    }
    for (const Value& entry : entries) {
        EXPECT_EQ(load(entry), kBadArgument);
        // An entry of the wrong form still leaves a table, an empty one; without an entry the
        // pointer is null and creation reports no error.
        ASSERT_NE(PDECoreGetCSTHelpTablePtrArgument(scope.session), nullptr);
        EXPECT_TRUE(PDECoreGetCSTHelpTablePtrArgument(scope.session)->walk().empty());
    }
}

TEST_F(RuleTable, WithoutAnEntryThereIsNoTable)
{
    const char* files[] = {"<plist><dict><key>Cover</key><dict/></dict></plist>", "<plist><array/></plist>",
                           "<"};
    for (const char* file : files) {
        printer.write(ScratchPrinter::kRuleList, file);
        EXPECT_EQ(PDECoreCreateCSTHelpTableArgument(scope.session), kNoError);
        EXPECT_EQ(PDECoreGetCSTHelpTablePtrArgument(scope.session), nullptr);
    }
}

/// Replaces about one in `rarity` of the values below `value`.
void corrupt(const Value& value, unsigned rarity, std::mt19937& random)
{
    static const Value hostile[] = {
        INT32_MIN,
        -129,
        -2,
        -1,
        0,
        9,
        21,
        30,
        99,
        127,
        INT32_MAX,
        1e300,
        true,
        u"",
        u"-1",
        u"29",
        u"99999999999",
        u"IDENT_PUSH",
        u"IDENT_POP",
        u"IDENT_COPY",
        u"M_OPE_DPICO",
        u"Binding",
        u"Note",
        Array(),
        Dictionary(),
    };
    // Goes down into the element before it may replace it, so a value from the hostile list is not
    // corrupted in turn. The copy keeps that list's own containers from being shared with an
    // entry.
    const auto corrupted = [&](const Value& element) {
        corrupt(element, rarity, random);
        return random() % rarity == 0 ? hostile[random() % std::size(hostile)].deepCopy() : element;
    };
    if (const auto array = value.array()) {
        for (std::size_t i = 0; i < array->size(); ++i)
            array->set(i, corrupted((*array)[i]));
    } else if (const auto dictionary = value.dictionary()) {
        for (const auto& [key, element] : *dictionary)
            dictionary->set(key, corrupted(element));
    }
}

// The sanitizers and the library's assertions watch the passes.
TEST_F(RuleTable, HostileListsStayWithinTheirTables)
{
    std::vector<Rule> rules;
    for (const StringView key : {u"VQMediaWeight", u"Binding", u"Prepunched", u"Note"}) {
        for (const StringView instruction : {u"M_OPE_VRCHG", u"M_OPE_DPICO", u"M_OPE_HINT"}) {
            rules.push_back({instruction, always(), u"0 1 IDENT_OR IDENT_PUSH 0 IDENT_POP IDENT_AND",
                             condition(key, u"IDENT_EVENT", 2, u"Heavy"), condition(key, u"", 2, u"Heavy")});
        }
    }
    std::size_t walked = 0;
    for (unsigned seed = 0; seed < 500; ++seed) {
        // The seed alone fixes the damage, so a failing seed, which the assertions print, can be
        // run again.
        std::mt19937 random(seed);
        const Value entry = Value(ruleListEntry(rules)).deepCopy();
        // The rarity runs from 10 to 59, from heavily damaged lists to nearly sound ones.
        corrupt(entry, 10 + seed % 50, random);
        // The table is stored in the dialog's context, where the pass below finds it; the loop
        // allows for a null one.
        const auto& table = dialog.context().cstHelpTable = LoadRuleTable(entry);
        for (const CSTRule& rule : table ? table->walk() : Rules()) {
            ++walked;
            // A negative row becomes a huge number in this cast, so it fails the check too.
            ASSERT_LT(static_cast<std::size_t>(rule.lpCondition), CSTHelpTable::kMaxRows) << seed;
            ASSERT_LE(rule.conditionCount(), 30) << seed;
            ASSERT_LE(rule.options.size(), table->optionSlots.size()) << seed;
        }
        UIConstraintsPPDEnableAllControlsArgument(scope, nullptr);
        UpdateUIConstraintsPLISTArgument(scope, nullptr);
    }
    EXPECT_GT(walked, 500) << "too few rules survive for this test to mean anything";
}

} // namespace
} // namespace test
