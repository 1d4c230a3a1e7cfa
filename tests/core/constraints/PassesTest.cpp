/*
 * Checks the passes as a whole: which PPD constraints a pane collects, in what order the passes
 * run, what a sub-dialog omits and what the reset leaves disabled. The order is made visible by a
 * chain in which one pass sets the value that the next one waits for, so a missing or misplaced
 * pass breaks the later results.
 */
#include "platform/toolbox/Menu.h"
#include "tests/core/constraints/PaneFixture.h"

namespace test {
namespace {

using Passes = PaneFixture;

TEST_F(Passes, APaneGetsThoseOfTheFirst4096ConstraintsThatNameItsKeys)
{
    EXPECT_EQ(dialog.context().uiConstraints.records.size(), dialog.job().ppd().num_consts);

    auto& records = dialog.context().uiConstraints.records;
    // The filler differs from the pane's "Binding" by case in one key and by a suffix in the
    // other, so it must not be collected. Index 4095 is the last one looked at, 4096 the first one
    // ignored; the match may be in either key.
    records.assign(4097, {u"binding", u"", u"Binding2"});
    records[1] = {u"Binding", u"first", u"Fold"};
    records[4095] = {u"Fold", u"second", u"Note"};
    records[4096] = {u"Fold", u"too late", u"Note"};
    const auto array = CreateUIConstrainstPPDListForEveryUserPaneArgument(scope.keys, scope.session);
    ASSERT_EQ(array->size(), 2);
    EXPECT_EQ(array->front().choice1, u"first");
    EXPECT_EQ(array->back().choice1, u"second");
}

TEST_F(Passes, APaneRunsAllInOrderAndASubDialogLeavesOutTheRuleList)
{
    // Each pass acts on what the one before it has set.
    const CSTConditionItem onA4[] = {{u"SupportPageSize", u"Off", kByText, IDENT_EQU}};
    const CSTRule ticks{.instruction = M_OPE_VRCHG,
                        .NumCondition = 1,
                        .conditions = onA4,
                        .Object = {u"Prepunched", u"", 1, IDENT_EVENT},
                        .Change = {.FeatureItem = u"yes"}};
    // The end rule closes the table, which is passed on without a count.
    const std::array builtIn{ticks, EndRule()};
    load(ruleListEntry({{.conditions = {condition(u"Prepunched", u"IDENT_EQU", 1)},
                         .object = condition(u"Binding", u"IDENT_EVENT", u"TopBinding"),
                         .change = naming(u"", u"yes")}}));
    dialog.context().uiConstraints.records = {{u"Binding", u"TopBinding", u"VQMediaWeight", u"Light"}};
    // The built-in rule waits for "Off", so it can fire only if the pass replaces this outdated
    // entry first.
    dialog.ticket().set(u"SupportPageSize", u"Banner");

    PaneConstraints array;
    ApplyPaneConstraints(scope, builtIn, array);
    // The built-in rule ticks the check box, the rule list answers with TopBinding and grays the
    // group, and the PPD constraint then forbids Light, which moves the popup to Normal.
    EXPECT_EQ(picture(kRadioGroup), "oo[o] grey");
    EXPECT_EQ(picture(kPopup), ".[o]oo");

    ApplyDialogConstraints(scope, builtIn);
    // The group is no longer grey because the rule list was left out; its selection stays from
    // before. The popup is still restricted through the constraints the pane left in the session,
    // until they are released below.
    EXPECT_EQ(picture(kRadioGroup), "oo[o]");
    EXPECT_EQ(picture(kPopup), ".[o]oo");

    ReleaseUIConstrainstPPDListForEveryUserPaneArgument(scope.session);
    ApplyDialogConstraints(scope, builtIn);
    EXPECT_EQ(picture(kPopup), "o[o]oo");
}

TEST_F(Passes, TheRuleListHoldsATextOnceReadExceptThePageSizeSupport)
{
    const auto seesChange = [&](StringView key, bool readBefore) {
        dialog.ticket().set(key, u"Old");
        // With readBefore the first rule's own condition reads the key while it is still "Old".
        // The second rule then gets that remembered text, not the "New" just set, and the field
        // stays enabled.
        const Array readsIt{condition(readBefore ? key : u"Finisher", u"IDENT_NEQU", u"")};
        run({{u"M_OPE_VRCHG", readsIt, u"0", condition(key, u"IDENT_EVENT", u"New"), naming(key, u"New")},
             {.conditions = {condition(key, u"IDENT_EQU", u"New")}, .object = naming(u"Note")}});
        return !control(kField).isEnabled();
    };
    EXPECT_TRUE(seesChange(u"Fold", false));
    EXPECT_FALSE(seesChange(u"Fold", true));
    EXPECT_TRUE(seesChange(u"SupportPageSize", true));
}

TEST_F(Passes, ThePopupOfASingleChoiceStaysGreyWithItsLabel)
{
    const platform::Menu menu(control(kPopup));
    menu.removeAllItems();
    menu.appendItem(u"Only");
    // The range has to follow the menu, which now has a single item.
    control(kPopup).setRange(1, 1);
    UIConstraintsPPDEnableAllControlsArgument(scope, nullptr);
    EXPECT_FALSE(control(kPopup).isEnabled());
    EXPECT_FALSE(control(kLabel + kPopup).isEnabled());
}

} // namespace
} // namespace test
