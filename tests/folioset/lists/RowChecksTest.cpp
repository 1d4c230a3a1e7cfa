#include "folioset/lists/RowChecks.h"

#include "platform/printing/TicketKeys.h"
#include "tests/support/FixturePlugIn.h"
#include "tests/support/RuleList.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace folioset;
using testing::ElementsAre;

class RowChecks : public testing::Test {
protected:
    RowChecks()
    {
        dialog.start();
        context.printSession = dialog.session();
    }

    void load(const std::vector<Rule>& rules)
    {
        printer.writeList(ScratchPrinter::kRuleList, Dictionary{{u"Folioset", ruleListEntry(rules)}});
        ASSERT_EQ(PDECoreCreateCSTHelpTableArgument(dialog.session()), kNoError);
    }

    /// The body rows are blank, too.
    void fill(int list, const std::vector<std::optional<String>>& printTypes)
    {
        RowBuffer& rows = context.listRows.at(list) = {{.startPage = kBodyStartPage, .printType = u"Blank"}};
        for (const auto& printType : printTypes)
            rows.push_back({.startPage = 1, .printType = printType, .indexPrint = u"True"});
        rows.push_back({.startPage = kBodyEndPage, .printType = u"Blank"});
    }

    /// The list's own mark, then each row's.
    std::string marks(int list) const
    {
        std::string text = context.listTable.at(list).conflictMark ? "! " : "- ";
        for (const FoliosetRow& row : context.listRows.at(list))
            text += row.conflict ? '!' : '-';
        return text;
    }

    static Rule noBlanks(StringView instruction = u"M_OPE_VRCHG", StringView target = key::kPrintType)
    {
        return {instruction, {condition(key::kPrintType, u"IDENT_EQU", u"Blank")}, u"0", naming(target)};
    }

    ScratchPrinter printer;
    DialogFixture dialog{printer.createJob(), fixturePlugIn()};
    FoliosetPluginContext context;
};

TEST_F(RowChecks, OnlyTheFullCheckSeesAllListsAndClearsTheirMarks)
{
    load({noBlanks()});
    fill(0, {u"Single", u"Blank"});
    fill(1, {u"Single"});
    fill(9, {u"Blank"});
    oFLCstUpdateUIConstraintsArgument(context);
    EXPECT_EQ(marks(0), "! --!-");
    EXPECT_EQ(marks(9), "- ---");

    oFLCstUpdateUIConstraintsFullArgument(context);
    EXPECT_EQ(marks(1), "- ---");
    EXPECT_EQ(marks(9), "! -!-");
    EXPECT_THAT(context.listRows[0][2].changeRules, ElementsAre(0));
    EXPECT_THAT(context.listRows[9][1].changeRules, ElementsAre());

    context.listRows[0][2].printType = u"Double";
    oFLCstUpdateUIConstraintsArgument(context);
    EXPECT_EQ(marks(0), "! ----");
    EXPECT_THAT(context.listRows[0][2].changeRules, ElementsAre());
    oFLCstUpdateUIConstraintsFullArgument(context);
    EXPECT_EQ(marks(0), "- ----");
}

TEST_F(RowChecks, ARowRecordsThePositionsOfItsFirst30ValueChanges)
{
    fill(0, {u"Blank"});
    load({noBlanks(u"M_OPE_VRCHG", u"MediaType")});
    oFLCstUpdateUIConstraintsArgument(context);
    EXPECT_EQ(marks(0), "- ---");

    std::vector<Rule> rules{noBlanks(u"M_OPE_VRCHG", u"MediaType"), noBlanks(u"M_OPE_DPICO")};
    rules.resize(2 + 31, noBlanks());
    load(rules);
    oFLCstUpdateUIConstraintsArgument(context);
    const auto& positions = context.listRows[0][1].changeRules;
    ASSERT_EQ(positions.size(), 30);
    EXPECT_EQ(positions.front(), 2);
    EXPECT_EQ(positions.back(), 31);
}

TEST_F(RowChecks, EachListMeetsTheConditionsOnItsOwnOptions)
{
    dialog.ticket().set(key::kPunchOption, u"3holes");
    context.listTable[0].punchOption = u"3holes";
    context.listTable[1].punchOption = u"2holes";
    fill(0, {u"Single", u"Blank"});
    fill(1, {u"Blank", u"Single"});
    const Dictionary threeHoles = condition(key::kPunchOption, u"IDENT_EQU", u"3holes");
    const Dictionary blank = condition(key::kPrintType, u"IDENT_EQU", u"Blank");
    load({{.conditions = {threeHoles, blank},
           .expression = u"0 1 IDENT_AND",
           .object = naming(key::kPrintType)}});
    oFLCstUpdateUIConstraintsFullArgument(context);
    EXPECT_EQ(marks(0), "! --!-");
    EXPECT_EQ(marks(1), "- ----");
    context.currentList = 1;
    oFLCstUpdateUIConstraintsArgument(context);
    EXPECT_EQ(marks(1), "- ----");

    // More conditions on the list and the row than a rule keeps the outcomes of.
    const Array many{threeHoles, blank};
    for (int i = 0; i < 5; ++i)
        many.append(condition(key::kPrintType, u"IDENT_NEQU", u"Double"));
    load({{.conditions = many,
           .expression = u"0 1 IDENT_AND 2 IDENT_AND 3 IDENT_AND 4 IDENT_AND 5 IDENT_AND 6 IDENT_AND",
           .object = naming(key::kPrintType)}});
    oFLCstUpdateUIConstraintsFullArgument(context);
    EXPECT_EQ(marks(0), "! --!-");
    EXPECT_EQ(marks(1), "- ----");
}

TEST_F(RowChecks, ConditionsTakeTheValuesOfTheRowTheListAndTheJob)
{
    using platform::ticket_key::kCopies;
    using platform::ticket_key::kLayoutRows;
    dialog.ticket().set(key::kPrintType, u"Double");
    // The ticket holds another list's options.
    dialog.ticket().set(key::kPunchOption, u"2holes");
    dialog.ticket().set(key::kStapleOption, u"2Staples");
    context.listTable[0].punchOption = u"3holes";
    dialog.ticket().remove(u"Fold");
    dialog.ticket().remove(u"PageSize");
    dialog.job().printSettings().set(kCopies, 5);
    dialog.job().printSettings().set(kLayoutRows, {});
    dialog.job().printSettings().set(u"MediaType", 1);
    fill(0, {u"Single", u"Blank", std::nullopt});

    const Dictionary blank = condition(key::kPrintType, u"IDENT_EQU", u"Blank");
    const struct {
        Dictionary condition;
        const char* marks;
        StringView expression = u"0";
    } cases[] = {
        {condition(key::kPrintType, u"IDENT_NEQU", u"Blank"), "! -!---"},
        {condition(key::kPrintType, u"IDENT_EMPTY", u""), "- -----"},
        {condition(key::kPrintType, u"IDENT_GRT", 9), "- -----"},
        {condition(key::kIndexPrint, u"IDENT_NEQU", u""), "- -----"},
        {condition(key::kPunchOption, u"IDENT_EQU", u"3holes"), "! -!!!-"},
        {condition(key::kStapleOption, u"IDENT_NEQU", u""), "- -----"},
        {condition(u"MediaType", u"IDENT_EQU", 7, u"Plain"), "! -!!!-"},
        {condition(u"Fold", u"IDENT_EQU", u"None"), "! -!!!-"},
        {condition(u"PageSize", u"IDENT_EQU", u"A4"), "! -!!!-"},
        {condition(kCopies, u"IDENT_LST", 4), "! -!!!-"},
        {condition(kLayoutRows, u"IDENT_GRT", 9), "- -----"},
        {blank, "! --!--", u"0 IDENT_NOT"},
        {blank, "! --!--", u"0 0 IDENT_AND IDENT_AND"},
    };
    for (const auto& each : cases) {
        load({{.conditions = {each.condition},
               .expression = each.expression,
               .object = naming(key::kPunchSet)}});
        oFLCstUpdateUIConstraintsFullArgument(context);
        EXPECT_EQ(marks(0), each.marks) << "case " << &each - cases;
    }
}

} // namespace
} // namespace test
