/*
 * Checks where a condition finds the current value of its key and when a whole rule counts as
 * matched. Depending on the key and the kind of comparison, the value comes from a control, the
 * tickets, the PPD, the document's paper or the tray settings. The tests set one source after
 * another and watch which one wins. The last tests cover condition counts that do not fit the
 * conditions, and the reverse question of what given settings would bring about.
 */
#include "core/constraints/Matching.h"

#include "core/constraints/Selections.h"
#include "platform/printing/TicketKeys.h"
#include "tests/core/constraints/PaneFixture.h"

namespace test {
namespace {

using namespace platform::ticket_key;

class Matching : public PaneFixture {
protected:
    bool holds(StringView key, Identifier operation, std::int32_t number, StringView text = {}) const
    {
        // One condition and no expression, so the answer is that of the condition itself.
        const CSTConditionItem conditions[] = {{String(key), String(text), number, operation}};
        return bMatchConditionArgument(scope, {.NumCondition = 1, .conditions = conditions});
    }
    bool is(StringView key, StringView text) const { return holds(key, IDENT_EQU, kByText, text); }

    void setPaper(StringView name, double width, double height) const
    {
        const platform::Ticket paper = dialog.job().pageFormat().nested(kPaperInfoTicket).value();
        paper.set(kPaperName, name);
        // The rectangle runs top, left, bottom, right, hence height before width.
        paper.setRect(kAdjustedPaperRect, {0, 0, height, width});
    }
    std::string paperName() const
    {
        return platform::toUtf8(GetPaperNameByStandardTicketArgument(scope.session).value_or(u"-"));
    }
};

TEST_F(Matching, ANumberComesFromTheControlThenTheTicketsThenTheDefaults)
{
    choose(kPopup, 3);
    // The 7 in the print settings must lose against item 3 of the control.
    dialog.job().printSettings().set(u"VQMediaWeight", 7);
    EXPECT_TRUE(holds(u"VQMediaWeight", IDENT_EQU, 3));

    // Clearing the print settings' entry uncovers the default of 1. The page format then supplies
    // 2, until the print settings have a value again and take precedence with 3.
    dialog.job().printSettings().set(kLayoutRows, {});
    EXPECT_TRUE(holds(kLayoutRows, IDENT_EQU, 1));
    dialog.job().pageFormat().set(kLayoutRows, 2);
    EXPECT_TRUE(holds(kLayoutRows, IDENT_EQU, 2));
    dialog.job().printSettings().set(kLayoutRows, 3);
    EXPECT_TRUE(holds(kLayoutRows, IDENT_EQU, 3));

    EXPECT_TRUE(holds(u"Finisher", IDENT_EMPTY, 0));
    // A missing value is empty but not unequal: there is nothing to compare.
    EXPECT_FALSE(holds(u"Finisher", IDENT_NEQU, 0));
}

TEST_F(Matching, ATextComesFromTheTicketThenThePpdUnlessTheTicketHasANumber)
{
    dialog.ticket().remove(u"Fold");
    EXPECT_TRUE(is(u"Fold", u"None"));
    platform::markChoice(dialog.job().ppd(), "Fold", "TriFold");
    EXPECT_TRUE(is(u"Fold", u"TriFold"));
    dialog.ticket().set(u"Fold", u"HalfFold");
    EXPECT_TRUE(is(u"Fold", u"HalfFold"));
    // The number in the print settings hides the ticket's text, so a comparison by text fails
    // although the ticket still says "HalfFold".
    dialog.job().printSettings().set(u"Fold", 4);
    EXPECT_FALSE(is(u"Fold", u"HalfFold"));

    EXPECT_TRUE(holds(u"Unknown", IDENT_EMPTY, kByText));
    EXPECT_FALSE(holds(u"Unknown", IDENT_NEQU, kByText, u"None"));
}

TEST_F(Matching, ThePageSizeIsTheDocuments)
{
    dialog.ticket().remove(u"PageSize");
    setPaper(u"us-letter", 612, 792);
    EXPECT_TRUE(is(u"PageSize", u"Letter"));
    // A paper unknown to the printer keeps its own name at 300 by 450, while one of 20 by 30 falls
    // back to A4.
    setPaper(u"My card", 300, 450);
    EXPECT_EQ(paperName(), "My card");
    setPaper(u"Stamp", 20, 30);
    EXPECT_EQ(paperName(), "A4");

    const PPDUIOption pageSize = std::exchange(dialog.context().paperView.pageSizeOption, {});
    EXPECT_EQ(paperName(), "A4") << "before there is a preview";

    // With this mapping the name comes from the paper in the print settings. That one is the name
    // shown to the user, which has to be turned back into the keyword "Letter".
    dialog.job().printSettings().set(kPageToPaperMapping, 2);
    const String shownName = PPDUIOptionKeyToAlias(&pageSize, u"Letter").value();
    dialog.job().printSettings().set(kPaperInfoTicket, Dictionary{{String(kPaperName), shownName}});
    EXPECT_EQ(paperName(), "Letter");

    dialog.job().pageFormat().set(kOrientation, {});
    EXPECT_EQ(paperName(), "-");
    // Without a name the value becomes the number -1, which equals the number that marks a
    // comparison by text, so the condition holds for whatever text it has.
    EXPECT_TRUE(is(u"PageSize", u"anything")) << "compared as the number -1";
}

TEST_F(Matching, ATrayNamedMediaTypeCountsInTheRuleListAndPpdPassesOnly)
{
    const Dictionary trays{{u"MediaType", Dictionary{{u"MediaType", u"Coated"}}}};
    PDECoreGetModelDictionary(scope.session)->set(u"TrayListSetting", trays);
    // Asked directly, the condition sees the ticket's "Plain"; the two passes below see the tray's
    // "Coated".
    EXPECT_TRUE(is(u"MediaType", u"Plain"));

    run({{.conditions = {condition(u"MediaType", u"IDENT_EQU", u"Coated")}, .object = naming(u"Note")}});
    EXPECT_FALSE(control(kField).isEnabled());
    UpdateUIConstraintsPPDArgument(scope, std::array{UIConstraint{u"MediaType", u"Coated", u"Binding"}});
    EXPECT_FALSE(control(kRadioGroup).isEnabled());
}

TEST_F(Matching, ARuleThatLacksAConditionNeverHolds)
{
    // With no conditions, condition 0 counts as false and its negation holds; a negative count
    // acts like zero. A count of 1 with no condition behind it fails before the negation can make
    // it true.
    const std::int32_t negated[] = {0, IDENT_NOT};
    EXPECT_TRUE(bMatchConditionArgument(scope, {.NumCondition = 0, .tokens = negated}));
    EXPECT_TRUE(bMatchConditionArgument(scope, {.NumCondition = -5, .tokens = negated}));
    EXPECT_FALSE(bMatchConditionArgument(scope, {.NumCondition = 1, .tokens = negated}));

    load(ruleListEntry({{.conditions = always()}}));
    const CSTHelpTable& table = *PDECoreGetCSTHelpTablePtrArgument(scope.session);
    ValueCache cache;
    EXPECT_TRUE(bMatchConditionWithPlistArgument(scope, table, {.NumCondition = 1}, cache));
    // The loaded rule has one condition, so a count of 2 reaches past the end of the table.
    EXPECT_FALSE(bMatchConditionWithPlistArgument(scope, table, {.NumCondition = 2}, cache));
}

TEST_F(Matching, TellsWhatGivenSettingsWouldBringOn)
{
    load(ruleListEntry({{.conditions = {condition(u"Fold", u"IDENT_EQU", u"TriFold")},
                         .change = naming(u"Binding", u"TopBinding")}}));
    const auto brings = [&](const CstKeyValueItem& given, const CstKeyValueItem& affected,
                            Identifier action) {
        // The affected key and choice are compared with what a rule sets, and the action with its
        // instruction; MAIN_OPERATOR_MAX also accepts the M_OPE_VRCHG rule. The StapleSet hint is
        // not in the list loaded above.
        return bMatchLimitedConditionArgument({&given, 1}, {&affected, 1}, action, scope.session);
    };
    EXPECT_TRUE(brings({u"Finisher", u"None"}, {u"StapleSet", u"True"}, M_OPE_HINT));
    EXPECT_FALSE(brings({u"Finisher", u"None"}, {u"StapleSet", u"False"}, M_OPE_HINT));
    EXPECT_TRUE(brings({u"Fold", u"TriFold"}, {u"Binding", u"TopBinding"}, M_OPE_VRCHG));
    EXPECT_TRUE(brings({u"Fold", u"TriFold"}, {u"Binding", u"TopBinding"}, MAIN_OPERATOR_MAX));
    EXPECT_FALSE(brings({u"Fold", u"TriFold"}, {u"Binding", u"TopBinding"}, M_OPE_DPICO));
    EXPECT_FALSE(brings({u"Fold", u"None"}, {u"Binding", u"TopBinding"}, M_OPE_VRCHG));
}

} // namespace
} // namespace test
