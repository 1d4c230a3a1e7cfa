/*
 * Checks what rules from the printer's rule list do to a live pane: set a value, gray a control
 * out, forbid items or show a hint. Small builders make the rules, run() loads them and applies
 * the reset pass before the rule-list pass, and the checks then read the controls, the ticket and
 * the hint. Controls and ticket live on from one row of a table to the next, so the loops choose a
 * known item before they run the rules.
 */
#include "platform/toolbox/Menu.h"
#include "tests/core/constraints/PaneFixture.h"

namespace test {
namespace {

// The object carries the key, the kind of change and the new value. The change item names no key
// and just has to be there, since a rule without one grays out instead. Option None keeps the
// control enabled after the change.
Rule change(const Dictionary& object)
{
    return {
        .conditions = always(), .object = object, .change = naming(u"", u"yes"), .option = RuleOption::None};
}

// The condition holds on the sample printer, so the outcome depends on the item alone: the key
// goes into the object, the forbidden item into the change.
Rule forbid(StringView key, const Dictionary& item)
{
    return {.instruction = u"M_OPE_DPICO", .conditions = always(), .object = naming(key), .change = item};
}
// By number, where 1 is the first item and 0 the menu as a whole. A number past the end, such as 9
// of 4 items, forbids nothing.
Rule forbid(StringView key, int item)
{
    return forbid(key, condition(u"", u"", item));
}
// By keyword, in its exact spelling: "normal" leaves "Normal" enabled.
Rule forbid(StringView key, StringView choice)
{
    return forbid(key, naming(key, choice));
}

using Actions = PaneFixture;

TEST_F(Actions, AValueChangeSetsControlAndTicket)
{
    dialog.ticket().set(u"Weight", u"heavy");
    dialog.ticket().set(u"Edge", u"TopBinding");
    dialog.ticket().set(u"Flag", u"True");
    // IDENT_EVENT takes the item by number, or by text when the number is -1; -2 changes nothing.
    // IDENT_COPY takes the text as the key of another ticket entry: "Weight" leads to "heavy",
    // which finds item 3 in spite of its case and is written as "Heavy". Given directly, "heavy"
    // reaches the ticket as it stands and the popup stays at 1.
    const struct {
        StringView key, kind;
        int number;
        StringView text;
        int id, value;
        const char* choice;
    } cases[] = {
        {u"VQMediaWeight", u"IDENT_EVENT", 2, u"", kPopup, 2, "Normal"},
        {u"VQMediaWeight", u"IDENT_EVENT", -1, u"Heavy", kPopup, 3, "Heavy"},
        {u"VQMediaWeight", u"IDENT_EVENT", -1, u"heavy", kPopup, 1, "heavy"},
        {u"VQMediaWeight", u"IDENT_COPY", 0, u"Weight", kPopup, 3, "Heavy"},
        {u"VQMediaWeight", u"IDENT_COPY", 0, u"Edge", kPopup, 1, "Light"},
        {u"VQMediaWeight", u"IDENT_COPY", -1, u"Missing", kPopup, 1, "Light"},
        {u"VQMediaWeight", u"IDENT_EVENT", -2, u"Heavy", kPopup, 1, "Light"},
        {u"VQMediaWeight", u"IDENT_EQU", 2, u"Heavy", kPopup, 1, "Light"},
        {u"Binding", u"IDENT_EVENT", 2, u"", kRadioGroup, 2, "RightBinding"},
        {u"Binding", u"IDENT_COPY", -1, u"Edge", kRadioGroup, 3, "TopBinding"},
        {u"Prepunched", u"IDENT_EVENT", -1, u"True", kCheckBox, 1, "True"},
        {u"Prepunched", u"IDENT_COPY", 0, u"Flag", kCheckBox, 1, "True"},
        {u"Fold", u"IDENT_EVENT", -1, u"TriFold", kPopup, 1, "TriFold"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // Starting from the first choice makes a rule without effect visible as 1 and "Light".
        // Fold has no control here, so its row checks that the popup stays put while the ticket
        // changes.
        choose(each.id, each.id == kCheckBox ? 0 : 1);
        run({change(condition(each.key, each.kind, each.number, each.text))});
        EXPECT_EQ(control(each.id).value(), each.value);
        EXPECT_EQ(ticket(each.key), each.choice);
        EXPECT_TRUE(control(each.id).isEnabled());
    }
}

TEST_F(Actions, WithoutAChangeItemARuleOnlyGraysOut)
{
    // The object's number 2 selects nothing without a change item: the popup keeps item 1 and
    // turns grey with its label. A rule with a hint option leaves its control enabled.
    run({{.conditions = always(), .object = condition(u"VQMediaWeight", u"IDENT_EVENT", 2)},
         {.conditions = never(), .object = naming(u"Binding")},
         {.conditions = always(), .object = naming(u"Prepunched"), .option = RuleOption::Hint1}});
    EXPECT_EQ(picture(kPopup), "[o]ooo grey");
    EXPECT_FALSE(control(kLabel + kPopup).isEnabled());
    EXPECT_TRUE(control(kRadioGroup).isEnabled());
    EXPECT_TRUE(control(kCheckBox).isEnabled());
}

TEST_F(Actions, ARestrictionMovesTheSelectionOffItsItem)
{
    constexpr StringView weight = u"VQMediaWeight";
    constexpr StringView edge = u"Binding";
    // The rules act in turn from item 2. Forbidding 1, 2 and 3 moves the selection to 3 and then
    // to 4, while with 2 forbidden last nothing is left to move to: the popup keeps 2, the radio
    // group falls back to 1. Forbidding by keyword down to one choice also grays the label; by
    // number it does not.
    const struct {
        int id;
        std::vector<Rule> rules;
        const char *picture, *choice;
        bool labelEnabled = true;
    } cases[] = {
        {kPopup, {forbid(weight, 3)}, "o[o].o", "Normal"},
        {kPopup, {forbid(weight, 2)}, "[o].oo", "Light"},
        {kPopup, {forbid(weight, 1), forbid(weight, 2), forbid(weight, 3)}, "...[o]", "ExtraHeavy"},
        {kPopup,
         {forbid(weight, 1), forbid(weight, 3), forbid(weight, 4), forbid(weight, 2)},
         ".[.]..",
         "Normal"},
        {kPopup, {forbid(weight, 9), forbid(weight, u"normal")}, "o[o]oo", "Normal"},
        {kPopup, {forbid(weight, u"Normal")}, "[o].oo", "Light"},
        {kPopup, {forbid(weight, naming(u"Missing", u"Normal"))}, "o[.]oo", "Normal"},
        {kPopup,
         {forbid(weight, u"Light"), forbid(weight, u"Heavy"), forbid(weight, u"Normal")},
         "...[o] grey",
         "ExtraHeavy",
         false},
        {kRadioGroup, {forbid(edge, 2)}, "[o].o", "LeftBinding"},
        {kRadioGroup, {forbid(edge, 1), forbid(edge, 2)}, "..[o] grey", "TopBinding"},
        {kRadioGroup, {forbid(edge, 1), forbid(edge, 3), forbid(edge, 2)}, "[.].. grey", "LeftBinding"},
        {kRadioGroup,
         {forbid(edge, u"RightBinding"), forbid(edge, u"LeftBinding")},
         "..[o] grey",
         "TopBinding",
         false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // Must come before choose(), so that item 2 is chosen on a control free of the items the
        // previous row disabled.
        UIConstraintsPPDEnableAllControlsArgument(scope, nullptr);
        choose(each.id, 2);
        run(each.rules);
        EXPECT_EQ(picture(each.id), each.picture);
        EXPECT_EQ(ticket(scope.rowOf(each.id)->key), each.choice);
        EXPECT_EQ(control(kLabel + each.id).isEnabled(), each.labelEnabled);
    }
}

TEST_F(Actions, ARestrictionOfTheWholeMenuEndsWithItsCause)
{
    const platform::Menu menu(control(kPopup));
    run({forbid(u"VQMediaWeight", 0)});
    EXPECT_FALSE(menu.isItemEnabled(0));
    // A rule that does not hold still makes run() go through the reset pass, which enables the
    // menu again.
    run({{.conditions = never()}});
    EXPECT_TRUE(menu.isItemEnabled(0));
}

TEST_F(Actions, TheLastHintForThisPaneStays)
{
    // An empty pane name fits any pane, "Main" fits this one. The "Staple" hint comes last but
    // belongs elsewhere, so the first hint stays.
    const auto hintRule = [](RuleOption option, StringView pane) {
        return Rule{u"M_OPE_HINT", always(), u"0", naming(u"", pane), naming(u""), option};
    };
    run({hintRule(RuleOption::Hint1, u""), hintRule(RuleOption::Hint2, u"Main")});
    EXPECT_EQ(hint(), "Second hint");
    run({hintRule(RuleOption::Hint1, u""), hintRule(RuleOption::Hint2, u"Staple")});
    EXPECT_EQ(hint(), "First hint");
    run({hintRule(RuleOption::GrayOut, u"")});
    EXPECT_EQ(hint(), "");
}

} // namespace
} // namespace test
