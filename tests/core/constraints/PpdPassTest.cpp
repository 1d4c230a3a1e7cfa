/*
 * Runs the pass that applies PPD constraints and checks what it does to the controls, their items
 * and the ticket. The tests set values, call the pass through apply, and read the outcome back as
 * a picture, a ticket value or an enabled state. A constraint names an option and choice that must
 * hold, then the option and choice it forbids; forbid fixes the first half, while holds varies it.
 */
#include "platform/printing/TicketKeys.h"
#include "tests/core/constraints/PaneFixture.h"

namespace test {
namespace {

class PpdPass : public PaneFixture {
protected:
    void apply(const std::vector<UIConstraint>& constraints) const
    {
        // Enabling comes first, so what is disabled afterwards stems from this list alone. Ticket
        // and control values carry over from call to call.
        UIConstraintsPPDEnableAllControlsArgument(scope, nullptr);
        UpdateUIConstraintsPPDArgument(scope, constraints);
    }

    /// Forbids choices of one control, by constraints that hold on the sample printer.
    void forbid(int id, const std::vector<String>& choices) const
    {
        std::vector<UIConstraint> constraints;
        constraints.reserve(choices.size());
        for (const String& choice : choices)
            constraints.push_back({u"Finisher", u"Booklet", String(scope.rowOf(id)->key), choice});
        apply(constraints);
    }

    bool holds(const String& option, const String& choice) const
    {
        apply({{option, choice, u"Note", u"anything"}});
        // The second half of the constraint aims at the field, so a disabled field means that the
        // first half held.
        return !control(kField).isEnabled();
    }
};

TEST_F(PpdPass, AForbiddenChoiceMovesToTheFirstAllowedOne)
{
    // In a picture, o is an allowed item, a dot a forbidden one, brackets mark the selection, and
    // grey is a disabled control. With Normal and Light forbidden, the selection goes from item 2
    // to item 3, Heavy. One allowed item left turns the control grey; with none left, the first
    // item is selected.
    const struct {
        int id;
        std::vector<String> forbidden;
        std::string picture, choice;
    } cases[] = {
        {kPopup, {u"Heavy", u"normal"}, "o[o].o", "Normal"},
        {kPopup, {u"Normal", u"Light"}, "..[o]o", "Heavy"},
        {kPopup, {u"Light", u"Heavy", u"ExtraHeavy"}, ".[o].. grey", "Normal"},
        {kPopup, {u"Light", u"Heavy", u"ExtraHeavy", u"Normal"}, "[.]... grey", "Light"},
        {kPopup, {u""}, "o[o]oo grey", "Normal"},
        {kRadioGroup, {u"RightBinding"}, "[o].o", "LeftBinding"},
        {kRadioGroup, {u"LeftBinding", u"RightBinding"}, "..[o] grey", "TopBinding"},
        {kRadioGroup, {u""}, "o[o]o grey", "RightBinding"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        apply({});
        choose(each.id, 2);
        forbid(each.id, each.forbidden);
        EXPECT_EQ(picture(each.id), each.picture);
        EXPECT_EQ(ticket(scope.rowOf(each.id)->key), each.choice);
        EXPECT_EQ(control(kLabel + each.id).isEnabled(), !each.picture.ends_with("grey"));
    }
}

TEST_F(PpdPass, WithoutATicketValueOnlyItemsAreDisabled)
{
    dialog.ticket().remove(u"Binding");
    // One item stays allowed, as in the grey radio case above, but without a ticket value the
    // selection does not move and nothing is written.
    forbid(kRadioGroup, {u"LeftBinding", u"RightBinding"});
    EXPECT_EQ(picture(kRadioGroup), "[.].o");
    EXPECT_EQ(ticket(u"Binding"), "-");
}

TEST_F(PpdPass, ACheckboxLeavesAForbiddenStateAndIsAlwaysDisabled)
{
    const std::tuple<int, String, int> cases[] = {
        {1, u"True", 0}, {0, u"False", 1}, {0, u"True", 0}, {1, u"", 1}};
    for (const auto& [before, forbidden, after] : cases) {
        choose(kCheckBox, before);
        forbid(kCheckBox, {forbidden});
        EXPECT_EQ(control(kCheckBox).value(), after);
        EXPECT_EQ(ticket(u"Prepunched"), after ? "True" : "False");
        EXPECT_FALSE(control(kCheckBox).isEnabled());
        EXPECT_FALSE(control(kLabel + kCheckBox).isEnabled());
    }
}

TEST_F(PpdPass, FindsTheFirstOptionsChoice)
{
    dialog.ticket().remove(u"Fold");
    EXPECT_TRUE(holds(u"Fold", u"None"));
    dialog.ticket().set(u"Fold", u"TriFold");
    EXPECT_TRUE(holds(u"Fold", u"TriFold"));
    EXPECT_FALSE(holds(u"Fold", u"None"));
    EXPECT_FALSE(holds(u"Fold", u"trifold"));
    EXPECT_FALSE(holds(u"Fold", u"")) << "an empty choice is no wildcard";

    dialog.ticket().set(u"NotInPpd", u"On");
    EXPECT_FALSE(holds(u"NotInPpd", u"On"));

    dialog.ticket().remove(u"Collate");
    for (const bool collated : {false, true}) {
        // With Collate gone from the ticket, this print setting decides which choice holds.
        dialog.job().printSettings().set(platform::ticket_key::kCopyCollate, collated);
        EXPECT_EQ(holds(u"Collate", u"True"), collated);
        EXPECT_EQ(holds(u"Collate", u"False"), !collated);
    }
}

TEST_F(PpdPass, AValueOnceReadHoldsToTheEndOfThePass)
{
    // Put first, this has the pass read VQMediaWeight before moves forbids Light and the weight
    // becomes Normal.
    const UIConstraint reads{u"VQMediaWeight", u"Heavy", u"Binding"};
    const UIConstraint moves{u"Finisher", u"Booklet", u"VQMediaWeight", u"Light"};
    const UIConstraint needsNewValue{u"VQMediaWeight", u"Normal", u"Note"};

    apply({reads, moves, needsNewValue});
    EXPECT_TRUE(control(kField).isEnabled());
    // Selects Light again. Without reads in the list, needsNewValue finds Normal and disables the
    // field.
    choose(kPopup, 1);
    apply({moves, needsNewValue});
    EXPECT_FALSE(control(kField).isEnabled());
}

} // namespace
} // namespace test
