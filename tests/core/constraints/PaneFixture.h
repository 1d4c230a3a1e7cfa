#pragma once

#include "core/constraints/Passes.h"
#include "tests/support/FixturePlugIn.h"
#include "tests/support/RuleList.h"

#include <gtest/gtest.h>

namespace test {

using namespace core;

/// A dialog on the sample printer, and a pane with one control of each kind, all on their first choices.
class PaneFixture : public testing::Test {
protected:
    static constexpr int kPopup = 1;      ///< "VQMediaWeight": Light, Normal, Heavy, ExtraHeavy
    static constexpr int kRadioGroup = 2; ///< "Binding": LeftBinding, RightBinding, TopBinding
    static constexpr int kCheckBox = 3;   ///< "Prepunched"
    static constexpr int kField = 4;      ///< "Note", which is no PPD option
    /// The label of each control has the control's id and this.
    static constexpr int kLabel = 10;

    PaneFixture();
    ~PaneFixture() override;

    Control control(int id) const { return scope.control(id); }
    /// Sets a control and the ticket, as a click would.
    void choose(int id, int value) const;
    /// The ticket's choice; "-" for none.
    std::string ticket(StringView key) const;
    /// A popup or radio group at a glance: "o" for an enabled item, "." for a disabled one, the selected one
    /// in brackets, and " grey" when the control is disabled.
    std::string picture(int id) const;
    /// What the frame shows; empty for no hint.
    std::string hint() const;

    Status load(const Value& entry);
    /// Loads the rules and runs the reset pass and the rule-list pass.
    void run(const std::vector<Rule>&);

    ScratchPrinter printer;
    DialogFixture dialog{printer.createJob(), fixturePlugIn()};
    ConstraintScope scope;

private:
    std::vector<std::unique_ptr<PPDUIOption>> m_options;
    std::vector<ControlTableEntry> m_rows;
};

/// Conditions that hold on the sample printer, and that do not.
inline Array always()
{
    return {condition(u"Finisher", u"IDENT_NEQU", u"None")};
}
inline Array never()
{
    return {condition(u"Finisher", u"IDENT_EQU", u"None")};
}

} // namespace test
